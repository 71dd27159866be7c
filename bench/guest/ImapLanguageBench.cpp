// The input mapper's languages beside their baselines, interleaved in one run:
//  - a 10-term condition evaluated over the engine's active-tag map (as control selection
//    does), beside a hand-written C++ boolean of the same terms over the same map;
//  - building the tree of a 100-character expression, beside only cutting it into its tokens;
//  - one timer tick with 10 running scripts (each changes its touches every tick), beside as
//    many bare inpSendTouch calls as the tick sent records, and an empty tick.
#include <jansson.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "BenchSupport.h"
#include "SimMachine.h"
#include "conf/Conf.h"
#include "imap/Imap.h"
#include "imap/ImapContext.h"
#include "imap/ImapSeams.h"
#include "imap/host/ImapGamepadBackend.h"
#include "imap/key/ImapKeyOps.h"
#include "imap/lang/ImapExpr.h"
#include "imap/lang/ImapScript.h"
#include "vmsg/VmsgInp.h"
#include "xpl/Xpl.h"

namespace
{

using zqbench::Clock;
using zqbench::elapsedNs;
using zqbench::Samples;

constexpr int kRunningScripts = 10;
// Longer than the guest's interrupt spin (50 us) and its taking of a record.
constexpr auto kPause = std::chrono::microseconds(500);

// A booted guest with its input client and an engine without a timer thread.
struct Rig {
    Rig()
    {
        xplLibInit(nullptr, "/dev/null");
        xlogSetLevels("*:E");
        confInit("", false);
        machine = bootInputGuest();
        imapSetTimerThreadEnabled(false);
        imapSetGamepadBackend(std::make_shared<ImapNoGamepads>());
        imapLibInit(machine->inp.get(), 1280, 720, 0, 0, 1280, 720);
    }
    std::unique_ptr<SimVmsgMachine> machine;
};

Rig& rig()
{
    static Rig r;
    return r;
}

void BM_ConditionBesideHandWrittenBoolean(benchmark::State& state)
{
    const char* text = "T0 && !T1 && (T2 || T3) && T4 && !(T5 && T6) && (T7 || T8 || T9)";
    std::unique_ptr<ImapExprNode, void (*)(ImapExprNode*)> tree(ImapCreateExprTree(text), ImapFreeExprTree);
    std::map<std::string, ImapFoundPosition> tags;
    for (const char* tag : { "T0", "T2", "T4", "T5", "T9", "Other1", "Other2" })
        tags[tag] = {};
    // The names as the tree holds them: looking one up builds no string, for either side.
    const std::string n0 = "T0", n1 = "T1", n2 = "T2", n3 = "T3", n4 = "T4", n5 = "T5", n6 = "T6", n7 = "T7",
                      n8 = "T8", n9 = "T9";
    const auto has = [&tags](const std::string& name) { return tags.count(name) > 0; };
    Samples engine, baseline;
    constexpr int kBatch = 100;
    int truths = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        for (int i = 0; i < kBatch; ++i)
            truths += imapEvalNames(tree.get(), [&tags](const std::string& t) { return tags.count(t) > 0; });
        engine.add(elapsedNs(start) / kBatch);
        start = Clock::now();
        for (int i = 0; i < kBatch; ++i) {
            // Every term is looked up, as the language evaluates both sides of every operator.
            const bool t0 = has(n0), t1 = has(n1), t2 = has(n2), t3 = has(n3), t4 = has(n4);
            const bool t5 = has(n5), t6 = has(n6), t7 = has(n7), t8 = has(n8), t9 = has(n9);
            truths += t0 && !t1 && (t2 || t3) && t4 && !(t5 && t6) && (t7 || t8 || t9);
        }
        baseline.add(elapsedNs(start) / kBatch);
        benchmark::DoNotOptimize(truths);
    }
    state.counters["engine_ns"] = engine.percentile(0.5);
    state.counters["boolean_ns"] = baseline.percentile(0.5);
    zqbench::goalAtMost(
        state, "ratio_p50", zqbench::ratio(engine.percentile(0.5), baseline.percentile(0.5)), 2);
    zqbench::reportLoad(state);
}

// The shortest work that still reads every character: cutting the text at its delimiters.
size_t tokensOnly(const std::string& text, std::vector<std::string>& tokens)
{
    tokens.clear();
    size_t start = 0;
    while (start < text.size()) {
        const size_t p = text.find_first_of("&!|()+-*/^ ", start);
        if (p == std::string::npos) {
            tokens.push_back(text.substr(start));
            break;
        }
        if (p > start)
            tokens.push_back(text.substr(start, p - start));
        tokens.emplace_back(1, text[p]);
        start = p + 1;
    }
    return tokens.size();
}

