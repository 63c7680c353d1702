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

namespace {

template <typename Widget>
Widget *named(Widget *widget, const char16_t *name)
{
    widget->setObjectName(QString::fromUtf16(name));
    return widget;
}

}  // namespace

FindWindow::FindWindow(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(kCaption);
    setModal(false);

    searchLabel = named(new QLabel(kSearchLabel, this), u"标签1");
    searchBox = named(new QLineEdit(this), u"编辑框1");
    searchLabel->setBuddy(searchBox);
    findNextButton = named(new QPushButton(kFindNext, this), u"按钮1");
    cancelButton = named(new QPushButton(kCancel, this), u"按钮2");
    matchCaseBox = named(new QCheckBox(kMatchCase, this), u"选择框1");
    directionGroup = named(new QGroupBox(kDirection, this), u"分组框1");
    upButton = named(new QRadioButton(kUp, directionGroup), u"单选框1");
    downButton = named(new QRadioButton(kDown, directionGroup), u"单选框2");
    downButton->setChecked(true);
    // Enter belongs to the search box; a default button would search a second time.
    findNextButton->setAutoDefault(false);
    cancelButton->setAutoDefault(false);

    auto *directions = new QHBoxLayout(directionGroup);
    directions->addWidget(upButton);
    directions->addWidget(downButton);

    // The search on top; below it the match-case box and the direction, with the buttons down the
    // right-hand side.
    auto *options = new QHBoxLayout;
    options->addWidget(matchCaseBox, 0, Qt::AlignBottom);
    options->addStretch();
    options->addWidget(directionGroup);
    auto *grid = new QGridLayout(this);
    grid->addWidget(searchLabel, 0, 0);
    grid->addWidget(searchBox, 0, 1);
    grid->addWidget(findNextButton, 0, 2);
    grid->addLayout(options, 1, 0, 1, 2);
    grid->addWidget(cancelButton, 1, 2, Qt::AlignTop);
    grid->setColumnStretch(1, 1);

    connect(searchBox, &QLineEdit::textChanged, findNextButton,
            [button = findNextButton](const QString &text) { button->setEnabled(!text.isEmpty()); });
    findNextButton->setEnabled(false);
    connect(searchBox, &QLineEdit::returnPressed, this, &FindWindow::findNextRequested);
    connect(findNextButton, &QPushButton::clicked, this, &FindWindow::findNextRequested);
    connect(cancelButton, &QPushButton::clicked, this, &FindWindow::cancelRequested);

    setFixedSize(sizeHint());
    searchBox->setFocus();
}

QString FindWindow::searchBoxText() const
{
    return searchBox->text();
}

void FindWindow::setSearchBoxText(const QString &text)
{
    searchBox->setText(text);
    searchBox->selectAll();
}

bool FindWindow::matchCaseTicked() const
{
    return matchCaseBox->isChecked();
}

SearchDirection FindWindow::direction() const
{
    return upButton->isChecked() ? SearchDirection::Up : SearchDirection::Down;
}

void FindWindow::hideWindow()
{
    hide();
}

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
