#pragma once

#include <QString>

// The two attribute values the program uses on setting.ini: 7 (read-only, hidden, system) between
// runs and 6 (hidden, system, writable) during a run. On POSIX only the read-only part has a
// meaning: 7 clears every write bit, 6 gives the owner write permission back.
enum class FileAttributes { HiddenSystem = 6, ReadOnlyHiddenSystem = 7 };

// False, changing nothing, when there is no file or the path is a symbolic link: the mark is never
// put through a link, onto whatever file the link happens to name.
bool setFileAttributes(const QString &path, FileAttributes attributes);

// True when the file exists and carries the read-only mark (no owner write bit). Checked by the
// program itself, because root may write a file whatever its permission bits say.
bool isMarkedReadOnly(const QString &path);

// Whether a write may replace the file at path, as far as symbolic links go: true when nothing or
// no link is there; for a link, only when the link and the file it finally names exist and both
// belong to the user running the program, and the folder the link stands in is the user's and
// nobody else may write it. A dangling link is not written through, so a write never creates the
// file it names, and a link someone else planted (a working folder or /tmp may be shared) or one
// pointing at someone else's file never makes the program replace that file.
bool mayWriteThroughLink(const QString &path);

// True when the file at path (followed through links) exists and belongs to another user: a file
// someone else put where the program looks is neither read nor replaced. False on systems whose
// files carry no owner the program could compare.
bool belongsToAnotherUser(const QString &path);
