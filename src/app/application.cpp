/*
 * Builds and wires the whole program. The constructor creates the main window, the models and each
 * controller after whatever it is given, and the wire functions then connect their signals.
 * startUp restores the last run's state and starts the window's timers. Closing goes through
 * mayEnd, which may ask to save, and then shutDown, which writes the backup, marks the settings
 * file and emits finished. finished_ makes shutDown run once and lets mayEnd pass; terminated_
 * marks an end by the system, so that the recovery record is kept.
 */
#include "app/application.h"

#include "aids/agreement_opener.h"
#include "aids/aid_windows.h"
#include "aids/layout_controller.h"
#include "aids/link_addresses.h"
#include "aids/link_controller.h"
#include "aids/script_conversion_controller.h"
#include "app/editor_keys.h"
#include "app/main_window.h"
#include "app/page_editor.h"
#include "app/page_keys.h"
#include "app/search_windows.h"
#include "app/start_menu.h"
#include "app/theme.h"
#include "app/tray_icon.h"
#include "app/window_size_memory.h"
#include "audio/record_button.h"
#include "audio/recording_controller.h"
#include "audio/voice_recorder.h"
#include "audio/wav_panel.h"
#include "audio/wav_panel_controller.h"
#include "audio/wav_player.h"
#include "calendar/calendar_controller.h"
#include "calendar/calendar_window.h"
#include "calendar/daily_goal_controller.h"
#include "calendar/goal_label.h"
#include "calendar/writing_day_recorder.h"
#include "core/app_context.h"
#include "core/atomic_file.h"
#include "core/clock.h"
#include "core/day_stamp.h"
#include "core/url_opener.h"
#include "documents/backup_controller.h"
#include "documents/backup_window.h"
#include "documents/backup_window_controller.h"
#include "documents/document_opener.h"
#include "documents/document_passwords.h"
#include "documents/document_saver.h"
#include "documents/recovery_controller.h"
#include "documents/writing_mode.h"
#include "find/search_commands.h"
#include "platform/file_attributes.h"
#include "platform/global_hotkeys.h"
#include "platform/user_name.h"
#include "points/points_page_controller.h"
#include "points/points_tab.h"
#include "points/points_total.h"
#include "settings/setting_keys.h"
#include "settings/settings_controller.h"
#include "settings/settings_page.h"
#include "settings/status_tips.h"
#include "settings/theme_choices.h"
#include "settings/tip_picker.h"
#include "settings/writing_page_controller.h"
#include "statistics/statistics_controller.h"
#include "statistics/word_count_window.h"
#include "statistics/writing_time_controller.h"
#include "transfer/transfer_windows.h"
#include "transfer/waiting_text_watch.h"

