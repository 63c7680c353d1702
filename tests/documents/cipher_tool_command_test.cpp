/*
 * Runs the penmoor-tool program as a separate process and checks its encrypt, decrypt, seal and
 * unseal commands against the library functions the program itself uses: the bytes produced must
 * equal encryptText or DocumentCodec under the same key, and sealed output must unseal back.
 * Failures must end with exit code 1 and usage errors with 2, with a message on standard error and
 * no output file. Passwords come from -p, from standard input, or from a terminal prompt that does
 * not echo them; "-" stands for standard input or output; written files are mode 0600. A last test
 * checks that the tool and the program's save write through a symbolic link only when the link,
 * its folder and its target are all the user's.
 */
#include "core/gbk_codec.h"
#include "documents/document_codec.h"
#include "documents/document_file.h"
#include "documents/document_format.h"
#include "documents/document_key.h"
#include "documents/sealed_format.h"
#include "documents/text_cipher.h"
#include "support/plain_file.h"
#include "support/tool_run.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <poll.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A failed ASSERT here only returns from this helper; the calling test keeps running.
void setMode(const QString &path, mode_t mode)
{
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

}  // namespace

// Each case encrypts the same document and decrypts it back, with the password coming in a
// different way each time.
TEST(CipherToolCommand, EncryptsAsTheProgramDoesAndDecryptsBack)
{
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("稿.txt"));
    const QString encrypted = dir.filePath(QStringLiteral("稿.qmf"));
    const QString decrypted = dir.filePath(QStringLiteral("回.txt"));
    QString text;
    // The text is repeated until it is at least 6000 characters long.
    while (text.size() < 6000)
        text += QStringLiteral("第一章 风起。\n他说：“走吧。”\n");
    // The document's bytes as the program would save a new document; these are what the tool reads
    // and what decrypting must return.
    const QByteArray plain = DocumentCodec::encodeText(text, DocumentFormat::newDocument());
    writePlainFile(input, plain);

    const struct {
        const char *name;
        QStringList passwordArgs;
        QString password;
    } cases[] = {
        {"no password (an empty line on standard input)", {}, QString()},
        {"Chinese password", {QStringLiteral("-p"), QStringLiteral("密码")}, QStringLiteral("密码")},
        {"password after the files", {}, QStringLiteral("abc")},
    };
    // Without -p the tool asks; the empty password is an empty line.
    const QByteArray emptyLine("\n");
    // Builds encrypt arguments with the password given before the files, after them, or not at
    // all.
    for (const auto &c : cases) {
        QStringList encryptArgs{QStringLiteral("encrypt")};
        encryptArgs << c.passwordArgs << input << encrypted;
        if (c.passwordArgs.isEmpty() && !c.password.isEmpty())
            encryptArgs << QStringLiteral("-p") << c.password;
        // The empty line is fed on every run but read only when no -p is given, that is, in the
        // first case.
        const ToolRun encryptRun = runPenmoorTool(encryptArgs, emptyLine);
        ASSERT_EQ(encryptRun.exitCode, 0) << c.name << ' ' << encryptRun.err.toStdString();

        // Keys are derived from the password's GBK bytes; for the first case that is the empty
        // byte array.
        const QByteArray password = GbkCodec::encode(c.password);
        const QByteArray key = documentKey(password);
        const QByteArray cipher = readPlainFile(encrypted);
        EXPECT_EQ(cipher, encryptText(plain, key)) << c.name;
        // The tool's output must also match a whole encrypted document encoded from the text, not
        // only encryptText of the plain bytes.
        EXPECT_EQ(cipher, DocumentCodec::encode(text, DocumentFormat::encryptedDocument(), key)) << c.name;
        // The terminal hands the password over as UTF-8; keyed as such it would be another key.
        if (password != c.password.toUtf8()) {
            EXPECT_NE(cipher, encryptText(plain, QByteArray(kFixedKeyText) + c.password.toUtf8())) << c.name;
        }

        // Decrypting without -p reads the password from standard input, where the empty line
        // stands for the empty password.
        QStringList decryptArgs{QStringLiteral("decrypt"), encrypted, decrypted};
        if (!c.password.isEmpty())
            decryptArgs << QStringLiteral("-p") << c.password;
        const ToolRun decryptRun = runPenmoorTool(decryptArgs, emptyLine);
        ASSERT_EQ(decryptRun.exitCode, 0) << c.name << ' ' << decryptRun.err.toStdString();
        EXPECT_EQ(readPlainFile(decrypted), plain) << c.name;
    }
}

