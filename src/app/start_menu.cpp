/*
 * Builds the start menu, whose items emit StartMenu's signals and leave the work to the owner. The
 * checkable items are only set from outside through the setters. Before each showing,
 * recentDocumentsWanted lets the owner refill the recent submenu through showRecentDocuments.
 * setWritingControls disables opening and creating documents while writing is under way.
 */
#include "app/start_menu.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

StartMenu::StartMenu(QWidget *parent)
    : QMenu(parent)
{
    setObjectName(QStringLiteral("开始"));
    // The shortcuts are only shown here: the keys themselves belong to the editor and the
    // system-wide hotkeys.
    const auto item = [this](QMenu *menu, const QString &text, void (StartMenu::*chosen)(),
                             const QString &shortcut = {}) {
        // QMenu draws the text after a tab as a right-aligned shortcut column; no QAction shortcut
        // is set, so the key is only a label.
        QAction *action = menu->addAction(shortcut.isEmpty() ? text : text + QLatin1Char('\t') + shortcut);
        connect(action, &QAction::triggered, this, chosen);
        return action;
    };
    openFile_ = item(this, QStringLiteral("打开文件"), &StartMenu::openFileRequested);
    recent_ = addMenu(QStringLiteral("最近的文档"));
    recent_->setObjectName(QStringLiteral("最近的文档"));
    connect(this, &QMenu::aboutToShow, this, &StartMenu::recentDocumentsWanted);
    // Starts the submenu with its disabled placeholder, so it is never empty before the owner
    // supplies a list.
    showRecentDocuments({});
    item(this, QStringLiteral("新建临时文本"), &StartMenu::newTemporaryTextRequested);
    newDiary_ = item(this, QStringLiteral("新建日记"), &StartMenu::newDiaryRequested);
    addSeparator();
    QMenu *edit = addMenu(QStringLiteral("编辑"));
    QMenu *insert = edit->addMenu(QStringLiteral("插入"));
    item(insert, QStringLiteral("添加时间"), &StartMenu::timeStampRequested, QStringLiteral("F5"));
    item(edit, QStringLiteral("查找文本"), &StartMenu::findRequested, QStringLiteral("Ctrl+F"));
    item(edit, QStringLiteral("替换文本"), &StartMenu::replaceRequested, QStringLiteral("Ctrl+H"));
    largeFont_ = item(edit, QStringLiteral("大字号模式"), &StartMenu::largeFontToggled, QStringLiteral("F2"));
    largeFont_->setCheckable(true);
    // Beside the large font, the other way to see the text larger; checked while the window is in
    // full screen, whatever put it there.
    fullScreen_ = item(edit, QStringLiteral("全屏写作"), &StartMenu::fullScreenToggled, QStringLiteral("F11"));
    fullScreen_->setCheckable(true);
    item(edit, QStringLiteral("简体繁体转换"), &StartMenu::conversionRequested);
    item(edit, QStringLiteral("一键排版"), &StartMenu::layoutRequested, QStringLiteral("F6"));
    layoutBlankLine_ = edit->addAction(QStringLiteral("排版时段间留一空行"));
    layoutBlankLine_->setCheckable(true);
    connect(layoutBlankLine_, &QAction::triggered, this, &StartMenu::layoutBlankLineToggled);
    addSeparator();
    wordCount_ = addAction(QStringLiteral("字数统计"));
    wordCount_->setCheckable(true);
    connect(wordCount_, &QAction::triggered, this, &StartMenu::wordCountToggled);
    item(this, QStringLiteral("写作日历"), &StartMenu::calendarRequested);
    item(this, QStringLiteral("应用中心"), &StartMenu::appCentreRequested);
    item(this, QStringLiteral("P穿越"), &StartMenu::transferRequested);
    item(this, QStringLiteral("清空正在编辑"), &StartMenu::clearEditingRequested, QStringLiteral("F12"));
    addSeparator();
    item(this, QStringLiteral("设置"), &StartMenu::settingsRequested, QStringLiteral("F8"));
    item(this, QStringLiteral("退出"), &StartMenu::exitRequested);
}

// setChecked emits toggled but not triggered, so syncing a check mark from outside does not fire
// the matching request signal again.
void StartMenu::setLargeFontChecked(bool checked)
{
    largeFont_->setChecked(checked);
}

void StartMenu::setLayoutBlankLineChecked(bool checked)
{
    layoutBlankLine_->setChecked(checked);
}

void StartMenu::setWordCountChecked(bool checked)
{
    wordCount_->setChecked(checked);
}

void StartMenu::setFullScreenChecked(bool checked)
{
    fullScreen_->setChecked(checked);
}

void StartMenu::setWritingControls(bool writing)
{
    newDiary_->setEnabled(!writing);
    openFile_->setEnabled(!writing);
    recent_->setEnabled(!writing);
}

void StartMenu::showRecentDocuments(const QStringList &paths)
{
    // clear() deletes the actions the menu owns, and their lambda connections go with them, so
    // each call rebuilds the list from scratch.
    recent_->clear();
    if (paths.isEmpty()) {
        recent_->addAction(QStringLiteral("（还没有打开或保存过文档）"))->setEnabled(false);
        return;
    }
    int number = 0;
    for (const QString &path : paths) {
        // The name first, where the eye looks; the folder after it, shortened in the middle.
        const QFileInfo file(path);
        const QString folder = QDir::toNativeSeparators(file.absolutePath());
        // A folder longer than 48 characters keeps its first 20 and last 27 with an ellipsis
        // between, 48 in all; a 60-character folder loses its middle 12.
        QString shortFolder =
            folder.size() > 48 ? folder.left(20) + QStringLiteral("…") + folder.right(27) : folder;
        ++number;
        // "&" makes the digit a mnemonic, and number % 10 gives the tenth entry 0 and the eleventh
        // 1 again; ampersands in the name and folder are doubled to show literally.
        QAction *action = recent_->addAction(QStringLiteral("&%1  %2    %3")
                                                 .arg(number % 10)
                                                 .arg(file.fileName().replace(QLatin1Char('&'), QStringLiteral("&&")),
                                                      shortFolder.replace(QLatin1Char('&'), QStringLiteral("&&"))));
        action->setToolTip(QDir::toNativeSeparators(path));
        action->setData(path);
        connect(action, &QAction::triggered, this, [this, path] { Q_EMIT recentDocumentChosen(path); });
    }
    // QMenu hides its actions' tooltips unless told otherwise, and the tooltip is the only place
    // the full path shows.
    recent_->setToolTipsVisible(true);
}