// The members set in the initialiser list (settings_, pointsTotal_, window_) are the ones the
// body's controllers take by reference; each later member comes after the objects it is built
// from.
Application::Application(AppContext &context, GlobalHotkeys &hotkeys, std::optional<QString> commandLinePath)
    : context_(context)
    , hotkeys_(hotkeys)
    , commandLinePath_(std::move(commandLinePath))
    , settings_(context.paths)
    , pointsTotal_(std::make_unique<PointsTotal>(context.prompter))
    , window_(std::make_unique<MainWindow>(context.prompter))
{
    // The windows and their parts.
    pointsTab_ = new PointsTab;
    window_->settingsPage().hostTab(SettingsTab::Points, pointsTab_, PointsTab::kCaption);
    // The welcome text is the editor's design; changes from here on are counted.
    window_->setEditorText(WritingMode::welcomeText());
    windowSize_ = std::make_unique<WindowSizeMemory>(settings_, *window_);
    trayIcon_ = std::make_unique<TrayIcon>();
    theme_ = std::make_unique<Theme>(*window_);

    // The controllers over the models and the views.
    tipPicker_ = std::make_unique<TipPicker>(context.paths.programDir, context.random, currentUserName);
    tips_ = std::make_unique<StatusTips>(settingsModel_, *window_, context.prompter, *tipPicker_);
    settingsController_ = std::make_unique<SettingsController>(settings_, settingsModel_, *window_, *theme_,
                                                               *pointsTotal_, *tips_, context.prompter);
    themeChoices_ = std::make_unique<ThemeChoices>(settingsModel_, *theme_, *pointsTotal_, context.prompter);
    writingPage_ = std::make_unique<WritingPageController>(settings_, settingsModel_, *window_, *window_);
    // writing_ is built before the opener, the saver, the recovery and the backup window
    // controller, which all take it.
    writing_ = std::make_unique<WritingMode>(context, session_, *window_, settings_, settingsModel_, *theme_, *window_);
    passwords_ = std::make_unique<DocumentPasswords>(context, session_, *theme_);
    opener_ = std::make_unique<DocumentOpener>(context, session_, *window_, *writing_, settings_, *passwords_,
                                               recentDocuments_);
    saver_ = std::make_unique<DocumentSaver>(context, session_, *window_, *writing_, *passwords_, settings_,
                                             recentDocuments_);
    points_ = std::make_unique<PointsPageController>(context, *pointsTotal_, *pointsTab_);
    backup_ = std::make_unique<BackupController>(context, session_, settingsModel_, *window_);
    // Created with new and a Qt parent: the backup window belongs to the main window, and the
    // objects given this below belong to the application. The unique_ptr members are destroyed
    // with it.
    backupWindow_ = new BackupWindow(window_.get());
    backupWindowController_ = new BackupWindowController(
        context, session_, {*window_, *window_, *writing_, *saver_}, *passwords_, *backup_, *backupWindow_,
        this);
    recovery_ = std::make_unique<RecoveryController>(context, session_, *window_, *window_, *writing_, *opener_);
    statistics_ = std::make_unique<StatisticsController>(context, session_, *pointsTotal_, *window_);
    writingTime_ = std::make_unique<WritingTimeController>(settings_, context.clock, session_, *window_);
    search_ = std::make_unique<SearchWindows>(session_, window_->searchableEditor(), *window_, context_.prompter);
    searchCommands_ = new SearchCommands(session_, context_.prompter, this);
    agreement_ = new AgreementOpener(settings_, window_.get());
    // Built before aidWindows_, which is given it by reference.
    scriptConversion_ = std::make_unique<ScriptConversionController>(settings_, session_, *window_, context_.prompter);
    layout_ = new LayoutController(settings_, session_, *window_, context_.prompter, this);
    aidWindows_ = new AidWindows(*pointsTotal_, context_.prompter, context_.random, *scriptConversion_, window_.get());
    const QString &exchangePath = context_.paths.exchangeFile;
    transferWindows_ = new TransferWindows(settings_, context_.clock, session_, *window_, exchangePath, this);
    waitingText_ = new WaitingTextWatch(session_, exchangePath, this);
    voiceRecorder_ = std::make_unique<VoiceRecorder>(context_.sound,
                                                     context_.paths.programFile(VoiceRecorder::kRecordingFileName));
    recording_ = std::make_unique<RecordingController>(context_, settings_, *voiceRecorder_, window_->recordButton());
    wavPlayer_ = std::make_unique<WavPlayer>(context_.sound);
    wavPanel_ = std::make_unique<WavPanelController>(context_, *wavPlayer_, window_->wavPanel());
    // startUp asks the agreement through this; a true result is a refusal and ends the program.
    showAgreementModal = [this] { return agreement_->showModal(); };
    writingDays_ = new WritingDayRecorder(context_.paths, context_.clock, session_, *window_, this);
    auto *goalLabel = new GoalLabel;
    window_->addStatusField(goalLabel);
    dailyGoal_ = new DailyGoalController(settings_, context_.clock, *writingDays_, *goalLabel, *window_, this);
    calendarWindow_ = new CalendarWindow(window_.get());
    calendar_ = new CalendarController(context_.clock, *writingDays_, *calendarWindow_, this);

    // Wiring starts only once every object exists. Its order matters where several slots share a
    // signal, because Qt calls them in the order they were connected, and wireCalendar, wired
    // last, relies on this.
    wireWindow();
    wireSettings();
    wireWriting();
    wireDocuments();
    wirePoints();
    wireStatistics();
    wireBackup();
    wireRecovery();
    wireEditorKeys();
    wireFind();
    wireAgreementAndLinks();
    wireAids();
    wireTransfer();
    wireAudio();
    wireWritingPage();
    wireCalendar();
}

