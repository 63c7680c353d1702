/*
 * Drives the sealed (.pmseal) document flows end to end through WritingRig. A scripted prompter
 * answers file, password and choice windows in order. Each test then checks the editor state, the
 * messages shown, how many password windows were asked and the bytes left on disk. One sealed file
 * is built once from a known password and text, and reused as input for the opening, damage,
 * naming and overwriting cases. Helpers unseal bytes with a password and read the salt field, so a
 * test can inspect what was written.
 */
#include "core/day_stamp.h"
#include "core/gbk_codec.h"
#include "documents/backup_copy.h"
#include "documents/document_codec.h"
#include "documents/document_key.h"
#include "documents/sealed_format.h"
#include "documents/text_cipher.h"
#include "documents/writing_rig.h"
#include "support/plain_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using Kind = ScriptedPrompter::Kind;
using Cancelled = ScriptedPrompter::Cancelled;
using Outcome = DocumentSaver::SaveOutcome;

// The password sealedFile is made with; tests use it as the right answer and anything else as
// wrong.
const QString kRight = QStringLiteral("对的口令");
// Holds characters beyond the basic plane, so both the UTF-8 round trip and the editor's surrogate
// pairs are exercised.
const QString kEditorText = QStringLiteral("第一句。🌸\n第二句，𠀀字。");  // as the editor holds it

// The plain text of a sealed save: UTF-8 with CR LF.
QByteArray savedBytes(const QString &text)
{
    // Copies the const argument so replace can run on it; each LF becomes CR LF before the UTF-8
    // encoding.
    return QString(text).replace(QLatin1Char('\n'), QLatin1String("\r\n")).toUtf8();
}

// Derived once: deriving a key takes about a second.
const QByteArray &sealedFile()
{
    // A function-local static, built on first use and shared by every test in the run. If
    // derivation yields no key it stays empty, which the first test that asserts on it reports.
    static const QByteArray file = [] {
        const std::shared_ptr<const SealingKey> key = SealingKey::deriveForNewFile(kRight.toUtf8());
        return key ? sealBytes(savedBytes(kEditorText), *key) : QByteArray();
    }();
    return file;
}

QByteArray unsealed(const QByteArray &file, const QString &password)
{
    // The variant holds the plain bytes only on success; any other outcome becomes a marker that
    // no saved text in these tests equals.
    const auto opened = unsealBytesWithPassword(file, password.toUtf8());
    const QByteArray *plain = std::get_if<QByteArray>(&opened);
    return plain ? *plain : QByteArray("<refused>");
}

QByteArray saltOf(const QByteArray &file)
{
    // Reads kSealedSaltSize bytes from offset 15, where this test takes the salt to lie in the
    // header.
    return file.mid(15, kSealedSaltSize);
}

QString wrongMessage(const QString &path)
{
    // The exact refusal for a wrong password or damaged file, with the path in native separators
    // and CR LF after the colon.
    return QStringLiteral("无法打开文件“%1”：\r\n密码错误或文件已损坏").arg(QDir::toNativeSeparators(path));
}

}  // namespace

// The empty password draws one message and a second window. After the save, the session keeps
// neither password nor key, and the rig no longer reports writing.
TEST(SealedFlows, ANewDocumentSavedAsPmsealIsSealedUnderANonEmptyPassword)
{
    WritingRig run;
    run.startNew(QStringLiteral("标题"), QStringLiteral("正文😀𠀀"));
    run.prompter().script(run.path(QStringLiteral("稿.pmseal")));
    run.prompter().script(QString());  // the empty password is refused
    run.prompter().script(kRight);
    EXPECT_EQ(run.clickSave(), Outcome::Saved);
    const QByteArray file = run.bytesOf(QStringLiteral("稿.pmseal"));
    EXPECT_TRUE(startsSealed(file));
    // The plain text joins title and body with a line break and is stored as UTF-8 with CR LF.
    EXPECT_EQ(unsealed(file, kRight), savedBytes(QStringLiteral("标题\n正文😀𠀀")));
    EXPECT_EQ(run.prompter().texts(), QStringList{DocumentMessages::kSealedNeedsPassword});
    const auto passwords = run.recordsOf(Kind::Password);
    ASSERT_EQ(passwords.size(), 2u);
    EXPECT_TRUE(passwords[0].password.sealed);
    EXPECT_FALSE(run.writing());
    EXPECT_TRUE(run.session.password().isEmpty());
    EXPECT_EQ(run.session.sealingKey(), nullptr);
    // scriptDone confirms every scripted answer was consumed, so no expected window was skipped.
    EXPECT_TRUE(run.prompter().scriptDone());
}

