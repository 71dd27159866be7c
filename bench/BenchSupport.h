// What every benchmark program shares: latency samples with their percentiles, a scratch
// directory under the build directory, and the machine's load at the time of a run.
#pragma once

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace zqbench
{

using Clock = std::chrono::steady_clock;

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
    size_t size() const { return ns_.size(); }
    bool empty() const { return ns_.empty(); }
    // The p-th fraction (0.5, 0.99) in nanoseconds; 0 without samples.
    double percentile(double p) const
    {
        if (ns_.empty())
            return 0;
        std::vector<double> sorted = ns_;
        size_t index = static_cast<size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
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

private:
    std::filesystem::path path_;
};

} // namespace zqbench
