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
using Outcome = DocumentSaver::SaveOutcome;
using DocumentOpenerTest = WritingRigTest;

const QString kBusy = QStringLiteral("正在编辑文本呢，一心不能二用哦，赶紧保存再试吧");
const QString kUnsupported = QStringLiteral("目前仅支持txt/qmf文本和wav音频文件拖拽。");
const QStringList kOpenFilters = {QStringLiteral("——下拉选择文件种类—— (*.txt *.qmf *.pmseal *.wav)"), QStringLiteral("文本文档（*.txt） (*.txt)"),
                                  QStringLiteral("Penmoor加密文档（*.qmf） (*.qmf)"),
                                  QStringLiteral("Penmoor强加密文档（*.pmseal） (*.pmseal)"),
                                  QStringLiteral("音乐文件（*.wav） (*.wav)")};

}  // namespace

TEST(DocumentOpener, TheOpenCommandTakesTxtQmfAndWavAndIgnoresTheRest)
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
    for (const auto &c : cases) {
        WritingRig run;
        const QString welcome = run.view.text;
        run.put(c.name, c.bytes);
        run.openByMenu(c.name, c.then);

        ASSERT_EQ(run.recordsOf(Kind::OpenFile).size(), 1u);
        const FileDialogRequest request = run.recordsOf(Kind::OpenFile)[0].file;
        EXPECT_EQ(request.directory, run.ctx.programDir());
        EXPECT_EQ(request.filters, kOpenFilters);
        EXPECT_TRUE(request.defaultSuffix.isEmpty());
        EXPECT_TRUE(run.prompter().scriptDone()) << str(c.name);
        EXPECT_TRUE(run.prompter().texts().isEmpty()) << str(c.name);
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
        EXPECT_EQ(run.qmfStamp(), c.name.endsWith(QStringLiteral(".qmf")) ? kRigToday : QString()) << str(c.name);
    }
}

TEST_F(DocumentOpenerTest, ACancelledOpenDialogStillMarksTheDocumentOpened)
{
    run.prompter().script(Cancelled{});
    run.opener.chooseAndOpen();
    EXPECT_TRUE(run.session.documentOpened());
    EXPECT_FALSE(run.writing());
    EXPECT_EQ(run.view.text, WritingMode::welcomeText());
    EXPECT_TRUE(run.prompter().texts().isEmpty());
}

TEST_F(DocumentOpenerTest, TheOpenCommandRefusesADocumentWhileWriting)
{
    // The menu item is disabled while writing; the playback panel's open button is not.
    run.startNew(QStringLiteral("正在写"), QStringLiteral("别动"));
    for (const QString &name : {QStringLiteral("另.txt"), QStringLiteral("另.qmf")}) {
        run.put(name, QByteArray("other"));
        run.prompter().clear();
        run.prompter().script(run.path(name));
        run.opener.chooseAndOpen();
        EXPECT_EQ(run.prompter().texts(), QStringList{kBusy}) << str(name);
        EXPECT_EQ(run.prompter().last().caption, QStringLiteral("Penmoor"));
        EXPECT_TRUE(run.prompter().scriptDone()) << str(name);
        EXPECT_EQ(run.view.text, QStringLiteral("正在写\n别动"));
        EXPECT_EQ(run.view.titleText, QStringLiteral("正在写"));
        EXPECT_TRUE(run.session.openedFilePath().isEmpty());
        EXPECT_TRUE(run.writing());
        EXPECT_EQ(run.qmfStamp(), QString()) << str(name);
    }
}

TEST(DocumentOpener, DroppedFilesOpenPlayOrAreRefusedInAndOutOfWritingMode)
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
        const std::string name = str(c.name) + (c.whileWriting ? " while writing" : " idle");
        WritingRig run;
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
        if (!c.openedText.isNull()) {
            EXPECT_TRUE(run.writing()) << name;
            EXPECT_EQ(run.view.text, c.openedText) << name;
            EXPECT_EQ(run.view.titleText, QStringLiteral("x")) << name;
            EXPECT_EQ(run.session.title(), QStringLiteral("x")) << name;
            EXPECT_EQ(run.session.openedFilePath(), run.path(c.name)) << name;
        } else {
            EXPECT_EQ(run.writing(), c.whileWriting) << name;
            EXPECT_EQ(run.view.text, before) << name;
            EXPECT_EQ(run.view.titleText, titleBefore) << name;
            EXPECT_TRUE(run.session.openedFilePath().isEmpty()) << name;
        }
        EXPECT_EQ(run.qmfStamp(), c.name == QStringLiteral("x.qmf") && !c.whileWriting ? kRigToday : QString()) << name;
    }
}

TEST_F(DocumentOpenerTest, EachFileOfAMultipleDropIsHandledOnItsOwn)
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

