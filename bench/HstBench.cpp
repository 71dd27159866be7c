// A render pipe exchange of 256 KiB in the slot (the guest sends, the library echoes, the guest
// reads it back) beside memcpy of the same bytes, interleaved, percentiles over the samples.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "GuestHst.h"
#include "SimMachine.h"
#include "gr/Gr.h"
#include "hst/Hst.h"
#include "hst/HstLayout.h"
#include "hst/HstSocketHost.h"

namespace {

constexpr uint32_t kMessage = hst_layout::kSmallSlotSize;  // a full small slot
constexpr uint32_t kCid = 3;
constexpr int kSamples = 400;

using Clock = std::chrono::steady_clock;

HstSocketHost* g_pipe = nullptr;

bool ready(int)
{
    return true;
}

int take(HstSocketHost* pipe)
{
    g_pipe = pipe;
    return 0;
}

// The library's side: echo every message until the guest closes the pipe.
void echo(HstSocketHost* pipe)
{
    pipe->readConnectionName();
    for (;;) {
        void* header = nullptr;
        if (pipe->peek(4, &header) != 0)
            break;
        uint32_t length;
        std::memcpy(&length, header, 4);
        void* message = nullptr;
        if (pipe->recv(int(length), &message) != 0)
            break;
        void* reply = pipe->alloc(int(length));
        if (reply != message)
            std::memmove(reply, message, length);
        if (pipe->flush() != 0)
            break;
    }
    pipe->close();
}

double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v[size_t(p * double(v.size() - 1))];
}

void BM_PipeExchangeInSlot(benchmark::State& state)
{
    hstResetState();
    *grGetApi() = GrApi {};
    grGetApi()->isPipeReady = ready;
    grGetApi()->onNewPipe = take;
    auto machine = std::make_unique<SimMachine>(manualGuest());
    auto owned = std::make_unique<GuestHstDriver>(false);
    GuestHstDriver* driver = owned.get();
    machine->sim.addPlugin(std::move(owned));
    hstLibInit(*machine);
    machine->start();
    driver->probe();
    std::thread library;
    std::thread opener([&] { driver->open(kCid, "bench"); });
    while (!g_pipe)
        std::this_thread::yield();
    library = std::thread(echo, g_pipe);
    opener.join();

    const std::vector<uint8_t> message = GuestHstDriver::echoMessage(kMessage);
    std::vector<uint8_t> back;
    std::vector<uint8_t> copy(kMessage);
    std::vector<double> exchangeUs, memcpyUs;
    for (auto _ : state) {
        for (int i = 0; i < kSamples; ++i) {
            auto t0 = Clock::now();
            driver->send(kCid, message.data(), message.size());
            driver->receive(kCid, message.size(), &back);
            auto t1 = Clock::now();
            std::memcpy(copy.data(), message.data(), kMessage);
            benchmark::DoNotOptimize(copy.data());
            auto t2 = Clock::now();
            exchangeUs.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
            memcpyUs.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
        }
    }
    driver->close(kCid);
    library.join();
    const double p50 = percentile(exchangeUs, 0.5), base = percentile(memcpyUs, 0.5);
    state.counters["exchange_p50_us"] = p50;
    state.counters["exchange_p99_us"] = percentile(exchangeUs, 0.99);
    state.counters["memcpy_p50_us"] = base;
    state.counters["memcpy_p99_us"] = percentile(memcpyUs, 0.99);
    state.counters["exchange_MiB_per_s"] = kMessage / p50 / 1.048576;
    state.counters["p50_ratio"] = base > 0 ? p50 / base : 0;
    machine.reset();
    hstResetState();
    g_pipe = nullptr;
}

} // namespace

BENCHMARK(BM_PipeExchangeInSlot)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
