#include "app/app_harness.h"
#include "app/start_menu.h"
#include "audio/wav_header.h"
#include "core/atomic_file.h"
#include "documents/backup_controller.h"
#include "documents/document_messages.h"
#include "documents/document_opener.h"
#include "documents/sealed_format.h"
#include "documents/writing_mode.h"
#include "platform/termination_signals.h"
#include "support/gbk_text.h"
#include "support/main_window_controls.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <csignal>
#include <variant>
#include <vector>

// End to end through the real window: the menu, the start button, the editor, a drop and the
// shut-down reach the document opener and saver. Their rules are tested on fake views in
// tests/documents.

namespace {

using Kind = ScriptedPrompter::Kind;

// One run of the program on its own folders, with the helpers opening and saving need.
class Session {
public:
    Session()
    {
        QObject::connect(&harness.app->documentOpener(), &DocumentOpener::wavOpened, [this](const QString &wav) { played << wav; });
        harness.start();
        ctx.prompter().clear();
    }

    QString path(const QString &name) const { return ctx.programFile(name); }
    QString put(const QString &name, const QByteArray &bytes)
    {
        const QString file = path(name);
        EXPECT_TRUE(writeFileAtomically(file, bytes).ok) << file.toStdString();
        return file;
    }
    QByteArray bytesOf(const QString &name) const { return readWholeFile(path(name)).value_or("<missing>"); }

    MainWindow &w() { return harness.window(); }
    ScriptedPrompter &prompter() { return ctx.prompter(); }
    QString editorText() { return ui(w()).editor->toPlainText(); }

    // Writing mode as every control shows it.
    bool writing()
    {
        const bool on = !ui(w()).titleField->isEnabled();
        EXPECT_EQ(ui(w()).editor->isEnabled(), on);
        EXPECT_EQ(menuItem(w(), QStringLiteral("打开文件"))->isEnabled(), !on);
        EXPECT_EQ(menuItem(w(), QStringLiteral("新建日记"))->isEnabled(), !on);
        EXPECT_EQ(ui(w()).startButton->text(), on ? QStringLiteral("立刻保存") : QStringLiteral("开始书写"));
        return on;
    }
    void type(const QString &text)
    {
        ui(w()).editor->moveCursor(QTextCursor::End);
        typeText(ui(w()).editor, text);
    }
    void clickStart() { QTest::mouseClick(ui(w()).startButton, Qt::LeftButton); }
    // Drops the files on the main window as the desktop does: one event with every path.
    void drop(const QStringList &names)
    {
        QMimeData mime;
        QList<QUrl> urls;
        for (const QString &name : names)
            urls << QUrl::fromLocalFile(path(name));
        mime.setUrls(urls);
        // Qt delivers a drop only to the widget that accepted the drag's entry.
        QDragEnterEvent enter(QPoint(200, 200), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&w(), &enter);
        QDropEvent drop(QPointF(200, 200), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&w(), &drop);
    }

    TestContext ctx;
    AppHarness harness{ctx};
    QStringList played;
};

}  // namespace

TEST(DocumentOpenSaveWindow, OpenEditAndSaveARealFileThroughTheMenuTheEditorAndTheStartButton)
{
    Session run;
    const QByteArray original = gbk(QStringLiteral("旧文\r\n第二行"));
    run.put(QStringLiteral("稿.txt"), original);
    run.prompter().script(run.path(QStringLiteral("稿.txt")));
    menuItem(run.w(), QStringLiteral("打开文件"))->trigger();
    ASSERT_TRUE(run.writing());
    EXPECT_EQ(ui(run.w()).titleField->text(), QStringLiteral("稿"));
    EXPECT_EQ(run.editorText(), QStringLiteral("旧文\n第二行"));
    run.type(QStringLiteral("新增"));

    // Given up at the question: the file stays and the writer is back in the text.
    run.prompter().script(PromptAnswer::Cancel);
    run.clickStart();
    EXPECT_TRUE(run.writing());
    EXPECT_TRUE(ui(run.w()).editor->hasFocus());
    EXPECT_EQ(run.bytesOf(QStringLiteral("稿.txt")), original);

    run.prompter().script(PromptAnswer::Yes);
    run.clickStart();
    EXPECT_EQ(run.prompter().texts(), (QStringList{DocumentMessages::kOverwriteQuestion, DocumentMessages::kOverwriteQuestion}));
    EXPECT_EQ(run.bytesOf(QStringLiteral("稿.txt")), gbk(QStringLiteral("旧文\r\n第二行新增")));
    EXPECT_FALSE(run.writing());
    EXPECT_EQ(run.editorText(), WritingMode::kFarewellText);
    EXPECT_TRUE(ui(run.w()).titleField->text().isEmpty());
    EXPECT_TRUE(run.prompter().scriptDone());
}

