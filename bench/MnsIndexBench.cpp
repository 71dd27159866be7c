// The macro store's heavy loads beside their baselines: the list made from an index of 40,000
// macros stored newest first (the order that made the list's insert quadratic) beside the same
// index oldest first; a one-click rename in that index as the manager's GUI thread runs it beside
// reading and replacing the index file whole; and the peak resident set of a process that imports
// an 84 MB compact macro file (the scan's one parse, then its events written as the store writes
// them) beside one that only reads the file.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QJsonObject>
#include <QProcess>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "BenchSupport.h"
#include "common/QuietLog.h"
#include "conf/Conf.h"
#include "mns/MnsBackend.h"
#include "mns/MnsLongWork.h"
#include "mns/MnsState.h"
#include "mns/list/MnsImportExport.h"
#include "mns/list/MnsMacroViewModel.h"
#include "mns/store/MnsStaging.h"
#include "mns/store/MnsStore.h"
#include "xpl/Xpl.h"
#include "xpl/file/Xfile.h"
#include "xpl/file/XfileReplace.h"

namespace
{

using zqbench::Clock;
using zqbench::Samples;

constexpr int kMacros = 40000;
constexpr double kGoalRatio = 1.5;
// The longest the GUI thread may stall on one click.
constexpr double kGoalStallMs = 1000;
constexpr long kGoalPeakMb = 800;
constexpr int64_t kCompactBytes = 84LL * 1024 * 1024;
// Set in the child process the import benchmark starts: "import <file> <folder>" or "read <file>".
constexpr char kChildVariable[] = "ZQ_MNS_INDEX_BENCH_CHILD";

void init()
{
    static const bool ready = xplLibInit(&zqtest::errorsOnlyLogger(), "") == 0 && confInit("", false) == 0;
    if (!ready)
        std::abort();
}

// The records of kMacros macros, a second apart, oldest first or newest first.
MnsInfoList records(bool newestFirst)
{
    MnsInfoList infos;
    const QDateTime start(QDate(2024, 1, 1), QTime(0, 0));
    for (int i = 0; i < kMacros; ++i) {
        auto info = std::make_unique<MnsMacroInfo>();
        const int n = newestFirst ? kMacros - 1 - i : i;
        info->Name = QString("M%1").arg(n);
        info->CreationTime = start.addSecs(n);
        infos.push_back(std::move(info));
    }
    return infos;
}

double loadNs(bool newestFirst)
{
    MnsInfoList infos = records(newestFirst);
    MnsMacroViewModel list;
    const Clock::time_point at = Clock::now();
    list.loadMacros(std::move(infos));
    return zqbench::elapsedNs(at);
}

void BM_IndexOf40000NewestFirstBesideOldestFirst(benchmark::State& state)
{
    init();
    Samples newest, oldest;
    for (auto _ : state)
        for (int round = 0; round < zqbench::sized(5, 1); ++round) {
            oldest.add(loadNs(false));
            newest.add(loadNs(true));
        }
    state.counters["oldest_first_p50_ms"] = oldest.percentile(0.5) / 1e6;
    state.counters["newest_first_p50_ms"] = newest.percentile(0.5) / 1e6;
    zqbench::goalAtMost(
        state, "ratio_p50", zqbench::ratio(newest.percentile(0.5), oldest.percentile(0.5)), kGoalRatio);
    zqbench::reportLoad(state);
}
BENCHMARK(BM_IndexOf40000NewestFirstBesideOldestFirst)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The manager's rename in an index of kMacros macros: the longest the GUI thread is held at a
// time (the click's own call, then each turn of its event loop until the rename landed: the
// start-up key read again, the merged macros that run it, the list taking the new name), and the
// whole rename until it landed (its files and the index written on the long-work thread); beside
// the floor of any index write, the index file read and replaced whole. A settings save, which
// still writes the index on the GUI thread, is timed beside them.
void BM_RenameIn40000IndexBesideRewritingIt(benchmark::State& state)
{
    init();
    static int argc = 1;
    static char name[] = "MnsIndexBench";
    static char* argv[] = { name, nullptr };
    static QCoreApplication* app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    (void)app;
    zqbench::ScratchDir scratch("mnsrename");
    const std::string folder = scratch.file("macros");
    std::filesystem::create_directories(folder);
    mnsSetMacroFolder(folder);
    MnsInfoList infos = records(false);
    std::vector<MnsIndexRow> rows;
    for (const std::unique_ptr<MnsMacroInfo>& info : infos)
        rows.push_back({ {}, true, info->toJson() });
    if (xfileReplace(mnsIndexFilePath(), mnsIndexText(rows).toStdString()) != 0) {
        state.SkipWithError("the index could not be written");
        return;
    }
    auto list = std::make_shared<MnsMacroViewModel>();
    list->loadMacros(std::move(infos));
    mnsState().macroList = list;
    MnsBackend backend(nullptr, list);
    const int row = kMacros / 2;
    Samples stall, whole, rewrite, settings;
    for (auto _ : state)
        for (int round = 0; round < zqbench::sized(5, 1); ++round) {
            std::string bytes;
            Clock::time_point at = Clock::now();
            if (xfileReadAll(mnsIndexFilePath(), bytes, mnsMaxFileBytes()) != 0
                || xfileReplace(mnsIndexFilePath(), bytes) != 0) {
                state.SkipWithError("the index could not be rewritten");
                return;
            }
            rewrite.add(zqbench::elapsedNs(at));
            // A timer that fires on every turn of the loop: the gaps between its shots are the
            // GUI thread's stalls.
            double longest = 0;
            Clock::time_point last;
            QTimer ticker;
            QObject::connect(&ticker, &QTimer::timeout, [&] {
                longest = std::max(longest, zqbench::elapsedNs(last));
                last = Clock::now();
            });
            ticker.start(0);
            at = Clock::now();
            if (!backend.renameMacroWhenIdle(QString("R%1").arg(round), row)) {
                state.SkipWithError("the rename was refused");
                return;
            }
            last = Clock::now();
            longest = zqbench::elapsedNs(at, last);
            while (mnsLongWorkBusy())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            whole.add(zqbench::elapsedNs(at));
            stall.add(std::max(longest, zqbench::elapsedNs(last)));
            if (list->at(row).Name != QString("R%1").arg(round)) {
                state.SkipWithError("the rename did not land");
                return;
            }
            // A settings save still writes the index on the GUI thread.
            MnsMacroSettings changed = list->getMacroSettings(row);
            changed.loopNumber = round + 2;
            at = Clock::now();
            backend.onMacroSettingsSave(changed);
            settings.add(zqbench::elapsedNs(at));
        }
    mnsState().macroList.reset();
    mnsSetMacroFolder("");
    state.counters["rename_whole_p50_ms"] = whole.percentile(0.5) / 1e6;
    state.counters["rewrite_p50_ms"] = rewrite.percentile(0.5) / 1e6;
    state.counters["settings_save_max_ms"] = settings.percentile(1.0) / 1e6;
    state.counters["ratio_p50"] = zqbench::ratio(whole.percentile(0.5), rewrite.percentile(0.5));
    zqbench::goalAtMost(state, "gui_stall_max_ms", stall.percentile(1.0) / 1e6, kGoalStallMs);
    zqbench::reportLoad(state);
}
BENCHMARK(BM_RenameIn40000IndexBesideRewritingIt)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// A compact macro file of gamepad events of about bytes bytes.
void writeCompactMacro(const std::string& path, int64_t bytes)
{
    std::ofstream out(path);
    out << R"({"MacroSchemaVersion":3,"CreationTime":"20240101T000000","Shortcut":"","LoopType":"TillLoopNumber",)"
        << R"("LoopIterations":1,"LoopDuration":0,"LoopInterval":0,"Acceleration":1,)"
        << R"("DoNotShowWindowOnFinish":false,"RestartPlayer":false,"RestartPlayerAfterMinutes":60,)"
        << R"("MergeConfigurations":[],"Events":[)";
    for (int64_t i = 0; out.tellp() < bytes; ++i)
        out << (i ? "," : "") << R"({"EventType":"GamepadAnalog","Timestamp":)" << i * 5
            << R"(,"PacketNumber":)" << 100000 + i << R"(,"Buttons":)" << i % 4096 << R"(,"LeftTrigger":)"
            << i % 256 << R"(,"RightTrigger":)" << (i * 7) % 256 << R"(,"LeftStickX":)"
            << (i * 37) % 65536 - 32768 << R"(,"LeftStickY":)" << (i * 53) % 65536 - 32768
            << R"(,"RightStickX":)" << (i * 71) % 65536 - 32768 << R"(,"RightStickY":)"
            << (i * 97) % 65536 - 32768 << "}";
    out << "]}";
}

// The child's work; prints its peak resident set in KiB.
void runChild(const char* job)
{
    init();
    char kind[16] = {}, file[4096] = {}, folder[4096] = {};
    if (std::sscanf(job, "%15s %4095s %4095s", kind, file, folder) < 2)
        std::exit(2);
    if (std::string(kind) == "import") {
        mnsSetMacroFolder(folder);
        const MnsImportScanResult scan = mnsImportMacroScan({ QUrl::fromLocalFile(file) }, {});
        if (scan.valid.size() != 1 || !scan.valid[0].macro)
            std::exit(3);
        MnsStagedEvents events;
        mnsStageMacroEvents(*scan.valid[0].macro, "Big", &events); // past the byte cap: refused, as it should
        mnsTakeBackStagedEvents(events);
    } else {
        std::string bytes;
        if (xfileReadAll(file, bytes, kCompactBytes * 2) != 0)
            std::exit(4);
    }
    std::printf("%ld\n", zqtest::statusKb(getpid(), "VmHWM"));
    std::exit(0);
}

double childPeakMb(const std::string& job)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kChildVariable, QString::fromStdString(job));
    child.setProcessEnvironment(env);
    child.start(QString::fromLocal8Bit(program_invocation_name),
        { "--benchmark_filter=BM_CompactImportPeakBesideReadingTheFile" });
    if (!child.waitForFinished(600000) || child.exitCode() != 0)
        return -1;
    return child.readAllStandardOutput().trimmed().toLong() / 1024.0;
}

void BM_CompactImportPeakBesideReadingTheFile(benchmark::State& state)
{
    if (const char* job = std::getenv(kChildVariable))
        runChild(job);
    zqbench::ScratchDir scratch("mnsimport");
    const std::string file = scratch.file("Big.json");
    writeCompactMacro(file, zqbench::sized<int64_t>(kCompactBytes, 1024 * 1024));
    std::filesystem::create_directories(scratch.file("macros"));
    double importMb = 0, readMb = 0;
    for (auto _ : state) {
        readMb = childPeakMb("read " + file);
        importMb = childPeakMb("import " + file + " " + scratch.file("macros"));
    }
    if (importMb <= 0 || readMb <= 0) {
        state.SkipWithError("a child process failed");
        return;
    }
    state.counters["read_peak_mb"] = readMb;
    state.counters["ratio"] = zqbench::ratio(importMb, readMb);
    zqbench::goalAtMost(state, "import_peak_mb", importMb, kGoalPeakMb);
    zqbench::reportLoad(state);
}
BENCHMARK(BM_CompactImportPeakBesideReadingTheFile)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
