// Player start-up to power-on: wall time from process start to "Player state: starting
// kernel" on the demo instance, beside the baseline program (the same Qt libraries, the
// application object and the log opened, then exit); and the same start on the Hyper-V back end
// beside the VirtualBox-derived one; and process start to the player window's first frame beside
// a bare Qt Quick window and an empty QML window of the same size (the goal is set against the
// latter), on the offscreen platform and on the X platform under an Xvfb of the benchmark's
// own. Two warm-up starts of each come first; then they take turns, and percentiles are taken
// over every start.
#include <benchmark/benchmark.h>

#include <QProcess>
#include <QProcessEnvironment>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BenchPlayer.h"
#include "BenchSupport.h"

namespace fs = std::filesystem;
using zqbench::Clock;
using zqbench::Demo;
using zqbench::logHolds;
using zqbench::XServer;

namespace
{

const int kWarmUps = zqbench::sized(2, 0);
const int kStarts = zqbench::sized(10, 1);

// Nanoseconds from start to the log line (the player is then killed); negative on a time-out.
// With later and laterNs, the player runs on to that line too and laterNs gets its time.
double playerStartNs(const Demo& demo, const QProcessEnvironment& env,
    const std::string& line = "Player state: starting kernel", const std::string& later = "",
    double* laterNs = nullptr)
{
    fs::remove(demo.log());
    QProcess player;
    player.setProcessEnvironment(env);
    auto start = Clock::now();
    player.start(QString(ZQ_BENCH_BIN_DIR) + "/ZQ-Player", { "--instance", "Nougat64" });
    double ns = -1;
    while (Clock::now() - start < std::chrono::seconds(30)) {
        if (ns < 0 && logHolds(demo.log(), line))
            ns = zqbench::elapsedNs(start);
        if (ns >= 0 && !laterNs)
            break;
        if (ns >= 0 && logHolds(demo.log(), later)) {
            *laterNs = zqbench::elapsedNs(start);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    player.kill();
    player.waitForFinished(10000);
    return ns;
}

// Nanoseconds from start to the end of the baseline program; negative when it failed.
double baselineStartNs(const Demo& demo)
{
    QProcess baseline;
    baseline.setProcessEnvironment(demo.env);
    auto start = Clock::now();
    baseline.start(
        ZQ_BENCH_START_BASELINE, { QString::fromStdString((demo.scratch.path() / "baseline.log").string()) });
    bool ok = baseline.waitForFinished(30000) && baseline.exitCode() == 0;
    double ns = zqbench::elapsedNs(start);
    return ok ? ns : -1;
}

// One program the benchmark starts: how to start it once (nanoseconds, negative on failure),
// where its samples go and what the benchmark reports when a start fails.
struct Contender {
    std::function<double()> start;
    zqbench::Samples* samples;
    const char* error;
};

// Warm-up starts of each, then kStarts rounds in which each starts once, the first of a round
// moving on every round; false (with the benchmark's error set) when a start failed.
bool sampleInTurns(benchmark::State& state, const std::vector<Contender>& contenders)
{
    for (int i = 0; i < kWarmUps; ++i)
        for (const Contender& c : contenders)
            c.start();
    for (int round = 0; round < kStarts; ++round) {
        for (size_t k = 0; k < contenders.size(); ++k) {
            const Contender& c = contenders[(round + k) % contenders.size()];
            double ns = c.start();
            if (ns < 0) {
                state.SkipWithError(c.error);
                return false;
            }
            c.samples->add(ns);
        }
    }
    return true;
}

void BM_StartToStartingKernel(benchmark::State& state)
{
    Demo demo;
    if (!demo.prepared) {
        state.SkipWithError("tools/run --prepare-only failed");
        return;
    }
    zqbench::Samples player, baseline;
    for (auto _ : state) {
        if (!sampleInTurns(state,
                { { [&] { return playerStartNs(demo, demo.env); }, &player,
                      "no \"Player state: starting kernel\" within 30 s" },
                    { [&] { return baselineStartNs(demo); }, &baseline, "the baseline program failed" } }))
            return;
        state.SetIterationTime(player.percentile(0.5) / 1e9);
    }
    state.counters["player_p50_ms"] = player.percentile(0.5) / 1e6;
    state.counters["player_p99_ms"] = player.percentile(0.99) / 1e6;
    state.counters["baseline_p50_ms"] = baseline.percentile(0.5) / 1e6;
    state.counters["baseline_p99_ms"] = baseline.percentile(0.99) / 1e6;
    zqbench::goalAtMost(
        state, "ratio_p50", zqbench::ratio(player.percentile(0.5), baseline.percentile(0.5)), 1.2);
    zqbench::reportLoad(state);
}
BENCHMARK(BM_StartToStartingKernel)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The demo's environment on a host whose processor reports this hypervisor vendor.
QProcessEnvironment withVendor(const Demo& demo, const QString& vendor)
{
    QProcessEnvironment env = demo.env;
    env.insert("WYR_HYPERVISOR_VENDOR", vendor);
    return env;
}

void BM_HypervBesideVboxToStartingKernel(benchmark::State& state)
{
    Demo demo;
    if (!demo.prepared) {
        state.SkipWithError("tools/run --prepare-only failed");
        return;
    }
    const QProcessEnvironment hyperv = withVendor(demo, "Microsoft Hv");
    const QProcessEnvironment vbox = withVendor(demo, "");
    zqbench::Samples hypervNs, vboxNs;
    for (auto _ : state) {
        const char* error = "no \"Player state: starting kernel\" within 30 s";
        if (!sampleInTurns(state,
                { { [&] { return playerStartNs(demo, hyperv); }, &hypervNs, error },
                    { [&] { return playerStartNs(demo, vbox); }, &vboxNs, error } }))
            return;
        state.SetIterationTime(hypervNs.percentile(0.5) / 1e9);
    }
    state.counters["hyperv_p50_ms"] = hypervNs.percentile(0.5) / 1e6;
    state.counters["hyperv_p99_ms"] = hypervNs.percentile(0.99) / 1e6;
    state.counters["vbox_p50_ms"] = vboxNs.percentile(0.5) / 1e6;
    state.counters["vbox_p99_ms"] = vboxNs.percentile(0.99) / 1e6;
    zqbench::goalAtMost(
        state, "ratio_p50", zqbench::ratio(hypervNs.percentile(0.5), vboxNs.percentile(0.5)), 1.5);
    zqbench::reportLoad(state);
}
BENCHMARK(BM_HypervBesideVboxToStartingKernel)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The demo's first-start window on the offscreen platform's 800x600 screen: 80 percent of its
// width, the height from the guest's aspect and the bars.
constexpr int kWindowWidth = 640, kWindowHeight = 374;

// Nanoseconds from start to the end of a window program given the window's size (its first
// frame); negative when it failed.
double windowProgramNs(const QProcessEnvironment& env, const char* program)
{
    QProcess window;
    window.setProcessEnvironment(env);
    auto start = Clock::now();
    window.start(program, { QString::number(kWindowWidth), QString::number(kWindowHeight) });
    bool ok = window.waitForFinished(30000) && window.exitCode() == 0;
    double ns = zqbench::elapsedNs(start);
    return ok ? ns : -1;
}

// Process start to the first frame of the player window, beside a bare Qt Quick window of the
// same size shown by a minimal program, and beside the least a QML window costs: an empty
// ApplicationWindow of that size loaded by a QML engine in another minimal program (the goal:
// under 1.3 times it). Argument 0: the offscreen platform; 1: the X platform under Xvfb.
void BM_StartToFirstWindowFrame(benchmark::State& state)
{
    Demo demo;
    if (!demo.prepared) {
        state.SkipWithError("tools/run --prepare-only failed");
        return;
    }
    QProcessEnvironment env = demo.env;
    std::unique_ptr<XServer> x;
    if (state.range(0) == 1) {
        x = std::make_unique<XServer>();
        if (x->display().isEmpty()) {
            state.SkipWithError("Xvfb did not start");
            return;
        }
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("DISPLAY", x->display());
    }
    // The three render with the software scene graph on both platforms (the offscreen one has no
    // OpenGL), so the figures compare window work rather than OpenGL drivers.
    env.insert("QT_QUICK_BACKEND", "software");
    state.SetLabel(state.range(0) == 1 ? "xcb under Xvfb" : "offscreen");
    const std::string line = "Main window: first frame";
    zqbench::Samples player, content, bare, qml;
    // Also to the window's content, made right after the first frame (warm-up starts left out).
    int starts = 0;
    auto playerStart = [&] {
        double contentNs = -1;
        double ns = playerStartNs(demo, env, line, "Main window: content made", &contentNs);
        if (contentNs >= 0 && ++starts > kWarmUps)
            content.add(contentNs);
        return contentNs >= 0 ? ns : -1;
    };
    for (auto _ : state) {
        if (!sampleInTurns(state,
                { { playerStart, &player, "no \"Main window: first frame\" within 30 s" },
                    { [&] { return windowProgramNs(env, ZQ_BENCH_WINDOW_BASELINE); }, &bare,
                        "the bare window program failed" },
                    { [&] { return windowProgramNs(env, ZQ_BENCH_QML_WINDOW_BASELINE); }, &qml,
                        "the QML window program failed" } }))
            return;
        state.SetIterationTime(player.percentile(0.5) / 1e9);
    }
    state.counters["player_p50_ms"] = player.percentile(0.5) / 1e6;
    state.counters["player_p99_ms"] = player.percentile(0.99) / 1e6;
    state.counters["content_p50_ms"] = content.percentile(0.5) / 1e6;
    state.counters["bare_window_p50_ms"] = bare.percentile(0.5) / 1e6;
    state.counters["bare_window_p99_ms"] = bare.percentile(0.99) / 1e6;
    state.counters["qml_window_p50_ms"] = qml.percentile(0.5) / 1e6;
    state.counters["qml_window_p99_ms"] = qml.percentile(0.99) / 1e6;
    // The goal's ratio: the player beside the empty QML window (under 1.3).
    zqbench::goalAtMost(
        state, "ratio_to_qml_p50", zqbench::ratio(player.percentile(0.5), qml.percentile(0.5)), 1.3);
    state.counters["ratio_to_bare_p50"] = zqbench::ratio(player.percentile(0.5), bare.percentile(0.5));
    state.counters["qml_to_bare_p50"] = zqbench::ratio(qml.percentile(0.5), bare.percentile(0.5));
    zqbench::reportLoad(state);
}
BENCHMARK(BM_StartToFirstWindowFrame)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
