/*
 * Drives DocumentFlows through WritingRig, which connects the flows to a view, a session, a theme
 * and a scripted prompter. Each test puts files in the rig's program folder and queues dialog
 * replies in the order they will be asked. It then triggers a save, an open, a drop, a
 * command-line open or a shutdown, and checks the prompts recorded, the bytes on disk, the view
 * and the session. scriptDone confirms that every queued reply was used, so a test also fails when
 * an expected dialog never came. The gbk and encrypted helpers rebuild the exact bytes a save
 * should produce.
 */
#include "documents/document_codec.h"
#include "documents/document_key.h"
#include "documents/text_cipher.h"
#include "documents/writing_rig.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using Kind = ScriptedPrompter::Kind;
using Cancelled = ScriptedPrompter::Cancelled;
using Outcome = DocumentFlows::SaveOutcome;

// Every document key starts with this prefix. encrypted() appends the GBK password bytes, so an
// empty password leaves the prefix alone.
const QByteArray kKeyPrefix(kFixedKeyText);
// What qmfStamp() must report once a .qmf has been opened; it stays empty for every other outcome.
const QString kToday = QStringLiteral("20261211");
// Shown when a document would be opened while another is being written.
const QString kBusy = QStringLiteral("正在编辑文本呢，一心不能二用哦，赶紧保存再试吧");
// Shown when a dropped file is not .txt, .qmf or .wav, with suffixes compared case-sensitively.
const QString kUnsupported = QStringLiteral("目前仅支持txt/qmf文本和wav音频文件拖拽。");
// The save dialog's filters, in the order the dialog must list them.
const QStringList kSaveFilters = {QStringLiteral("文本文档（*.txt） (*.txt)"), QStringLiteral("Penmoor加密文档（*.qmf） (*.qmf)"),
                                  QStringLiteral("Penmoor强加密文档（*.pmseal） (*.pmseal)")};
// The open dialog lists a combined entry for all four kinds before one entry per kind.
const QStringList kOpenFilters = {QStringLiteral("——下拉选择文件种类—— (*.txt *.qmf *.pmseal *.wav)"), QStringLiteral("文本文档（*.txt） (*.txt)"),
                                  QStringLiteral("Penmoor加密文档（*.qmf） (*.qmf)"),
                                  QStringLiteral("Penmoor强加密文档（*.pmseal） (*.pmseal)"),
                                  QStringLiteral("音乐文件（*.wav） (*.wav)")};

QByteArray gbk(const QString &text)
{
    return GbkCodec::encode(text);
}

// Builds a .qmf's bytes as a save would: the GBK text enciphered under the prefix plus the GBK
// password.
QByteArray encrypted(const QString &text, const QString &password)
{
    return encryptText(gbk(text), kKeyPrefix + gbk(password));
}

// One rig per test. Table-driven tests create a rig per case instead, so no prompts, files or
// session state carry over.
class DocumentFlowsTest : public ::testing::Test {
protected:
    WritingRig run;
};

}  // namespace

TEST_F(DocumentFlowsTest, SavingANewDocumentAsksWhereInTheProgramFolderUnderItsTitle)
{
    run.startNew(QStringLiteral("第一章"), QStringLiteral("风起"));
    // Focus requests are counted, so the test can see that cancelling hands the keyboard back to
    // the text.
    const int focusBefore = run.view.focusRequests;
    // The only reply answers the save dialog with Cancelled, as if the writer closed it.
    run.prompter().script(Cancelled{});
    EXPECT_EQ(run.clickSave(), Outcome::Cancelled);
    ASSERT_EQ(run.prompter().records().size(), 1u);
    const FileDialogRequest &request = run.prompter().last().file;
    EXPECT_EQ(run.prompter().last().kind, Kind::SaveFile);
    // The dialog starts in the program folder, with the title as file name and no suffix; txt
    // comes only from the default suffix.
    EXPECT_EQ(request.directory, run.ctx.programDir());
    EXPECT_EQ(request.fileName, QStringLiteral("第一章"));
    EXPECT_EQ(request.filters, kSaveFilters);
    EXPECT_EQ(request.defaultSuffix, QStringLiteral("txt"));
    // Cancelled: the text and the mode stay, and the writer is back in the text.
    EXPECT_TRUE(run.writing());
    // startNew places the title as the first line of the text.
    EXPECT_EQ(run.view.text, QStringLiteral("第一章\n风起"));
    EXPECT_GT(run.view.focusRequests, focusBefore);
    EXPECT_TRUE(QDir(run.ctx.programDir()).entryList({QStringLiteral("第一章*")}).isEmpty());
}

// Only a lowercase .qmf counts, anywhere in the path: x.QMF is written plain, while x.qmf.bak is
// enciphered.
TEST(DocumentFlows, ANewDocumentIsEncryptedExactlyWhenItsPathHoldsDotQmf)
{
    const struct {
        QString name;
        bool encrypted;
    } cases[] = {
        {QStringLiteral("稿.txt"), false},
        {QStringLiteral("x.qmf"), true},
        {QStringLiteral("x.QMF"), false},
        {QStringLiteral("x.qmf.bak"), true},
    };
    for (const auto &c : cases) {
        WritingRig run;
        // The password window takes over the window's colours.
        run.theme.background = 0x203040;
        run.theme.textColour = 0x00FF00;
        run.startNew(QStringLiteral("标题"), QStringLiteral("正文😀"));
        // The save dialog is answered with the path; for a .qmf a password window follows and
        // takes the next reply.
        run.prompter().script(run.path(c.name));
        if (c.encrypted)
            run.prompter().script(QStringLiteral("密码"));
        EXPECT_EQ(run.clickSave(), Outcome::Saved) << str(c.name);
        // The saved text joins title and body with CR LF, unlike the LF the view shows.
        const QString text = QStringLiteral("标题\r\n正文😀");
        EXPECT_EQ(run.bytesOf(c.name), c.encrypted ? encrypted(text, QStringLiteral("密码")) : gbk(text)) << str(c.name);
        const auto passwords = run.recordsOf(Kind::Password);
        ASSERT_EQ(passwords.size(), c.encrypted ? 1u : 0u) << str(c.name);
        if (c.encrypted) {
            // For a new document the password window opens with an empty field.
            EXPECT_EQ(passwords[0].password.password, QString());
            EXPECT_EQ(passwords[0].password.backgroundColour, 0x203040u);
            EXPECT_EQ(passwords[0].password.labelColour, 0x00FF00u);
        }
        // A successful save ends writing, shows the farewell text and forgets the password.
        EXPECT_FALSE(run.writing()) << str(c.name);
        EXPECT_EQ(run.view.text, WritingMode::kFarewellText);
        EXPECT_TRUE(run.session.password().isEmpty());
        EXPECT_TRUE(run.prompter().scriptDone());
    }
}

