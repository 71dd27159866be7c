// Macro playback and recording on their hot paths, each beside a baseline in the same run:
//  - per-event lateness of a 1,000-event macro (a touch every 2 ms), measured at the simulated
//    guest's arrival stamps, beside a thread sleeping to the same absolute due times;
//  - the drift of the last event of a 60-second macro, beside the same sleeping thread;
//  - what the recording tap adds to a key press, beside the key press handed on alone;
//  - the longest the GUI thread is held from a recording's stop until it is stored, over the
//    recording's sizes up to its cap, beside the same thread's longest hold while idle.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <time.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "BenchSupport.h"
#include "SimMachine.h"
#include "conf/Conf.h"
#include "imap/Imap.h"
#include "imap/ImapSeams.h"
#include "imap/key/ImapKeys.h"
#include "mns/Mns.h"
#include "mns/MnsLongWork.h"
#include "mns/MnsState.h"
#include "mns/list/MnsMacroViewModel.h"
#include "mns/store/MnsStore.h"
#include "xpl/Xpl.h"
#include "xpl/time/Xtime.h"

namespace
{

using zqbench::Clock;
using zqbench::elapsedNs;
using zqbench::Samples;

struct Rig {
    Rig()
    {
        xplLibInit(nullptr, "/dev/null");
        xlogSetLevels("*:E");
        confInit("", false);
        static int argc = 1;
        static char name[] = "MnsBench";
        // clang-format off
        static char* argv[] = { name, nullptr };
        app = std::make_unique<QCoreApplication>(argc, argv);
        machine = bootInputGuest();
        imapSetTimerThreadEnabled(false);
        imapLibInit(machine->inp.get(), 1280, 720, 0, 0, 1280, 720);
        folder = std::string(ZQ_BENCH_SCRATCH_DIR) + "/mns";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        mnsSetMacroFolder(folder);
        mnsSetSiblingNotifier([] {});
        mnsInit("bench", nullptr);
    }
    std::unique_ptr<QCoreApplication> app;
    std::unique_ptr<SimVmsgMachine> machine;
    std::string folder;
};

Rig& rig()
{
    static Rig r;
    return r;
}

// A stored macro of touches: a press and a release taking turns, one every stepMs.
void storeTouchMacro(const std::string& name, int events, int stepMs)
{
    QJsonArray list;
    for (int i = 0; i < events; ++i)
        list.append(QJsonObject { { "EventType", i % 2 ? "MouseUp" : "MouseDown" }, { "X", 50 }, { "Y", 50 },
            { "Delta", 0 }, { "Timestamp", i * stepMs } });
    std::ofstream(rig().folder + "/" + name + ".json")
        << QJsonDocument(QJsonObject { { "Events", list } }).toJson().toStdString();
    // Each macro its own creation time: the time is what the index knows a macro by.
    static int stored = 0;
    const QString created = QDateTime(QDate(2024, 1, 1), QTime(0, 0)).addSecs(++stored).toString(QLatin1String(kMnsCreationTimeFormat));
    QJsonObject record { { "Name", QString::fromStdString(name) }, { "Shortcut", "" }, { "CreationTime", created },
        { "LoopType", "TillLoopNumber" }, { "LoopIterations", 1 }, { "LoopDuration", 0 },
        { "LoopInterval", 0 }, { "Acceleration", 1 }, { "DoNotShowWindowOnFinish", true },
        { "RestartPlayer", false }, { "RestartPlayerAfterMinutes", 60 } };
    if (mnsApplyIndexChanges({ { MnsIndexChange::SaveLast, QString::fromStdString(name), {}, record } }, {}) != 0)
        throw std::runtime_error("the macro " + name + " was not stored");
    mnsReloadMacroList();
}

void waitForPlaybackEnd()
{
    MnsState& s = mnsState();
    std::unique_lock lock(s.mutex);
    s.condition.wait(lock, [&] { return s.playbackThreads == 0; });
}

// The baseline: a thread sleeping to absolute steady-clock due times; lateness of each wake.
std::vector<int64_t> sleepSchedule(int events, int stepMs)
{
    std::vector<int64_t> lateUs;
    lateUs.reserve(events);
    const int64_t start = xtimeSteadyUs();
    for (int i = 0; i < events; ++i) {
        const int64_t due = start + int64_t(i) * stepMs * 1000;
        timespec at { time_t(due / 1000000), long(due % 1000000) * 1000 };
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr);
        lateUs.push_back(xtimeSteadyUs() - due);
    }
    return lateUs;
}

