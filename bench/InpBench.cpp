// Touch records from inpSendTouch to the guest's decoder, beside memcpy plus one futex wake.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <thread>
#include <vector>

#include "SimMachine.h"
#include "vmsg/Vmsg.h"
#include "vmsg/VmsgInp.h"

namespace {

// Heap allocations made by the thread while it is on the send path.
thread_local bool t_onSendPath = false;
std::atomic<uint64_t> g_sendPathAllocations{0};

constexpr int kSamples = 20000;

void reportPercentiles(benchmark::State& state, std::vector<double>& ns)
{
    if (ns.empty())
        return;
    std::sort(ns.begin(), ns.end());
    state.counters["p50_us"] = ns[ns.size() / 2] / 1000.0;
    state.counters["p99_us"] = ns[ns.size() * 99 / 100] / 1000.0;
    state.counters["max_us"] = ns.back() / 1000.0;
}

// A booted guest with the input client, shared by the benchmarks of this program.
struct Guest {
    Guest()
    {
        GuestSimOptions options;
        options.defaultPlugins = false;
        options.controlPath.clear();
        machine = std::make_unique<SimMachine>(options);
        machine->sim.addPlugin(guestSimNewInputPlugin());
        vmsgSetMachine(machine.get());
        inpOpenChannel();
        vmsgInitRegisteredServices();
        machine->start();
        machine->sim.waitForStage(GuestSimStage::Booted, std::chrono::seconds(5));
    }
    std::unique_ptr<SimMachine> machine;
};

Guest& guest()
{
    static Guest g;
    return g;
}

// pauseUs > 0: the guest's interrupt thread has gone to sleep before each record.
void sendTouches(benchmark::State& state, int pauseUs)
{
    GuestSim& sim = guest().machine->sim;
    int32_t touch[32];
    std::fill(touch, touch + 32, 0x7FFFFFFF);  // every slot lifted but the first
    std::vector<double> ns;
    ns.reserve(kSamples);
    uint64_t allocationsBefore = g_sendPathAllocations.load();
    for (auto _ : state) {
        if (pauseUs > 0)
            std::this_thread::sleep_for(std::chrono::microseconds(pauseUs));
        touch[0] = int32_t(ns.size() % 0x7FFF);
        touch[1] = 100;
        const uint64_t target = sim.inputRecordCount() + 1;
        const auto begin = std::chrono::steady_clock::now();
        t_onSendPath = true;
        const int32_t rc = inpSendTouch(touch);
        t_onSendPath = false;
        while (sim.inputRecordCount() < target) {
        }
        const auto end = std::chrono::steady_clock::now();
        if (rc != 0)
            state.SkipWithError("inpSendTouch failed");
        if (ns.size() < size_t(kSamples))
            ns.push_back(double(std::chrono::duration_cast<std::chrono::nanoseconds>(end - begin).count()));
    }
    reportPercentiles(state, ns);
    state.counters["send_path_allocations"] = double(g_sendPathAllocations.load() - allocationsBefore);
    if (!sim.violations().empty())
        state.SkipWithError(sim.violations().front().c_str());
}

void BM_InpSendTouchToGuest(benchmark::State& state)
{
    sendTouches(state, 0);
}

void BM_InpSendTouchToSleepingGuest(benchmark::State& state)
{
    sendTouches(state, 500);
}

// The floor: copy the same 132 bytes and wake one sleeping thread that reads them.
void BM_MemcpyAndFutexWake(benchmark::State& state)
{
    alignas(64) uint8_t source[132] = {2};
    alignas(64) uint8_t shared[132];
    std::atomic<uint32_t> sequence{0};
    std::atomic<uint32_t> seen{0};
    std::atomic<bool> stop{false};
    std::thread waiter([&] {
        uint32_t last = 0;
        while (!stop.load()) {
            sequence.wait(last);
            last = sequence.load();
            benchmark::DoNotOptimize(shared[0]);
            seen.store(last, std::memory_order_release);
        }
    });
    std::vector<double> ns;
    ns.reserve(kSamples);
    uint32_t next = 0;
    for (auto _ : state) {
        std::this_thread::sleep_for(std::chrono::microseconds(state.range(0)));
        const auto begin = std::chrono::steady_clock::now();
        std::memcpy(shared, source, sizeof shared);
        sequence.store(++next, std::memory_order_release);
        sequence.notify_one();
        while (seen.load(std::memory_order_acquire) != next) {
        }
        const auto end = std::chrono::steady_clock::now();
        if (ns.size() < size_t(kSamples))
            ns.push_back(double(std::chrono::duration_cast<std::chrono::nanoseconds>(end - begin).count()));
    }
    stop = true;
    sequence.store(++next);
    sequence.notify_one();
    waiter.join();
    reportPercentiles(state, ns);
}

} // namespace

// Replacement allocation functions that count the send path's allocations. GCC 12 takes the
// malloc/free pair of a replaced operator new/delete for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size)
{
    if (t_onSendPath)
        g_sendPathAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

BENCHMARK(BM_InpSendTouchToGuest)->Iterations(kSamples)->UseRealTime();
BENCHMARK(BM_InpSendTouchToSleepingGuest)->Iterations(5000)->UseRealTime();
BENCHMARK(BM_MemcpyAndFutexWake)->Arg(0)->Arg(500)->Iterations(5000)->UseRealTime();
