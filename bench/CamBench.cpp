// camConvertToYuyv of a 640 x 480 frame beside a straightforward per-pixel loop, interleaved.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "BenchSupport.h"
#include "cam/Cam.h"

namespace
{

// Times camConvertToYuyv and a plain per-pixel loop on the same synthetic frame, back to back in
// every round, so that a change in the machine's load tends to fall on both. Both write to the
// same output buffer. The goal compares the two medians: a ratio of at most 1 means the conversion
// is no slower than the loop.
constexpr int kWidth = 640;
constexpr int kHeight = 480;
const int kSamples = zqbench::sized(300, 5);

using zqbench::Clock;

// The textbook loop: every pixel on its own, floating point, clamped.
void perPixel(const uint8_t* in, uint8_t* out)
{
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const uint8_t* p = in + (size_t(y) * kWidth + x) * 4;
            const double b = p[0], g = p[1], r = p[2];
            uint8_t* o = out + (size_t(y) * kWidth + x) * 2;
            o[0] = uint8_t(std::clamp(0.257 * r + 0.504 * g + 0.098 * b + 16.0, 0.0, 255.0));
            // An even pixel stores U from its own colour, an odd one V from its left neighbour:
            // p[-2], p[-3] and p[-4] are that pixel's r, g and b. Each row starts even, so the
            // negative indexes stay inside it.
            if (x % 2 == 0)
                o[1] = uint8_t(std::clamp(-0.148 * r - 0.291 * g + 0.439 * b + 128.0, 0.0, 255.0));
            else
                o[1] = uint8_t(std::clamp(0.439 * p[-2] - 0.368 * p[-3] - 0.071 * p[-4] + 128.0, 0.0, 255.0));
        }
    }
}

void BM_ConvertToYuyv640x480(benchmark::State& state)
{
    std::vector<uint8_t> in(size_t(kWidth) * kHeight * 4);
    // The second term shifts the pattern every 4096 bytes: in[0] is 0 but in[4096] is 1, where i *
    // 7 alone would repeat every 256 bytes.
    for (size_t i = 0; i < in.size(); ++i)
        in[i] = uint8_t(i * 7 + i / 4096);
    std::vector<uint8_t> out(size_t(kWidth) * kHeight * 2);
    zqbench::Samples convert, loop;
    for (auto _ : state) {
        for (int i = 0; i < kSamples; ++i) {
            auto t0 = Clock::now();
            camConvertToYuyv(in.data(), kWidth, kHeight, out.data(), false);
            benchmark::DoNotOptimize(out.data());
            auto t1 = Clock::now();
            perPixel(in.data(), out.data());
            benchmark::DoNotOptimize(out.data());
            convert.add(zqbench::elapsedNs(t0, t1));
            loop.add(zqbench::elapsedNs(t1));
        }
    }
    convert.report(state, "convert");
    loop.report(state, "per_pixel");
    zqbench::goalAtMost(state, "p50_ratio", zqbench::ratio(convert.percentile(0.5), loop.percentile(0.5)), 1);
    zqbench::reportLoad(state);
}

} // namespace

BENCHMARK(BM_ConvertToYuyv640x480)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
