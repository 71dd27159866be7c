// Audio doorbell to command handler: the guest's register write until the command thread has
// run the command, beside a bare condition-variable hand-off to a waiting thread, interleaved.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "aud/Aud.h"
#include "aud/AudLayout.h"
#include "vmmgr/Vmmgr.h"

namespace {

using namespace aud_layout;
using Clock = std::chrono::steady_clock;

constexpr int kSamples = 5000;

class BenchMachine : public VmmgrMachine {
public:
    void start() override {}
    void stop() override {}
    void waitForFinish() override {}
    int setIrq(uint64_t, int32_t) override { return 0; }
    void* createGuestMemoryAperture(uint64_t, uint64_t, uint32_t) override { return nullptr; }
    void destroyGuestMemoryAperture(uint64_t, void*) override {}
    std::vector<uint8_t> shared = std::vector<uint8_t>(kSharedSize);
};

std::atomic<int64_t> g_handledAt {0};

void handled(uint32_t)
{
    g_handledAt.store(Clock::now().time_since_epoch().count(), std::memory_order_release);
}

// The baseline: one thread waits on a condition variable, another notifies it.
struct Handoff {
    std::mutex mutex;
    std::condition_variable cv;
    bool go = false;
    bool quit = false;
    std::atomic<int64_t> wokeAt {0};
    std::thread waiter {[this] {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            cv.wait(lock, [&] { return go || quit; });
            if (quit)
                return;
            go = false;
            wokeAt.store(Clock::now().time_since_epoch().count(), std::memory_order_release);
        }
    }};
    ~Handoff()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            quit = true;
        }
        cv.notify_one();
        waiter.join();
    }
};

double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v[size_t(p * double(v.size() - 1))];
}

// Waits for a stamp later than start; its distance from start in microseconds.
double waitForStamp(std::atomic<int64_t>& stamp, int64_t start)
{
    int64_t at;
    while ((at = stamp.load(std::memory_order_acquire)) <= start)
        std::this_thread::yield();
    return double(at - start) / 1000.0;
}

void BM_DoorbellToHandler(benchmark::State& state)
{
    BenchMachine machine;
    audResetState();
    audLibInit(machine);
    *machine.devices.back().bars[1].hostAddress = machine.shared.data();
    audSetCommandObserver(handled);
    const uint32_t nop[3] = {kCmdPlaybackNop, 0, 0};
    std::memcpy(machine.shared.data() + kCommandOffset, nop, sizeof nop);
    Handoff handoff;
    std::vector<double> doorbellUs, handoffUs;
    uint64_t ring = 1;
    for (auto _ : state) {
        for (int i = 0; i < kSamples; ++i) {
            int64_t start = Clock::now().time_since_epoch().count();
            audPciWrite(kRegDoorbell, &ring, 4);
            doorbellUs.push_back(waitForStamp(g_handledAt, start));
            start = Clock::now().time_since_epoch().count();
            {
                std::lock_guard<std::mutex> lock(handoff.mutex);
                handoff.go = true;
            }
            handoff.cv.notify_one();
            handoffUs.push_back(waitForStamp(handoff.wokeAt, start));
        }
    }
    audSetCommandObserver(nullptr);
    audResetState();
    const double p99 = percentile(doorbellUs, 0.99), base = percentile(handoffUs, 0.99);
    state.counters["doorbell_p50_us"] = percentile(doorbellUs, 0.5);
    state.counters["doorbell_p99_us"] = p99;
    state.counters["handoff_p50_us"] = percentile(handoffUs, 0.5);
    state.counters["handoff_p99_us"] = base;
    state.counters["p99_ratio"] = base > 0 ? p99 / base : 0;
}

} // namespace

BENCHMARK(BM_DoorbellToHandler)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
