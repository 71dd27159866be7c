// Timer lateness: ticks of 16 ms through the timer service beside a bare timerfd tick running
// at the same time, over several repetitions; percentiles over every tick of every repetition.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <future>
#include <sys/timerfd.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "BenchSupport.h"
#include "xpl/time/Xtime.h"
#include "xpl/time/Xtimer.h"

namespace
{

const int kTicks = zqbench::sized(250, 10); // per repetition
const int kRepetitions = zqbench::sized(8, 1);
constexpr int64_t kPeriodUs = 16000;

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
    zqbench::Samples service, bare; // lateness in ns
    zqbench::Samples serviceRunP99, bareRunP99; // each repetition's own p99, to show the spread
    for (auto _ : state) {
        for (int rep = 0; rep < kRepetitions; ++rep) {
            ServiceTicks ticks;
            ticks.start = xtimeSteadyUs() + kPeriodUs;
            std::future<void> serviceDone = ticks.done.get_future();
            std::future<std::vector<int64_t>> timerfd = std::async(std::launch::async, timerfdLateness);
            ticks.arm();
            serviceDone.wait();
            zqbench::Samples serviceRun, bareRun;
            for (int64_t us : ticks.late) {
                serviceRun.add(static_cast<double>(us) * 1000);
                service.add(static_cast<double>(us) * 1000);
            }
            for (int64_t us : timerfd.get()) {
                bareRun.add(static_cast<double>(us) * 1000);
                bare.add(static_cast<double>(us) * 1000);
            }
            serviceRunP99.add(serviceRun.percentile(0.99));
            bareRunP99.add(bareRun.percentile(0.99));
        }
    }
    service.report(state, "service");
    bare.report(state, "timerfd");
    zqbench::goalAtMost(
        state, "p99_ratio", zqbench::ratio(service.percentile(0.99), bare.percentile(0.99)), 1.5);
    state.counters["service_run_p99_max_us"] = serviceRunP99.percentile(1.0) / 1000;
    state.counters["timerfd_run_p99_max_us"] = bareRunP99.percentile(1.0) / 1000;
    zqbench::reportLoad(state);
}

} // namespace

BENCHMARK(BM_TimerLateness)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
