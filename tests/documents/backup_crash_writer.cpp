// Writes growing texts round after round, as a writer's keystrokes do: the backup of a plain and of
// an encrypted document through the background writer, and a value of setting.ini. Prints each
// round's number once all three are written. The crash test kills it at random points. An optional
// second argument stops it after that many rounds.
#include "backup_crash_rounds.h"
#include "core/app_paths.h"
#include "documents/backup_copy.h"
#include "settings/setting_keys.h"
#include "settings/settings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 2 || arguments.size() > 3) {
        std::fprintf(stderr, "usage: backup_crash_writer PROGRAM-FOLDER [ROUNDS]\n");
        return 2;
    }
    const QString programDir = arguments.at(1);
    using namespace BackupCrashRounds;
    const int rounds = arguments.size() == 3 ? arguments.at(2).toInt() : kRounds;
    const Settings settings(AppPaths{programDir, programDir, {}});
    BackupCopy backup(programDir);
    for (int round = 1; round <= rounds; ++round) {
        const QDateTime now = QDateTime::currentDateTime();
        backup.schedule(BackupRequest{kTitle, text(round), now, {}});
        backup.schedule(BackupRequest{kSecretTitle, text(round), now, secretKey()});
        const bool stored = settings.writeText(SettingSection::software, kSettingKey, value(round));
        if (!backup.flush().ok() || !stored) {
            std::fprintf(stderr, "round %d was not written\n", round);
            return 1;
        }
        std::printf("%d\n", round);
        std::fflush(stdout);
    }
    return 0;
}
