// A launch check of a package with 20 rule sets, none of which matches (every set's rule is
// evaluated), beside the reads of the same configuration values the check makes.
#include <benchmark/benchmark.h>

#include <QJsonDocument>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "BenchSupport.h"
#include "common/QuietLog.h"
#include "conf/Conf.h"
#include "grm/Grm.h"
#include "xpl/Xpl.h"

namespace
{

using zqbench::Clock;
using zqbench::Samples;

// Times a rule lookup for one package, then the configuration reads that serve as its baseline, a
// list and an integer for each rule set. The setup goes in order: the configuration file is
// written, the libraries start on it, the instance is chosen, and the rules are loaded after a
// reset; a failed start or load aborts the program. The goal holds the lookup's median to three
// times that of the reads.
constexpr int kRuleSets = 20;

std::string rules()
{
    std::string sets;
    for (int i = 0; i < kRuleSets; ++i) {
        // Only the first set goes without a leading comma, and the ids run from r0 to r19. The
        // line breaks inside the raw string fall between JSON tokens, where they count as
        // whitespace.
        sets += (i ? "," : "") + std::string(R"({"description": "d", "ruleId": "r)") + std::to_string(i)
            + R"(", "rules": [{"expressions": [{"contextJson": "", "leftOperand": "Fps", "rightOperand": "1",
                "operator": "Equal"}]}], "messageWindow": {"headerStringKey": "h", "messageStringKey": "m",
                "messageType": "Info", "dontShowOption": true, "buttons": []}})";
    }
    return R"([{"pkgName": "com.game", "RuleSets": [)" + sets + "]}]";
}

void BM_LaunchCheck20RuleSets(benchmark::State& state)
{
    zqbench::ScratchDir scratch("grm");
    std::string conf = scratch.file("tallowmers.conf");
    // The temporary stream closes at the end of this statement, so the line is on file before
    // confInit opens it.
    std::ofstream(conf) << "wyr.instance.Pie64.max_fps=\"60\"\n";
    if (xplLibInit(&zqtest::errorsOnlyLogger(), "") != 0 || confInit(conf, false) != 0
        || confSetCurrentInstance("Pie64") != 0)
        std::abort();
    grmResetForTest("Pie64");
    if (grmUpdate(QJsonDocument::fromJson("{}"), QJsonDocument::fromJson(QByteArray::fromStdString(rules())))
        != 0)
        std::abort();
    Samples check, reads;
    for (auto _ : state) {
        auto start = Clock::now();
        benchmark::DoNotOptimize(grmFindRuleSetForPackage("com.game", "0"));
        double ns = zqbench::elapsedNs(start);
        start = Clock::now();
        for (int i = 0; i < kRuleSets; ++i) {
            benchmark::DoNotOptimize(confGetInstanceList("grm_ignored_rules"));
            benchmark::DoNotOptimize(confGetInstanceI32("max_fps"));
        }
        reads.add(zqbench::elapsedNs(start));
        check.add(ns);
        // Only the lookup counts as the iteration's time; the baseline reads reach the report
        // through their own samples.
        state.SetIterationTime(ns / 1e9);
    }
    check.report(state, "check");
    reads.report(state, "conf_reads");
    zqbench::goalAtMost(state, "ratio_p50", zqbench::ratio(check.percentile(0.5), reads.percentile(0.5)), 3);
    zqbench::reportLoad(state);
}
BENCHMARK(BM_LaunchCheck20RuleSets)->UseManualTime()->Iterations(zqbench::sized(2000, 50))->Repetitions(3);

} // namespace
