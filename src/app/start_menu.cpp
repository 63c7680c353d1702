#include "app/start_menu.h"

#include <QAction>

StartMenu::StartMenu(QWidget *parent)
    : QMenu(parent)
{
    setObjectName(QStringLiteral("开始"));
    // The shortcuts are only shown here: the keys themselves belong to the editor and the
    // system-wide hotkeys.
    const auto item = [this](QMenu *menu, const QString &text, void (StartMenu::*chosen)(),
                             const QString &shortcut = {}) {
        QAction *action = menu->addAction(shortcut.isEmpty() ? text : text + QLatin1Char('\t') + shortcut);
        connect(action, &QAction::triggered, this, chosen);
        return action;
    };
    openFile_ = item(this, QStringLiteral("打开文件"), &StartMenu::openFileRequested);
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
    item(edit, QStringLiteral("简体繁体转换"), &StartMenu::conversionRequested);
    item(edit, QStringLiteral("一键排版"), &StartMenu::layoutRequested, QStringLiteral("F6"));
    layoutBlankLine_ = edit->addAction(QStringLiteral("排版时段间留一空行"));
    layoutBlankLine_->setCheckable(true);
    connect(layoutBlankLine_, &QAction::triggered, this, &StartMenu::layoutBlankLineToggled);
    addSeparator();
    wordCount_ = addAction(QStringLiteral("字数统计"));
    wordCount_->setCheckable(true);
    connect(wordCount_, &QAction::triggered, this, &StartMenu::wordCountToggled);
    item(this, QStringLiteral("应用中心"), &StartMenu::appCentreRequested);
    item(this, QStringLiteral("P穿越"), &StartMenu::transferRequested);
    item(this, QStringLiteral("清空正在编辑"), &StartMenu::clearEditingRequested, QStringLiteral("F12"));
    addSeparator();
    item(this, QStringLiteral("设置"), &StartMenu::settingsRequested, QStringLiteral("F8"));
    item(this, QStringLiteral("退出"), &StartMenu::exitRequested);
}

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

void StartMenu::setWritingControls(bool writing)
{
    newDiary_->setEnabled(!writing);
    openFile_->setEnabled(!writing);
}
