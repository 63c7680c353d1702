#pragma once

// The main window's controls as a widget test reaches them: by objectName, through the window's
// children, never through members of the window classes. Each lookup that misses fails the test
// where it is made (see widget_lookup.h).
#include "support/widget_lookup.h"

#include "settings/colour_picker.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>

// The frame, the editor, the status bar and the panels of the main window (窗口).
struct MainWindowControls {
    explicit MainWindowControls(QWidget &window)
        : topBand(control<QLabel>(&window, u"背景"))
        , titleBar(control<QLabel>(&window, u"标题栏"))
        , minimiseLabel(control<QLabel>(&window, u"最小化按钮1"))
        , closeLabel(control<QLabel>(&window, u"关闭按钮"))
        , startMenuButton(control<QLabel>(&window, u"开始按钮"))
        , hintLabel(control<QLabel>(&window, u"章节名称提示"))
        , titleField(control<QLineEdit>(&window, u"章节名称"))
        , startButton(control<QPushButton>(&window, u"开始书写按钮"))
        , recordButton(control<QLabel>(&window, u"录音按钮"))
        , editor(control<QPlainTextEdit>(&window, u"编辑框1"))
        , statusBar(control<QStatusBar>(&window, u"状态条1"))
        , statusFields{control<QLabel>(&window, u"状态条1字段0"), control<QLabel>(&window, u"状态条1字段1"),
                       control<QLabel>(&window, u"状态条1字段2"), control<QLabel>(&window, u"状态条1字段3")}
        , wavPanel(control<QGroupBox>(&window, u"wav播放器"))
        , settingsPage(control<QGroupBox>(&window, u"关于"))
        , startMenu(control<QMenu>(&window, u"开始"))
        , tipTimer(window.findChild<QTimer *>(QStringLiteral("时钟1")))
        , writingTimer(window.findChild<QTimer *>(QStringLiteral("时钟2")))
    {
        EXPECT_NE(tipTimer, nullptr);
        EXPECT_NE(writingTimer, nullptr);
    }

    // The eight resize handles at the window's edges and corners.
    static inline const char16_t *const kHandleNames[] = {u"左上调节器", u"上调节器",   u"右上调节器", u"右调节器",
                                                         u"右下调节器", u"下调节器",   u"左下调节器", u"左侧调节器"};

    QLabel *topBand;          // 背景
    QLabel *titleBar;         // 标题栏
    QLabel *minimiseLabel;    // 最小化按钮1
    QLabel *closeLabel;       // 关闭按钮
    QLabel *startMenuButton;  // 开始按钮
    QLabel *hintLabel;        // 章节名称提示
    QLineEdit *titleField;    // 章节名称
    QPushButton *startButton; // 开始书写按钮
    QLabel *recordButton;     // 录音按钮
    QPlainTextEdit *editor;   // 编辑框1
    QStatusBar *statusBar;    // 状态条1
    QLabel *statusFields[4];  // 状态条1字段0..3: count, writing time, tip, note
    QGroupBox *wavPanel;      // wav播放器
    QGroupBox *settingsPage;  // 关于
    QMenu *startMenu;         // 开始
    QTimer *tipTimer;         // 时钟1
    QTimer *writingTimer;     // 时钟2
};

inline MainWindowControls ui(QWidget &window)
{
    return MainWindowControls(window);
}

