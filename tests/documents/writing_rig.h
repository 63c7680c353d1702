#pragma once

#include "core/atomic_file.h"
#include "documents/document_key.h"
#include "documents/document_messages.h"
#include "documents/document_opener.h"
#include "documents/document_passwords.h"
#include "documents/document_saver.h"
#include "documents/recent_documents.h"
#include "documents/text_cipher.h"
#include "documents/writing_mode.h"
#include "documents/writing_session.h"
#include "settings/setting_keys.h"
#include "settings/settings.h"
#include "settings/settings_model.h"
#include "support/fake_views.h"
#include "support/gbk_text.h"
#include "support/test_context.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

inline std::string str(const QString &text)
{
    return text.toStdString();
}

// The day of the fixed clock, as the encrypted-document stamp in setting.ini reads it.
inline const QString kRigToday = QStringLiteral("20261211");

// The key text of an encrypted (.qmf) document under password, and a text enciphered with it.
inline QByteArray qmfKey(const QString &password)
{
    return QByteArray(kFixedKeyText) + gbk(password);
}

inline QByteArray encrypted(const QString &text, const QString &password)
{
    return encryptText(gbk(text), qmfKey(password));
}

// What a test scripts for one dialog: a button, a path or password, or the dialog closed.
using Reply = std::variant<PromptAnswer, QString, ScriptedPrompter::Cancelled>;

inline void script(ScriptedPrompter &prompter, const Reply &reply)
{
    std::visit([&prompter](const auto &answer) { prompter.script(answer); }, reply);
}

// The writing controllers of one program run, on fake views and the test's folders: the session,
// writing mode, the document opener and saver, wired to each other as the application wires them.
class WritingRig {
public:
    WritingRig() : WritingRig(fixedDateTime(2026, 12, 11)) {}
    explicit WritingRig(const QDateTime &now)
        : ctx(now)
    {
        // The program starts with the welcome text in the locked editor.
        view.text = WritingMode::welcomeText();
        // The start button while writing runs the save flow.
        QObject::connect(&writingMode, &WritingMode::saveRequested, [this] { saveOutcome = saver.saveDocument(); });
        QObject::connect(&writingMode, &WritingMode::diaryEnded, [this] { ++diaryEnds; });
        QObject::connect(&opener, &DocumentOpener::wavOpened, [this](const QString &wav) { played << wav; });
        QObject::connect(&session, &WritingSession::modeChanged, [this](SessionMode mode) { modes.push_back(mode); });
    }

    QString path(const QString &name) const { return ctx.programFile(name); }
    QString put(const QString &name, const QByteArray &bytes)
    {
        const QString file = path(name);
        EXPECT_TRUE(writeFileAtomically(file, bytes).ok) << str(file);
        return file;
    }
    QByteArray bytesOf(const QString &name) const { return readWholeFile(path(name)).value_or("<missing>"); }
    ScriptedPrompter &prompter() { return ctx.prompter(); }
    QString qmfStamp() const { return settings.readText(SettingSection::software, SettingKey::qmfUsed); }

    // Whether writing mode is on; the view's controls must agree with the session.
    bool writing()
    {
        EXPECT_EQ(view.writingControls, session.isWriting());
        return session.isWriting();
    }

    // The writer types a title (or none), presses the start button and types the text.
    void startNew(const QString &title, const QString &text)
    {
        view.titleText = title;
        writingMode.startOrStopWriting();
        type(text);
    }
    // Typing goes to the end of the text.
    void type(const QString &text) { view.text += text; }
    // The start button while writing: the save flow; its outcome, or nothing when none ran.
    std::optional<DocumentSaver::SaveOutcome> clickSave()
    {
        saveOutcome.reset();
        writingMode.startOrStopWriting();
        return saveOutcome;
    }
    // Picks the file in the open dialog; `then` answers what follows (the password window).
    void openByMenu(const QString &name, const std::vector<Reply> &then = {})
    {
        prompter().script(path(name));
        for (const Reply &reply : then)
            script(prompter(), reply);
        opener.chooseAndOpen();
    }
    void drop(const QStringList &names)
    {
        QStringList paths;
        for (const QString &name : names)
            paths << path(name);
        opener.openDropped(paths);
    }

    std::vector<ScriptedPrompter::Record> recordsOf(ScriptedPrompter::Kind kind)
    {
        std::vector<ScriptedPrompter::Record> found;
        for (const auto &record : ctx.prompter().records()) {
            if (record.kind == kind)
                found.push_back(record);
        }
        return found;
    }

    // Members are built in this order: the context first, the controllers last.
    TestContext ctx;
    WritingSession session;
    FakeWritingView view;
    FakeThemeView theme;
    FakeTipView tips;
    SettingsModel choices;
    Settings settings{ctx.context().paths};
    WritingMode writingMode{ctx.context(), session, view, settings, choices, theme, tips};
    DocumentPasswords passwords{ctx.context(), session, theme};
    RecentDocuments recent{settings};
    DocumentOpener opener{ctx.context(), session, view, writingMode, settings, passwords, recent};
    DocumentSaver saver{ctx.context(), session, view, writingMode, passwords, settings, recent};

    std::optional<DocumentSaver::SaveOutcome> saveOutcome;
    int diaryEnds = 0;
    QStringList played;
    std::vector<SessionMode> modes;  // every change of the session's mode, in order
};

// A test with a fresh rig.
class WritingRigTest : public ::testing::Test {
protected:
    WritingRig run;
};
