/*
 * Drives the program's open, save, drag-and-drop and shut-down flows through Session, which owns a
 * TestContext and an AppHarness built on it. A command-line file, if any, is written before the
 * harness exists so that start-up finds it. Dialog answers are queued on the scripted prompter in
 * the order the dialogs will appear. The prompter's records then show what was asked, and
 * scriptDone confirms every queued answer was used. Files are written into the program folder and
 * read back byte for byte. Expected .qmf bytes are built with encryptText, so saved files can be
 * compared directly. Case tables build a fresh Session for each case, so no state is carried from
 * one case to the next.
 */
#include "app/app_harness.h"
#include "app/start_menu.h"
#include "core/atomic_file.h"
#include "core/gbk_codec.h"
#include "documents/document_codec.h"
#include "documents/document_flows.h"
#include "documents/text_cipher.h"
#include "documents/writing_mode.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <variant>

namespace {

using Kind = ScriptedPrompter::Kind;
using Cancelled = ScriptedPrompter::Cancelled;

// What a test scripts for one dialog: a button, a path or password, or the dialog closed.
using Reply = std::variant<PromptAnswer, QString, Cancelled>;

// std::visit calls the ScriptedPrompter::script overload that matches the variant's held type: a
// button answer, a path or password string, or a closed dialog.
void script(ScriptedPrompter &prompter, const Reply &reply)
{
    std::visit([&prompter](const auto &answer) { prompter.script(answer); }, reply);
}

// Prepended to the GBK password to form the encryptText key. When the password prompt is closed,
// this prefix alone is the key.
const QByteArray kKeyPrefix("kfr571630829");
// The value qmfStamp must hold after a .qmf has been opened; every other case expects an empty
// string.
const QString kToday = QStringLiteral("20261211");
// The save dialog's two filters, in order. Each label is followed by its glob, so the glob appears
// twice in each string.
const QString kSaveFilters[] = {QStringLiteral("文本文档（*.txt） (*.txt)"), QStringLiteral("Penmoor加密文档（*.qmf） (*.qmf)")};

QByteArray gbk(const QString &text)
{
    return GbkCodec::encode(text);
}

// Gives the bytes a .qmf file is expected to hold: GBK text ciphered under the prefix plus the GBK
// password. An empty password leaves the prefix alone as the key.
QByteArray encrypted(const QString &text, const QString &password)
{
    return encryptText(gbk(text), kKeyPrefix + gbk(password));
}

// Converts for gtest's failure messages, which stream std::string.
std::string str(const QString &text)
{
    return text.toStdString();
}

// One run of the program on its own folders, with the helpers the document flows need.
class Session {
public:
    // A null byte array means the file is named but not created, which the missing-file cases
    // need. A non-null empty array writes an empty file.
    explicit Session(std::optional<QString> commandLineName = std::nullopt, const QByteArray &commandLineBytes = {})
    {
        if (commandLineName && !commandLineBytes.isNull())
            put(*commandLineName, commandLineBytes);
        // The harness is built in the body, after put, because Application takes the command-line
        // path at construction and the file must already exist by then.
        harness = std::make_unique<AppHarness>(ctx, commandLineName ? std::optional(path(*commandLineName)) : std::nullopt);
        // Recording wavOpened lets tests check which files went to playback instead of being
        // opened as text.
        QObject::connect(&flows(), &DocumentFlows::wavOpened, [this](const QString &wav) { played << wav; });
    }

    void start()
    {
        harness->start();
    }

    QString path(const QString &name) const { return ctx.programFile(name); }
    QString put(const QString &name, const QByteArray &bytes)
    {
        const QString file = path(name);
        // writeFileAtomically reports success in ok. A failed write is only an expectation
        // failure, so the test goes on and shows the path.
        EXPECT_TRUE(writeFileAtomically(file, bytes).ok) << str(file);
        return file;
    }
    // An unreadable or missing file reads as "<missing>". A missing file therefore never compares
    // equal to expected empty bytes.
    QByteArray bytesOf(const QString &name) const { return readWholeFile(path(name)).value_or("<missing>"); }

    MainWindow &w() { return harness->window(); }
    StartMenu &menu() { return *w().startMenu; }
    WritingSession &session() { return harness->app->session(); }
    DocumentFlows &flows() { return harness->app->documentFlows(); }
    ScriptedPrompter &prompter() { return ctx.prompter(); }
    QString editorText() { return w().editor->toPlainText(); }
    QString qmfStamp() { return harness->app->settings().readText(QStringLiteral("软件设置"), QStringLiteral("qmf使用")); }

    bool writing()
    {
        // Writing mode is read from the disabled title field. The three checks below make any
        // disagreement between the controls fail the test, even where the caller only wants the
        // flag.
        const bool on = !w().titleField->isEnabled();
        EXPECT_EQ(w().editor->isEnabled(), on);
        EXPECT_EQ(menu().openFile->isEnabled(), !on);
        EXPECT_EQ(w().startButton->text(), on ? QStringLiteral("立刻保存") : QStringLiteral("开始书写"));
        return on;
    }

    void startNew(const QString &title, const QString &text)
    {
        w().titleField->setText(title);
        QTest::mouseClick(w().startButton, Qt::LeftButton);
        type(text);
    }
    void type(const QString &text)
    {
        // The cursor moves to the end first, so typed text follows whatever was opened or typed
        // before.
        w().editor->moveCursor(QTextCursor::End);
        typeText(w().editor, text);
    }
    // Saving goes through the same button as starting; while writing, its label reads 立刻保存.
    void clickSave() { QTest::mouseClick(w().startButton, Qt::LeftButton); }

