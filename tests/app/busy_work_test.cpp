#include "platform/qt_prompter.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

// Slow work (deriving a key from a password) runs off the window's thread: the window keeps
// processing its events, shows the busy cursor once the work takes longer than a frame, and the
// caller goes on only when the work is done.
TEST(BusyWork, RunsOffTheWindowsThreadWithABusyCursorWhileTheWindowKeepsRunning)
{
    QtPrompter prompter;
    const std::thread::id windowThread = std::this_thread::get_id();
    std::thread::id workThread;
    bool done = false;
    int ticks = 0;
    bool busyCursorDuringWork = false;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        ++ticks;
        const QCursor *cursor = QApplication::overrideCursor();
        if (cursor && cursor->shape() == Qt::WaitCursor)
            busyCursorDuringWork = true;
    });
    tick.start(5);
    prompter.runWhileBusy([&] {
        workThread = std::this_thread::get_id();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        done = true;
    });
    tick.stop();
    EXPECT_TRUE(done);
    EXPECT_NE(workThread, windowThread);
    EXPECT_GT(ticks, 5);  // the window's timers ran meanwhile
    EXPECT_TRUE(busyCursorDuringWork);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);  // and the cursor is given back
}

TEST(BusyWork, QuickWorkShowsNoBusyCursor)
{
    QtPrompter prompter;
    int runs = 0;
    prompter.runWhileBusy([&] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
