/*
 * Builds setting.ini as a symbolic link in a fresh program folder, in six link shapes, with the
 * link's target in a temporary folder of its own. For each shape it writes one value through
 * Settings and checks whether the target gained the new section or was left as it was. It then
 * checks that setting and clearing the read-only mark on the link never changes the target's mode.
 * LinkedIni owns one case's folders and Settings, and plant() must run before any write. Shapes
 * that hand a file to another owner are skipped unless the process runs as root, and a last test
 * checks the mode bits the mark sets on a plain file.
 */
#include "core/atomic_file.h"
#include "core/gbk_codec.h"
#include "platform/file_attributes.h"
#include "settings/setting_keys.h"
#include "settings/settings.h"
#include "support/plain_file.h"
#include "support/test_context.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

// setting.ini reached through a symbolic link, in the program folder and in the working folder:
// what a write and the read-only mark do to the file the link names.

namespace {

// The owner and group that the ownership-changing cases give to a file or link; for a process that
// is not root the change fails, so plant() returns false and the case is skipped.
constexpr uid_t kSomeoneElse = 65534;
// The target's content before the write, in CRLF lines; after a write through the link it must
// still be the start of the file.
const QByteArray kTargetBytes = "[other]\r\nkeep=this\r\n";

enum class Link {
    Dangling,
    ToSomeoneElsesFile,
    SomeoneElsesLinkToOwnFile,
    OwnLinkToOwnFile,
    OwnLinkToOwnLinkToOwnFile,
    ToItself,
};

struct Case {
    const char *name;
    Link link;
    bool writtenThrough;
};

// writtenThrough is both the expected result of writeText and whether the target gains the new
// section; only the two shapes where every link and the target belong to the user expect true.
const Case kCases[] = {
    {"dangling link", Link::Dangling, false},
    {"link to someone else's file", Link::ToSomeoneElsesFile, false},
    {"someone else's link to the user's file", Link::SomeoneElsesLinkToOwnFile, false},
    {"the user's link to the user's file", Link::OwnLinkToOwnFile, true},
    {"a chain of the user's links", Link::OwnLinkToOwnLinkToOwnFile, true},
    {"a link to itself", Link::ToItself, false},
};

// lchown changes the owner of the link itself, while chown follows the link to the file it names;
// the result is true only when the call returns 0.
bool changeOwner(const QString &path, bool ofTheLinkItself)
{
    const QByteArray name = QFile::encodeName(path);
    return (ofTheLinkItself ? ::lchown(name.constData(), kSomeoneElse, kSomeoneElse)
                            : ::chown(name.constData(), kSomeoneElse, kSomeoneElse)) == 0;
}

// One case's folders: setting.ini in the program folder, written in a section of the settings or
// in the points total's, the link's target in a folder of its own.
class LinkedIni {
public:
    explicit LinkedIni(bool pointsSection) : pointsSection_(pointsSection) {}

    QString section() const { return pointsSection_ ? SettingSection::running : SettingSection::software; }
    QString iniPath() const { return paths_.programFile(Settings::kFileName); }
    QString target() const { return elsewhere_.filePath(QStringLiteral("target.ini")); }
    const Settings &settings() const { return settings_; }

    // Puts the link where setting.ini belongs; false when this user cannot build the case (only
    // root can hand a file to someone else).
    bool plant(Link link) const
    {
        const QString ini = iniPath();
        switch (link) {
        case Link::Dangling:
            // The target is never created, so the link names nothing.
            return QFile::link(target(), ini);
        case Link::ToSomeoneElsesFile:
            return putTarget() && changeOwner(target(), false) && QFile::link(target(), ini);
        case Link::SomeoneElsesLinkToOwnFile:
            // The link is made first and then its own owner is changed with lchown; the target
            // stays the user's.
            return putTarget() && QFile::link(target(), ini) && changeOwner(ini, true);
        case Link::OwnLinkToOwnFile:
            return putTarget() && QFile::link(target(), ini);
        case Link::OwnLinkToOwnLinkToOwnFile: {
            const QString between = elsewhere_.filePath(QStringLiteral("between.ini"));
            // The chain runs from setting.ini to between.ini and then to target.ini; only
            // setting.ini lies in the program folder.
            return putTarget() && QFile::link(target(), between) && QFile::link(between, ini);
        }
        case Link::ToItself:
            // A link whose target is its own path, so resolving it loops.
            return QFile::link(ini, ini);
        }
        // Reached only for a value outside the enum.
        return false;
    }

private:
    bool putTarget() const
    {
        // The mode is set to 0644 after the write, so the target's mode before the case is a fixed
        // value rather than one that depends on the process's umask.
        return writeFileAtomically(target(), kTargetBytes).ok
            && ::chmod(QFile::encodeName(target()).constData(), 0644) == 0;
    }

