#pragma once

#include <QString>
#include <QStringList>

// The values of the writing page the writer sets up once: the editor's font size, its line
// spacing, the longest line of the centred text column and the zoom, each with its range, its
// default and its form in setting.ini. A value missing from the file (an older version wrote none)
// or not understood reads as the default; a number out of range is brought into it.
namespace WritingPageValues {

// The editor's designed sizes in points: 16, and 25 in large-font mode.
constexpr int kDesignedPoints = 16;
constexpr int kDesignedLargePoints = 25;
constexpr int kSmallestPoints = 9;
constexpr int kLargestPoints = 48;

// Line spacing in percent of single spacing, in steps of a tenth.
constexpr int kSingleSpacing = 100;
constexpr int kWidestSpacing = 200;
constexpr int kSpacingStep = 10;

// The longest line in full-width characters; 0 is 不限 (the text takes the editor's width). The
// default is wider than the designed window holds at the designed size, so that window looks as
// designed, while a maximised or full-screen window centres its text.
constexpr int kUnlimitedColumn = 0;
constexpr int kNarrowestColumn = 30;
constexpr int kWidestColumn = 60;
constexpr int kDefaultColumn = 60;
inline const QString kUnlimitedColumnText = QStringLiteral("不限");

// Zoom in percent of the chosen size, moved along these steps by the zoom keys and the wheel.
constexpr int kZoomSteps[] = {50, 60, 70, 80, 90, 100, 110, 120, 130, 150, 170, 200, 240, 300};
constexpr int kDesignedZoom = 100;

int fontSizeFrom(const QString &stored);
int lineSpacingFrom(const QString &stored);
int columnFrom(const QString &stored);
QString columnText(int chars);
int zoomFrom(const QString &stored);

// The next zoom step above or below percent; the end steps stay where they are.
int zoomedIn(int percent);
int zoomedOut(int percent);

// The editor's size in points: the chosen size, made as much larger in large-font mode as 25 is
// to 16 (so the designed sizes are exactly 16 and 25), then zoomed; rounded, never below 1.
int editorPoints(int fontSize, bool largeFont, int zoomPercent);

// The font families to offer: the designed one first, then the installed ones in their order,
// each once.
QStringList familiesDesignedFirst(const QStringList &installed, const QString &designed);

}  // namespace WritingPageValues