// Closing the window with unsaved text asks what to do, in words that say what each answer does:
// save (over the opened file, or elsewhere), quit without saving (the backup keeps the text), or
// go back to writing, which is also what Esc and a given-up save dialog come back to.
TEST(DocumentOpenSaveWindow, ClosingWhileWritingSavesQuitsWithTheBackupOrGoesBackToTheText)
{
    enum class Close { ExitItem, CloseLabel };
    enum class Doc { New, Opened };
    enum class Ends { Saved, QuitUnsaved, BackToText };
    using Choice = ScriptedPrompter::Choice;
    const struct {
        const char *name;
        Doc doc;
        std::vector<std::variant<Choice, QString, ScriptedPrompter::Cancelled>> answers;
        Ends ends;
    } cases[] = {
        {"new text, saved", Doc::New, {Choice{DocumentMessages::kSaveNew}, QStringLiteral("夜.txt")}, Ends::Saved},
        {"new text, save dialog closed, then back",
         Doc::New,
         {Choice{DocumentMessages::kSaveNew}, ScriptedPrompter::Cancelled{}, Choice{DocumentMessages::kBackToWriting}},
         Ends::BackToText},
        {"new text, quit without saving", Doc::New, {Choice{DocumentMessages::kQuitUnsaved}}, Ends::QuitUnsaved},
        {"opened file, overwritten", Doc::Opened, {Choice{DocumentMessages::kSaveOverFile}}, Ends::Saved},
        {"opened file, back", Doc::Opened, {Choice{DocumentMessages::kBackToWriting}}, Ends::BackToText},
        {"opened file, other place given up, then back",
         Doc::Opened,
         {Choice{DocumentMessages::kSaveElsewhere}, ScriptedPrompter::Cancelled{}, Choice{DocumentMessages::kBackToWriting}},
         Ends::BackToText},
        {"opened file, quit without saving", Doc::Opened, {Choice{DocumentMessages::kQuitUnsaved}}, Ends::QuitUnsaved},
    };
    for (const auto &c : cases) {
        for (const Close how : {Close::ExitItem, Close::CloseLabel}) {
            const std::string at = std::string(c.name) + (how == Close::ExitItem ? " / 退出" : " / ×");
            Session run;
            QString file = QStringLiteral("夜.txt");
            QString title = QStringLiteral("新");
            if (c.doc == Doc::New) {
                ui(run.w()).titleField->setText(title);
                run.clickStart();
            } else {
                file = QStringLiteral("稿.txt");
                title = QStringLiteral("稿");
                run.put(file, gbk(QStringLiteral("旧文\r\n")));
                run.prompter().script(run.path(file));
                menuItem(run.w(), QStringLiteral("打开文件"))->trigger();
            }
            run.type(QStringLiteral("夜里写的"));
            const QString text = run.editorText();
            const QByteArray written = gbk(QString(text).replace(u'\n', QStringLiteral("\r\n")));
            const QByteArray before = run.bytesOf(file);
            run.prompter().clear();
            for (const auto &answer : c.answers) {
                std::visit(
                    [&run](const auto &a) {
                        if constexpr (std::is_same_v<std::decay_t<decltype(a)>, QString>)
                            run.prompter().script(run.path(a));
                        else
                            run.prompter().script(a);
                    },
                    answer);
            }
            if (how == Close::ExitItem)
                menuItem(run.w(), QStringLiteral("退出"))->trigger();
            else
                QTest::mousePress(ui(run.w()).closeLabel, Qt::LeftButton);

            EXPECT_TRUE(run.prompter().scriptDone()) << at;
            // The question names the text, says the backup keeps it, and Enter saves while Esc
            // goes back to the text.
            const ScriptedPrompter::Record &question = run.prompter().records().front();
            ASSERT_EQ(question.kind, ScriptedPrompter::Kind::Choice) << at;
            EXPECT_TRUE(question.text.contains(title)) << at;
            EXPECT_TRUE(question.text.contains(QStringLiteral("备份"))) << at;
            EXPECT_EQ(question.choice.choices.value(question.choice.defaultChoice),
                      c.doc == Doc::New ? DocumentMessages::kSaveNew : DocumentMessages::kSaveOverFile)
                << at;
            EXPECT_EQ(question.choice.choices.value(question.choice.escapeChoice), DocumentMessages::kBackToWriting) << at;
            if (c.ends == Ends::Saved) {
                EXPECT_EQ(run.harness.exitCode, 0) << at;
                EXPECT_FALSE(run.w().isVisible()) << at;
                EXPECT_EQ(run.bytesOf(file), written) << at;
                continue;
            }
            if (c.ends == Ends::QuitUnsaved) {
                EXPECT_EQ(run.harness.exitCode, 0) << at;
                EXPECT_EQ(run.bytesOf(file), before) << at;
                EXPECT_EQ(run.bytesOf(QStringLiteral("备份/") + title + QStringLiteral(".txt")), written) << at;
                continue;
            }
            EXPECT_FALSE(run.harness.exitCode.has_value()) << at;
            EXPECT_FALSE(run.harness.app->hasFinished()) << at;
            EXPECT_TRUE(run.w().isVisible()) << at;
            EXPECT_TRUE(run.writing()) << at;
            EXPECT_EQ(run.editorText(), text) << at;
            EXPECT_TRUE(ui(run.w()).editor->hasFocus()) << at;
            EXPECT_EQ(run.bytesOf(file), before) << at;

            // Closing again asks again; this time the writer saves and the program ends.
            run.prompter().clear();
            if (c.doc == Doc::New) {
                run.prompter().script(Choice{DocumentMessages::kSaveNew});
                run.prompter().script(run.path(file));
            } else {
                run.prompter().script(Choice{DocumentMessages::kSaveOverFile});
            }
            run.harness.app->requestExit();
            EXPECT_EQ(run.harness.exitCode, 0) << at;
            EXPECT_EQ(run.bytesOf(file), written) << at;
        }
    }
}