TEST(DocumentFlows, SavingAnOpenedDocumentAsksWhetherToOverwrite)
{
    enum class Then { Overwritten, SavedElsewhere, StillWriting };
    const struct {
        const char *name;
        PromptAnswer answer;
        std::optional<QString> elsewhere;  // the save dialog's answer after 否; empty: closed
        Then then;
        Outcome outcome;
    } cases[] = {
        {"是", PromptAnswer::Yes, std::nullopt, Then::Overwritten, Outcome::Saved},
        {"否 to another file", PromptAnswer::No, QStringLiteral("另存.txt"), Then::SavedElsewhere, Outcome::Saved},
        {"否, dialog cancelled", PromptAnswer::No, QString(), Then::StillWriting, Outcome::Cancelled},
        {"取消", PromptAnswer::Cancel, std::nullopt, Then::StillWriting, Outcome::Cancelled},
    };
    const QByteArray original = gbk(QStringLiteral("旧文\r\n第二行"));
    for (const auto &c : cases) {
        WritingRig run;
        run.put(QStringLiteral("稿.txt"), original);
        run.openByMenu(QStringLiteral("稿.txt"));
        // Records from opening are cleared, so the first record is the overwrite question.
        run.prompter().clear();
        // type appends at the end of the text, as the expected edited bytes show.
        run.type(QStringLiteral("新增"));
        run.prompter().script(c.answer);
        if (c.elsewhere)
            script(run.prompter(), c.elsewhere->isEmpty() ? Reply(Cancelled{}) : Reply(run.path(*c.elsewhere)));
        EXPECT_EQ(run.clickSave(), c.outcome) << c.name;

        ASSERT_FALSE(run.prompter().records().empty()) << c.name;
        const auto &question = run.prompter().records().front();
        EXPECT_EQ(question.caption, QStringLiteral("Penmoor"));
        // The question's text uses CR LF breaks and must match exactly, buttons included.
        EXPECT_EQ(question.text, QStringLiteral("覆盖原文件保存么？\r\n是：覆盖原文件 否：选择其他位置 取消：放弃保存\r\n"
                                                "如果想清空正在编辑的文件可以点击F12"));
        EXPECT_EQ(question.buttons, PromptButtons::YesNoCancel);
        const QByteArray edited = gbk(QStringLiteral("旧文\r\n第二行新增"));
        // Only 是 overwrites; every other answer leaves the original bytes.
        EXPECT_EQ(run.bytesOf(QStringLiteral("稿.txt")), c.then == Then::Overwritten ? edited : original) << c.name;
        if (c.elsewhere) {
            ASSERT_EQ(run.recordsOf(Kind::SaveFile).size(), 1u) << c.name;
            // The save-as dialog is prefilled with the opened file's name without its suffix.
            EXPECT_EQ(run.recordsOf(Kind::SaveFile).at(0).file.fileName, QStringLiteral("稿"));
        }
        if (c.then == Then::SavedElsewhere) {
            EXPECT_EQ(run.bytesOf(*c.elsewhere), edited);
        }
        EXPECT_EQ(run.writing(), c.then == Then::StillWriting) << c.name;
        // A cancelled save keeps the edited text in the view and the opened path in the session; a
        // completed one clears both.
        if (c.then == Then::StillWriting) {
            EXPECT_EQ(run.view.text, QStringLiteral("旧文\n第二行新增"));
            EXPECT_EQ(run.session.openedFilePath(), run.path(QStringLiteral("稿.txt")));
        } else {
            EXPECT_EQ(run.view.text, WritingMode::kFarewellText) << c.name;
            EXPECT_TRUE(run.session.openedFilePath().isEmpty()) << c.name;
        }
        EXPECT_TRUE(run.prompter().scriptDone()) << c.name;
    }
}

// At saving, the password window opens filled with the password given at opening. Closing it keeps
// that password, while a new one re-enciphers the file under it.
TEST(DocumentFlows, ReSavingAnOpenedQmfOffersThePasswordGivenAtOpening)
{
    const struct {
        const char *name;
        Reply atSaving;
        QString writtenUnder;
    } cases[] = {
        {"the same password confirmed", QStringLiteral("芝麻"), QStringLiteral("芝麻")},
        {"window closed: the password of the opening stays", Cancelled{}, QStringLiteral("芝麻")},
        {"a new password", QStringLiteral("新门"), QStringLiteral("新门")},
    };
    for (const auto &c : cases) {
        WritingRig run;
        run.put(QStringLiteral("日志.qmf"), encrypted(QStringLiteral("秘密\r\n"), QStringLiteral("芝麻")));
        // openByMenu answers the open dialog itself; the list holds the replies that follow it,
        // here the password.
        run.openByMenu(QStringLiteral("日志.qmf"), {QStringLiteral("芝麻")});
        ASSERT_TRUE(run.writing()) << c.name;
        // The file's CR LF shows as LF in the view, and the title is the name without .qmf.
        EXPECT_EQ(run.view.text, QStringLiteral("秘密\n"));
        EXPECT_EQ(run.view.titleText, QStringLiteral("日志"));
        EXPECT_EQ(run.qmfStamp(), kToday);
        // The session keeps the password as GBK bytes, without the key prefix.
        EXPECT_EQ(run.session.password(), gbk(QStringLiteral("芝麻")));

        run.type(QStringLiteral("开门"));
        run.prompter().clear();
        // 是 to the overwrite question, then the password window's reply.
        run.prompter().script(PromptAnswer::Yes);
        script(run.prompter(), c.atSaving);
        EXPECT_EQ(run.clickSave(), Outcome::Saved) << c.name;
        const auto passwords = run.recordsOf(Kind::Password);
        ASSERT_EQ(passwords.size(), 1u) << c.name;
        EXPECT_EQ(passwords[0].password.password, QStringLiteral("芝麻")) << c.name;
        EXPECT_EQ(run.bytesOf(QStringLiteral("日志.qmf")), encrypted(QStringLiteral("秘密\r\n开门"), c.writtenUnder)) << c.name;
        EXPECT_FALSE(run.writing()) << c.name;
        EXPECT_TRUE(run.session.password().isEmpty()) << c.name;
    }
}

