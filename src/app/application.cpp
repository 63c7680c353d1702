#include "app/application.h"

#include "aids/agreement_opener.h"
#include "aids/aid_windows.h"
#include "aids/link_addresses.h"
#include "aids/script_conversion_controller.h"
#include "app/editor_keys.h"
#include "app/main_window.h"
#include "app/main_window_layout.h"
#include "app/search_windows.h"
#include "app/start_menu.h"
#include "app/theme.h"
#include "audio/record_button.h"
#include "audio/recording_controller.h"
#include "audio/voice_recorder.h"
#include "audio/wav_panel.h"
#include "audio/wav_panel_controller.h"
#include "audio/wav_player.h"
#include "core/app_context.h"
#include "core/atomic_file.h"
#include "core/clock.h"
#include "core/day_stamp.h"
#include "core/url_opener.h"
#include "documents/document_opener.h"
#include "documents/document_passwords.h"
#include "documents/document_saver.h"
#include "documents/writing_mode.h"
#include "find/search_commands.h"
#include "platform/drawn_picture.h"
#include "platform/file_attributes.h"
#include "platform/global_hotkeys.h"
#include "platform/user_name.h"
#include "points/points_page_controller.h"
#include "points/points_total.h"
#include "settings/colour_picker.h"
#include "settings/setting_keys.h"
#include "settings/settings_controller.h"
#include "settings/settings_page.h"
#include "settings/status_tips.h"
#include "settings/theme_choices.h"
#include "settings/tip_picker.h"
#include "statistics/statistics_controller.h"
#include "statistics/word_count_window.h"
#include "statistics/writing_time_controller.h"
#include "transfer/transfer_windows.h"
#include "transfer/waiting_text_watch.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTimer>

Application::Application(AppContext &context, GlobalHotkeys &hotkeys, std::optional<QString> commandLinePath)
    : context_(context)
    , hotkeys_(hotkeys)
    , commandLinePath_(std::move(commandLinePath))
    , settings_(context.paths)
    , pointsTotal_(std::make_unique<PointsTotal>(context.prompter))
    , window_(std::make_unique<MainWindow>(context.prompter))
    , theme_(std::make_unique<Theme>(*window_))
{
    // The welcome text is the editor's design; changes from here on are counted.
    window_->setEditorText(WritingMode::welcomeText());

    tipPicker_ = std::make_unique<TipPicker>(context.paths.programDir, context.random, currentUserName);
    tips_ = std::make_unique<StatusTips>(settingsModel_, *window_, context.prompter, *tipPicker_);
    settingsController_ = std::make_unique<SettingsController>(settings_, settingsModel_, *window_, *theme_,
                                                               *pointsTotal_, *tips_, context.prompter);
    themeChoices_ = std::make_unique<ThemeChoices>(settingsModel_, *theme_, *pointsTotal_, context.prompter);
    writing_ = std::make_unique<WritingMode>(context, session_, *window_, settings_, settingsModel_, *theme_, *window_);
    passwords_ = std::make_unique<DocumentPasswords>(context, session_, *theme_);
    opener_ = std::make_unique<DocumentOpener>(context, session_, *window_, *writing_, settings_, *passwords_);
    saver_ = std::make_unique<DocumentSaver>(context, session_, *window_, *writing_, *passwords_);
    points_ = std::make_unique<PointsPageController>(context, *pointsTotal_, *window_->settingsPage);
    statistics_ = std::make_unique<StatisticsController>(context, session_, settingsModel_, *pointsTotal_, *window_);
    writingTime_ = std::make_unique<WritingTimeController>(settings_, context.clock, session_, *window_);
    editorKeys_ = new EditorKeys(*window_->editor);

    wireWindow();
    wireSettings();
    wireWriting();
    wireDocuments();
    wirePoints();
    wireStatistics();
    wireEditorKeys();
    wireFind();
    wireAgreementAndLinks();
    wireAids();
    wireTransfer();
    wireAudio();
}

Application::~Application() = default;

WordCountWindow &Application::wordCountWindow()
{
    return window_->wordCountWindow();
}

