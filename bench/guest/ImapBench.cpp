// The input mapper's hot paths beside their baselines, interleaved in one run:
//  - a host key to its touch record in the guest's input area, with a scheme of 100 controls,
//    beside the bare inpSendTouch of the same record;
//  - the found-images callback with the images unchanged, beside it with them changed;
//  - a key-name lookup beside a std::unordered_map of the same names.
#include <benchmark/benchmark.h>

#include <jansson.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "BenchSupport.h"
#include "SimMachine.h"
#include "conf/Conf.h"
#include "imap/Imap.h"
#include "imap/ImapContext.h"
#include "imap/ImapSeams.h"
#include "imap/key/ImapKeys.h"
#include "imap/load/ImapLoad.h"
#include "vmsg/Vmsg.h"
#include "vmsg/VmsgInp.h"
#include "xpl/Xpl.h"

namespace
{

// 100 Tap controls on distinct keys, ten of them following tracked images.
std::string hundredControls()
{
    std::vector<std::string> keys;
    for (char c = 'A'; c <= 'Z'; ++c)
        keys.emplace_back(1, c);
    for (char c = '0'; c <= '9'; ++c)
        keys.emplace_back(1, c);
    for (int f = 1; f <= 24; ++f)
        keys.push_back("F" + std::to_string(f));
    for (int n = 0; n <= 9; ++n)
        keys.push_back("Num" + std::to_string(n));
    for (char c = 'A'; c <= 'Z'; ++c)
        keys.push_back(std::string("Ctrl+") + c);
    for (char c = 'A'; keys.size() < 100; ++c)
        keys.push_back(std::string("Shift+") + c);
    std::string controls;
    for (size_t i = 0; i < 100; ++i) {
        controls += (i ? "," : "") + std::string(R"({"Type": "Tap", "Key": ")") + keys[i] + R"(", "X": )"
            + std::to_string(i % 100) + R"(, "Y": 50)";
        if (i < 10)
            controls += R"(, "XExpr": "Img)" + std::to_string(i) + R"( + 1")";
        controls += "}";
    }
    std::string images;
    for (int i = 0; i < 10; ++i)
        images += (i ? "," : "") + std::string(R"({"ImageId": "Img)") + std::to_string(i) + R"("})";
    return R"({"MetaData": {"ParserVersion": "17"}, "ControlSchemes": [{"Selected": true, "GameControls": [)"
        + controls + R"(], "Images": [)" + images + "]}]}";
}

// A booted guest with the input client and an engine holding the 100 controls.
struct Rig {
    Rig()
    {
        // Errors only, and nowhere to be seen.
        xplLibInit(nullptr, "/dev/null");
        xlogSetLevels("*:E");
        confInit("", false);
        machine = bootInputGuest();
        imapSetTimerThreadEnabled(false);
        imapLibInit(machine->inp.get(), 1280, 720, 0, 0, 1280, 720);
        json_t* root = json_loads(hundredControls().c_str(), 0, nullptr);
        imapLock();
        imapLoadCfgFromJson(root);
        imapUnlock();
        json_decref(root);
        for (int i = 0; i < 10; ++i) {
            ImgdImage* image = ImapGetImageObj("Img" + std::to_string(i));
            image->foundX = 10 + i;
            image->foundY = 20;
        }
    }
    std::unique_ptr<SimVmsgMachine> machine;
};

Rig& rig()
{
    static Rig r;
    return r;
}

double percentile(std::vector<double>& ns, double p)
{
    std::sort(ns.begin(), ns.end());
    return ns.empty() ? 0 : ns[std::min(ns.size() - 1, size_t(double(ns.size()) * p))] / 1000.0;
}

// Waits until the guest holds one more record than before.
template <typename Send> double timedToGuest(GuestSim& sim, Send send)
{
    const uint64_t target = sim.inputRecordCount() + 1;
    const auto begin = std::chrono::steady_clock::now();
    send();
    while (sim.inputRecordCount() < target) { }
    return double(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - begin)
            .count());
}

// Each iteration: the engine turns a key press or release into a touch record, then the bare
// sender posts the same record; both are timed until the guest has received them.
void BM_ImapKeyToTouchBesideBareSend(benchmark::State& state)
{
    GuestSim& sim = rig().machine->sim;
    InpService& input = *rig().machine->inp;
    int key = 0;
    ImapKeyNameToCode("Num9", &key); // the 70th control: 69 others are asked first
    int32_t bare[32];
    std::fill(bare, bare + 32, kImapLifted);
    std::vector<double> engine, baseline;
    bool down = false;
    for (auto _ : state) {
        down = !down;
        engine.push_back(timedToGuest(sim, [&] { imapHandleKey(key, down ? 1 : 0); }));
        bare[0] = down ? 16383 : kImapLifted;
        bare[1] = down ? 16383 : kImapLifted;
        baseline.push_back(timedToGuest(sim, [&] { inpSendTouch(input, bare); }));
    }
    if (down)
        imapHandleKey(key, 0);
    const double engineP99 = percentile(engine, 0.99);
    const double baselineP99 = percentile(baseline, 0.99);
    state.counters["engine_p50_us"] = percentile(engine, 0.5);
    state.counters["engine_p99_us"] = engineP99;
    state.counters["bare_p50_us"] = percentile(baseline, 0.5);
    state.counters["bare_p99_us"] = baselineP99;
    zqbench::goalAtMost(state, "p99_ratio", baselineP99 > 0 ? engineP99 / baselineP99 : 0, 1.5);
    if (!sim.violations().empty())
        state.SkipWithError(sim.violations().front().c_str());
}

// The callback with the same five images at the same places (the every-frame case), beside
// the same callback alternating between two sets of images (a full re-selection each time).
void BM_ImapSetTagsUnchangedBesideChanged(benchmark::State& state)
{
    rig();
    // clang-format off
    const char* five[] = { "Img0", "Img1", "Img2", "Img3", "Img4" };
    const char* other[] = { "Img5", "Img6", "Img7", "Img8", "Img9" };
    imapSetTags(nullptr, five, 5);
    std::vector<double> unchanged, changed;
    bool flip = false;
    for (auto _ : state) {
        auto begin = std::chrono::steady_clock::now();
        imapSetTags(nullptr, five, 5);
        auto end = std::chrono::steady_clock::now();
        unchanged.push_back(double((end - begin).count()));
        flip = !flip;
        begin = std::chrono::steady_clock::now();
        imapSetTags(nullptr, flip ? other : five, 5);
        end = std::chrono::steady_clock::now();
        changed.push_back(double((end - begin).count()));
        if (flip)
            imapSetTags(nullptr, five, 5);
    }
    // clang-format on
    const double u = percentile(unchanged, 0.5);
    const double c = percentile(changed, 0.5);
    state.counters["unchanged_p50_us"] = u;
    state.counters["unchanged_p99_us"] = percentile(unchanged, 0.99);
    state.counters["changed_p50_us"] = c;
    zqbench::goalAtMost(state, "p50_ratio", c > 0 ? u / c : 0, 1);
}

// All 250 names looked up in turn by the engine, beside a std::unordered_map holding them.
void BM_ImapKeyNameLookupBesideUnorderedMap(benchmark::State& state)
{
    std::vector<std::string> names;
    std::unordered_map<std::string, int> map;
    for (int i = 0; i < imapKeyNameCount(); ++i) {
        const char* name = nullptr;
        int code = 0;
        imapKeyNameAt(i, &name, &code);
        names.emplace_back(name);
        map.emplace(name, code);
    }
    std::vector<double> engine, baseline;
    for (auto _ : state) {
        int sum = 0;
        auto begin = std::chrono::steady_clock::now();
        for (const std::string& name : names) {
            int code = 0;
            ImapKeyNameToCode(name.c_str(), &code);
            sum += code;
        }
        auto end = std::chrono::steady_clock::now();
        engine.push_back(double((end - begin).count()) / double(names.size()));
        begin = std::chrono::steady_clock::now();
        for (const std::string& name : names)
            sum += map.find(name)->second;
        end = std::chrono::steady_clock::now();
        baseline.push_back(double((end - begin).count()) / double(names.size()));
        benchmark::DoNotOptimize(sum);
    }
    const double e = percentile(engine, 0.5) * 1000;
    const double b = percentile(baseline, 0.5) * 1000;
    state.counters["engine_ns_per_name"] = e;
    state.counters["unordered_map_ns_per_name"] = b;
    zqbench::goalAtMost(state, "ratio", b > 0 ? e / b : 0, 3);
}

} // namespace

BENCHMARK(BM_ImapKeyToTouchBesideBareSend)
    ->Iterations(zqbench::sized(20000, 100))
    ->Repetitions(3)
    ->UseRealTime();
BENCHMARK(BM_ImapSetTagsUnchangedBesideChanged)
    ->Iterations(zqbench::sized(20000, 100))
    ->Repetitions(3)
    ->UseRealTime();
BENCHMARK(BM_ImapKeyNameLookupBesideUnorderedMap)
    ->Iterations(zqbench::sized(20000, 100))
    ->Repetitions(3)
    ->UseRealTime();
