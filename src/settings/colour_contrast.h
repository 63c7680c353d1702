#pragma once

#include <QtGlobal>

// How far apart two colours (0x00BBGGRR) stand for reading: the ratio of their relative
// luminances, from 1 (the same) to 21 (black on white).
double contrastRatio(quint32 first, quint32 second);

// Text in this colour on that background is too hard to read (below 3 : 1).
bool tooLowContrast(quint32 text, quint32 background);

// Black or white, whichever reads better on the background.
quint32 readableTextColour(quint32 background);