// Plays the macro while the baseline runs beside it; the guest's stamps give each touch's
// lateness against its due time, counted from the first touch's arrival.
void playBesideBaseline(const std::string& name, int events, int stepMs, Samples& played, Samples& baseline,
    double* lastLateUs = nullptr, double* lastBaselineUs = nullptr)
{
    GuestSim& sim = rig().machine->sim;
    sim.clearInputRecords();
    const uint64_t target = sim.inputRecordCount() + uint64_t(events);
    std::vector<int64_t> base;
    std::thread beside([&] { base = sleepSchedule(events, stepMs); });
    mnsPlayMacro(name);
    waitForPlaybackEnd();
    beside.join();
    // The last record may still be on its way into the guest when playback ends.
    sim.waitForInputRecords(target, std::chrono::seconds(10));
    std::vector<int64_t> stamps;
    for (const GuestInpRecord& r : sim.inputRecords())
        if (r.type == 2)
            stamps.push_back(r.receivedUs);
    for (size_t i = 0; i < stamps.size(); ++i)
        played.add(double(stamps[i] - stamps.front() - int64_t(i) * stepMs * 1000) * 1000);
    for (int64_t late : base)
        baseline.add(double(late - base.front()) * 1000);
    if (lastLateUs && !stamps.empty())
        *lastLateUs = double(stamps.back() - stamps.front() - int64_t(stamps.size() - 1) * stepMs * 1000);
    if (lastBaselineUs && !base.empty())
        *lastBaselineUs = double(base.back() - base.front());
    if (stamps.size() != size_t(events))
        throw std::runtime_error("the guest received " + std::to_string(stamps.size()) + " of "
            + std::to_string(events) + " touches");
}

void BM_PlaybackLatenessAtGuest(benchmark::State& state)
{
    rig();
    const int touches = zqbench::sized(1000, 50);
    storeTouchMacro("Thousand", touches, 2);
    Samples played, baseline;
    for (auto _ : state)
        playBesideBaseline("Thousand", touches, 2, played, baseline);
    played.report(state, "event_late");
    baseline.report(state, "sleep_late");
    state.counters["p99_ratio"] = zqbench::ratio(played.percentile(0.99), baseline.percentile(0.99));
    zqbench::goalAtMost(state, "event_late_p99_us", played.percentile(0.99) / 1000, 2000);
    zqbench::reportLoad(state);
}

void BM_SixtySecondDrift(benchmark::State& state)
{
    rig();
    const int touches = zqbench::sized(61, 3); // a minute, a second apart
    storeTouchMacro("Minute", touches, 1000);
    Samples played, baseline;
    double last = 0, lastBase = 0;
    for (auto _ : state)
        playBesideBaseline("Minute", touches, 1000, played, baseline, &last, &lastBase);
    zqbench::goalAtMost(state, "last_event_late_ms", last / 1000, 3);
    state.counters["sleep_last_late_ms"] = lastBase / 1000;
    zqbench::reportLoad(state);
}

