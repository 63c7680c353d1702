#pragma once

#include <QString>

// Where the program keeps its files. programDir holds setting.ini (the points total included),
// 自定义.txt and the backup folder. The working directory is only read: for a points total that
// an earlier version kept in its setting.ini.
struct AppPaths {
    QString programDir;
    QString workingDir;    // empty: the process's current directory at the time of access
    QString exchangeFile;  // the shared hand-over file of the transfer window
    QString helpPage{};    // the help page installed with the program; empty when there is none

    QString programFile(const QString &name) const;
    QString workingFile(const QString &name) const;
};