void BM_ExpressionTreeBesideTokensOnly(benchmark::State& state)
{
    std::string text
        = "(Img1 + 2.5) * x / 3 - y ^ 2 + (Img2 - 10) * (x + y) / 4 - Img3 * 0.75 + (y - x) * 1.5";
    while (text.size() < 100)
        text += " + x";
    text.resize(100);
    Samples engine, baseline;
    std::vector<std::string> tokens;
    size_t sink = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        ImapExprNode* tree = ImapCreateExprTree(text);
        ImapFreeExprTree(tree);
        engine.add(elapsedNs(start));
        start = Clock::now();
        sink += tokensOnly(text, tokens);
        baseline.add(elapsedNs(start));
        benchmark::DoNotOptimize(sink);
    }
    engine.report(state, "tree");
    baseline.report(state, "tokens");
    zqbench::goalAtMost(
        state, "ratio_p50", zqbench::ratio(engine.percentile(0.5), baseline.percentile(0.5)), 15);
    zqbench::reportLoad(state);
}

void addRunningScript(int index)
{
    auto script = std::make_unique<ImapScriptPrimitive>();
    const std::string x = std::to_string(5 + 9 * index);
    const std::string press = "touch " + x + " 20 " + x + " 80";
    const std::string move = "touch " + x + " 30";
    json_t* lines = json_array();
    for (const std::string& line : { std::string("loop"), press, std::string("wait 0"), move,
             std::string("wait 0"), std::string("loopend") })
        json_array_append_new(lines, json_string(line.c_str()));
    ImapScriptLoadCmds(lines, script.get(), false, nullptr);
    json_decref(lines);
    // Started as a key press starts it; each step then moves its touches.
    script->active = true;
    script->running[IMAP_SECTION_KEYDOWN] = true;
    script->mouseMoveBlocked = false;
    ImapAddPrimitive(std::move(script), true, false);
}

void BM_TickWithTenScriptsBesideEmptyTick(benchmark::State& state)
{
    GuestSim& sim = rig().machine->sim;
    InpService& input = *rig().machine->inp;
    imapLock();
    imapUnloadCfg();
    for (int i = 0; i < kRunningScripts; ++i)
        addRunningScript(i);
    imapUnlock();
    ImapContext& ctx = imapCtx();
    Samples scripts, bare, empty;
    int32_t record[32];
    std::fill(record, record + 32, kImapLifted);
    uint64_t tickRecords = 0;
    for (auto _ : state) {
        // Each side starts with the guest's earlier records taken and its interrupt thread asleep.
        std::this_thread::sleep_for(kPause);
        const uint64_t before = sim.inputRecordCount();
        auto start = Clock::now();
        imapTimerTick();
        scripts.add(elapsedNs(start));
        std::this_thread::sleep_for(kPause);
        // The baseline sends as many bare records as the tick just did.
        const uint64_t sent = sim.inputRecordCount() - before;
        tickRecords += sent;
        start = Clock::now();
        for (uint64_t i = 0; i < sent; ++i) {
            const size_t slot = i % kRunningScripts;
            record[2 * slot] = int32_t(1000 * (slot + 1));
            record[2 * slot + 1] = 5000;
            inpSendTouch(input, record);
        }
        bare.add(elapsedNs(start));
        imapLock();
        for (auto& primitive : ctx.primitives)
            primitive->enabled = false;
        imapUnlock();
        start = Clock::now();
        imapTimerTick();
        empty.add(elapsedNs(start));
        imapLock();
        for (auto& primitive : ctx.primitives)
            primitive->enabled = true;
        imapUnlock();
    }
    imapLock();
    imapUnloadCfg();
    imapUnlock();
    scripts.report(state, "scripts");
    bare.report(state, "bare_sends");
    empty.report(state, "empty");
    zqbench::goalAtMost(state, "ratio_p50", zqbench::ratio(scripts.percentile(0.5), bare.percentile(0.5)), 4);
    state.counters["records_per_tick"] = double(tickRecords) / double(state.iterations());
    sim.clearInputRecords();
    if (!sim.violations().empty())
        state.SkipWithError(sim.violations().front().c_str());
    zqbench::reportLoad(state);
}

} // namespace

BENCHMARK(BM_ConditionBesideHandWrittenBoolean)
    ->Iterations(zqbench::sized(20000, 100))
    ->Repetitions(3)
    ->UseRealTime();
BENCHMARK(BM_ExpressionTreeBesideTokensOnly)
    ->Iterations(zqbench::sized(20000, 100))
    ->Repetitions(3)
    ->UseRealTime();
BENCHMARK(BM_TickWithTenScriptsBesideEmptyTick)
    ->Iterations(zqbench::sized(5000, 50))
    ->Repetitions(3)
    ->UseRealTime();