void BM_RecordingTapBesideKeyAlone(benchmark::State& state)
{
    rig();
    int code = 0;
    ImapKeyNameToCode("F12", &code);
    Samples tap, alone;
    GuestSim& sim = rig().machine->sim;
    // Waits until the guest has taken every record sent so far.
    uint64_t sent = sim.inputRecordCount();
    const uint64_t perPress = [&] {
        const uint64_t before = sim.inputRecordCount();
        imapHandleKey(code, 1);
        imapHandleKey(code, 0);
        sim.waitForInputRecords(before + 1, std::chrono::seconds(5));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return (sim.inputRecordCount() - before) / 2;
    }();
    sent = sim.inputRecordCount();
    auto settle = [&] {
        sent += 2 * perPress;
        while (sim.inputRecordCount() < sent) { }
    };
    mnsStartRecording();
    MnsState& s = mnsState();
    for (auto _ : state) {
        // Both measure a fresh press with the guest idle (a press of a held key is cheaper for
        // the input mapper, and a record sent while the guest still reads the last one waits).
        auto begin = Clock::now();
        mnsHandleKey(code, true);
        tap.add(elapsedNs(begin));
        mnsHandleKey(code, false);
        settle();
        begin = Clock::now();
        imapHandleKey(code, 1);
        alone.add(elapsedNs(begin));
        imapHandleKey(code, 0);
        settle();
        if (tap.size() % 4096 == 0) { // the recording would grow without end
            std::lock_guard lock(s.mutex);
            s.recording->events.clear();
        }
        // clang-format on
    }
    {
        std::lock_guard lock(s.mutex);
        s.recording->events.clear();
    }
    mnsStopMacro(); // nothing recorded: nothing stored
    tap.report(state, "tap");
    alone.report(state, "key_alone");
    zqbench::goalAtMost(state, "tap_adds_p50_us", (tap.percentile(0.5) - alone.percentile(0.5)) / 1000, 5);
    rig().machine->sim.clearInputRecords();
}

// The GUI thread's turns until done() holds: the longest a turn took (what it ran plus the 1 ms
// the loop rests between turns), in nanoseconds.
double longestGuiTurnNs(const std::function<bool()>& done)
{
    double longest = 0;
    Clock::time_point last = Clock::now();
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        longest = std::max(longest, double(elapsedNs(last)));
        last = Clock::now();
    }
    return longest;
}

// A recording of events key presses and releases, as the tap leaves it at the stop.
void fillRecording(int events)
{
    MnsState& s = mnsState();
    std::lock_guard lock(s.mutex);
    s.recording->events.reserve(size_t(events));
    for (int i = 0; i < events; ++i) {
        auto key = std::make_unique<MnsKeyEvent>();
        key->key = 0x41 + i % 26;
        key->down = i % 2 == 0;
        key->Timestamp = i;
        s.recordingBytes += key->writtenBytesBound();
        s.recording->events.push_back(std::move(key));
    }
}

// From the stop of a recording of range(0) events until it is listed: the GUI thread's longest
// turn; beside it the longest turn of the same loop over as long with nothing to do.
void BM_RecordingStopGuiStallBesideIdle(benchmark::State& state)
{
    rig();
    const int events = int(state.range(0));
    Samples stall, stopCall, idle, stored;
    for (auto _ : state) {
        mnsStartRecording();
        fillRecording(events);
        MnsMacroViewModel& list = *mnsState().macroList;
        const int before = list.count();
        // The stop is the first turn: the top bar's click runs it on the GUI thread.
        const Clock::time_point stop = Clock::now();
        mnsStopMacro();
        const double stopNs = double(elapsedNs(stop));
        stopCall.add(stopNs);
        stall.add(
            std::max(stopNs, longestGuiTurnNs([&] { return !mnsLongWorkBusy() && list.count() > before; })));
        const double spanNs = double(elapsedNs(stop));
        stored.add(spanNs);
        const Clock::time_point from = Clock::now();
        idle.add(longestGuiTurnNs([&] { return double(elapsedNs(from)) >= spanNs; }));
    }
    state.counters["events"] = events;
    stall.report(state, "gui_stall");
    stopCall.report(state, "stop_call");
    idle.report(state, "idle_turn");
    stored.report(state, "stop_to_listed");
    zqbench::goalAtMost(state, "gui_stall_max_ms", stall.percentile(1.0) / 1e6, 1000);
    state.counters["stall_to_idle_p50"] = stall.percentile(0.5) / std::max(1.0, idle.percentile(0.5));
}

} // namespace

BENCHMARK(BM_PlaybackLatenessAtGuest)->Iterations(zqbench::sized(3, 1))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SixtySecondDrift)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordingTapBesideKeyAlone)
    ->Iterations(zqbench::sized(200000, 1000))
    ->Unit(benchmark::kNanosecond);
// The curve over the recording's sizes up to its cap of 1,000,000 events.
BENCHMARK(BM_RecordingStopGuiStallBesideIdle)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(300000)
    ->Arg(1000000)
    ->Iterations(zqbench::sized(3, 1))
    ->Unit(benchmark::kMillisecond);
