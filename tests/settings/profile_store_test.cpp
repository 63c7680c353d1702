/*
 * Tests ProfileStore, which reads and writes sectioned key=value settings files stored in GBK,
 * along with Settings and SettingsModel built on top of it. Each test writes raw bytes with put,
 * acts through the store, then checks both what it reads and, through content, the exact bytes
 * left on disk. Together the tests fix the reading rules (case, spaces, quotes, duplicates), how a
 * write edits one line and keeps the rest, the limits on value and file size, the refusals that
 * leave a file untouched, and the fallback to first-run values when a flag cannot be read.
 */
#include "core/atomic_file.h"
#include "core/gbk_codec.h"
#include "platform/file_attributes.h"
#include "settings/profile_store.h"
#include "settings/setting_keys.h"
#include "settings/settings.h"
#include "settings/settings_model.h"
#include "support/gbk_text.h"
#include "support/test_context.h"

#include <QDir>
#include <QFile>

#include <iostream>
#include <optional>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

class ProfileStoreTest : public ::testing::Test {
protected:
    QString path() const { return ctx.programFile(QStringLiteral("setting.ini")); }
    void put(const QByteArray &bytes) { ASSERT_TRUE(writeFileAtomically(path(), bytes).ok); }
    // Gives "<missing>" when the file cannot be read, so a missing file never equals the expected
    // bytes.
    QByteArray content() const { return readWholeFile(path()).value_or("<missing>"); }

    // ctx is declared before store because members are initialised in declaration order, and
    // store's initialiser calls path(), which needs ctx.
    TestContext ctx;
    ProfileStore store{path()};
};

}  // namespace

TEST_F(ProfileStoreTest, CreatesTheFileInGbkWithCrLf)
{
    EXPECT_FALSE(store.exists());
    EXPECT_EQ(store.read(gbk("软件设置"), gbk("高度")), QByteArray());
    ASSERT_TRUE(store.write(gbk("软件设置"), gbk("高度"), "838"));
    ASSERT_TRUE(store.write(gbk("软件设置"), gbk("自动保存"), gbk("真")));
    ASSERT_TRUE(store.write(gbk("文本设置"), gbk("背景颜色"), "0"));
    // Sections appear in the order they were first used. Each line ends in CRLF, and the text is
    // encoded in GBK.
    EXPECT_EQ(content(), gbk("[软件设置]\r\n高度=838\r\n自动保存=真\r\n[文本设置]\r\n背景颜色=0\r\n"));
    EXPECT_EQ(store.read(gbk("软件设置"), gbk("自动保存")), gbk("真"));
}

