// Image detection's hot paths beside their baselines, taking turns within every repetition:
// the checksum of a 2048 x 2048 RGBA upload beside memcpy of the same bytes (the memory
// bandwidth the upload's bytes cost anyway; the checksum is zlib's own crc32, so zlib is no
// baseline for it), and a draw hook of an unarmed frame beside an empty indirect call.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "BenchSupport.h"
#include "common/QuietLog.h"
#include "gr/Gr.h"
#include "imgd/Imgd.h"
#include "imgd/ImgdState.h"
#include "xpl/Xpl.h"

namespace
{

using zqbench::Clock;
using zqbench::Samples;

void BM_TextureCrc2048VsMemcpy(benchmark::State& state)
{
    xplLibInit(&zqtest::errorsOnlyLogger(), "");
    std::vector<uint8_t> pixels(2048 * 2048 * 4);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<uint8_t>(i * 2654435761u >> 24);
    std::vector<uint8_t> copy(pixels.size(), 1); // touched, so the copy pays no page faults
    Samples ours, copied;
    for (auto _ : state) {
        auto start = Clock::now();
        benchmark::DoNotOptimize(imgdTextureCrc(2048, 2048, 0x1908, 0x1401, pixels.data()));
        double ns = zqbench::elapsedNs(start);
        start = Clock::now();
        std::memcpy(copy.data(), pixels.data(), pixels.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
        copied.add(zqbench::elapsedNs(start));
        ours.add(ns);
        state.SetIterationTime(ns / 1e9);
    }
    ours.report(state, "imgd_crc");
    copied.report(state, "memcpy");
    const double bytes = double(pixels.size());
    state.counters["imgd_crc_GB_per_s"] = bytes / ours.percentile(0.5);
    state.counters["memcpy_GB_per_s"] = bytes / copied.percentile(0.5);
    // The checksum's speed as a share of copying the same bytes once: 1 would be memory-bound.
    zqbench::goalAtLeast(
        state, "speed_vs_memcpy_p50", zqbench::ratio(copied.percentile(0.5), ours.percentile(0.5)), 0.2);
    zqbench::reportLoad(state);
}
BENCHMARK(BM_TextureCrc2048VsMemcpy)->UseManualTime()->Iterations(zqbench::sized(40, 3))->Repetitions(3);

void emptyDraw(void*, unsigned, int, unsigned, const void*) { }
void (*volatile gEmptyDraw)(void*, unsigned, int, unsigned, const void*) = emptyDraw;

constexpr int kBatch = 1000;

void BM_UnarmedDrawHookVsEmptyCall(benchmark::State& state)
{
    xplLibInit(&zqtest::errorsOnlyLogger(), "");
    GrHooks hooks {};
    imgdRegisterRendererHooks(nullptr, &hooks);
    static char context;
    // A watched context whose frame is not armed: what almost every draw costs.
    hooks.onEglCreateContext(&context, 1);
    Samples hook, empty;
    for (auto _ : state) {
        auto start = Clock::now();
        for (int i = 0; i < kBatch; ++i)
            hooks.onDrawElements(&context, 4, 6, 0x1403, nullptr);
        double ns = zqbench::elapsedNs(start) / kBatch;
        start = Clock::now();
        for (int i = 0; i < kBatch; ++i)
            gEmptyDraw(&context, 4, 6, 0x1403, nullptr);
        empty.add(zqbench::elapsedNs(start) / kBatch);
        hook.add(ns);
        state.SetIterationTime(ns * kBatch / 1e9);
    }
    state.counters["hook_p50_ns"] = hook.percentile(0.5);
    state.counters["empty_p50_ns"] = empty.percentile(0.5);
    zqbench::goalAtMost(state, "ratio_p50", zqbench::ratio(hook.percentile(0.5), empty.percentile(0.5)), 3);
    zqbench::reportLoad(state);
    hooks.onEglDestroyContext(&context);
}
BENCHMARK(BM_UnarmedDrawHookVsEmptyCall)
    ->UseManualTime()
    ->Iterations(zqbench::sized(2000, 50))
    ->Repetitions(3);

} // namespace