// When overwriting, the format found at opening decides. When saving under a new name, a .qmf name
// enciphers GBK with CR LF, and a .txt name keeps the opened plain encoding and breaks, or gives
// plain GBK when the opened file was enciphered.
TEST(DocumentFlows, SavingElsewhereTakesTheFormatFromTheNameAndOverwritingKeepsTheOpenedOne)
{
    const struct {
        const char *name;
        QString file;
        QByteArray bytes;
        std::vector<Reply> opening;  // after the open dialog
        QString savedAs;             // empty: 是, overwriting; otherwise 否 and this name
        std::optional<QString> password;  // asked for at saving
        QByteArray written;
    } cases[] = {
        {"a plain file whose name holds .qmf stays plain", QStringLiteral("稿.qmf.txt"), gbk(QStringLiteral("文\r\n本")), {},
         QString(), std::nullopt, gbk(QStringLiteral("文\r\n本改"))},
        {"a qmf saved elsewhere as txt is plain GBK", QStringLiteral("密.qmf"), encrypted(QStringLiteral("文\r\n本"), QStringLiteral("钥")),
         {QStringLiteral("钥")}, QStringLiteral("明.txt"), std::nullopt, gbk(QStringLiteral("文\r\n本改"))},
        {"UTF-8 with LF saved elsewhere as qmf is enciphered GBK with CR LF", QStringLiteral("u.txt"),
         QStringLiteral("文\n本").toUtf8(), {}, QStringLiteral("u.qmf"), QStringLiteral("新"),
         encrypted(QStringLiteral("文\r\n本改"), QStringLiteral("新"))},
        {"UTF-8 with LF saved elsewhere as txt stays UTF-8 with LF", QStringLiteral("u.txt"), QStringLiteral("文\n本").toUtf8(), {},
         QStringLiteral("v.txt"), std::nullopt, QStringLiteral("文\n本改").toUtf8()},
    };
    // The first case shows that the opened format, not .qmf in the name, rules an overwrite.
    for (const auto &c : cases) {
        WritingRig run;
        run.put(c.file, c.bytes);
        run.openByMenu(c.file, c.opening);
        ASSERT_EQ(run.view.text, QStringLiteral("文\n本")) << c.name;
        run.type(QStringLiteral("改"));
        run.prompter().clear();
        // An empty savedAs means 是. Otherwise the reply is 否 followed by the new path, and then
        // the password when one is expected.
        run.prompter().script(c.savedAs.isEmpty() ? PromptAnswer::Yes : PromptAnswer::No);
        if (!c.savedAs.isEmpty())
            run.prompter().script(run.path(c.savedAs));
        if (c.password)
            run.prompter().script(*c.password);
        EXPECT_EQ(run.clickSave(), Outcome::Saved) << c.name;
        const QString target = c.savedAs.isEmpty() ? c.file : c.savedAs;
        EXPECT_EQ(run.bytesOf(target), c.written) << c.name;
        EXPECT_EQ(run.recordsOf(Kind::Password).size(), c.password ? 1u : 0u) << c.name;
        EXPECT_TRUE(run.prompter().scriptDone()) << c.name;
        // Saving elsewhere leaves the opened file's bytes untouched.
        if (target != c.file) {
            EXPECT_EQ(run.bytesOf(c.file), c.bytes) << c.name;
        }
    }
}

// The title is the file name up to its first dot, so a.b.txt gives a. Upper-case suffixes and
// other kinds are ignored without any message.
TEST(DocumentFlows, TheOpenCommandTakesTxtQmfAndWavAndIgnoresTheRest)
{
    enum class Then { Writing, Played, Nothing };
    const struct {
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
        {QStringLiteral("歌.wav"), QByteArray("RIFF"), {}, Then::Played, {}, {}},
        {QStringLiteral("A.TXT"), QByteArray("x"), {}, Then::Nothing, {}, {}},
        {QStringLiteral("b.doc"), QByteArray("x"), {}, Then::Nothing, {}, {}},
    };
    // 锁.qmf is enciphered under the empty password, and an empty .qmf still asks for a password
    // before opening as empty text.
    for (const auto &c : cases) {
        WritingRig run;
        // The welcome text is remembered, so the test can show that ignored files leave it.
        const QString welcome = run.view.text;
        run.put(c.name, c.bytes);
        run.openByMenu(c.name, c.then);

        // Whatever the outcome, exactly one open dialog was shown, in the program folder and with
        // no default suffix.
        ASSERT_EQ(run.recordsOf(Kind::OpenFile).size(), 1u);
        const FileDialogRequest request = run.recordsOf(Kind::OpenFile)[0].file;
        EXPECT_EQ(request.directory, run.ctx.programDir());
        EXPECT_EQ(request.filters, kOpenFilters);
        EXPECT_TRUE(request.defaultSuffix.isEmpty());
        EXPECT_TRUE(run.prompter().scriptDone()) << str(c.name);
        EXPECT_TRUE(run.prompter().texts().isEmpty()) << str(c.name);
        // documentOpened is set by the open command even when nothing was opened.
        EXPECT_TRUE(run.session.documentOpened()) << str(c.name);
        EXPECT_EQ(run.writing(), c.expected == Then::Writing) << str(c.name);
        EXPECT_EQ(run.played, c.expected == Then::Played ? QStringList{run.path(c.name)} : QStringList()) << str(c.name);
        if (c.expected == Then::Writing) {
            EXPECT_EQ(run.view.titleText, c.title);
            EXPECT_EQ(run.session.title(), c.title);
            EXPECT_EQ(run.view.text, c.text) << str(c.name);
            EXPECT_EQ(run.session.openedFilePath(), run.path(c.name));
        } else {
            EXPECT_EQ(run.view.text, welcome) << str(c.name);
            EXPECT_TRUE(run.view.titleText.isEmpty()) << str(c.name);
            EXPECT_TRUE(run.session.openedFilePath().isEmpty());
        }
        // The stamp follows the name: it is set for each .qmf opened here and empty otherwise.
        EXPECT_EQ(run.qmfStamp(), c.name.endsWith(QStringLiteral(".qmf")) ? kToday : QString()) << str(c.name);
    }
}

// Cancelling the open dialog still marks a document as opened, though nothing else changes.
TEST_F(DocumentFlowsTest, ACancelledOpenDialogStillMarksTheDocumentOpened)
{
    run.prompter().script(Cancelled{});
    run.flows.openDocumentFile();
    EXPECT_TRUE(run.session.documentOpened());
    EXPECT_FALSE(run.writing());
    EXPECT_EQ(run.view.text, WritingMode::welcomeText());
    EXPECT_TRUE(run.prompter().texts().isEmpty());
}