// Failures exit 1 and usage errors exit 2; either way a message is written and no output file
// appears.
TEST(CipherToolCommand, ReportsFailuresAndUsageErrors)
{
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("in.txt"));
    writePlainFile(input, "text");
    const QString output = dir.filePath(QStringLiteral("out.qmf"));
    const QString missing = dir.filePath(QStringLiteral("missing.txt"));
    // A path beneath a regular file, which cannot be created.
    const QString underAFile = input + QStringLiteral("/out.qmf");
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");

    const struct {
        const char *name;
        QStringList args;
        int exitCode;
    } cases[] = {
        {"missing input", {QStringLiteral("encrypt"), missing, output}, 1},
        {"standard input ends before a password", {QStringLiteral("encrypt"), input, output}, 1},
        {"\"-p -\" and standard input ends", {QStringLiteral("decrypt"), QStringLiteral("-p"), QStringLiteral("-"), input, output}, 1},
        {"unwritable output", {QStringLiteral("decrypt"), input, underAFile}, 1},
        {"password GBK lacks", {QStringLiteral("encrypt"), QStringLiteral("-p"), emoji, input, output}, 1},
        {"no files", {QStringLiteral("encrypt")}, 2},
        {"one file", {QStringLiteral("decrypt"), input}, 2},
        {"three files", {QStringLiteral("encrypt"), input, output, output}, 2},
        {"-p without a value", {QStringLiteral("encrypt"), input, output, QStringLiteral("-p")}, 2},
        {"two passwords", {QStringLiteral("encrypt"), QStringLiteral("-p"), QStringLiteral("a"), QStringLiteral("-p"), QStringLiteral("b"), input, output}, 2},
        {"unknown option", {QStringLiteral("decrypt"), QStringLiteral("-x"), input, output}, 2},
    };
    // The same output path serves every case, so a file left by an earlier case would also fail
    // later ones.
    for (const auto &c : cases) {
        // Nothing is fed on standard input, so the two cases that wait for a password there see it
        // end at once.
        const ToolRun run = runPenmoorTool(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name;
        EXPECT_FALSE(run.err.isEmpty()) << c.name;
        EXPECT_FALSE(QFile::exists(output)) << c.name;
    }
}