// The system ending the program (a termination signal, the session ending) asks nothing: the
// text is in the backup, written out before the process ends.
TEST(DocumentOpenSaveWindow, ATerminationSignalEndsWithoutAskingAndTheBackupHoldsTheText)
{
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        Session run;
        TerminationSignals signals;
        QObject::connect(&signals, &TerminationSignals::received, run.harness.app.get(), &Application::terminate);
        ui(run.w()).titleField->setText(QStringLiteral("夜"));
        run.clickStart();
        run.type(QStringLiteral("最后一句"));
        const QString text = run.editorText();
        run.prompter().clear();
        std::raise(signal);
        QTRY_VERIFY_WITH_TIMEOUT(run.harness.exitCode.has_value(), 5000);
        EXPECT_EQ(run.harness.exitCode, 0) << signal;
        EXPECT_TRUE(run.prompter().records().empty()) << signal;
        EXPECT_EQ(run.bytesOf(QStringLiteral("备份/夜.txt")), gbk(QString(text).replace(u'\n', QStringLiteral("\r\n"))))
            << signal;
        EXPECT_TRUE(QDir(run.ctx.programDir()).entryList({QStringLiteral("夜.txt")}).isEmpty()) << signal;
    }
}

TEST(DocumentOpenSaveWindow, EveryFileOfADropOnTheWindowReachesTheFlowsInOrder)
{
    Session run;
    run.put(QStringLiteral("二.wav"), RecordingFormat::header(0));
    run.put(QStringLiteral("三.txt"), gbk(QStringLiteral("三\r\n行")));
    run.put(QStringLiteral("四.txt"), gbk(QStringLiteral("四")));
    run.drop({QStringLiteral("二.wav"), QStringLiteral("三.txt"), QStringLiteral("四.txt")});
    EXPECT_EQ(run.played, QStringList{run.path(QStringLiteral("二.wav"))});
    // 三 opened; 四 came while writing it.
    EXPECT_EQ(run.prompter().texts(), QStringList{DocumentMessages::kBusyWriting});
    EXPECT_TRUE(run.writing());
    EXPECT_EQ(run.editorText(), QStringLiteral("三\n行"));
    EXPECT_EQ(ui(run.w()).titleField->text(), QStringLiteral("三"));
    EXPECT_EQ(run.harness.app->session().openedFilePath(), run.path(QStringLiteral("三.txt")));
}

