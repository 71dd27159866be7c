// The key-mapping layer's file work beside Qt's JSON alone, interleaved in one run:
//  - reading a 1.5 MB .cfg (20 schemes x 100 controls) into the model, beside parsing the same
//    bytes with QJsonDocument;
//  - writing the model to the file's text, beside serialising the parsed document;
//  - cloning the configuration, beside reading it again from its parsed document (the other
//    way to a private copy);
//  - a user file read as an activation reads it (the layer's load from the file, the engine's
//    parse) and saved again, for that normal file, for one whose 560,000 texts come in descending
//    order and for one at the limits every reader checks first, beside parsing the same bytes with
//    QJsonDocument;
//  - a scheme chosen in the game-controls popup at the caps (32 schemes of 256 controls, a file
//    near the byte cap): what the GUI thread does for it (the popup's copy as it opens, the
//    choice, the end told) beside the store it waits for on its worker (the file written, read
//    again by the engine and made active), which the GUI thread used to run itself.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "BenchSupport.h"
#include "conf/Conf.h"
#include "imap/Imap.h"
#include "imap/ImapSeams.h"
#include "imap/load/ImapLoad.h"
#include "kmm/Kmm.h"
#include "kmm/KmmStoreTurn.h"
#include "kmm/model/KmmControls.h"
#include "kmm/model/KmmFields.h"
#include "kmm/store/KmmFile.h"
#include "xpl/XjsonScan.h"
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

// The user files an activation may meet.
enum class UserFile { Normal, DescendingTexts, AtTheLimits };

// The first scheme of the normal file, as compact text.
std::string oneScheme()
{
    const QJsonObject scheme = rig().document.object().value("ControlSchemes").toArray().first().toObject();
    return QJsonDocument(scheme).toJson(QJsonDocument::Compact).toStdString();
}

// A file of one scheme whose "Strings" holds `count` members in descending order of their keys,
// each `value`, then `tail` before the closing brace.
std::string withTexts(size_t count, const char* value, const std::string& tail = "")
{
    std::string text = R"({"MetaData":{"ParserVersion":"17","CloudUpdateTimeUTC":""},"ControlSchemes":[)"
        + oneScheme() + R"(],"Strings":{)";
    char key[32];
    for (size_t i = count; i > 0; --i) {
        std::snprintf(key, sizeof key, "\"%06zu\":", i);
        text += (i == count ? "" : ",") + std::string(key) + value;
    }
    return text + "}" + tail + "}";
}

// 560,000 empty texts (6.7 MB) whose keys come in descending order: each member the old reader
// inserted went in front of all it had read before and moved them.
std::string descendingTexts()
{
    return withTexts(zqbench::sized<size_t>(560000, 20000), R"("")");
}

// As many arrays and objects as a key-mapping file may hold, most of them empty arrays in one
// object in descending order, padded with a long text to the file's byte cap.
std::string atTheLimits()
{
    const size_t containers = zqbench::sized(kImapCfgJsonLimits.containers, size_t(20000));
    const size_t bytes = zqbench::sized(size_t(kImapMaxCfgBytes), size_t(500000));
    const std::string padding = R"(,"Padding":"")";
    const size_t others = xjsonScan(withTexts(0, "", padding), kImapCfgJsonLimits).containers;
    std::string text = withTexts(containers - others, "[]", padding);
    text.insert(text.size() - 2, bytes > text.size() ? bytes - text.size() : 0, 'x');
    return text;
}

struct UserFileRig {
    explicit UserFileRig(UserFile shape)
        : scratch("kmm-user-file")
        , path(scratch.file("user.cfg"))
    {
        text = shape == UserFile::Normal         ? rig().text.toStdString()
            : shape == UserFile::DescendingTexts ? descendingTexts()
                                                 : atTheLimits();
        std::ofstream(path, std::ios::binary) << text;
    }
    zqbench::ScratchDir scratch;
    std::string path;
    std::string text;
};

