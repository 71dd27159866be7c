// The key-mapping layer's file work beside Qt's JSON alone, interleaved in one run:
//  - reading a 1 MB .cfg (20 schemes x 100 controls) into the model, beside parsing the same
//    bytes with QJsonDocument;
//  - writing the model to the file's text, beside serialising the parsed document;
//  - cloning the configuration, beside reading it again from its parsed document (the other
//    way to a private copy).
#include <benchmark/benchmark.h>

#include <QJsonDocument>

#include "BenchSupport.h"
#include "kmm/KmmControls.h"
#include "kmm/KmmFields.h"
#include "kmm/KmmFile.h"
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
            control->setProperty("key", QVariant::fromValue(KmmKeyPair { "Ctrl+F" + QString::number(c % 12 + 1), "" }));
            scheme->GameControls.push_back(control);
        }
        cfg->schemes.push_back(scheme);
    }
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

void report(benchmark::State& state, const zqbench::Samples& measured, const zqbench::Samples& baseline,
    const char* measuredName, const char* baselineName)
{
    measured.report(state, measuredName);
    baseline.report(state, baselineName);
    state.counters["ratio_p50"] = zqbench::ratio(measured.percentile(0.5), baseline.percentile(0.5));
    state.counters["file_bytes"] = double(rig().text.size());
    zqbench::reportLoad(state);
}

void BM_KmmReadBesideQJsonParse(benchmark::State& state)
{
    Rig& r = rig();
    zqbench::Samples read, parse;
    for (auto _ : state) {
        auto start = Clock::now();
        auto cfg = kmmCfgFromJsonDoc(QJsonDocument::fromJson(r.text));
        read.add(elapsedNs(start));
        benchmark::DoNotOptimize(cfg);
        start = Clock::now();
        QJsonDocument document = QJsonDocument::fromJson(r.text);
        parse.add(elapsedNs(start));
        benchmark::DoNotOptimize(document);
    }
    report(state, read, parse, "kmm_read", "qjson_parse");
}

void BM_KmmWriteBesideQJsonSerialize(benchmark::State& state)
{
    Rig& r = rig();
    zqbench::Samples write, serialise;
    for (auto _ : state) {
        QByteArray text;
        auto start = Clock::now();
        kmmCfgToJsonText(r.cfg, &text);
        write.add(elapsedNs(start));
        benchmark::DoNotOptimize(text);
        start = Clock::now();
        QByteArray plain = r.document.toJson(QJsonDocument::Indented);
        serialise.add(elapsedNs(start));
        benchmark::DoNotOptimize(plain);
    }
    report(state, write, serialise, "kmm_write", "qjson_serialise");
}

void BM_KmmCloneBesideReadingAgain(benchmark::State& state)
{
    Rig& r = rig();
    zqbench::Samples clone, reread;
    for (auto _ : state) {
        auto start = Clock::now();
        auto copy = r.cfg->clone();
        clone.add(elapsedNs(start));
        benchmark::DoNotOptimize(copy);
        start = Clock::now();
        auto again = kmmCfgFromJsonDoc(r.document);
        reread.add(elapsedNs(start));
        benchmark::DoNotOptimize(again);
    }
    report(state, clone, reread, "clone", "read_from_document");
}

} // namespace

BENCHMARK(BM_KmmReadBesideQJsonParse)->Iterations(40)->Repetitions(3)->UseRealTime();
BENCHMARK(BM_KmmWriteBesideQJsonSerialize)->Iterations(40)->Repetitions(3)->UseRealTime();
BENCHMARK(BM_KmmCloneBesideReadingAgain)->Iterations(40)->Repetitions(3)->UseRealTime();
