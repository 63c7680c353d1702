/*
 * The test doubles' behaviour, and how TestContext builds its AppContext. Each public constructor
 * delegates to the private one, which points the context at members of TestContext and at folders
 * in a fresh temporary directory.
 */
#include "support/test_context.h"

#include <QDir>

int FixedRandom::uniform(int low, int high)
{
    // Once the script is empty, every call returns the low end.
    if (values_.empty())
        return low;
    const int value = values_.front();
    values_.pop_front();
    // A scripted value outside the range is clamped: scripting 15 for uniform(1, 10) gives 10.
    return qBound(low, value, high);
}

QDateTime fixedDateTime(int year, int month, int day, int hour, int minute, int second)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

TestContext::TestContext()
    : TestContext(fixedDateTime(2026, 12, 11))
{
}

TestContext::TestContext(SoundSystem &sound)
    : TestContext(fixedDateTime(2026, 12, 11), &sound)
{
}

TestContext::TestContext(const QDateTime &now)
    : TestContext(now, nullptr)
{
}

// context_ is declared after every member it refers to, so those members already exist when it
// binds to them. With no sound system given, the built-in fake is used.
TestContext::TestContext(const QDateTime &now, SoundSystem *sound)
    : clock_(now)
    , context_{AppPaths{}, clock_, prompter_, random_, urls_, sound ? *sound : sound_}
{
    QDir root(root_.path());
    root.mkdir(QStringLiteral("program"));
    root.mkdir(QStringLiteral("work"));
    context_.paths.programDir = root.filePath(QStringLiteral("program"));
    context_.paths.workingDir = root.filePath(QStringLiteral("work"));
    // Only a path is set; the exchange file itself is not created.
    context_.paths.exchangeFile = root.filePath(QStringLiteral("p穿越.txt"));
}