    // Picks the file in the open dialog; `then` answers what follows (the password window).
    void openByMenu(const QString &name, const std::vector<Reply> &then = {})
    {
        // The file dialog is answered first, then the replies for what follows. The prompter
        // answers strictly in the order they were queued.
        prompter().script(path(name));
        for (const Reply &reply : then)
            script(prompter(), reply);
        menu().openFile->trigger();
    }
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
        // The drag entry is sent first so that the main window accepts the drag; the drop then
        // carries every URL at once.
        QApplication::sendEvent(&w(), &enter);
        QDropEvent drop(QPointF(200, 200), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&w(), &drop);
    }

    std::vector<ScriptedPrompter::Record> recordsOf(Kind kind)
    {
        // Keeps the records of one kind in order, so tests can pick out, for example, only
        // password prompts among messages.
        std::vector<ScriptedPrompter::Record> found;
        for (const auto &record : ctx.prompter().records()) {
            if (record.kind == kind)
                found.push_back(record);
        }
        return found;
    }

    TestContext ctx;
    // Held by pointer because it is built in the constructor body, after ctx and after any
    // command-line file exists.
    std::unique_ptr<AppHarness> harness;
    QStringList played;
};

class DocumentFlowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        run.start();
        // Drops start-up prompts so each test's records start empty.
        run.prompter().clear();
    }
    Session run;
};

}  // namespace

TEST_F(DocumentFlowsTest, SavingANewDocumentAsksWhereInTheProgramFolderUnderItsTitle)
{
    run.startNew(QStringLiteral("第一章"), QStringLiteral("风起"));
    // Closing the save dialog must cancel the save without losing anything.
    run.prompter().script(Cancelled{});
    run.clickSave();
    ASSERT_EQ(run.prompter().records().size(), 1u);
    const FileDialogRequest &request = run.prompter().last().file;
    EXPECT_EQ(run.prompter().last().kind, Kind::SaveFile);
    // The dialog starts in the program folder and offers the title, without suffix, as the file
    // name, with txt added when the writer types none.
    EXPECT_EQ(request.directory, run.ctx.programDir());
    EXPECT_EQ(request.fileName, QStringLiteral("第一章"));
    EXPECT_EQ(request.filters, QStringList(std::begin(kSaveFilters), std::end(kSaveFilters)));
    EXPECT_EQ(request.defaultSuffix, QStringLiteral("txt"));
    // Cancelled: the text and the mode stay, and the writer is back in the text.
    EXPECT_TRUE(run.writing());
    EXPECT_EQ(run.editorText(), QStringLiteral("第一章\n风起"));
    // The editor gets the focus back after the cancelled save.
    EXPECT_TRUE(run.w().editor->hasFocus());
    EXPECT_TRUE(QDir(run.ctx.programDir()).entryList({QStringLiteral("第一章*")}).isEmpty());
}

TEST(DocumentFlows, ANewDocumentIsEncryptedExactlyWhenItsPathHoldsDotQmf)
{
    // Only a lowercase ".qmf" anywhere in the chosen path makes the file encrypted. x.QMF is saved
    // as plain GBK, and x.qmf.bak is encrypted.
    struct Case {
        QString name;
        bool encrypted;
    } cases[] = {
        {QStringLiteral("稿.txt"), false},
        {QStringLiteral("x.qmf"), true},
        {QStringLiteral("x.QMF"), false},
        {QStringLiteral("x.qmf.bak"), true},
    };
    for (const Case &c : cases) {
        Session run;
        run.start();
        run.prompter().clear();
        // Each case saves the same title and text; only the chosen path differs.
        run.startNew(QStringLiteral("标题"), QStringLiteral("正文😀"));
        run.prompter().script(run.path(c.name));
        if (c.encrypted)
            run.prompter().script(QStringLiteral("密码"));
        run.clickSave();
        // The title becomes the first line, and the editor's line break is written as CR LF.
        const QString text = QStringLiteral("标题\r\n正文😀");
        EXPECT_EQ(run.bytesOf(c.name), c.encrypted ? encrypted(text, QStringLiteral("密码")) : gbk(text)) << str(c.name);
        const auto passwords = run.recordsOf(Kind::Password);
        // A password is asked exactly when the file is encrypted.
        ASSERT_EQ(passwords.size(), c.encrypted ? 1u : 0u) << str(c.name);
        if (c.encrypted) {
            // For a new file the prompt starts with no password filled in, and with the colours
            // the test fixes.
            EXPECT_EQ(passwords[0].password.password, QString());
            EXPECT_EQ(passwords[0].password.backgroundColour, 0u);
            EXPECT_EQ(passwords[0].password.labelColour, 0xFFFFFFu);
        }
        // A successful save ends writing mode, shows the farewell text and clears the session
        // password.
        EXPECT_FALSE(run.writing()) << str(c.name);
        EXPECT_EQ(run.editorText(), WritingMode::kFarewellText);
        EXPECT_TRUE(run.session().password().isEmpty());
        // No queued answer is left unused, so the flow asked nothing beyond what the case expects.
        EXPECT_TRUE(run.prompter().scriptDone());
    }
}