void Application::wireWindow()
{
    connect(window_.get(), &MainWindow::laidOut, this, [this](QSize size) {
        settings_.writeNumber(SettingSection::software, SettingKey::height, size.height());
        settings_.writeNumber(SettingSection::software, SettingKey::width, size.width());
    });
    window_->mayClose = [this] { return mayEnd(); };
    connect(window_.get(), &MainWindow::closing, this, &Application::shutDown);
    connect(window_->startMenu->exit, &QAction::triggered, this, &Application::requestExit);
    connect(window_->writingTimer, &QTimer::timeout, this, &Application::tickWritingTimer);
    connect(window_->tipTimer, &QTimer::timeout, tips_.get(), &StatusTips::showNextTip);
    connect(&hotkeys_, &GlobalHotkeys::activated, this, &Application::onHotkey);
}

void Application::wireSettings()
{
    SettingsPage *page = window_->settingsPage;
    SettingsController *controller = settingsController_.get();
    // The page shows the model; the page's edits go into the model.
    connect(&settingsModel_, &SettingsModel::changed, page, &SettingsPage::showChoices);
    connect(page, &SettingsPage::choicesEdited, controller, &SettingsController::editChoices);
    connect(page->confirmButton, &QPushButton::clicked, controller, &SettingsController::confirmSettings);
    connect(page, &SettingsPage::cancelPressed, controller, &SettingsController::cancelSettings);
    connect(page->hideStatusBar, &QCheckBox::clicked, controller, &SettingsController::onStatusBarBoxClicked);
    connect(page->transparent, &QCheckBox::clicked, controller, &SettingsController::onTransparencyBoxClicked);
    connect(page->autoBackup, &QCheckBox::clicked, controller, &SettingsController::onBackupBoxClicked);
    connect(page->textColour, &QComboBox::activated, controller, &SettingsController::onTextColourPicked);
    connect(page->topPicture, &QComboBox::activated, themeChoices_.get(), &ThemeChoices::chooseTopPicture);
    connect(page->buttonStyle, &QComboBox::activated, themeChoices_.get(), &ThemeChoices::chooseButtonStyle);
    StartMenu *menu = window_->startMenu;
    connect(menu->largeFont, &QAction::triggered, controller, &SettingsController::toggleLargeFont);
    connect(menu->settings, &QAction::triggered, controller, &SettingsController::toggleSettingsPage);
    connect(menu->appCentre, &QAction::triggered, controller,
            [controller] { controller->showSettingsPage(SettingsTab::AppCentre); });
    connect(menu->wordCount, &QAction::triggered, controller, &SettingsController::showStatisticsFromMenu);
}

void Application::wireWriting()
{
    WritingMode *writing = writing_.get();
    connect(window_->startButton, &QPushButton::clicked, writing, [writing] { writing->startOrStopWriting(); });
    connect(window_->titleField, &QLineEdit::returnPressed, writing, [this, writing] {
        writing->startOrStopWriting();
        window_->focusEditor();
    });
    StartMenu *menu = window_->startMenu;
    connect(menu->newTemporaryText, &QAction::triggered, writing, &WritingMode::newTemporaryText);
    connect(menu->newDiary, &QAction::triggered, writing, &WritingMode::newDiary);
    connect(menu->clearEditing, &QAction::triggered, writing, &WritingMode::clearEditing);
    connect(menu->insertTime, &QAction::triggered, writing, [writing] { writing->insertTimeStamp(false); });
    // A diary saved on the way out gets its look and day stamp back, but the settings are not
    // confirmed at exit: edits left unconfirmed on the settings page stay unsaved.
    connect(writing, &WritingMode::diaryEnded, settingsController_.get(), [this] {
        if (!savingBeforeExit_)
            settingsController_->confirmSettings();
    });
    // The background colour stays the diary's while a diary is written.
    connect(&session_, &WritingSession::modeChanged, window_->settingsPage,
            [page = window_->settingsPage](SessionMode mode) { page->setColourChoiceEnabled(mode != SessionMode::Diary); });
}

