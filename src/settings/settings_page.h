#pragma once

#include "settings/settings_choices.h"
#include "settings/settings_view.h"

#include <QGroupBox>
#include <QMap>
#include <QSize>

#include <initializer_list>
#include <utility>

class ColourPicker;
class Prompter;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;
class WritingPageTab;

// The settings page inside the main window (group box 关于): its tabs, every choice the writer
// can make, and the confirm and cancel controls. It shows the settings model's choices and
// reports every change of its controls and every button the writer presses; the behaviour is
// the controllers'. A tab of another folder (the points tab) is placed in by whoever builds both.
// Smaller than designed (in a small window), "确定" and "取消" stay at its top right and each
// tab's controls scroll.
class SettingsPage : public QGroupBox {
    Q_OBJECT
public:
    static constexpr QSize kDesignedSize{592, 368};

    SettingsPage(Prompter &prompter, QWidget *parent = nullptr);

    // The choices the controls show now.
    SettingsChoices choices() const;
    // Puts the choices into the controls without reporting them back as edits.
    void showChoices(const SettingsChoices &choices);
    // The background colour is fixed while a diary is written.
    void setColourChoiceEnabled(bool enabled);
    // The support tab's program name and version, and its build number line.
    void showVersion(const QString &nameAndVersion, const QString &buildNumber);

    // Places content as the given tab, in the order of SettingsTab, under its caption; the content
    // scrolls when the page is smaller than it. For the tabs the page does not build itself.
    void hostTab(SettingsTab tab, QWidget *content, const QString &caption);
    void selectTab(SettingsTab tab);
    void setTabShown(SettingsTab tab, bool shown);

Q_SIGNALS:
    void confirmRequested();   // 保存设置 "确定"
    void cancelRequested();    // 透明标签1 "取消"
    // A control changed, by the writer or by anyone setting it: the choices it shows now.
    void choicesEdited(const SettingsChoices &choices);
    // The writer clicked one of these boxes or picked one of these items (not set from outside).
    void statusBarBoxClicked();
    void transparencyBoxClicked();
    void backupBoxClicked();
    void textColourPicked();
    void topPicturePicked(int item);
    void buttonStylePicked(int item);
    // The tools of the app centre, the agreement, and the links of the app centre and support tabs
    // (by the link button's objectName).
    void transferRequested();
    void randomNamesRequested();
    void conversionRequested();
    void recoveryRequested();
    void calendarRequested();  // 写作日历按钮
    void agreementRequested();
    void linkRequested(const QString &name);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void reportEdit();
    void placeControls();
    QWidget *buildFunctionTab(Prompter &prompter);
    QWidget *buildAppCentreTab();
    QWidget *buildSupportTab();
    // The app centre's row of the writing calendar: its button and the daily goal.
    void buildCalendarRow(QWidget *page);
    // A button that reports a press through the given signal.
    QPushButton *requestButton(QWidget *parent, const QString &name, const QString &text, void (SettingsPage::*pressed)(),
                               QRect geometry);
    void addLinkRow(QWidget *parent, std::initializer_list<std::pair<const char *, const char *>> links, int columns,
                    QPoint origin, QSize step, int width);

    bool showingChoices_ = false;
    QMap<SettingsTab, QWidget *> tabPages_;  // each tab's scrolling area

    QTabWidget *tabs_;           // 高级选择夹1
    QPushButton *confirmButton_; // 保存设置
    QLabel *cancelLabel_;        // 透明标签1
    // 功能设置
    QComboBox *topPicture_;      // 顶图类型
    ColourPicker *colour_;       // 颜色
    QComboBox *textColour_;      // 文本颜色
    QComboBox *tipKind_;         // 提示类型
    QCheckBox *hideStatusBar_;   // 状态栏选择
    QCheckBox *transparent_;     // 透明化选择
    QCheckBox *alwaysOnTop_;     // 总在最前选择
    QCheckBox *autoBackup_;      // 自动保存
    QCheckBox *largeFont_;       // 大字体
    QCheckBox *showStatistics_;  // 显示统计
    QCheckBox *pointsSystem_;    // 积分系统
    QComboBox *newDocumentEncoding_;  // 新文档编码: GBK, UTF-8
    // 应用中心
    QSpinBox *dailyGoal_;        // 每日目标
    // 技术支持
    QLabel *versionLabel_;       // 版本标签
    QLabel *buildNumberLabel_;   // "版本工程号：" and the full version
    QComboBox *buttonStyle_;     // 按钮类型
    // 页面排版
    WritingPageTab *writingPage_;
};
