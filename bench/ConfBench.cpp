// The configuration store beside its nearest baselines, on files of 1, 100 and 1,000
// instances: an instance read beside a std::map lookup of the same key; a commit beside
// QSaveFile writing the same bytes; and a getter's latency while another thread commits back
// to back, beside the same getter while nobody commits. Measured and baseline samples
// alternate within every repetition.
#include <benchmark/benchmark.h>

#include <QSaveFile>

#include <sys/resource.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "BenchSupport.h"
#include "common/QuietLog.h"
#include "conf/Conf.h"
#include "conf/ConfState.h"
#include "xpl/Xpl.h"
#include "xpl/proc/Xthr.h"

namespace
{

using namespace std::chrono_literals;
using zqbench::Clock;
using zqbench::Samples;

// A store on a file of every global and every property of `instances` instances (Pie64 and
// I0001, I0002, ...), all at their defaults; Pie64 is the current instance.
class Store
{
public:
    explicit Store(int instances)
        : scratch_("conf")
        , path_(scratch_.file("tallowmers.conf"))
    {
        if (xplLibInit(&zqtest::errorsOnlyLogger(), "") != 0 || confInit("", false) != 0)
            std::abort();
        std::map<std::string, std::string> lines;
        for (const auto& [name, prop] : confState().globalDir)
            lines["wyr." + name] = prop.defaultValue;
        for (int i = 0; i < instances; ++i) {
            char instance[16];
            snprintf(instance, sizeof instance, i == 0 ? "Pie64" : "I%04d", i);
            for (const auto& [name, prop] : confState().instanceDir)
                lines["wyr.instance." + std::string(instance) + "." + name] = prop.defaultValue;
        }
        std::ofstream file(path_);
        for (const auto& [key, value] : lines)
            file << key << "=\"" << value << "\"\n";
        file.close();
        if (confInit(path_, false) != 0 || confSetCurrentInstance("Pie64") != 0)
            std::abort();
    }

