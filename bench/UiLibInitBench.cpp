// UI module start-up: uiLibInit with the theme and one message dialog, beside a bare
// QQmlApplicationEngine loading an empty Window, each in a fresh process (the engine exists once
// per process). The children time their own work; each iteration runs both, in alternating
// order, and the counters give both times and their ratio.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "BenchSupport.h"
#include "ui/Ui.h"
#include "ui/dialogs/UiDialogModels.h"

namespace
{

using Clock = std::chrono::steady_clock;

// The child's work, timed from after the application exists; prints the nanoseconds.
int runChild(int argc, char** argv, bool ui)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    auto start = Clock::now();
    if (ui) {
        uiLibInit();
        if (!uiGetTheme() || !uiCreateMessageDialog(UI_DIALOG_SIMPLE, "Title", "", "", "Text", "", nullptr))
            return 1;
    } else {
        QQmlApplicationEngine engine;
        engine.loadData("import QtQuick.Window 2.15\nWindow {}");
        if (engine.rootObjects().isEmpty())
            return 1;
    }
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count();
    std::printf("%lld\n", static_cast<long long>(ns));
    return 0;
}

std::string g_self;

// Seconds the child reported, or a negative value when it failed.
double childSeconds(const char* mode)
{
    QProcess child;
    child.start(QString::fromStdString(g_self), { mode });
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        return -1;
    // The log may share standard output: the time is the last line.
    QList<QByteArray> lines = child.readAllStandardOutput().trimmed().split('\n');
    bool ok = false;
    double ns = lines.last().trimmed().toDouble(&ok);
    return ok ? ns / 1e9 : -1;
}

void BM_UiLibInitThemeAndDialog(benchmark::State& state)
{
    double ui = 0, bare = 0;
    bool uiFirst = true;
    for (auto _ : state) {
        double u, b;
        if (uiFirst) {
            u = childSeconds("--child-ui");
            b = childSeconds("--child-bare");
        } else {
            b = childSeconds("--child-bare");
            u = childSeconds("--child-ui");
        }
        uiFirst = !uiFirst;
        if (u < 0 || b < 0) {
            state.SkipWithError("a child failed");
            return;
        }
        state.SetIterationTime(u);
        ui += u;
        bare += b;
    }
    double n = static_cast<double>(state.iterations());
    state.counters["ui_ms"] = ui / n * 1000;
    state.counters["bare_engine_ms"] = bare / n * 1000;
    zqbench::goalAtMost(state, "ratio", bare > 0 ? ui / bare : 0, 3);
}
BENCHMARK(BM_UiLibInitThemeAndDialog)
    ->UseManualTime()
    ->Iterations(zqbench::sized(6, 1))
    ->Repetitions(zqbench::sized(5, 1))
    ->ComputeStatistics(
        "max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--child-ui") == 0)
        return runChild(argc, argv, true);
    if (argc == 2 && std::strcmp(argv[1], "--child-bare") == 0)
        return runChild(argc, argv, false);
    g_self = argv[0];
    QCoreApplication app(argc, argv);
    return zqbench::runBenchmarks(argc, argv);
}