TEST_F(DocumentFlowsTest, TheOpenCommandRefusesADocumentWhileWriting)
{
    // The menu item is disabled while writing; the playback panel's open button is not.
    run.startNew(QStringLiteral("正在写"), QStringLiteral("别动"));
    // Both a .txt and a .qmf are refused. The scripted path is the only reply and is used up, so
    // no password window is answered.
    for (const QString &name : {QStringLiteral("另.txt"), QStringLiteral("另.qmf")}) {
        run.put(name, QByteArray("other"));
        run.prompter().clear();
        // The refusal comes after the file is chosen, so the dialog is still shown and takes the
        // path.
        run.prompter().script(run.path(name));
        run.flows.openDocumentFile();
        EXPECT_EQ(run.prompter().texts(), QStringList{kBusy}) << str(name);
        EXPECT_EQ(run.prompter().last().caption, QStringLiteral("Penmoor"));
        EXPECT_TRUE(run.prompter().scriptDone()) << str(name);
        EXPECT_EQ(run.view.text, QStringLiteral("正在写\n别动"));
        EXPECT_EQ(run.view.titleText, QStringLiteral("正在写"));
        // The new document stays as it was: no opened path and no stamp.
        EXPECT_TRUE(run.session.openedFilePath().isEmpty());
        EXPECT_TRUE(run.writing());
        EXPECT_EQ(run.qmfStamp(), QString()) << str(name);
    }
}

// Out of writing mode, .txt and .qmf open and .wav plays. While writing, documents are refused
// with the busy message, but .wav still plays. A.TXT is unsupported either way, since the suffix
// check is case-sensitive.
TEST(DocumentFlows, DroppedFilesOpenPlayOrAreRefusedInAndOutOfWritingMode)
{
    const struct {
        QString name;
        bool whileWriting;
        std::vector<Reply> then;
        QString message;     // empty: none
        QString openedText;  // null: the document is not opened
        bool played = false;
    } cases[] = {
        {QStringLiteral("x.y.txt"), false, {}, {}, QStringLiteral("文\n本")},
        {QStringLiteral("x.y.txt"), true, {}, kBusy, {}},
        {QStringLiteral("x.qmf"), false, {QStringLiteral("钥")}, {}, QStringLiteral("文\n本")},
        {QStringLiteral("x.qmf"), true, {}, kBusy, {}},
        {QStringLiteral("x.wav"), false, {}, {}, {}, true},
        {QStringLiteral("x.wav"), true, {}, {}, {}, true},
        {QStringLiteral("A.TXT"), false, {}, kUnsupported, {}},
        {QStringLiteral("A.TXT"), true, {}, kUnsupported, {}},
    };
    for (const auto &c : cases) {
        // The label tells the two runs of each name apart.
        const std::string name = str(c.name) + (c.whileWriting ? " while writing" : " idle");
        WritingRig run;
        // Each file holds the same text, enciphered under the password when it is named .qmf.
        run.put(c.name, c.name.endsWith(QStringLiteral(".qmf")) ? encrypted(QStringLiteral("文\r\n本"), QStringLiteral("钥"))
                                                               : gbk(QStringLiteral("文\r\n本")));
        if (c.whileWriting)
            run.startNew(QStringLiteral("原"), QStringLiteral("稿"));
        const QString before = run.view.text;
        const QString titleBefore = run.view.titleText;
        run.prompter().clear();
        for (const Reply &reply : c.then)
            script(run.prompter(), reply);
        run.drop({c.name});

        EXPECT_EQ(run.prompter().texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << name;
        EXPECT_TRUE(run.prompter().scriptDone()) << name;
        EXPECT_TRUE(run.session.documentOpened()) << name;
        EXPECT_EQ(run.played, c.played ? QStringList{run.path(c.name)} : QStringList()) << name;
        // A default QString is null, which marks the cases that must not open; isEmpty could not
        // tell them from an opened empty document.
        if (!c.openedText.isNull()) {
            EXPECT_TRUE(run.writing()) << name;
            EXPECT_EQ(run.view.text, c.openedText) << name;
            // x.y.txt and x.qmf both give the title x.
            EXPECT_EQ(run.view.titleText, QStringLiteral("x")) << name;
            EXPECT_EQ(run.session.title(), QStringLiteral("x")) << name;
            EXPECT_EQ(run.session.openedFilePath(), run.path(c.name)) << name;
        } else {
            EXPECT_EQ(run.writing(), c.whileWriting) << name;
            EXPECT_EQ(run.view.text, before) << name;
            EXPECT_EQ(run.view.titleText, titleBefore) << name;
            EXPECT_TRUE(run.session.openedFilePath().isEmpty()) << name;
        }
        // Only the .qmf opened out of writing mode sets the stamp.
        EXPECT_EQ(run.qmfStamp(), c.name == QStringLiteral("x.qmf") && !c.whileWriting ? kToday : QString()) << name;
    }
}

// Files are handled in the order dropped. The .doc is refused and the .wav plays. 三.txt opens and
// starts writing, so 四.txt then meets the busy message.
TEST_F(DocumentFlowsTest, EachFileOfAMultipleDropIsHandledOnItsOwn)
{
    run.put(QStringLiteral("一.doc"), "x");
    run.put(QStringLiteral("二.wav"), "RIFF");
    run.put(QStringLiteral("三.txt"), gbk(QStringLiteral("三")));
    run.put(QStringLiteral("四.txt"), gbk(QStringLiteral("四")));
    run.drop({QStringLiteral("一.doc"), QStringLiteral("二.wav"), QStringLiteral("三.txt"), QStringLiteral("四.txt")});
    EXPECT_EQ(run.prompter().texts(), (QStringList{kUnsupported, kBusy}));
    EXPECT_EQ(run.played, QStringList{run.path(QStringLiteral("二.wav"))});
    EXPECT_TRUE(run.writing());
    EXPECT_EQ(run.view.text, QStringLiteral("三"));
    EXPECT_EQ(run.view.titleText, QStringLiteral("三"));
    EXPECT_EQ(run.session.openedFilePath(), run.path(QStringLiteral("三.txt")));
}

// Any password opens the .qmf. The text is whatever deciphering gives, and a warning appears only
// when that text cannot be exact.
TEST(DocumentFlows, AQmfOpensUnderWhateverPasswordIsGivenAndIsMarkedUsed)
{
    const QString text = QStringLiteral("第一句。\r\n第二句，稍长一些的文字，好让错误的密码也有机会解出零字节来。");
    const struct {
        const char *name;
        std::vector<Reply> password;
        QByteArray key;
    } cases[] = {
        {"right password", {QStringLiteral("对")}, kKeyPrefix + gbk(QStringLiteral("对"))},
        {"wrong password", {QStringLiteral("错")}, kKeyPrefix + gbk(QStringLiteral("错"))},
        {"window closed: the empty password stays", {Cancelled{}}, kKeyPrefix},
    };
    // Closing the password window keeps the empty password, so the key is the bare prefix.
    for (const auto &c : cases) {
        WritingRig run;
        const QByteArray file = encrypted(text, QStringLiteral("对"));
        const QString path = run.put(QStringLiteral("信.qmf"), file);
        run.openByMenu(QStringLiteral("信.qmf"), c.password);
        // The expected text comes from the codec with the same key, so the test does not depend on
        // what a wrong key produces.
        const DecodedDocument expected = DocumentCodec::decodeEncrypted(file, c.key);
        EXPECT_EQ(run.view.text, expected.text) << c.name;
        // The session keeps the full key: the prefix plus the GBK password.
        EXPECT_EQ(run.session.documentKey(), c.key) << c.name;
        // Garbled by a wrong password, the text is not the file's: the writer is told so.
        EXPECT_EQ(expected.holdsExactText(), c.key == kKeyPrefix + gbk(QStringLiteral("对"))) << c.name;
        EXPECT_EQ(run.prompter().texts(), expected.holdsExactText() ? QStringList()
                                                                    : QStringList{DocumentFlows::inexactFileWarning(path, expected)})
            << c.name;
        EXPECT_EQ(run.session.openedTextInexact(), !expected.holdsExactText()) << c.name;
        // The stamp is set even for a wrong or cancelled password.
        EXPECT_EQ(run.qmfStamp(), kToday) << c.name;
        EXPECT_TRUE(run.writing()) << c.name;
        EXPECT_TRUE(run.prompter().scriptDone()) << c.name;
    }
}

// Each plain format must come back byte for byte after opening and answering 是. Reading must
// therefore detect encoding, byte-order mark and line-break style rather than assume GBK.
TEST(DocumentFlows, OpenedFilesSaveBackByteIdenticalWithYes)
{
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"GBK with CR LF", gbk(QStringLiteral("第一行\r\n第二行\r\n"))},
        {"GBK with LF only", gbk(QStringLiteral("第一行\n第二行\n"))},
        {"UTF-8", QStringLiteral("第一行\r\n€ and 😀").toUtf8()},
        {"UTF-8 with LF and a byte-order mark", "\xEF\xBB\xBF" + QStringLiteral("第一行\n第二行").toUtf8()},
        {"UTF-8 with no-break spaces", QStringLiteral("甲\u00A0乙\u00A0\r\n").toUtf8()},
        {"GBK whose bytes are also UTF-8", QByteArray::fromHex("c2b70d0ac2b7")},
        {"GBK with the euro sign 0x80", gbk(QStringLiteral("售价")) + QByteArray("\x80" "5\r\n")},
        {"empty", QByteArray("")},
    };
    // Bytes that are valid both as GBK and as UTF-8, and the single 0x80 byte, are where detection
    // could pick either encoding; either way the bytes must come back unchanged.
    for (const auto &c : cases) {
        WritingRig run;
        run.put(QStringLiteral("稿.txt"), c.bytes);
        run.openByMenu(QStringLiteral("稿.txt"));
        ASSERT_TRUE(run.writing()) << c.name;
        run.prompter().script(PromptAnswer::Yes);
        EXPECT_EQ(run.clickSave(), Outcome::Saved) << c.name;
        EXPECT_EQ(run.bytesOf(QStringLiteral("稿.txt")), c.bytes) << c.name;
        EXPECT_FALSE(run.writing()) << c.name;
        // The overwrite question is the only prompt: none of these files raises an inexact
        // warning.
        EXPECT_EQ(run.prompter().texts(), QStringList{DocumentFlows::kOverwriteQuestion}) << c.name;
    }
}

