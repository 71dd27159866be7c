// What every benchmark program shares: latency samples with their percentiles, a scratch
// directory under the build directory, the machine's load at the time of a run, a process's
// resident memory, the goals a run is judged by and the short smoke run.
#pragma once

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "common/ProcStatus.h"

namespace zqbench
{

using Clock = std::chrono::steady_clock;

inline int64_t steadyNs(Clock::time_point at)
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count();
}

inline double elapsedNs(Clock::time_point start, Clock::time_point end = Clock::now())
{
    return std::chrono::duration<double, std::nano>(end - start).count();
}

// Latencies gathered over every repetition of a measurement; percentiles are taken over all
// of them together, never over one run.
class Samples
{
public:
    void reserve(size_t n) { ns_.reserve(n); }
    void add(double ns) { ns_.push_back(ns); }
    void merge(const Samples& other) { ns_.insert(ns_.end(), other.ns_.begin(), other.ns_.end()); }
    size_t size() const { return ns_.size(); }
    bool empty() const { return ns_.empty(); }
    // The p-th fraction (0.5, 0.99) in nanoseconds; 0 without samples.
    double percentile(double p) const
    {
        if (ns_.empty())
            return 0;
        std::vector<double> sorted = ns_;
        size_t index = static_cast<size_t>(std::lround(p * static_cast<double>(sorted.size() - 1)));
        std::nth_element(sorted.begin(), sorted.begin() + index, sorted.end());
        return sorted[index];
    }
    // Counters <name>_p50_us and <name>_p99_us.
    void report(benchmark::State& state, const std::string& name) const
    {
        state.counters[name + "_p50_us"] = percentile(0.50) / 1000.0;
        state.counters[name + "_p99_us"] = percentile(0.99) / 1000.0;
    }

private:
    std::vector<double> ns_;
};

// A figure taken once per repetition (a repetition's p99, a ratio), summed up by its median
// with the spread between the repetitions, so that no single repetition's tail makes it.
class PerRepetition
{
public:
    void add(double value) { values_.push_back(value); }
    size_t count() const { return values_.size(); }
    // The q-th fraction of the repetitions' figures (0.5: the median); 0 without any.
    double quantile(double q) const
    {
        if (values_.empty())
            return 0;
        std::vector<double> sorted = values_;
        std::sort(sorted.begin(), sorted.end());
        double at = q * static_cast<double>(sorted.size() - 1);
        size_t low = static_cast<size_t>(at);
        size_t high = std::min(low + 1, sorted.size() - 1);
        return sorted[low] + (sorted[high] - sorted[low]) * (at - static_cast<double>(low));
    }
    // Counters <name>_median, <name>_q1 and _q3 (the middle half of the repetitions), _min and
    // _max; returns the median.
    double report(benchmark::State& state, const std::string& name) const
    {
        state.counters[name + "_q1"] = quantile(0.25);
        state.counters[name + "_q3"] = quantile(0.75);
        state.counters[name + "_min"] = quantile(0);
        state.counters[name + "_max"] = quantile(1);
        return state.counters[name + "_median"] = quantile(0.5);
    }

private:
    std::vector<double> values_;
};

inline double ratio(double measured, double baseline)
{
    return baseline > 0 ? measured / baseline : 0;
}

// The one-minute load average: the machine is shared, so every result says what else ran.
inline void reportLoad(benchmark::State& state)
{
    double load[3] = {};
    if (FILE* file = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(file, "%lf %lf %lf", &load[0], &load[1], &load[2]) != 3)
            load[0] = -1;
        std::fclose(file);
    }
    state.counters["load1"] = load[0];
}

// A process's resident set in MiB (VmRSS of its status); -1 when it cannot be read.
inline double residentMb(long pid)
{
    const long kib = zqtest::statusKb(pid, "VmRSS");
    return kib < 0 ? -1 : kib / 1024.0;
}

