// Input from the senders into the guest's input area - key presses (inpSendKey) and touches -
// with the simulated guest idle and with it flooding guest calls, beside the floor of one
// memcpy plus one futex wake. The three are sampled in turn within every repetition, and the
// idle and flooding phases alternate, so drift of a shared machine hits all alike.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "BenchSupport.h"
#include "SimMachine.h"
#include "conf/Conf.h"
#include "gcall/Gcall.h"
#include "hcall/Hcall.h"
#include "vmsg/Vmsg.h"
#include "vmsg/VmsgInp.h"
#include "xpl/Xpl.h"

// The front end's launch check, which some guest calls ask; this program has no front end.
bool plrIsAppLaunchAllowed(const std::string&)
{
    return true;
}

namespace
{

using namespace std::chrono_literals;
using zqbench::Clock;
using zqbench::Samples;

const int kRepetitions = zqbench::sized(10, 1);
const int kSamplesPerPhase = zqbench::sized(300, 20);
// Input arrives at most every millisecond: the guest's interrupt thread sleeps in between.
constexpr auto kPause = 200us;
constexpr auto kRecordLimit = 2s;

// The guest asks for its properties at boot: answer from the store as the player's sink does
// (without a sink the call answers no text at all, which a strict guest refuses).
HcallSink propsSink()
{
    HcallSink sink;
    sink.getProps = [](char* data, int32_t len, int32_t& length) {
        int needed = 0;
        int err = confGetInstanceAllConfigs(data, len, &needed);
        length = needed;
        return err;
    };
    return sink;
}

// A booted guest with the input and guest-call clients against the real "inp", "hcal" and
// "gcal" services, logging to a file at the player's default levels, as in the player.
struct Guest {
    zqbench::ScratchDir scratch { "inp" };
    std::unique_ptr<SimVmsgMachine> machine;
    bool ready = false;

    Guest()
    {
        if (xplLibInit(nullptr, scratch.file("Logs/Player.log")) != 0)
            return;
        const std::string conf = scratch.file("tallowmers.conf");
        if (FILE* file = std::fopen(conf.c_str(), "w")) {
            std::fputs("wyr.instance.Pie64.dpi=\"320\"\nwyr.locale=\"de-DE\"\n", file);
            std::fclose(file);
        }
        if (confInit(conf, false) != 0 || confSetCurrentInstance("Pie64") != 0)
            return;
        GuestSimOptions options;
        options.defaultPlugins = false;
        options.controlPath.clear();
        machine = std::make_unique<SimVmsgMachine>(options);
        machine->sim.addPlugin(guestSimNewInputPlugin());
        guestSimAddCallPlugins(machine->sim);
        VmsgDevice& device = *machine->vmsg;
        vmsgSetMachine(device, machine.get());
        inpOpenChannel(*machine->inp, device);
        hcallSetSink(propsSink());
        hcallServiceStart(device);
        gcallInit(device);
        vmsgInitRegisteredServices(device);
        machine->start();
        ready = machine->sim.waitForStage(GuestSimStage::Booted, 10s);
    }
};

Guest& guest()
{
    static Guest g;
    return g;
}

// The guest making guest calls back to back while `on` is set.
class GuestCallFlood
{
public:
    explicit GuestCallFlood(GuestSim& sim)
        : thread_([this, &sim] { run(sim); })
    {
    }
    ~GuestCallFlood()
    {
        stop_ = true;
        thread_.join();
    }
    // Switches the flood and returns once the guest runs accordingly.
    void set(bool on)
    {
        on_ = on;
        uint64_t before = calls_.load();
        while (on && calls_.load() < before + 10)
            std::this_thread::sleep_for(1ms);
        std::this_thread::sleep_for(5ms);
    }
    uint64_t calls() const { return calls_.load(); }

private:
    void run(GuestSim& sim)
    {
        while (!stop_) {
            if (!on_) {
                std::this_thread::sleep_for(1ms);
                continue;
            }
            if (sim.runCommand("hcall onCursorLocationChanged [3, 4]").ok)
                ++calls_;
        }
    }

    std::atomic<bool> on_ { false };
    std::atomic<bool> stop_ { false };
    std::atomic<uint64_t> calls_ { 0 };
    std::thread thread_;
};

// The floor: copy a record's bytes and wake one sleeping thread that reads them.
class FutexFloor
{
public:
    FutexFloor()
        : waiter_([this] { run(); })
    {
    }
    ~FutexFloor()
    {
        stop_ = true;
        sequence_.store(++next_);
        sequence_.notify_one();
        waiter_.join();
    }
    // Until the reader stamped the bytes as read; the writer sleeps meanwhile, as a sender
    // that goes back to its own work does.
    double sampleNs()
    {
        auto begin = Clock::now();
        std::memcpy(shared_, source_, sizeof shared_);
        sequence_.store(++next_, std::memory_order_release);
        sequence_.notify_one();
        for (uint32_t seen = seen_.load(std::memory_order_acquire); seen != next_;
             seen = seen_.load(std::memory_order_acquire))
            seen_.wait(seen, std::memory_order_acquire);
        return double(readNs_.load(std::memory_order_relaxed) - zqbench::steadyNs(begin));
    }

private:
    void run()
    {
        uint32_t last = 0;
        while (!stop_.load()) {
            sequence_.wait(last);
            last = sequence_.load();
            benchmark::DoNotOptimize(shared_[0]);
            readNs_.store(zqbench::steadyNs(Clock::now()), std::memory_order_relaxed);
            seen_.store(last, std::memory_order_release);
            seen_.notify_one();
        }
    }