TEST(SealedFlows, ClosingThePasswordWindowCancelsASealedSaveAndWritingGoesOn)
{
    WritingRig run;
    run.startNew(QStringLiteral("标题"), QStringLiteral("正文"));
    run.prompter().script(run.path(QStringLiteral("稿.pmseal")));
    // Closing the password window after the file was chosen returns Cancelled, writes nothing and
    // shows no message.
    run.prompter().script(Cancelled{});
    EXPECT_EQ(run.clickSave(), Outcome::Cancelled);
    EXPECT_TRUE(run.writing());
    EXPECT_EQ(run.view.text, QStringLiteral("标题\n正文"));
    EXPECT_FALSE(QFileInfo::exists(run.path(QStringLiteral("稿.pmseal"))));
    EXPECT_TRUE(run.prompter().texts().isEmpty());
}

TEST(SealedFlows, AWrongPasswordShowsNothingAndTheWindowIsAskedAgain)
{
    // Stops here if key derivation failed and left sealedFile empty.
    ASSERT_FALSE(sealedFile().isEmpty());
    const struct {
        const char *name;
        std::vector<Reply> passwords;
        bool opens;
    } cases[] = {
        {"wrong, then right", {QStringLiteral("错的"), kRight}, true},
        {"wrong, then the window closed", {QStringLiteral("错的"), Cancelled{}}, false},
    };
    for (const auto &c : cases) {
        WritingRig run;
        const QString path = run.put(QStringLiteral("信.pmseal"), sealedFile());
        run.openByMenu(QStringLiteral("信.pmseal"), c.passwords);
        // In both rows the wrong first password brings the combined wrong-or-damaged message once,
        // and then a second password window.
        EXPECT_EQ(run.prompter().texts(), QStringList{wrongMessage(path)}) << c.name;
        EXPECT_EQ(run.recordsOf(Kind::Password).size(), 2u) << c.name;
        EXPECT_TRUE(run.prompter().scriptDone()) << c.name;
        EXPECT_EQ(run.writing(), c.opens) << c.name;
        if (c.opens) {
            EXPECT_EQ(run.view.text, kEditorText) << c.name;
            EXPECT_EQ(run.view.titleText, QStringLiteral("信")) << c.name;
            EXPECT_EQ(run.session.openedFilePath(), path) << c.name;
            EXPECT_TRUE(run.session.openedFormat().sealed) << c.name;
            EXPECT_NE(run.session.sealingKey(), nullptr) << c.name;
            // A successful open sets qmfStamp to kRigToday; a failed one leaves it empty.
            EXPECT_EQ(run.qmfStamp(), kRigToday) << c.name;
        } else {
            EXPECT_EQ(run.view.text, WritingMode::welcomeText()) << c.name;
            EXPECT_TRUE(run.session.openedFilePath().isEmpty()) << c.name;
            EXPECT_EQ(run.session.sealingKey(), nullptr) << c.name;
            EXPECT_TRUE(run.qmfStamp().isEmpty()) << c.name;
        }
        // The file is never touched by a failed open.
        EXPECT_EQ(run.bytesOf(QStringLiteral("信.pmseal")), sealedFile()) << c.name;
    }
}

// The content alone decides. .txt and .bak are opened from the menu, while .qmf and .wav are
// dropped on the window. Each still asks for one password and opens the sealed text.
TEST(SealedFlows, ASealedFileIsKnownByItsMagicWhateverItsName)
{
    const struct {
        const char *name;
        bool dropped;
    } cases[] = {
        {"稿.txt", false},
        {"稿.bak", false},
        {"稿.qmf", true},
        {"稿.wav", true},
    };
    for (const auto &c : cases) {
        WritingRig run;
        const QString name = QString::fromUtf8(c.name);
        run.put(name, sealedFile());
        if (c.dropped) {
            run.prompter().script(kRight);
            run.drop({name});
        } else {
            run.openByMenu(name, {kRight});
        }
        EXPECT_TRUE(run.writing()) << c.name;
        EXPECT_EQ(run.view.text, kEditorText) << c.name;
        EXPECT_TRUE(run.session.openedFormat().sealed) << c.name;
        // A dropped .wav is not treated as a sound to play.
        EXPECT_TRUE(run.played.isEmpty()) << c.name;
        EXPECT_TRUE(run.prompter().texts().isEmpty()) << c.name;
        EXPECT_TRUE(run.prompter().scriptDone()) << c.name;
    }
}