TEST_F(ProfileStoreTest, ReadsWithTheProfileRules)
{
    // Lines before the first section are ignored. The second [main] is a separate section with the
    // same name.
    put("junk before sections\r\n"
        "[Main]\r\n"
        "  Size  =  12 \r\n"
        "quoted=\"  a b  \"\r\n"
        "single='x'\r\n"
        "half=\"x\r\n"
        "dup=first\r\n"
        "dup=second\r\n"
        "empty=\r\n"
        "[main]\r\n"
        "other=from the second section\r\n");
    struct Case {
        const char *section;
        const char *key;
        QByteArray value;
    } cases[] = {
        {"main", "size", "12"},       {"MAIN", "SIZE", "12"},   {"Main", "quoted", "  a b  "},
        {"Main", "single", "x"},      {"Main", "half", "\"x"},  {"Main", "dup", "first"},
        {"Main", "empty", ""},        {"Main", "missing", ""},  {"Main", "other", ""},
        {"Nowhere", "size", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(store.read(c.section, c.key), c.value) << c.section << "/" << c.key;
}

TEST_F(ProfileStoreTest, WritesChangeOneLineAndKeepEverythingElse)
{
    put("; a comment\n[A]\nx=1\ndup=1\ndup=2\n\n[B]\ny=2");
    // The first dup line is replaced and takes the key's spelling as passed, DUP. The second dup
    // stays.
    ASSERT_TRUE(store.write("a", "DUP", "9"));
    ASSERT_TRUE(store.write("A", "new", "3"));
    ASSERT_TRUE(store.write("B", "z", "4"));
    ASSERT_TRUE(store.write("C", "w", "5"));
    // A new key goes right after its section's last entry, before the blank line. The unterminated
    // last line gets its line end, a new section goes at the end, and the file's LF line ends are
    // kept.
    EXPECT_EQ(content(), QByteArray("; a comment\n[A]\nx=1\nDUP=9\ndup=2\nnew=3\n\n[B]\ny=2\nz=4\n[C]\nw=5\n"));
    EXPECT_EQ(store.read("A", "dup"), "9");
}

TEST_F(ProfileStoreTest, SurvivesBadFiles)
{
    QByteArray garbage;
    // Fixed pseudo-random bytes, the same on every run.
    for (int i = 0; i < 4096; ++i)
        garbage += char((i * 7919) % 256);
    // A line three times the longest value, yet within the file's limit.
    const QByteArray hugeLine = "[S]\r\nbig=" + QByteArray(3 * ProfileStore::kMaxValueBytes, 'x') + "\r\nk=v\r\n";
    const QByteArray tooLong = "[S]\r\nk=" + QByteArray(20000, 'y') + "\r\n";
    struct Case {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"binary garbage", garbage},
        {"no sections", "k=v\r\nkey=value\r\n"},
        {"30 KB line", hugeLine},
        {"LF line ends", "[S]\nk=lf\n"},
        {"zero bytes", QByteArray("[S]\r\nk=\0v\r\n", 12)},
        {"overlong value", tooLong},
    };
    for (const Case &c : cases) {
        // Whatever the file held, a read returns at most kMaxValueBytes, the write to S/k succeeds
        // and reads back, and a later write to another section keeps it.
        put(c.bytes);
        const QByteArray before = store.read("S", "k");
        EXPECT_LE(before.size(), ProfileStore::kMaxValueBytes) << c.name;
        ASSERT_TRUE(store.write("S", "k", "written")) << c.name;
        EXPECT_EQ(store.read("S", "k"), QByteArray("written")) << c.name;
        ASSERT_TRUE(store.write("T", "n", "2")) << c.name;
        EXPECT_EQ(store.read("S", "k"), QByteArray("written")) << c.name;
        EXPECT_EQ(store.read("T", "n"), QByteArray("2")) << c.name;
    }
    put(hugeLine);
    // The overlong value is cut to exactly kMaxValueBytes rather than dropped.
    EXPECT_EQ(store.read("S", "big").size(), ProfileStore::kMaxValueBytes);
}

TEST_F(ProfileStoreTest, RefusesWritesToAReadOnlyFileOrLinesItCannotHold)
{
    put("[S]\r\nk=v\r\n");
    // Values holding a line break or a NUL byte cannot fit on one line of the file, so they are
    // refused.
    EXPECT_FALSE(store.write("S", "k", "a\r\nb"));
    EXPECT_FALSE(store.write("S", "k", QByteArray("a\0b", 3)));
    ASSERT_TRUE(setFileAttributes(path(), FileAttributes::ReadOnlyHiddenSystem));
    // With the read-only attribute set, the write fails and the bytes stay as they were. Clearing
    // the attribute lets the same write succeed.
    EXPECT_FALSE(store.write("S", "k", "changed"));
    EXPECT_EQ(content(), QByteArray("[S]\r\nk=v\r\n"));
    ASSERT_TRUE(setFileAttributes(path(), FileAttributes::HiddenSystem));
    EXPECT_TRUE(store.write("S", "k", "changed"));
    EXPECT_EQ(store.read("S", "k"), QByteArray("changed"));
}

TEST_F(ProfileStoreTest, AWriteIntoAVanishedFolderFailsQuietly)
{
    ProfileStore nowhere(ctx.programFile(QStringLiteral("gone/setting.ini")));
    // The store does not create the missing folder: the write reports failure and the read gives
    // an empty value.
    EXPECT_FALSE(nowhere.write("S", "k", "v"));
    EXPECT_EQ(nowhere.read("S", "k"), QByteArray());
}

TEST(Settings, TheRunningSectionLivesWithTheOtherSettings)
{
    TestContext ctx;
    Settings settings(ctx.context().paths);
    // Every section, the running one included, goes into the program folder's file. Flags are
    // stored as the GBK word for true, and numbers keep their sign.
    ASSERT_TRUE(settings.writeText(SettingSection::running, SettingKey::pointsStored, QStringLiteral("x")));
    ASSERT_TRUE(settings.writeFlag(SettingSection::software, SettingKey::autoBackup, true));
    ASSERT_TRUE(settings.writeNumber(SettingSection::software, SettingKey::height, -5));
    EXPECT_FALSE(QFile::exists(ctx.context().paths.workingFile(QStringLiteral("setting.ini"))));
    ProfileStore program(ctx.context().paths.programFile(QStringLiteral("setting.ini")));
    EXPECT_EQ(program.read(gbk("运行情况"), gbk("运行")), QByteArray("x"));
    EXPECT_EQ(program.read(gbk("软件设置"), gbk("自动保存")), gbk("真"));
    EXPECT_TRUE(settings.readFlag(SettingSection::software, SettingKey::autoBackup));
    EXPECT_EQ(settings.readNumber(SettingSection::software, SettingKey::height), -5);
    // Text other than the word written for true reads back as a false flag.
    ASSERT_TRUE(settings.writeText(SettingSection::software, SettingKey::autoBackup, QStringLiteral("真的")));
    EXPECT_FALSE(settings.readFlag(SettingSection::software, SettingKey::autoBackup));
}

TEST_F(ProfileStoreTest, ReadsAFileSavedAsUtf8AndWritesItBackInGbk)
{
    const QString text = QStringLiteral("; 另一个编辑器\r\n[软件设置]\r\n高度=600\r\n自动保存=假\r\n[文本设置]\r\n背景颜色=255\r\n");
    const QString written = QString(text).replace(QStringLiteral("高度=600"), QStringLiteral("高度=700"));
    const QString added = text + QStringLiteral("[日记]\r\n最后一次日记=20261211\r\n");
    struct Case {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"UTF-8", text.toUtf8()},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + text.toUtf8()},
    };
    // With or without a byte-order mark, the values are read as UTF-8. A write turns the whole
    // file into GBK and drops the mark, editing only the one line or appending the new section at
    // the end.
    for (const Case &c : cases) {
        put(c.bytes);
        EXPECT_EQ(store.read(gbk("软件设置"), gbk("自动保存")), gbk("假")) << c.name;
        EXPECT_EQ(store.read(gbk("文本设置"), gbk("背景颜色")), "255") << c.name;
        ASSERT_TRUE(store.write(gbk("软件设置"), gbk("高度"), "700")) << c.name;
        EXPECT_EQ(content(), GbkCodec::encode(written)) << c.name;

        put(c.bytes);
        ASSERT_TRUE(store.write(gbk("日记"), gbk("最后一次日记"), "20261211")) << c.name;
        EXPECT_EQ(content(), GbkCodec::encode(added)) << c.name;
    }
}

