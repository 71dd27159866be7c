// A render pipe exchange of 256 KiB in the slot (the guest sends, the library echoes, the guest
// reads it back) beside memcpy of the same bytes, interleaved, percentiles over the samples.
#include <benchmark/benchmark.h>

#include <cstring>
#include <thread>
#include <vector>

#include "BenchSupport.h"
#include "GuestHst.h"
#include "SimMachine.h"
#include "gr/Gr.h"
#include "hst/Hst.h"
#include "hst/HstLayout.h"
#include "hst/HstSocketHost.h"

namespace {

// Sends messages from a simulated guest through a pipe to an echo thread and back, and times each
// round trip beside a memcpy of the same bytes. The pipe callback publishes the new connection in
// g_pipe, which the benchmark waits for before it starts the echo thread. The guest's side then
// runs on the benchmark's own thread, one exchange at a time. At the end the guest closes first,
// the echo thread is joined, and only then is the machine torn down.
constexpr uint32_t kMessage = hst_layout::kSmallSlotSize;  // a full small slot
constexpr uint32_t kCid = 3;
constexpr int kSamples = 400;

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
        // The first four bytes give the length of the whole message, header included, so the recv
        // below asks for exactly that many.
        if (pipe->peek(4, &header) != 0)
            break;
        uint32_t length;
        std::memcpy(&length, header, 4);
        void* message = nullptr;
        if (pipe->recv(int(length), &message) != 0)
            break;
        void* reply = pipe->alloc(int(length));
        // alloc may hand back the very memory the message lies in, and then there is nothing to
        // copy; memmove also allows for a partial overlap.
        if (reply != message)
            std::memmove(reply, message, length);
        if (pipe->flush() != 0)
            break;
    }
    pipe->close();
}

void BM_PipeExchangeInSlot(benchmark::State& state)
{
    hstResetState();
    *grGetApi() = GrApi {};
    grGetApi()->isPipeReady = ready;
    grGetApi()->onNewPipe = take;
    auto machine = std::make_unique<SimMachine>(manualGuest());
    auto owned = std::make_unique<GuestHstDriver>(false);
    // The simulation takes ownership below, so this plain pointer is kept for driving the guest
    // and must not be used after machine.reset().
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
    zqbench::Samples exchange, copied;
    for (auto _ : state) {
        for (int i = 0; i < kSamples; ++i) {
            auto t0 = Clock::now();
            driver->send(kCid, message.data(), message.size());
            driver->receive(kCid, message.size(), &back);
            auto t1 = Clock::now();
            std::memcpy(copy.data(), message.data(), kMessage);
            benchmark::DoNotOptimize(copy.data());
            exchange.add(zqbench::elapsedNs(t0, t1));
            copied.add(zqbench::elapsedNs(t1));
        }
    }
    // Closing the guest's end makes the echo loop's next pipe call fail, which ends the thread;
    // without it the join would wait forever.
    driver->close(kCid);
    library.join();
    exchange.report(state, "exchange");
    copied.report(state, "memcpy");
    // Bytes per microsecond are millions of bytes per second, and 1.048576 turns them into MiB:
    // 262,144 bytes in 100 us give 2,500. The message is counted once, though it travels both
    // ways.
    state.counters["exchange_MiB_per_s"] = kMessage / (exchange.percentile(0.5) / 1000) / 1.048576;
    state.counters["p50_ratio"] = zqbench::ratio(exchange.percentile(0.5), copied.percentile(0.5));
    zqbench::reportLoad(state);
    machine.reset();
    hstResetState();
    g_pipe = nullptr;
}

} // namespace

BENCHMARK(BM_PipeExchangeInSlot)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
