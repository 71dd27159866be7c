// The input mapper's control types on their hot paths, each beside a baseline in the same run:
//  - one timer tick over 100 loaded controls of mixed types, 10 of them moving a touch, beside
//    an empty tick (no controls); the touch records each tick sends are counted, and so are the
//    ticks that wait for the guest (a second record waits for it to free the response area);
//  - a key press or release to its touch record in the guest's input area for a Dpad and for a
//    Pan, beside the same for a Tap.
// As a real tick and a real key do, each meets the guest's interrupt thread asleep (it spins
// 50 us after an interrupt, then sleeps).
// A record that never reaches the guest fails the run instead of hanging it.
#include <benchmark/benchmark.h>

#include <jansson.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BenchSupport.h"
#include "SimMachine.h"
#include "conf/Conf.h"
#include "imap/Imap.h"
#include "imap/ImapContext.h"
#include "imap/ImapSeams.h"
#include "imap/key/ImapKeys.h"
#include "imap/load/ImapLoad.h"
#include "vmsg/Vmsg.h"
#include "vmsg/VmsgInp.h"
#include "xpl/Xpl.h"

namespace
{

using zqbench::Clock;
using zqbench::elapsedNs;
using zqbench::Samples;
using namespace std::chrono_literals;

// Longer than the guest's interrupt spin, so every key meets its thread asleep.
constexpr auto kPause = 200us;
constexpr auto kRecordLimit = 2s;

int64_t g_nowUs = 1'000'000'000;
int64_t fakeNow()
{
    return g_nowUs;
}

// Ten controls that move a touch on every tick while their keys are held (F1-F10, or the cursor
// at the window's edge), and 90 idle controls of every other kind.
std::string mixedControls()
{
    std::vector<std::string> c = {
        R"({"Type": "Rotate", "KeyClock": "F1", "X": 20, "Y": 20, "Tweaks": 1})",
        R"({"Type": "Rotate", "KeyClock": "F2", "X": 40, "Y": 20, "Tweaks": 1})",
        R"({"Type": "Rotate", "KeyAntiClock": "F3", "X": 60, "Y": 20, "Tweaks": 1})",
        R"({"Type": "Zoom", "KeyIn": "F4"})",
        R"({"Type": "Zoom", "KeyIn": "F5", "Y1": 70, "Y2": 70})",
        R"({"Type": "FreeLook", "KeyRight": "F6", "X": 10, "Y": 90, "Delay": 0})",
        R"({"Type": "FreeLook", "KeyDown": "F7", "X": 90, "Y": 10, "Delay": 0})",
        R"({"Type": "TapRepeat", "Key": "F8", "X": 5, "Y": 5})",
        R"({"Type": "TapRepeat", "Key": "F9", "X": 95, "Y": 5})",
        R"({"Type": "EdgeScroll"})",
    };
    const char* idle[] = {
        R"({"Type": "Tap", "Key": "Ctrl+A"})",
        R"({"Type": "Dpad", "KeyUp": "Ctrl+W"})",
        R"({"Type": "Pan", "KeyStartStop": "Ctrl+P"})",
        R"({"Type": "Swipe", "Key": "Ctrl+S"})",
        R"({"Type": "Scroll"})",
        R"({"Type": "Tilt", "KeyLeft": "Ctrl+L"})",
        R"({"Type": "MOBADpad"})",
        R"({"Type": "MOBASkill", "KeyActivate": "Ctrl+Q"})",
        R"({"Type": "State", "Name": "s", "Key": "Ctrl+Z"})",
        R"({"Type": "Raw", "Key": "Ctrl+R", "Events": []})",
    };
    for (size_t i = 0; c.size() < 100; ++i)
        c.emplace_back(idle[i % std::size(idle)]);
    std::string controls;
    for (const std::string& control : c)
        controls += (controls.empty() ? "" : ",") + control;
    return R"({"MetaData": {"ParserVersion": "17"}, "ControlSchemes": [{"Selected": true, "GameControls": [)"
        + controls + R"(], "Images": []}]})";
}

int keyCode(const char* name)
{
    int code = 0;
    ImapKeyNameToCode(name, &code);
    return code;
}

void load(const std::string& text)
{
    json_t* root = json_loads(text.c_str(), 0, nullptr);
    imapLock();
    imapUnloadCfg();
    imapLoadCfgFromJson(root);
    imapUnlock();
    json_decref(root);
}

struct Rig {
    Rig()
    {
        // Errors only, and nowhere to be seen.
        xplLibInit(nullptr, "/dev/null");
        xlogSetLevels("*:E");
        confInit("", false);
        machine = bootInputGuest();
        imapSetClock(fakeNow);
        imapSetTimerThreadEnabled(false);
        imapLibInit(machine->inp.get(), 1280, 720, 0, 0, 1280, 720);
    }
    std::unique_ptr<SimVmsgMachine> machine;
};

Rig& rig()
{
    static Rig r;
    return r;
}

// One tick, 16 ms after the last on the engine's clock. Real ticks are 16 ms apart, so each
// meets the guest's interrupt thread asleep: so does this one.
double timedTick()
{
    std::this_thread::sleep_for(kPause);
    g_nowUs += 16000;
    const auto begin = Clock::now();
    imapTimerTick();
    return elapsedNs(begin);
}

const char kMarker[] = "<end of the tick>";

// The records the guest received since the last call, proven complete by a marker record sent
// behind them (it waits its turn for the response area); -1 when the marker never came.
int64_t recordsOfTheTick(GuestSim& sim)
{
    if (inpSendText(*rig().machine->inp, kMarker) != 0)
        return -1;
    const auto limit = Clock::now() + kRecordLimit;
    for (;;) {
        const std::vector<GuestInpRecord> records = sim.inputRecords();
        if (!records.empty() && records.back().type == INP_MSG_TEXT && records.back().text == kMarker) {
            sim.clearInputRecords();
            return int64_t(records.size()) - 1;
        }
        if (Clock::now() > limit)
            return -1;
        sim.waitForInputRecords(sim.inputRecordCount() + 1, std::chrono::milliseconds(100));
    }
}

void BM_ImapTimerTickMixedBesideEmpty(benchmark::State& state)
{
    GuestSim& sim = rig().machine->sim;
    load(mixedControls());
    imapEnableScrollOnEdge(true);
    imapHandleMouse(512, 1279, 360, 0);
    for (const char* key : { "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9" })
        imapHandleKey(keyCode(key), 1);
    ImapContext& ctx = imapCtx();
    std::vector<ImapPrimitivePtr> empty;
    Samples mixed, none;
    uint64_t records = 0, ticks = 0, movingSlots = 0, roundTripTicks = 0;
    recordsOfTheTick(sim);
    for (auto _ : state) {
        mixed.add(timedTick());
        const int64_t sent = recordsOfTheTick(sim);
        if (sent < 0) {
            state.SkipWithError("a tick's records never reached the guest");
            break;
        }
        records += uint64_t(sent);
        // A second record in one tick waits for the guest to give the response area back.
        roundTripTicks += sent > 1;
        ++ticks;
        imapLock();
        for (const ImapTouchPoint& point : ctx.touchPoints)
            movingSlots += point.x != kImapLifted;
        imapUnlock();
        imapLock();
        std::swap(ctx.primitives, empty);
        imapUnlock();
        none.add(timedTick());
        imapLock();
        std::swap(ctx.primitives, empty);
        imapUnlock();
    }
    mixed.report(state, "mixed_tick");
    none.report(state, "empty_tick");
    state.counters["p50_ratio"] = zqbench::ratio(mixed.percentile(0.5), none.percentile(0.5));
    zqbench::goalAtMost(state, "mixed_tick_p99_ms", mixed.percentile(0.99) / 1e6, 0.2);
    state.counters["records_per_tick"] = ticks ? double(records) / double(ticks) : 0;
    state.counters["held_touches_per_tick"] = ticks ? double(movingSlots) / double(ticks) : 0;
    state.counters["ticks_waiting_for_guest"] = ticks ? double(roundTripTicks) / double(ticks) : 0;
    zqbench::reportLoad(state);
    imapLock();
    imapUnloadCfg();
    imapUnlock();
    if (!sim.violations().empty())
        state.SkipWithError(sim.violations().front().c_str());
}

// Times a key event until the guest holds one more record than before; -1 when none came.
// With engine, also how long imapHandleKey itself took (the rest is the guest's wake-up).
double keyToGuest(GuestSim& sim, int code, int pressed, Samples* engine = nullptr)
{
    std::this_thread::sleep_for(kPause);
    const uint64_t target = sim.inputRecordCount() + 1;
    const auto begin = Clock::now();
    const auto limit = begin + kRecordLimit;
    imapHandleKey(code, pressed);
    if (engine)
        engine->add(elapsedNs(begin));
    while (sim.inputRecordCount() < target) {
        if (Clock::now() > limit)
            return -1;
    }
    return elapsedNs(begin);
}

// Adds a sample; false (the run failed) when the record never came.
bool add(benchmark::State& state, Samples& samples, double ns)
{
    if (ns >= 0) {
        samples.add(ns);
        return true;
    }
    state.SkipWithError("a key's touch record never reached the guest");
    return false;
}

void BM_ImapKeyToTouchDpadAndPanBesideTap(benchmark::State& state)
{
    GuestSim& sim = rig().machine->sim;
    load(R"({"MetaData": {"ParserVersion": "17"}, "ControlSchemes": [{"Selected": true, "GameControls": [
        {"Type": "Tap", "Key": "T"}, {"Type": "Dpad", "KeyUp": "W"}, {"Type": "Pan", "KeyStartStop": "P"}],
        "Images": []}]})");
    const int tap = keyCode("T"), dpad = keyCode("W"), pan = keyCode("P");
    Samples tapSamples, dpadSamples, panSamples, tapEngine;
    for (auto _ : state) {
        // Far enough apart that the Dpad's quick-retouch rule never holds a press back.
        g_nowUs += 100000;
        bool ok = add(state, tapSamples, keyToGuest(sim, tap, 1, &tapEngine))
            && add(state, dpadSamples, keyToGuest(sim, dpad, 1))
            && add(state, panSamples, keyToGuest(sim, pan, 1))
            && add(state, tapSamples, keyToGuest(sim, tap, 0, &tapEngine))
            && add(state, dpadSamples, keyToGuest(sim, dpad, 0));
        // The second press stops panning.
        imapHandleKey(pan, 0);
        ok = ok && add(state, panSamples, keyToGuest(sim, pan, 1));
        imapHandleKey(pan, 0);
        sim.clearInputRecords();
        if (!ok)
            break;
    }
    tapSamples.report(state, "tap");
    tapEngine.report(state, "tap_engine");
    dpadSamples.report(state, "dpad");
    panSamples.report(state, "pan");
    zqbench::goalAtMost(state, "dpad_p99_ratio",
        zqbench::ratio(dpadSamples.percentile(0.99), tapSamples.percentile(0.99)), 1.5);
    zqbench::goalAtMost(state, "pan_p99_ratio",
        zqbench::ratio(panSamples.percentile(0.99), tapSamples.percentile(0.99)), 1.5);
    zqbench::reportLoad(state);
    imapLock();
    imapUnloadCfg();
    imapUnlock();
    if (!sim.violations().empty())
        state.SkipWithError(sim.violations().front().c_str());
}

} // namespace

BENCHMARK(BM_ImapTimerTickMixedBesideEmpty)
    ->Iterations(zqbench::sized(3000, 50))
    ->Repetitions(3)
    ->UseRealTime();
BENCHMARK(BM_ImapKeyToTouchDpadAndPanBesideTap)
    ->Iterations(zqbench::sized(1000, 20))
    ->Repetitions(3)
    ->UseRealTime();
