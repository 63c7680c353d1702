#pragma once

#include "documents/backup_view.h"
#include "documents/unsaved_text_view.h"
#include "documents/recovery_view.h"
#include "documents/writing_view.h"
#include "settings/settings_view.h"
#include "settings/tip_view.h"
#include "settings/writing_page_view.h"
#include "statistics/statistics_view.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class BorderlessFrame;
class DocumentFigures;
class EditorKeys;
class FullScreenSwitch;
class PageEditor;
class PageKeys;
class Prompter;
class RecordButton;
class SearchEditorView;
class SearchableEditor;
class SettingsPage;
class StartMenu;
class WavPanel;
class WordCountWindow;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTimer;

// The borderless main window with every control of its design, and the word-count window beside
// it. It lays itself out, shows what the controllers hand its views, and reports what the writer
// asks of it in signals; its controls are its own. Its parts that speak for themselves (the start
// menu, the settings page, the WAV panel, the record button, the editor's keys) are handed out
// for wiring; behaviour is wired by the application.
class MainWindow : public QWidget, public WritingView, public SettingsView, public StatisticsView, public BackupView,
                   public TipView, public UnsavedTextView, public RecoveryView, public WritingPageView {
    Q_OBJECT
public:
    static constexpr int kDesignedWidth = 1119;
    static constexpr int kDesignedHeight = 838;
    // The one name and version the window shows, in its drawn title and to the window manager,
    // from the project's version ("Penmoor7—你的原创写作助手 v7.0 简单·不简单").
    static QString titleText();

    explicit MainWindow(Prompter &prompter, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Asked whenever something closes the window ("×", "退出", the window manager): false keeps
    // it open. Unset, the window always closes.
    std::function<bool()> mayClose;

    StartMenu &startMenu() const { return *startMenu_; }
    SettingsPage &settingsPage() const { return *settingsPage_; }
    WavPanel &wavPanel() const { return *wavPanel_; }
    RecordButton &recordButton() const { return *recordButton_; }
    EditorKeys &editorKeys() const { return *editorKeys_; }
    // F11 and the zoom keys, and the editor whose wheel asks for zoom steps.
    PageKeys &pageKeys() const { return *pageKeys_; }
    PageEditor &pageEditor() const { return *editor_; }
    // F11 and the start menu's "全屏写作": full screen, or back to the window as it was.
    void toggleFullScreen();
    // The editor as find and replace see it.
    SearchEditorView &searchableEditor() const;
    WordCountWindow &wordCountWindow() const { return *wordCount_; }

    // Puts every control where the window's size wants it, after raising a side below the
    // minimum to it.
    void layoutWindow();
    // The part of the window's screen that windows may cover; empty when there is no screen.
    QSize availableArea() const;
    // A short note in the status bar's last field (what replace-all or the layout did).
    void showStatusNote(const QString &note);
    // "*" before the title while the text differs from what was last saved.
    void showUnsavedMark(bool unsaved);
    // The text as it stands is what its file holds: the unsaved mark goes.
    void markTextSaved();
    // Moves and shrinks the window into its screen's available area, and lays it out again.
    void placeInsideScreen();
    // Puts a field of another part of the program at the right end of the status bar.
    void addStatusField(QWidget *field);
    // The colours the window is drawn in: its background, and the editor's text.
    QColor backgroundColour() const;
    QColor textColour() const;
    // Starts the tip timer and the one-second writing timer.
    void startTimers();
    // The start menu at a place on the screen (the tray icon's menu).
    void popUpStartMenu(QPoint globalPlace);

    // WritingView
    QString title() const override;
    void setTitle(const QString &title) override;
    void setTitleHint(const QString &hint) override;
    QString editorText() const override;
    TextFigures editorFigures() const override;
    void setEditorText(const QString &text) override;
    void replaceEditorTextInPlace(const QString &text) override;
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

    // UnsavedTextView
    bool holdsUnsavedText() const override;
    void markTextUnsaved() override;
    // RecoveryView
    void showBehindQuestion() override;
    void replaceEditorTextUndoably(const QString &text) override;

    // WritingPageView
    void setEditorFontFamily(const QString &family) override;
    void setEditorLineSpacing(int percent) override;
    void setTextColumn(int chars) override;
    void setFirstLineIndent(bool on) override;
    void showBriefNote(const QString &text) override;

    // TipView
    void showTip(const QString &tip) override;
    void startTipTimer(int milliseconds) override;
    void stopTipTimer() override;

Q_SIGNALS:
    // Laid out: the size the next start opens with (no larger than the screen's available area).
    void laidOut(QSize size);
    void closing();                    // agreed to close: run the shut-down
    void filesDropped(const QStringList &paths);
    void startWritingRequested();      // 开始书写按钮
    void titleConfirmed();             // Enter in the title field
    void editorTextChanged();
    void writingTimerTicked();         // 时钟2, once a second
    void tipTimerTicked();             // 时钟1

protected:
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildFrame();
    void buildStatusBar();

    bool built_ = false;
    bool closing_ = false;
    bool askingToClose_ = false;
    bool statusBarHidden_ = false;

    QLabel *topBand_;            // 背景
    QLabel *titleBar_;           // 标题栏
    QLabel *minimiseLabel_;      // 最小化按钮1
    QLabel *closeLabel_;         // 关闭按钮
    QLabel *startMenuButton_;    // 开始按钮
    QLabel *hintLabel_;          // 章节名称提示
    QLineEdit *titleField_;      // 章节名称
    QPushButton *startButton_;   // 开始书写按钮
    RecordButton *recordButton_; // 录音按钮
    PageEditor *editor_;         // 编辑框1
    QStatusBar *statusBar_;      // 状态条1
    QLabel *statusFields_[4];    // 状态条1字段0..3
    WavPanel *wavPanel_;         // wav播放器
    SettingsPage *settingsPage_; // 关于
    QLabel *hotkeyReceiver_;     // 标签1
    StartMenu *startMenu_;       // 开始
    QTimer *tipTimer_;           // 时钟1
    QTimer *writingTimer_;       // 时钟2
    BorderlessFrame *frame_ = nullptr;
    EditorKeys *editorKeys_ = nullptr;
    PageKeys *pageKeys_ = nullptr;
    std::unique_ptr<FullScreenSwitch> fullScreen_;
    std::unique_ptr<SearchableEditor> searchableEditor_;
    std::unique_ptr<WordCountWindow> wordCount_;
    DocumentFigures *editorFigures_ = nullptr;
};
