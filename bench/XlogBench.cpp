// Cost of log calls: a disabled call against an empty indirect call, an enabled record against
// fprintf of the same line; each reports its ratio to the baseline as a counter.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_PLR);

namespace
{

__attribute__((noinline)) int emptyCall(int moduleId, int level)
{
    benchmark::ClobberMemory();
    return 0;
}

int (*volatile gEmpty)(int, int) = emptyCall;

// Nanoseconds per call of f over n calls, timed in this process for a same-run comparison.
template <typename F> double nsPerCall(F&& f, int n)
{
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i)
        f(i);
    std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
    return took.count() / n;
}

std::string benchLogPath(const char* name)
{
    return "/tmp/zq-xlogbench-" + std::to_string(getpid()) + "-" + name + ".log";
}

// The line a record of BM_EnabledRecord makes, header included, through stdio.
void printLine(FILE* file, int i)
{
    fprintf(file, "%s %-5d %-5s %-6s %s %-1s: benchmark record %d of the usual length\n",
        "2026-03-02 14:05:09.042+0100", 1234, "1234", "PLR", "Nougat64[Running]", "I", i);
}

void disabledCall(int i)
{
    XLOGD("disabled %d", i);
}

void indirectCall(int i)
{
    benchmark::DoNotOptimize(gEmpty(XLOG_MOD_PLR, i & 3));
}

void BM_EmptyIndirectCall(benchmark::State& state)
{
    int i = 0;
    for (auto _ : state)
        indirectCall(i++);
}
BENCHMARK(BM_EmptyIndirectCall);

void BM_DisabledLog(benchmark::State& state)
{
    xlogLibInit(nullptr, ""); // default levels: PLR at I, so D records are off
    int i = 0;
    for (auto _ : state)
        disabledCall(i++);
    const int n = 1 << 22;
    state.counters["ratio_to_indirect_call"] = nsPerCall(disabledCall, n) / nsPerCall(indirectCall, n);
}
BENCHMARK(BM_DisabledLog);

void BM_EnabledRecord(benchmark::State& state)
{
    const std::string logPath = benchLogPath("record");
    const std::string plainPath = benchLogPath("fprintf");
    xlogLibInit(nullptr, logPath);
    xlogSetTag("Nougat64[Running]");
    FILE* plain = fopen(plainPath.c_str(), "a");
    auto record = [](int i) { XLOGI("benchmark record %d of the usual length", i); };
    auto print = [plain](int i) { printLine(plain, i); };
    int i = 0;
    for (auto _ : state)
        record(i++);
    const int n = 20000;
    state.counters["ratio_to_fprintf"] = nsPerCall(record, n) / nsPerCall(print, n);
    fclose(plain);
    xlogLibInit(nullptr, "");
    xlogSetTag("");
    unlink(logPath.c_str());
    unlink(plainPath.c_str());
}
BENCHMARK(BM_EnabledRecord);

void BM_FprintfLine(benchmark::State& state)
{
    const std::string plainPath = benchLogPath("fprintf-only");
    FILE* plain = fopen(plainPath.c_str(), "a");
    int i = 0;
    for (auto _ : state)
        printLine(plain, i++);
    fclose(plain);
    unlink(plainPath.c_str());
}
BENCHMARK(BM_FprintfLine);

} // namespace