TEST(DocumentFlows, SavingAnOpenedDocumentAsksWhetherToOverwrite)
{
    // Each case names the outcome its answer should lead to.
    enum class Then { Overwritten, SavedElsewhere, StillWriting };
    struct Case {
        const char *name;
        PromptAnswer answer;
        std::optional<QString> elsewhere;  // the save dialog's answer after 否
        Then then;
    } cases[] = {
        {"是", PromptAnswer::Yes, std::nullopt, Then::Overwritten},
        {"否 to another file", PromptAnswer::No, QStringLiteral("另存.txt"), Then::SavedElsewhere},
        {"否, dialog cancelled", PromptAnswer::No, QString(), Then::StillWriting},
        {"取消", PromptAnswer::Cancel, std::nullopt, Then::StillWriting},
    };
    // The file holds two lines with CR LF; typing appends to the second line.
    const QByteArray original = gbk(QStringLiteral("旧文\r\n第二行"));
    for (const Case &c : cases) {
        Session run;
        run.start();
        run.put(QStringLiteral("稿.txt"), original);
        run.openByMenu(QStringLiteral("稿.txt"));
        // Clearing after opening leaves only the save's own prompts in the records.
        run.prompter().clear();
        run.type(QStringLiteral("新增"));
        run.prompter().script(c.answer);
        if (c.elsewhere)
            script(run.prompter(), c.elsewhere->isEmpty() ? Reply(Cancelled{}) : Reply(run.path(*c.elsewhere)));
        run.clickSave();

        ASSERT_FALSE(run.prompter().records().empty()) << c.name;
        const auto &question = run.prompter().records().front();
        EXPECT_EQ(question.caption, QStringLiteral("Penmoor"));
        // The question text is checked exactly, line breaks included.
        EXPECT_EQ(question.text, QStringLiteral("覆盖原文件保存么？\r\n是：覆盖原文件 否：选择其他位置 取消：放弃保存\r\n"
                                                "如果想清空正在编辑的文件可以点击F12"));
        EXPECT_EQ(question.buttons, PromptButtons::YesNoCancel);
        const QByteArray edited = gbk(QStringLiteral("旧文\r\n第二行新增"));
        EXPECT_EQ(run.bytesOf(QStringLiteral("稿.txt")), c.then == Then::Overwritten ? edited : original) << c.name;
        if (c.then == Then::SavedElsewhere) {
            // After 否 the save dialog proposes the opened file's name without its suffix.
            EXPECT_EQ(run.recordsOf(Kind::SaveFile).at(0).file.fileName, QStringLiteral("稿"));
            EXPECT_EQ(run.bytesOf(*c.elsewhere), edited);
        }
        EXPECT_EQ(run.writing(), c.then == Then::StillWriting) << c.name;
        // A save that did not happen keeps the text and the opened file's path, so a later save
        // still targets the same file.
        if (c.then == Then::StillWriting) {
            EXPECT_EQ(run.editorText(), QStringLiteral("旧文\n第二行新增"));
            EXPECT_EQ(run.session().openedFilePath(), run.path(QStringLiteral("稿.txt")));
        }
        EXPECT_TRUE(run.prompter().scriptDone()) << c.name;
    }
}

TEST_F(DocumentFlowsTest, ReSavingAnOpenedQmfOffersThePasswordGivenAtOpening)
{
    run.put(QStringLiteral("日志.qmf"), encrypted(QStringLiteral("秘密\r\n"), QStringLiteral("芝麻")));
    // The one reply is the password, answered after the open dialog.
    run.openByMenu(QStringLiteral("日志.qmf"), {QStringLiteral("芝麻")});
    ASSERT_TRUE(run.writing());
    EXPECT_EQ(run.editorText(), QStringLiteral("秘密\n"));
    EXPECT_EQ(run.w().titleField->text(), QStringLiteral("日志"));
    // Opening a .qmf writes the stamp to the settings.
    EXPECT_EQ(run.qmfStamp(), kToday);

    run.type(QStringLiteral("开门"));
    run.prompter().clear();
    // 是 to overwrite, then the password prompt. The record below shows that prompt was prefilled
    // with the password given at opening.
    run.prompter().script(PromptAnswer::Yes);
    run.prompter().script(QStringLiteral("芝麻"));
    run.clickSave();
    const auto passwords = run.recordsOf(Kind::Password);
    ASSERT_EQ(passwords.size(), 1u);
    EXPECT_EQ(passwords[0].password.password, QStringLiteral("芝麻"));
    // The file is rewritten ciphered under the same password, with the appended text.
    EXPECT_EQ(run.bytesOf(QStringLiteral("日志.qmf")), encrypted(QStringLiteral("秘密\r\n开门"), QStringLiteral("芝麻")));
    EXPECT_FALSE(run.writing());
}

