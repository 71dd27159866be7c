// Named thread start and the thread pool: queue order, shutdown draining the queue, misuse
// after shutdown.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <string>
#include <thread>

#include <pthread.h>

#include "common/LogCapture.h"
#include "xpl/proc/Xthr.h"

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

// The calling thread's name as the host keeps it.
std::string ownName()
{
    char name[32] = {};
    pthread_getname_np(pthread_self(), name, sizeof name);
    return name;
}

} // namespace

// The name is in place before the thread's function runs; a long one is cut to what the host
// keeps; arguments reach the function moved or by reference.
TEST(Xthr, StartedThreadCarriesItsNameFromItsFirstInstruction)
{
    struct Case {
        const char* name;
        std::string seen;
        // clang-format off
    } cases[] = { { "imap-timer", "imap-timer" }, { "a-name-longer-than-15", "a-name-longer-t" } };
    for (const Case& c : cases) {
        std::string seen;
        int value = 0;
        xthrStart(c.name, [&seen](int& out, std::string text) { seen = ownName(); out = int(text.size()); },
            std::ref(value), std::string("four"))
            .join();
        EXPECT_EQ(seen, c.seen);
        EXPECT_EQ(value, 4);
    }
    // clang-format on
}

// The caller names the new thread: it carries its name once xthrStart returns, while its
// function has not yet been let through.
TEST(Xthr, StartedThreadCarriesItsNameWhenTheStartReturns)
{
    std::promise<void> go;
    std::thread thread = xthrStart("xthr-test-gate", [ready = go.get_future()] { ready.wait(); });
    char name[32] = {};
    pthread_getname_np(thread.native_handle(), name, sizeof name);
    go.set_value();
    thread.join();
    EXPECT_STREQ(name, "xthr-test-gate");
}

TEST(Xthr, PoolWorkersCarryThePoolsName)
{
    XthrPool pool;
    ASSERT_EQ(xthrPoolStart(pool, 2, "test-pool"), 0);
    std::mutex mutex;
    std::string seen;
    xthrPoolAddTask(pool, [&] {
        std::lock_guard guard(mutex);
        seen = ownName();
    });
    xthrPoolShutdown(pool);
    EXPECT_EQ(seen, "test-pool");
}

TEST(XthrPool, OneWorkerRunsTasksInQueueOrderAndShutdownDrains)
{
    XthrPool pool;
    Recorder rec;
    ASSERT_EQ(xthrPoolStart(pool, 1), 0);
    EXPECT_EQ(xthrPoolAddTask(pool,
                  [&] {
                      // The task is slow on purpose: later tasks must still come after it.
                      std::this_thread::sleep_for(30ms);
                      rec.add('A');
                  }),
        0);
    EXPECT_EQ(xthrPoolAddTask(pool, [&] { rec.add('B'); }), 0);
    EXPECT_EQ(xthrPoolAddTask(pool,
                  [&] {
                      // The task is slow on purpose: later tasks must still come after it.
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
    std::atomic<int> ran { 0 }, queued { 0 };
    ASSERT_EQ(xthrPoolStart(pool, 4), 0);
    for (int i = 0; i < 50; ++i) {
        xthrPoolAddTask(pool, [&] {
            ++ran;
            xthrPoolAddTask(pool, [&] { ++ran; });
            ++queued;
        });
    }
    // Let the first wave queue its follow-ups before the shutdown flag goes up (read from the
    // counter the tasks raise).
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