// What goes into a password, and what comes out of one, is its owner's alone, however open the
// input was and whatever file the output replaces.
TEST(CipherToolCommand, EveryOutputOfAPasswordIsItsOwnersAlone)
{
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("in"));
    const QString ciphered = dir.filePath(QStringLiteral("ciphered"));
    const QString output = dir.filePath(QStringLiteral("out"));
    const struct {
        const char *name;
        mode_t input;
        std::optional<mode_t> existingOutput;  // the output replaced, if there is one
    } cases[] = {
        {"private", 0600, std::nullopt},
        {"group may read", 0640, std::nullopt},
        {"everyone may read", 0644, std::nullopt},
        {"read-only to its owner", 0400, std::nullopt},
        {"executable", 0755, std::nullopt},
        {"replaces an open output", 0644, 0666},
    };
    // Encryption and sealing are checked alike, each paired with the command that undoes it.
    const std::pair<const char *, const char *> pairs[] = {{"encrypt", "decrypt"}, {"seal", "unseal"}};
    for (const auto &c : cases) {
        for (const auto &[into, outOf] : pairs) {
            const std::string at = std::string(c.name) + ' ' + into;
            // Both outputs are cleared; in the replacing case they are recreated as 0666, so the
            // tool must tighten an existing file's mode instead of inheriting it.
            for (const QString &file : {ciphered, output}) {
                QFile::remove(file);
                if (c.existingOutput) {
                    writePlainFile(file, "old");
                    setMode(file, *c.existingOutput);
                }
            }
            writePlainFile(input, "private text");
            setMode(input, c.input);
            const ToolRun in = runPenmoorTool({QString::fromLatin1(into), QStringLiteral("-p"), QStringLiteral("pw"), input, ciphered});
            ASSERT_EQ(in.exitCode, 0) << at << ' ' << in.err.toStdString();
            // Mode 0600 even when the input was readable by everyone, for example 0644.
            EXPECT_EQ(fileModeOf(ciphered), mode_t(0600)) << at;
            // The ciphered file as open as the input was: the text out of it is private all the same.
            setMode(ciphered, c.input | 0400);
            const ToolRun out = runPenmoorTool({QString::fromLatin1(outOf), QStringLiteral("-p"), QStringLiteral("pw"), ciphered, output});
            ASSERT_EQ(out.exitCode, 0) << at << ' ' << out.err.toStdString();
            // The recovered text is private even though the file it came from was readable by
            // others.
            EXPECT_EQ(fileModeOf(output), mode_t(0600)) << at;
            EXPECT_EQ(readPlainFile(output), QByteArray("private text")) << at;
        }
    }
}

// Without -p, or with "-p -", the tool reads the password's first line from standard input and
// asks nothing when that is not a terminal.
TEST(CipherToolCommand, ReadsAPasswordNotGivenFromStandardInput)
{
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("in.txt"));
    const QString output = dir.filePath(QStringLiteral("out.qmf"));
    const QByteArray plain = GbkCodec::encode(u"第一章\r\n风起。");
    writePlainFile(input, plain);
    const QString dash = QStringLiteral("-");
    const QString p = QStringLiteral("-p");
    const struct {
        const char *name;
        QStringList args;
        QByteArray standardInput;
        QString password;
    } cases[] = {
        {"no -p", {input, output}, QStringLiteral("密码\n").toUtf8(), QStringLiteral("密码")},
        {"-p -", {p, dash, input, output}, "pw\n", QStringLiteral("pw")},
        {"-p - after the files", {input, output, p, dash}, "pw\n", QStringLiteral("pw")},
        {"a CR LF line end", {input, output}, "pw\r\n", QStringLiteral("pw")},
        {"no line end", {p, dash, input, output}, "pw", QStringLiteral("pw")},
        {"only the first line", {input, output}, "first\nsecond\n", QStringLiteral("first")},
        {"blanks are part of it", {input, output}, " a b \n", QStringLiteral(" a b ")},
        {"an empty line is the empty password", {input, output}, "\n", QString()},
    };
    for (const auto &c : cases) {
        QFile::remove(output);
        // Every case encrypts; the arguments differ only in where the password comes from.
        const ToolRun run = runPenmoorTool(QStringList{QStringLiteral("encrypt")} + c.args, c.standardInput);
        ASSERT_EQ(run.exitCode, 0) << c.name << ' ' << run.err.toStdString();
        // The first case feeds UTF-8 yet the expected key comes from the GBK bytes, so the tool
        // must decode the line and key its GBK form. The line end, CR LF or LF, is dropped; blanks
        // are kept; later lines are ignored.
        EXPECT_EQ(readPlainFile(output), encryptText(plain, documentKey(GbkCodec::encode(c.password)))) << c.name;
        // Not on a terminal: nothing is asked.
        EXPECT_TRUE(run.err.isEmpty()) << c.name << ' ' << run.err.toStdString();
    }
}

