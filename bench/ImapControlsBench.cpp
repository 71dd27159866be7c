// The input mapper's control types on their hot paths, each beside a baseline in the same run:
//  - one timer tick over 100 loaded controls of mixed types, 10 of them moving a touch, beside
//    an empty tick (no controls);
//  - a key press or release to its touch record in the guest's input area for a Dpad and for a
//    Pan, beside the same for a Tap.
#include <benchmark/benchmark.h>

#include <jansson.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "SimMachine.h"
#include "conf/Conf.h"
#include "imap/Imap.h"
#include "imap/ImapContext.h"
#include "imap/ImapKeys.h"
#include "imap/ImapLoad.h"
#include "imap/ImapSeams.h"
#include "vmsg/Vmsg.h"
#include "vmsg/VmsgInp.h"
#include "xpl/Xpl.h"

namespace
{

using zqbench::Clock;
using zqbench::elapsedNs;
using zqbench::Samples;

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
        imapLibInit(1280, 720, 0, 0, 1280, 720);
    }
    std::unique_ptr<SimMachine> machine;
};

Rig& rig()
{
    static Rig r;
    return r;
}

// One tick; the touch records it sends are in the guest's input area when it returns.
double timedTick()
{
    g_nowUs += 16000;
    const auto begin = Clock::now();
    imapTimerTick();
    return elapsedNs(begin);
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
    for (auto _ : state) {
        mixed.add(timedTick());
        imapLock();
        std::swap(ctx.primitives, empty);
        imapUnlock();
        none.add(timedTick());
        imapLock();
        std::swap(ctx.primitives, empty);
        imapUnlock();
        sim.clearInputRecords();
    }
    mixed.report(state, "mixed_tick");
    none.report(state, "empty_tick");
    state.counters["p50_ratio"] = zqbench::ratio(mixed.percentile(0.5), none.percentile(0.5));
    imapLock();
    imapUnloadCfg();
    imapUnlock();
    if (!sim.violations().empty())
        state.SkipWithError(sim.violations().front().c_str());
}

// Times a key event until the guest holds one more record than before.
double keyToGuest(GuestSim& sim, int code, int pressed)
{
    const uint64_t target = sim.inputRecordCount() + 1;
    const auto begin = Clock::now();
    imapHandleKey(code, pressed);
    while (sim.inputRecordCount() < target) { }
    return elapsedNs(begin);
}

void BM_ImapKeyToTouchDpadAndPanBesideTap(benchmark::State& state)
{
    GuestSim& sim = rig().machine->sim;
    load(R"({"MetaData": {"ParserVersion": "17"}, "ControlSchemes": [{"Selected": true, "GameControls": [
        {"Type": "Tap", "Key": "T"}, {"Type": "Dpad", "KeyUp": "W"}, {"Type": "Pan", "KeyStartStop": "P"}],
        "Images": []}]})");
    const int tap = keyCode("T"), dpad = keyCode("W"), pan = keyCode("P");
    Samples tapSamples, dpadSamples, panSamples;
    for (auto _ : state) {
        // Far enough apart that the Dpad's quick-retouch rule never holds a press back.
        g_nowUs += 100000;
        tapSamples.add(keyToGuest(sim, tap, 1));
        dpadSamples.add(keyToGuest(sim, dpad, 1));
        panSamples.add(keyToGuest(sim, pan, 1));
        tapSamples.add(keyToGuest(sim, tap, 0));
        dpadSamples.add(keyToGuest(sim, dpad, 0));
        // The second press stops panning.
        imapHandleKey(pan, 0);
        panSamples.add(keyToGuest(sim, pan, 1));
        imapHandleKey(pan, 0);
        sim.clearInputRecords();
    }
    tapSamples.report(state, "tap");
    dpadSamples.report(state, "dpad");
    panSamples.report(state, "pan");
    state.counters["dpad_p99_ratio"]
        = zqbench::ratio(dpadSamples.percentile(0.99), tapSamples.percentile(0.99));
    state.counters["pan_p99_ratio"]
        = zqbench::ratio(panSamples.percentile(0.99), tapSamples.percentile(0.99));
    imapLock();
    imapUnloadCfg();
    imapUnlock();
    if (!sim.violations().empty())
        state.SkipWithError(sim.violations().front().c_str());
}

} // namespace

BENCHMARK(BM_ImapTimerTickMixedBesideEmpty)->Iterations(3000)->Repetitions(3)->UseRealTime();
BENCHMARK(BM_ImapKeyToTouchDpadAndPanBesideTap)->Iterations(5000)->Repetitions(3)->UseRealTime();
