/*
 * A modeless find dialog. A search-row helper makes the label, the search box, the find-next
 * button and the match-case, regex and wrap boxes; the window adds the cancel button and the
 * up/down direction group. Enter in the box and the find-next button both emit findNextRequested.
 * The cancel click, Escape through reject and closing the window all emit cancelRequested instead
 * of closing, and hiding is left to the controller through hideWindow.
 */
#include "find/find_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

FindWindow::FindWindow(QWidget *parent)
    : QDialog(parent)
    , search_(*this)
{
    setWindowTitle(kCaption);
    setModal(false);

    QPushButton *findNextButton = search_.addSearchButton(kFindNext, QStringLiteral("按钮1"));
    auto *cancelButton = new QPushButton(kCancel, this);
    cancelButton->setObjectName(QStringLiteral("按钮2"));
    // Enter belongs to the search box; a default button would search a second time.
    cancelButton->setAutoDefault(false);
    QCheckBox *matchCaseBox = search_.addMatchCaseBox();
    QCheckBox *regexBox = search_.addRegexBox();
    QCheckBox *wrapBox = search_.addWrapBox();
    auto *directionGroup = new QGroupBox(kDirection, this);
    directionGroup->setObjectName(QStringLiteral("分组框1"));
    up_ = new QRadioButton(kUp, directionGroup);
    up_->setObjectName(QStringLiteral("单选框1"));
    auto *downButton = new QRadioButton(kDown, directionGroup);
    downButton->setObjectName(QStringLiteral("单选框2"));
    // Down is the default. Only the up button is kept as a member, since direction() reads just
    // that one.
    downButton->setChecked(true);

    auto *directions = new QHBoxLayout(directionGroup);
    directions->addWidget(up_);
    directions->addWidget(downButton);

    // The search on top; below it the match-case box and the direction, with the buttons down the
    // right-hand side.
    auto *choices = new QVBoxLayout;
    choices->addWidget(matchCaseBox);
    choices->addWidget(regexBox);
    choices->addWidget(wrapBox);
    auto *options = new QHBoxLayout;
    options->addLayout(choices);
    options->addStretch();
    options->addWidget(directionGroup);
    auto *grid = new QGridLayout(this);
    grid->addWidget(search_.label(), 0, 0);
    grid->addWidget(search_.box(), 0, 1);
    grid->addWidget(findNextButton, 0, 2);
    // The options row spans the label and box columns, and cancel sits in the third column under
    // find-next, top-aligned.
    grid->addLayout(options, 1, 0, 1, 2);
    grid->addWidget(cancelButton, 1, 2, Qt::AlignTop);
    // Only the search box's column grows with the window's width.
    grid->setColumnStretch(1, 1);

    connect(search_.box(), &QLineEdit::returnPressed, this, &FindWindow::findNextRequested);
    connect(findNextButton, &QPushButton::clicked, this, &FindWindow::findNextRequested);
    connect(cancelButton, &QPushButton::clicked, this, &FindWindow::cancelRequested);

    // Fixed to the size the layout asks for, so the dialog cannot be resized.
    setFixedSize(sizeHint());
    search_.box()->setFocus();
}

QString FindWindow::searchBoxText() const
{
    return search_.text();
}

void FindWindow::setSearchBoxText(const QString &text)
{
    search_.setText(text);
}

bool FindWindow::matchCaseTicked() const
{
    return search_.matchCaseTicked();
}

SearchDirection FindWindow::direction() const
{
    return up_->isChecked() ? SearchDirection::Up : SearchDirection::Down;
}

void FindWindow::hideWindow()
{
    hide();
}

// Escape ends here. Instead of QDialog's reject, which hides the dialog, it only emits, and the
// controller's cancel does the hiding.
void FindWindow::reject()
{
    Q_EMIT cancelRequested();
}

void FindWindow::closeEvent(QCloseEvent *event)
{
    // Never destroyed: closing is the cancel, which only hides.
    event->ignore();
    Q_EMIT cancelRequested();
}

bool FindWindow::regexTicked() const
{
    return search_.regexTicked();
}

bool FindWindow::wrapTicked() const
{
    return search_.wrapTicked();
}
