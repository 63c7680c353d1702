#pragma once

#include <QMenu>

class QAction;

// The start menu (开始): pops up from the start button and the tray icon, never as a menu bar.
// It reports the item the writer chose; the two check items show what they are told.
class StartMenu : public QMenu {
    Q_OBJECT
public:
    explicit StartMenu(QWidget *parent = nullptr);

    void setLargeFontChecked(bool checked);
    void setWordCountChecked(bool checked);
    void setFullScreenChecked(bool checked);
    // While writing, a diary cannot be begun nor a file opened from here.
    void setWritingControls(bool writing);
    // The submenu 最近的文档: the documents opened or saved last, newest first.
    void showRecentDocuments(const QStringList &paths);
    void setLayoutBlankLineChecked(bool checked);

Q_SIGNALS:
    void openFileRequested();          // 打开文件
    void recentDocumentChosen(const QString &path);  // 最近的文档 ▸ a document
    void recentDocumentsWanted();      // the menu is about to show: the recent list is due
    void newTemporaryTextRequested();  // 新建临时文本
    void newDiaryRequested();          // 新建日记
    void timeStampRequested();         // 编辑 ▸ 插入 ▸ 添加时间
    void findRequested();              // 编辑 ▸ 查找文本
    void replaceRequested();           // 编辑 ▸ 替换文本
    void largeFontToggled();           // 编辑 ▸ 大字号模式
    void conversionRequested();        // 编辑 ▸ 简体繁体转换
    void layoutRequested();            // 编辑 ▸ 一键排版
    void layoutBlankLineToggled(bool kept);  // 编辑 ▸ 排版时段间留一空行
    void wordCountToggled(bool shown);  // 字数统计, with the check it shows now
    void fullScreenToggled();          // 编辑 ▸ 全屏写作
    void calendarRequested();          // 写作日历
    void appCentreRequested();         // 应用中心
    void transferRequested();          // P穿越
    void clearEditingRequested();      // 清空正在编辑
    void settingsRequested();          // 设置
    void exitRequested();              // 退出

private:
    QAction *openFile_;
    QMenu *recent_;
    QAction *newDiary_;
    QAction *largeFont_;
    QAction *wordCount_;
    QAction *fullScreen_;
    QAction *layoutBlankLine_;
};
