/*
 * Runs the command-line tool as a separate process and checks its convert, names and format
 * commands by exit code, standard output and error text. Each test builds an argument list and may
 * pass bytes for standard input through runPenmoorTool. It then compares the output with bytes
 * built here with GbkCodec, UTF-8 or ManuscriptLayout. File cases write their inputs with
 * writeFileAtomically into the TestContext working directory and read results back with readFile.
 * Exit code 0 means success, 1 a file the tool refused and 2 a usage error, and each refusal case
 * also expects empty standard output.
 */
#include "aids/manuscript_layout.h"
#include "aids/name_generator.h"
#include "core/atomic_file.h"
#include "core/gbk_codec.h"
#include "support/test_context.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "support/tool_run.h"

#include <gtest/gtest.h>

namespace {

// Builds "convert --to <script>" followed by the file arguments; with no file arguments the tool
// reads standard input and writes standard output.
QStringList convertArgs(const char *script, const QStringList &files = {})
{
    return QStringList{QStringLiteral("convert"), QStringLiteral("--to"), QString::fromLatin1(script)} + files;
}

// Returns an empty array when the file cannot be opened, so a missing output shows up as a failed
// comparison rather than an error here.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The pair mixes CR LF and LF breaks, Latin letters and full-width digits, which the tool must
// pass through untouched, so only some Chinese characters and the quotation marks differ between
// the two texts.
const QString kSimplified = QStringLiteral("第一章 头发\r\n他说：“皇后来了。”\n后面abc１２３");
const QString kTraditional = QStringLiteral("第一章 頭發\r\n他說：『皇後來了。』\n後面abc１２３");

}  // namespace

TEST(ConvertToolCommand, KeepsTheEncodingItRead)
{
    // The UTF-8 byte-order mark; the case that carries it expects the mark kept at the front of
    // the output.
    const QByteArray bom("\xEF\xBB\xBF");
    // Each case holds the same text in one encoding, simplified and traditional; the last holds a
    // character outside GBK, so the tool has to read and write that input as UTF-8.
    struct Case {
        const char *name;
        QByteArray simplified;
        QByteArray traditional;
    } cases[] = {
        {"GBK", GbkCodec::encode(kSimplified), GbkCodec::encode(kTraditional)},
        {"UTF-8", kSimplified.toUtf8(), kTraditional.toUtf8()},
        {"UTF-8 with a byte-order mark", bom + kSimplified.toUtf8(), bom + kTraditional.toUtf8()},
        {"UTF-8 beyond GBK", QStringLiteral("😂发").toUtf8(), QStringLiteral("😂發").toUtf8()},
    };
    TestContext test;
    const QDir dir(test.workingDir());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Every case reuses the same two paths, so each case overwrites the previous input and
        // output.
        const QString in = dir.filePath(QStringLiteral("简体.txt"));
        const QString out = dir.filePath(QStringLiteral("繁體.txt"));
        ASSERT_TRUE(writeFileAtomically(in, c.simplified).ok);
        const ToolRun toTraditional = runPenmoorTool(convertArgs("traditional", {in, out}));
        EXPECT_EQ(toTraditional.exitCode, 0) << toTraditional.err.toStdString();
        EXPECT_EQ(readFile(out), c.traditional);
        // A separate output path must leave the input bytes as they were written.
        EXPECT_EQ(readFile(in), c.simplified);  // the input is left alone
        // Standard input to standard output, and back.
        const ToolRun back = runPenmoorTool(convertArgs("simplified", {QStringLiteral("-"), QStringLiteral("-")}), c.traditional);
        // The round trip from traditional must restore the exact simplified bytes, encoding and
        // byte-order mark included.
        EXPECT_EQ(back.exitCode, 0);
        // Comparing sizes first reports a length difference, such as a dropped mark or a changed
        // encoding, apart from a content difference.
        EXPECT_EQ(back.out.size(), c.simplified.size());
        // 後 comes back as 后 where it was 后; 来 is 來 and back.
        EXPECT_EQ(back.out, c.simplified);
    }
}

TEST(ConvertToolCommand, WithoutFilesItFiltersAndInPlaceItReplaces)
{
    // With no file names the tool filters standard input to standard output.
    const ToolRun filtered = runPenmoorTool(convertArgs("traditional"), GbkCodec::encode(u"国语"));
    EXPECT_EQ(filtered.exitCode, 0);
    EXPECT_EQ(filtered.out, GbkCodec::encode(u"國語"));

    TestContext test;
    const QString file = QDir(test.workingDir()).filePath(QStringLiteral("稿.txt"));
    ASSERT_TRUE(writeFileAtomically(file, GbkCodec::encode(u"國語")).ok);
    // Giving the same path as input and output replaces the file with its converted text.
    EXPECT_EQ(runPenmoorTool(convertArgs("simplified", {file, file})).exitCode, 0);
    EXPECT_EQ(readFile(file), GbkCodec::encode(u"国语"));
    // Only into a file: standard output for "-".
    const ToolRun toOutput = runPenmoorTool(convertArgs("traditional", {file}));
    EXPECT_EQ(toOutput.exitCode, 0);
    EXPECT_EQ(toOutput.out, GbkCodec::encode(u"國語"));
}