Application::~Application() = default;

WordCountWindow &Application::wordCountWindow()
{
    return window_->wordCountWindow();
}

void Application::wireWindow()
{
    MainWindow *window = window_.get();
    WindowSizeMemory *size = windowSize_.get();
    // Each layout of the window is handed to the size memory, which startUp reads back through
    // restore.
    connect(window, &MainWindow::laidOut, this, [size](QSize laidOut) { size->remember(laidOut); });
    // A close attempt asks mayEnd first, which can refuse and keep the window open.
    window->mayClose = [this] { return mayEnd(); };
    // closing leads to shutDown; requestExit only closes the window, so it takes the same path.
    connect(window, &MainWindow::closing, this, &Application::shutDown);
    connect(&window->startMenu(), &StartMenu::exitRequested, this, &Application::requestExit);
    connect(window, &MainWindow::writingTimerTicked, this, &Application::tickWritingTimer);
    connect(window, &MainWindow::tipTimerTicked, tips_.get(), &StatusTips::showNextTip);
    connect(&hotkeys_, &GlobalHotkeys::activated, this, &Application::onHotkey);
    // Shows the window again from minimised or hidden state, brings it to the front and gives it
    // focus.
    connect(trayIcon_.get(), &TrayIcon::windowWanted, window, [window] {
        window->showNormal();
        window->raise();
        window->activateWindow();
    });
    connect(trayIcon_.get(), &TrayIcon::menuWanted, window, &MainWindow::popUpStartMenu);
}

void Application::wireSettings()
{
    SettingsPage *page = &window_->settingsPage();
    SettingsController *controller = settingsController_.get();
    // The page shows the model; the page's edits go into the model.
    connect(&settingsModel_, &SettingsModel::changed, page, &SettingsPage::showChoices);
    connect(page, &SettingsPage::choicesEdited, controller, &SettingsController::editChoices);
    connect(page, &SettingsPage::confirmRequested, controller, &SettingsController::confirmSettings);
    connect(page, &SettingsPage::cancelRequested, controller, &SettingsController::cancelSettings);
    connect(page, &SettingsPage::statusBarBoxClicked, controller, &SettingsController::onStatusBarBoxClicked);
    connect(page, &SettingsPage::transparencyBoxClicked, controller, &SettingsController::onTransparencyBoxClicked);
    connect(page, &SettingsPage::backupBoxClicked, controller, &SettingsController::onBackupBoxClicked);
    connect(page, &SettingsPage::textColourPicked, controller, &SettingsController::onTextColourPicked);
    connect(page, &SettingsPage::topPicturePicked, themeChoices_.get(), &ThemeChoices::chooseTopPicture);
    connect(page, &SettingsPage::buttonStylePicked, themeChoices_.get(), &ThemeChoices::chooseButtonStyle);
    StartMenu *menu = &window_->startMenu();
    connect(menu, &StartMenu::largeFontToggled, controller, &SettingsController::toggleLargeFont);
    connect(menu, &StartMenu::settingsRequested, controller, &SettingsController::toggleSettingsPage);
    // The app-centre entry opens the settings page on that tab instead of toggling the page.
    connect(menu, &StartMenu::appCentreRequested, controller,
            [controller] { controller->showSettingsPage(SettingsTab::AppCentre); });
    connect(menu, &StartMenu::wordCountToggled, controller, &SettingsController::showStatisticsFromMenu);
}

