#pragma once

#include "documents/recent_documents.h"
#include "documents/writing_session.h"
#include "settings/settings.h"
#include "settings/settings_model.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

struct AppContext;
class AgreementOpener;
class AidWindows;
class LayoutController;
class DocumentOpener;
class DocumentPasswords;
class DocumentSaver;
class GlobalHotkeys;
class MainWindow;
class PointsPageController;
class PointsTab;
class RecordingController;
class RecoveryController;
class VoiceRecorder;
class WavPanelController;
class WavPlayer;
class PointsTotal;
class SearchCommands;
class SearchWindows;
class ScriptConversionController;
class SettingsController;
class BackupController;
class BackupWindow;
class BackupWindowController;
class CalendarController;
class CalendarWindow;
class DailyGoalController;
class WritingDayRecorder;
class StatisticsController;
class StatusTips;
class Theme;
class ThemeChoices;
class TipPicker;
class TransferWindows;
class TrayIcon;
class WaitingTextWatch;
class WindowSizeMemory;
class WordCountWindow;
class WritingMode;
class WritingPageController;
class WritingTimeController;

// The composition root: builds the models, the windows and the controllers, all of them before
// anything is wired; then wires one feature per function, and runs the start-up and shut-down
// sequences.
class Application : public QObject {
    Q_OBJECT
public:
    // commandLinePath: the file named on the command line, if any.
    Application(AppContext &context, GlobalHotkeys &hotkeys, std::optional<QString> commandLinePath = std::nullopt);
    ~Application() override;

    MainWindow &window() { return *window_; }
    WordCountWindow &wordCountWindow();
    WritingSession &session() { return session_; }
    SettingsModel &settingsModel() { return settingsModel_; }
    PointsTotal &pointsTotal() { return *pointsTotal_; }
    WritingMode &writingMode() { return *writing_; }
    SearchWindows &searchWindows() { return *search_; }
    DocumentOpener &documentOpener() { return *opener_; }
    DocumentSaver &documentSaver() { return *saver_; }
    SettingsController &settingsController() { return *settingsController_; }
    WritingPageController &writingPage() { return *writingPage_; }
    StatisticsController &statisticsController() { return *statistics_; }
    BackupController &backupController() { return *backup_; }
    BackupWindow &backupWindow() { return *backupWindow_; }
    BackupWindowController &backupWindowController() { return *backupWindowController_; }
    RecoveryController &recovery() { return *recovery_; }
    PointsPageController &pointsPage() { return *points_; }
    Settings &settings() { return settings_; }
    AidWindows &aidWindows() { return *aidWindows_; }
    TransferWindows &transferWindows() { return *transferWindows_; }
    VoiceRecorder &voiceRecorder() { return *voiceRecorder_; }
    RecordingController &recording() { return *recording_; }
    WavPlayer &wavPlayer() { return *wavPlayer_; }
    WavPanelController &wavPanel() { return *wavPanel_; }
    WritingDayRecorder &writingDays() { return *writingDays_; }
    CalendarWindow &calendarWindow() { return *calendarWindow_; }
    AgreementOpener &agreementOpener() { return *agreement_; }
    int settingsHotkeyId() const { return settingsHotkeyId_; }

    void startUp();
    // Closes the main window ("退出", "×"): the save flow runs first, and cancelling it keeps the
    // program open, writing, with the text.
    void requestExit();
    // The system asks the program to end (a termination signal, the session ending): no dialog.
    // The backup, which holds the text, is written out and the shut-down runs.
    void terminate();
    void onHotkey(int id);
    void openCommandLineFile();
    // The one-second timer's work: the writing time, the hour's daily mark, and the transfer
    // window when a text waits while writing.
    void tickWritingTimer();

    // Shows the user agreement and waits until it closes; true when the writer refused it. Programs
    // run without a writer replace it (the agreement accepted before); tests that answer the
    // window themselves go through the opener's modal run.
    std::function<bool()> showAgreementModal;

    // The shut-down has run (the program is ending).
    bool hasFinished() const { return finished_; }

Q_SIGNALS:
    // The shut-down has run: the process ends with this exit code.
    void finished(int exitCode);

private:
    void wireWindow();
    void wireSettings();
    void wireWriting();
    void wireDocuments();
    void wirePoints();
    void wireStatistics();
    void wireBackup();
    void wireRecovery();
    void wireEditorKeys();
    void wireFind();
    void wireAgreementAndLinks();
    void wireAids();
    void wireLayout();
    void wireTransfer();
    void wireAudio();
    void wireWritingPage();
    void wireCalendar();
    // Whether the window may close: the save flow at exit agreed, or the program has ended anyway.
    bool mayEnd();
    void shutDown();
    QString settingsFilePath() const;

    AppContext &context_;
    GlobalHotkeys &hotkeys_;
    std::optional<QString> commandLinePath_;
    Settings settings_;
    RecentDocuments recentDocuments_{settings_};
    WritingSession session_;
    SettingsModel settingsModel_;
    std::unique_ptr<PointsTotal> pointsTotal_;
    std::unique_ptr<MainWindow> window_;
    PointsTab *pointsTab_ = nullptr;  // placed into the window's settings page, which owns it
    std::unique_ptr<WindowSizeMemory> windowSize_;
    std::unique_ptr<TrayIcon> trayIcon_;
    std::unique_ptr<Theme> theme_;
    std::unique_ptr<TipPicker> tipPicker_;
    std::unique_ptr<StatusTips> tips_;
    std::unique_ptr<SettingsController> settingsController_;
    std::unique_ptr<ThemeChoices> themeChoices_;
    std::unique_ptr<WritingPageController> writingPage_;
    std::unique_ptr<WritingMode> writing_;
    std::unique_ptr<DocumentPasswords> passwords_;
    std::unique_ptr<DocumentOpener> opener_;
    std::unique_ptr<DocumentSaver> saver_;
    std::unique_ptr<PointsPageController> points_;
    std::unique_ptr<BackupController> backup_;
    BackupWindow *backupWindow_ = nullptr;  // owned by the main window
    BackupWindowController *backupWindowController_ = nullptr;
    std::unique_ptr<RecoveryController> recovery_;
    std::unique_ptr<StatisticsController> statistics_;
    std::unique_ptr<WritingTimeController> writingTime_;
    std::unique_ptr<SearchWindows> search_;
    SearchCommands *searchCommands_ = nullptr;
    AgreementOpener *agreement_ = nullptr;
    std::unique_ptr<ScriptConversionController> scriptConversion_;
    AidWindows *aidWindows_ = nullptr;
    LayoutController *layout_ = nullptr;
    TransferWindows *transferWindows_ = nullptr;
    WaitingTextWatch *waitingText_ = nullptr;
    std::unique_ptr<VoiceRecorder> voiceRecorder_;
    std::unique_ptr<RecordingController> recording_;
    std::unique_ptr<WavPlayer> wavPlayer_;
    std::unique_ptr<WavPanelController> wavPanel_;
    WritingDayRecorder *writingDays_ = nullptr;
    DailyGoalController *dailyGoal_ = nullptr;
    CalendarWindow *calendarWindow_ = nullptr;  // owned by the main window
    CalendarController *calendar_ = nullptr;
    int settingsHotkeyId_ = 0;  // F8; 0 when registration failed
    bool finished_ = false;
    bool terminated_ = false;  // the system ended the program: what was being written is unfinished
};
