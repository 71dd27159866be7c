// Player start-up to power-on: wall time from process start to "Player state: starting kernel"
// on the demo instance, beside a bare start of the same binary that ends right after
// xplLibInit (ZQ_EXIT_AFTER_XPLINIT); and the same on the Hyper-V back end beside the
// VirtualBox-derived one, the two runs interleaved. The counters give the times and ratios.
#include <benchmark/benchmark.h>

#include <QProcess>
#include <QProcessEnvironment>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace
{

// A demo data directory of its own (tools/run --prepare-only) and the player's environment.
struct Demo {
    fs::path root;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();

    Demo()
    {
        char tmpl[] = "/tmp/zq-startbench-XXXXXX";
        root = mkdtemp(tmpl);
        fs::create_directories(root / "runtime");
        fs::permissions(root / "runtime", fs::perms::owner_all);
        env.insert("XDG_RUNTIME_DIR", QString::fromStdString((root / "runtime").string()));
        env.insert("WYR_REGISTRY_FILE", QString::fromStdString((root / "registry.json").string()));
        env.insert("WYR_STANDIN_RECORDS", QString::fromStdString((root / "records").string()));
        env.insert("ZQ_BIN_DIR", ZQ_BENCH_BIN_DIR);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess prepare;
        prepare.setProcessEnvironment(env);
        prepare.start(QString(ZQ_BENCH_SOURCE_DIR) + "/tools/run",
            { "--prepare-only", QString::fromStdString((root / "data").string()) });
        prepared = prepare.waitForFinished(120000) && prepare.exitCode() == 0;
    }
    ~Demo() { fs::remove_all(root); }

    fs::path log() const { return root / "data" / "Logs" / "Player.log"; }
    bool prepared = false;
};

bool logHolds(const fs::path& log, const std::string& text)
{
    std::ifstream in(log);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str().find(text) != std::string::npos;
}

// The demo's environment on a host whose processor reports the hypervisor vendor.
QProcessEnvironment withVendor(const Demo& demo, const QString& vendor)
{
    QProcessEnvironment env = demo.env;
    env.insert("WYR_HYPERVISOR_VENDOR", vendor);
    return env;
}

// Seconds from start to the log line (the player is then killed); negative on a time-out.
double secondsToStartingKernel(const Demo& demo, const QProcessEnvironment& env)
{
    fs::remove(demo.log());
    QProcess player;
    player.setProcessEnvironment(env);
    auto start = Clock::now();
    player.start(QString(ZQ_BENCH_BIN_DIR) + "/ZQ-Player", { "--instance", "Nougat64" });
    double seconds = -1;
    while (Clock::now() - start < std::chrono::seconds(30)) {
        if (logHolds(demo.log(), "Player state: starting kernel")) {
            seconds = std::chrono::duration<double>(Clock::now() - start).count();
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    player.kill();
    player.waitForFinished(10000);
    return seconds;
}

// Seconds from start to the end of a player that exits right after xplLibInit.
double secondsOfBareStart(const Demo& demo)
{
    QProcess player;
    QProcessEnvironment env = demo.env;
    env.insert("ZQ_EXIT_AFTER_XPLINIT", "1");
    player.setProcessEnvironment(env);
    auto start = Clock::now();
    player.start(QString(ZQ_BENCH_BIN_DIR) + "/ZQ-Player", { "--instance", "Nougat64" });
    player.waitForFinished(30000);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_StartToStartingKernel(benchmark::State& state)
{
    Demo demo;
    if (!demo.prepared) {
        state.SkipWithError("tools/run --prepare-only failed");
        return;
    }
    double kernel = 0;
    double bare = 0;
    for (auto _ : state) {
        double seconds = secondsToStartingKernel(demo, demo.env);
        if (seconds < 0) {
            state.SkipWithError("no \"Player state: starting kernel\" within 30 s");
            return;
        }
        state.SetIterationTime(seconds);
        kernel += seconds;
        bare += secondsOfBareStart(demo);
    }
    double n = static_cast<double>(state.iterations());
    state.counters["starting_kernel_ms"] = kernel / n * 1000;
    state.counters["bare_start_ms"] = bare / n * 1000;
    state.counters["ratio"] = bare > 0 ? kernel / bare : 0;
}
BENCHMARK(BM_StartToStartingKernel)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_HypervBesideVboxToStartingKernel(benchmark::State& state)
{
    Demo demo;
    if (!demo.prepared) {
        state.SkipWithError("tools/run --prepare-only failed");
        return;
    }
    const QProcessEnvironment hyperv = withVendor(demo, "Microsoft Hv");
    const QProcessEnvironment vbox = withVendor(demo, "");
    double hypervTotal = 0;
    double vboxTotal = 0;
    for (auto _ : state) {
        double h = secondsToStartingKernel(demo, hyperv);
        double v = secondsToStartingKernel(demo, vbox);
        if (h < 0 || v < 0) {
            state.SkipWithError("no \"Player state: starting kernel\" within 30 s");
            return;
        }
        state.SetIterationTime(h);
        hypervTotal += h;
        vboxTotal += v;
    }
    double n = static_cast<double>(state.iterations());
    state.counters["hyperv_ms"] = hypervTotal / n * 1000;
    state.counters["vbox_ms"] = vboxTotal / n * 1000;
    state.counters["ratio"] = vboxTotal > 0 ? hypervTotal / vboxTotal : 0;
}
BENCHMARK(BM_HypervBesideVboxToStartingKernel)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