TEST(DocumentOpenSaveWindow, CtrlSSavesAndWritingGoesOnWithTheUnsavedMarkOnTheTitle)
{
    Session run;
    const QString title = MainWindow::titleText();
    ui(run.w()).titleField->setText(QStringLiteral("第一章"));
    run.clickStart();
    ASSERT_TRUE(run.writing());
    run.type(QStringLiteral("风起"));
    EXPECT_EQ(ui(run.w()).titleBar->text(), QStringLiteral("*") + title);
    EXPECT_EQ(run.w().windowTitle(), ui(run.w()).titleBar->text());

    // A new document: the save dialog, then the file, and writing goes on without the farewell.
    run.prompter().script(run.path(QStringLiteral("第一章.qmf")));
    run.prompter().script(QStringLiteral("芝麻"));
    QTest::keyClick(ui(run.w()).editor, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(run.writing());
    EXPECT_EQ(run.editorText(), QStringLiteral("第一章\n风起"));
    EXPECT_EQ(ui(run.w()).titleBar->text(), title);
    EXPECT_EQ(run.w().windowTitle(), title);
    const QByteArray first = run.bytesOf(QStringLiteral("第一章.qmf"));
    EXPECT_NE(first, QByteArray("<missing>"));
    EXPECT_FALSE(first.contains(gbk(QStringLiteral("风起"))));  // encrypted

    // The next Ctrl+S writes the same file again, under the same password, asking nothing else.
    run.type(QStringLiteral("云涌"));
    EXPECT_EQ(ui(run.w()).titleBar->text(), QStringLiteral("*") + title);
    run.prompter().clear();
    run.prompter().script(QStringLiteral("芝麻"));
    QTest::keyClick(ui(run.w()).editor, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(run.prompter().records().size(), 1u);
    EXPECT_EQ(run.prompter().last().kind, Kind::Password);
    EXPECT_EQ(run.prompter().last().password.password, QStringLiteral("芝麻"));
    EXPECT_TRUE(run.writing());
    EXPECT_EQ(ui(run.w()).titleBar->text(), title);
    EXPECT_NE(run.bytesOf(QStringLiteral("第一章.qmf")), first);

    // Closing now asks nothing: the file holds the text.
    run.prompter().clear();
    run.harness.app->requestExit();
    EXPECT_TRUE(run.prompter().records().empty());
    EXPECT_EQ(run.harness.exitCode, 0);
}

TEST(DocumentOpenSaveWindow, AfterCtrlSToANewSealedFileTheBackupIsSealedToo)
{
    Session run;
    ui(run.w()).titleField->setText(QStringLiteral("密信"));
    run.clickStart();
    run.type(QStringLiteral("风起"));
    ASSERT_TRUE(run.harness.app->backupController().flush().ok());
    ASSERT_TRUE(QFileInfo::exists(run.path(QStringLiteral("备份/密信.txt"))));
    run.prompter().script(run.path(QStringLiteral("密信.pmseal")));
    run.prompter().script(QStringLiteral("芝麻开门"));
    QTest::keyClick(ui(run.w()).editor, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(run.writing());
    ASSERT_TRUE(startsSealed(run.bytesOf(QStringLiteral("密信.pmseal"))));

    // Typing on backs the text up under the file's key, never in the clear, and the plain backup
    // of what was typed before the text became a sealed document is gone.
    run.type(QStringLiteral("云涌"));
    EXPECT_TRUE(run.harness.app->backupController().flush().ok());
    EXPECT_TRUE(startsSealed(run.bytesOf(QStringLiteral("备份/密信.pmseal"))));
    const QDir backups(run.path(QStringLiteral("备份")));
    for (const QString &name : backups.entryList(QDir::Files)) {
        const QByteArray bytes = readWholeFile(backups.filePath(name)).value_or("");
        for (const QString &typed : {QStringLiteral("风起"), QStringLiteral("云涌")})
            EXPECT_FALSE(bytes.contains(typed.toUtf8()) || bytes.contains(gbk(typed))) << name.toStdString();
    }
}

TEST(DocumentOpenSaveWindow, CtrlSWhileNotWritingAndACancelledDialogChangeNothing)
{
    Session run;
    QTest::keyClick(ui(run.w()).editor, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(run.prompter().records().empty());
    run.clickStart();
    run.type(QStringLiteral("字"));
    run.prompter().script(ScriptedPrompter::Cancelled{});
    QTest::keyClick(ui(run.w()).editor, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(run.writing());
    EXPECT_EQ(ui(run.w()).titleBar->text(), QStringLiteral("*") + MainWindow::titleText());
    EXPECT_TRUE(QDir(run.ctx.programDir()).entryList({QStringLiteral("*.txt")}).isEmpty());
}

// UTF-8 chosen on the settings page and confirmed: a new document's file is what another program
// reads as UTF-8, line breaks as LF.
TEST(DocumentOpenSaveWindow, UtfEightChosenOnTheSettingsPageGivesAFileIconvReadsAsUtfEight)
{
    Session run;
    menuItem(run.w(), QStringLiteral("设置"))->trigger();
    SettingsPageControls page(run.w());
    auto *encoding = control<QComboBox>(page.page, u"新文档编码");
    ASSERT_NE(encoding, nullptr);
    EXPECT_EQ(encoding->currentIndex(), 0);  // GBK until the writer chooses otherwise
    encoding->setCurrentIndex(1);
    QTest::mouseClick(page.confirmButton, Qt::LeftButton);

    ui(run.w()).titleField->setText(QStringLiteral("第一章"));
    run.clickStart();
    run.type(QStringLiteral("风起于青萍之末，浪成于微澜之间。"));
    const QString file = run.path(QStringLiteral("第一章.txt"));
    run.prompter().script(file);
    run.clickStart();
    ASSERT_FALSE(run.writing());

    const QByteArray expected = QStringLiteral("第一章\n风起于青萍之末，浪成于微澜之间。").toUtf8();
    EXPECT_EQ(run.bytesOf(QStringLiteral("第一章.txt")), expected);
    QProcess iconv;
    iconv.start(QStringLiteral("iconv"), {QStringLiteral("-f"), QStringLiteral("UTF-8"), QStringLiteral("-t"),
                                          QStringLiteral("UTF-8"), file});
    ASSERT_TRUE(iconv.waitForFinished(10000));
    EXPECT_EQ(iconv.exitCode(), 0) << iconv.readAllStandardError().toStdString();
    EXPECT_EQ(iconv.readAllStandardOutput(), expected);

    // Opened again, it stays UTF-8 with LF when saved over.
    run.prompter().script(file);
    menuItem(run.w(), QStringLiteral("打开文件"))->trigger();
    ASSERT_TRUE(run.writing());
    run.type(QStringLiteral("\n尾声"));
    run.prompter().script(PromptAnswer::Yes);
    run.clickStart();
    EXPECT_EQ(run.bytesOf(QStringLiteral("第一章.txt")), expected + QStringLiteral("\n尾声").toUtf8());
}

// The start menu lists what was opened and saved; a listed document opens from there, and one
// that has gone is said so and leaves the list.
TEST(DocumentOpenSaveWindow, ARecentDocumentOpensFromTheStartMenuAndAMissingOneIsReportedAndDropped)
{
    Session run;
    const QString kept = run.put(QStringLiteral("留.txt"), gbk(QStringLiteral("留下的稿")));
    const QString gone = run.put(QStringLiteral("删.txt"), gbk(QStringLiteral("删掉的稿")));
    for (const QString &file : {kept, gone}) {
        run.prompter().script(file);
        menuItem(run.w(), QStringLiteral("打开文件"))->trigger();
        ASSERT_TRUE(run.writing());
        run.prompter().script(PromptAnswer::Yes);
        run.clickStart();
        ASSERT_FALSE(run.writing());
    }
    auto &menu = run.w().startMenu();
    const auto recentItems = [&] {
        Q_EMIT menu.recentDocumentsWanted();
        QList<QAction *> items;
        for (QAction *action : control<QMenu>(&menu, u"最近的文档")->actions()) {
            if (action->isEnabled())
                items << action;
        }
        return items;
    };
    QList<QAction *> items = recentItems();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->data().toString(), gone);
    EXPECT_TRUE(items[0]->text().contains(QStringLiteral("删.txt")));
    EXPECT_EQ(items[1]->data().toString(), kept);

    ASSERT_TRUE(QFile::remove(gone));
    run.prompter().clear();
    items[0]->trigger();
    EXPECT_EQ(run.prompter().texts(), QStringList{DocumentMessages::recentMissingMessage(gone)});
    EXPECT_FALSE(run.writing());
    items = recentItems();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0]->data().toString(), kept);

    items[0]->trigger();
    ASSERT_TRUE(run.writing());
    EXPECT_EQ(run.editorText(), QStringLiteral("留下的稿"));
    EXPECT_EQ(ui(run.w()).titleField->text(), QStringLiteral("留"));
    // While writing, the list is closed like 打开文件.
    EXPECT_FALSE(control<QMenu>(&menu, u"最近的文档")->isEnabled());
}
