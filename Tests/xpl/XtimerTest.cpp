// Timer service: due order, ties in the order added, re-arming from a timer function.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "common/HangBound.h"
#include "xpl/time/Xtime.h"
#include "xpl/time/Xtimer.h"

namespace
{

using namespace std::chrono_literals;

// Collects what timer functions report and lets the test wait for it with a time limit.
struct Fired {
    std::mutex mutex;
    std::condition_variable changed;
    std::string order;
    void add(char c)
    {
        std::lock_guard<std::mutex> guard(mutex);
        order += c;
        changed.notify_all();
    }
    std::string waitFor(size_t count)
    {
        std::unique_lock<std::mutex> guard(mutex);
        changed.wait_for(guard, zqtest::hangBound(), [&] { return order.size() >= count; });
        return order;
    }
};

// A clock that stands still unless the test moves it; restores the steady clock at the end.
class FrozenClock
{
public:
    FrozenClock()
    {
        now_ = xtimeSteadyUs();
        xtimerSetClock([] { return now_.load(); });
    }
    ~FrozenClock() { xtimerSetClock(nullptr); }
    void advanceUs(int64_t us)
    {
        now_ += us;
        xtimerSetClock([] { return now_.load(); }); // wakes the timer thread
    }

private:
    static inline std::atomic<int64_t> now_ { 0 };
};

} // namespace

TEST(Xtimer, RunsInDueOrderWithTiesInTheOrderAdded)
{
    auto fired = std::make_shared<Fired>();
    FrozenClock clock;
    xtimerAdd(5000, [fired] { fired->add('A'); });
    xtimerAdd(5000, [fired] { fired->add('B'); });
    xtimerAdd(1000, [fired] { fired->add('C'); });
    xtimerAdd(5000, [fired] { fired->add('D'); });
    xtimerAdd(0, [fired] { fired->add('E'); });
    EXPECT_EQ(fired->waitFor(1), "E");
    // A deliberate pause: the timer thread tells nothing when it decides that nothing is due;
    // a timer that wrongly fires does so within it.
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(fired->order, "E"); // nothing else is due while the clock stands
    clock.advanceUs(10000);
    EXPECT_EQ(fired->waitFor(5), "ECABD");
}

TEST(Xtimer, ShortDelayOvertakesALongPendingOne)
{
    auto fired = std::make_shared<Fired>();
    xtimerAdd(xtimeSecToUs(30), [fired] { fired->add('L'); });
    int64_t start = xtimeSteadyUs();
    xtimerAdd(xtimeMsToUs(20), [fired] { fired->add('S'); });
    EXPECT_EQ(fired->waitFor(1), "S");
    EXPECT_GE(xtimeSteadyUs() - start, xtimeMsToUs(20)); // never early
}

TEST(Xtimer, FunctionMayAddTimers)
{
    auto fired = std::make_shared<Fired>();
    auto remaining = std::make_shared<std::atomic<int>>(3);
    std::shared_ptr<std::function<void()>> tick = std::make_shared<std::function<void()>>();
    *tick = [fired, remaining, weak = std::weak_ptr<std::function<void()>>(tick)] {
        fired->add('t');
        if (--*remaining > 0)
            if (auto self = weak.lock())
                xtimerAdd(0, *self);
    };
    xtimerAdd(0, *tick);
    EXPECT_EQ(fired->waitFor(3), "ttt");
}
