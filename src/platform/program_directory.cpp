/*
 * Picks the data folder. An installed program (its desktop entry found beside bin/) takes the
 * per-user folder; otherwise the executable's folder is used if a file can be created there. Only
 * resolveProgramDirectory creates the folder.
 */
#include "program_directory.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>

bool isDirectoryWritable(const QString &dir)
{
    if (!QFileInfo(dir).isDir())
        return false;
    // The probe file is removed when it goes out of scope; only whether it could be created
    // counts.
    QTemporaryFile probe(QDir(dir).filePath(QStringLiteral(".penmoor-probe-XXXXXX")));
    return probe.open();
}

QString programDirectoryFor(const QString &executableDir, const QString &userDataDir)
{
    if (QFileInfo::exists(QDir(executableDir).filePath(kInstalledDesktopEntry)))
        return userDataDir;
    return isDirectoryWritable(executableDir) ? executableDir : userDataDir;
}

QString resolveProgramDirectory(const QString &executableDir, const QString &userDataDir)
{
    const QString dir = programDirectoryFor(executableDir, userDataDir);
    QDir().mkpath(dir);
    return dir;
}

QString thisProgramDirectory()
{
    return programDirectoryFor(QCoreApplication::applicationDirPath(),
                               QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}