TEST(DocumentFlows, TheOpenCommandTakesTxtQmfAndWavAndIgnoresTheRest)
{
    enum class Then { Writing, Played, Nothing };
    struct Case {
        QString name;
        QByteArray bytes;
        std::vector<Reply> then;
        Then expected;
        QString title;
        QString text;
    } cases[] = {
        {QStringLiteral("a.b.txt"), gbk(QStringLiteral("甲\r\n乙")), {}, Then::Writing, QStringLiteral("a"), QStringLiteral("甲\n乙")},
        {QStringLiteral("锁.qmf"), encrypted(QStringLiteral("丙"), QString()), {QString()}, Then::Writing, QStringLiteral("锁"),
         QStringLiteral("丙")},
        {QStringLiteral("空.qmf"), QByteArray(""), {QStringLiteral("随便")}, Then::Writing, QStringLiteral("空"), QString()},
        {QStringLiteral("缺.txt"), QByteArray(), {}, Then::Writing, QStringLiteral("缺"), QString()},
        {QStringLiteral("歌.wav"), QByteArray("RIFF"), {}, Then::Played, {}, {}},
        {QStringLiteral("A.TXT"), QByteArray("x"), {}, Then::Nothing, {}, {}},
        {QStringLiteral("b.doc"), QByteArray("x"), {}, Then::Nothing, {}, {}},
    };
    for (const Case &c : cases) {
        Session run;
        run.start();
        run.prompter().clear();
        const QString welcome = run.editorText();
        // Null bytes leave the file uncreated, which is the missing-file case.
        if (!c.bytes.isNull())
            run.put(c.name, c.bytes);
        run.openByMenu(c.name, c.then);

        // One open dialog per case, and its setup is the same in every case.
        ASSERT_EQ(run.recordsOf(Kind::OpenFile).size(), 1u);
        const FileDialogRequest &request = run.recordsOf(Kind::OpenFile)[0].file;
        EXPECT_EQ(request.directory, run.ctx.programDir());
        // The first filter is a prompt-like entry matching *.txt, followed by the three real
        // kinds.
        EXPECT_EQ(request.filters, (QStringList{QStringLiteral("——下拉选择文件种类—— (*.txt)"),
                                                QStringLiteral("文本文档（*.txt） (*.txt)"),
                                                QStringLiteral("Penmoor加密文档（*.qmf） (*.qmf)"),
                                                QStringLiteral("音乐文件（*.wav） (*.wav)")}));
        EXPECT_TRUE(request.defaultSuffix.isEmpty());
        EXPECT_TRUE(run.prompter().scriptDone()) << str(c.name);
        EXPECT_TRUE(run.prompter().texts().isEmpty()) << str(c.name);
        // documentOpened is set even when the chosen file is ignored.
        EXPECT_TRUE(run.session().documentOpened()) << str(c.name);
        EXPECT_EQ(run.writing(), c.expected == Then::Writing) << str(c.name);
        EXPECT_EQ(run.played, c.expected == Then::Played ? QStringList{run.path(c.name)} : QStringList()) << str(c.name);
        if (c.expected == Then::Writing) {
            EXPECT_EQ(run.w().titleField->text(), c.title);
            EXPECT_EQ(run.editorText(), c.text) << str(c.name);
            EXPECT_EQ(run.session().openedFilePath(), run.path(c.name));
        } else {
            EXPECT_EQ(run.editorText(), welcome) << str(c.name);
            EXPECT_TRUE(run.session().openedFilePath().isEmpty());
        }
        // The stamp is written only for names ending in lowercase .qmf.
        EXPECT_EQ(run.qmfStamp(), c.name.endsWith(QStringLiteral(".qmf")) ? kToday : QString()) << str(c.name);
    }
}

TEST_F(DocumentFlowsTest, ACancelledOpenDialogStillMarksTheDocumentOpened)
{
    // The open dialog is closed without choosing a file.
    run.prompter().script(Cancelled{});
    run.menu().openFile->trigger();
    EXPECT_TRUE(run.session().documentOpened());
    EXPECT_FALSE(run.writing());
}

TEST_F(DocumentFlowsTest, TheOpenCommandRefusesADocumentWhileWriting)
{
    // The menu item is disabled while writing; the playback panel's open button is not.
    run.startNew(QStringLiteral("正在写"), QStringLiteral("别动"));
    for (const QString &name : {QStringLiteral("另.txt"), QStringLiteral("另.qmf")}) {
        run.put(name, QByteArray("other"));
        run.prompter().clear();
        run.prompter().script(run.path(name));
        // The flow is called directly because the menu item cannot be triggered while writing.
        run.flows().openDocumentFile();
        // The refusal is the only message, and it leaves the current text, title and mode
        // untouched.
        EXPECT_EQ(run.prompter().texts(), QStringList{QStringLiteral("正在编辑文本呢，一心不能二用哦，赶紧保存再试吧")});
        EXPECT_EQ(run.prompter().last().caption, QStringLiteral("Penmoor"));
        EXPECT_EQ(run.editorText(), QStringLiteral("正在写\n别动"));
        EXPECT_EQ(run.w().titleField->text(), QStringLiteral("正在写"));
        EXPECT_TRUE(run.session().openedFilePath().isEmpty());
        EXPECT_TRUE(run.writing());
    }
}