TEST(SealedFlows, ADamagedFileIsRefusedAndNothingIsShown)
{
    QByteArray flipped = sealedFile();
    // Flips one bit near the end, past the header, so the damage only shows once a password has
    // been tried.
    flipped[flipped.size() - 20] = char(flipped[flipped.size() - 20] ^ 0x04);
    QByteArray later = sealedFile();
    // Sets the byte right after the six-letter magic to 2, which the rows expect to be read as a
    // later format version.
    later[6] = 2;
    const struct {
        const char *name;
        QByteArray bytes;
        std::vector<Reply> passwords;  // empty: refused before any password is asked
        QString reason;
    } cases[] = {
        {"a flipped byte", flipped, {kRight, Cancelled{}}, QStringLiteral("密码错误或文件已损坏")},
        {"cut inside the header", sealedFile().left(40), {}, QStringLiteral("文件已损坏")},
        {"cut to nothing", QByteArray(), {}, QStringLiteral("文件已损坏")},
        {"a later version", later, {}, QStringLiteral("它是更新版本的Penmoor保存的，请升级后再打开")},
        {"a text under the name", QByteArray("PMSEAL 是一个单词。").repeated(8), {}, QStringLiteral("文件已损坏")},
    };
    // The flipped file asks for a password, is refused, and asks again until cancelled. Every
    // other row is refused before any password window opens.
    for (const auto &c : cases) {
        WritingRig run;
        const QString path = run.put(QStringLiteral("坏.pmseal"), c.bytes);
        run.openByMenu(QStringLiteral("坏.pmseal"), c.passwords);
        // value(0) yields an empty string rather than failing when no message was shown, so the
        // mismatch is reported instead.
        EXPECT_EQ(run.prompter().texts().value(0),
                  QStringLiteral("无法打开文件“%1”：\r\n%2").arg(QDir::toNativeSeparators(path), c.reason))
            << c.name;
        EXPECT_EQ(run.recordsOf(Kind::Password).size(), c.passwords.size()) << c.name;
        EXPECT_TRUE(run.prompter().scriptDone()) << c.name;
        EXPECT_FALSE(run.writing()) << c.name;
        EXPECT_EQ(run.view.text, WritingMode::welcomeText()) << c.name;
        // A refused open leaves the file's bytes exactly as they were.
        EXPECT_EQ(run.bytesOf(QStringLiteral("坏.pmseal")), c.bytes) << c.name;
    }
}