// "锘縠" in code page 936 is EF BB BF 65, which is also UTF-8: a file holding only it and ASCII
// would read back as UTF-8, the value changed. A comment line in code page 936 keeps it as written.
TEST_F(ProfileStoreTest, AValueWhoseBytesAreAlsoUtf8ReadsBackAsWritten)
{
    const QByteArray title = gbk("锘縠");
    ASSERT_TRUE(QByteArrayView(title).isValidUtf8());
    for (const QByteArray &before : {QByteArray(), QByteArray("[Main]\nx=1")}) {
        put(before);
        ASSERT_TRUE(store.write("Main", "title", title));
        EXPECT_EQ(store.read("Main", "title"), title);
        // After the write, the file no longer passes as UTF-8, so a later read decodes it as GBK.
        EXPECT_FALSE(GbkCodec::isUtf8Text(content()));
        // The next write keeps the one comment, and the values.
        ASSERT_TRUE(store.write("Main", "y", "2"));
        EXPECT_EQ(store.read("Main", "title"), title);
        // Exactly one ';' remains after two writes, so the comment line is not added a second
        // time.
        EXPECT_EQ(content().count(';'), 1);
    }
}

TEST(Settings, AFlagTheFileCannotAnswerKeepsItsFirstRunValue)
{
    struct Flags {
        bool autoBackup, pointsSystem, alwaysOnTop, showStatistics, transparent;
        bool operator==(const Flags &) const = default;
    };
    // First-run values for the five flags: backup and the points system on, the other three off.
    const Flags firstRun{true, true, false, false, false};
    const auto section = [](const char *value) {
        QByteArray lines = "[" + gbk("软件设置") + "]\r\n";
        for (const char *key : {"自动保存", "积分系统00", "总在最前", "显示统计", "透明化"})
            lines += gbk(key) + "=" + gbk(value) + "\r\n";
        return lines;
    };
    struct Case {
        const char *name;
        std::optional<QByteArray> file;  // nothing: no file at all
        Flags expected;
    } cases[] = {
        {"no file", std::nullopt, firstRun},
        {"no such keys", "[" + gbk("软件设置") + "]\r\n" + gbk("高度=600") + "\r\n", firstRun},
        {"empty values", section(""), firstRun},
        {"other text", section("真的"), firstRun},
        {"cut off mid-character", section("\xD5"), firstRun},
        {"every flag false", section("假"), {false, false, false, false, false}},
        {"every flag true", section("真"), {true, true, true, true, true}},
        {"saved as UTF-8, false", GbkCodec::decode(section("假")).toUtf8(), {false, false, false, false, false}},
    };
    // Whatever the page showed before: what is read replaces it.
    SettingsChoices shown;
    shown.autoBackup = shown.pointsSystem = false;
    shown.alwaysOnTop = shown.showStatistics = shown.transparent = true;
    for (const Case &c : cases) {
        TestContext ctx;
        Settings settings(ctx.context().paths);
        if (c.file) {
            ASSERT_TRUE(writeFileAtomically(ctx.programFile(QStringLiteral("setting.ini")), *c.file).ok) << c.name;
        }
        // loadFrom takes each flag from the file when it holds the true or false word, and
        // otherwise uses the first-run value. The values in shown never survive, since shown is
        // the opposite of first-run for all five.
        const SettingsChoices read = SettingsModel::loadFrom(settings, shown);
        const Flags flags{read.autoBackup, read.pointsSystem, read.alwaysOnTop, read.showStatistics, read.transparent};
        EXPECT_EQ(flags, c.expected) << c.name;
    }
}