namespace {

// The result of one run on a pseudo-terminal.
struct TerminalRun {
    int exitCode = -1;  // -1: did not end normally
    int signal = 0;     // the signal that ended it, if one did
    QByteArray shown;   // everything the terminal showed
    bool echoAfter = false;  // the terminal echoes again once the tool has ended
};

// Runs the tool on a pseudo-terminal and types `typed` once it shows the prompt.
TerminalRun runOnTerminal(const QStringList &args, const QByteArray &typed)
{
    // words owns the bytes and is not changed after argv points into it, so the pointers stay
    // valid up to execv.
    std::vector<QByteArray> words{QByteArrayLiteral(PENMOOR_TOOL)};
    for (const QString &arg : args)
        words.push_back(QFile::encodeName(arg));
    std::vector<char *> argv;
    for (QByteArray &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    int terminal = -1;
    // The child gets the pseudo-terminal as its controlling terminal and standard streams; the
    // parent gets the other end in terminal.
    const pid_t pid = ::forkpty(&terminal, nullptr, nullptr, nullptr);
    if (pid == 0) {
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    TerminalRun run;
    // forkpty failed: the result keeps exitCode -1 and signal 0.
    if (pid < 0)
        return run;
    bool typedIn = false;
    // Collects everything shown until the tool closes the terminal or the poll times out.
    for (;;) {
        pollfd ready{terminal, POLLIN, 0};
        // Only a guard against a tool that hangs, never a measure of speed.
        if (::poll(&ready, 1, 60000) <= 0) {
            ::kill(pid, SIGKILL);
            break;
        }
        char buffer[256];
        const ssize_t n = ::read(terminal, buffer, sizeof buffer);
        if (n <= 0)
            break;  // the tool has ended and closed the terminal
        run.shown.append(buffer, n);
        // The answer is typed once, after the prompt has appeared; typedIn stays false if the
        // write was short.
        if (!typedIn && run.shown.contains("password: ")) {
            typedIn = ::write(terminal, typed.constData(), size_t(typed.size())) == typed.size();
        }
    }
    termios after {};
    // Read from the parent's end after the tool has ended, so it shows the settings the tool left
    // behind.
    run.echoAfter = ::tcgetattr(terminal, &after) == 0 && (after.c_lflag & ECHO);
    ::close(terminal);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // exitCode is set only on a normal exit and signal only when a signal ended the process.
    if (WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        run.signal = WTERMSIG(status);
    return run;
}

}  // namespace

// On a terminal the tool prompts, reads the password without echoing it, and restores echo whether
// it ends normally or is interrupted.
TEST(CipherToolCommand, AsksOnATerminalWithoutShowingThePassword)
{
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("in.txt"));
    const QString output = dir.filePath(QStringLiteral("out.qmf"));
    const QByteArray plain = "chapter one";
    writePlainFile(input, plain);

    // The carriage return is the Enter key, which the terminal turns into a line end for the tool.
    const TerminalRun typed = runOnTerminal({QStringLiteral("encrypt"), input, output}, "hidden-word\r");
    EXPECT_EQ(typed.exitCode, 0) << typed.shown.toStdString();
    EXPECT_TRUE(typed.shown.contains("password: ")) << typed.shown.toStdString();
    // Any echo of the typed password would show up in the captured output.
    EXPECT_FALSE(typed.shown.contains("hidden")) << typed.shown.toStdString();
    EXPECT_TRUE(typed.echoAfter);
    // An ASCII password's GBK bytes are its plain bytes, so the key is taken from them directly.
    EXPECT_EQ(readPlainFile(output), encryptText(plain, documentKey("hidden-word")));

    // Interrupted at the prompt, the tool gives the terminal its echo back and writes nothing.
    QFile::remove(output);
    // Ctrl-C at the prompt makes the terminal send SIGINT to the tool.
    const TerminalRun interrupted = runOnTerminal({QStringLiteral("decrypt"), input, output}, "\x03");
    EXPECT_EQ(interrupted.signal, SIGINT) << interrupted.shown.toStdString();
    EXPECT_TRUE(interrupted.echoAfter);
    EXPECT_FALSE(QFile::exists(output));
}

// "-" as input reads standard input and "-" as output writes standard output; the text and the
// password cannot both come from standard input.
TEST(CipherToolCommand, DashStandsForStandardInputAndOutput)
{
    QTemporaryDir folder;
    const QByteArray plain = GbkCodec::encode(u"第一章\r\n夜雨");
    const QByteArray cipher = encryptText(plain, documentKey("pw"));
    const QString plainFile = folder.filePath(QStringLiteral("稿.txt"));
    const QString cipherFile = folder.filePath(QStringLiteral("稿.qmf"));
    writePlainFile(plainFile, plain);
    writePlainFile(cipherFile, cipher);
    const QString dash = QStringLiteral("-");
    const QString pw = QStringLiteral("pw");
    const QString encrypt = QStringLiteral("encrypt");
    const QString decrypt = QStringLiteral("decrypt");
    const QString p = QStringLiteral("-p");
    const QString written = folder.filePath(QStringLiteral("出.bin"));
    const struct {
        const char *name;
        QStringList args;
        QByteArray standardInput;  // all the tool can read on standard input
        int exitCode;
        QByteArray out;      // what standard output holds
        QByteArray file;     // what the output file holds; empty: no file is written
        QByteArray errPart;  // a part of the message on standard error; empty: no message
    } cases[] = {
        {"encrypt a pipe to a pipe", {encrypt, p, pw, dash, dash}, plain, 0, cipher, {}, {}},
        {"decrypt a pipe to a file", {decrypt, p, pw, dash, written}, cipher, 0, {}, plain, {}},
        {"decrypt a file to a pipe", {decrypt, p, pw, cipherFile, dash}, {}, 0, plain, {}, {}},
        {"a file to a pipe, the password on standard input", {encrypt, plainFile, dash}, QByteArray("pw\n"), 0, cipher, {}, {}},
        {"text and password cannot both come from standard input", {encrypt, dash, written},
         QByteArray("pw\n") + plain, 2, {}, {}, "must be given with -p"},
    };
    // The shared output file is removed first, so an empty expected file means no file was written
    // in this case.
    for (const auto &c : cases) {
        QFile::remove(written);
        const ToolRun run = runPenmoorTool(c.args, c.standardInput);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name << ' ' << run.err.toStdString();
        EXPECT_EQ(run.out, c.out) << c.name;
        if (c.file.isEmpty())
            EXPECT_FALSE(QFile::exists(written)) << c.name;
        else
            EXPECT_EQ(readPlainFile(written), c.file) << c.name;
        if (c.errPart.isEmpty())
            EXPECT_TRUE(run.err.isEmpty()) << c.name << ' ' << run.err.toStdString();
        else
            EXPECT_TRUE(run.err.contains(c.errPart)) << c.name << ' ' << run.err.toStdString();
    }
}

// Sealing works on arbitrary bytes, here UTF-8 text followed by a NUL and a 0xFF byte, and two
// seals of the same input under the same password give different files, yet both unseal to it.
TEST(SealToolCommand, SealsAndUnsealsAnyBytesWholeAndTwoSealsDiffer)
{
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("稿.txt"));
    const QString first = dir.filePath(QStringLiteral("稿.pmseal"));
    const QString second = dir.filePath(QStringLiteral("再.pmseal"));
    const QString back = dir.filePath(QStringLiteral("回.txt"));
    const QByteArray plain = QStringLiteral("第一章　夜雨🌧️\r\n“走吧。”😀").toUtf8() + QByteArray("\0\xFF", 2);
    writePlainFile(input, plain);
    // Sealing keys the password's UTF-8 bytes, so a password GBK cannot encode is accepted.
    const QString password = QStringLiteral("密码😀");  // not GBK: the sealed format keys UTF-8
    const QString p = QStringLiteral("-p");
    EXPECT_EQ(runPenmoorTool({QStringLiteral("seal"), p, password, input, first}).exitCode, 0);
    EXPECT_EQ(runPenmoorTool({QStringLiteral("seal"), p, password, input, second}).exitCode, 0);
    const QByteArray sealed = readPlainFile(first);
    EXPECT_TRUE(startsSealed(sealed));
    EXPECT_NE(sealed, readPlainFile(second));
    // Asked on standard input when -p is absent.
    const ToolRun unsealed = runPenmoorTool({QStringLiteral("unseal"), first, back}, password.toUtf8() + '\n');
    EXPECT_EQ(unsealed.exitCode, 0) << unsealed.err.toStdString();
    EXPECT_EQ(readPlainFile(back), plain);
    // std::get throws if unsealing returned anything other than bytes, which fails the test.
    EXPECT_EQ(std::get<QByteArray>(unsealBytesWithPassword(readPlainFile(second), password.toUtf8())), plain);
}

// Every way unsealing or sealing can fail exits with its code and a matching message, and leaves
// no output file.
TEST(SealToolCommand, AWrongPasswordOrADamagedFileExitsOneAndWritesNothing)
{
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("in.txt"));
    const QString sealed = dir.filePath(QStringLiteral("in.pmseal"));
    const QString output = dir.filePath(QStringLiteral("out.txt"));
    writePlainFile(input, "chapter one");
    const QString p = QStringLiteral("-p");
    ASSERT_EQ(runPenmoorTool({QStringLiteral("seal"), p, QStringLiteral("right"), input, sealed}).exitCode, 0);
    const QByteArray good = readPlainFile(sealed);
    QByteArray flipped = good;
    // Flips the lowest bit of the last byte, so the length stays the same but the content no
    // longer matches.
    flipped[flipped.size() - 1] = char(flipped[flipped.size() - 1] ^ 1);
    const QString flippedFile = dir.filePath(QStringLiteral("flipped.pmseal"));
    const QString cutFile = dir.filePath(QStringLiteral("cut.pmseal"));
    writePlainFile(flippedFile, flipped);
    // One byte short, so the file ends before its end.
    writePlainFile(cutFile, good.left(good.size() - 1));
    const struct {
        const char *name;
        QStringList args;
        int exitCode;
        const char *says;
    } cases[] = {
        {"wrong password", {QStringLiteral("unseal"), p, QStringLiteral("wrong"), sealed, output}, 1, "wrong password"},
        {"flipped byte", {QStringLiteral("unseal"), p, QStringLiteral("right"), flippedFile, output}, 1, "damaged"},
        {"cut short", {QStringLiteral("unseal"), p, QStringLiteral("right"), cutFile, output}, 1, "damaged"},
        {"not sealed", {QStringLiteral("unseal"), p, QStringLiteral("right"), input, output}, 1, "not a sealed document"},
        {"empty password", {QStringLiteral("seal"), p, QString(), input, output}, 1, "needs a password"},
        {"usage", {QStringLiteral("unseal"), sealed}, 2, "usage: penmoor-tool unseal [-p PASSWORD|-] INPUT OUTPUT"},
    };
    // The shared output path must still not exist after each case.
    for (const auto &c : cases) {
        const ToolRun run = runPenmoorTool(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name;
        EXPECT_TRUE(run.err.contains(c.says)) << c.name << ": " << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(output)) << c.name;
    }
}

