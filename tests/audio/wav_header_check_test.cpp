/*
 * Builds WAV files in memory from a Format and runs every row of kCases through three readers:
 * WavFileInfo on the bytes and on the file, the panel controller's openWav, and the tool's
 * wav-info command. The Format defaults are a consistent mono 16-bit 8 kHz header. A row with
 * Problem::None must play, meaning the fake sound logs open then play, or make wav-info print its
 * format line. Any other row must give exactly one prompt built from the fixed Chinese frame and
 * the row's text, with no sound call and the panel hidden, or make wav-info exit with 1 and an
 * impossible-header message. The last test raises each PlaybackFailure from the fake playback and
 * checks the prompt it becomes.
 */
#include "audio/fake_wav_panel.h"
#include "audio/wav_file_info.h"
#include "audio/wav_header.h"
#include "audio/wav_panel_controller.h"
#include "audio/wav_panel_view.h"
#include "audio/wav_player.h"
#include "core/atomic_file.h"
#include "support/test_context.h"
#include "support/tool_run.h"

#include <QDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

using Problem = WavFileInfo::Problem;

// The defaults agree with each other: byteRate 16000 = 8000 Hz × blockAlign 2, and blockAlign 2 =
// 1 channel × 16 bits / 8. A row changes one field so that only one thing is wrong.
struct Format {
    quint16 tag = 1;
    quint16 channels = 1;
    quint32 sampleRate = 8000;
    quint32 byteRate = 16000;
    quint16 blockAlign = 2;
    quint16 bits = 16;
    QByteArray extension;  // what follows the classic 16 bytes of the format block
};

// Appends the value low byte first, the order every RIFF number is stored in.
void put16(QByteArray &bytes, quint16 value)
{
    char little[2];
    qToLittleEndian(value, little);
    bytes.append(little, 2);
}

// Four-byte form of put16, used for the sizes, rates and speaker mask.
void put32(QByteArray &bytes, quint32 value)
{
    char little[4];
    qToLittleEndian(value, little);
    bytes.append(little, 4);
}

// The extensible format block's 24 further bytes: its size, the valid bits, the speaker mask and
// the sub-format's GUID.
QByteArray extensible(quint16 validBits, quint32 subFormat)
{
    QByteArray bytes;
    // The size counts the bytes after itself: 2 + 4 + 4 + 12 bytes from the hex text = 22, so with
    // this field the block is 24 bytes.
    put16(bytes, 22);
    put16(bytes, validBits);
    put32(bytes, 0x3);
    // The number fills the sub-format's first four bytes. fromHex skips the space and supplies the
    // other twelve.
    put32(bytes, subFormat);
    bytes.append(QByteArray::fromHex("000010008000 00aa00389b71"));
    return bytes;
}

QByteArray wavFile(const Format &f)
{
    // Every file gets the same 1600 silent data bytes, so only the format block differs between
    // rows.
    const QByteArray samples(1600, '\0');
    QByteArray format;
    put16(format, f.tag);
    put16(format, f.channels);
    put32(format, f.sampleRate);
    put32(format, f.byteRate);
    put16(format, f.blockAlign);
    put16(format, f.bits);
    format += f.extension;
    QByteArray bytes("RIFF");
    // The RIFF size counts what follows it: "WAVE" (4), the fmt chunk's header (8) and block, and
    // the data chunk's header (8) and samples. For the default 16-byte block that is 4 + 8 + 16 +
    // 8 + 1600 = 1636.
    put32(bytes, quint32(4 + 8 + format.size() + 8 + samples.size()));
    bytes += "WAVEfmt ";
    // The fmt size is the block as built: a 2-byte extension gives 18, and extensible() gives 16 +
    // 24 = 40.
    put32(bytes, quint32(format.size()));
    bytes += format;
    bytes += "data";
    put32(bytes, quint32(samples.size()));
    return bytes + samples;
}

// Starts from the consistent default and applies one change, so each row of kCases states only
// what it breaks.
Format with(const std::function<void(Format &)> &change)
{
    Format f;
    change(f);
    return f;
}

// One row: a name shown when a check fails, the header to build, the Problem the reader must find
// and the text the prompt must carry.
struct HeaderCase {
    const char *name;
    // The good rows sit at the limits the messages give: 8 channels, 384000 Hz and 32 bits, where
    // 8 × 4 = 32-byte frames and 384000 × 32 = 12288000 bytes a second.
    Format format;
    Problem problem;
    const char *chinese;  // what the window says is wrong; empty for a file that plays
};

