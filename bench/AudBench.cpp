// Audio doorbell to command handler: the guest's register write until the command thread has
// run the command, beside a bare condition-variable hand-off to a waiting thread, interleaved.
#include <benchmark/benchmark.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "BenchSupport.h"
#include "aud/Aud.h"
#include "aud/AudLayout.h"
#include "common/IdleMachine.h"
#include "vmmgr/Vmmgr.h"

namespace
{

using namespace aud_layout;
using zqbench::Clock;

const int kSamples = zqbench::sized(5000, 50);

class BenchMachine : public IdleMachine
{
public:
    std::vector<uint8_t> shared = std::vector<uint8_t>(kSharedSize);
};

std::atomic<int64_t> g_handledAt { 0 };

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
    std::atomic<int64_t> wokeAt { 0 };
    std::thread waiter { [this] {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            cv.wait(lock, [&] { return go || quit; });
            if (quit)
                return;
            go = false;
            wokeAt.store(Clock::now().time_since_epoch().count(), std::memory_order_release);
        }
    } };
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

// Waits for a stamp later than start; its distance from start in nanoseconds.
double waitForStamp(std::atomic<int64_t>& stamp, int64_t start)
{
    int64_t at;
    while ((at = stamp.load(std::memory_order_acquire)) <= start)
        std::this_thread::yield();
    return double(at - start);
}

void BM_DoorbellToHandler(benchmark::State& state)
{
    BenchMachine machine;
    AudDevicePtr device = audNewDevice();
    audLibInit(*device, machine);
    *machine.devices.back().bars[1].hostAddress = machine.shared.data();
    audSetCommandObserver(*device, handled);
    const uint32_t nop[3] = { kCmdPlaybackNop, 0, 0 };
    std::memcpy(machine.shared.data() + kCommandOffset, nop, sizeof nop);
    Handoff handoff;
    zqbench::Samples doorbell, handed;
    uint64_t ring = 1;
    for (auto _ : state) {
        for (int i = 0; i < kSamples; ++i) {
            int64_t start = Clock::now().time_since_epoch().count();
            audPciWrite(*device, kRegDoorbell, &ring, 4);
            doorbell.add(waitForStamp(g_handledAt, start));
            start = Clock::now().time_since_epoch().count();
            {
                std::lock_guard<std::mutex> lock(handoff.mutex);
                handoff.go = true;
            }
            handoff.cv.notify_one();
            handed.add(waitForStamp(handoff.wokeAt, start));
        }
    }
    device.reset(); // its threads end while the machine's shared area exists
    doorbell.report(state, "doorbell");
    handed.report(state, "handoff");
    state.counters["p99_ratio"] = zqbench::ratio(doorbell.percentile(0.99), handed.percentile(0.99));
    zqbench::goalAtMost(
        state, "p50_ratio", zqbench::ratio(doorbell.percentile(0.5), handed.percentile(0.5)), 10);
    zqbench::reportLoad(state);
}

} // namespace

BENCHMARK(BM_DoorbellToHandler)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