    bool pointsSection_;
    TestContext ctx_;
    // Initialised from ctx_ and used by settings_, so ctx_, paths_ and settings_ must stay
    // declared in this order.
    AppPaths paths_ = ctx_.context().paths;
    QTemporaryDir elsewhere_;
    Settings settings_{paths_};
};

class SettingFileLinks : public ::testing::TestWithParam<bool> {};

}  // namespace

TEST_P(SettingFileLinks, AreWrittenThroughOnlyWhenTheyAndTheirTargetAreTheUsersAndNeverMarked)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        // A new LinkedIni for each case gives fresh folders, so no link or target is left over
        // from the case before.
        const LinkedIni ini(GetParam());
        if (!ini.plant(c.link)) {
            // Only a run that is not root may fail to build a case; as root any failure stops the
            // test.
            ASSERT_NE(::geteuid(), 0u) << "could not build the case";
            continue;  // handing files to someone else takes root
        }
        // For the dangling and self links no target exists; modeBefore is then only compared with
        // later reads of the same path.
        const bool targetExisted = QFileInfo::exists(ini.target());
        const mode_t modeBefore = fileModeOf(ini.target());

        EXPECT_EQ(ini.settings().writeText(ini.section(), QStringLiteral("k"), QStringLiteral("值")), c.writtenThrough);
        EXPECT_TRUE(QFileInfo(ini.iniPath()).isSymLink());
        EXPECT_EQ(QFileInfo::exists(ini.target()), targetExisted);
        // A missing target reads as "<missing>", which can never equal the bytes a written-through
        // case expects.
        const QByteArray after = readWholeFile(ini.target()).value_or("<missing>");
        if (c.writtenThrough) {
            // The new section is appended after the target's bytes, GBK-encoded with CRLF lines,
            // and a read through the link must find the value again.
            EXPECT_EQ(after, kTargetBytes + GbkCodec::encode(QLatin1Char('[') + ini.section() + QStringLiteral("]\r\nk=值\r\n")));
            EXPECT_EQ(ini.settings().readText(ini.section(), QStringLiteral("k")), QStringLiteral("值"));
        } else if (targetExisted) {
            EXPECT_EQ(after, kTargetBytes);
        }

        // The read-only mark and its removal never go through a link.
        EXPECT_FALSE(setFileAttributes(ini.iniPath(), FileAttributes::ReadOnlyHiddenSystem));
        EXPECT_EQ(fileModeOf(ini.target()), modeBefore);
        EXPECT_FALSE(setFileAttributes(ini.iniPath(), FileAttributes::HiddenSystem));
        EXPECT_EQ(fileModeOf(ini.target()), modeBefore);
        EXPECT_EQ(QFileInfo::exists(ini.target()), targetExisted);
    }
}

// Runs the whole table twice: once writing in the software section and once in the running
// section, named by the lambda.
INSTANTIATE_TEST_SUITE_P(SettingsAndPointsSections, SettingFileLinks, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return info.param ? std::string("PointsSection") : std::string("SettingsSection");
                         });

TEST(SettingFileAttributes, MarkAPlainFileReadOnlyAndWritableAgain)
{
    TestContext ctx;
    const QString ini = ctx.programFile(Settings::kFileName);
    ASSERT_TRUE(writeFileAtomically(ini, "[S]\r\n").ok);
    // Starting at 0664, with the group write bit set, makes the exact effect of the mark visible.
    ASSERT_EQ(::chmod(QFile::encodeName(ini).constData(), 0664), 0);
    ASSERT_TRUE(setFileAttributes(ini, FileAttributes::ReadOnlyHiddenSystem));
    // The mark clears every write bit: 0664 becomes 0444.
    EXPECT_EQ(fileModeOf(ini), mode_t(0444));
    EXPECT_TRUE(isMarkedReadOnly(ini));
    ASSERT_TRUE(setFileAttributes(ini, FileAttributes::HiddenSystem));
    // Removing the mark gives 0644, not the 0664 from before: the group write bit does not come
    // back.
    EXPECT_EQ(fileModeOf(ini), mode_t(0644));
    EXPECT_FALSE(isMarkedReadOnly(ini));
    // A file that does not exist reports false.
    EXPECT_FALSE(setFileAttributes(ctx.programFile(QStringLiteral("missing.ini")), FileAttributes::HiddenSystem));
}
