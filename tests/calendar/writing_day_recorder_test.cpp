#include "calendar/writing_day_recorder.h"
#include "calendar/writing_days_file.h"
#include "core/atomic_file.h"
#include "documents/writing_session.h"
#include "support/fake_views.h"
#include "support/test_context.h"

#include <QDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QDate kToday(2026, 12, 13);
const QDate kTomorrow(2026, 12, 14);

// One run of the program as the recorder sees it: the session's mode, the editor's text (whose
// figures the statistics keep), the timer's ticks and a clock the test sets.
class RecorderTest : public ::testing::Test {
protected:
    void startRun() { recorder = std::make_unique<WritingDayRecorder>(ctx.context().paths, ctx.clock(), session, view); }

    // Writing begins with the text the editor holds then (a title line, an opened document).
    void beginWriting(const QString &text)
    {
        session.setMode(SessionMode::Writing);
        view.text = text;
        recorder->beginWriting();
    }
    // The editor's text changes to text (typed, pasted, deleted: the recorder sees only figures).
    void change(const QString &text)
    {
        view.text = text;
        recorder->noteTextChanged();
    }
    void type(const QString &text) { change(view.text + text); }
    void deleteLast(int characters) { change(view.text.chopped(characters)); }
    // Writing ends: the farewell line replaces the text, and the editor is locked.
    void endWriting()
    {
        recorder->endWriting();
        view.text = QStringLiteral("感谢您的使用");
        recorder->noteTextChanged();
        session.setMode(SessionMode::Idle);
    }
    void ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            recorder->tick();
    }
    void setTime(int year, int month, int day, int hour, int minute, int second = 0)
    {
        ctx.clock().set(fixedDateTime(year, month, day, hour, minute, second));
    }
    WritingDay stored(QDate date) { return WritingDaysFile::in(ctx.context().paths).load().days.day(date); }
    QByteArray storedBytes()
    {
        const std::optional<QByteArray> bytes = readWholeFile(WritingDaysFile::in(ctx.context().paths).path());
        return bytes.value_or(QByteArray("<missing>"));
    }

    TestContext ctx{fixedDateTime(2026, 12, 13, 21, 0, 0)};
    WritingSession session;
    FakeStatisticsView view;
    std::unique_ptr<WritingDayRecorder> recorder;
};

}  // namespace

TEST_F(RecorderTest, TypingDeletingAndPastingRecordTheNetAmountAtTheEndOfWriting)
{
    startRun();
    beginWriting(QStringLiteral("第一章\n"));
    type(QStringLiteral("今"));
    type(QStringLiteral("天下雨"));
    type(QStringLiteral("。一段粘贴进来的文字"));  // pasted: one change of ten characters
    deleteLast(3);
    type(QStringLiteral("abcd"));  // two ASCII letters count one
    EXPECT_EQ(recorder->charactersToday(), 4 + 10 - 3 + 2);
    EXPECT_EQ(stored(kToday).characters, 0);  // nothing written before the minute or the end
    endWriting();
    EXPECT_EQ(stored(kToday), (WritingDay{kToday, 13, 0}));
    EXPECT_EQ(storedBytes(), QByteArray("2026-12-13 13 0\n"));
    // The farewell line that replaced the text and the locked editor count nothing.
    EXPECT_EQ(recorder->charactersToday(), 13);
}

TEST_F(RecorderTest, DeletingMoreThanTheSessionWroteCountsNothingAndTakesNothingFromEarlierSessions)
{
    startRun();
    beginWriting(QStringLiteral("旧\n"));
    type(QStringLiteral("新写的五字"));
    endWriting();
    beginWriting(QStringLiteral("一篇很长的旧稿子\n"));
    deleteLast(9);  // the old text, and more than this session wrote
    type(QStringLiteral("二字"));
    endWriting();
    EXPECT_EQ(stored(kToday).characters, 5);
}

TEST_F(RecorderTest, TwoSessionsOnOneDayAddUpAndSoDoTwoRuns)
{
    startRun();
    beginWriting(QStringLiteral("甲\n"));
    type(QStringLiteral("一二三四五"));
    endWriting();
    beginWriting(QStringLiteral("乙\n"));
    type(QStringLiteral("六七八"));
    endWriting();
    EXPECT_EQ(stored(kToday).characters, 8);

    // The program started again the same day adds to the day.
    startRun();
    EXPECT_EQ(recorder->charactersToday(), 8);
    beginWriting(QStringLiteral("丙\n"));
    type(QStringLiteral("九十"));
    EXPECT_EQ(recorder->charactersToday(), 10);
    endWriting();
    EXPECT_EQ(stored(kToday).characters, 10);
}

TEST_F(RecorderTest, ASessionAcrossMidnightSplitsAtMidnight)
{
    setTime(2026, 12, 13, 23, 58, 0);
    startRun();
    beginWriting(QStringLiteral("夜\n"));
    type(QStringLiteral("午夜之前"));
    ticks(120);  // two minutes of writing before midnight
    setTime(2026, 12, 13, 23, 59, 59);
    type(QStringLiteral("写"));
    setTime(2026, 12, 14, 0, 0, 1);
    type(QStringLiteral("过了零点"));
    deleteLast(2);
    ticks(60);
    endWriting();
    EXPECT_EQ(stored(kToday), (WritingDay{kToday, 5, 2}));
    EXPECT_EQ(stored(kTomorrow), (WritingDay{kTomorrow, 2, 1}));
}

