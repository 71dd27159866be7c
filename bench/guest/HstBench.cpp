// A render pipe exchange of 256 KiB in the slot (the guest sends, the library echoes, the guest
// reads it back) beside memcpy of the same bytes, interleaved, percentiles over the samples of
// five runs and the spread of the runs' medians. A failed step or an echo that differs from
// what was sent fails the run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "BenchSupport.h"
#include "SimMachine.h"
#include "drivers/GuestHst.h"
#include "gr/Gr.h"
#include "hst/Hst.h"
#include "hst/HstLayout.h"
#include "hst/HstSocketHost.h"

namespace
{

constexpr uint32_t kMessage = hst_layout::kSmallSlotSize; // a full small slot
constexpr uint32_t kCid = 3;
const int kSamples = zqbench::sized(200, 5); // per run
const int kRuns = zqbench::sized(5, 1); // the spread between runs is reported beside the percentiles
constexpr auto kOpenLimit = std::chrono::seconds(10);

using zqbench::Clock;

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

// Fails the run with the step's name; true when err is 0.
bool ok(benchmark::State& state, int err, const char* step)
{
    if (err == 0)
        return true;
    state.SkipWithError((std::string(step) + " failed: " + std::to_string(err)).c_str());
    return false;
}

void BM_PipeExchangeInSlot(benchmark::State& state)
{
    HstDevicePtr device = hstNewDevice();
    *grGetApi() = GrApi {};
    grGetApi()->isPipeReady = ready;
    grGetApi()->onNewPipe = take;
    auto machine = std::make_unique<SimMachine>(manualGuest());
    auto owned = std::make_unique<GuestHstDriver>(false);
    GuestHstDriver* driver = owned.get();
    machine->sim.addPlugin(std::move(owned));
    hstLibInit(*device, *machine);
    machine->start();
    std::thread library;
    int opened = -1;
    if (ok(state, driver->probe(), "probe")) {
        std::thread opener([&] { opened = driver->open(kCid, "bench"); });
        // The library is offered the pipe while the guest's open waits for its answer.
        const auto deadline = Clock::now() + kOpenLimit;
        while (!g_pipe && Clock::now() < deadline)
            std::this_thread::yield();
        if (g_pipe)
            library = std::thread(echo, g_pipe);
        opener.join();
        if (!g_pipe)
            state.SkipWithError("the library was never offered the pipe");
        else
            ok(state, opened, "open");
    }

    const std::vector<uint8_t> message = GuestHstDriver::echoMessage(kMessage);
    std::vector<uint8_t> back;
    std::vector<uint8_t> copy(kMessage);
    zqbench::Samples exchange, copied;
    double runP50Min = 0, runP50Max = 0;
    bool failed = state.error_occurred();
    for (auto _ : state) {
        for (int run = 0; run < kRuns && !failed; ++run) {
            zqbench::Samples runExchange;
            for (int i = 0; i < kSamples; ++i) {
                back.clear();
                auto t0 = Clock::now();
                const int sent = driver->send(kCid, message.data(), message.size());
                const int received = sent == 0 ? driver->receive(kCid, message.size(), &back) : sent;
                auto t1 = Clock::now();
                std::memcpy(copy.data(), message.data(), kMessage);
                benchmark::DoNotOptimize(copy.data());
                const double copyNs = zqbench::elapsedNs(t1);
                if (!ok(state, sent, "send") || !ok(state, received, "receive")) {
                    failed = true;
                    break;
                }
                if (back != message) {
                    state.SkipWithError("the echoed bytes differ from the message sent");
                    failed = true;
                    break;
                }
                exchange.add(zqbench::elapsedNs(t0, t1));
                runExchange.add(zqbench::elapsedNs(t0, t1));
                copied.add(copyNs);
            }
            const double p50 = runExchange.percentile(0.5) / 1000;
            runP50Min = run == 0 ? p50 : std::min(runP50Min, p50);
            runP50Max = std::max(runP50Max, p50);
        }
    }
    if (g_pipe)
        driver->close(kCid);
    if (library.joinable())
        library.join();
    exchange.report(state, "exchange");
    copied.report(state, "memcpy");
    state.counters["exchange_run_p50_min_us"] = runP50Min;
    state.counters["exchange_run_p50_max_us"] = runP50Max;
    state.counters["exchange_MiB_per_s"] = kMessage / (exchange.percentile(0.5) / 1000) / 1.048576;
    zqbench::goalAtMost(
        state, "p50_ratio", zqbench::ratio(exchange.percentile(0.5), copied.percentile(0.5)), 20);
    zqbench::reportLoad(state);
    machine.reset();
    g_pipe = nullptr;
}

} // namespace

BENCHMARK(BM_PipeExchangeInSlot)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