// Every field of the format block against what makes sense, and the extensible block that holds
// PCM: the window says what is wrong in Chinese.
const HeaderCase kCases[] = {
    {"the recorder's own", {}, Problem::None, ""},
    {"stereo 44.1 kHz 24-bit", {1, 2, 44100, 264600, 6, 24, {}}, Problem::None, ""},
    {"8 channels of 32 bits at 384 kHz", {1, 8, 384000, 12288000, 32, 32, {}}, Problem::None, ""},
    {"extensible with PCM inside", {0xFFFE, 2, 48000, 192000, 4, 16, extensible(16, 1)}, Problem::None, ""},
    {"extensible with 20 valid bits in 24", {0xFFFE, 1, 48000, 144000, 3, 24, extensible(20, 1)}, Problem::None, ""},
    {"no channels", with([](Format &f) { f.channels = 0; }), Problem::BadChannels, "文件头写着0个声道，应为1到8个"},
    {"nine channels", with([](Format &f) { f.channels = 9; }), Problem::BadChannels, "文件头写着9个声道，应为1到8个"},
    {"a 4.29 GHz rate", with([](Format &f) { f.sampleRate = 0xFFFFFFFF; }), Problem::BadSampleRate,
     "文件头写着采样率4294967295Hz，应为1到384000Hz"},
    {"a rate of 0", with([](Format &f) { f.sampleRate = 0; }), Problem::BadSampleRate, "文件头写着采样率0Hz，应为1到384000Hz"},
    {"0 bits", with([](Format &f) { f.bits = 0; }), Problem::BadBitsPerSample, "文件头写着每个采样0位，应为8、16、24或32位"},
    {"65535 bits", with([](Format &f) { f.bits = 65535; }), Problem::BadBitsPerSample,
     "文件头写着每个采样65535位，应为8、16、24或32位"},
    {"12 bits", with([](Format &f) { f.bits = 12; }), Problem::BadBitsPerSample, "文件头写着每个采样12位，应为8、16、24或32位"},
    {"a block align of 3 for mono 16-bit", with([](Format &f) { f.blockAlign = 3; }), Problem::BadBlockAlign,
     "文件头写着每帧3字节，与声道数和采样位数不符（应为2字节）"},
    {"a byte rate of 0", with([](Format &f) { f.byteRate = 0; }), Problem::BadByteRate,
     "文件头写着每秒0字节，与采样率和每帧字节数不符（应为16000字节）"},
    {"a byte rate of one channel in two", {1, 2, 8000, 16000, 4, 16, {}}, Problem::BadByteRate,
     "文件头写着每秒16000字节，与采样率和每帧字节数不符（应为32000字节）"},
    {"extensible cut short", {0xFFFE, 1, 8000, 16000, 2, 16, QByteArray(2, '\0')}, Problem::BadExtension,
     "文件头的扩展格式说明不完整"},
    {"extensible with more valid bits than bits", {0xFFFE, 1, 8000, 16000, 2, 16, extensible(24, 1)},
     Problem::BadExtension, "文件头写着有效位数24，超过了每个采样的16位"},
    {"extensible PCM with a wrong block align", {0xFFFE, 2, 8000, 32000, 2, 16, extensible(16, 1)},
     Problem::BadBlockAlign, "文件头写着每帧2字节，与声道数和采样位数不符（应为4字节）"},
    {"float with a byte rate of 0", {3, 1, 8000, 0, 4, 32, {}}, Problem::BadByteRate, "文件头写着每秒0字节"},
};

}  // namespace

TEST(WavHeaderCheck, TheReaderFindsWhatMakesNoSenseAndTheWindowSaysItInChinese)
{
    TestContext ctx;
    WavPlayer player(ctx.fakeSound());
    FakeWavPanel panel;
    WavPanelController controller(ctx.context(), player, panel);
    // One controller, player and panel serve every row, so each row must undo what the row before
    // it left.
    for (const HeaderCase &c : kCases) {
        const QByteArray bytes = wavFile(c.format);
        const WavFileInfo parsed = WavFileInfo::parse(bytes);
        // Worked rows: "one channel in two" has 2 channels of 16 bits, a 4-byte frame, so 8000 × 4
        // = 32000 bytes a second against the 16000 written. In "extensible PCM with a wrong block
        // align" the 32000 byte rate already fits the 4-byte frame two 16-bit channels need, so
        // only the 2-byte frame is wrong.
        EXPECT_EQ(parsed.problem, c.problem) << c.name;

        // Every row uses the same file name, and the atomic write replaces the previous row's
        // file.
        const QString path = ctx.programFile(QStringLiteral("声音.wav"));
        ASSERT_TRUE(writeFileAtomically(path, bytes).ok);
        // Reading the file must find the same problem as parsing its bytes.
        EXPECT_EQ(WavFileInfo::read(path).problem, c.problem) << c.name;
        ctx.prompter().clear();
        ctx.fakeSound().calls.clear();
        // A good row before this one leaves its file open and the panel shown. Stopping first
        // makes the empty-call and hidden-panel checks speak for this row, and the second clear
        // drops the stop and close it logs.
        controller.stopPlayback();
        ctx.fakeSound().calls.clear();
        controller.openWav(path);
        if (c.problem == Problem::None) {
            EXPECT_TRUE(ctx.prompter().texts().isEmpty()) << c.name;
            EXPECT_EQ(ctx.fakeSound().calls, (QStringList{QStringLiteral("open ") + path, QStringLiteral("play")})) << c.name;
        } else {
            // Exactly one prompt: the fixed frame with the path in native separators and the row's
            // text.
            EXPECT_EQ(ctx.prompter().texts(),
                      QStringList{QStringLiteral("无法播放“%1”：%2。").arg(QDir::toNativeSeparators(path), QString::fromUtf8(c.chinese))})
                << c.name;
            EXPECT_TRUE(ctx.fakeSound().calls.isEmpty()) << c.name;
            EXPECT_FALSE(panel.shown) << c.name;
        }
    }
}