TEST_F(RecorderTest, DeletingAfterMidnightWhatWasWrittenBeforeItTakesNothingFromEitherDay)
{
    setTime(2026, 12, 13, 23, 59, 0);
    startRun();
    beginWriting(QStringLiteral("夜\n"));
    type(QStringLiteral("五个字写完"));
    setTime(2026, 12, 14, 0, 1, 0);
    deleteLast(3);
    endWriting();
    EXPECT_EQ(stored(kToday).characters, 5);
    EXPECT_EQ(stored(kTomorrow).characters, 0);
}

TEST_F(RecorderTest, AnOpenedDocumentCountsNothingUntilTypedIn)
{
    startRun();
    // The open command begins writing before the document's text arrives.
    beginWriting(QStringLiteral("欢迎"));
    change(QStringLiteral("第三章\n") + QString(500, u'雨'));
    recorder->takeTextAsFound();
    EXPECT_EQ(recorder->charactersToday(), 0);
    ticks(60);
    EXPECT_EQ(stored(kToday).characters, 0);
    type(QStringLiteral("续写三"));
    EXPECT_EQ(recorder->charactersToday(), 3);
    endWriting();
    EXPECT_EQ(stored(kToday).characters, 3);
}

TEST_F(RecorderTest, AReceivedTextThatBeginsWritingCountsAsWritten)
{
    startRun();
    // The received text is in the editor when writing begins with it.
    beginWriting(QStringLiteral("别的程序送来的一段话"));
    recorder->creditReceivedText();
    type(QStringLiteral("再写"));
    endWriting();
    EXPECT_EQ(stored(kToday).characters, 12);
}

TEST_F(RecorderTest, AKillLosesAtMostTheLastMinute)
{
    startRun();
    beginWriting(QStringLiteral("稿\n"));
    type(QStringLiteral("一分钟内写下十个字了"));
    ticks(59);
    EXPECT_EQ(storedBytes(), QByteArray("<missing>"));
    ticks(1);
    EXPECT_EQ(stored(kToday), (WritingDay{kToday, 10, 1}));
    type(QStringLiteral("又写七个字了吧"));
    ticks(59);
    EXPECT_EQ(stored(kToday).characters, 10);
    // Killed: no end of writing, no exit.
    recorder.reset();
    EXPECT_EQ(stored(kToday), (WritingDay{kToday, 10, 1}));

    // While nothing changes, nothing is written again.
    startRun();
    const QByteArray before = storedBytes();
    ASSERT_TRUE(writeFileAtomically(WritingDaysFile::in(ctx.context().paths).path(), before + "外来的一行\n").ok);
    session.setMode(SessionMode::Idle);
    ticks(120);
    EXPECT_EQ(storedBytes(), before + "外来的一行\n");
}

TEST_F(RecorderTest, ADamagedLineIsKeptAndSkippedWhenTheDayIsWritten)
{
    const QByteArray planted = "2026-12-12 300 20\n2026-12-1? 4 4\n\xff\xfe damaged\n2026-12-13 40 3\n";
    ASSERT_TRUE(writeFileAtomically(WritingDaysFile::in(ctx.context().paths).path(), planted).ok);
    startRun();
    EXPECT_EQ(recorder->charactersToday(), 40);
    beginWriting(QStringLiteral("题\n"));
    type(QStringLiteral("两字"));
    endWriting();
    EXPECT_EQ(storedBytes(), QByteArray("2026-12-12 300 20\n2026-12-1? 4 4\n\xff\xfe damaged\n2026-12-13 42 3\n"));
    EXPECT_EQ(recorder->days().skippedLines(), 2);
}

TEST_F(RecorderTest, MinutesAreTheSecondsOfWritingModeAndAnIdleEditorCountsNone)
{
    startRun();
    session.setMode(SessionMode::Idle);
    ticks(300);
    EXPECT_EQ(recorder->days().day(kToday).minutes, 0);
    beginWriting(QStringLiteral("题\n"));
    ticks(150);
    endWriting();
    EXPECT_EQ(stored(kToday), (WritingDay{kToday, 0, 2}));
}

TEST_F(RecorderTest, AFailedWriteKeepsTheDayForTheNextWrite)
{
    const QString path = WritingDaysFile::in(ctx.context().paths).path();
    ASSERT_TRUE(QDir(ctx.programDir()).mkdir(WritingDaysFile::kFileName));
    startRun();
    beginWriting(QStringLiteral("题\n"));
    type(QStringLiteral("三个字"));
    endWriting();
    EXPECT_FALSE(recorder->lastFailure().isEmpty());
    EXPECT_EQ(recorder->charactersToday(), 3);
    ASSERT_TRUE(QDir(ctx.programDir()).rmdir(WritingDaysFile::kFileName));
    EXPECT_TRUE(recorder->flush());
    EXPECT_TRUE(recorder->lastFailure().isEmpty());
    EXPECT_EQ(stored(kToday).characters, 3);
}
