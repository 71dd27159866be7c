// Thread pool: queue order, shutdown draining the queue, misuse after shutdown.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

#include "common/LogCapture.h"
#include "xpl/Xthr.h"

using zqtest::LogCapture;

namespace
{

using namespace std::chrono_literals;

struct Recorder {
    std::mutex mutex;
    std::string order;
    void add(char c)
    {
        std::lock_guard<std::mutex> guard(mutex);
        order += c;
    }
};

} // namespace

TEST(XthrPool, OneWorkerRunsTasksInQueueOrderAndShutdownDrains)
{
    XthrPool pool;
    Recorder rec;
    ASSERT_EQ(xthrPoolStart(pool, 1), 0);
    EXPECT_EQ(xthrPoolAddTask(pool,
                  [&] {
                      std::this_thread::sleep_for(30ms);
                      rec.add('A');
                  }),
        0);
    EXPECT_EQ(xthrPoolAddTask(pool, [&] { rec.add('B'); }), 0);
    EXPECT_EQ(xthrPoolAddTask(pool,
                  [&] {
                      std::this_thread::sleep_for(30ms);
                      rec.add('C');
                  }),
        0);
    xthrPoolShutdown(pool);
    EXPECT_EQ(rec.order, "ABC");
}

TEST(XthrPool, TasksMayQueueTasksAndEveryTaskRunsBeforeShutdownReturns)
{
    XthrPool pool;
    std::atomic<int> ran{0}, queued{0};
    ASSERT_EQ(xthrPoolStart(pool, 4), 0);
    for (int i = 0; i < 50; ++i) {
        xthrPoolAddTask(pool, [&] {
            ++ran;
            xthrPoolAddTask(pool, [&] { ++ran; });
            ++queued;
        });
    }
    // Let the first wave queue its follow-ups before the shutdown flag goes up.
    while (queued < 50)
        std::this_thread::sleep_for(1ms);
    xthrPoolShutdown(pool);
    EXPECT_EQ(ran, 100);
}

TEST(XthrPool, AddingAfterShutdownIsFatal)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            LogCapture echo(LogCapture::Echo::Stderr);
            XthrPool pool;
            xthrPoolStart(pool, 1);
            xthrPoolShutdown(pool);
            xthrPoolAddTask(pool, [] {});
        },
        "FATAL: DEBUG BREAK: .*xthrPoolAddTask\\(\\)");
}
