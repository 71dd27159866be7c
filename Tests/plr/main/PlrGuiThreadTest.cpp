// Handing work to the GUI thread while the start-up holds it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <thread>
#include <vector>

#include "plr/core/PlrGuiThread.h"

// An event loop the start-up runs meanwhile (for the window's first frame) takes none of the
// held tasks, not even a quit; the release queues them in the order they came, ahead of what
// comes after it.
TEST(PlrGuiTasks, HeldTasksWaitForTheReleaseInTheirOrder)
{
    std::vector<int> ran;
    plrHoldGuiTasks();
    std::thread other([&] {
        plrPostToGui([&] { ran.push_back(1); });
        plrPostToGuiQueued([&] { ran.push_back(2); });
        plrQuitApplication();
        plrPostToGui([&] { ran.push_back(3); });
    });
    other.join();
    plrPostToGuiQueued([&] { ran.push_back(4); });
    plrPostToGui([&] { ran.push_back(0); }); // on the GUI thread: at once

    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(ran, std::vector<int>({ 0 }));

    plrReleaseGuiTasks();
    plrPostToGuiQueued([&] { ran.push_back(5); });
    // The held quit ends the application's loop.
    EXPECT_EQ(QCoreApplication::exec(), 0);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(ran, std::vector<int>({ 0, 1, 2, 3, 4, 5 }));
}
