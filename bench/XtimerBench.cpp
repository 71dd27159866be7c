// Timer lateness: 1000 ticks of 16 ms through the timer service beside a bare timerfd tick.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <future>
#include <sys/timerfd.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "xpl/Xtime.h"
#include "xpl/Xtimer.h"

namespace
{

constexpr int kTicks = 1000;
constexpr int64_t kPeriodUs = 16000;

double percentile(std::vector<int64_t> samples, double p)
{
    std::sort(samples.begin(), samples.end());
    size_t index = static_cast<size_t>(p * static_cast<double>(samples.size() - 1));
    return static_cast<double>(samples[index]);
}

// The baseline: a periodic timerfd on the same monotonic clock, read by one thread.
std::vector<int64_t> timerfdLateness()
{
    std::vector<int64_t> late;
    int fd = timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC);
    int64_t start = xtimeSteadyUs() + kPeriodUs;
    itimerspec period {};
    period.it_interval.tv_nsec = kPeriodUs * 1000;
    period.it_value.tv_sec = start / 1000000;
    period.it_value.tv_nsec = (start % 1000000) * 1000;
    timerfd_settime(fd, TFD_TIMER_ABSTIME, &period, nullptr);
    int64_t tick = 0;
    while (static_cast<int>(late.size()) < kTicks) {
        uint64_t expirations = 0;
        if (read(fd, &expirations, sizeof expirations) != sizeof expirations)
            break;
        // A late read covers several ticks; each counts as late as the service's would.
        int64_t now = xtimeSteadyUs();
        for (uint64_t i = 0; i < expirations && static_cast<int>(late.size()) < kTicks; ++i, ++tick)
            late.push_back(now - (start + tick * kPeriodUs));
    }
    close(fd);
    return late;
}

// The same schedule through xtimerAdd: each tick re-arms the next at its absolute due time.
struct ServiceTicks {
    int64_t start = 0;
    int tick = 0;
    std::vector<int64_t> late;
    std::promise<void> done;

    void arm()
    {
        int64_t due = start + tick * kPeriodUs;
        xtimerAdd(due - xtimeSteadyUs(), [this, due] {
            late.push_back(xtimeSteadyUs() - due);
            if (++tick < kTicks)
                arm();
            else
                done.set_value();
        });
    }
};

void BM_TimerLateness(benchmark::State& state)
{
    for (auto _ : state) {
        ServiceTicks service;
        service.start = xtimeSteadyUs() + kPeriodUs;
        std::future<void> serviceDone = service.done.get_future();
        std::future<std::vector<int64_t>> bare = std::async(std::launch::async, timerfdLateness);
        service.arm();
        serviceDone.wait();
        std::vector<int64_t> bareLate = bare.get();

        double p99 = percentile(service.late, 0.99);
        double bareP99 = percentile(bareLate, 0.99);
        state.counters["service_p50_us"] = percentile(service.late, 0.50);
        state.counters["service_p99_us"] = p99;
        state.counters["timerfd_p50_us"] = percentile(bareLate, 0.50);
        state.counters["timerfd_p99_us"] = bareP99;
        state.counters["p99_ratio"] = bareP99 > 0 ? p99 / bareP99 : 0;
    }
}

} // namespace

BENCHMARK(BM_TimerLateness)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
