/*
 * Tests the document saver through the WritingRig fixture, which drives the writing program in the
 * program folder and answers every dialog from a scripted prompter. Each test starts a new
 * document or opens a file, optionally types, and queues replies in the order the dialogs are
 * expected to appear. It then triggers a save with clickSave or the shutdown path with
 * saveBeforeExit. Finally it checks the recorded prompts, the exact bytes on disk, the view text
 * and whether writing mode is still on. The helpers gbk and encrypted build the expected file
 * contents.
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
using Outcome = DocumentSaver::SaveOutcome;
using DocumentSaverTest = WritingRigTest;

// The three filters the save dialog must offer, in this order; the test compares them as one list,
// so order and exact wording both matter.
const QStringList kSaveFilters = {QStringLiteral("文本文档（*.txt） (*.txt)"), QStringLiteral("Penmoor加密文档（*.qmf） (*.qmf)"),
                                  QStringLiteral("Penmoor强加密文档（*.pmseal） (*.pmseal)")};

}  // namespace

// Cancelling the save dialog for a new document must change nothing; the dialog itself must open
// in the program folder with the title as its file name and txt as the default suffix.
TEST_F(DocumentSaverTest, SavingANewDocumentAsksWhereInTheProgramFolderUnderItsTitle)
{
    // startNew puts the title and body into the view joined by a single LF, as the text check
    // below shows.
    run.startNew(QStringLiteral("第一章"), QStringLiteral("风起"));
    const int focusBefore = run.view.focusRequests;
    run.prompter().script(Cancelled{});
    EXPECT_EQ(run.clickSave(), Outcome::Cancelled);
    ASSERT_EQ(run.prompter().records().size(), 1u);
    const FileDialogRequest &request = run.prompter().last().file;
    EXPECT_EQ(run.prompter().last().kind, Kind::SaveFile);
    EXPECT_EQ(request.directory, run.ctx.programDir());
    EXPECT_EQ(request.fileName, QStringLiteral("第一章"));
    EXPECT_EQ(request.filters, kSaveFilters);
    EXPECT_EQ(request.defaultSuffix, QStringLiteral("txt"));
    // Cancelled: the text and the mode stay, and the writer is back in the text.
    EXPECT_TRUE(run.writing());
    EXPECT_EQ(run.view.text, QStringLiteral("第一章\n风起"));
    // The focus counter must grow, so a cancel hands keyboard focus back to the editor.
    EXPECT_GT(run.view.focusRequests, focusBefore);
    // The wildcard catches any file named after the title, whatever suffix it might have received.
    EXPECT_TRUE(QDir(run.ctx.programDir()).entryList({QStringLiteral("第一章*")}).isEmpty());
}

// Encryption is chosen by a case-sensitive ".qmf" anywhere in the path, not by the final suffix:
// "x.QMF" stays plain and "x.qmf.bak" is encrypted.
TEST(DocumentSaver, ANewDocumentIsEncryptedExactlyWhenItsPathHoldsDotQmf)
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
    // A fresh rig per case keeps one case's files, scripted replies and records from leaking into
    // the next.
    for (const auto &c : cases) {
        WritingRig run;
        // The password window takes over the window's colours.
        run.theme.background = 0x203040;
        run.theme.textColour = 0x00FF00;
        run.startNew(QStringLiteral("标题"), QStringLiteral("正文😀"));
        // Replies are consumed in order: first the save dialog's path, then a password only when
        // the path selects encryption.
        run.prompter().script(run.path(c.name));
        if (c.encrypted)
            run.prompter().script(QStringLiteral("密码"));
        EXPECT_EQ(run.clickSave(), Outcome::Saved) << str(c.name);
        // The view's LF becomes CR LF in the file; the plain case is GBK, and the encrypted case
        // is the cipher of that same text.
        const QString text = QStringLiteral("标题\r\n正文😀");
        EXPECT_EQ(run.bytesOf(c.name), c.encrypted ? encrypted(text, QStringLiteral("密码")) : gbk(text)) << str(c.name);
        const auto passwords = run.recordsOf(Kind::Password);
        ASSERT_EQ(passwords.size(), c.encrypted ? 1u : 0u) << str(c.name);
        if (c.encrypted) {
            // A brand-new document has no earlier password, so the password prompt starts empty.
            EXPECT_EQ(passwords[0].password.password, QString());
            EXPECT_EQ(passwords[0].password.backgroundColour, 0x203040u);
            EXPECT_EQ(passwords[0].password.labelColour, 0x00FF00u);
        }
        // A successful save ends writing, shows the farewell text and clears the session password.
        EXPECT_FALSE(run.writing()) << str(c.name);
        EXPECT_EQ(run.view.text, WritingMode::kFarewellText);
        EXPECT_TRUE(run.session.password().isEmpty());
        EXPECT_TRUE(run.prompter().scriptDone());
    }
}

// An opened file is first asked about with Yes/No/Cancel. Yes overwrites it. No leads to the save
// dialog, and closing that dialog is the same as Cancel: nothing is written and writing goes on.
TEST(DocumentSaver, SavingAnOpenedDocumentAsksWhetherToOverwrite)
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
    // Typing appends to the last line, so after the edit the file should hold "旧文\r\n第二行新增".
    const QByteArray original = gbk(QStringLiteral("旧文\r\n第二行"));
    for (const auto &c : cases) {
        WritingRig run;
        run.put(QStringLiteral("稿.txt"), original);
        run.openByMenu(QStringLiteral("稿.txt"));
        // Clearing drops the records made while opening, so the first record left is the overwrite
        // question.
        run.prompter().clear();
        run.type(QStringLiteral("新增"));
        run.prompter().script(c.answer);
        if (c.elsewhere)
            script(run.prompter(), c.elsewhere->isEmpty() ? Reply(Cancelled{}) : Reply(run.path(*c.elsewhere)));
        EXPECT_EQ(run.clickSave(), c.outcome) << c.name;

        ASSERT_FALSE(run.prompter().records().empty()) << c.name;
        const auto &question = run.prompter().records().front();
        EXPECT_EQ(question.caption, QStringLiteral("Penmoor"));
        EXPECT_EQ(question.text, QStringLiteral("覆盖原文件保存么？\r\n是：覆盖原文件 否：选择其他位置 取消：放弃保存\r\n"
                                                "如果想清空正在编辑的文件可以点击F12"));
        EXPECT_EQ(question.buttons, PromptButtons::YesNoCancel);
        const QByteArray edited = gbk(QStringLiteral("旧文\r\n第二行新增"));
        EXPECT_EQ(run.bytesOf(QStringLiteral("稿.txt")), c.then == Then::Overwritten ? edited : original) << c.name;
        if (c.elsewhere) {
            ASSERT_EQ(run.recordsOf(Kind::SaveFile).size(), 1u) << c.name;
            // The save dialog proposes the opened file's base name without its suffix.
            EXPECT_EQ(run.recordsOf(Kind::SaveFile).at(0).file.fileName, QStringLiteral("稿"));
        }
        if (c.then == Then::SavedElsewhere) {
            EXPECT_EQ(run.bytesOf(*c.elsewhere), edited);
        }
        EXPECT_EQ(run.writing(), c.then == Then::StillWriting) << c.name;
        if (c.then == Then::StillWriting) {
            // Staying in writing keeps the LF text in the view and the session still tied to the
            // opened file, so a later save targets it again.
            EXPECT_EQ(run.view.text, QStringLiteral("旧文\n第二行新增"));
            EXPECT_EQ(run.session.openedFilePath(), run.path(QStringLiteral("稿.txt")));
        } else {
            EXPECT_EQ(run.view.text, WritingMode::kFarewellText) << c.name;
            EXPECT_TRUE(run.session.openedFilePath().isEmpty()) << c.name;
        }
        EXPECT_TRUE(run.prompter().scriptDone()) << c.name;
    }
}

// When an opened qmf file is saved over, the password prompt is prefilled with the password used
// to open it. Confirming that password, or closing the window, writes under the old password;
// entering another password writes under the new one.
TEST(DocumentSaver, ReSavingAnOpenedQmfOffersThePasswordGivenAtOpening)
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
        run.openByMenu(QStringLiteral("日志.qmf"), {QStringLiteral("芝麻")});
        ASSERT_TRUE(run.writing()) << c.name;
        EXPECT_EQ(run.view.text, QStringLiteral("秘密\n"));
        EXPECT_EQ(run.view.titleText, QStringLiteral("日志"));
        EXPECT_EQ(run.qmfStamp(), kRigToday);
        // The session keeps the opening password as its GBK bytes, not as a QString.
        EXPECT_EQ(run.session.password(), gbk(QStringLiteral("芝麻")));

        run.type(QStringLiteral("开门"));
        run.prompter().clear();
        // The Yes answer to the overwrite question comes first; the password prompt follows it.
        run.prompter().script(PromptAnswer::Yes);
        script(run.prompter(), c.atSaving);
        EXPECT_EQ(run.clickSave(), Outcome::Saved) << c.name;
        const auto passwords = run.recordsOf(Kind::Password);
        ASSERT_EQ(passwords.size(), 1u) << c.name;
        // The prefill is the opening password in every case, including the one that then enters a
        // new password.
        EXPECT_EQ(passwords[0].password.password, QStringLiteral("芝麻")) << c.name;
        EXPECT_EQ(run.bytesOf(QStringLiteral("日志.qmf")), encrypted(QStringLiteral("秘密\r\n开门"), c.writtenUnder)) << c.name;
        EXPECT_FALSE(run.writing()) << c.name;
        // Even after saving under the opening password, the session password is cleared once
        // writing ends.
        EXPECT_TRUE(run.session.password().isEmpty()) << c.name;
    }
}

// When saving elsewhere, the new name decides the format: encrypted only for a qmf name.
// Overwriting keeps the opened file's format and encoding. A file that came out of a password, or
// went into one, ends up readable and writable by its owner alone.
TEST(DocumentSaver, SavingElsewhereTakesTheFormatFromTheNameAndOverwritingKeepsTheOpenedOne)
{
    const struct {
        const char *name;
        QString file;
        QByteArray bytes;
        std::vector<Reply> opening;  // after the open dialog
        QString savedAs;             // empty: 是, overwriting; otherwise 否 and this name
        std::optional<QString> password;  // asked for at saving
        QByteArray written;
        bool ownerOnly;  // the file written is its owner's alone: it came out of a password or went into one
    } cases[] = {
        {"a plain file whose name holds .qmf stays plain", QStringLiteral("稿.qmf.txt"), gbk(QStringLiteral("文\r\n本")), {},
         QString(), std::nullopt, gbk(QStringLiteral("文\r\n本改")), false},
        {"a qmf saved elsewhere as txt is plain GBK, and private", QStringLiteral("密.qmf"),
         encrypted(QStringLiteral("文\r\n本"), QStringLiteral("钥")), {QStringLiteral("钥")}, QStringLiteral("明.txt"), std::nullopt,
         gbk(QStringLiteral("文\r\n本改")), true},
        {"UTF-8 with LF saved elsewhere as qmf is enciphered GBK with CR LF", QStringLiteral("u.txt"),
         QStringLiteral("文\n本").toUtf8(), {}, QStringLiteral("u.qmf"), QStringLiteral("新"),
         encrypted(QStringLiteral("文\r\n本改"), QStringLiteral("新")), true},
        {"UTF-8 with LF saved elsewhere as txt stays UTF-8 with LF", QStringLiteral("u.txt"), QStringLiteral("文\n本").toUtf8(), {},
         QStringLiteral("v.txt"), std::nullopt, QStringLiteral("文\n本改").toUtf8(), false},
    };
    for (const auto &c : cases) {
        WritingRig run;
        run.put(c.file, c.bytes);
        run.openByMenu(c.file, c.opening);
        ASSERT_EQ(run.view.text, QStringLiteral("文\n本")) << c.name;
        run.type(QStringLiteral("改"));
        run.prompter().clear();
        // An empty savedAs means answering Yes and overwriting; otherwise No is answered and the
        // save dialog gets the new name.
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
        // Saving elsewhere must leave the source file's bytes untouched.
        if (target != c.file) {
            EXPECT_EQ(run.bytesOf(c.file), c.bytes) << c.name;
        }
        // Otherwise the file gets what any new file in the folder gets.
        QFile fresh(run.path(QStringLiteral("fresh")));
        ASSERT_TRUE(fresh.open(QIODevice::WriteOnly));
        fresh.close();
        const QFileDevice::Permissions plain = QFileInfo(fresh.fileName()).permissions();
        // Private files must have exactly owner read and write; Qt reports the current user's bits
        // as well, because the rig's user owns the file.
        EXPECT_EQ(QFileInfo(run.path(target)).permissions(),
                  c.ownerOnly ? (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser)
                              : plain)
            << c.name;
    }
}

// Opening a file and answering Yes without any edit must write back exactly the bytes that were
// read. This covers both line-end styles, a byte-order mark, no-break spaces, bytes valid in both
// GBK and UTF-8, the 0x80 byte named in its case, and an empty file.
TEST(DocumentSaver, OpenedFilesSaveBackByteIdenticalWithYes)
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
    for (const auto &c : cases) {
        WritingRig run;
        run.put(QStringLiteral("稿.txt"), c.bytes);
        run.openByMenu(QStringLiteral("稿.txt"));
        ASSERT_TRUE(run.writing()) << c.name;
        run.prompter().script(PromptAnswer::Yes);
        EXPECT_EQ(run.clickSave(), Outcome::Saved) << c.name;
        EXPECT_EQ(run.bytesOf(QStringLiteral("稿.txt")), c.bytes) << c.name;
        EXPECT_FALSE(run.writing()) << c.name;
        // The prompter is not cleared after opening, so this also proves that opening raised no
        // warning for any of these files.
        EXPECT_EQ(run.prompter().texts(), QStringList{DocumentMessages::kOverwriteQuestion}) << c.name;
    }
}

// At shutdown the saver asks only when no file holds the current text: a new document, even an
// untouched one, or an opened file that has been edited. In every other case saveBeforeExit
// returns true silently. Answering "back to writing" returns false and leaves both the mode and
// the text as they were.
TEST(DocumentSaver, ShutDownRunsTheSaveFlowOnlyWhenTheFileNoLongerHoldsTheText)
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
        // The writing state is captured first because the "not writing" case must stay out of
        // writing mode, just as the others must stay in it.
        const bool wasWriting = run.session.isWriting();
        // Asked, the writer goes back: the program may not end, and the writing goes on.
        if (c.asks)
            run.prompter().script(ScriptedPrompter::Choice{DocumentMessages::kBackToWriting});
        EXPECT_EQ(run.saver.saveBeforeExit(), !c.asks) << c.name;
        EXPECT_EQ(run.writing(), wasWriting) << c.name;
        EXPECT_TRUE(run.prompter().scriptDone()) << c.name;
        if (!c.asks) {
            EXPECT_TRUE(run.prompter().records().empty()) << c.name;
        } else {
            ASSERT_EQ(run.recordsOf(Kind::Choice).size(), 1u) << c.name;
            // A text with a file may be saved over it; one without is saved somewhere new.
            const QStringList answers = run.recordsOf(Kind::Choice).front().choice.choices;
            // A document with a file is offered "save over the file"; a new one is offered "save
            // new"; neither is offered both.
            EXPECT_EQ(answers.contains(DocumentMessages::kSaveOverFile), c.doc != Doc::New) << c.name;
            EXPECT_EQ(answers.contains(DocumentMessages::kSaveNew), c.doc == Doc::New) << c.name;
        }
        EXPECT_EQ(run.view.text, text) << c.name;
    }
}

// A write that cannot happen returns Failed. It shows a message naming the native path and the
// unsaved-text hint, keeps writing mode and the typed text, and leaves any original file
// untouched.
TEST(DocumentSaver, AFailedWriteKeepsTheOriginalTheTextAndWritingMode)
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
            run.prompter().script(PromptAnswer::Yes);
        } else {
            run.startNew(QStringLiteral("新"), QStringLiteral("续写"));
            // A folder named like a text file stands in the save dialog's path, so writing there
            // fails.
            ASSERT_TRUE(program.mkdir(QStringLiteral("占.txt")));
            target = run.path(QStringLiteral("占.txt"));
            run.prompter().script(target);
        }
        run.prompter().clear();
        EXPECT_EQ(run.clickSave(), Outcome::Failed) << c.name;

        // The opened case also recorded the overwrite question before the failure message; the new
        // case recorded only the failure message.
        ASSERT_EQ(run.prompter().texts().size(), c.doc == Doc::Opened ? 2 : 1) << c.name;
        const QString message = run.prompter().texts().last();
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(target))) << str(message);
        EXPECT_TRUE(message.contains(DocumentMessages::unsavedTextHint())) << str(message);
        EXPECT_EQ(run.prompter().last().caption, QStringLiteral("Penmoor"));
        EXPECT_TRUE(run.writing()) << c.name;
        EXPECT_TRUE(run.view.text.endsWith(QStringLiteral("续写"))) << str(run.view.text);
        if (c.doc == Doc::Opened) {
            EXPECT_EQ(run.bytesOf(QStringLiteral("书.moved/稿.txt")), original);
            // The session still points at the failed path, so a later save tries the same place
            // again.
            EXPECT_EQ(run.session.openedFilePath(), target);
        } else {
            EXPECT_TRUE(QFileInfo(target).isDir());
        }
    }
}

// If the save chosen at shutdown fails, the same choice is offered again. Here the second choice
// saves elsewhere, which succeeds and lets the program end.
TEST(DocumentSaver, AFailedSaveAtShutDownOffersTheSaveFlowAgain)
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
    // Saving over the file fails; the question comes again; saving elsewhere works.
    run.prompter().script(ScriptedPrompter::Choice{DocumentMessages::kSaveOverFile});
    run.prompter().script(ScriptedPrompter::Choice{DocumentMessages::kSaveElsewhere});
    run.prompter().script(run.path(QStringLiteral("救回.txt")));
    EXPECT_TRUE(run.saver.saveBeforeExit());
    EXPECT_EQ(run.recordsOf(Kind::Choice).size(), 2u);
    const QStringList texts = run.prompter().texts();
    // Choice prompts are not among texts(), so the single text here is the failure message from
    // the first attempt.
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts.at(0).contains(DocumentMessages::unsavedTextHint()));
    EXPECT_EQ(run.bytesOf(QStringLiteral("救回.txt")), gbk(QStringLiteral("原稿\r\n续写")));
    EXPECT_TRUE(run.prompter().scriptDone());
    EXPECT_FALSE(run.writing());
}

// A file whose bytes cannot all be decoded is warned about on opening: the warning names the path
// and the kind of problem, and never mentions a password. Any later overwrite of that path, by Yes
// or by choosing it again in the save dialog, needs an extra OK/Cancel. OK writes the decoded text
// re-encoded, so the undecodable bytes are lost.
TEST(DocumentSaver, AFileTheEditorCannotHoldExactlySaysSoAndAsksAgainBeforeOverwriting)
{
    // The byte arrays that contain a zero byte are given explicit lengths, so the constructor
    // keeps the bytes after the zero.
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
    for (const auto &c : cases) {
        WritingRig run;
        const QString path = run.put(QStringLiteral("半.txt"), c.bytes);
        // The expected text and format are computed directly by the codec, independent of the
        // rig's opening path.
        const DecodedDocument decoded = DocumentCodec::decodePlain(c.bytes);
        run.openByMenu(QStringLiteral("半.txt"));
        EXPECT_EQ(run.view.text, decoded.text) << c.name;
        EXPECT_TRUE(run.session.openedTextInexact()) << c.name;
        const QString warning = DocumentMessages::inexactFileWarning(path, decoded);
        EXPECT_EQ(run.prompter().texts(), QStringList{warning}) << c.name;
        EXPECT_TRUE(warning.contains(QDir::toNativeSeparators(path))) << str(warning);
        EXPECT_TRUE(warning.contains(c.mentions)) << str(warning);
        EXPECT_FALSE(warning.contains(QStringLiteral("密码"))) << str(warning);

        run.prompter().clear();
        run.prompter().script(PromptAnswer::Yes);
        run.prompter().script(PromptAnswer::Cancel);
        EXPECT_EQ(run.clickSave(), Outcome::Cancelled) << c.name;
        EXPECT_EQ(run.prompter().texts(), (QStringList{DocumentMessages::kOverwriteQuestion, DocumentMessages::inexactOverwriteQuestion(path)}))
            << c.name;
        // The extra question offers OK/Cancel, not the Yes/No/Cancel of the first question.
        EXPECT_EQ(run.prompter().last().buttons, PromptButtons::OkCancel) << c.name;
        EXPECT_EQ(run.bytesOf(QStringLiteral("半.txt")), c.bytes) << c.name;
        EXPECT_TRUE(run.writing()) << c.name;

        // "否" and the opened file chosen again in the save dialog asks the same.
        run.prompter().clear();
        run.prompter().script(PromptAnswer::No);
        run.prompter().script(path);
        // Here the scripted path is the opened file itself, so the same inexact-overwrite question
        // must follow the save dialog.
        run.prompter().script(PromptAnswer::Cancel);
        EXPECT_EQ(run.clickSave(), Outcome::Cancelled) << c.name;
        EXPECT_EQ(run.prompter().texts(), (QStringList{DocumentMessages::kOverwriteQuestion, DocumentMessages::inexactOverwriteQuestion(path)}))
            << c.name;
        EXPECT_EQ(run.bytesOf(QStringLiteral("半.txt")), c.bytes) << c.name;
        EXPECT_TRUE(run.writing()) << c.name;

        run.prompter().clear();
        run.prompter().script(PromptAnswer::Yes);
        run.prompter().script(PromptAnswer::Ok);
        EXPECT_EQ(run.clickSave(), Outcome::Saved) << c.name;
        // What is written is the decoded text encoded again in the detected format, not the
        // original bytes.
        EXPECT_EQ(run.bytesOf(QStringLiteral("半.txt")), DocumentCodec::encodeText(decoded.text, decoded.format)) << c.name;
        EXPECT_FALSE(run.writing()) << c.name;
    }
}

TEST(DocumentSaver, AnUnchangedFileTheEditorCannotHoldExactlyIsLeftAloneAtShutDown)
{
    // An inexact file that has not been edited must not trigger the shutdown question: shutdown
    // returns true, asks nothing and rewrites nothing. The zero-byte array needs its explicit
    // length of 3.
    for (const QByteArray &bytes : {QByteArray("a\0b", 3), QByteArray("a\x81" " b"), QByteArray("\xA2\xE3")}) {
        WritingRig run;
        run.put(QStringLiteral("z.txt"), bytes);
        run.openByMenu(QStringLiteral("z.txt"));
        // Opening must have shown exactly one message, the inexact-file warning, before the
        // records are cleared.
        ASSERT_EQ(run.prompter().texts().size(), 1) << bytes.toHex().toStdString();
        run.prompter().clear();
        EXPECT_TRUE(run.saver.saveBeforeExit()) << bytes.toHex().toStdString();
        EXPECT_TRUE(run.prompter().records().empty()) << bytes.toHex().toStdString();
        EXPECT_EQ(run.bytesOf(QStringLiteral("z.txt")), bytes);
    }
}

// New text documents are written in the encoding the writer chose (GBK unless setting.ini says
// "UTF-8"), and the save dialog says which; an encrypted document stays GBK, and an opened document
// keeps its own encoding wherever it is saved.
TEST(DocumentSaver, ANewTextDocumentIsSavedInTheChosenEncodingAndTheDialogSaysWhich)
{
    const QString text = QStringLiteral("第一章\n风起于青萍之末");
    const struct {
        // An absent value, "GBK" or an unknown value all give GBK; the "utf-8" case shows the
        // setting is matched regardless of letter case.
        QString stored;  // 文本设置/新文档编码, empty for absent
        QString name;
        QByteArray bytes;  // the file, empty for an encrypted one
        bool noteSaysUtf8;
    } cases[] = {
        {QString(), QStringLiteral("稿.txt"), GbkCodec::encode(QStringLiteral("第一章\r\n风起于青萍之末")), false},
        {QStringLiteral("GBK"), QStringLiteral("稿.txt"), GbkCodec::encode(QStringLiteral("第一章\r\n风起于青萍之末")), false},
        {QStringLiteral("乱码"), QStringLiteral("稿.txt"), GbkCodec::encode(QStringLiteral("第一章\r\n风起于青萍之末")), false},
        {QStringLiteral("UTF-8"), QStringLiteral("稿.txt"), text.toUtf8(), true},
        {QStringLiteral("utf-8"), QStringLiteral("稿"), text.toUtf8(), true},
        {QStringLiteral("UTF-8"), QStringLiteral("锁.qmf"), QByteArray(), true},
    };
    for (const auto &c : cases) {
        WritingRig run;
        if (!c.stored.isEmpty())
            run.settings.writeText(SettingSection::text, SettingKey::newDocumentEncoding, c.stored);
        run.view.titleText = QStringLiteral("第一章");
        // Writing starts with the title set beforehand, and the body is then placed straight into
        // the view. Its LF survives in UTF-8 output but becomes CR LF in GBK output.
        run.writingMode.startOrStopWriting();
        run.view.text = text;
        // The scripted path is used as given, so the name without a suffix is written without one.
        const QString path = run.path(c.name);
        run.prompter().script(path);
        if (c.bytes.isEmpty())
            run.prompter().script(QStringLiteral("密码"));
        ASSERT_EQ(run.clickSave(), Outcome::Saved) << str(c.name);
        const QString note = run.recordsOf(Kind::SaveFile).back().file.note;
        EXPECT_EQ(note.contains(QStringLiteral("以 UTF-8 编码保存")), c.noteSaysUtf8) << str(note);
        // The note must match the message for a new document in the chosen encoding. For the qmf
        // case it still says UTF-8, even though the encrypted content is GBK.
        EXPECT_EQ(note, DocumentMessages::saveEncodingNote(
                            DocumentFormat::newDocumentIn(c.noteSaysUtf8 ? DocumentFormat::Encoding::Utf8
                                                                          : DocumentFormat::Encoding::Gbk)));
        if (c.bytes.isEmpty()) {
            // The cipher text of the GBK text, as every encrypted document holds it.
            const QByteArray file = readWholeFile(path).value_or("<missing>");
            // Decrypting with the key derived from the GBK password must give GBK text with CR LF,
            // whatever the encoding setting says.
            EXPECT_EQ(decryptText(file, documentKey(GbkCodec::encode(QStringLiteral("密码")))),
                      GbkCodec::encode(QStringLiteral("第一章\r\n风起于青萍之末")));
        } else {
            EXPECT_EQ(readWholeFile(path).value_or("<missing>"), c.bytes) << str(c.name);
        }
    }

    // An opened GBK document saved elsewhere stays GBK whatever new documents get.
    WritingRig run;
    // With UTF-8 set for new documents, an opened GBK file saved under another name must still be
    // written in GBK, and its save dialog note must not claim UTF-8.
    run.settings.writeText(SettingSection::text, SettingKey::newDocumentEncoding, QStringLiteral("UTF-8"));
    run.put(QStringLiteral("旧.txt"), GbkCodec::encode(QStringLiteral("旧文\r\n一行")));
    run.openByMenu(QStringLiteral("旧.txt"));
    ASSERT_TRUE(run.writing());
    run.prompter().script(PromptAnswer::No);
    run.prompter().script(run.path(QStringLiteral("新.txt")));
    ASSERT_EQ(run.clickSave(), Outcome::Saved);
    EXPECT_EQ(run.bytesOf(QStringLiteral("新.txt")), GbkCodec::encode(QStringLiteral("旧文\r\n一行")));
    EXPECT_FALSE(run.recordsOf(Kind::SaveFile).back().file.note.contains(QStringLiteral("以 UTF-8 编码保存")));
}
