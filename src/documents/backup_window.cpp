/*
 * Builds the backup dialog and implements its view. Each show call replaces what one control
 * displays, and the user's choices in the two lists or on the three buttons come back as signals,
 * the list choices carrying row indexes. The controller drives it: it hands over titles, rows,
 * text and notes, and answers the signals. The dialog keeps no backup data beyond what its
 * controls display.
 */
#include "documents/backup_window.h"

#include "platform/bring_forward.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Sets the object name and returns the same pointer, so a control is created, named and stored in
// one expression; the names let each control be found with findChild.
template <class Control>
Control *named(Control *control, const QString &name)
{
    control->setObjectName(name);
    return control;
}

}  // namespace

BackupWindow::BackupWindow(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("丢稿找回窗口"));
    setWindowTitle(kCaption);
    resize(820, 520);

    folder_ = named(new QLabel(this), QStringLiteral("备份文件夹位置"));
    folder_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    folder_->setWordWrap(true);

    // Created without a parent: adding it to a splitter below reparents it, and the vertical
    // layout in turn makes the dialog own the splitter.
    titles_ = named(new QListWidget, QStringLiteral("备份标题列表"));
    titles_->setMinimumWidth(180);
    // A long title (a temporary text's) is shortened in the middle; its tooltip holds it whole.
    titles_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    titles_->setTextElideMode(Qt::ElideMiddle);

    // Four columns, in the order of a Row's fields: time, size, kind, version. Column 1, the size,
    // is right-aligned in showBackups.
    backups_ = named(new QTreeWidget, QStringLiteral("备份版本列表"));
    backups_->setRootIsDecorated(false);
    backups_->setHeaderLabels({QStringLiteral("时间"), QStringLiteral("大小"), QStringLiteral("种类"),
                               QStringLiteral("版本")});
    backups_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    backups_->header()->setStretchLastSection(true);

    preview_ = named(new QPlainTextEdit, QStringLiteral("备份预览"));
    preview_->setReadOnly(true);

    auto *right = new QSplitter(Qt::Vertical);
    right->addWidget(backups_);
    right->addWidget(preview_);
    // The backup list gets one share of the right pane's height and the preview two. The title
    // list gets one share of the width and the right pane three, starting at 240 and 560 pixels.
    right->setStretchFactor(0, 1);
    right->setStretchFactor(1, 2);
    auto *split = new QSplitter(Qt::Horizontal);
    split->addWidget(titles_);
    split->addWidget(right);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 3);
    split->setSizes({240, 560});

    note_ = named(new QLabel, QStringLiteral("备份提示"));
    note_->setWordWrap(true);
    note_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // One line is kept for it, so the lists do not jump when a note comes and goes.
    note_->setMinimumHeight(note_->fontMetrics().height());

    unlock_ = named(new QPushButton(kUnlock), QStringLiteral("输入密码预览按钮"));
    restore_ = named(new QPushButton(kRestore), QStringLiteral("恢复到编辑器按钮"));
    openFolder_ = named(new QPushButton(kOpenFolder), QStringLiteral("打开备份文件夹按钮"));
    // Enter in the lists chooses nothing by surprise: no button answers it.
    for (QPushButton *button : {unlock_, restore_, openFolder_})
        button->setAutoDefault(false);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(openFolder_);
    buttons->addStretch();
    buttons->addWidget(unlock_);
    buttons->addWidget(restore_);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(folder_);
    layout->addWidget(split, 1);
    layout->addWidget(note_);
    layout->addLayout(buttons);

    // Clearing the list reports row -1; it is filtered out, so titleChosen always carries a real
    // row.
    connect(titles_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            Q_EMIT titleChosen(row);
    });
    // A null item, as after clear(), is filtered out. The index sent is the top-level row, which
    // matches the position in the rows handed to showBackups.
    connect(backups_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        if (item)
            Q_EMIT backupChosen(backups_->indexOfTopLevelItem(item));
    });
    connect(unlock_, &QPushButton::clicked, this, &BackupWindow::unlockRequested);
    connect(restore_, &QPushButton::clicked, this, &BackupWindow::restoreRequested);
    connect(openFolder_, &QPushButton::clicked, this, &BackupWindow::openFolderRequested);
}

void BackupWindow::showWindow()
{
    bringForward(*this);
}

void BackupWindow::closeWindow()
{
    close();
}

void BackupWindow::showFolder(const QString &path)
{
    folder_->setText(QStringLiteral("备份文件夹：") + path);
}

void BackupWindow::showTitles(const QStringList &titles, int selected)
{
    // With signals blocked, clearing and selecting do not emit titleChosen: the controller chooses
    // the title itself after calling this.
    const QSignalBlocker quiet(titles_);
    titles_->clear();
    for (const QString &title : titles) {
        auto *item = new QListWidgetItem(title, titles_);
        item->setToolTip(title);
    }
    // A selected of -1 leaves no row current.
    titles_->setCurrentRow(selected);
}

void BackupWindow::showBackups(const QList<Row> &rows, int selected)
{
    // Blocked for the same reason as in showTitles: refresh and chooseTitle call chooseBackup
    // themselves.
    const QSignalBlocker quiet(backups_);
    backups_->clear();
    for (const Row &row : rows) {
        auto *item = new QTreeWidgetItem(backups_, {row.time, row.size, row.kind, row.version});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
    // An out-of-range selected, such as 0 with no rows, leaves no current item instead of handing
    // a null item to setCurrentItem.
    if (selected >= 0 && selected < backups_->topLevelItemCount())
        backups_->setCurrentItem(backups_->topLevelItem(selected));
}

void BackupWindow::showPreview(const QString &text)
{
    preview_->setPlainText(text);
}

void BackupWindow::showNote(const QString &text)
{
    note_->setText(text);
}

void BackupWindow::setUnlockEnabled(bool enabled)
{
    unlock_->setEnabled(enabled);
}

void BackupWindow::setRestoreEnabled(bool enabled)
{
    restore_->setEnabled(enabled);
}
