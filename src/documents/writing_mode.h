#pragma once

#include "documents/writing_session.h"

#include <QObject>
#include <QString>

struct AppContext;
class Settings;
class SettingsModel;
class ThemeView;
class TipView;
class WritingView;

// Why writing ends: the writer ended it (a save, clearing, a new document), or it ends because
// the program is closing. A diary that ends with the program gets its look back, but the
// settings page's unconfirmed edits are not confirmed with it.
enum class WritingEnd { ByWriter, AtExit };

// A period of writing: begins with a title (typed, generated, a diary's, or an opened file's)
// and ends with the save flow or the clear command. The session holds the mode; the view's
// writing controls always follow it.
class WritingMode : public QObject {
    Q_OBJECT
public:
    static inline const QString kFarewellText = QStringLiteral("感谢您的使用");
    static const QString &welcomeText();
    static constexpr quint32 kDiaryBackground = 0x0080FF;
    static constexpr quint32 kDiaryText = 0xFFFFFF;

    WritingMode(AppContext &context, WritingSession &session, WritingView &view, Settings &settings,
                SettingsModel &choices, ThemeView &theme, TipView &tips);

    // The start button and Enter in the title field: begins writing, or asks to save. keepText:
    // as for beginWriting.
    void startOrStopWriting(bool keepText = false);
    // Begins writing (or a diary) under the view's title. keepText: the editor keeps the text an
    // open command has put there, instead of starting with the title line.
    void beginWriting(bool keepText = false, SessionMode mode = SessionMode::Writing);
    void newTemporaryText();
    void newDiary();
    void clearEditing();
    void endWriting(WritingEnd end = WritingEnd::ByWriter);
    // The diary's normal look back, its day stamp written; no confirm (the shut-down uses this).
    void restoreAfterDiary();
    // Puts the time stamp in before the selection (which stays); with moveCaret the caret ends
    // right after the stamp. Only while writing.
    void insertTimeStamp(bool moveCaret);

    // Shows a title in the view and makes it the session's.
    void showTitle(const QString &title);

    // The title line: the title followed by a line break.
    static QString titleLine(const QString &title);

Q_SIGNALS:
    // Writing has begun under the session's title, the editor holding the text it begins with.
    void writingBegun();
    // The writer asked to save what is written (the start button while writing).
    void saveRequested();
    // A diary ended with the end of writing: the settings are confirmed again, unless the
    // program is ending.
    void diaryEnded(WritingEnd end);

private:
    AppContext &context_;
    WritingSession &session_;
    WritingView &view_;
    Settings &settings_;
    SettingsModel &choices_;
    ThemeView &theme_;
    TipView &tips_;
};