// saveBeforeExit returns whether the program may end. A new document always enters the save flow,
// even untouched. An opened one does so only when its file, read as opened, no longer holds the
// text, so an unchanged UTF-8 file with LF does not ask.
TEST(DocumentFlows, ShutDownRunsTheSaveFlowOnlyWhenTheFileNoLongerHoldsTheText)
{
    enum class Doc { None, New, OpenedTxt, OpenedUtf8Lf, OpenedQmf };
    const struct {
        const char *name;
        Doc doc;
        bool edited;
        bool asks;
    } cases[] = {
        {"not writing", Doc::None, false, false},
        {"new, untouched", Doc::New, false, true},
        {"new, typed", Doc::New, true, true},
        {"opened txt, unchanged", Doc::OpenedTxt, false, false},
        {"opened UTF-8 with LF, unchanged", Doc::OpenedUtf8Lf, false, false},
        {"opened qmf, unchanged", Doc::OpenedQmf, false, false},
        {"opened txt, changed", Doc::OpenedTxt, true, true},
        {"opened qmf, changed", Doc::OpenedQmf, true, true},
    };
    for (const auto &c : cases) {
        WritingRig run;
        switch (c.doc) {
        case Doc::None: break;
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
        const QString text = run.view.text;
        run.prompter().clear();
        // Writing state is captured so the test can check that shutdown left it as it was.
        const bool wasWriting = run.session.isWriting();
        // Asked, the writer cancels: the program may not end, and the writing goes on.
        if (c.asks)
            script(run.prompter(), c.doc == Doc::New ? Reply(Cancelled{}) : Reply(PromptAnswer::Cancel));
        EXPECT_EQ(run.flows.saveBeforeExit(), !c.asks) << c.name;
        EXPECT_EQ(run.writing(), wasWriting) << c.name;
        EXPECT_TRUE(run.prompter().scriptDone()) << c.name;
        // Cases that do not ask must show no prompt at all.
        if (!c.asks)
            EXPECT_TRUE(run.prompter().records().empty()) << c.name;
        else if (c.doc == Doc::New)
            EXPECT_EQ(run.recordsOf(Kind::SaveFile).size(), 1u) << c.name;
        else
            EXPECT_EQ(run.prompter().texts(), QStringList{DocumentFlows::kOverwriteQuestion}) << c.name;
        EXPECT_EQ(run.view.text, text) << c.name;
    }
}

// A failed write keeps the old file, the text and writing mode. The message names the target and
// carries the hint about unsaved text.
TEST(DocumentFlows, AFailedWriteKeepsTheOriginalTheTextAndWritingMode)
{
    enum class Doc { Opened, New };
    const struct {
        const char *name;
        Doc doc;
    } cases[] = {
        {"overwriting a file whose folder was replaced", Doc::Opened},
        {"a new document to a path that is a folder", Doc::New},
    };
    const QByteArray original = gbk(QStringLiteral("原稿\r\n"));
    for (const auto &c : cases) {
        WritingRig run;
        QDir program(run.ctx.programDir());
        QString target;
        if (c.doc == Doc::Opened) {
            ASSERT_TRUE(program.mkdir(QStringLiteral("书")));
            run.put(QStringLiteral("书/稿.txt"), original);
            run.openByMenu(QStringLiteral("书/稿.txt"));
            run.type(QStringLiteral("续写"));
            // The folder moves away and a plain file takes its name: nothing can be written there.
            ASSERT_TRUE(program.rename(QStringLiteral("书"), QStringLiteral("书.moved")));
            run.put(QStringLiteral("书"), "not a folder");
            target = run.path(QStringLiteral("书/稿.txt"));
            // 是 overwrites the opened path, whose folder is now a file.
            run.prompter().script(PromptAnswer::Yes);
        } else {
            run.startNew(QStringLiteral("新"), QStringLiteral("续写"));
            // A folder already takes the name chosen in the save dialog.
            ASSERT_TRUE(program.mkdir(QStringLiteral("占.txt")));
            target = run.path(QStringLiteral("占.txt"));
            run.prompter().script(target);
        }
        run.prompter().clear();
        EXPECT_EQ(run.clickSave(), Outcome::Failed) << c.name;

        // The opened case shows the overwrite question before the failure message. The new case
        // shows only the failure, since the save dialog adds no text.
        ASSERT_EQ(run.prompter().texts().size(), c.doc == Doc::Opened ? 2 : 1) << c.name;
        const QString message = run.prompter().texts().last();
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(target))) << str(message);
        EXPECT_TRUE(message.contains(DocumentFlows::unsavedTextHint())) << str(message);
        EXPECT_EQ(run.prompter().last().caption, QStringLiteral("Penmoor"));
        EXPECT_TRUE(run.writing()) << c.name;
        EXPECT_TRUE(run.view.text.endsWith(QStringLiteral("续写"))) << str(run.view.text);
        if (c.doc == Doc::Opened) {
            // The original sits whole in the moved folder, and the session still names the path
            // that failed.
            EXPECT_EQ(run.bytesOf(QStringLiteral("书.moved/稿.txt")), original);
            EXPECT_EQ(run.session.openedFilePath(), target);
        } else {
            EXPECT_TRUE(QFileInfo(target).isDir());
        }
    }
}