void Application::wireWriting()
{
    WritingMode *writing = writing_.get();
    MainWindow *window = window_.get();
    connect(window, &MainWindow::startWritingRequested, writing, [writing] { writing->startOrStopWriting(); });
    // Confirming a title starts or stops writing and puts the focus back in the editor.
    connect(window, &MainWindow::titleConfirmed, writing, [window, writing] {
        writing->startOrStopWriting();
        window->focusEditor();
    });
    StartMenu *menu = &window->startMenu();
    connect(menu, &StartMenu::newTemporaryTextRequested, writing, &WritingMode::newTemporaryText);
    connect(menu, &StartMenu::newDiaryRequested, writing, &WritingMode::newDiary);
    connect(menu, &StartMenu::clearEditingRequested, writing, &WritingMode::clearEditing);
    connect(menu, &StartMenu::timeStampRequested, writing, [writing] { writing->insertTimeStamp(false); });
    // A diary saved on the way out gets its look and day stamp back, but the settings are not
    // confirmed at exit: edits left unconfirmed on the settings page stay unsaved.
    SettingsController *settings = settingsController_.get();
    // Only WritingEnd::ByWriter passes this test; every other end leaves the settings unconfirmed.
    connect(writing, &WritingMode::diaryEnded, settings, [settings](WritingEnd end) {
        if (end == WritingEnd::ByWriter)
            settings->confirmSettings();
    });
    // The background colour stays the diary's while a diary is written.
    SettingsPage *page = &window->settingsPage();
    connect(&session_, &WritingSession::modeChanged, page,
            [page](SessionMode mode) { page->setColourChoiceEnabled(mode != SessionMode::Diary); });
}

void Application::wireDocuments()
{
    DocumentSaver *saver = saver_.get();
    connect(writing_.get(), &WritingMode::saveRequested, saver, [saver] { saver->saveDocument(); });
    StartMenu *menu = &window_->startMenu();
    connect(menu, &StartMenu::openFileRequested, opener_.get(), &DocumentOpener::chooseAndOpen);
    connect(menu, &StartMenu::recentDocumentChosen, opener_.get(), &DocumentOpener::openRecent);
    // Read when the menu opens: the list is setting.ini's, which a save or an open has just changed.
    connect(menu, &StartMenu::recentDocumentsWanted, menu,
            [menu, recent = &recentDocuments_] { menu->showRecentDocuments(recent->paths()); });
    connect(window_.get(), &MainWindow::filesDropped, opener_.get(), &DocumentOpener::openDropped);
}

void Application::wirePoints()
{
    PointsPageController *points = points_.get();
    connect(pointsTab_, &PointsTab::refreshRequested, points, &PointsPageController::refreshTaskBoard);
    connect(pointsTab_, &PointsTab::titleHelpRequested, points, &PointsPageController::openTitleHelp);
    // The task board is refreshed both on request and each time the settings page opens.
    connect(settingsController_.get(), &SettingsController::settingsPageOpened, points,
            &PointsPageController::refreshTaskBoard);
}

void Application::wireStatistics()
{
    StatisticsController *statistics = statistics_.get();
    // Every editor change goes to the statistics first; their textChanged then reaches both the
    // backup and the writing-day record.
    connect(window_.get(), &MainWindow::editorTextChanged, statistics, &StatisticsController::updateStatistics);
}

void Application::wireBackup()
{
    BackupController *backup = backup_.get();
    connect(statistics_.get(), &StatisticsController::textChanged, backup, &BackupController::noteTextChanged);
    // A saved document's backup is written at once, not when typing pauses.
    connect(saver_.get(), &DocumentSaver::documentWritten, backup, &BackupController::writeNow);
    // "丢稿找回" shows the backups in a window of their own; the folder opens from there.
    BackupWindowController *finder = backupWindowController_;
    connect(&window_->settingsPage(), &SettingsPage::recoveryRequested, finder, &BackupWindowController::openWindow);
    BackupWindow *window = backupWindow_;
    connect(window, &BackupWindow::titleChosen, finder, &BackupWindowController::chooseTitle);
    connect(window, &BackupWindow::backupChosen, finder, &BackupWindowController::chooseBackup);
    connect(window, &BackupWindow::unlockRequested, finder, &BackupWindowController::unlockBackup);
    connect(window, &BackupWindow::restoreRequested, finder, &BackupWindowController::restoreToEditor);
    connect(window, &BackupWindow::openFolderRequested, finder, &BackupWindowController::openBackupFolder);
    // After a backup is restored, the settings page's unconfirmed edits are cancelled.
    connect(finder, &BackupWindowController::backupRestored, settingsController_.get(), &SettingsController::cancelSettings);
}