// Each iteration times the layer's load of the file, the engine's parse of its bytes, the layer's
// save of what it loaded, the readers' verdict on the saved text (what a save checks before it
// writes) and Qt's parse of the same bytes, by turns.
void BM_KmmUserFileBesideQJsonParse(benchmark::State& state, UserFile shape)
{
    rig();
    UserFileRig file(shape);
    if (!imapCfgTextProblem(file.text.data(), file.text.size()).empty()) {
        state.SkipWithError("the file does not pass the readers' limits");
        return;
    }
    const QByteArray bytes = QByteArray::fromStdString(file.text);
    zqbench::Samples loadNs, engineNs, saveNs, checkNs, qjsonNs;
    for (auto _ : state) {
        auto start = Clock::now();
        std::shared_ptr<KmmCfg> cfg = kmmCfgLoadFromFile(file.path);
        loadNs.add(elapsedNs(start));
        if (!cfg) {
            state.SkipWithError("the layer refused the file");
            return;
        }
        json_error_t error;
        start = Clock::now();
        std::unique_ptr<json_t, ImapJsonDeleter> root(
            imapParseCfgText(file.text.data(), file.text.size(), &error));
        engineNs.add(elapsedNs(start));
        root.reset();
        QByteArray saved;
        start = Clock::now();
        kmmCfgToJsonText(cfg, &saved);
        saveNs.add(elapsedNs(start));
        cfg.reset();
        start = Clock::now();
        const ImapCfgVerdict verdict = imapCheckCfgText(saved.constData(), size_t(saved.size()));
        checkNs.add(elapsedNs(start));
        // The indented text of the two larger files passes the byte cap: their check is the
        // refusal a save of them meets at once.
        benchmark::DoNotOptimize(verdict);
        start = Clock::now();
        benchmark::DoNotOptimize(QJsonDocument::fromJson(bytes));
        qjsonNs.add(elapsedNs(start));
    }
    const double qjson = qjsonNs.percentile(0.5);
    state.counters["kmm_load_ms"] = loadNs.percentile(0.5) / 1e6;
    state.counters["engine_parse_ms"] = engineNs.percentile(0.5) / 1e6;
    state.counters["kmm_save_ms"] = saveNs.percentile(0.5) / 1e6;
    state.counters["readers_check_ms"] = checkNs.percentile(0.5) / 1e6;
    state.counters["qjson_parse_ms"] = qjson / 1e6;
    // The old reader stood at about 1,300 on the descending file (409 s beside 0.3 s).
    zqbench::goalAtMost(state, "load_ratio_p50", zqbench::ratio(loadNs.percentile(0.5), qjson), 30);
    state.counters["engine_ratio_p50"] = zqbench::ratio(engineNs.percentile(0.5), qjson);
    state.counters["save_ratio_p50"] = zqbench::ratio(saveNs.percentile(0.5), qjson);
    state.counters["check_ratio_p50"] = zqbench::ratio(checkNs.percentile(0.5), qjson);
    state.counters["file_bytes"] = double(file.text.size());
    zqbench::reportLoad(state);
}

// A user file at the caps: 32 schemes of 256 controls, half of them Taps and half Scripts whose
// commands bring the file as the layer writes it (every field, indented) to about 7.7 MB, near the
// byte cap its readers take.
QByteArray filledToTheCaps()
{
    const size_t schemes = zqbench::sized(kImapMaxSchemesPerFile, size_t(4));
    const size_t controls = zqbench::sized(kImapMaxControlsPerScheme, size_t(16));
    QStringList commands;
    for (int i = 0; i < 12; ++i)
        commands << QStringLiteral("\"wait %1\"").arg(100 + i);
    const QString script = commands.join(", ");
    QByteArray text
        = R"({"MetaData": {"ParserVersion": "17", "CloudUpdateTimeUTC": ""}, "ControlSchemes": [)";
    for (size_t s = 0; s < schemes; ++s) {
        text += QStringLiteral(R"(%1{"Name": "Scheme %2", "BuiltIn": false, "Selected": %3, "Images": [], )"
                               R"("GameControls": [)")
                    .arg(s ? ", " : "")
                    .arg(s)
                    .arg(s == 0 ? "true" : "false")
                    .toUtf8();
        for (size_t c = 0; c < controls; ++c) {
            const QString x = QString::number(1 + double(c % 98));
            const QString record = c % 2 == 0
                ? QStringLiteral(R"({"Type": "Tap", "X": %1, "Y": 50, "Key": "F%2", "Key_alt1": ""})")
                      .arg(x)
                      .arg(c % 12 + 1)
                : QStringLiteral(
                    R"({"Type": "Script", "X": %1, "Y": 40, "Key": "P", "Key_alt1": "", "Commands": [%2]})")
                      .arg(x, script);
            text += (c ? ", " : "") + record.toUtf8();
        }
        text += "]}";
    }
    return text + R"(], "Strings": {}})";
}