// A resize handle of the main window by its objectName.
inline QLabel *resizeHandle(QWidget &window, const QString &name)
{
    QLabel *found = window.findChild<QLabel *>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

// The controls of the settings page (关于), looked up inside the page, so that a control of the
// same name in another window (the agreement's "保存设置") is never taken for it.
struct SettingsPageControls {
    explicit SettingsPageControls(QWidget &window)
        : page(control<QGroupBox>(&window, u"关于"))
        , tabs(control<QTabWidget>(page, u"高级选择夹1"))
        , confirmButton(control<QPushButton>(page, u"保存设置"))
        , cancelLabel(control<QLabel>(page, u"透明标签1"))
        , topPicture(control<QComboBox>(page, u"顶图类型"))
        , colour(control<ColourPicker>(page, u"颜色"))
        , textColour(control<QComboBox>(page, u"文本颜色"))
        , tipKind(control<QComboBox>(page, u"提示类型"))
        , hideStatusBar(control<QCheckBox>(page, u"状态栏选择"))
        , transparent(control<QCheckBox>(page, u"透明化选择"))
        , alwaysOnTop(control<QCheckBox>(page, u"总在最前选择"))
        , autoBackup(control<QCheckBox>(page, u"自动保存"))
        , largeFont(control<QCheckBox>(page, u"大字体"))
        , showStatistics(control<QCheckBox>(page, u"显示统计"))
        , pointsSystem(control<QCheckBox>(page, u"积分系统"))
        , transferButton(control<QPushButton>(page, u"P穿越按钮"))
        , randomNamesButton(control<QPushButton>(page, u"随机取名按钮"))
        , conversionButton(control<QPushButton>(page, u"繁简转换按钮"))
        , recoveryButton(control<QPushButton>(page, u"丢稿找回按钮"))
        , pointsLabel(control<QLabel>(page, u"积分显示"))
        , titleLabel(control<QLabel>(page, u"称号显示"))
        , titleHelpButton(control<QPushButton>(page, u"称号说明按钮"))
        , taskList(control<QListWidget>(page, u"超级列表框1"))
        , refreshTasksButton(control<QPushButton>(page, u"刷新任务按钮"))
        , versionLabel(control<QLabel>(page, u"版本标签"))
        , agreementButton(control<QPushButton>(page, u"许可协议按钮"))
        , buttonStyle(control<QComboBox>(page, u"按钮类型"))
    {
    }

    QGroupBox *page;
    QTabWidget *tabs;
    QPushButton *confirmButton;  // 保存设置 "确定"
    QLabel *cancelLabel;         // 透明标签1 "取消"
    // 功能设置
    QComboBox *topPicture;
    ColourPicker *colour;
    QComboBox *textColour;
    QComboBox *tipKind;
    QCheckBox *hideStatusBar;
    QCheckBox *transparent;
    QCheckBox *alwaysOnTop;
    QCheckBox *autoBackup;
    QCheckBox *largeFont;
    QCheckBox *showStatistics;
    QCheckBox *pointsSystem;
    // 应用中心
    QPushButton *transferButton;
    QPushButton *randomNamesButton;
    QPushButton *conversionButton;
    QPushButton *recoveryButton;
    // 积分任务
    QLabel *pointsLabel;
    QLabel *titleLabel;
    QPushButton *titleHelpButton;
    QListWidget *taskList;
    QPushButton *refreshTasksButton;
    // 技术支持
    QLabel *versionLabel;
    QPushButton *agreementButton;
    QComboBox *buttonStyle;
};

inline SettingsPageControls settingsControls(QWidget &window)
{
    return SettingsPageControls(window);
}

// The WAV panel's name and buttons (wav播放器).
struct WavPanelControls {
    explicit WavPanelControls(QWidget &window)
        : panel(control<QGroupBox>(&window, u"wav播放器"))
        , fileName(control<QLabel>(panel, u"wav地址"))
        , openButton(control<QPushButton>(panel, u"音乐相关1"))
        , playButton(control<QPushButton>(panel, u"音乐相关2"))
        , stopButton(control<QPushButton>(panel, u"音乐相关3"))
    {
    }

    QGroupBox *panel;
    QLabel *fileName;         // wav地址
    QPushButton *openButton;  // 音乐相关1 "打开"
    QPushButton *playButton;  // 音乐相关2 "播放/暂停"
    QPushButton *stopButton;  // 音乐相关3 "停止播放"
};

// An item of the start menu (开始) or of its submenus, by the caption it shows (the shortcut
// shown after a tab aside).
inline QAction *menuItem(QWidget &window, const QString &caption)
{
    const auto search = [&caption](const auto &self, QMenu *menu) -> QAction * {
        for (QAction *action : menu->actions()) {
            if (action->menu()) {
                if (QAction *inner = self(self, action->menu()))
                    return inner;
            } else if (action->text().section(QLatin1Char('\t'), 0, 0) == caption) {
                return action;
            }
        }
        return nullptr;
    };
    QMenu *menu = control<QMenu>(&window, u"开始");
    QAction *found = menu ? search(search, menu) : nullptr;
    EXPECT_NE(found, nullptr) << caption.toStdString();
    return found;
}