void Application::wireRecovery()
{
    RecoveryController *recovery = recovery_.get();
    connect(opener_.get(), &DocumentOpener::documentOpening, recovery, &RecoveryController::noteOpening);
    connect(opener_.get(), &DocumentOpener::documentOpened, recovery, &RecoveryController::checkOpenedDocument);
    connect(writing_.get(), &WritingMode::writingBegun, recovery, &RecoveryController::checkNewText);
    // The record follows the session: its title, its file (a save may name one) and its end.
    connect(&session_, &WritingSession::modeChanged, recovery, &RecoveryController::recordSession);
    connect(&session_, &WritingSession::titleChanged, recovery, &RecoveryController::recordSession);
    connect(saver_.get(), &DocumentSaver::documentSaved, recovery, &RecoveryController::recordSession);
    connect(saver_.get(), &DocumentSaver::documentWritten, recovery, &RecoveryController::recordSession);
}

void Application::wireEditorKeys()
{
    EditorKeys *keys = &window_->editorKeys();
    SettingsController *settings = settingsController_.get();
    WritingMode *writing = writing_.get();
    connect(keys, &EditorKeys::supportTabRequested, settings,
            [settings] { settings->showSettingsPage(SettingsTab::Support); });
    connect(keys, &EditorKeys::largeFontToggled, settings, &SettingsController::toggleLargeFontByKey);
    connect(keys, &EditorKeys::timeStampRequested, writing, [writing] { writing->insertTimeStamp(true); });
    connect(keys, &EditorKeys::clearRequested, writing, &WritingMode::clearEditing);
    // Ctrl+S saves and writing goes on; the title label marks a text its file does not hold yet.
    DocumentSaver *saver = saver_.get();
    connect(keys, &EditorKeys::saveRequested, saver, [saver] { saver->saveAndKeepWriting(); });
    connect(saver, &DocumentSaver::documentSaved, window_.get(), &MainWindow::markTextSaved);
    // The mark is also reset on every mode change, so starting or ending a session clears it.
    connect(&session_, &WritingSession::modeChanged, window_.get(), &MainWindow::markTextSaved);
}

void Application::wireFind()
{
    SearchCommands *commands = searchCommands_;
    StartMenu *menu = &window_->startMenu();
    EditorKeys *keys = &window_->editorKeys();
    // The menu and the keys reach the same commands. Only the commands' findWindowWanted,
    // replaceWindowWanted and windowsDismissed signals reach the windows.
    connect(menu, &StartMenu::findRequested, commands, &SearchCommands::openFindWindow);
    connect(menu, &StartMenu::replaceRequested, commands, &SearchCommands::openReplaceWindow);
    connect(keys, &EditorKeys::findRequested, commands, &SearchCommands::openFindWindow);
    connect(keys, &EditorKeys::replaceRequested, commands, &SearchCommands::openReplaceWindow);
    SearchWindows *windows = search_.get();
    connect(commands, &SearchCommands::findWindowWanted, windows, &SearchWindows::showFindWindow);
    connect(commands, &SearchCommands::replaceWindowWanted, windows, &SearchWindows::showReplaceWindow);
    connect(commands, &SearchCommands::windowsDismissed, windows, &SearchWindows::dismissWindows);
    connect(windows, &SearchWindows::statusNoteWanted, window_.get(), &MainWindow::showStatusNote);
}