// An output path that is a symbolic link is written through only when the link, its folder and
// the file it names are the user's alone: a link another user planted in a shared folder (sticky,
// as /tmp is) never makes the tool or a save replace what it names, nor puts a text where the
// link points.
TEST(OutputLinks, AreFollowedOnlyWhenTheLinkItsFolderAndItsTargetAreTheUsersAlone)
{
    // Only root can hand the link or its target to another user, so those cases are skipped
    // otherwise.
    const bool root = ::geteuid() == 0;
    // A user id other than the test's own when run as root.
    constexpr uid_t kOtherUser = 65534;
    const struct {
        const char *name;
        mode_t folderMode;       // the folder the output link stands in
        bool linkIsOthers;       // the link belongs to another user
        bool targetIsOthers;     // the file it names belongs to another user
        bool dangling;           // it names nothing
        bool writtenThrough;
    } cases[] = {
        {"the user's link in the user's folder", 0700, false, false, false, true},
        {"the user's link in a sticky folder everyone writes", 01777, false, false, false, false},
        {"the user's link in a folder the group writes", 0770, false, false, false, false},
        {"the user's link naming nothing", 0700, false, false, true, false},
        {"another user's link in a sticky folder", 01777, true, false, false, false},
        {"another user's link in the user's folder", 0700, true, false, false, false},
        {"the user's link to another user's file", 0700, false, true, false, false},
    };
    const QByteArray novel = GbkCodec::encode(u"第一章 我的小说\r\n");
    for (const auto &c : cases) {
        // Skipped cases print a note instead of passing silently.
        if ((c.linkIsOthers || c.targetIsOthers) && !root) {
            std::cout << "[ skipped  ] " << c.name << ": only root can give a file away\n";
            continue;
        }
        // The tool's decrypt and the program's save must both follow the same rule for symbolic
        // links.
        for (const char *writer : {"decrypt", "save"}) {
            const std::string at = std::string(c.name) + " / " + writer;
            QTemporaryDir dir;
            const QString victimFolder = dir.filePath(QStringLiteral("victim"));
            const QString shared = dir.filePath(QStringLiteral("shared"));
            ASSERT_TRUE(QDir().mkdir(victimFolder));
            ASSERT_TRUE(QDir().mkdir(shared));
            // The folder the link stands in: 0700 is the user's alone, 01777 is world-writable and
            // sticky, 0770 lets the group write.
            setMode(shared, c.folderMode);
            const QString target = victimFolder + QStringLiteral("/novel.txt");
            // In the dangling case the target is never created, so the link names nothing.
            if (!c.dangling) {
                writePlainFile(target, novel);
            }
            if (c.targetIsOthers) {
                ASSERT_EQ(::chown(QFile::encodeName(target).constData(), kOtherUser, kOtherUser), 0);
            }
            const QString link = shared + QStringLiteral("/out.txt");
            ASSERT_TRUE(QFile::link(target, link));
            if (c.linkIsOthers) {
                // lchown changes the owner of the link itself, not of the file it names.
                ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), kOtherUser, kOtherUser), 0);
            }

            bool ok = false;
            if (QByteArray(writer) == "decrypt") {
                const QString sealedInput = dir.filePath(QStringLiteral("diary.qmf"));
                const QString plain = dir.filePath(QStringLiteral("plain.txt"));
                writePlainFile(plain, GbkCodec::encode(u"日记的明文"));
                // A real encrypted input is made first, so a refused decrypt can only fail because
                // of the output link.
                ASSERT_EQ(runPenmoorTool({QStringLiteral("encrypt"), QStringLiteral("-p"), QStringLiteral("pw"), plain, sealedInput}).exitCode, 0);
                const ToolRun run = runPenmoorTool({QStringLiteral("decrypt"), QStringLiteral("-p"), QStringLiteral("pw"), sealedInput, link});
                ok = run.exitCode == 0;
                if (!ok) {
                    // A refused decrypt must name the symbolic link as the reason.
                    EXPECT_TRUE(run.err.contains("symbolic link")) << at << ' ' << run.err.toStdString();
                }
            } else {
                ok = writeDocumentFile(link, u"日记的明文", DocumentFormat::newDocument(), QByteArray()).ok;
            }
            EXPECT_EQ(ok, c.writtenThrough) << at;
            // In every case the link is still a link: neither writer replaced it with a regular
            // file.
            EXPECT_TRUE(QFileInfo(link).isSymLink()) << at;
            // Only an allowed write changes the target; otherwise the target stays missing if it
            // was dangling, or keeps the novel unchanged.
            if (c.writtenThrough) {
                EXPECT_EQ(readPlainFile(target), GbkCodec::encode(u"日记的明文")) << at;
            } else if (c.dangling) {
                EXPECT_FALSE(QFileInfo::exists(target)) << at;
            } else {
                EXPECT_EQ(readPlainFile(target), novel) << at;
            }
        }
    }
}
