// What a log call costs its caller: a disabled call beside an empty indirect call, and an
// enabled record (queued for the log's writer thread) beside fprintf of the same line and
// beside one write() of it, which is what writing on the caller's thread costs. Batches of
// the measured call and of its baselines alternate within every repetition.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "BenchSupport.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_PLR);

namespace
{

using zqbench::Clock;
using zqbench::Samples;

constexpr int kBatch = 1000;

__attribute__((noinline)) int emptyCall(int moduleId, int level)
{
    benchmark::ClobberMemory();
    return 0;
}

int (*volatile gEmpty)(int, int) = emptyCall;

// Nanoseconds per call of f over one batch.
template <typename F> double batchNs(F&& f)
{
    auto start = Clock::now();
    for (int i = 0; i < kBatch; ++i)
        f(i);
    return zqbench::elapsedNs(start) / kBatch;
}

// The line a record of BM_EnabledRecord makes, header included.
int formatLine(char* out, size_t size, int i)
{
    return snprintf(out, size, "%s %-5d %-5s %-6s %s %-1s: benchmark record %d of the usual length\n",
        "2026-03-02 14:05:09.042+0100", 1234, "1234", "PLR", "Nougat64[Running]", "I", i);
}

void BM_DisabledLog(benchmark::State& state)
{
    xlogLibInit(nullptr, ""); // default levels: PLR at I, so D records are off
    Samples disabled, indirect;
    for (auto _ : state) {
        double ns = batchNs([](int i) { XLOGD("disabled %d", i); });
        indirect.add(batchNs([](int i) { benchmark::DoNotOptimize(gEmpty(XLOG_MOD_PLR, i & 3)); }));
        disabled.add(ns);
        state.SetIterationTime(ns * kBatch / 1e9);
    }
    state.counters["disabled_p50_ns"] = disabled.percentile(0.5);
    state.counters["indirect_p50_ns"] = indirect.percentile(0.5);
    zqbench::goalAtMost(
        state, "ratio_p50", zqbench::ratio(disabled.percentile(0.5), indirect.percentile(0.5)), 3);
    zqbench::reportLoad(state);
}
BENCHMARK(BM_DisabledLog)->Iterations(zqbench::sized(20000, 100))->UseManualTime();

void BM_EnabledRecord(benchmark::State& state)
{
    zqbench::ScratchDir scratch("xlog");
    xlogLibInit(nullptr, scratch.file("Player.log"));
    xlogSetTag("Nougat64[Running]");
    FILE* buffered = fopen(scratch.file("fprintf.log").c_str(), "a");
    int direct = open(scratch.file("write.log").c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    Samples records, fprintfs, writes;
    for (auto _ : state) {
        double ns = batchNs([](int i) { XLOGI("benchmark record %d of the usual length", i); });
        fprintfs.add(batchNs([&](int i) {
            char line[256];
            formatLine(line, sizeof line, i);
            fputs(line, buffered);
        }));
        writes.add(batchNs([&](int i) {
            char line[256];
            int n = formatLine(line, sizeof line, i);
            benchmark::DoNotOptimize(write(direct, line, static_cast<size_t>(n)));
        }));
        records.add(ns);
        state.SetIterationTime(ns * kBatch / 1e9);
    }
    xlogFlush();
    state.counters["record_p50_ns"] = records.percentile(0.5);
    state.counters["record_p99_ns"] = records.percentile(0.99);
    state.counters["fprintf_p50_ns"] = fprintfs.percentile(0.5);
    state.counters["write_p50_ns"] = writes.percentile(0.5);
    state.counters["ratio_to_fprintf_p50"]
        = zqbench::ratio(records.percentile(0.5), fprintfs.percentile(0.5));
    zqbench::goalAtMost(
        state, "ratio_to_write_p50", zqbench::ratio(records.percentile(0.5), writes.percentile(0.5)), 1);
    fclose(buffered);
    close(direct);
    xlogLibInit(nullptr, "");
    xlogSetTag("");
    zqbench::reportLoad(state);
}
BENCHMARK(BM_EnabledRecord)->Iterations(zqbench::sized(300, 5))->UseManualTime();

} // namespace
