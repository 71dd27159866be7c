// What the screen shows while the player starts, beside the empty QML window: each program is
// started in turn on an Xvfb of the benchmark's own (800x600, black root, no window manager) and
// the screen is recorded at every change the X server reports (ScreenRecording.h). Each picture
// is judged (PlayerLook.h): for the player (the demo instance) the time from its start to its
// skeleton (border, bars' ground, black display area), to its bars painted (buttons and texts),
// to the boot screen in its display area ("Loading...", the progress band), to the boot screen's
// picture behind them and to the simulated guest's picture there (the render library stand-in's
// colour bars); for zq_qml_window_baseline (an empty ApplicationWindow of the player window's
// size) the time its window is painted; for both the time their window is mapped. Every picture
// unlike the one before is written as a PNG named by its time and what it shows, and a table
// gives each run's times and their p50. No goal beyond every stage coming (the boot screen's
// picture may not: a guest that boots first covers it): StartBench judges the start-up's times.
// Argument 0: both programs on the software scene graph (as StartBench has them); 1: what each
// chooses on this X server (OpenGL through Mesa's llvmpipe).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "player/BenchPlayer.h"
#include "player/PlayerLook.h"
#include "player/ScreenRecording.h"
#include "player/XScreen.h"
#include "player/XWindows.h"