// At shutdown, a failed 是 reports the error and asks the overwrite question again. 否 and a new
// path then save the text, and exit is allowed.
TEST(DocumentFlows, AFailedSaveAtShutDownOffersTheSaveFlowAgain)
{
    WritingRig run;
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
    EXPECT_TRUE(run.flows.saveBeforeExit());
    const QStringList texts = run.prompter().texts();
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts.at(0), DocumentFlows::kOverwriteQuestion);
    EXPECT_TRUE(texts.at(1).contains(DocumentFlows::unsavedTextHint()));
    EXPECT_EQ(texts.at(2), DocumentFlows::kOverwriteQuestion);
    // The rescued file holds the original line plus the typed text, joined with CR LF.
    EXPECT_EQ(run.bytesOf(QStringLiteral("救回.txt")), gbk(QStringLiteral("原稿\r\n续写")));
    EXPECT_TRUE(run.prompter().scriptDone());
    EXPECT_FALSE(run.writing());
}

// A file the editor cannot hold exactly opens with a warning. Overwriting it needs a second
// OK/Cancel question, whether it is reached by 是 or by choosing the same path after 否.
TEST(DocumentFlows, AFileTheEditorCannotHoldExactlySaysSoAndAsksAgainBeforeOverwriting)
{
    const struct {
        const char *name;
        QByteArray bytes;
        QString mentions;  // what the warning names
    } cases[] = {
        {"cut short by a zero byte", gbk(QStringLiteral("前文")) + QByteArray("\0后面的字节", 14), QStringLiteral("零字节")},
        {"a lead byte without its partner", gbk(QStringLiteral("前文")) + QByteArray("\x81" " ") + gbk(QStringLiteral("后")),
         QStringLiteral("不是能识别的文字")},
        {"a lead byte at the end", gbk(QStringLiteral("前文")) + QByteArray("\x81"), QStringLiteral("不是能识别的文字")},
        {"both", gbk(QStringLiteral("前")) + QByteArray("\xFF\0tail", 6), QStringLiteral("零字节之后的内容和这些字节")},
    };
    // A lead byte followed by a space, or ending the file, forms no character. The last case
    // combines a stray byte with a zero byte.
    for (const auto &c : cases) {
        WritingRig run;
        const QString path = run.put(QStringLiteral("半.txt"), c.bytes);
        // The expected text and format come from the codec, so the test pins down the warning and
        // the flow, not how the bytes are repaired.
        const DecodedDocument decoded = DocumentCodec::decodePlain(c.bytes);
        run.openByMenu(QStringLiteral("半.txt"));
        EXPECT_EQ(run.view.text, decoded.text) << c.name;
        EXPECT_TRUE(run.session.openedTextInexact()) << c.name;
        const QString warning = DocumentFlows::inexactFileWarning(path, decoded);
        EXPECT_EQ(run.prompter().texts(), QStringList{warning}) << c.name;
        EXPECT_TRUE(warning.contains(QDir::toNativeSeparators(path))) << str(warning);
        EXPECT_TRUE(warning.contains(c.mentions)) << str(warning);
        // A plain file's warning must not speak of a password.
        EXPECT_FALSE(warning.contains(QStringLiteral("密码"))) << str(warning);

        run.prompter().clear();
        run.prompter().script(PromptAnswer::Yes);
        run.prompter().script(PromptAnswer::Cancel);
        // 是, then Cancel to the second question: nothing is written and writing goes on.
        EXPECT_EQ(run.clickSave(), Outcome::Cancelled) << c.name;
        EXPECT_EQ(run.prompter().texts(), (QStringList{DocumentFlows::kOverwriteQuestion, DocumentFlows::inexactOverwriteQuestion(path)}))
            << c.name;
        EXPECT_EQ(run.prompter().last().buttons, PromptButtons::OkCancel) << c.name;
        EXPECT_EQ(run.bytesOf(QStringLiteral("半.txt")), c.bytes) << c.name;
        EXPECT_TRUE(run.writing()) << c.name;

        // "否" and the opened file chosen again in the save dialog asks the same.
        run.prompter().clear();
        run.prompter().script(PromptAnswer::No);
        // The save dialog returns the opened path itself, which leads to the same second question.
        run.prompter().script(path);
        run.prompter().script(PromptAnswer::Cancel);
        EXPECT_EQ(run.clickSave(), Outcome::Cancelled) << c.name;
        EXPECT_EQ(run.prompter().texts(), (QStringList{DocumentFlows::kOverwriteQuestion, DocumentFlows::inexactOverwriteQuestion(path)}))
            << c.name;
        EXPECT_EQ(run.bytesOf(QStringLiteral("半.txt")), c.bytes) << c.name;
        EXPECT_TRUE(run.writing()) << c.name;

        run.prompter().clear();
        run.prompter().script(PromptAnswer::Yes);
        // OK to the second question writes the editor's text in the opened format. Whatever was
        // lost at opening is then lost from the file too.
        run.prompter().script(PromptAnswer::Ok);
        EXPECT_EQ(run.clickSave(), Outcome::Saved) << c.name;
        EXPECT_EQ(run.bytesOf(QStringLiteral("半.txt")), DocumentCodec::encodeText(decoded.text, decoded.format)) << c.name;
        EXPECT_FALSE(run.writing()) << c.name;
    }
}