TEST(Settings, AnUnreadableFileReadsAsTheFirstRunValues)
{
    TestContext ctx;
    // A folder where the file should be: it exists, but nothing can be read from it.
    ASSERT_TRUE(QDir(ctx.programDir()).mkdir(QStringLiteral("setting.ini")));
    Settings settings(ctx.context().paths);
    SettingsChoices shown;
    shown.autoBackup = shown.pointsSystem = false;
    // Nothing can be read, so autoBackup and pointsSystem come out true and alwaysOnTop false, as
    // on a first run, not the false values shown.
    const SettingsChoices read = SettingsModel::loadFrom(settings, shown);
    EXPECT_TRUE(read.autoBackup);
    EXPECT_TRUE(read.pointsSystem);
    EXPECT_FALSE(read.alwaysOnTop);
}

// A settings file is small. One past the limit, or one that another user put there, is neither
// read (every value is empty) nor replaced by a write: nothing in it is lost, and nothing is spent
// on it. One at the limit reads as usual.
TEST_F(ProfileStoreTest, ALargeOrForeignFileIsNeitherReadNorReplaced)
{
    // Three cases: the entry plus line feeds one byte past kFileLimit, exactly kFileLimit bytes,
    // and a small file given to another owner.
    const QByteArray entry = gbk("[软件设置]\r\n高度=600\r\n");
    const qint64 limit = ProfileStore::kFileLimit;
    const struct {
        const char *name;
        QByteArray bytes;
        bool foreign;
        bool readable;
    } cases[] = {
        {"line feeds past the limit", entry + QByteArray(limit - entry.size() + 1, '\n'), false, false},
        {"at the limit", QByteArray(limit - entry.size(), '\n') + entry, false, true},
        {"another user's, small", entry, true, false},
    };
    for (const auto &c : cases) {
        put(c.bytes);
        if (c.foreign) {
            // Only root can give a file to another user, so without root the foreign case is
            // skipped and reported.
            if (::geteuid() != 0) {
                std::cout << "[ skipped  ] " << c.name << ": only root can give a file away\n";
                continue;
            }
            ASSERT_EQ(::chown(QFile::encodeName(path()).constData(), 65534, 65534), 0) << c.name;
        }
        EXPECT_EQ(store.read(gbk("软件设置"), gbk("高度")), c.readable ? QByteArray("600") : QByteArray()) << c.name;
        // The write succeeds only when the file is readable. An unreadable file keeps every byte
        // it had.
        EXPECT_EQ(store.write(gbk("软件设置"), gbk("宽度"), "700"), c.readable) << c.name;
        if (!c.readable) {
            EXPECT_EQ(content(), c.bytes) << c.name;
        }
        // Removed each round, so the next case starts from a file that the test process owns.
        QFile::remove(path());
    }
}