    alignas(64) uint8_t source_[132] = { 2 };
    alignas(64) uint8_t shared_[132] = {};
    std::atomic<uint32_t> sequence_ { 0 };
    std::atomic<uint32_t> seen_ { 0 };
    std::atomic<int64_t> readNs_ { 0 };
    std::atomic<bool> stop_ { false };
    uint32_t next_ = 0;
    std::thread waiter_;
};

// One input event: how long the sender's call took, and how long until the guest's input
// client held the record (its arrival stamp).
struct ToGuest {
    double sendNs = -1;
    double arrivalNs = -1;
};

// The sender waits for the record asleep, as a player thread that goes back to its work does:
// a sampler spinning here would hold a core the guest's interrupt thread needs (on two cores
// beside a flood, the only other one). Both figures are -1 when the send failed or the record
// did not arrive.
template <typename Send> ToGuest sampleToGuest(GuestSim& sim, Send send)
{
    const uint64_t target = sim.inputRecordCount() + 1;
    auto begin = Clock::now();
    if (send() != 0)
        return {};
    const double sendNs = zqbench::elapsedNs(begin);
    int64_t arrivalNs = 0;
    if (!sim.waitForInputRecords(target, kRecordLimit, &arrivalNs))
        return {};
    return { sendNs, double(arrivalNs - zqbench::steadyNs(begin)) };
}

struct Phase {
    Samples key;
    Samples touch;
    Samples floor;
    Samples keySend;
};

void BM_InputToGuestIdleAndFlooded(benchmark::State& state)
{
    Guest& g = guest();
    if (!g.ready) {
        state.SkipWithError("the simulated guest did not boot");
        return;
    }
    GuestSim& sim = g.machine->sim;
    InpService& input = *g.machine->inp;
    GuestCallFlood flood(sim);
    FutexFloor floor;
    Phase phases[2]; // idle, flooded
    int32_t touch[kInpTouchValues];
    std::fill(std::begin(touch), std::end(touch), 0x7FFFFFFF); // every slot lifted but the first
    double floodSeconds = 0;
    uint64_t floodCalls = 0;
    bool down = true;

    for (auto _ : state) {
        for (int rep = 0; rep < kRepetitions; ++rep) {
            for (int turn = 0; turn < 2; ++turn) {
                const bool flooded = (rep + turn) % 2 == 1;
                Phase& phase = phases[flooded];
                flood.set(flooded);
                uint64_t callsBefore = flood.calls();
                auto phaseStart = Clock::now();
                for (int i = 0; i < kSamplesPerPhase; ++i) {
                    std::this_thread::sleep_for(kPause);
                    const ToGuest key
                        = sampleToGuest(sim, [&] { return inpSendKey(input, 0x1E, down); }); // "A"
                    down = !down;
                    std::this_thread::sleep_for(kPause);
                    touch[0] = i % 0x7FFF;
                    touch[1] = 100;
                    const ToGuest tap = sampleToGuest(sim, [&] { return inpSendTouch(input, touch); });
                    std::this_thread::sleep_for(kPause);
                    phase.floor.add(floor.sampleNs());
                    if (key.arrivalNs < 0 || tap.arrivalNs < 0) {
                        state.SkipWithError("an input record did not reach the guest");
                        return;
                    }
                    phase.key.add(key.arrivalNs);
                    phase.keySend.add(key.sendNs);
                    phase.touch.add(tap.arrivalNs);
                }
                if (flooded) {
                    floodSeconds += zqbench::elapsedNs(phaseStart) / 1e9;
                    floodCalls += flood.calls() - callsBefore;
                }
            }
        }
    }
    flood.set(false);
    if (!sim.violations().empty()) {
        state.SkipWithError(sim.violations().front().c_str());
        return;
    }
    phases[0].key.report(state, "key_idle");
    phases[1].key.report(state, "key_flooded");
    phases[0].touch.report(state, "touch_idle");
    phases[1].touch.report(state, "touch_flooded");
    phases[0].keySend.report(state, "key_send_idle");
    phases[1].keySend.report(state, "key_send_flooded");
    phases[0].floor.report(state, "floor_idle");
    phases[1].floor.report(state, "floor_flooded");
    zqbench::goalAtMost(state, "key_flooded_vs_idle_p99",
        zqbench::ratio(phases[1].key.percentile(0.99), phases[0].key.percentile(0.99)), 1.5);
    state.counters["touch_flooded_vs_idle_p99"]
        = zqbench::ratio(phases[1].touch.percentile(0.99), phases[0].touch.percentile(0.99));
    state.counters["key_idle_vs_floor_p50"]
        = zqbench::ratio(phases[0].key.percentile(0.5), phases[0].floor.percentile(0.5));
    state.counters["guest_calls_per_s"] = floodSeconds > 0 ? floodCalls / floodSeconds : 0;
    zqbench::reportLoad(state);
}
BENCHMARK(BM_InputToGuestIdleAndFlooded)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