void Application::wireAgreementAndLinks()
{
    // A refusal at any showing of the agreement ends the program the ordinary way, by closing the
    // window.
    connect(agreement_, &AgreementOpener::refused, this, &Application::requestExit);
    SettingsPage *page = &window_->settingsPage();
    connect(page, &SettingsPage::agreementRequested, agreement_, [this] { agreement_->showNonModal(); });
    // Parented to the application, so it lives as long as the connections made to it.
    auto *links = new LinkController(context_, this);
    connect(page, &SettingsPage::linkRequested, links, &LinkController::openLink);
    connect(links, &LinkController::helpWindowWanted, aidWindows_, &AidWindows::openHelp);
}

void Application::wireAids()
{
    SettingsPage *page = &window_->settingsPage();
    connect(page, &SettingsPage::randomNamesRequested, aidWindows_, &AidWindows::openRandomNames);
    // The settings page and the start menu open the same conversion window.
    connect(page, &SettingsPage::conversionRequested, aidWindows_, &AidWindows::openScriptConversion);
    connect(&window_->startMenu(), &StartMenu::conversionRequested, aidWindows_, &AidWindows::openScriptConversion);
    wireLayout();
}

void Application::wireLayout()
{
    LayoutController *layout = layout_;
    StartMenu *menu = &window_->startMenu();
    connect(menu, &StartMenu::layoutRequested, layout, &LayoutController::layOutEditorText);
    connect(&window_->editorKeys(), &EditorKeys::layoutRequested, layout, &LayoutController::layOutEditorText);
    // The menu's check mark is set from the stored choice before the toggle signal is connected,
    // so setting it here reaches no controller.
    menu->setLayoutBlankLineChecked(layout->blankLineKept());
    connect(menu, &StartMenu::layoutBlankLineToggled, layout, &LayoutController::keepBlankLine);
    connect(layout, &LayoutController::laidOut, window_.get(), &MainWindow::showStatusNote);
}

void Application::wireTransfer()
{
    TransferWindows *windows = transferWindows_;
    connect(&window_->startMenu(), &StartMenu::transferRequested, windows, [windows] { windows->openTransferWindow(); });
    connect(&window_->settingsPage(), &SettingsPage::transferRequested, windows,
            [windows] { windows->openTransferWindow(); });
    connect(waitingText_, &WaitingTextWatch::transferWindowWanted, windows, &TransferWindows::openUnlessOpen);
    // A text taken in while the editor was locked is the text writing begins with.
    WritingMode *writing = writing_.get();
    connect(windows, &TransferWindows::receivedOutsideWriting, writing, [writing] { writing->beginWriting(true); });
    // A received text is in no file yet: the title says so, as after any other change.
    MainWindow *window = window_.get();
    connect(windows, &TransferWindows::receivedOutsideWriting, window, &MainWindow::markTextUnsaved);
}

void Application::wireAudio()
{
    connect(&window_->recordButton(), &RecordButton::pressed, recording_.get(), &RecordingController::toggleRecording);
    WavPanel *panel = &window_->wavPanel();
    WavPanelController *controller = wavPanel_.get();
    connect(opener_.get(), &DocumentOpener::wavOpened, controller, &WavPanelController::openWav);
    // "打开" is the open command itself, also while writing disables the menu item.
    connect(panel, &WavPanel::openRequested, opener_.get(), &DocumentOpener::chooseAndOpen);
    connect(panel, &WavPanel::playPauseRequested, controller, &WavPanelController::playOrPause);
    connect(panel, &WavPanel::stopRequested, controller, &WavPanelController::stopPlayback);
}

void Application::wireWritingPage()
{
    WritingPageController *page = writingPage_.get();
    // After each confirm the writing page shows the confirmed look. The zoom keys and the editor's
    // own zoom steps go to the same controller.
    connect(settingsController_.get(), &SettingsController::confirmed, page, &WritingPageController::showConfirmedLook);
    PageKeys *keys = &window_->pageKeys();
    connect(keys, &PageKeys::zoomInRequested, page, &WritingPageController::zoomIn);
    connect(keys, &PageKeys::zoomOutRequested, page, &WritingPageController::zoomOut);
    connect(keys, &PageKeys::zoomResetRequested, page, &WritingPageController::resetZoom);
    connect(&window_->pageEditor(), &PageEditor::zoomStepped, page, &WritingPageController::zoomBy);
    MainWindow *window = window_.get();
    // Full screen belongs to the main window, toggled from either the keys or the menu.
    connect(keys, &PageKeys::fullScreenToggled, window, &MainWindow::toggleFullScreen);
    connect(&window->startMenu(), &StartMenu::fullScreenToggled, window, &MainWindow::toggleFullScreen);
}

