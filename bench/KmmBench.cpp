// The key-mapping layer's file work beside Qt's JSON alone, interleaved in one run:
//  - reading a 1 MB .cfg (20 schemes x 100 controls) into the model, beside parsing the same
//    bytes with QJsonDocument;
//  - writing the model to the file's text, beside serialising the parsed document;
//  - cloning the configuration, beside reading it again from its parsed document (the other
//    way to a private copy).
#include <benchmark/benchmark.h>

#include <QJsonDocument>

#include "BenchSupport.h"
#include "kmm/model/KmmControls.h"
#include "kmm/model/KmmFields.h"
#include "kmm/store/KmmFile.h"
#include "xpl/Xlog.h"
#include "xpl/Xpl.h"

namespace
{

using zqbench::Clock;
using zqbench::elapsedNs;

constexpr int kSchemes = 20;
constexpr int kControlsPerScheme = 100;

// Controls of the common kinds, every key written, positions all different.
std::shared_ptr<KmmCfg> makeCfg()
{
    // clang-format off
    const KmmControlType types[] = { KMM_CONTROL_TAP, KMM_CONTROL_TAP, KMM_CONTROL_SWIPE, KMM_CONTROL_TAP };
    auto cfg = std::make_shared<KmmCfg>();
    cfg->ParserVersion = "17";
    for (int s = 0; s < kSchemes; ++s) {
        auto scheme = std::make_shared<KmmScheme>();
        scheme->Name = QString("Scheme %1").arg(s);
        KmmImage image;
        image.ImageId = QString("Image%1").arg(s);
        image.TextureCoord = { 0.25, 0.5, 0.75, 1 };
        scheme->Images.push_back(image);
        for (int c = 0; c < kControlsPerScheme; ++c) {
            KmmControl* control = kmmNewControl(types[c % 4], cfg);
            control->setProperty(c % 4 == 2 ? "x1" : "x", 0.5 + c * 0.9);
            control->setProperty(
                "key", QVariant::fromValue(KmmKeyPair { "Ctrl+F" + QString::number(c % 12 + 1), "" }));
            scheme->GameControls.push_back(control);
        }
        cfg->schemes.push_back(scheme);
    }
    // clang-format on
    cfg->selected = cfg->schemes.front();
    return cfg;
}

struct Rig {
    Rig()
    {
        xplLibInit(nullptr, "/dev/null");
        xlogSetLevels("*:E");
        cfg = makeCfg();
        kmmCfgToJsonText(cfg, &text);
        document = QJsonDocument::fromJson(text);
    }
    std::shared_ptr<KmmCfg> cfg;
    QByteArray text;
    QJsonDocument document;
};

Rig& rig()
{
    static Rig r;
    return r;
}

// Each iteration times the measured path, then the baseline; the ratio of their medians.
template <typename Measured, typename Baseline>
void interleaved(benchmark::State& state, const char* measuredName, Measured measured,
    const char* baselineName, Baseline baseline, double goal)
{
    zqbench::Samples measuredNs, baselineNs;
    for (auto _ : state) {
        auto start = Clock::now();
        measured();
        measuredNs.add(elapsedNs(start));
        start = Clock::now();
        baseline();
        baselineNs.add(elapsedNs(start));
    }
    measuredNs.report(state, measuredName);
    baselineNs.report(state, baselineName);
    zqbench::goalAtMost(
        state, "ratio_p50", zqbench::ratio(measuredNs.percentile(0.5), baselineNs.percentile(0.5)), goal);
    state.counters["file_bytes"] = double(rig().text.size());
    zqbench::reportLoad(state);
}

void BM_KmmReadBesideQJsonParse(benchmark::State& state)
{
    const QByteArray& text = rig().text;
    interleaved(
        state, "kmm_read",
        [&] { benchmark::DoNotOptimize(kmmCfgFromJsonDoc(QJsonDocument::fromJson(text))); }, "qjson_parse",
        [&] { benchmark::DoNotOptimize(QJsonDocument::fromJson(text)); }, 3);
}

void BM_KmmWriteBesideQJsonSerialize(benchmark::State& state)
{
    Rig& r = rig();
    interleaved(
        state, "kmm_write",
        [&] {
            QByteArray text;
            kmmCfgToJsonText(r.cfg, &text);
            benchmark::DoNotOptimize(text);
        },
        "qjson_serialise", [&] { benchmark::DoNotOptimize(r.document.toJson(QJsonDocument::Indented)); }, 3);
}

void BM_KmmCloneBesideReadingAgain(benchmark::State& state)
{
    Rig& r = rig();
    interleaved(
        state, "clone", [&] { benchmark::DoNotOptimize(r.cfg->clone()); }, "read_from_document",
        [&] { benchmark::DoNotOptimize(kmmCfgFromJsonDoc(r.document)); }, 0.5);
}

} // namespace

BENCHMARK(BM_KmmReadBesideQJsonParse)->Iterations(zqbench::sized(40, 2))->Repetitions(3)->UseRealTime();
BENCHMARK(BM_KmmWriteBesideQJsonSerialize)->Iterations(zqbench::sized(40, 2))->Repetitions(3)->UseRealTime();
BENCHMARK(BM_KmmCloneBesideReadingAgain)->Iterations(zqbench::sized(40, 2))->Repetitions(3)->UseRealTime();