TEST(DocumentOpener, AQmfOpensUnderWhateverPasswordIsGivenAndIsMarkedUsed)
{
    const QString text = QStringLiteral("第一句。\r\n第二句，稍长一些的文字，好让错误的密码也有机会解出零字节来。");
    const struct {
        const char *name;
        std::vector<Reply> password;
        QByteArray key;
    } cases[] = {
        {"right password", {QStringLiteral("对")}, qmfKey(QStringLiteral("对"))},
        {"wrong password", {QStringLiteral("错")}, qmfKey(QStringLiteral("错"))},
        {"window closed: the empty password stays", {Cancelled{}}, qmfKey(QString())},
    };
    for (const auto &c : cases) {
        WritingRig run;
        const QByteArray file = encrypted(text, QStringLiteral("对"));
        const QString path = run.put(QStringLiteral("信.qmf"), file);
        run.openByMenu(QStringLiteral("信.qmf"), c.password);
        const DecodedDocument expected = DocumentCodec::decodeEncrypted(file, c.key);
        EXPECT_EQ(run.view.text, expected.text) << c.name;
        EXPECT_EQ(run.session.documentKey(), c.key) << c.name;
        // Garbled by a wrong password, the text is not the file's: the writer is told so.
        EXPECT_EQ(expected.holdsExactText(), c.key == qmfKey(QStringLiteral("对"))) << c.name;
        EXPECT_EQ(run.prompter().texts(), expected.holdsExactText() ? QStringList()
                                                                    : QStringList{DocumentMessages::inexactFileWarning(path, expected)})
            << c.name;
        EXPECT_EQ(run.session.openedTextInexact(), !expected.holdsExactText()) << c.name;
        EXPECT_EQ(run.qmfStamp(), kRigToday) << c.name;
        EXPECT_TRUE(run.writing()) << c.name;
        EXPECT_TRUE(run.prompter().scriptDone()) << c.name;
    }
}

TEST(DocumentOpener, AFileTooLargeForTheEditorIsRefusedWithAMessage)
{
    const qint64 hugeSize = 50 * 1024 * 1024;
    const qsizetype manyLines = DocumentOpener::kMostOpenableLines + 1;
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
            WritingRig run;
            if (c.file.startsWith(QStringLiteral("长"))) {
                run.put(c.file, QByteArray(manyLines, '\n'));
                c.message = DocumentMessages::tooManyLinesMessage(run.path(c.file), manyLines);
            } else {
                // A sparse file: only its size matters here.
                QFile file(run.path(c.file));
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                ASSERT_TRUE(file.resize(hugeSize));
                c.message = DocumentMessages::tooLargeMessage(run.path(c.file), hugeSize);
            }
            if (way == Way::Menu)
                run.openByMenu(c.file);
            else if (way == Way::Drop)
                run.drop({c.file});
            else
                run.opener.open(run.path(c.file), OpenSource::CommandLine);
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

TEST(DocumentOpener, TheLimitsThemselvesStillOpen)
{
    // At the limits exactly, the file opens: only what lies beyond is refused.
    const struct {
        const char *name;
        QString file;
        QByteArray bytes;
    } cases[] = {
        {"exactly the most lines", QStringLiteral("满.txt"), QByteArray(DocumentOpener::kMostOpenableLines, '\n')},
        {"exactly the largest size", QStringLiteral("大.txt"), QByteArray(DocumentOpener::kLargestOpenableFile, 'a')},
    };
    for (const auto &c : cases) {
        WritingRig run;
        run.put(c.file, c.bytes);
        run.drop({c.file});
        EXPECT_TRUE(run.prompter().texts().isEmpty()) << c.name;
        EXPECT_TRUE(run.writing()) << c.name;
        EXPECT_EQ(run.view.text.size(), c.bytes.size()) << c.name;
    }
}

TEST(DocumentOpener, TheCommandLineDecryptsAQmfPlaysAWavAndReadsTheRestAsText)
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
        run.opener.open(run.path(c.name), OpenSource::CommandLine);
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
        EXPECT_EQ(run.qmfStamp(), c.name == QStringLiteral("c.qmf") ? kRigToday : QString()) << str(c.name);
        EXPECT_EQ(run.session.openedFilePath(), run.path(c.name));
        EXPECT_TRUE(run.session.documentOpened());

        // Saved back unchanged with 是, the file is as it was (the qmf under the same password).
        run.prompter().clear();
        run.prompter().script(PromptAnswer::Yes);
        if (c.name == QStringLiteral("c.qmf"))
            run.prompter().script(QStringLiteral("令"));
        EXPECT_EQ(run.clickSave(), Outcome::Saved) << str(c.name);
        EXPECT_EQ(run.bytesOf(c.name), c.bytes) << str(c.name);
        EXPECT_TRUE(run.prompter().scriptDone()) << str(c.name);
    }
}

TEST(DocumentOpener, AFileThatCannotBeReadIsReportedAndChangesNothing)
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
                run.opener.open(path, OpenSource::CommandLine);

            const std::string at = std::string(c.name) + " / way " + std::to_string(int(way));
            const QString message = DocumentMessages::unreadableFileMessage(path, c.reason);
            EXPECT_EQ(run.prompter().texts(), QStringList{message}) << at;
            EXPECT_TRUE(message.contains(QDir::toNativeSeparators(path)) && message.contains(c.reason)) << str(message);
            EXPECT_EQ(run.prompter().last().caption, QStringLiteral("Penmoor")) << at;
            // No password window: nothing was there to decipher.
            EXPECT_TRUE(run.recordsOf(Kind::Password).empty()) << at;
            EXPECT_TRUE(run.prompter().scriptDone()) << at;
            EXPECT_FALSE(run.writing()) << at;
            EXPECT_TRUE(run.modes.empty()) << at;
            EXPECT_EQ(run.view.text, WritingMode::welcomeText()) << at;
            EXPECT_TRUE(run.view.titleText.isEmpty()) << at;
            EXPECT_TRUE(run.session.title().isEmpty()) << at;
            EXPECT_TRUE(run.session.openedFilePath().isEmpty()) << at;
            EXPECT_EQ(run.qmfStamp(), QString()) << at;
        }
    }
}

TEST_F(DocumentOpenerTest, AnUnreadableFileDroppedWhileWritingLeavesTheDocumentAlone)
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
