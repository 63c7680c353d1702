/*
 * Makes the search controls as children of the given window, which owns them through Qt parenting,
 * and keeps pointers to them. Each button added with addSearchButton is enabled only while the
 * search box holds text: it starts from the box's current text, and one textChanged handler
 * updates all of them. The check boxes are optional, and asking for the tick of one not yet made
 * answers false.
 */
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
    // The window is the connection's context, so the handler is disconnected when the window is
    // destroyed.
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
    // The button follows the box as it is at the moment of adding, since the handler only catches
    // later changes.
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

QCheckBox *SearchBox::addRegexBox()
{
    regexBox_ = new QCheckBox(kRegex, &window_);
    regexBox_->setObjectName(QStringLiteral("正则表达式框"));
    regexBox_->setToolTip(QStringLiteral("按正则表达式查找，如 第.+章 或 \\d+；替换内容里 $1 代表第一对括号所配的文字。"));
    return regexBox_;
}

QCheckBox *SearchBox::addWrapBox()
{
    wrapBox_ = new QCheckBox(kWrap, &window_);
    wrapBox_->setObjectName(QStringLiteral("循环查找框"));
    wrapBox_->setToolTip(QStringLiteral("找到文末（向上找时为文首）后从另一端接着找。"));
    return wrapBox_;
}

QString SearchBox::text() const
{
    return box_->text();
}

void SearchBox::setText(const QString &text)
{
    box_->setText(text);
    // Selecting all lets typing replace the recalled text at once.
    box_->selectAll();
}

bool SearchBox::matchCaseTicked() const
{
    // False while the box has not been added.
    return matchCaseBox_ && matchCaseBox_->isChecked();
}

bool SearchBox::regexTicked() const
{
    return regexBox_ && regexBox_->isChecked();
}

bool SearchBox::wrapTicked() const
{
    return wrapBox_ && wrapBox_->isChecked();
}