// A fresh directory for one benchmark's files under the build directory, removed with its
// content when the object dies.
class ScratchDir
{
public:
    explicit ScratchDir(const std::string& name)
        : path_(std::filesystem::path(ZQ_BENCH_SCRATCH_DIR) / (name + "-" + std::to_string(getpid())))
    {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

    // Makes this directory the product's data and install folder for the process: a registry
    // file naming it, which WYR_REGISTRY_FILE points at.
    void useAsDataDir() const
    {
        const std::string dir = path_.string();
        std::ofstream(file("registry.json"))
            << "{\"HKEY_LOCAL_MACHINE\\\\SOFTWARE\\\\Tallowmers_qim\": {\"UserDefinedDir\": \"" << dir
            << "\", \"InstallDir\": \"" << dir << "\"}}\n";
        setenv("WYR_REGISTRY_FILE", file("registry.json").c_str(), 1);
    }

private:
    std::filesystem::path path_;
};

// A smoke run (ZQ_BENCH_SMOKE=1, as tools/bench --smoke sets it) takes a few samples of
// everything, so that a crash, a failed step or a protocol violation shows within seconds;
// its figures mean nothing and its goals are shown but not judged.
inline bool smoke()
{
    static const bool on = [] {
        const char* value = std::getenv("ZQ_BENCH_SMOKE");
        return value && *value && std::string_view(value) != "0";
    }();
    return on;
}

// full in a full run, at most smokeSize in a smoke run.
template <typename T> T sized(T full, T smokeSize)
{
    return smoke() ? std::min(full, smokeSize) : full;
}

// A goal of the running benchmark: its counter must be at most (or at least) the limit.
struct Goal {
    std::string name;
    double limit;
    bool atMost;
};

// The goals the running benchmark stated, judged (and forgotten) once its runs are reported.
inline std::vector<Goal>& pendingGoals()
{
    static std::vector<Goal> goals;
    return goals;
}

// A goal of the running benchmark: the counter `name` must be at most (or at least) `limit`.
// Sets the counter; the goal is judged when the benchmark's runs are reported, on the median of
// its repetitions when it has several (one repetition's tail makes no verdict).
inline void goal(benchmark::State& state, const std::string& name, double value, double limit, bool atMost)
{
    static std::mutex lock;
    std::lock_guard guard(lock);
    state.counters[name] = value;
    for (const Goal& known : pendingGoals()) {
        if (known.name == name)
            return;
    }
    pendingGoals().push_back({ name, limit, atMost });
}
inline void goalAtMost(benchmark::State& state, const std::string& name, double value, double limit)
{
    goal(state, name, value, limit, true);
}
inline void goalAtLeast(benchmark::State& state, const std::string& name, double value, double limit)
{
    goal(state, name, value, limit, false);
}

// The display reporter the command line asks for, counting the runs that ended in an error
// (SkipWithError: a failed step, a protocol violation) and judging the goals: each is printed
// with its verdict, and in a full run a missed one makes the program fail.
class JudgingReporter : public benchmark::BenchmarkReporter
{
public:
    JudgingReporter()
        : display_(benchmark::CreateDefaultDisplayReporter())
    {
    }
    bool ReportContext(const Context& context) override
    {
        display_->SetOutputStream(&GetOutputStream());
        display_->SetErrorStream(&GetErrorStream());
        return display_->ReportContext(context);
    }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        std::map<std::string, PerRepetition> values;
        std::string benchmark;
        for (const Run& run : runs) {
            if (run.error_occurred)
                ++errors_;
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            benchmark
                = run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
            for (const Goal& g : pendingGoals()) {
                if (auto counter = run.counters.find(g.name); counter != run.counters.end())
                    values[g.name].add(counter->second.value);
            }
        }
        display_->ReportRuns(runs);
        for (const Goal& g : pendingGoals()) {
            auto found = values.find(g.name);
            if (found == values.end())
                continue;
            judge(benchmark, g, found->second);
        }
        pendingGoals().clear();
    }
    void Finalize() override { display_->Finalize(); }
    int errors() const { return errors_; }
    const std::vector<std::string>& misses() const { return misses_; }

private:
    void judge(const std::string& benchmark, const Goal& g, const PerRepetition& values)
    {
        const double value = values.quantile(0.5);
        const bool met = g.atMost ? value <= g.limit : value >= g.limit;
        std::string of = "";
        if (values.count() > 1) {
            char spread[128];
            std::snprintf(spread, sizeof spread, " (median of %zu repetitions, %.4g to %.4g)", values.count(),
                values.quantile(0), values.quantile(1));
            of = spread;
        }
        std::fprintf(stderr, "goal: %s %s = %.4g%s, at %s %.4g: %s\n", benchmark.c_str(), g.name.c_str(),
            value, of.c_str(), g.atMost ? "most" : "least", g.limit,
            smoke()   ? "not judged in a smoke run"
                : met ? "met"
                      : "MISSED");
        if (!met && !smoke())
            misses_.push_back(benchmark + " " + g.name);
    }

    std::unique_ptr<benchmark::BenchmarkReporter> display_;
    int errors_ = 0;
    std::vector<std::string> misses_;
};

// Runs the selected benchmarks: 0 when none failed and (in a full run) every goal was met.
inline int runBenchmarks(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    JudgingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const std::string& miss : reporter.misses())
        std::fprintf(stderr, "goal missed: %s\n", miss.c_str());
    if (reporter.errors() > 0)
        std::fprintf(stderr, "%d benchmark run(s) failed\n", reporter.errors());
    return reporter.errors() > 0 || !reporter.misses().empty() ? 1 : 0;
}

} // namespace zqbench