TEST(DocumentFlows, DroppedFilesOpenPlayOrAreRefusedInAndOutOfWritingMode)
{
    const QString busy = QStringLiteral("正在编辑文本呢，一心不能二用哦，赶紧保存再试吧");
    const QString unsupported = QStringLiteral("目前仅支持txt/qmf文本和wav音频文件拖拽。");
    struct Case {
        QString name;
        bool whileWriting;
        std::vector<Reply> then;
        QString message;       // empty: none
        QString openedText;    // null: the document is not opened
        bool played = false;
    } cases[] = {
        {QStringLiteral("x.y.txt"), false, {}, {}, QStringLiteral("文\n本")},
        {QStringLiteral("x.y.txt"), true, {}, busy, {}},
        {QStringLiteral("x.qmf"), false, {QStringLiteral("钥")}, {}, QStringLiteral("文\n本")},
        {QStringLiteral("x.qmf"), true, {}, busy, {}},
        {QStringLiteral("x.wav"), false, {}, {}, {}, true},
        {QStringLiteral("x.wav"), true, {}, {}, {}, true},
        {QStringLiteral("A.TXT"), false, {}, unsupported, {}},
        {QStringLiteral("A.TXT"), true, {}, unsupported, {}},
    };
    for (const Case &c : cases) {
        const std::string name = str(c.name) + (c.whileWriting ? " while writing" : " idle");
        Session run;
        run.start();
        // .qmf names get the ciphered text under the password 钥, and the other names get it as
        // GBK. Both kinds open to the same two lines.
        run.put(c.name, c.name.endsWith(QStringLiteral(".qmf")) ? encrypted(QStringLiteral("文\r\n本"), QStringLiteral("钥"))
                                                               : gbk(QStringLiteral("文\r\n本")));
        // Writing is started after the file is put, so the drop arrives while writing.
        if (c.whileWriting)
            run.startNew(QStringLiteral("原"), QStringLiteral("稿"));
        const QString before = run.editorText();
        run.prompter().clear();
        for (const Reply &reply : c.then)
            script(run.prompter(), reply);
        run.drop({c.name});

        // An upper-case .TXT is refused with a message when dropped, whereas the menu ignores it
        // silently; a wav is played whether or not the writer is writing.
        EXPECT_EQ(run.prompter().texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << name;
        EXPECT_TRUE(run.prompter().scriptDone()) << name;
        EXPECT_TRUE(run.session().documentOpened()) << name;
        EXPECT_EQ(run.played, c.played ? QStringList{run.path(c.name)} : QStringList()) << name;
        if (!c.openedText.isNull()) {
            EXPECT_TRUE(run.writing()) << name;
            EXPECT_EQ(run.editorText(), c.openedText) << name;
            EXPECT_EQ(run.w().titleField->text(), QStringLiteral("x"));
            EXPECT_EQ(run.session().openedFilePath(), run.path(c.name));
        } else {
            EXPECT_EQ(run.writing(), c.whileWriting) << name;
            EXPECT_EQ(run.editorText(), before) << name;
            EXPECT_TRUE(run.session().openedFilePath().isEmpty()) << name;
        }
        // Only an idle drop of the .qmf opens it and so writes the stamp.
        EXPECT_EQ(run.qmfStamp(), c.name == QStringLiteral("x.qmf") && !c.whileWriting ? kToday : QString()) << name;
    }
}

TEST_F(DocumentFlowsTest, EachFileOfAMultipleDropIsHandledOnItsOwn)
{
    run.put(QStringLiteral("一.doc"), "x");
    run.put(QStringLiteral("二.wav"), "RIFF");
    run.put(QStringLiteral("三.txt"), gbk(QStringLiteral("三")));
    run.put(QStringLiteral("四.txt"), gbk(QStringLiteral("四")));
    // The files are handled in the order given. 一.doc is refused as unsupported and 二.wav is
    // played. 三.txt opens and starts writing mode, so 四.txt is then refused as busy.
    run.drop({QStringLiteral("一.doc"), QStringLiteral("二.wav"), QStringLiteral("三.txt"), QStringLiteral("四.txt")});
    EXPECT_EQ(run.prompter().texts(), (QStringList{QStringLiteral("目前仅支持txt/qmf文本和wav音频文件拖拽。"),
                                                   QStringLiteral("正在编辑文本呢，一心不能二用哦，赶紧保存再试吧")}));
    EXPECT_EQ(run.played, QStringList{run.path(QStringLiteral("二.wav"))});
    EXPECT_EQ(run.editorText(), QStringLiteral("三"));
    EXPECT_EQ(run.session().openedFilePath(), run.path(QStringLiteral("三.txt")));
}

TEST(DocumentFlows, AQmfOpensUnderWhateverPasswordIsGivenAndIsMarkedUsed)
{
    // The second line is long enough that deciphering under a wrong key may produce a zero byte,
    // which cuts the text short and adds one message.
    const QString text = QStringLiteral("第一句。\r\n第二句，稍长一些的文字，好让错误的密码也有机会解出零字节来。");
    struct Case {
        const char *name;
        std::vector<Reply> password;
        QByteArray key;
    } cases[] = {
        {"right password", {QStringLiteral("对")}, kKeyPrefix + gbk(QStringLiteral("对"))},
        {"wrong password", {QStringLiteral("错")}, kKeyPrefix + gbk(QStringLiteral("错"))},
        {"window closed: the empty password stays", {Cancelled{}}, kKeyPrefix},
    };
    for (const Case &c : cases) {
        Session run;
        run.start();
        run.prompter().clear();
        const QByteArray file = encrypted(text, QStringLiteral("对"));
        run.put(QStringLiteral("信.qmf"), file);
        run.openByMenu(QStringLiteral("信.qmf"), c.password);
        // The expected text comes from the same decoder and key, so a wrong password opens
        // whatever that key deciphers to rather than being refused.
        const DecodedDocument expected = DocumentCodec::decodeEncrypted(file, c.key);
        EXPECT_EQ(run.editorText(), expected.text) << c.name;
        // The expected message count follows the decoder's own report of whether it stopped at a
        // zero byte.
        EXPECT_EQ(run.prompter().texts().size(), expected.truncatedAtZeroByte ? 1 : 0) << c.name;
        EXPECT_EQ(run.qmfStamp(), kToday) << c.name;
        EXPECT_TRUE(run.writing()) << c.name;
    }
}

TEST(DocumentFlows, OpenedFilesSaveBackByteIdenticalWithYes)
{
    struct Case {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"GBK with CR LF", gbk(QStringLiteral("第一行\r\n第二行\r\n"))},
        {"GBK with LF only", gbk(QStringLiteral("第一行\n第二行\n"))},
        {"UTF-8", QStringLiteral("第一行\r\n€ and 😀").toUtf8()},
        {"UTF-8 with LF and a byte-order mark", "\xEF\xBB\xBF" + QStringLiteral("第一行\n第二行").toUtf8()},
        {"UTF-8 with no-break spaces", QStringLiteral("甲\u00A0乙\u00A0\r\n").toUtf8()},
        {"empty", QByteArray("")},
    };
    for (const Case &c : cases) {
        Session run;
        run.start();
        run.prompter().clear();
        run.put(QStringLiteral("稿.txt"), c.bytes);
        run.openByMenu(QStringLiteral("稿.txt"));
        ASSERT_TRUE(run.writing()) << c.name;
        run.prompter().script(PromptAnswer::Yes);
        run.clickSave();
        EXPECT_EQ(run.bytesOf(QStringLiteral("稿.txt")), c.bytes) << c.name;
        EXPECT_FALSE(run.writing()) << c.name;
        // The overwrite question is the only message on the way.
        EXPECT_EQ(run.prompter().texts(), QStringList{DocumentFlows::kOverwriteQuestion}) << c.name;
    }
}