// The player's module state around one package whose user file is at the caps, made active.
struct PopupRig {
    static constexpr char kPackage[] = "com.example.caps";
    PopupRig()
        : scratch("kmm-popup-caps")
    {
        scratch.useAsDataDir();
        rig();
        confInit("", false);
        imapSetTimerThreadEnabled(false);
        imapLibInit(nullptr, 1280, 720, 0, 0, 1280, 720);
        text = filledToTheCaps();
        const std::filesystem::path userFile(kmmUserCfgPath(kPackage));
        std::filesystem::create_directories(userFile.parent_path());
        std::ofstream(userFile, std::ios::binary) << text.toStdString();
        kmmSetActivePackage(kPackage);
    }
    zqbench::ScratchDir scratch;
    QByteArray text;
};

// Each iteration chooses the next scheme as the user does: the popup opens (its copy), the
// scheme is chosen, then the store the choice queued is waited for, and its end is told.
void BM_KmmPopupChoiceAtTheCapsBesideItsStore(benchmark::State& state)
{
    static PopupRig popupRig;
    const std::shared_ptr<KmmCfg> active = kmmGetActiveCfg();
    if (!active || active->schemes.size() < 2
        || imapCfgTextProblem(popupRig.text.data(), size_t(popupRig.text.size())) != "") {
        state.SkipWithError("the file at the caps was not made active");
        return;
    }
    const int schemes = int(active->schemes.size());
    zqbench::Samples guiNs, storeNs;
    int next = 1;
    for (auto _ : state) {
        const QString name = QStringLiteral("Scheme %1").arg(next++ % schemes);
        auto start = Clock::now();
        kmmPopupStart();
        kmmSetActiveScheme(name);
        double gui = elapsedNs(start);
        start = Clock::now();
        kmmStoreNow([] {});
        storeNs.add(elapsedNs(start));
        start = Clock::now();
        QCoreApplication::sendPostedEvents();
        kmmPopupCommit();
        guiNs.add(gui + elapsedNs(start));
        const std::shared_ptr<KmmCfg> now = kmmGetActiveCfg();
        if (!now || !now->selected || now->selected->Name != name) {
            state.SkipWithError("the choice did not land");
            return;
        }
    }
    guiNs.report(state, "gui_thread");
    storeNs.report(state, "store_on_worker");
    state.counters["ratio_p50"] = zqbench::ratio(guiNs.percentile(0.5), storeNs.percentile(0.5));
    state.counters["file_bytes"] = double(std::filesystem::file_size(kmmUserCfgPath(PopupRig::kPackage)));
    // No stall of the GUI thread of a second or more, at the caps on a quiet machine.
    zqbench::goalAtMost(state, "gui_thread_max_ms", guiNs.percentile(1.0) / 1e6, 1000);
    zqbench::reportLoad(state);
}

} // namespace

BENCHMARK(BM_KmmReadBesideQJsonParse)->Iterations(zqbench::sized(40, 2))->Repetitions(3)->UseRealTime();
BENCHMARK(BM_KmmWriteBesideQJsonSerialize)->Iterations(zqbench::sized(40, 2))->Repetitions(3)->UseRealTime();
BENCHMARK(BM_KmmCloneBesideReadingAgain)->Iterations(zqbench::sized(40, 2))->Repetitions(3)->UseRealTime();
BENCHMARK_CAPTURE(BM_KmmUserFileBesideQJsonParse, normal, UserFile::Normal)
    ->Iterations(zqbench::sized(20, 2))
    ->Repetitions(3)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_KmmUserFileBesideQJsonParse, descending_texts, UserFile::DescendingTexts)
    ->Iterations(zqbench::sized(3, 1))
    ->Repetitions(3)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_KmmUserFileBesideQJsonParse, at_the_limits, UserFile::AtTheLimits)
    ->Iterations(zqbench::sized(3, 1))
    ->Repetitions(3)
    ->UseRealTime();
BENCHMARK(BM_KmmPopupChoiceAtTheCapsBesideItsStore)
    ->Iterations(zqbench::sized(10, 2))
    ->Repetitions(3)
    ->UseRealTime();

// The popup's stores end on the GUI thread, as in the player: an application to post them to.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return zqbench::runBenchmarks(argc, argv);
}