void Application::wireCalendar()
{
    // The record follows the text's figures from the moment writing begins. Connected after the
    // recovery's and the opener's own slots, so a text they put in is there when it is looked at.
    WritingDayRecorder *days = writingDays_;
    connect(statistics_.get(), &StatisticsController::textChanged, days, &WritingDayRecorder::noteTextChanged);
    connect(writing_.get(), &WritingMode::writingBegun, days, &WritingDayRecorder::beginWriting);
    connect(opener_.get(), &DocumentOpener::documentOpened, days, &WritingDayRecorder::takeTextAsFound);
    connect(recovery_.get(), &RecoveryController::textRestored, days, &WritingDayRecorder::takeTextAsFound);
    connect(backupWindowController_, &BackupWindowController::backupRestored, days, &WritingDayRecorder::takeTextAsFound);
    connect(transferWindows_, &TransferWindows::receivedOutsideWriting, days, &WritingDayRecorder::creditReceivedText);
    connect(&session_, &WritingSession::farewellStarting, days, &WritingDayRecorder::endWriting);
    connect(window_.get(), &MainWindow::writingTimerTicked, days, &WritingDayRecorder::tick);
    // finished is emitted last in shutDown, so the record is flushed after farewellStarting has
    // ended the writing.
    connect(this, &Application::finished, days, [days] { days->flush(); });

    DailyGoalController *goal = dailyGoal_;
    connect(window_.get(), &MainWindow::writingTimerTicked, goal, &DailyGoalController::refresh);
    connect(settingsController_.get(), &SettingsController::confirmed, goal, &DailyGoalController::reloadGoal);

    CalendarController *calendar = calendar_;
    CalendarWindow *window = calendarWindow_;
    MainWindow *mainWindow = window_.get();
    // The calendar window takes the main window's current colours at each opening, before the
    // controller opens it.
    const auto open = [calendar, window, mainWindow] {
        window->followColours(mainWindow->backgroundColour(), mainWindow->textColour());
        calendar->openCalendar();
    };
    // Connected with calendar as its context, so the lambda is disconnected if the controller is
    // destroyed first.
    connect(&window_->startMenu(), &StartMenu::calendarRequested, calendar, open);
    connect(&window_->settingsPage(), &SettingsPage::calendarRequested, calendar, open);
    connect(window, &CalendarWindow::previousYearRequested, calendar, &CalendarController::showPreviousYear);
    connect(window, &CalendarWindow::nextYearRequested, calendar, &CalendarController::showNextYear);
}

QString Application::settingsFilePath() const
{
    return settings_.programFile().path();
}

