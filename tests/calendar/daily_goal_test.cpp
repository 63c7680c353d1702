/*
 * Drives DailyGoal::update through a day of rising counts and checks the progress text, and that
 * reached is true only on the update that first crosses the goal within a day. setGoal may change
 * the goal between updates, and is clamped at kLargestGoal.
 */
#include "calendar/daily_goal.h"

#include <gtest/gtest.h>

TEST(DailyGoalTest, TheProgressShowsAndReachingTheGoalIsSaidOnce)
{
    const QDate today(2026, 12, 13);
    const QDate tomorrow(2026, 12, 14);
    DailyGoal goal;
    // A goal of 0 means no goal, and the progress text is then empty.
    EXPECT_EQ(goal.update(today, 100).progress, QString());  // no goal: nothing shows
    goal.setGoal(3000);
    const struct {
        const char *name;
        QDate date;
        qint64 characters;
        QString progress;
        bool reached;
    } steps[] = {
        {"below", today, 1234, QStringLiteral("今日 1234 / 3000"), false},
        {"just below", today, 2999, QStringLiteral("今日 2999 / 3000"), false},
        {"reached", today, 3000, QStringLiteral("今日 3000 / 3000"), true},
        {"beyond, said before", today, 3500, QStringLiteral("今日 3500 / 3000"), false},
        {"a new day begins at nothing", tomorrow, 0, QStringLiteral("今日 0 / 3000"), false},
        {"reached again the next day", tomorrow, 3001, QStringLiteral("今日 3001 / 3000"), true},
    };
    for (const auto &s : steps) {
        const DailyGoal::Step step = goal.update(s.date, s.characters);
        EXPECT_EQ(step.progress, s.progress) << s.name;
        EXPECT_EQ(step.reached, s.reached) << s.name;
    }
}

TEST(DailyGoalTest, ADayBegunPastTheGoalOrAGoalLoweredBelowTheDayIsNotAnnounced)
{
    const QDate today(2026, 12, 13);
    DailyGoal goal;
    goal.setGoal(1000);
    // The first update of a day that is already at or past the goal counts as reached earlier and
    // is not announced. Raising the goal and then lowering it below the count is not announced
    // either.
    EXPECT_FALSE(goal.update(today, 1500).reached);  // an earlier run reached it
    EXPECT_FALSE(goal.update(today, 1600).reached);
    goal.setGoal(2000);
    EXPECT_FALSE(goal.update(today, 1700).reached);
    goal.setGoal(1200);  // lowered below what is written
    EXPECT_FALSE(goal.update(today, 1800).reached);
    goal.setGoal(0);
    EXPECT_EQ(goal.update(today, 1900).progress, QString());
    goal.setGoal(5'000'000);
    EXPECT_EQ(goal.goal(), DailyGoal::kLargestGoal);
}
