#pragma once

// What the desktop tests share: waiting for the display and running the X tools beside the
// program.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

// The slowest a loaded machine may take to answer, in ms.
inline constexpr int kPatience = 10'000;

inline bool eventually(const std::function<bool()> &condition)
{
    return QTest::qWaitFor(condition, kPatience);
}

// Runs a command of the X tools (xdotool, xprop, fcitx5-remote) and returns what it printed.
inline QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForFinished(kPatience);
    EXPECT_TRUE(finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        << program.toStdString() << " " << arguments.join(u' ').toStdString() << ": "
        << process.readAllStandardError().toStdString();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// Runs a command of the X tools while the program goes on answering the display, as it does
// while a writer works the mouse and the keys.
inline void runServing(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    ASSERT_TRUE(process.waitForStarted(kPatience)) << program.toStdString();
    ASSERT_TRUE(eventually([&] { return process.state() == QProcess::NotRunning; })) << program.toStdString();
    EXPECT_TRUE(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        << program.toStdString() << " " << arguments.join(u' ').toStdString() << ": "
        << process.readAllStandardError().toStdString();
}