TEST(DocumentFlows, ShutDownRunsTheSaveFlowOnlyWhenTheFileNoLongerHoldsTheText)
{
    enum class Doc { New, OpenedTxt, OpenedUtf8Lf, OpenedQmf };
    struct Case {
        const char *name;
        Doc doc;
        bool edited;
        bool asks;
    } cases[] = {
        {"new, untouched", Doc::New, false, true},
        {"new, typed", Doc::New, true, true},
        {"opened txt, unchanged", Doc::OpenedTxt, false, false},
        {"opened UTF-8 with LF, unchanged", Doc::OpenedUtf8Lf, false, false},
        {"opened qmf, unchanged", Doc::OpenedQmf, false, false},
        {"opened txt, changed", Doc::OpenedTxt, true, true},
        {"opened qmf, changed", Doc::OpenedQmf, true, true},
    };
    for (const Case &c : cases) {
        Session run;
        run.start();
        switch (c.doc) {
        // A new document asks even when nothing was typed.
        case Doc::New: run.startNew(QStringLiteral("新"), QString()); break;
        case Doc::OpenedTxt:
            run.put(QStringLiteral("d.txt"), gbk(QStringLiteral("内容\r\n")));
            run.openByMenu(QStringLiteral("d.txt"));
            break;
        case Doc::OpenedUtf8Lf:
            run.put(QStringLiteral("d.txt"), QStringLiteral("内容\n尾").toUtf8());
            run.openByMenu(QStringLiteral("d.txt"));
            break;
        case Doc::OpenedQmf:
            run.put(QStringLiteral("d.qmf"), encrypted(QStringLiteral("内容\r\n"), QStringLiteral("口令")));
            run.openByMenu(QStringLiteral("d.qmf"), {QStringLiteral("口令")});
            break;
        }
        if (c.edited)
            run.type(QStringLiteral("改"));
        // Only the prompts made by the shut-down itself are counted below.
        run.prompter().clear();
        // The writer gives up saving; the shut-down goes on all the same.
        if (c.asks)
            script(run.prompter(), c.doc == Doc::New ? Reply(Cancelled{}) : Reply(PromptAnswer::Cancel));
        // The exit code is 0 after every answer, including a cancelled save.
        run.harness->app->requestExit();
        EXPECT_EQ(run.harness->exitCode, 0) << c.name;
        EXPECT_TRUE(run.prompter().scriptDone()) << c.name;
        // An opened file that still holds the text exactly gives no prompt at shut-down.
        if (!c.asks)
            EXPECT_TRUE(run.prompter().records().empty()) << c.name;
        else if (c.doc == Doc::New)
            EXPECT_EQ(run.recordsOf(Kind::SaveFile).size(), 1u) << c.name;
        else
            EXPECT_EQ(run.prompter().texts(), QStringList{DocumentFlows::kOverwriteQuestion}) << c.name;
    }
}

TEST(DocumentFlows, AFailedWriteKeepsTheOriginalTheTextAndWritingMode)
{
    enum class Doc { Opened, New };
    struct Case {
        const char *name;
        Doc doc;
    } cases[] = {
        {"overwriting a file whose folder was replaced", Doc::Opened},
        {"a new document to a path that is a folder", Doc::New},
    };
    const QByteArray original = gbk(QStringLiteral("原稿\r\n"));
    for (const Case &c : cases) {
        Session run;
        run.start();
        QDir program(run.ctx.programDir());
        QString target;
        if (c.doc == Doc::Opened) {
            ASSERT_TRUE(program.mkdir(QStringLiteral("书")));
            run.put(QStringLiteral("书/稿.txt"), original);
            run.openByMenu(QStringLiteral("书/稿.txt"));
            run.type(QStringLiteral("续写"));
            // The folder moves away and a plain file takes its name: nothing can be written there.
            ASSERT_TRUE(program.rename(QStringLiteral("书"), QStringLiteral("书.moved")));
            // The failure message must name the target in native separators and carry the
            // unsaved-text hint.
            run.put(QStringLiteral("书"), "not a folder");
            target = run.path(QStringLiteral("书/稿.txt"));
            run.prompter().script(PromptAnswer::Yes);
        } else {
            run.startNew(QStringLiteral("新"), QStringLiteral("续写"));
            ASSERT_TRUE(program.mkdir(QStringLiteral("占.txt")));
            // The chosen save path already exists as a folder, so no file can be written there.
            target = run.path(QStringLiteral("占.txt"));
            run.prompter().script(target);
        }
        run.prompter().clear();
        run.clickSave();

        // An opened file first gets the overwrite question, so there are two messages. A new file
        // gets only the failure message, because the save dialog is not counted among the texts.
        ASSERT_EQ(run.prompter().texts().size(), c.doc == Doc::Opened ? 2 : 1) << c.name;
        const QString message = run.prompter().texts().last();
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(target))) << str(message);
        EXPECT_TRUE(message.contains(DocumentFlows::unsavedTextHint())) << str(message);
        EXPECT_EQ(run.prompter().last().caption, QStringLiteral("Penmoor"));
        EXPECT_TRUE(run.writing()) << c.name;
        EXPECT_TRUE(run.editorText().endsWith(QStringLiteral("续写"))) << str(run.editorText());
        if (c.doc == Doc::Opened) {
            // The original stays intact in the moved folder, and the session keeps the old path
            // for the next try.
            EXPECT_EQ(run.bytesOf(QStringLiteral("书.moved/稿.txt")), original);
            EXPECT_EQ(run.session().openedFilePath(), target);
        } else {
            // The folder in the way is left as it was.
            EXPECT_TRUE(QFileInfo(target).isDir());
        }
    }
}

