/*
 * Builds the replace window. The shared SearchBox makes the search label and box, three search
 * buttons and three check boxes in the window, and this constructor adds the replacement label and
 * box and a cancel button. It then lays all of them out in a three-column grid. Button clicks are
 * passed on as the window's signals, and the view methods read the SearchBox and the replacement
 * box.
 */
#include "find/replace_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

ReplaceWindow::ReplaceWindow(QWidget *parent)
    : QDialog(parent)
    , search_(*this)
{
    setWindowTitle(kCaption);
    setModal(false);
    // Closing, "取消" and Escape alike destroy it.
    setAttribute(Qt::WA_DeleteOnClose);

    auto *replacementLabel = new QLabel(kReplacementLabel, this);
    replacementLabel->setObjectName(QStringLiteral("标签2"));
    replacementBox_ = new QLineEdit(this);
    replacementBox_->setObjectName(QStringLiteral("编辑框2"));
    // With the buddy set, the label's &P shortcut moves focus to the replacement box.
    replacementLabel->setBuddy(replacementBox_);
    QPushButton *findNextButton = search_.addSearchButton(kFindNext, QStringLiteral("按钮1"));
    QPushButton *replaceButton = search_.addSearchButton(kReplace, QStringLiteral("按钮2"));
    QPushButton *replaceAllButton = search_.addSearchButton(kReplaceAll, QStringLiteral("按钮3"));
    auto *cancelButton = new QPushButton(kCancel, this);
    cancelButton->setObjectName(QStringLiteral("按钮4"));
    // Like the search buttons, cancel is never made the default button by gaining focus.
    cancelButton->setAutoDefault(false);
    QCheckBox *matchCaseBox = search_.addMatchCaseBox();
    QCheckBox *regexBox = search_.addRegexBox();
    QCheckBox *wrapBox = search_.addWrapBox();

    auto *grid = new QGridLayout(this);
    grid->addWidget(search_.label(), 0, 0);
    grid->addWidget(search_.box(), 0, 1);
    grid->addWidget(findNextButton, 0, 2);
    grid->addWidget(replacementLabel, 1, 0);
    grid->addWidget(replacementBox_, 1, 1);
    grid->addWidget(replaceButton, 1, 2);
    grid->addWidget(replaceAllButton, 2, 2);
    // The check boxes span columns 0 and 1 under the labels and boxes, and the buttons keep column
    // 2.
    grid->addWidget(matchCaseBox, 3, 0, 1, 2);
    grid->addWidget(cancelButton, 3, 2);
    grid->addWidget(regexBox, 4, 0, 1, 2);
    grid->addWidget(wrapBox, 5, 0, 1, 2);
    // Only the boxes' column grows, and it is at least 160 pixels wide.
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(1, 160);

    connect(findNextButton, &QPushButton::clicked, this, &ReplaceWindow::findNextRequested);
    connect(replaceButton, &QPushButton::clicked, this, &ReplaceWindow::replaceRequested);
    connect(replaceAllButton, &QPushButton::clicked, this, &ReplaceWindow::replaceAllRequested);
    // Cancel goes through close(), which destroys the window because of WA_DeleteOnClose.
    connect(cancelButton, &QPushButton::clicked, this, &ReplaceWindow::close);

    // The size is fixed at the laid-out hint, so the window cannot be resized.
    setFixedSize(sizeHint());
    search_.box()->setFocus();
}

QString ReplaceWindow::searchBoxText() const
{
    return search_.text();
}

void ReplaceWindow::setSearchBoxText(const QString &text)
{
    search_.setText(text);
}

QString ReplaceWindow::replacementText() const
{
    return replacementBox_->text();
}

bool ReplaceWindow::matchCaseTicked() const
{
    return search_.matchCaseTicked();
}

bool ReplaceWindow::regexTicked() const
{
    return search_.regexTicked();
}

bool ReplaceWindow::wrapTicked() const
{
    return search_.wrapTicked();
}
