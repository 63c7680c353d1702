#include "find/search_box.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

SearchBox::SearchBox(QWidget &window)
    : window_(window)
    , label_(new QLabel(kLabel, &window))
    , box_(new QLineEdit(&window))
{
    label_->setObjectName(QStringLiteral("标签1"));
    box_->setObjectName(QStringLiteral("编辑框1"));
    label_->setBuddy(box_);
    QObject::connect(box_, &QLineEdit::textChanged, &window, [this](const QString &text) {
        for (QPushButton *button : std::as_const(searchButtons_))
            button->setEnabled(!text.isEmpty());
    });
}

QPushButton *SearchBox::addSearchButton(const QString &text, const QString &objectName)
{
    auto *button = new QPushButton(text, &window_);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    button->setEnabled(!box_->text().isEmpty());
    searchButtons_.append(button);
    return button;
}

QCheckBox *SearchBox::addMatchCaseBox()
{
    matchCaseBox_ = new QCheckBox(kMatchCase, &window_);
    matchCaseBox_->setObjectName(QStringLiteral("选择框1"));
    return matchCaseBox_;
}

QString SearchBox::text() const
{
    return box_->text();
}

void SearchBox::setText(const QString &text)
{
    box_->setText(text);
    box_->selectAll();
}

bool SearchBox::matchCaseTicked() const
{
    return matchCaseBox_ && matchCaseBox_->isChecked();
}