TEST(DocumentFlows, AFailedSaveAtShutDownOffersTheSaveFlowAgain)
{
    Session run;
    run.start();
    QDir program(run.ctx.programDir());
    ASSERT_TRUE(program.mkdir(QStringLiteral("书")));
    run.put(QStringLiteral("书/稿.txt"), gbk(QStringLiteral("原稿\r\n")));
    run.openByMenu(QStringLiteral("书/稿.txt"));
    run.type(QStringLiteral("续写"));
    ASSERT_TRUE(program.rename(QStringLiteral("书"), QStringLiteral("书.moved")));
    run.put(QStringLiteral("书"), "not a folder");
    run.prompter().clear();
    // 是 fails; the question comes again; 否 saves somewhere that works.
    run.prompter().script(PromptAnswer::Yes);
    run.prompter().script(PromptAnswer::No);
    run.prompter().script(run.path(QStringLiteral("救回.txt")));
    run.harness->app->requestExit();
    ASSERT_EQ(run.harness->exitCode, 0);
    const QStringList texts = run.prompter().texts();
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts.at(0), DocumentFlows::kOverwriteQuestion);
    EXPECT_TRUE(texts.at(1).contains(DocumentFlows::unsavedTextHint()));
    EXPECT_EQ(texts.at(2), DocumentFlows::kOverwriteQuestion);
    EXPECT_TRUE(run.bytesOf(QStringLiteral("救回.txt")).endsWith(gbk(QStringLiteral("续写"))));
}

TEST_F(DocumentFlowsTest, AFileCutShortByAZeroByteSaysSoAndAsksAgainBeforeOverwriting)
{
    // The explicit size keeps the zero byte and the bytes after it; a plain C string would stop at
    // the zero.
    const QByteArray bytes = gbk(QStringLiteral("前文")) + QByteArray("\0后面的字节", 14);
    const QString path = run.put(QStringLiteral("半.txt"), bytes);
    run.openByMenu(QStringLiteral("半.txt"));
    EXPECT_EQ(run.editorText(), QStringLiteral("前文"));
    // Opening shows only the text before the zero byte and warns once, naming the path.
    EXPECT_EQ(run.prompter().texts(), QStringList{DocumentFlows::truncatedFileWarning(path, false)});
    EXPECT_TRUE(DocumentFlows::truncatedFileWarning(path, false).contains(QDir::toNativeSeparators(path)));

    // Unchanged, it needs no saving at the end either.
    run.prompter().clear();
    run.prompter().script(PromptAnswer::Yes);
    // 是 leads to a second question with OK and Cancel. Cancel there leaves the file byte for byte
    // and keeps writing.
    run.prompter().script(PromptAnswer::Cancel);
    run.clickSave();
    EXPECT_EQ(run.prompter().texts(), (QStringList{DocumentFlows::kOverwriteQuestion, DocumentFlows::truncatedOverwriteQuestion(path)}));
    EXPECT_EQ(run.prompter().last().buttons, PromptButtons::OkCancel);
    EXPECT_EQ(run.bytesOf(QStringLiteral("半.txt")), bytes);
    EXPECT_TRUE(run.writing());

    run.prompter().clear();
    run.prompter().script(PromptAnswer::Yes);
    // OK overwrites the file with only the text that was shown; the bytes after the zero are gone.
    run.prompter().script(PromptAnswer::Ok);
    run.clickSave();
    EXPECT_EQ(run.bytesOf(QStringLiteral("半.txt")), gbk(QStringLiteral("前文")));
    EXPECT_FALSE(run.writing());
}

TEST_F(DocumentFlowsTest, AnUnchangedFileCutShortByAZeroByteIsLeftAloneAtShutDown)
{
    // The zero byte sits between two characters, so the document opens showing only the part
    // before it.
    const QByteArray bytes = QByteArray("a\0b", 3);
    run.put(QStringLiteral("z.txt"), bytes);
    run.openByMenu(QStringLiteral("z.txt"));
    run.prompter().clear();
    run.harness->app->requestExit();
    // No prompt at all, and the file keeps its bytes after the zero.
    EXPECT_TRUE(run.prompter().records().empty());
    EXPECT_EQ(run.bytesOf(QStringLiteral("z.txt")), bytes);
}

