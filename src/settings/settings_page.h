#pragma once

#include "points/points_view.h"
#include "settings/settings_choices.h"

#include <QGroupBox>
#include <QSize>

class ColourPicker;
class Prompter;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;

// The settings page inside the main window (group box 关于): four tabs, every choice the writer
// can make, and the confirm and cancel controls. It shows the settings model's choices and
// reports every change of its controls; the behaviour is the settings controller's.
// Smaller than designed (in a small window), "确定" and "取消" stay at its top right and each
// tab's controls scroll.
class SettingsPage : public QGroupBox, public PointsView {
    Q_OBJECT
public:
    static constexpr QSize kDesignedSize{592, 368};

    enum Tab { FunctionTab = 0, AppCentreTab = 1, PointsTab = 2, SupportTab = 3 };

    SettingsPage(Prompter &prompter, QWidget *parent = nullptr);

    QTabWidget *tabs;
    QPushButton *confirmButton;  // 保存设置 "确定"
    QLabel *cancelLabel;         // 透明标签1 "取消"

    // Tab 0 "功能设置"
    QComboBox *topPicture;   // 顶图类型
    ColourPicker *colour;    // 颜色
    QComboBox *textColour;   // 文本颜色
    QComboBox *tipKind;      // 提示类型
    QCheckBox *hideStatusBar;   // 状态栏选择
    QCheckBox *transparent;     // 透明化选择
    QCheckBox *alwaysOnTop;     // 总在最前选择
    QCheckBox *autoBackup;      // 自动保存
    QCheckBox *largeFont;       // 大字体
    QCheckBox *showStatistics;  // 显示统计
    QCheckBox *pointsSystem;    // 积分系统

    // Tab 1 "应用中心"
    QPushButton *transferButton;
    QPushButton *randomNamesButton;
    QPushButton *conversionButton;
    QPushButton *recoveryButton;  // 丢稿找回

    // Tab 2 "积分任务"
    QLabel *pointsLabel;      // 积分显示
    QLabel *titleLabel;       // 称号显示
    QPushButton *titleHelpButton;  // 称号说明按钮
    QListWidget *taskList;    // 超级列表框1
    QPushButton *refreshTasksButton;  // 刷新任务按钮

    // Tab 3 "技术支持"
    QLabel *versionLabel;     // 版本标签
    QLabel *buildNumberLabel; // "版本工程号：" and the full version
    QPushButton *agreementButton;
    QComboBox *buttonStyle;   // 按钮类型

    // Link buttons of tabs 1 and 3, by objectName.
    QList<QPushButton *> linkButtons;

    // The choices the controls show now.
    SettingsChoices choices() const;
    // Puts the choices into the controls without reporting them back as edits.
    void showChoices(const SettingsChoices &choices);
    // The background colour is fixed while a diary is written.
    void setColourChoiceEnabled(bool enabled);

    // PointsView
    void showPointsLabel(const QString &text) override;
    void showTaskRows(const QStringList &rows) override;
    void showTitle(const QString &title, std::optional<quint32> colour) override;

Q_SIGNALS:
    void cancelPressed();
    // A control changed, by the writer or by anyone setting it: the choices it shows now.
    void choicesEdited(const SettingsChoices &choices);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void reportEdit();
    void placeControls();

    bool showingChoices_ = false;

    QWidget *buildFunctionTab(Prompter &prompter);
    QWidget *buildAppCentreTab();
    QWidget *buildPointsTab();
    QWidget *buildSupportTab();
};