TEST(WavHeaderCheck, WavInfoRefusesANonsenseHeaderAndReadsPcmInsideExtensible)
{
    TestContext ctx;
    for (const HeaderCase &c : kCases) {
        const QString path = ctx.programFile(QStringLiteral("声音.wav"));
        ASSERT_TRUE(writeFileAtomically(path, wavFile(c.format)).ok);
        // The command reads the same file. A good row's first line names the format, with the
        // extensible form told apart by its tag.
        const ToolRun run = runPenmoorTool({QStringLiteral("wav-info"), path});
        if (c.problem == Problem::None) {
            EXPECT_EQ(run.exitCode, 0) << c.name << run.err.toStdString();
            EXPECT_TRUE(run.outText().startsWith(c.format.tag == 1 ? QStringLiteral("format: PCM\n")
                                                                   : QStringLiteral("format: PCM (extensible)\n")))
                << c.name;
        } else {
            // A bad header gives exit code 1 and nothing on standard output. Standard error names
            // the tool, the path and the kind of problem, followed by the details.
            EXPECT_EQ(run.exitCode, 1) << c.name;
            EXPECT_TRUE(run.out.isEmpty()) << c.name;
            EXPECT_TRUE(run.err.startsWith(QStringLiteral("penmoor-tool wav-info: ") + path + QStringLiteral(": impossible header: ")))
                << c.name << " " << run.err.toStdString();
        }
    }
    // The extensible block tells its valid bits; one that holds no PCM is named by its sub-format.
    const QString path = ctx.programFile(QStringLiteral("浮点.wav"));
    // A consistent extensible header: one 32-bit channel gives a 4-byte frame and 8000 × 4 = 32000
    // bytes a second. Its sub-format is 3, so it passes the sense checks but is not PCM, and the
    // message gives tag 65534 (0xFFFE) and the sub-format.
    ASSERT_TRUE(writeFileAtomically(path, wavFile({0xFFFE, 1, 8000, 32000, 4, 32, extensible(32, 3)})).ok);
    const ToolRun floats = runPenmoorTool({QStringLiteral("wav-info"), path});
    EXPECT_EQ(floats.exitCode, 1);
    EXPECT_EQ(floats.err, QStringLiteral("penmoor-tool wav-info: ") + path + QStringLiteral(": not PCM (format tag 65534, sub-format 3)\n"));
    // kCases[4] is the 20-valid-bits-in-24 row; reordering kCases changes what this check reads.
    ASSERT_TRUE(writeFileAtomically(path, wavFile(kCases[4].format)).ok);
    EXPECT_TRUE(runPenmoorTool({QStringLiteral("wav-info"), path})
                    .outText()
                    .contains(QStringLiteral("bits per sample: 24\nvalid bits per sample: 20\n")));
}

TEST(WavHeaderCheck, TheSoundLibrarysFailureIsToldInChineseWithoutItsOwnWords)
{
    const struct {
        PlaybackFailure why;
        const char *says;
    } cases[] = {
        {PlaybackFailure::Unreadable, "文件无法读取，或其中的声音数据已损坏"},
        {PlaybackFailure::UnknownFormat, "本机的声音组件不支持这个文件的声音格式"},
        {PlaybackFailure::NoAccess, "没有读取这个文件的权限"},
        {PlaybackFailure::Other, "声音组件播放时出错"},
    };
    // A fresh context and controller per failure, so each starts with nothing open and no prompts.
    for (const auto &c : cases) {
        TestContext ctx;
        WavPlayer player(ctx.fakeSound());
        FakeWavPanel panel;
        WavPanelController controller(ctx.context(), player, panel);
        const QString path = ctx.programFile(QStringLiteral("录音.wav"));
        // A recording-format header for 1600 data bytes, which passes the header check and reaches
        // the fake sound.
        ASSERT_TRUE(writeFileAtomically(path, RecordingFormat::header(1600) + QByteArray(1600, '\0')).ok);
        controller.openWav(path);
        // openWav must have handed a playback to the fake sound. Calling failed() on it stands for
        // the library reporting an error after playback has begun.
        ASSERT_NE(ctx.fakeSound().playback, nullptr);
        // Cleared after opening, so only the failure's prompt is counted.
        ctx.prompter().clear();
        ctx.fakeSound().playback->failed(c.why);
        // The prompt carries only the fixed text chosen by the failure kind, inside the same frame
        // as the header problems.
        EXPECT_EQ(ctx.prompter().texts(),
                  QStringList{QStringLiteral("无法播放“%1”：%2。").arg(QDir::toNativeSeparators(path), QString::fromUtf8(c.says))});
    }
}
