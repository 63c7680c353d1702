#pragma once

#include "app/frame_drag.h"
#include "documents/backup_view.h"
#include "documents/writing_view.h"
#include "settings/settings_view.h"
#include "settings/tip_view.h"
#include "statistics/statistics_view.h"

#include <QWidget>

class DocumentFigures;

#include <functional>
#include <memory>
#include <optional>

class Prompter;
class RecordButton;
class WavPanel;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTimer;
class SettingsPage;
class StartMenu;
class WordCountWindow;

// The borderless main window with every control of its design, and the word-count window beside
// it. It lays itself out, shows what the controllers hand its views, and reports what happens to
// the window itself; behaviour is wired by the application.
class MainWindow : public QWidget, public WritingView, public SettingsView, public StatisticsView, public BackupView,
                   public TipView {
    Q_OBJECT
public:
    static constexpr int kDesignedWidth = 1119;
    static constexpr int kDesignedHeight = 838;
    // The one name and version the window shows, in its drawn title and to the window manager,
    // from the project's version ("Penmoor7—你的原创写作助手 v7.0 简单·不简单").
    static QString titleText();

    explicit MainWindow(Prompter &prompter, QWidget *parent = nullptr);
    ~MainWindow() override;

    QLabel *topBand;          // 背景
    QLabel *titleBar;         // 标题栏
    QLabel *minimiseLabel;    // 最小化按钮1
    QLabel *closeLabel;       // 关闭按钮
    QLabel *startMenuButton;  // 开始按钮
    QLabel *hintLabel;        // 章节名称提示
    QLineEdit *titleField;    // 章节名称
    QPushButton *startButton; // 开始书写按钮
    RecordButton *recordButton;  // 录音按钮
    QPlainTextEdit *editor;   // 编辑框1
    QStatusBar *statusBar;    // 状态条1
    QLabel *statusFields[4];
    WavPanel *wavPanel;       // wav播放器
    SettingsPage *settingsPage;  // 关于
    QLabel *hotkeyReceiver;   // 标签1
    QList<QLabel *> resizeHandles;
    StartMenu *startMenu;
    QTimer *tipTimer;         // 时钟1
    QTimer *writingTimer;     // 时钟2

    // Asked whenever something closes the window ("×", "退出", the window manager): false keeps
    // it open. Unset, the window always closes.
    std::function<bool()> mayClose;

    QLabel *handle(const QString &name) const;
    WordCountWindow &wordCountWindow() const { return *wordCount_; }

    // Puts every control where the window's size wants it, after raising a side below the
    // minimum to it.
    void layoutWindow();
    // The part of the window's screen that windows may cover; empty when there is no screen.
    QSize availableArea() const;
    // "*" before the title while the text differs from what was last saved.
    void showUnsavedMark(bool unsaved);
    // Moves and shrinks the window into its screen's available area, and lays it out again.
    void placeInsideScreen();

    // WritingView
    QString title() const override;
    void setTitle(const QString &title) override;
    void setTitleHint(const QString &hint) override;
    QString editorText() const override;
    TextFigures editorFigures() const override;
    void setEditorText(const QString &text) override;
    void moveCaretToEnd() override;
    void focusEditor() override;
    void insertBeforeSelection(const QString &text, bool caretAfter) override;
    void setWritingControls(bool writing) override;

    // SettingsView
    bool isSettingsPageShown() const override;
    void showSettingsPage(std::optional<SettingsTab> tab) override;
    void hideSettingsPage() override;
    void selectSettingsTab(SettingsTab tab) override;
    void setPointsTabShown(bool shown) override;
    void setStatusBarShown(bool shown) override;
    void setOpacity(int alpha) override;
    void setAlwaysOnTop(bool onTop) override;
    void setWordCountShown(bool shown) override;
    void setWordCountMenuChecked(bool checked) override;
    void setLargeFontMenuChecked(bool checked) override;
    void setEditorFontSize(int points) override;
    void relayout() override { layoutWindow(); }

    // StatisticsView
    void showCountStatus(const QString &text) override;
    void showDetailedCounts(const QString &text) override;
    void showWritingTime(const QString &text) override;

    // BackupView (its editorText is the WritingView's)
    void showBackupProblem(const QString &text) override;

    // TipView
    void showTip(const QString &tip) override;
    void startTipTimer(int milliseconds) override;
    void stopTipTimer() override;

Q_SIGNALS:
    // Laid out: the size the next start opens with (no larger than the screen's available area).
    void laidOut(QSize size);
    void closing();                    // agreed to close: run the shut-down
    void filesDropped(const QStringList &paths);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildFrame();
    void buildStatusBar();
    // Asks the window system to run its move or size loop, and gets ready to follow the pointer
    // by hand should it not run. True when the window system took the request.
    bool beginFrameDrag(int edges, QPoint globalPress);

    bool built_ = false;
    bool closing_ = false;
    bool askingToClose_ = false;
    bool statusBarHidden_ = false;
    std::optional<FrameDrag> drag_;
    std::optional<QPoint> titlePress_;  // the title pressed, the pointer not yet moved far enough to move
    std::unique_ptr<WordCountWindow> wordCount_;
    DocumentFigures *editorFigures_ = nullptr;
};