// Shutdown leaves an inexact file alone when the text is unchanged, because matching is against
// the file as opened, not against its raw bytes.
TEST(DocumentFlows, AnUnchangedFileTheEditorCannotHoldExactlyIsLeftAloneAtShutDown)
{
    for (const QByteArray &bytes : {QByteArray("a\0b", 3), QByteArray("a\x81" " b"), QByteArray("\xA2\xE3")}) {
        WritingRig run;
        run.put(QStringLiteral("z.txt"), bytes);
        run.openByMenu(QStringLiteral("z.txt"));
        // Each opening first shows its inexact warning, which is then cleared.
        ASSERT_EQ(run.prompter().texts().size(), 1) << bytes.toHex().toStdString();
        run.prompter().clear();
        EXPECT_TRUE(run.flows.saveBeforeExit()) << bytes.toHex().toStdString();
        EXPECT_TRUE(run.prompter().records().empty()) << bytes.toHex().toStdString();
        EXPECT_EQ(run.bytesOf(QStringLiteral("z.txt")), bytes);
    }
}

// A file over the size or line limit is refused with a message by every way in, and the welcome
// state stays.
TEST(DocumentFlows, AFileTooLargeForTheEditorIsRefusedWithAMessage)
{
    // 50 × 1024 × 1024 = 52428800 bytes. The message must show this as 50.0 MB next to the 16 MB
    // limit.
    const qint64 hugeSize = 50 * 1024 * 1024;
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
    // Cases are taken by reference so that each message, built inside the loop, is kept for the
    // checks after it.
    for (Case &c : cases) {
        for (const Way way : {Way::Menu, Way::Drop, Way::CommandLine}) {
            WritingRig run;
            if (c.file.startsWith(QStringLiteral("长"))) {
                // A file of only newlines, one more than kMostOpenableLines of them.
                run.put(c.file, QByteArray(manyLines, '\n'));
                c.message = DocumentFlows::tooManyLinesMessage(run.path(c.file), manyLines);
            } else {
                // A sparse file: only its size matters here.
                QFile file(run.path(c.file));
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                ASSERT_TRUE(file.resize(hugeSize));
                c.message = DocumentFlows::tooLargeMessage(run.path(c.file), hugeSize);
            }
            if (way == Way::Menu)
                run.openByMenu(c.file);
            else if (way == Way::Drop)
                run.drop({c.file});
            else
                run.flows.openCommandLineFile(run.path(c.file));
            EXPECT_EQ(run.prompter().texts(), QStringList{c.message}) << c.name << int(way);
            EXPECT_EQ(run.prompter().last().caption, QStringLiteral("Penmoor")) << c.name << int(way);
            EXPECT_TRUE(run.prompter().scriptDone()) << c.name << int(way);
            EXPECT_FALSE(run.writing()) << c.name << int(way);
            EXPECT_EQ(run.view.text, WritingMode::welcomeText()) << c.name << int(way);
            EXPECT_TRUE(run.view.titleText.isEmpty()) << c.name << int(way);
            EXPECT_TRUE(run.session.openedFilePath().isEmpty()) << c.name << int(way);
            EXPECT_EQ(run.qmfStamp(), QString()) << c.name << int(way);
        }
    }
    EXPECT_TRUE(cases[0].message.contains(QStringLiteral("50.0 MB"))) << str(cases[0].message);
    EXPECT_TRUE(cases[0].message.contains(QStringLiteral("16 MB"))) << str(cases[0].message);
    EXPECT_TRUE(cases[1].message.contains(QString::number(manyLines))) << str(cases[1].message);
}

TEST(DocumentFlows, TheLimitsThemselvesStillOpen)
{
    // At the limits exactly, the file opens: only what lies beyond is refused.
    const struct {
        const char *name;
        QString file;
        QByteArray bytes;
    } cases[] = {
        {"exactly the most lines", QStringLiteral("满.txt"), QByteArray(DocumentFlows::kMostOpenableLines, '\n')},
        {"exactly the largest size", QStringLiteral("大.txt"), QByteArray(DocumentFlows::kLargestOpenableFile, 'a')},
    };
    for (const auto &c : cases) {
        WritingRig run;
        run.put(c.file, c.bytes);
        run.drop({c.file});
        EXPECT_TRUE(run.prompter().texts().isEmpty()) << c.name;
        EXPECT_TRUE(run.writing()) << c.name;
        // Each byte here becomes one character, so the text length equals the byte count.
        EXPECT_EQ(run.view.text.size(), c.bytes.size()) << c.name;
    }
}