// A .txt is a sealed document only when a sealed header follows the magic: a text that begins
// with the same six letters opens as the text it is, with the warning any odd text gets.
TEST(SealedFlows, ATextThatBeginsWithTheMagicOpensAsATextAndOnlyALaterVersionIsCalledNewer)
{
    const QString newer = QStringLiteral("它是更新版本的Penmoor保存的，请升级后再打开");
    QByteArray later = sealedFile();
    later[6] = 2;
    // GBK text after the magic, with a zero byte inside. Decoding stops at the zero, so the editor
    // gets only the part before it, with CR LF read as LF.
    const QByteArray zeroInside = GbkCodec::encode(u"PMSEAL\r\n前半") + QByteArray(1, '\0') + "rest";
    const struct {
        const char *name;
        QByteArray bytes;
        std::vector<Reply> passwords;
        std::optional<QString> text;  // the editor's text once open; nothing: not opened
        QString message;              // the one message shown, empty for none; a prefix for a warning
    } cases[] = {
        {"a text", GbkCodec::encode(u"PMSEAL 是一个单词。\r\n第二行"), {}, QStringLiteral("PMSEAL 是一个单词。\n第二行"), {}},
        {"a text with a zero byte", zeroInside, {}, QStringLiteral("PMSEAL\n前半"), QStringLiteral("文件“")},
        {"a sealed file cut inside its header", sealedFile().left(40), {}, QStringLiteral("PMSEAL\x01\x02"),
         QStringLiteral("文件“")},
        {"a later version's whole header", later, {}, std::nullopt, newer},
        {"a sealed file", sealedFile(), {kRight}, kEditorText, {}},
    };
    // Each row ends in one of three ways: no message; a single warning starting with the given
    // prefix and the path; or a single refusal carrying the given reason.
    for (const auto &c : cases) {
        WritingRig run;
        const QString path = run.put(QStringLiteral("稿.txt"), c.bytes);
        run.openByMenu(QStringLiteral("稿.txt"), c.passwords);
        EXPECT_TRUE(run.prompter().scriptDone()) << c.name;
        EXPECT_EQ(run.recordsOf(Kind::Password).size(), c.passwords.size()) << c.name;
        EXPECT_EQ(run.writing(), c.text.has_value()) << c.name;
        EXPECT_EQ(run.view.text, c.text.value_or(WritingMode::welcomeText())) << c.name;
        const QStringList messages = run.prompter().texts();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages.isEmpty()) << c.name << " " << messages.join(u'|').toStdString();
        } else if (c.text) {
            ASSERT_EQ(messages.size(), 1) << c.name;
            EXPECT_TRUE(messages.at(0).startsWith(c.message + QDir::toNativeSeparators(path))) << messages.at(0).toStdString();
            // A warning about an odd text must not say the file comes from a newer version.
            EXPECT_FALSE(messages.at(0).contains(newer)) << c.name;
        } else {
            EXPECT_EQ(messages, QStringList{QStringLiteral("无法打开文件“%1”：\r\n%2").arg(QDir::toNativeSeparators(path), c.message)})
                << c.name;
        }
        EXPECT_EQ(run.bytesOf(QStringLiteral("稿.txt")), c.bytes) << c.name;
    }
}

TEST(SealedFlows, AnOpenedQmfCanBeSavedAsASealedDocument)
{
    WritingRig run;
    // The .qmf is GBK text encrypted under documentKey of the GBK-encoded password.
    const QByteArray qmf = encryptText(GbkCodec::encode(QStringLiteral("旧稿\r\n第二行")), documentKey(GbkCodec::encode(QStringLiteral("口令"))));
    run.put(QStringLiteral("旧.qmf"), qmf);
    run.openByMenu(QStringLiteral("旧.qmf"), {QStringLiteral("口令")});
    ASSERT_EQ(run.view.text, QStringLiteral("旧稿\n第二行"));
    run.type(QStringLiteral("😀"));
    // Declining to overwrite leads to the save dialog, and the chosen .pmseal name then brings up
    // the sealed password window.
    run.prompter().script(PromptAnswer::No);
    run.prompter().script(run.path(QStringLiteral("新.pmseal")));
    run.prompter().script(QStringLiteral("新口令"));
    EXPECT_EQ(run.clickSave(), Outcome::Saved);
    // The sealed window starts with the password the .qmf was opened with.
    const auto passwords = run.recordsOf(Kind::Password);
    ASSERT_EQ(passwords.size(), 2u);
    EXPECT_TRUE(passwords[1].password.sealed);
    EXPECT_EQ(passwords[1].password.password, QStringLiteral("口令"));
    EXPECT_EQ(unsealed(run.bytesOf(QStringLiteral("新.pmseal")), QStringLiteral("新口令")),
              savedBytes(QStringLiteral("旧稿\n第二行😀")));
    // The .qmf the text was opened from is left byte for byte as it was.
    EXPECT_EQ(run.bytesOf(QStringLiteral("旧.qmf")), qmf);
}

TEST(SealedFlows, OverwritingKeepsTheFilesSaltUnderTheSamePasswordAndTakesANewOneWithANewPassword)
{
    // Runs once with the password the file was opened with and once with a different one.
    for (const QString &password : {kRight, QStringLiteral("另一个口令")}) {
        WritingRig run;
        run.put(QStringLiteral("信.pmseal"), sealedFile());
        run.openByMenu(QStringLiteral("信.pmseal"), {kRight});
        run.type(QStringLiteral("又一句。"));
        // Yes overwrites the opened file, so the only window that follows is the password window.
        run.prompter().script(PromptAnswer::Yes);
        run.prompter().script(password);
        EXPECT_EQ(run.clickSave(), Outcome::Saved);
        const auto passwords = run.recordsOf(Kind::Password);
        ASSERT_EQ(passwords.size(), 2u);
        EXPECT_EQ(passwords[1].password.password, kRight);  // filled in as opened
        const QByteArray file = run.bytesOf(QStringLiteral("信.pmseal"));
        // The salt matches the original file's salt exactly when the password is unchanged.
        EXPECT_EQ(saltOf(file) == saltOf(sealedFile()), password == kRight) << str(password);
        EXPECT_EQ(unsealed(file, password), savedBytes(kEditorText + QStringLiteral("又一句。"))) << str(password);
    }
}