void Application::wireDocuments()
{
    DocumentSaver *saver = saver_.get();
    connect(writing_.get(), &WritingMode::saveRequested, saver, [saver] { saver->saveDocument(); });
    connect(window_->startMenu->openFile, &QAction::triggered, opener_.get(), &DocumentOpener::chooseAndOpen);
    connect(window_.get(), &MainWindow::filesDropped, opener_.get(), &DocumentOpener::openDropped);
}

void Application::wirePoints()
{
    SettingsPage *page = window_->settingsPage;
    PointsPageController *points = points_.get();
    connect(page->refreshTasksButton, &QPushButton::clicked, points, &PointsPageController::refreshTaskBoard);
    connect(page->titleHelpButton, &QPushButton::clicked, points, &PointsPageController::openTitleHelp);
    connect(settingsController_.get(), &SettingsController::settingsPageOpened, points,
            &PointsPageController::refreshTaskBoard);
}

void Application::wireStatistics()
{
    StatisticsController *statistics = statistics_.get();
    connect(window_->editor, &QPlainTextEdit::textChanged, statistics, &StatisticsController::updateStatistics);
    // A saved document's backup is written at once, not when typing pauses.
    connect(saver_.get(), &DocumentSaver::documentWritten, statistics, &StatisticsController::writeBackupNow);
    connect(window_->settingsPage->recoveryButton, &QPushButton::clicked, statistics,
            &StatisticsController::openBackupFolder);
}

void Application::wireEditorKeys()
{
    SettingsController *settings = settingsController_.get();
    WritingMode *writing = writing_.get();
    connect(editorKeys_, &EditorKeys::supportTabRequested, settings,
            [settings] { settings->showSettingsPage(SettingsTab::Support); });
    connect(editorKeys_, &EditorKeys::largeFontToggled, settings, &SettingsController::toggleLargeFontByKey);
    connect(editorKeys_, &EditorKeys::timeStampRequested, writing, [writing] { writing->insertTimeStamp(true); });
    connect(editorKeys_, &EditorKeys::clearRequested, writing, &WritingMode::clearEditing);
    // Ctrl+S saves and writing goes on; the title label marks a text its file does not hold yet.
    DocumentSaver *saver = saver_.get();
    connect(editorKeys_, &EditorKeys::saveRequested, saver, [saver] { saver->saveAndKeepWriting(); });
    QTextDocument *text = window_->editor->document();
    connect(saver, &DocumentSaver::documentSaved, text, [text] { text->setModified(false); });
    connect(&session_, &WritingSession::modeChanged, text, [text] { text->setModified(false); });
    connect(text, &QTextDocument::modificationChanged, window_.get(), &MainWindow::showUnsavedMark);
}

void Application::wireFind()
{
    search_ = std::make_unique<SearchWindows>(session_, *window_->editor, *window_, context_.prompter);
    searchCommands_ = new SearchCommands(session_, context_.prompter, this);
    SearchCommands *commands = searchCommands_;
    connect(window_->startMenu->find, &QAction::triggered, commands, &SearchCommands::openFindWindow);
    connect(window_->startMenu->replace, &QAction::triggered, commands, &SearchCommands::openReplaceWindow);
    connect(editorKeys_, &EditorKeys::findRequested, commands, &SearchCommands::openFindWindow);
    connect(editorKeys_, &EditorKeys::replaceRequested, commands, &SearchCommands::openReplaceWindow);
    SearchWindows *windows = search_.get();
    connect(commands, &SearchCommands::findWindowWanted, windows, &SearchWindows::showFindWindow);
    connect(commands, &SearchCommands::replaceWindowWanted, windows, &SearchWindows::showReplaceWindow);
    connect(commands, &SearchCommands::windowsDismissed, windows, &SearchWindows::dismissWindows);
}

