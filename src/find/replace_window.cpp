#include "find/replace_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

template <typename Widget>
Widget *named(Widget *widget, const char16_t *name)
{
    widget->setObjectName(QString::fromUtf16(name));
    return widget;
}

}  // namespace

ReplaceWindow::ReplaceWindow(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(kCaption);
    setModal(false);
    // Closing, "取消" and Escape alike destroy it.
    setAttribute(Qt::WA_DeleteOnClose);

    searchLabel = named(new QLabel(kSearchLabel, this), u"标签1");
    searchBox = named(new QLineEdit(this), u"编辑框1");
    searchLabel->setBuddy(searchBox);
    replacementLabel = named(new QLabel(kReplacementLabel, this), u"标签2");
    replacementBox = named(new QLineEdit(this), u"编辑框2");
    replacementLabel->setBuddy(replacementBox);
    findNextButton = named(new QPushButton(kFindNext, this), u"按钮1");
    replaceButton = named(new QPushButton(kReplace, this), u"按钮2");
    replaceAllButton = named(new QPushButton(kReplaceAll, this), u"按钮3");
    cancelButton = named(new QPushButton(kCancel, this), u"按钮4");
    matchCaseBox = named(new QCheckBox(kMatchCase, this), u"选择框1");
    for (QPushButton *button : {findNextButton, replaceButton, replaceAllButton, cancelButton})
        button->setAutoDefault(false);

    auto *grid = new QGridLayout(this);
    grid->addWidget(searchLabel, 0, 0);
    grid->addWidget(searchBox, 0, 1);
    grid->addWidget(findNextButton, 0, 2);
    grid->addWidget(replacementLabel, 1, 0);
    grid->addWidget(replacementBox, 1, 1);
    grid->addWidget(replaceButton, 1, 2);
    grid->addWidget(replaceAllButton, 2, 2);
    grid->addWidget(matchCaseBox, 3, 0, 1, 2);
    grid->addWidget(cancelButton, 3, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(1, 160);

    const auto enableSearchButtons = [this](const QString &text) {
        for (QPushButton *button : {findNextButton, replaceButton, replaceAllButton})
            button->setEnabled(!text.isEmpty());
    };
    connect(searchBox, &QLineEdit::textChanged, this, enableSearchButtons);
    enableSearchButtons(searchBox->text());
    connect(findNextButton, &QPushButton::clicked, this, &ReplaceWindow::findNextRequested);
    connect(replaceButton, &QPushButton::clicked, this, &ReplaceWindow::replaceRequested);
    connect(replaceAllButton, &QPushButton::clicked, this, &ReplaceWindow::replaceAllRequested);
    connect(cancelButton, &QPushButton::clicked, this, &ReplaceWindow::close);

    setFixedSize(sizeHint());
    searchBox->setFocus();
}

QString ReplaceWindow::searchBoxText() const
{
    return searchBox->text();
}

void ReplaceWindow::setSearchBoxText(const QString &text)
{
    searchBox->setText(text);
    searchBox->selectAll();
}

QString ReplaceWindow::replacementText() const
{
    return replacementBox->text();
}

bool ReplaceWindow::matchCaseTicked() const
{
    return matchCaseBox->isChecked();
}