// Unlike the open command, the command line opens upper-case suffixes as plain text. Only an exact
// .qmf is deciphered, and a .wav is played.
TEST(DocumentFlows, TheCommandLineDecryptsAQmfPlaysAWavAndReadsTheRestAsText)
{
    const struct {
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
        {QStringLiteral("c.wav"), QByteArray("RIFF"), {}, false, {}, {}},
    };
    for (const auto &c : cases) {
        WritingRig run;
        run.put(c.name, c.bytes);
        for (const Reply &reply : c.then)
            script(run.prompter(), reply);
        run.flows.openCommandLineFile(run.path(c.name));
        EXPECT_TRUE(run.prompter().scriptDone()) << str(c.name);
        EXPECT_TRUE(run.prompter().texts().isEmpty()) << str(c.name);
        EXPECT_EQ(run.writing(), c.writing) << str(c.name);
        EXPECT_EQ(run.played, c.writing ? QStringList() : QStringList{run.path(c.name)}) << str(c.name);
        if (!c.writing) {
            EXPECT_EQ(run.view.text, WritingMode::welcomeText()) << str(c.name);
            EXPECT_TRUE(run.session.openedFilePath().isEmpty()) << str(c.name);
            continue;
        }
        EXPECT_EQ(run.view.text, c.text) << str(c.name);
        EXPECT_EQ(run.view.titleText, c.title) << str(c.name);
        // The stamp is set only for the exact lowercase .qmf.
        EXPECT_EQ(run.qmfStamp(), c.name == QStringLiteral("c.qmf") ? kToday : QString()) << str(c.name);
        EXPECT_EQ(run.session.openedFilePath(), run.path(c.name));
        EXPECT_TRUE(run.session.documentOpened());

        // Saved back unchanged with 是, the file is as it was (the qmf under the same password).
        run.prompter().clear();
        run.prompter().script(PromptAnswer::Yes);
        // Re-saving the .qmf asks for the password again, and the same password reproduces the
        // original bytes.
        if (c.name == QStringLiteral("c.qmf"))
            run.prompter().script(QStringLiteral("令"));
        EXPECT_EQ(run.clickSave(), Outcome::Saved) << str(c.name);
        EXPECT_EQ(run.bytesOf(c.name), c.bytes) << str(c.name);
        EXPECT_TRUE(run.prompter().scriptDone()) << str(c.name);
    }
}

// Missing files, dangling links, folders, FIFOs and device links are reported with their reason by
// every way in, and nothing else happens.
TEST(DocumentFlows, AFileThatCannotBeReadIsReportedAndChangesNothing)
{
    enum class Way { Menu, Drop, CommandLine };
    enum class Setup { Nothing, Folder, Fifo, LinkToDevice, DanglingLink };
    const struct {
        const char *name;
        QString file;
        Setup setup;
        QString reason;
    } cases[] = {
        {"missing text", QStringLiteral("稿.txt"), Setup::Nothing, QStringLiteral("文件不存在")},
        {"missing encrypted", QStringLiteral("稿.qmf"), Setup::Nothing, QStringLiteral("文件不存在")},
        {"a link to nothing", QStringLiteral("稿.txt"), Setup::DanglingLink, QStringLiteral("文件不存在")},
        {"a folder", QStringLiteral("稿.txt"), Setup::Folder, QStringLiteral("这是一个文件夹")},
        // Opening either would wait for a writer that never comes, or read without end.
        {"a FIFO", QStringLiteral("稿.txt"), Setup::Fifo, QStringLiteral("这不是一个普通文件")},
        {"an encrypted FIFO", QStringLiteral("稿.qmf"), Setup::Fifo, QStringLiteral("这不是一个普通文件")},
        {"a link to an endless device", QStringLiteral("稿.txt"), Setup::LinkToDevice, QStringLiteral("这不是一个普通文件")},
    };
    for (const auto &c : cases) {
        for (const Way way : {Way::Menu, Way::Drop, Way::CommandLine}) {
            WritingRig run;
            const QString path = run.path(c.file);
            // The dangling link points at a file that is never created, so it reads as missing.
            switch (c.setup) {
            case Setup::Nothing: break;
            case Setup::Folder: ASSERT_TRUE(QDir().mkdir(path)); break;
            case Setup::Fifo: ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); break;
            case Setup::LinkToDevice: ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path)); break;
            case Setup::DanglingLink: ASSERT_TRUE(QFile::link(run.path(QStringLiteral("gone.txt")), path)); break;
            }
            if (way == Way::Menu)
                run.openByMenu(c.file);
            else if (way == Way::Drop)
                run.drop({c.file});
            else
                run.flows.openCommandLineFile(path);

            const std::string at = std::string(c.name) + " / way " + std::to_string(int(way));
            // The expected message is built from the same path and reason, and must contain both.
            const QString message = DocumentFlows::unreadableFileMessage(path, c.reason);
            EXPECT_EQ(run.prompter().texts(), QStringList{message}) << at;
            EXPECT_TRUE(message.contains(QDir::toNativeSeparators(path)) && message.contains(c.reason)) << str(message);
            EXPECT_EQ(run.prompter().last().caption, QStringLiteral("Penmoor")) << at;
            // No password window: nothing was there to decipher.
            EXPECT_TRUE(run.recordsOf(Kind::Password).empty()) << at;
            EXPECT_TRUE(run.prompter().scriptDone()) << at;
            EXPECT_FALSE(run.writing()) << at;
            // The rig recorded no change of mode.
            EXPECT_TRUE(run.modes.empty()) << at;
            EXPECT_EQ(run.view.text, WritingMode::welcomeText()) << at;
            EXPECT_TRUE(run.view.titleText.isEmpty()) << at;
            EXPECT_TRUE(run.session.title().isEmpty()) << at;
            EXPECT_TRUE(run.session.openedFilePath().isEmpty()) << at;
            EXPECT_EQ(run.qmfStamp(), QString()) << at;
        }
    }
}

// While writing, the busy check comes before any read. Both the missing file and the folder get
// the busy message rather than an unreadable one.
TEST_F(DocumentFlowsTest, AnUnreadableFileDroppedWhileWritingLeavesTheDocumentAlone)
{
    run.startNew(QStringLiteral("第一章"), QStringLiteral("风起"));
    ASSERT_TRUE(QDir(run.ctx.programDir()).mkdir(QStringLiteral("卷.txt")));
    run.drop({QStringLiteral("无.txt"), QStringLiteral("卷.txt")});
    // Writing comes first: the writer is told to save, as for any document.
    EXPECT_EQ(run.prompter().texts(), (QStringList{kBusy, kBusy}));
    EXPECT_TRUE(run.writing());
    EXPECT_EQ(run.view.text, QStringLiteral("第一章\n风起"));
    EXPECT_TRUE(run.session.openedFilePath().isEmpty());
}
