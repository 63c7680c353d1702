#pragma once

#include "documents/backup_view.h"
#include "documents/writing_view.h"
#include "points/points_view.h"
#include "settings/settings_view.h"
#include "settings/theme_view.h"
#include "settings/tip_view.h"
#include "statistics/statistics_view.h"

#include <QStringList>

#include <functional>

#include <optional>

// Views as plain fields, for controller tests without windows. Each records what the controller
// last showed; tests set the fields a writer would have typed.

class FakeWritingView : public WritingView {
public:
    QString title() const override { return titleText; }
    void setTitle(const QString &title) override { titleText = title; }
    void setTitleHint(const QString &hint) override { hintText = hint; }
    QString editorText() const override { return text; }
    // Puts the caret back at 0, unlike replaceEditorTextInPlace. Only the in-place path counts
    // inPlaceReplacements, so a test tells the two kinds of replacement apart by that counter.
    void setEditorText(const QString &newText) override
    {
        text = newText;
        caret = 0;
        ++textChanges;
        if (onTextChanged)
            onTextChanged();
    }
    // Leaves the caret where it was, so it can point past the end of a shorter new text.
    void replaceEditorTextInPlace(const QString &newText) override
    {
        text = newText;
        ++textChanges;
        ++inPlaceReplacements;
        if (onTextChanged)
            onTextChanged();
    }
    // The caret counts UTF-16 code units, because it is taken from QString::size.
    void moveCaretToEnd() override { caret = int(text.size()); }
    void focusEditor() override { ++focusRequests; }
    // Inserts at selectionStart, which is never moved. With selectionStart 2, caret 5 and "ab"
    // inserted, caretAfter puts the caret at 4; otherwise it moves by the inserted length, to 7.
    void insertBeforeSelection(const QString &inserted, bool caretAfter) override
    {
        text.insert(selectionStart, inserted);
        caret = caretAfter ? selectionStart + int(inserted.size()) : caret + int(inserted.size());
        ++textChanges;
        if (onTextChanged)
            onTextChanged();
    }
    void setWritingControls(bool on) override { writingControls = on; }

    QString titleText;
    QString hintText = QStringLiteral("标题/题目：");
    QString text;
    int caret = 0;
    int selectionStart = 0;
    int textChanges = 0;
    int inPlaceReplacements = 0;  // whole-text edits the writer can undo
    int focusRequests = 0;
    bool writingControls = false;
    // Runs on every change of the text, as the editor's textChanged would.
    std::function<void()> onTextChanged;
};

class FakeThemeView : public ThemeView {
public:
    void paintBackground(quint32 colour, int buttonStyle) override
    {
        background = colour;
        this->buttonStyle = buttonStyle;
        ++backgroundPaints;
    }
    // Goes through paintBackground, so it also sets buttonStyle and counts a background paint.
    void paintTextColour(quint32 text, quint32 colour, int style) override
    {
        textColour = text;
        paintBackground(colour, style);
    }
    void paintTopPicture(int item) override { topPicture = item; }
    // Sets the same field that paintBackground sets, but does not count a background paint.
    void paintButtonStyle(int item) override { buttonStyle = item; }
    // Sets the shared background and text fields without counting a paint. diaryPainted is never
    // reset.
    void paintDiaryColours(quint32 colour, quint32 text) override
    {
        background = colour;
        textColour = text;
        diaryPainted = true;
    }
    void paintEditorAndHintText(quint32 text) override { textColour = text; }
    quint32 editorBackground() const override { return background; }
    quint32 titleLabelText() const override { return textColour; }
    int shownButtonStyle() const override { return buttonStyle; }

    quint32 background = 0;
    // Starts nonzero, so a text colour of 0 painted by the controller shows up as a change.
    quint32 textColour = 0xFFFFFF;
    int topPicture = 0;
    int buttonStyle = 0;
    int backgroundPaints = 0;
    bool diaryPainted = false;
};

class FakeTipView : public TipView {
public:
    void showTip(const QString &tip) override { text = tip; }
    void startTipTimer(int milliseconds) override { timerPeriod = milliseconds; }
    // Writes the same 0 that a timer never started has, so a test cannot tell a stopped timer from
    // one never started.
    void stopTipTimer() override { timerPeriod = 0; }

    QString text;
    int timerPeriod = 0;  // 0: stopped
};

class FakeSettingsView : public SettingsView {
public:
    bool isSettingsPageShown() const override { return pageShown; }
    // With no tab given, the tab shown last is kept.
    void showSettingsPage(std::optional<SettingsTab> tab) override
    {
        if (tab)
            this->tab = *tab;
        pageShown = true;
    }
    void hideSettingsPage() override { pageShown = false; }
    void selectSettingsTab(SettingsTab t) override { tab = t; }
    void setPointsTabShown(bool shown) override { pointsTabShown = shown; }
    void setStatusBarShown(bool shown) override { statusBarShown = shown; }
    void setOpacity(int alpha) override { opacity = alpha; }
    void setAlwaysOnTop(bool onTop) override { alwaysOnTop = onTop; }
    void setWordCountShown(bool shown) override { wordCountShown = shown; }
    void setWordCountMenuChecked(bool checked) override { wordCountMenuChecked = checked; }
    void setLargeFontMenuChecked(bool checked) override { largeFontMenuChecked = checked; }
    void setEditorFontSize(int points) override { editorFontSize = points; }
    void relayout() override { ++layouts; }

    bool pageShown = false;
    SettingsTab tab = SettingsTab::Function;
    bool pointsTabShown = true;
    bool statusBarShown = true;
    int opacity = 255;
    bool alwaysOnTop = false;
    bool wordCountShown = false;
    bool wordCountMenuChecked = false;
    bool largeFontMenuChecked = false;
    int editorFontSize = 16;
    int layouts = 0;
};

class FakePointsView : public PointsView {
public:
    void showPointsLabel(const QString &text) override { pointsLabel = text; }
    void showTaskRows(const QStringList &shown) override { rows = shown; }
    // A missing colour keeps the previous titleColour; nothing here clears it.
    void showTitle(const QString &text, std::optional<quint32> colour) override
    {
        title = text;
        if (colour)
            titleColour = colour;
    }

    QString pointsLabel = QStringLiteral("积分");
    QStringList rows;
    QString title;
    std::optional<quint32> titleColour;
};

class FakeStatisticsView : public StatisticsView {
public:
    // Counts the text field on each call, so a test sets only text.
    TextFigures editorFigures() const override { return TextStatistics::countFigures(text); }
    void showCountStatus(const QString &shown) override { countStatus = shown; }
    void showDetailedCounts(const QString &shown) override { detailedCounts = shown; }
    void showWritingTime(const QString &shown) override { writingTime = shown; }

    QString text;
    QString countStatus;
    QString detailedCounts;
    QString writingTime;
};

class FakeBackupView : public BackupView {
public:
    QString editorText() const override { return text; }
    void showBackupProblem(const QString &shown) override { backupProblem = shown; }

    QString text;
    QString backupProblem;
};