void Application::startUp()
{
    // A run killed while it wrote its settings left the temporary file beside them.
    removeAtomicWriteLeftovers(settings_.programFile().path());
    // What the last run was writing when it died, before this run records its own.
    recovery_->takeOverRecord();
    // The zoom the last run left, before the first confirm shows the editor's size.
    writingPage_->restoreZoom();
    // A fresh start has no document open, and from here on the window accepts dropped files.
    session_.setDocumentOpened(false);
    window_->setAcceptDrops(true);
    window_->setLargeFontMenuChecked(false);
    // Docked against the main window's geometry as it stands before restore and placeInsideScreen
    // may move it.
    window_->wordCountWindow().dockBeside(window_->geometry());

    // The window lays itself out for the status bar the settings file asks for.
    window_->setStatusBarShown(!SettingsModel::loadFrom(settings_, settingsModel_.choices()).hideStatusBar);
    // With no remembered size, an extra confirm lays the window out from the settings before it is
    // placed inside the screen.
    if (!windowSize_->restore())
        settingsController_->confirmSettings();
    window_->placeInsideScreen();
    // Hidden and system while the program runs; shutDown adds read-only.
    setFileAttributes(settingsFilePath(), FileAttributes::HiddenSystem);

    points_->loadPointsTotal();
    settingsController_->restoreFromSettings();
    settingsController_->confirmSettings();
    // The last-start day is written on every start before the agreement is asked, so a refused run
    // still records it.
    settings_.write(SettingSection::software, SettingKey::lastStart, dayStamp(context_.clock.now().date()));
    trayIcon_->show();
    // Asked modally only until the settings mark the agreement as shown. A refusal returns before
    // any file is opened, an unfinished text is offered or the hotkey is registered.
    if (!settings_.readFlag(SettingSection::software, SettingKey::agreementShown) && showAgreementModal()) {
        // "拒绝" ends the program through the ordinary shut-down.
        requestExit();
        return;
    }
    openCommandLineFile();
    recovery_->offerUnfinishedText();
    // The id is kept so that onHotkey can tell F8 from other activations.
    settingsHotkeyId_ = hotkeys_.registerKey(Qt::Key_F8);
    // Started last, so no tick reaches the writing time, the waiting text or the tips before
    // start-up is done.
    window_->startTimers();
}

void Application::tickWritingTimer()
{
    // One window tick drives both the writing-time count and the watch for a waiting transfer
    // text.
    writingTime_->tick();
    waitingText_->tick();
}

void Application::requestExit()
{
    // The close goes through mayClose and then closing, so the save question can still cancel an
    // exit request.
    window_->close();
}

void Application::terminate()
{
    // Set before shutDown, so the recovery record is kept for the next start.
    terminated_ = true;
    shutDown();
}

bool Application::mayEnd()
{
    // Once shutDown has run, nothing is asked and any later close goes through.
    if (finished_)
        return true;
    // The backup is on disk while the question is open; the question says the text is there only
    // when it is.
    const bool backupHoldsText = backup_->keepsTextNow();
    // The saver is told whether the backup holds the text now, so its question can say so; true
    // lets the window close.
    const bool saved = saver_->saveBeforeExit(backupHoldsText);
    // A termination request may have ended the program while the save flow asked.
    if (saved || finished_)
        return true;
    // Cancelled: the writer is back in the text, as after a cancelled save with the start button.
    window_->focusEditor();
    return false;
}

void Application::onHotkey(int id)
{
    // An id of 0 returns at once, so it never matches settingsHotkeyId_, even when that holds 0.
    if (id == 0)
        return;
    if (id == settingsHotkeyId_)
        settingsController_->showSettingsPage();
}

void Application::openCommandLineFile()
{
    // An absent or empty path opens nothing.
    if (commandLinePath_ && !commandLinePath_->isEmpty())
        opener_->open(*commandLinePath_, OpenSource::CommandLine);
}

void Application::shutDown()
{
    // Runs at most once, though both terminate and the window's closing can reach it.
    if (finished_)
        return;
    // Still writing a diary here means the system ended the program without asking: the diary's
    // look and day stamp are restored all the same. The settings are not confirmed.
    if (session_.isDiary())
        writing_->restoreAfterDiary();
    // The backup holds the text of an unsaved document; it is on disk before the process ends.
    backup_->flush();
    // Ended as the writer chose, nothing is unfinished; ended by the system, the next start
    // offers what the backup holds beyond the file.
    if (!terminated_)
        recovery_->forgetSession();
    // Made read-only, hidden and system once the backup and the record are done; the next startUp
    // sets it back to hidden and system.
    setFileAttributes(settingsFilePath(), FileAttributes::ReadOnlyHiddenSystem);
    trayIcon_->hide();
    window_->wordCountWindow().close();
    transferWindows_->closeWindow();
    // finished_ is set before finished is emitted, so a slot that leads back here or to mayEnd
    // finds the program already ended.
    finished_ = true;
    Q_EMIT finished(0);
}