    std::string contents() const
    {
        std::ostringstream text;
        text << std::ifstream(path_).rdbuf();
        return text.str();
    }
    std::string file(const std::string& name) const { return scratch_.file(name); }

private:
    zqbench::ScratchDir scratch_;
    std::string path_;
};

void BM_ConfGetInstanceI32VsMap(benchmark::State& state)
{
    Store store(static_cast<int>(state.range(0)));
    std::map<std::string, std::string> plain;
    {
        ConfState& conf = confState();
        std::lock_guard lock(conf.mutex);
        for (const auto& [key, value] : conf.stored)
            plain.emplace(key, value.text);
    }
    const std::string key = "wyr.instance.Pie64.dpi";
    constexpr int kBatch = 1000;
    Samples confBatches, mapBatches; // ns per lookup, one sample per batch
    for (auto _ : state) {
        auto start = Clock::now();
        for (int i = 0; i < kBatch; ++i)
            benchmark::DoNotOptimize(confGetInstanceI32("dpi"));
        double conf = zqbench::elapsedNs(start);
        start = Clock::now();
        for (int i = 0; i < kBatch; ++i) {
            benchmark::DoNotOptimize(key.data());
            benchmark::DoNotOptimize(plain.find(key));
        }
        mapBatches.add(zqbench::elapsedNs(start) / kBatch);
        confBatches.add(conf / kBatch);
        state.SetIterationTime(conf / 1e9);
    }
    state.counters["conf_p50_ns"] = confBatches.percentile(0.5);
    state.counters["map_p50_ns"] = mapBatches.percentile(0.5);
    zqbench::goalAtMost(
        state, "ratio_p50", zqbench::ratio(confBatches.percentile(0.5), mapBatches.percentile(0.5)), 4);
    zqbench::reportLoad(state);
}
BENCHMARK(BM_ConfGetInstanceI32VsMap)
    ->Arg(1)
    ->Arg(1000)
    ->Iterations(zqbench::sized(2000, 20))
    ->UseManualTime();

// One commit (one value changed) beside QSaveFile writing the bytes of the file as it is,
// in the same directory; the two take turns going first.
void BM_ConfCommitVsQSaveFile(benchmark::State& state)
{
    Store store(static_cast<int>(state.range(0)));
    const QString otherPath = QString::fromStdString(store.file("other.conf"));
    Samples commits, saves;
    int32_t value = 0;
    auto commit = [&] {
        confSetI32("wyr.next_vm_id", ++value);
        auto start = Clock::now();
        if (confCommit() != 0)
            state.SkipWithError("commit failed");
        double ns = zqbench::elapsedNs(start);
        commits.add(ns);
        return ns;
    };
    auto save = [&] {
        const std::string bytes = store.contents();
        auto start = Clock::now();
        QSaveFile file(otherPath);
        if (!file.open(QIODevice::WriteOnly)
            || file.write(bytes.data(), static_cast<qint64>(bytes.size()))
                != static_cast<qint64>(bytes.size())
            || !file.commit())
            state.SkipWithError("QSaveFile failed");
        saves.add(zqbench::elapsedNs(start));
    };
    bool commitFirst = true;
    for (auto _ : state) {
        double ns;
        if (commitFirst) {
            ns = commit();
            save();
        } else {
            save();
            ns = commit();
        }
        commitFirst = !commitFirst;
        state.SetIterationTime(ns / 1e9);
    }
    commits.report(state, "commit");
    saves.report(state, "qsavefile");
    const double ratio = zqbench::ratio(commits.percentile(0.5), saves.percentile(0.5));
    if (state.range(0) == 1000)
        zqbench::goalAtMost(state, "ratio_p50", ratio, 3);
    else
        state.counters["ratio_p50"] = ratio;
    state.counters["file_kib"] = static_cast<double>(store.contents().size()) / 1024;
    zqbench::reportLoad(state);
}
BENCHMARK(BM_ConfCommitVsQSaveFile)
    ->Arg(1)
    ->Arg(100)
    ->Arg(1000)
    ->Iterations(zqbench::sized(100, 5))
    ->UseManualTime();

// Commits back to back (a value set, then committed) until stopped, taking turns between a
// commit of every change and a commit of one key (which leaves the other changes staged).
class Committer
{
public:
    Committer()
        : thread_(xthrStart("bench-commit", [this] {
            int32_t value = 0;
            while (!stop_) {
                confSetI32("wyr.next_vm_id", ++value);
                if ((value % 2 == 0 ? confCommit() : confCommitKey("wyr.next_vm_id")) == 0)
                    ++commits_;
            }
        }))
    {
    }
    ~Committer()
    {
        stop_ = true;
        thread_.join();
    }
    uint64_t commits() const { return commits_.load(); }

private:
    std::atomic<bool> stop_ { false };
    std::atomic<uint64_t> commits_ { 0 };
    std::thread thread_;
};

// The reads of one phase: each read's latency, and apart the reads during which the reader
// was put to sleep (it waited for something: a lock) or preempted (the scheduler ran another
// thread: on a loaded machine that is most of a tail, and no writer's doing).
struct Reads {
    Samples all;
    Samples unpreempted;
    uint64_t slept = 0;
    uint64_t preempted = 0;
    uint64_t faulted = 0; // reads that took a page fault
};

// The calling thread's voluntary and involuntary context switches and page faults so far.
struct ThreadCounts {
    long slept;
    long preempted;
    long faults;
};
ThreadCounts threadCounts()
{
    rusage usage {};
    getrusage(RUSAGE_THREAD, &usage);
    return { usage.ru_nvcsw, usage.ru_nivcsw, usage.ru_minflt + usage.ru_majflt };
}

// Reads the current instance's dpi `count` times, one read every 5 us.
void readTimes(int count, Reads& reads)
{
    auto next = Clock::now();
    for (int i = 0; i < count; ++i) {
        while (Clock::now() < next) { }
        const ThreadCounts before = threadCounts();
        auto start = Clock::now();
        benchmark::DoNotOptimize(confGetInstanceI32("dpi"));
        double ns = zqbench::elapsedNs(start);
        const ThreadCounts after = threadCounts();
        reads.all.add(ns);
        if (after.slept != before.slept)
            ++reads.slept;
        if (after.faults != before.faults)
            ++reads.faulted;
        if (after.preempted != before.preempted)
            ++reads.preempted;
        else
            reads.unpreempted.add(ns);
        next += 5us;
    }
}

// A getter's latency over a million reads beside commits back to back, and over as many
// while nobody commits; the two take turns in eight repetitions.
void BM_ConfGetterWhileCommitting(benchmark::State& state)
{
    Store store(static_cast<int>(state.range(0)));
    const int kRepetitions = zqbench::sized(8, 2);
    const int kReadsPerPhase = zqbench::sized(125'000, 2'000);
    Reads quiet, committing;
    uint64_t commits = 0;
    double committingSeconds = 0;
    for (auto _ : state) {
        for (int rep = 0; rep < kRepetitions; ++rep) {
            for (int turn = 0; turn < 2; ++turn) {
                if ((rep + turn) % 2 == 0) {
                    readTimes(kReadsPerPhase, quiet);
                    continue;
                }
                Committer committer;
                auto start = Clock::now();
                readTimes(kReadsPerPhase, committing);
                committingSeconds += zqbench::elapsedNs(start) / 1e9;
                commits += committer.commits();
            }
        }
    }
    committing.all.report(state, "get_committing");
    quiet.all.report(state, "get_quiet");
    state.counters["get_committing_max_us"] = committing.all.percentile(1.0) / 1000;
    state.counters["get_quiet_max_us"] = quiet.all.percentile(1.0) / 1000;
    state.counters["get_quiet_unpreempted_max_us"] = quiet.unpreempted.percentile(1.0) / 1000;
    state.counters["reads_committing"] = static_cast<double>(committing.all.size());
    state.counters["reads_slept_quiet"] = static_cast<double>(quiet.slept);
    state.counters["reads_preempted_committing"] = static_cast<double>(committing.preempted);
    state.counters["reads_faulted_committing"] = static_cast<double>(committing.faulted);
    state.counters["reads_faulted_quiet"] = static_cast<double>(quiet.faulted);
    state.counters["commits_per_s"] = committingSeconds > 0 ? commits / committingSeconds : 0;
    // No getter waits on a commit: the longest read the scheduler did not interrupt.
    const double unpreemptedMaxUs = committing.unpreempted.percentile(1.0) / 1000;
    // and no read is put to sleep (which only waiting for a lock would do).
    if (state.range(0) == 1000) {
        zqbench::goalAtMost(state, "get_committing_unpreempted_max_us", unpreemptedMaxUs, 1000);
        zqbench::goalAtMost(state, "reads_slept_committing", static_cast<double>(committing.slept), 0);
    } else {
        state.counters["get_committing_unpreempted_max_us"] = unpreemptedMaxUs;
    }
    zqbench::reportLoad(state);
}
BENCHMARK(BM_ConfGetterWhileCommitting)
    ->Arg(1)
    ->Arg(100)
    ->Arg(1000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
