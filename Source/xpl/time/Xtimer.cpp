// The timer service: one detached thread running functions in due order on the steady clock.
#include "xpl/time/Xtimer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "xpl/Xlog.h"
#include "xpl/proc/Xthr.h"
#include "xpl/time/Xtime.h"

XLOG_MODULE(XLOG_MOD_XTIMER);

namespace
{

constexpr int64_t kMaxWaitUs = 864000000000; // ten days

struct TimerService {
    std::mutex mutex;
    std::condition_variable wake;
    std::multimap<int64_t, std::function<void()>> queue; // equal keys keep insertion order
    bool threadStarted = false;
    std::atomic<XtimerClock> clock { nullptr };

    int64_t now() const
    {
        XtimerClock c = clock.load();
        return c ? c() : xtimeSteadyUs();
    }
};

// Never destroyed: the timer thread outlives static destruction at exit.
TimerService& service()
{
    static auto* timers = new TimerService();
    return *timers;
}

void timerLoop(TimerService& s)
{
    std::unique_lock<std::mutex> guard(s.mutex);
    for (;;) {
        if (s.queue.empty()) {
            s.wake.wait(guard);
            continue;
        }
        auto first = s.queue.begin();
        int64_t remaining = first->first - s.now();
        if (remaining <= 0) {
            std::function<void()> function = std::move(first->second);
            s.queue.erase(first);
            guard.unlock();
            function();
            function = nullptr;
            guard.lock();
            continue;
        }
        s.wake.wait_for(guard, std::chrono::microseconds(std::min(remaining, kMaxWaitUs)));
    }
}

} // namespace

int xtimerAdd(int64_t delayUs, std::function<void()> function)
{
    XPL_ASSERT(function); // an empty one would only fail later, on the timer thread
    TimerService& s = service();
    std::lock_guard<std::mutex> guard(s.mutex);
    if (!s.threadStarted) {
        xthrStart("xtimer", timerLoop, std::ref(s)).detach();
        s.threadStarted = true;
    }
    int64_t now = s.now();
    int64_t due = delayUs > INT64_MAX - now ? INT64_MAX : now + delayUs;
    s.queue.emplace(due, std::move(function));
    s.wake.notify_one();
    return 0;
}

void xtimerSetClock(XtimerClock clock)
{
    TimerService& s = service();
    std::lock_guard<std::mutex> guard(s.mutex);
    s.clock.store(clock);
    s.wake.notify_one();
}
