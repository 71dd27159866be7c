// The whole player's memory while it plays a long stored macro: the peak resident set (VmHWM)
// of the product player that plays a stored macro of 210,000 gamepad events (17.5 minutes of
// stick motion at 200 a second, 72 MB as the store writes it) and one of as many as the store's
// byte cap holds, beside the same player playing a macro of one gamepad event. The macros are
// written by the store's own writer and played as the start-up macro at the highest speed.
#include <benchmark/benchmark.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "BenchSupport.h"
#include "mns/store/MnsStore.h"
#include "player/BenchPlayer.h"
#include "player/GuestLine.h"
#include "xpl/Xpl.h"

namespace
{

constexpr long kGoalPeakMb = 800;
constexpr int kLongMacroEvents = 210000;

// A gamepad event as a stick moving for real gives it: every field takes its widths.
std::unique_ptr<MnsInputEvent> stickEvent(int i)
{
    auto event = std::make_unique<MnsGamepadAnalogEvent>();
    event->Timestamp = int64_t(i) * 5;
    event->PacketNumber = 100000 + i;
    event->Buttons = i % 4096;
    event->LeftTrigger = i % 256;
    event->RightTrigger = (i * 7) % 256;
    event->LeftStickX = (i * 37) % 65536 - 32768;
    event->LeftStickY = (i * 53) % 65536 - 32768;
    event->RightStickX = (i * 71) % 65536 - 32768;
    event->RightStickY = (i * 97) % 65536 - 32768;
    return event;
}

// Writes the macro "G" of events gamepad events (as many as the byte cap holds for 0) with the
// store's writer, its index record and the start-up macro key; the events written.
size_t storeMacro(const zqbench::Demo& demo, size_t events)
{
    const std::filesystem::path data = demo.scratch.path() / "data";
    mnsSetMacroFolder((data / "Engine/UserData/InputMapper/UserScripts").string());
    MnsMacro macro;
    size_t bytes = 0;
    for (size_t i = 0; events ? i < events : true; ++i) {
        std::unique_ptr<MnsInputEvent> event = stickEvent(int(i));
        bytes += event->writtenBytesBound();
        if (!events && !mnsEventsFileFits(i + 1, bytes))
            break;
        macro.events.push_back(std::move(event));
    }
    if (mnsSaveMacroEventsFile(macro, "G") != 0)
        return 0;
    const QJsonObject record { { "Name", "G" }, { "Shortcut", "" }, { "CreationTime", "20261216T120000" },
        { "LoopType", "TillLoopNumber" }, { "LoopIterations", 1 }, { "LoopDuration", 0 },
        { "LoopInterval", 0 }, { "Acceleration", 100 }, { "DoNotShowWindowOnFinish", true },
        { "RestartPlayer", false }, { "RestartPlayerAfterMinutes", 60 },
        { "MergeConfigurations", QJsonArray {} } };
    std::ofstream(mnsMacroFolder() + "/MetaData.json")
        << QJsonDocument(QJsonObject { { "MacroSchemaVersion", 3 }, { "Macros", QJsonArray { record } } })
               .toJson()
               .toStdString();
    const std::filesystem::path conf = data / "tallowmers.conf";
    std::stringstream text;
    text << std::ifstream(conf).rdbuf();
    std::string content = text.str();
    const std::string empty = "wyr.startup_macro=\"\"";
    if (const size_t at = content.find(empty); at != std::string::npos)
        content.replace(at, empty.size(), "wyr.startup_macro=\"G\"");
    std::ofstream(conf) << content;
    return macro.events.size();
}

// The player's peak resident set in MiB once it played "G" to its end; negative, and failure
// set, when it did not.
double playedPeakMb(const zqbench::Demo& demo, const char** failure)
{
    std::filesystem::remove(demo.log());
    QProcess player;
    player.setProcessEnvironment(demo.env);
    player.start(QString(ZQ_BENCH_BIN_DIR) + "/ZQ-Player", { "--instance", "Nougat64" });
    double peak = -1;
    if (!zqbench::waitForLog(demo, "GUEST: init: boot completed")
        || !zqbench::waitForLog(demo, "Initialization complete")) {
        *failure = "the player did not boot its guest";
    } else {
        zqbench::GuestLine guest(demo.env.value("WYR_GUEST_CONTROL"), 2000);
        guest.command("hcall onActivityDisplayed [\"com.example.game\", \"Main\"]", 2000);
        if (!zqbench::waitForLog(demo, "endPlayback: G completed", std::chrono::seconds(300)))
            *failure = "the macro did not play to its end";
        else
            peak = zqtest::statusKb(player.processId(), "VmHWM") / 1024.0;
    }
    player.kill();
    player.waitForFinished(10000);
    return peak;
}

void BM_PeakWhilePlayingALongMacroBesideOneEvent(benchmark::State& state)
{
    xplLibInit(nullptr, "/dev/null");
    zqbench::Demo demo("macromem");
    if (!demo.prepared) {
        state.SkipWithError("tools/run --prepare-only failed");
        return;
    }
    const char* failure = nullptr;
    double oneMb = 0, longMb = 0, capMb = 0;
    size_t capEvents = 0;
    for (auto _ : state) {
        if (storeMacro(demo, 1) == 1)
            oneMb = playedPeakMb(demo, &failure);
        if (!failure && storeMacro(demo, zqbench::sized<size_t>(kLongMacroEvents, 2000)) != 0)
            longMb = playedPeakMb(demo, &failure);
        if (!failure && !zqbench::smoke() && (capEvents = storeMacro(demo, 0)) != 0)
            capMb = playedPeakMb(demo, &failure);
    }
    if (failure || oneMb <= 0 || longMb <= 0) {
        state.SkipWithError(failure ? failure : "a macro could not be stored");
        return;
    }
    state.counters["one_event_peak_mb"] = oneMb;
    state.counters["long_macro_added_mb"] = longMb - oneMb;
    state.counters["at_cap_events"] = double(capEvents);
    state.counters["at_cap_peak_mb"] = capMb;
    state.counters["ratio"] = zqbench::ratio(longMb, oneMb);
    zqbench::goalAtMost(state, "long_macro_peak_mb", longMb, kGoalPeakMb);
    zqbench::reportLoad(state);
}
BENCHMARK(BM_PeakWhilePlayingALongMacroBesideOneEvent)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

} // namespace
