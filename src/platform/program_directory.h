#pragma once

#include <QString>

// The name the program's per-user data folder is made from.
inline const QString kApplicationName = QStringLiteral("Penmoor");

// The menu entry an installation puts beside bin/ (share/applications/...): its presence marks
// an installed program.
inline const QString kInstalledDesktopEntry = QStringLiteral("../share/applications/org.penmoor.Penmoor.desktop");

// The folder that holds setting.ini, 自定义.txt and the backups: the executable's own folder
// when the program may write there (portable use), else the per-user application data folder.
// An installed program always uses the per-user folder, even from a folder it could write to.
// Only looks; creates nothing.
QString programDirectoryFor(const QString &executableDir, const QString &userDataDir);

// The same folder, with the per-user folder created when it is the one chosen.
QString resolveProgramDirectory(const QString &executableDir, const QString &userDataDir);

// The folder this program (or the tool that lies beside it) keeps its files in, by the rule above,
// for this executable and this user. Only looks; creates nothing.
QString thisProgramDirectory();

// Whether a new file can be created in dir (probes with a temporary file).
bool isDirectoryWritable(const QString &dir);
