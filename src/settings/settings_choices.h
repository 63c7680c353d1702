#pragma once

#include "settings/writing_page_values.h"

#include <QString>
#include <QtGlobal>

// Every choice of the settings page as one value: what the page shows now, which "确定" stores.
// A combo box's choice is its item number, -1 when it has no current item. The defaults are the
// page as designed, which the first run stores; a flag the file lacks reads as its default.
struct SettingsChoices {
    static constexpr int kTopPictures = 7;
    static constexpr int kTextColours = 2;
    static constexpr int kTipKinds = 4;
    static constexpr int kButtonStyles = 7;
    static constexpr int kLargestDailyGoal = 1'000'000;

    quint32 backgroundColour = 0;  // 0x00BBGGRR
    int topPicture = 0;
    int textColour = 0;  // 0 白色, 1 黑色
    int tipKind = 0;
    int buttonStyle = 0;
    bool hideStatusBar = false;
    bool transparent = false;
    bool alwaysOnTop = false;
    bool autoBackup = true;
    bool largeFont = false;
    bool showStatistics = false;
    bool pointsSystem = true;
    // New text documents are saved as UTF-8 (no byte-order mark, LF line breaks) instead of GBK.
    bool newDocumentsUtf8 = false;
    // The writing page: the editor's font (empty: the designed one), its size in points, the line
    // spacing in percent, the longest line in full-width characters (0: 不限) and whether Enter
    // begins a paragraph with two full-width spaces.
    QString fontFamily;
    int fontSize = WritingPageValues::kDesignedPoints;
    int lineSpacing = WritingPageValues::kSingleSpacing;
    int columnChars = WritingPageValues::kDefaultColumn;
    bool firstLineIndent = false;
    int dailyGoal = 0;  // characters a day; 0: no goal

    bool operator==(const SettingsChoices &) const = default;
};