void Application::wireAgreementAndLinks()
{
    agreement_ = new AgreementOpener(settings_, window_.get());
    connect(agreement_, &AgreementOpener::refused, this, &Application::requestExit);
    showAgreementModal = [this] { return agreement_->showModal(); };
    SettingsPage *page = window_->settingsPage;
    connect(page->agreementButton, &QPushButton::clicked, this, [this] { agreement_->showNonModal(); });
    for (QPushButton *link : page->linkButtons) {
        connect(link, &QPushButton::clicked, this,
                [this, link] { context_.urls.open(LinkAddresses::addressOf(link->objectName())); });
    }
}

void Application::wireAids()
{
    scriptConversion_ = std::make_unique<ScriptConversionController>(session_, *window_, context_.prompter);
    aidWindows_ = new AidWindows(*pointsTotal_, context_.prompter, context_.random, *scriptConversion_, window_.get());
    SettingsPage *page = window_->settingsPage;
    connect(page->randomNamesButton, &QPushButton::clicked, aidWindows_, &AidWindows::openRandomNames);
    connect(page->conversionButton, &QPushButton::clicked, aidWindows_, &AidWindows::openScriptConversion);
    connect(window_->startMenu->conversion, &QAction::triggered, aidWindows_, &AidWindows::openScriptConversion);
}

void Application::wireTransfer()
{
    const QString &exchangePath = context_.paths.exchangeFile;
    transferWindows_ = new TransferWindows(settings_, context_.clock, session_, *window_, exchangePath, this);
    waitingText_ = new WaitingTextWatch(session_, exchangePath, this);
    TransferWindows *windows = transferWindows_;
    connect(window_->startMenu->transfer, &QAction::triggered, windows, [windows] { windows->openTransferWindow(); });
    connect(window_->settingsPage->transferButton, &QPushButton::clicked, windows,
            [windows] { windows->openTransferWindow(); });
    connect(waitingText_, &WaitingTextWatch::transferWindowWanted, windows, &TransferWindows::openUnlessOpen);
    // A text taken in while the editor was locked is the text writing begins with.
    WritingMode *writing = writing_.get();
    connect(windows, &TransferWindows::receivedOutsideWriting, writing, [writing] { writing->beginWriting(true); });
}

void Application::wireAudio()
{
    voiceRecorder_ = std::make_unique<VoiceRecorder>(context_.sound,
                                                     context_.paths.programFile(VoiceRecorder::kRecordingFileName));
    recording_ = std::make_unique<RecordingController>(context_, settings_, *voiceRecorder_, *window_->recordButton);
    connect(window_->recordButton, &RecordButton::pressed, recording_.get(), &RecordingController::toggleRecording);

    wavPlayer_ = std::make_unique<WavPlayer>(context_.sound);
    WavPanel *panel = window_->wavPanel;
    wavPanel_ = std::make_unique<WavPanelController>(context_, *wavPlayer_, *panel);
    WavPanelController *controller = wavPanel_.get();
    connect(opener_.get(), &DocumentOpener::wavOpened, controller, &WavPanelController::openWav);
    // "打开" is the open command itself, also while writing disables the menu item.
    connect(panel->openButton, &QPushButton::clicked, opener_.get(), &DocumentOpener::chooseAndOpen);
    connect(panel->playButton, &QPushButton::clicked, controller, &WavPanelController::playOrPause);
    connect(panel->stopButton, &QPushButton::clicked, controller, &WavPanelController::stopPlayback);
}

QString Application::settingsFilePath() const
{
    return settings_.programFile().path();
}