TEST(SealedFlows, ShutDownAsksOnlyWhenTheSealedFileNoLongerHoldsTheText)
{
    // An unedited sealed document lets shut-down go on without asking. An edited one asks one
    // choice; answering with the way back to writing makes saveBeforeExit return false, and
    // writing continues.
    for (const bool edited : {false, true}) {
        WritingRig run;
        run.put(QStringLiteral("信.pmseal"), sealedFile());
        run.openByMenu(QStringLiteral("信.pmseal"), {kRight});
        if (edited)
            run.type(QStringLiteral("改"));
        run.prompter().clear();
        if (edited)
            run.prompter().script(ScriptedPrompter::Choice{DocumentMessages::kBackToWriting});
        EXPECT_EQ(run.saver.saveBeforeExit(), !edited);
        EXPECT_EQ(run.recordsOf(Kind::Choice).size(), edited ? 1u : 0u);
        EXPECT_TRUE(run.writing());
    }
}

TEST(SealedFlows, ASealedDocumentsBackupIsSealedUnderItsKeyForItsOwnerOnly)
{
    TestContext ctx;
    // The backup is given the key object itself, not a password.
    const std::shared_ptr<const SealingKey> key = SealingKey::deriveForNewFile(kRight.toUtf8());
    ASSERT_NE(key, nullptr);
    BackupCopy backup(ctx.programDir());
    // A request carrying a key is classed as a Sealed backup.
    BackupRequest request{QStringLiteral("日记"), kEditorText, QDateTime(), std::nullopt, key};
    EXPECT_EQ(request.kind(), BackupKind::Sealed);
    backup.schedule(request);
    const BackupResult result = backup.flush();
    ASSERT_TRUE(result.ok()) << str(result.error);
    EXPECT_EQ(result.path, QDir(backup.backupFolderPath()).filePath(QStringLiteral("日记.pmseal")));
    // Owner read and write only.
    EXPECT_EQ(fileModeOf(result.path), mode_t(0600));
    const QByteArray file = readWholeFile(result.path).value_or(QByteArray());
    // Unsealing with the key alone, no password, must give the UTF-8 CR LF text; std::get throws
    // if anything else comes back.
    EXPECT_EQ(std::get<QByteArray>(unsealBytes(file, *key)), savedBytes(kEditorText));
    // Nothing of the text lies in the folder in the clear.
    for (const QString &name : QDir(backup.backupFolderPath()).entryList(QDir::Files))
        EXPECT_FALSE(readWholeFile(QDir(backup.backupFolderPath()).filePath(name)).value_or("").contains(kEditorText.left(3).toUtf8()));
}

// Only the last suffix, in any letter case, decides the saved format, whatever format the document
// had before.
TEST(SealedFlows, TheSavedFormatFollowsTheName)
{
    const struct {
        const char *path;
        bool sealed;
        bool encrypted;
    } cases[] = {
        {"稿.pmseal", true, false},
        {"稿.PmSeal", true, false},
        {"稿.qmf.pmseal", true, false},
        {"稿.pmseal.qmf", false, true},
        {"稿.pmseal.txt", false, false},
    };
    for (const auto &c : cases) {
        for (const DocumentFormat &from : {DocumentFormat::newDocument(), DocumentFormat::encryptedDocument(),
                                           DocumentFormat::sealedDocument()}) {
            const DocumentFormat format = from.forSavingTo(QString::fromUtf8(c.path));
            EXPECT_EQ(format.sealed, c.sealed) << c.path;
            EXPECT_EQ(format.encrypted, c.encrypted) << c.path;
            if (format.sealed) {
                // Every sealed result in these rows is encoded as UTF-8.
                EXPECT_EQ(format.encoding, DocumentFormat::Encoding::Utf8) << c.path;
            }
        }
    }
}