namespace
{

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using zqbench::Area;
using zqbench::Clock;
using zqbench::Pixels;
using zqbench::RecordedFrame;
using zqbench::Recording;

const int kWarmUps = zqbench::sized(1, 0); // starts of each program before the recorded ones
const int kRuns = zqbench::sized(5, 1);
constexpr auto kStartLimit = 30s; // a hang bound: a stage that never comes fails the run
constexpr auto kGoneLimit = 10s;
// The baseline's window: the demo's first-start window on this screen, as in StartBench.
constexpr int kWindowWidth = 640, kWindowHeight = 374;

// A stage of a start: its name, whether a picture shows it and whether a run fails without it.
struct Stage {
    const char* name;
    bool (*shown)(const Pixels&, const Area&);
    bool required = true;
};

const Stage kPlayerStages[] = {
    { "skeleton", zqbench::playerFrameShown },
    { "bars painted", zqbench::barsPainted },
    { "boot screen", zqbench::bootScreenShown },
    // Loaded on a thread of its own: a guest that boots first covers the boot screen before it.
    { "boot picture", zqbench::bootPictureShown, false },
    { "guest picture", zqbench::guestPictureShown },
};
constexpr size_t kPlayerBarsStage = 1;
const Stage kBaselineStages[] = { { "painted", zqbench::windowPainted } };

// One recorded start: each stage's first picture (nanoseconds since the start; negative when it
// never came) and how many pictures were recorded.
struct Run {
    std::vector<double> stageNs;
    double mappedNs = -1;
    size_t pictures = 0;
    Area window; // the window's place on the last picture
};

// A program the benchmark starts, its stages in the order they come (the last one ends its
// recording) and its recorded runs.
struct Program {
    const char* name; // in the table and the PNGs' names
    std::span<const Stage> stages;
    std::function<void(QProcess&)> start;
    std::vector<Run> runs;
};

// The name with its spaces replaced, for a file or counter name.
std::string spacedBy(std::string name, char by)
{
    for (char& c : name)
        c = c == ' ' ? by : c;
    return name;
}

// What a picture shows: the last of the program's stages it shows, else "black" (the root, or
// a window not drawn yet).
std::string pictureClass(const Program& program, const RecordedFrame& frame)
{
    const Pixels pixels = zqbench::ScreenRecorder::pixelsOf(frame.screen);
    const char* shown = "black";
    for (const Stage& stage : program.stages)
        if (stage.shown(pixels, frame.window))
            shown = stage.name;
    return spacedBy(shown, '-');
}

// Each stage's first picture in the recording.
Run judge(const Program& program, const Recording& recording)
{
    Run run;
    run.mappedNs = recording.mappedNs;
    run.pictures = recording.frames.size();
    if (!recording.frames.empty())
        run.window = recording.frames.back().window;
    for (const Stage& stage : program.stages) {
        double ns = -1;
        for (const RecordedFrame& frame : recording.frames)
            if (stage.shown(zqbench::ScreenRecorder::pixelsOf(frame.screen), frame.window)) {
                ns = frame.ns;
                break;
            }
        run.stageNs.push_back(ns);
    }
    return run;
}

// The recording's pictures as PNGs: <program>-run<n>-<index>-<ms>ms-<what it shows>.png.
void writePictures(const fs::path& folder, const Program& program, int run, const Recording& recording)
{
    const std::string name = spacedBy(program.name, '-');
    for (size_t i = 0; i < recording.frames.size(); ++i) {
        const RecordedFrame& frame = recording.frames[i];
        char file[160];
        std::snprintf(file, sizeof file, "%s-run%d-%03zu-%.1fms-%s.png", name.c_str(), run, i, frame.ns / 1e6,
            pictureClass(program, frame).c_str());
        frame.screen.save(QString::fromStdString((folder / file).string()), "PNG");
    }
}

// A table cell of milliseconds, "-" for what never came.
void printMs(double ns, int width)
{
    if (ns < 0)
        std::fprintf(stderr, " %*s", width, "-");
    else
        std::fprintf(stderr, " %*.1f", width, ns / 1e6);
}

// Prints each program's runs as a table: milliseconds from its start to its window mapped and
// to each stage's first picture, then the p50 of each column.
void printTable(const char* renderer, const fs::path& folder, const std::vector<const Program*>& programs)
{
    std::fprintf(stderr,
        "\nStart-up on the screen, %s: ms from the start to each first picture (PNGs in %s)\n", renderer,
        folder.c_str());
    for (const Program* p : programs) {
        std::fprintf(stderr, "%-12s %8s", p->name, "mapped");
        for (const Stage& stage : p->stages)
            std::fprintf(stderr, " %14s", stage.name);
        std::fprintf(stderr, " %9s  %s\n", "pictures", "window");
        std::vector<zqbench::Samples> columns(p->stages.size() + 1);
        for (size_t r = 0; r < p->runs.size(); ++r) {
            const Run& run = p->runs[r];
            std::fprintf(stderr, "  run %-6zu", r + 1);
            printMs(run.mappedNs, 8);
            if (run.mappedNs >= 0)
                columns[0].add(run.mappedNs);
            for (size_t s = 0; s < run.stageNs.size(); ++s) {
                printMs(run.stageNs[s], 14);
                if (run.stageNs[s] >= 0)
                    columns[s + 1].add(run.stageNs[s]);
            }
            std::fprintf(stderr, " %9zu  %dx%d at %d,%d\n", run.pictures, run.window.width, run.window.height,
                run.window.x, run.window.y);
        }
        std::fprintf(stderr, "  %-10s", "p50");
        for (size_t c = 0; c < columns.size(); ++c)
            printMs(columns[c].empty() ? -1 : columns[c].percentile(0.5), c == 0 ? 8 : 14);
        std::fprintf(stderr, "\n");
    }
}

// The times of one of the program's stages over the runs it came in.
zqbench::Samples stageTimes(const Program& p, size_t stage)
{
    zqbench::Samples times;
    for (const Run& run : p.runs)
        if (run.stageNs[stage] >= 0)
            times.add(run.stageNs[stage]);
    return times;
}

// The counters <program>_<stage>_p50_ms (spaces as underscores).
void reportStages(benchmark::State& state, const Program& p)
{
    for (size_t s = 0; s < p.stages.size(); ++s) {
        const zqbench::Samples times = stageTimes(p, s);
        if (!times.empty())
            state.counters[spacedBy(std::string(p.name) + "_" + p.stages[s].name + "_p50_ms", '_')]
                = times.percentile(0.5) / 1e6;
    }
}

// What went wrong in a recorded start: empty when its last stage came and, in a kept run, every
// required stage did.
std::string failureOf(const Program& program, const Recording& recording, const Run* run)
{
    const std::string name = program.name, last = program.stages.back().name;
    if (recording.ended)
        return name + " ended before its " + last;
    if (!recording.finished)
        return name + ": no " + last + " within 30 s";
    std::string missing;
    for (size_t s = 0; run && s < program.stages.size(); ++s)
        if (program.stages[s].required && run->stageNs[s] < 0)
            missing += (missing.empty() ? "" : ", ") + std::string(program.stages[s].name);
    return missing.empty() ? "" : name + ": never shown: " + missing;
}

void BM_StartOnTheScreen(benchmark::State& state)
{
    zqbench::Demo demo("recording");
    zqbench::XServer x;
    if (!demo.prepared || x.display().isEmpty()) {
        state.SkipWithError(!demo.prepared ? "tools/run --prepare-only failed" : "Xvfb did not start");
        return;
    }
    zqbench::Screen screen(x.display());
    if (!screen.open()) {
        state.SkipWithError("the X display, its DAMAGE or its MIT-SHM extension could not be opened");
        return;
    }
    const bool software = state.range(0) == 0;
    QProcessEnvironment env = x.environment(demo.env);
    env.insert("QT_QPA_PLATFORM", "xcb");
    if (software)
        env.insert("QT_QUICK_BACKEND", "software");
    else
        env.remove("QT_QUICK_BACKEND");
    const char* renderer = software ? "software scene graph" : "default renderer";
    const fs::path folder
        = fs::path(ZQ_BENCH_SCRATCH_DIR) / "start-recording" / (software ? "software" : "default");
    fs::remove_all(folder);
    fs::create_directories(folder);

    Program player { "player", kPlayerStages,
        [](QProcess& p) {
            p.start(QString(ZQ_BENCH_BIN_DIR) + "/ZQ-Player", { "--instance", "Nougat64" });
        },
        {} };
    Program qml { "qml window", kBaselineStages,
        [](QProcess& p) {
            p.start(ZQ_BENCH_QML_WINDOW_BASELINE,
                { QString::number(kWindowWidth), QString::number(kWindowHeight) });
        },
        {} };
    zqbench::ScreenRecorder recorder(screen);
    // Starts the program once and records it until its last stage; the run is kept (and its
    // pictures written) when run is positive. Empty, or what went wrong.
    const auto recordStart = [&](Program& program, int run) -> std::string {
        if (!recorder.waitEmpty(kGoneLimit))
            return "the last program's window did not go within 10 s";
        QProcess process;
        process.setProcessEnvironment(env);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        const auto start = Clock::now();
        program.start(process);
        const Recording recording = recorder.record(process, start, program.stages.back().shown, kStartLimit);
        process.kill();
        process.waitForFinished(10000);
        if (run == 0)
            return failureOf(program, recording, nullptr);
        writePictures(folder, program, run, recording);
        program.runs.push_back(judge(program, recording));
        return failureOf(program, recording, &program.runs.back());
    };

    std::string failure;
    for (auto _ : state) {
        for (int i = 0; i < kWarmUps && failure.empty(); ++i)
            for (Program* p : { &player, &qml })
                if (failure.empty())
                    failure = recordStart(*p, 0);
        // The two take turns, the first of a round moving on every round.
        for (int run = 1; run <= kRuns && failure.empty(); ++run) {
            Program* order[] = { &player, &qml };
            if (run % 2 == 0)
                std::swap(order[0], order[1]);
            for (Program* p : order)
                if (failure.empty())
                    failure = recordStart(*p, run);
        }
    }
    recorder.waitEmpty(kGoneLimit);
    printTable(renderer, folder, { &player, &qml });
    if (!failure.empty()) {
        state.SkipWithError(failure.c_str());
        return;
    }
    reportStages(state, player);
    reportStages(state, qml);
    // The player's window usable to the eye (its bars painted) beside the empty window painted.
    state.counters["bars_to_qml_painted_p50"] = zqbench::ratio(
        stageTimes(player, kPlayerBarsStage).percentile(0.5), stageTimes(qml, 0).percentile(0.5));
    state.SetLabel(std::string(renderer)
        + (!software && zqbench::logHolds(demo.log(), "Setting qt renderer: Software")
                ? " (the player: software)"
                : ""));
    zqbench::reportLoad(state);
}
BENCHMARK(BM_StartOnTheScreen)->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