TEST(ConvertToolCommand, APrivateInputGivesAPrivateOutput)
{
    TestContext test;
    const QDir dir(test.workingDir());
    const QString in = dir.filePath(QStringLiteral("私.txt"));
    const QString out = dir.filePath(QStringLiteral("私繁.txt"));
    ASSERT_TRUE(writeFileAtomically(in, GbkCodec::encode(u"日记")).ok);
    // Owner read and write only; the tool is expected to carry that restriction over to the file
    // it creates.
    ASSERT_TRUE(QFile::setPermissions(in, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    ASSERT_EQ(runPenmoorTool(convertArgs("traditional", {in, out})).exitCode, 0);
    EXPECT_EQ(readFile(out), GbkCodec::encode(u"日記"));
    // The group and other read and write bits; none of them may be set on the output.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
        | QFileDevice::WriteOther;
    EXPECT_EQ(QFileInfo(out).permissions() & others, QFileDevice::Permissions());
}

TEST(ConvertToolCommand, RefusesWhatItCannotConvertAndSaysWhy)
{
    TestContext test;
    const QDir dir(test.workingDir());
    const QString missing = dir.filePath(QStringLiteral("无.txt"));
    const QString utf16 = dir.filePath(QStringLiteral("utf16.txt"));
    // The expected message names a UTF-16 byte-order mark at the start, and the file must still be
    // six bytes long after the refusal.
    ASSERT_TRUE(writeFileAtomically(utf16, QByteArray("\xFF\xFE\xFD\x56\xED\x8B", 6)).ok);  // 国语 in UTF-16
    const QString binary = dir.filePath(QStringLiteral("binary.txt"));
    // Five bytes with a zero byte in the middle; the explicit length keeps the zero from ending
    // the literal.
    ASSERT_TRUE(writeFileAtomically(binary, QByteArray("\xB9\xFA\0\x01\xB9", 5)).ok);
    const QString badBom = dir.filePath(QStringLiteral("bom.txt"));
    // A UTF-8 byte-order mark followed by bytes the case below calls broken UTF-8; the tool must
    // refuse them rather than fall back to another encoding.
    ASSERT_TRUE(writeFileAtomically(badBom, QByteArray("\xEF\xBB\xBF\xB9\xFA")).ok);
    const QString good = dir.filePath(QStringLiteral("好.txt"));
    ASSERT_TRUE(writeFileAtomically(good, GbkCodec::encode(u"国")).ok);
    // A path inside a folder that does not exist, so the output cannot be created.
    const QString intoFolder = dir.filePath(QStringLiteral("没有的文件夹/出.txt"));

    // Each case pairs arguments with an exit code and a fragment the error text must contain: 1
    // for an input or output the tool refuses, 2 for bad usage, where the message shows the usage
    // line.
    struct Case {
        const char *name;
        QStringList args;
        int exitCode;
        QString message;  // part of the message
    } cases[] = {
        {"a missing file", convertArgs("traditional", {missing}), 1, missing + QStringLiteral(": no such file or directory")},
        {"a folder", convertArgs("traditional", {test.workingDir()}), 1, test.workingDir() + QStringLiteral(": is a directory")},
        {"UTF-16", convertArgs("traditional", {utf16}), 1, utf16 + QStringLiteral(": it starts with a UTF-16 byte-order mark")},
        {"a zero byte", convertArgs("traditional", {binary}), 1, binary + QStringLiteral(": it holds a zero byte")},
        {"a broken UTF-8 file", convertArgs("traditional", {badBom}), 1, badBom + QStringLiteral(": it starts with a UTF-8 byte-order mark")},
        {"an output folder that is not there", convertArgs("traditional", {good, intoFolder}), 1,
         QStringLiteral("cannot write ") + intoFolder},
        {"no direction", {QStringLiteral("convert"), good}, 2, QStringLiteral("usage: penmoor-tool convert")},
        {"an unknown direction", convertArgs("cantonese", {good}), 2, QStringLiteral("usage:")},
        {"three files", convertArgs("simplified", {good, good, good}), 2, QStringLiteral("usage:")},
        {"an unknown option", convertArgs("simplified", {QStringLiteral("--fast")}), 2, QStringLiteral("usage:")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ToolRun run = runPenmoorTool(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        // No refusal may write anything to standard output.
        EXPECT_TRUE(run.out.isEmpty());
    }
    // The refused UTF-16 input keeps its original six bytes.
    EXPECT_EQ(readFile(utf16).size(), 6);
    // The failed write must not leave an output file behind.
    EXPECT_FALSE(QFileInfo::exists(intoFolder));
}

TEST(NamesToolCommand, PrintsPersonNames)
{
    const ToolRun run = runPenmoorTool({QStringLiteral("names"), QStringLiteral("person"), QStringLiteral("--count"), QStringLiteral("50")});
    EXPECT_EQ(run.exitCode, 0);
    // SkipEmptyParts drops the empty piece after the final newline, so exactly 50 names remain.
    const QStringList names = QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(names.size(), 50);
    const QString pool = GbkCodec::decode(NameGenerator::surnamePool());
    for (const QString &name : names) {
        // One surname plus one or two given characters, counted in UTF-16 units.
        EXPECT_TRUE(name.size() == 2 || name.size() == 3) << name.toStdString();
        // The first character must come from the surname pool, which is stored in GBK and decoded
        // here.
        EXPECT_TRUE(pool.contains(name.at(0))) << name.toStdString();
    }
}

TEST(NamesToolCommand, PrintsPlaceNamesWithTheSuffix)
{
    struct Case {
        QStringList options;
        QString suffix;
    } cases[] = {
        {{}, QStringLiteral("山")},
        {{QStringLiteral("--suffix"), QStringLiteral("海峡")}, QStringLiteral("海峡")},
        {{QStringLiteral("--suffix"), QString()}, QString()},
    };
    for (const Case &c : cases) {
        const ToolRun run = runPenmoorTool(QStringList{QStringLiteral("names"), QStringLiteral("place"), QStringLiteral("--count"),
                                                QStringLiteral("20")} + c.options);
        EXPECT_EQ(run.exitCode, 0);
        const QStringList names = QString::fromUtf8(run.out).split(u'\n');
        ASSERT_EQ(names.size(), 21);  // the last line ends too
        for (const QString &name : names.first(20)) {
            ASSERT_TRUE(name.endsWith(c.suffix)) << name.toStdString();
            // chopped(0) removes nothing for the empty suffix, so the body is then the whole name.
            const QByteArray body = GbkCodec::encode(name.chopped(c.suffix.size()));
            // The body is one to three GBK characters of two bytes each, that is 2, 4 or 6 bytes,
            // each byte in 0xB0 to 0xDA.
            EXPECT_TRUE(body.size() >= 2 && body.size() <= 6 && body.size() % 2 == 0) << name.toStdString();
            for (const char byte : body)
                EXPECT_TRUE(quint8(byte) >= 0xB0 && quint8(byte) <= 0xDA) << name.toStdString();
        }
    }
}

TEST(NamesToolCommand, RefusesBadUsage)
{
    // Each list must be refused with exit code 2: no kind, an unknown kind, a suffix on a person
    // name, a count of zero or not a number, a count with no value, and a suffix that does not fit
    // GBK.
    const QStringList bad[] = {
        {QStringLiteral("names")},
        {QStringLiteral("names"), QStringLiteral("river")},
        {QStringLiteral("names"), QStringLiteral("person"), QStringLiteral("--suffix"), QStringLiteral("山")},
        {QStringLiteral("names"), QStringLiteral("place"), QStringLiteral("--count"), QStringLiteral("0")},
        {QStringLiteral("names"), QStringLiteral("place"), QStringLiteral("--count"), QStringLiteral("many")},
        {QStringLiteral("names"), QStringLiteral("place"), QStringLiteral("--count")},
        {QStringLiteral("names"), QStringLiteral("place"), QStringLiteral("--suffix"), QStringLiteral("😂")},
    };
    for (const QStringList &args : bad) {
        const ToolRun run = runPenmoorTool(args);
        // The joined arguments in the failure message tell which case broke.
        EXPECT_EQ(run.exitCode, 2) << args.join(u' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_FALSE(run.err.isEmpty());
    }
}

TEST(ConvertToolCommand, WithPhrasesItGivesWhatTheOpenccProgramGivesBothWays)
{
    // The corpus comes from a system package; without it the test fails at this assertion instead
    // of being skipped.
    QFile corpus(QStringLiteral("/usr/share/games/fortunes/tang300.u8"));
    ASSERT_TRUE(corpus.open(QIODevice::ReadOnly)) << "needs the package fortunes-zh (scripts/setup-packages)";
    // The appended line holds phrases where phrase mode and the plain character tables give
    // different results, checked below.
    const QByteArray simplified = corpus.readAll() + QStringLiteral("\n头发 皇后 钟表 一只 乾隆\n").toUtf8();
    // Runs the external opencc program with the named config, writes the whole input and closes
    // the channel so the program sees the end, waits up to 60 seconds and returns what it printed.
    const auto opencc = [](const char *config, const QByteArray &input) {
        QProcess process;
        process.start(QStringLiteral("opencc"), {QStringLiteral("-c"), QString::fromLatin1(config)});
        process.waitForStarted();
        process.write(input);
        process.closeWriteChannel();
        process.waitForFinished(60000);
        return process.readAllStandardOutput();
    };
    const ToolRun toTraditional = runPenmoorTool(convertArgs("traditional") << QStringLiteral("--phrases"), simplified);
    EXPECT_EQ(toTraditional.exitCode, 0) << toTraditional.err.toStdString();
    // EXPECT_TRUE rather than EXPECT_EQ keeps the large outputs out of the failure message.
    EXPECT_TRUE(toTraditional.out == opencc("s2t.json", simplified));
    // With phrases, 头发 becomes 頭髮, 皇后 stays 皇后, 钟表 becomes 鐘錶, 一只 becomes 一隻, and 乾隆 is left as it
    // is.
    EXPECT_TRUE(toTraditional.out.endsWith(QStringLiteral("\n頭髮 皇后 鐘錶 一隻 乾隆\n").toUtf8()));
    // The traditional output is converted back and compared with opencc's t2s result on that same
    // output, not with the original corpus.
    const ToolRun back = runPenmoorTool(convertArgs("simplified") << QStringLiteral("--phrases"), toTraditional.out);
    EXPECT_EQ(back.exitCode, 0) << back.err.toStdString();
    EXPECT_TRUE(back.out == opencc("t2s.json", toTraditional.out));

    // A GBK text stays GBK.
    const ToolRun gbk = runPenmoorTool(convertArgs("traditional") << QStringLiteral("--phrases"),
                                GbkCodec::encode(QStringLiteral("头发\r\n皇后")));
    // Phrase mode keeps GBK input in GBK and keeps the CR LF break.
    EXPECT_EQ(gbk.out, GbkCodec::encode(QStringLiteral("頭髮\r\n皇后")));
    // Without the choice, the tables.
    const ToolRun tables = runPenmoorTool(convertArgs("traditional"), QStringLiteral("头发 皇后").toUtf8());
    // Without --phrases each character is mapped alone, giving 頭發 and 皇後 where phrase mode gives
    // 頭髮 and 皇后.
    EXPECT_EQ(tables.out, QStringLiteral("頭發 皇後").toUtf8());
}

TEST(FormatToolCommand, GivesTheSameBytesAsTheLayoutInTheEditor)
{
    const QString text = QStringLiteral("  第一章\r\n\r\n\r\n他说:走吧...好.\r\n网址www.example.com,3.14\r\n");
    // The expected text comes from the same layout the editor uses; the {false} option turns off
    // keeping one blank line.
    const QString laidOut = ManuscriptLayout::layOut(text).text;
    const QString withoutBlankLines = ManuscriptLayout::layOut(text, {false}).text;
    // Ensures the sample has runs of blank lines, so the --no-blank-lines case really differs from
    // the default.
    EXPECT_NE(laidOut, withoutBlankLines);
    struct Case {
        const char *name;
        QByteArray input;
        QByteArray expected;
        QStringList options;
    } cases[] = {
        {"GBK with CR LF", GbkCodec::encode(text), GbkCodec::encode(laidOut), {}},
        {"UTF-8", text.toUtf8(), laidOut.toUtf8(), {}},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + text.toUtf8(), "\xEF\xBB\xBF" + laidOut.toUtf8(), {}},
        {"no blank lines", text.toUtf8(), withoutBlankLines.toUtf8(), {QStringLiteral("--no-blank-lines")}},
        {"an empty text", QByteArray(), QByteArray(), {}},
    };
    TestContext test;
    const QDir dir(test.workingDir());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case runs first as a filter on standard input, then with an input and an output
        // file.
        const ToolRun filtered = runPenmoorTool(QStringList{QStringLiteral("format")} + c.options, c.input);
        EXPECT_EQ(filtered.exitCode, 0) << filtered.err.toStdString();
        EXPECT_EQ(filtered.out, c.expected);
        const QString in = dir.filePath(QStringLiteral("稿.txt"));
        const QString out = dir.filePath(QStringLiteral("排版.txt"));
        ASSERT_TRUE(writeFileAtomically(in, c.input).ok);
        const ToolRun files = runPenmoorTool(QStringList{QStringLiteral("format")} + c.options + QStringList{in, out});
        EXPECT_EQ(files.exitCode, 0) << files.err.toStdString();
        EXPECT_EQ(readFile(out), c.expected);
    }
    // An unknown option is a usage error with exit code 2.
    const ToolRun wrong = runPenmoorTool({QStringLiteral("format"), QStringLiteral("--blank")});
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_TRUE(wrong.err.contains(QStringLiteral("usage: penmoor-tool format")));
}
