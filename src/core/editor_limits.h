#pragma once

#include <QtGlobal>

// How large a text the editor takes in. Opening a file, receiving a text and replacing every
// match all stop here, so that the window never freezes for seconds nor runs out of memory.

// The largest text in bytes: the editor takes a text in at about a second per 16 MB, so beyond
// this the window would freeze for seconds. Reading a file stops one byte past it.
inline constexpr qint64 kLargestDocumentFile = 16 * 1024 * 1024;
// The most lines (line feeds): at about a second per 250,000 lines, more would freeze it as long.
inline constexpr qsizetype kMostDocumentLines = 250'000;