TEST(DocumentFlows, AFileTooLargeForTheEditorIsRefusedWithAMessage)
{
    // The size in the message is given in units of 1024 × 1024 bytes, so 52428800 bytes show as
    // "50.0 MB".
    const qint64 hugeSize = 50 * 1024 * 1024;
    // One line past the limit is enough to be refused.
    const qsizetype manyLines = DocumentFlows::kMostOpenableLines + 1;
    enum class Way { Menu, Drop, CommandLine };
    struct Case {
        const char *name;
        QString file;
        QString message;  // filled in below, once the folder is known
    } cases[] = {
        {"50 MB", QStringLiteral("巨.txt"), {}},
        {"too many lines", QStringLiteral("长.txt"), {}},
        {"50 MB encrypted", QStringLiteral("巨.qmf"), {}},
    };
    for (Case &c : cases) {
        for (const Way way : {Way::Menu, Way::Drop, Way::CommandLine}) {
            // For the command-line way, only the path is handed to the harness; the file is
            // created afterwards, before start() reads it.
            Session run(way == Way::CommandLine ? std::optional(c.file) : std::nullopt);
            if (c.file.startsWith(QStringLiteral("长"))) {
                // The file holds nothing but newline characters, so its line count is what makes
                // it too large.
                run.put(c.file, QByteArray(manyLines, '\n'));
                c.message = DocumentFlows::tooManyLinesMessage(run.path(c.file), manyLines);
            } else {
                // A sparse file: only its size matters here.
                QFile file(run.path(c.file));
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                // The size alone triggers the refusal, so the file's content is never read.
                ASSERT_TRUE(file.resize(hugeSize));
                c.message = DocumentFlows::tooLargeMessage(run.path(c.file), hugeSize);
            }
            run.start();
            if (way == Way::Menu)
                run.openByMenu(c.file);
            else if (way == Way::Drop)
                run.drop({c.file});
            // All three ways give the same single message and leave the program idle on the
            // welcome text without a stamp.
            EXPECT_EQ(run.prompter().texts(), QStringList{c.message}) << c.name << int(way);
            EXPECT_FALSE(run.writing()) << c.name << int(way);
            EXPECT_EQ(run.editorText(), WritingMode::welcomeText()) << c.name << int(way);
            EXPECT_TRUE(run.session().openedFilePath().isEmpty()) << c.name << int(way);
            EXPECT_EQ(run.qmfStamp(), QString()) << c.name << int(way);
        }
    }
    EXPECT_TRUE(cases[0].message.contains(QStringLiteral("50.0 MB"))) << str(cases[0].message);
    EXPECT_TRUE(cases[1].message.contains(QString::number(manyLines))) << str(cases[1].message);
}

TEST(DocumentFlows, TheCommandLineDecryptsAQmfPlaysAWavAndReadsTheRestAsText)
{
    struct Case {
        QString name;
        QByteArray bytes;
        std::vector<Reply> then;
        bool writing;
        QString title;
        QString text;
    } cases[] = {
        {QStringLiteral("c.qmf"), encrypted(QStringLiteral("密文\r\n"), QStringLiteral("令")), {QStringLiteral("令")}, true,
         QStringLiteral("c"), QStringLiteral("密文\n")},
        {QStringLiteral("c.QMF"), QByteArray("plain"), {}, true, QStringLiteral("c"), QStringLiteral("plain")},
        {QStringLiteral("c.txt"), gbk(QStringLiteral("正文")), {}, true, QStringLiteral("c"), QStringLiteral("正文")},
        {QStringLiteral("c.TXT"), gbk(QStringLiteral("正文")), {}, true, QStringLiteral("c"), QStringLiteral("正文")},
        {QStringLiteral("missing.txt"), QByteArray(), {}, true, QStringLiteral("missing"), QString()},
        {QStringLiteral("c.wav"), QByteArray("RIFF"), {}, false, {}, {}},
    };
    for (const Case &c : cases) {
        Session run(c.name, c.bytes);
        // Answers are queued before start(), because start-up is what opens the command-line file.
        for (const Reply &reply : c.then)
            script(run.prompter(), reply);
        run.start();
        EXPECT_TRUE(run.prompter().scriptDone()) << str(c.name);
        EXPECT_TRUE(run.prompter().texts().isEmpty()) << str(c.name);
        EXPECT_EQ(run.writing(), c.writing) << str(c.name);
        EXPECT_EQ(run.played, c.writing ? QStringList() : QStringList{run.path(c.name)}) << str(c.name);
        if (!c.writing)
            continue;
        EXPECT_EQ(run.editorText(), c.text) << str(c.name);
        EXPECT_EQ(run.w().titleField->text(), c.title) << str(c.name);
        // The stamp is written only for the lowercase .qmf.
        EXPECT_EQ(run.qmfStamp(), c.name == QStringLiteral("c.qmf") ? kToday : QString()) << str(c.name);
        EXPECT_EQ(run.session().openedFilePath(), run.path(c.name));
        EXPECT_TRUE(run.session().documentOpened());

        // Saved back unchanged with 是, the file is as it was (the qmf under the same password).
        run.prompter().clear();
        run.prompter().script(PromptAnswer::Yes);
        // The qmf asks for its password again after 是, and gets the same one.
        if (c.name == QStringLiteral("c.qmf"))
            run.prompter().script(QStringLiteral("令"));
        run.clickSave();
        // The missing file is saved back as an empty file, so it now exists.
        EXPECT_EQ(run.bytesOf(c.name), c.bytes.isNull() ? QByteArray("") : c.bytes) << str(c.name);
    }
}
