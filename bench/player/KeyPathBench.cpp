// The whole key path through X: a synthetic key press (XTest, as xdotool makes one) on an X
// server of the benchmark's own, to the touch record a Tap puts into the simulated guest of a
// running player; beside a bare Qt window receiving the same key (zq_key_window_baseline). The
// two take turns in blocks of keys: each is focused once at the start of its block and the
// first key after that is left out, so neither side's times hold a focus change. The player's
// time ends when the guest's input client took the record (the guest stamps it on the steady
// clock); the bare window's when Qt handed it the key. The difference is what the player adds
// (goal: under 100 us at p50; p99 at most 1.5 times the bare window's).
#include <benchmark/benchmark.h>

#include <QLocalSocket>
#include <QProcess>

#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "BenchSupport.h"
#include "player/BenchPlayer.h"
#include "player/GuestLine.h"
#include "player/XWindows.h"

namespace
{

using namespace std::chrono_literals;
using zqbench::Clock;
using zqbench::focus;
using zqbench::key;

const int kWarmUps = zqbench::sized(20, 2);
const int kSamples = zqbench::sized(200, 10); // each side
const int kBlock = zqbench::sized(25, 5); // keys a side between two focus changes
constexpr int kRecordLimitMs = 2000;
constexpr auto kStartLimit = 120s;
constexpr char kPackage[] = "com.example.game";
constexpr char kCfg[] = R"({"MetaData": {"ParserVersion": "17"}, "ControlSchemes": [{"Name": "Bench",
  "BuiltIn": false, "Selected": true, "Images": [], "GameControls": [{"Type": "Tap", "Key": "A",
  "Key_alt1": "", "X": 25, "Y": 75}]}], "Strings": {}})";

int64_t steadyNs()
{
    return zqbench::steadyNs(Clock::now());
}

// The bare window's next line; its key time, or -1.
int64_t bareKeyNs(QProcess& window)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(kRecordLimitMs);
    while (!window.canReadLine()) {
        if (Clock::now() > deadline || !window.waitForReadyRead(kRecordLimitMs))
            return -1;
    }
    long long ns = 0;
    return std::sscanf(window.readLine().constData(), "key %lld", &ns) == 1 ? ns : -1;
}

void BM_KeyThroughXBesideBareWindow(benchmark::State& state)
{
    zqbench::Demo demo("keypath");
    zqbench::XServer x;
    if (!demo.prepared || x.display().isEmpty()) {
        state.SkipWithError(demo.prepared ? "Xvfb did not start" : "tools/run --prepare-only failed");
        return;
    }
    QProcessEnvironment env = x.environment(demo.env);
    env.insert("QT_QPA_PLATFORM", "xcb");
    zqbench::writeKeyMapping(demo, kPackage, kCfg);

    QProcess player;
    QProcess bare;
    bare.setProcessEnvironment(env);
    bare.start(ZQ_BENCH_KEY_WINDOW_BASELINE, QStringList());
    const auto stop = [&] {
        player.kill();
        bare.kill();
        player.waitForFinished(10000);
        bare.waitForFinished(10000);
    };
    std::unique_ptr<zqbench::GuestLine> line;
    if (const char* error = zqbench::startPlayerOnApp(demo, env, player, kPackage, kRecordLimitMs, line)) {
        state.SkipWithError(error);
        return stop();
    }
    zqbench::GuestLine& guest = *line;
    long long bareWindow = 0;
    if (!bare.waitForReadyRead(30000)
        || std::sscanf(bare.readLine().constData(), "window %lld", &bareWindow) != 1) {
        state.SkipWithError("the bare window did not show");
        return stop();
    }
    Display* display = XOpenDisplay(x.display().toLatin1().constData());
    // The player shows its input window when the guest displays its first app.
    const Window input = display ? zqbench::waitForWindow(display, "plrNativeInputWindow", kStartLimit) : 0;
    if (!input) {
        state.SkipWithError("the player's input window was not found");
        if (display)
            XCloseDisplay(display);
        return stop();
    }
    const KeyCode a = XKeysymToKeycode(display, XK_a);

    zqbench::Samples playerNs, bareNs;
    const char* failure = nullptr;
    // The player: press to the Tap's touch record, then the release's.
    const auto playerKey = [&](bool kept) {
        uint64_t before = 0, total = 0;
        int64_t arrival = 0;
        if (!guest.waitRecords(0, &before, &arrival)) {
            failure = "the guest's control did not answer";
            return false;
        }
        const int64_t pressed = steadyNs();
        key(display, a, true);
        // Waited for before the release is made: the last record is the press's.
        int64_t pressArrival = 0;
        const bool touched = guest.waitRecords(before + 1, &total, &pressArrival);
        key(display, a, false);
        if (!touched || !guest.waitRecords(before + 2, &total, &arrival)) {
            failure = "a key's touch record never reached the guest";
            return false;
        }
        if (kept)
            playerNs.add(double(pressArrival - pressed));
        return true;
    };
    // The bare window: press to the key event.
    const auto bareKey = [&](bool kept) {
        const int64_t pressed = steadyNs();
        key(display, a, true);
        const int64_t received = bareKeyNs(bare);
        key(display, a, false);
        if (received < 0) {
            failure = "the bare window did not get the key";
            return false;
        }
        if (kept)
            bareNs.add(double(received - pressed));
        return true;
    };
    for (auto _ : state) {
        for (int done = 0; done < kWarmUps + kSamples && !failure;) {
            const int keys = std::min(kBlock, kWarmUps + kSamples - done);
            focus(display, input);
            bool ok = playerKey(false);
            for (int i = 0; i < keys && ok; ++i)
                ok = playerKey(done + i >= kWarmUps);
            focus(display, Window(bareWindow));
            ok = ok && bareKey(false);
            for (int i = 0; i < keys && ok; ++i)
                ok = bareKey(done + i >= kWarmUps);
            done += keys;
        }
    }
    XCloseDisplay(display);
    stop();
    if (failure) {
        state.SkipWithError(failure);
        return;
    }
    playerNs.report(state, "player");
    bareNs.report(state, "bare_window");
    zqbench::goalAtMost(
        state, "added_p50_us", (playerNs.percentile(0.5) - bareNs.percentile(0.5)) / 1000, 100);
    state.counters["ratio_p50"] = zqbench::ratio(playerNs.percentile(0.5), bareNs.percentile(0.5));
    // The slow keys too: the player's p99 at most 1.5 times the bare window's.
    zqbench::goalAtMost(
        state, "p99_ratio", zqbench::ratio(playerNs.percentile(0.99), bareNs.percentile(0.99)), 1.5);
    zqbench::reportLoad(state);
}
BENCHMARK(BM_KeyThroughXBesideBareWindow)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