void Application::startUp()
{
    // A run killed while it wrote its settings left the temporary file beside them.
    removeAtomicWriteLeftovers(settings_.programFile().path());
    removeAtomicWriteLeftovers(settings_.fileFor(SettingSection::running).path());
    session_.setDocumentOpened(false);
    window_->setAcceptDrops(true);
    window_->setLargeFontMenuChecked(false);
    window_->wordCountWindow().dockBeside(window_->geometry());

    // The window lays itself out for the status bar the settings file asks for.
    window_->setStatusBarShown(!SettingsModel::loadFrom(settings_, settingsModel_.choices()).hideStatusBar);
    if (settings_.programFile().exists()) {
        const QSize stored = MainWindowLayout::storedSize(
            QSize(settings_.readNumber(SettingSection::software, SettingKey::width),
                  settings_.readNumber(SettingSection::software, SettingKey::height)),
            window_->availableArea());
        window_->resize(window_->width(), stored.height());
        window_->layoutWindow();
        window_->resize(stored.width(), window_->height());
        window_->layoutWindow();
    } else {
        window_->resize(window_->width(), MainWindow::kDesignedHeight);
        window_->resize(MainWindow::kDesignedWidth, window_->height());
        window_->layoutWindow();
        settingsController_->confirmSettings();
    }
    window_->placeInsideScreen();
    setFileAttributes(settingsFilePath(), FileAttributes::HiddenSystem);

    points_->loadPointsTotal();
    settingsController_->restoreFromSettings();
    settingsController_->confirmSettings();
    settings_.write(SettingSection::software, SettingKey::lastStart, dayStamp(context_.clock.now().date()));
    putTrayIcon();
    if (!settings_.readFlag(SettingSection::software, SettingKey::agreementShown) && showAgreementModal()) {
        // "拒绝" ends the program through the ordinary shut-down.
        requestExit();
        return;
    }
    openCommandLineFile();
    settingsHotkeyId_ = hotkeys_.registerKey(Qt::Key_F8);
    clearHotkeyId_ = hotkeys_.registerKey(Qt::Key_F12);
    window_->tipTimer->start();
    window_->writingTimer->start();
}

void Application::tickWritingTimer()
{
    writingTime_->tick();
    waitingText_->tick();
}

void Application::requestExit()
{
    window_->close();
}

void Application::terminate()
{
    shutDown();
}

bool Application::mayEnd()
{
    if (finished_)
        return true;
    savingBeforeExit_ = true;
    const bool saved = saver_->saveBeforeExit();
    savingBeforeExit_ = false;
    // A termination request may have ended the program while the save flow asked.
    if (saved || finished_)
        return true;
    // Cancelled: the writer is back in the text, as after a cancelled save with the start button.
    window_->focusEditor();
    return false;
}

void Application::onHotkey(int id)
{
    if (id == 0)
        return;
    if (id == settingsHotkeyId_)
        settingsController_->showSettingsPage();
    else if (id == clearHotkeyId_)
        writing_->clearEditing();
}

void Application::openCommandLineFile()
{
    if (commandLinePath_ && !commandLinePath_->isEmpty())
        opener_->open(*commandLinePath_, OpenSource::CommandLine);
}

void Application::putTrayIcon()
{
    // Without a tray host there is no icon, and nothing to report.
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    const QPixmap picture = drawnPicture(32, [](QPainter &painter) {
        painter.setBrush(QColor(0x00, 0x60, 0xC0));
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(1, 1, 30, 30, 6, 6);
        painter.setPen(Qt::white);
        QFont font = painter.font();
        font.setPixelSize(20);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("P"));
    });
    trayIcon_ = new QSystemTrayIcon(QIcon(picture), this);
    trayIcon_->setToolTip(QStringLiteral("Penmoor—你的原创写作助手"));
    connect(trayIcon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger) {
            window_->showNormal();
            window_->raise();
            window_->activateWindow();
        } else if (reason == QSystemTrayIcon::Context) {
            window_->startMenu->popup(QCursor::pos());
        }
    });
    trayIcon_->show();
}

void Application::shutDown()
{
    if (finished_)
        return;
    // Still writing a diary here means the system ended the program without asking: the diary's
    // look and day stamp are restored all the same. The settings are not confirmed.
    if (session_.isDiary())
        writing_->restoreAfterDiary();
    // The backup holds the text of an unsaved document; it is on disk before the process ends.
    statistics_->flushBackup();
    setFileAttributes(settingsFilePath(), FileAttributes::ReadOnlyHiddenSystem);
    if (trayIcon_) {
        trayIcon_->hide();
        delete trayIcon_;
        trayIcon_ = nullptr;
    }
    window_->wordCountWindow().close();
    transferWindows_->closeWindow();
    finished_ = true;
    Q_EMIT finished(0);
}
