// The macro engine: recording through the taps, playback timing on the engine clock, stops,
// merged macros, the deferred reload, shortcuts and the start-up macro.
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTranslator>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <limits>
#include <mutex>
#include <set>
#include <thread>
#include <tuple>
#include <vector>

#include "MnsFakeRoot.h"
#include "MnsTestSupport.h"
#include "common/HangBound.h"
#include "common/LogCapture.h"
#include "conf/Conf.h"
#include "imap/Imap.h"
#include "mns/MnsBackend.h"
#include "mns/MnsState.h"
#include "mns/list/MnsImportRun.h"
#include "mns/list/MnsMacroViewModel.h"
#include "mns/playback/MnsPlayback.h"
#include "mns/store/MnsStore.h"
#include "ui/Ui.h"
#include "ui/UiLibState.h"
#include "xpl/Xerr.h"
#include "xpl/proc/Xthr.h"

#include <sys/inotify.h>
#include <unistd.h>

namespace
{

constexpr int kVkA = 0x41;

std::string keyEventsFile(const std::vector<std::pair<const char*, int64_t>>& keys)
{
    QJsonArray events;
    for (const auto& [key, t] : keys)
        events.append(
            QJsonObject { { "EventType", "KeyDown" }, { "KeyName", key }, { "Timestamp", qint64(t) } });
    return QJsonDocument(QJsonObject { { "Events", events } }).toJson().toStdString();
}

// A clock only the test moves, for schedules of more than one thread: every wait of the engine
// tells it the due time it waits for, so the test moves the clock once the threads are waiting.
struct MnsSteppedClock : MnsClock {
    static constexpr int64_t kStartUs = 1000000;
    std::atomic<int64_t> now { kStartUs };
    std::mutex mutex;
    std::condition_variable asked;
    std::set<int64_t> dues; // every due time a wait asked for, in ms after the start

    int64_t nowUs() override { return now.load(); }
    bool advanceTo(int64_t dueUs) override
    {
        {
            std::lock_guard lock(mutex);
            dues.insert((dueUs - kStartUs) / 1000);
        }
        asked.notify_all();
        return false; // the wait waits until the test moves the clock
    }
    // Whether a wait for dueMs (after the start) began.
    bool waitForWaiter(int64_t dueMs)
    {
        std::unique_lock lock(mutex);
        return asked.wait_for(lock, zqtest::hangBound(), [&] { return dues.count(dueMs) != 0; });
    }
    // Moves the clock to atMs after the start and wakes the engine's waits.
    void moveTo(int64_t atMs)
    {
        now = kStartUs + atMs * 1000;
        MnsState& s = mnsState();
        std::lock_guard lock(s.mutex);
        s.condition.notify_all();
    }
};

// Waits until every playback and timer thread has ended (the threads say so under the lock).
void waitForPlaybackEnd()
{
    MnsState& s = mnsState();
    std::unique_lock lock(s.mutex);
    s.condition.wait(lock, [&] { return s.playbackThreads == 0; });
    lock.unlock();
    QCoreApplication::processEvents(); // the QML calls the threads queued to this thread
}

// The played events as (ms after the first, JSON) pairs.
std::vector<std::pair<int64_t, std::string>> timeline(const std::vector<MnsPlayRecorder::Played>& played)
{
    std::vector<std::pair<int64_t, std::string>> out;
    for (const auto& p : played)
        out.emplace_back((p.atUs - played.front().atUs) / 1000, p.json);
    return out;
}

std::string keyDown(const char* name)
{
    return std::string(R"({"EventType":"KeyDown","KeyName":")") + name + R"(","Timestamp":)";
}

// Stops the playback (from another thread, as the top bar does) once an event was played. The
// stop is asked once and joined when the observer goes: a stop still on its way would end the
// next test's playback.
struct StopOnFirst : MnsPlayObserver {
    MnsPlayRecorder* inner;
    std::thread stopper; // started by the playback thread, joined by the test's
    ~StopOnFirst()
    {
        if (stopper.joinable())
            stopper.join();
    }
    void played(const MnsInputEvent& event, bool release) override
    {
        inner->played(event, release);
        if (!release && !stopper.joinable())
            stopper = xthrStart("mns-test-stop", mnsStopMacro);
    }
};

// Merged macros M0 .. M<count - 1>, each running the next one `fanOut` times in one step, the
// last running `leaf`; names(i) gives the stored name of Mi.
QJsonArray mergeChain(int count, int fanOut, const QString& leaf, double acceleration = 1.0)
{
    QJsonArray records;
    for (int i = 0; i < count; ++i) {
        const QString next = i + 1 < count ? QString("M%1").arg(i + 1) : leaf;
        QStringList runs;
        for (int k = 0; k < fanOut; ++k)
            runs.append(next);
        records.append(mnsIndexRecord(QString("M%1").arg(i), { mnsMergeStep(runs, 1, 0, 0, acceleration) }));
    }
    return records;
}

// For its scope the key names are a language's in which Home is called "Pos1".
class HomeIsPos1 : public QTranslator
{
public:
    HomeIsPos1()
    {
        QCoreApplication::installTranslator(this);
        uiRetranslateKeyNames();
    }
    ~HomeIsPos1() override
    {
        QCoreApplication::removeTranslator(this);
        uiRetranslateKeyNames();
    }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return QString(context) == "QObject" && QString(source) == "Home" ? QStringLiteral("Pos1")
                                                                          : QString();
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class MnsEngine : public MnsTest
{
protected:
    void SetUp() override
    {
        MnsTest::SetUp();
        mnsSetClock(&clock_);
        mnsSetPlayObserver(&played_);
        mnsInit("Nougat64", nullptr);
        mnsState().qmlRoot = &root_;
    }
    void TearDown() override
    {
        mnsStopMacro();
        EXPECT_TRUE(mnsSettleLongWork());
        waitForPlaybackEnd();
        mnsState().qmlRoot = nullptr;
        mnsSetPlayObserver(nullptr);
        mnsSetClock(nullptr);
        MnsTest::TearDown();
    }
    // Writes the index and reloads the engine's list.
    void store(const QJsonArray& records)
    {
        put("MetaData.json", mnsIndexFile(records));
        mnsReloadMacroList();
    }
    void playAndWait(const std::string& name)
    {
        mnsPlayMacro(name);
        waitForPlaybackEnd();
    }

    MnsVirtualClock clock_;
    MnsPlayRecorder played_;
    MnsFakeRoot root_;
};

TEST_F(MnsEngine, RecordingCutsPausesAndStoresMacroOne)
{
    mnsStartRecording();
    EXPECT_EQ(root_.calls(), (QStringList { "fTopbarMacroControlVisibility(true,true,true)" }));
    clock_.advanceMs(100);
    mnsHandleKey(kVkA, true);
    clock_.advanceMs(50);
    mnsHandleMouse(512, 1, 1, 10.0f, 10.0f, 0); // a move with the left button up: not recorded
    mnsHandleMouse(513, 1, 1, 12.345f, 99.999f, 0);
    clock_.advanceMs(50);
    mnsHandleMouse(512, 1, 1, 13.0f, 50.0f, 0);
    mnsPauseResumeRecording();
    clock_.advanceMs(10000);
    mnsHandleKey(kVkA, false); // while paused: not recorded
    mnsPauseResumeRecording();
    clock_.advanceMs(1000);
    mnsHandleUiEvent("UiHome");
    mnsRecordGamepadAnalog(7, 1, 2, 3, 4, 5, 6, 8);
    mnsStopMacro();
    ASSERT_TRUE(mnsSettleLongWork());

    const MnsEventList events = mnsLoadMacroEvents("Macro (1)");
    std::vector<std::string> got;
    for (const auto& e : events)
        got.push_back(mnsCompact(e->toJson()));
    EXPECT_EQ(got,
        (std::vector<std::string> {
            R"({"EventType":"KeyDown","KeyName":"A","Timestamp":100})",
            R"({"Delta":0,"EventType":"MouseDown","Timestamp":150,"X":12.34,"Y":99.99})",
            R"({"Delta":0,"EventType":"MouseMove","Timestamp":200,"X":13,"Y":50})",
            R"({"EventType":"UiHome","Timestamp":1200})",
            R"({"Buttons":1,"EventType":"GamepadAnalog","LeftStickX":4,"LeftStickY":5,"LeftTrigger":2,)"
            R"("PacketNumber":7,"RightStickX":6,"RightStickY":8,"RightTrigger":3,"Timestamp":1200})",
        }));
    const MnsMacroViewModel& list = *mnsState().macroList;
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.at(0).Name, "Macro (1)");
    EXPECT_TRUE(list.at(0).isNew);
    EXPECT_EQ(mnsLoadMacroMetadata().size(), 1u);
    EXPECT_TRUE(root_.calls().contains("fOpenMacroManagerWindow()"));

    // An empty recording stores nothing; a second one is Macro (2).
    root_.clear();
    mnsStartRecording();
    mnsStopMacro();
    ASSERT_TRUE(mnsSettleLongWork());
    EXPECT_EQ(root_.calls(),
        (QStringList { "fTopbarMacroControlVisibility(true,true,true)",
            "fTopbarMacroControlVisibility(false,false,false)", "fOpenMacroManagerWindow()",
            "fShowMacroMessageToast(5)" }));
    mnsStartRecording();
    mnsHandleImeText("hi");
    mnsStopMacro();
    ASSERT_TRUE(mnsSettleLongWork());
    EXPECT_EQ(mnsState().macroList->at(1).Name, "Macro (2)");
}

// A recording the store does not take says so (and why, when the file system said it) and is not
// listed, and leaves no file: when the
// index cannot be read (its events file, written first, goes again), on a full disk and in a
// read-only folder.
TEST_F(MnsEngine, ARecordingThatCannotBeStoredSaysSoAndIsNotListed)
{
    zqtest::FullDisk disk;
    ZQ_NEED_FULL_DISK(disk);
    for (const auto failure :
        { MnsStoreRefusal::IndexUnreadable, MnsStoreRefusal::DiskFull, MnsStoreRefusal::FolderReadOnly }) {
        SCOPED_TRACE(failure);
        const std::string where = failure == MnsStoreRefusal::DiskFull ? disk.path() : folder();
        std::filesystem::create_directories(where);
        zqtest::writeFile(where + "/MetaData.json", mnsIndexFile({}));
        mnsSetMacroFolder(where);
        mnsReloadMacroList();
        {
            MnsStoreRefusal refusal(failure, where, disk);
            ASSERT_TRUE(refusal.started()) << refusal.why();
            mnsStartRecording();
            mnsHandleKey(kVkA, true);
            root_.clear();
            mnsStopMacro();
            ASSERT_TRUE(mnsSettleLongWork());
        }
        // Told why when the file system said it.
        const QString told = failure == MnsStoreRefusal::IndexUnreadable ? "fShowMacroMessageToast(18)"
            : failure == MnsStoreRefusal::DiskFull
            ? QString("fShowMacroNotSavedToast(%1,false)").arg(XERR_NOSPC)
            : QString("fShowMacroNotSavedToast(%1,false)").arg(geteuid() == 0 ? XERR_ROFS : XERR_ACCES);
        EXPECT_EQ(root_.calls(),
            (QStringList {
                "fTopbarMacroControlVisibility(false,false,false)", "fOpenMacroManagerWindow()", told }));
        EXPECT_EQ(mnsState().macroList->count(), 0);
        EXPECT_FALSE(std::filesystem::exists(where + "/Macro (1).json"));
    }
    mnsSetMacroFolder(folder());
}

TEST_F(MnsEngine, RecordingStartsOnlyFromIdle)
{
    mnsStartRecording();
    clock_.advanceMs(10);
    mnsHandleKey(kVkA, true);
    mnsStartRecording(); // refused: the recording and its event stay
    EXPECT_FALSE(mnsCanOpenMacroManager());
    mnsStopMacro();
    ASSERT_TRUE(mnsSettleLongWork());
    EXPECT_EQ(mnsLoadMacroEvents("Macro (1)").size(), 1u);
    EXPECT_TRUE(mnsCanOpenMacroManager());
}

// A recording stops at what its file may hold (here a byte cap of about 30 gamepad events) and
// tells the user why; what it stored reads back whole. A key the key-name table cannot name is
// left out of it: a file holding it could not be read back.
TEST_F(MnsEngine, ARecordingStopsAtWhatItsFileMayHoldAndSaysSo)
{
    mnsSetMaxFileBytesForTest(30 * 300);
    mnsStartRecording();
    mnsHandleKey(0, true); // no name
    for (int i = 0; i < 100; ++i) {
        clock_.advanceMs(5);
        mnsRecordGamepadAnalog(uint32_t(1000000 + i), 65535, 255, 255, -32768, 32767, -32768, 32767);
    }
    zqtest::LogCapture log;
    QCoreApplication::processEvents(); // the stop the full recording posted
    ASSERT_TRUE(mnsSettleLongWork());
    EXPECT_TRUE(log.contains("the recording reached what a macro file may hold")) << log.text();
    const QStringList calls = root_.calls();
    EXPECT_LT(calls.indexOf("fOpenMacroManagerWindow()"), calls.indexOf("fShowMacroMessageToast(16)"))
        << calls.join(" ").toStdString();
    EXPECT_TRUE(mnsCanOpenMacroManager());
    bool read = false;
    const MnsEventList events = mnsLoadMacroEvents("Macro (1)", &read);
    EXPECT_TRUE(read);
    EXPECT_GT(events.size(), 20u);
    EXPECT_LT(events.size(), 100u);
    EXPECT_LE(zqtest::readFile(file("Macro (1).json")).size(), size_t(mnsMaxFileBytes()));
    EXPECT_NE(dynamic_cast<const MnsGamepadAnalogEvent*>(events.front().get()), nullptr);
    mnsSetMaxFileBytesForTest(0);

    // The next recording starts empty and is not full.
    root_.clear();
    mnsStartRecording();
    mnsRecordGamepadAnalog(1, 0, 0, 0, 0, 0, 0, 0);
    mnsStopMacro();
    ASSERT_TRUE(mnsSettleLongWork());
    EXPECT_FALSE(root_.calls().contains("fShowMacroMessageToast(16)"));
    EXPECT_EQ(mnsLoadMacroEvents("Macro (2)").size(), 1u);
}

// A macro whose events cannot be read, alone or in a merged macro, plays nothing and is told as
// such, never as played.
TEST_F(MnsEngine, AMacroThatCannotBeReadIsToldAndNotPlayed)
{
    put("A.json", keyEventsFile({ { "A", 0 } }));
    put("Bad.json", "{\"Events\": [{\"EventType\": \"IME\", \"Msg\": \"\xc3\x28\"}]}");
    store({ mnsIndexRecord("A"), mnsIndexRecord("Bad"),
        mnsIndexRecord("M", { mnsMergeStep({ "A", "Bad" }, 1, 0, 0, 1) }),
        mnsIndexRecord("Ghost", { mnsMergeStep({ "A", "Nobody" }, 1, 0, 0, 1) }) });
    // clang-format off
    const std::tuple<const char*, const char*, const char*> cases[] = {
        { "Bad", "Bad", "Bad.json is no JSON: invalid UTF8 string" },
        { "M", "Bad", "Bad.json is no JSON: invalid UTF8 string" },
        { "Ghost", "Nobody", "Ghost runs Nobody, which is no stored macro" },
    };
    // clang-format on
    for (const auto& [name, unread, why] : cases) {
        SCOPED_TRACE(name);
        root_.clear();
        zqtest::LogCapture log;
        playAndWait(name);
        EXPECT_TRUE(played_.take().empty());
        EXPECT_TRUE(root_.calls().contains(QString("fShowMacroNotReadToast(%1)").arg(unread)))
            << root_.calls().join(" ").toStdString();
        EXPECT_TRUE(log.contains(why)) << log.text();
        EXPECT_TRUE(log.contains(
            std::string("endPlayback: ") + name + " not played: the events of " + unread + " cannot be read"))
            << log.text();
        EXPECT_FALSE(log.contains("completed")) << log.text();
        EXPECT_FALSE(mnsIsPlayingOrSyncing());
    }
    playAndWait("A");
    EXPECT_EQ(played_.take().size(), 1u);
}

// The start-up reads the index once: the list and the check of the files beside it share it.
TEST_F(MnsEngine, TheStartUpReadsTheIndexOnce)
{
    put("A.json", keyEventsFile({ { "A", 0 } }));
    put("MetaData.json", mnsIndexFile({ mnsIndexRecord("A"), mnsIndexRecord("B") }));
    const int watch = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, file("MetaData.json").c_str(), IN_OPEN), 0);
    zqtest::LogCapture log;
    mnsInit("Nougat64", nullptr);
    mnsState().qmlRoot = &root_;
    int opens = 0;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t got; (got = read(watch, buffer, sizeof buffer)) > 0;)
        for (char* at = buffer; at < buffer + got;
             at += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(at)->len)
            opens += (reinterpret_cast<inotify_event*>(at)->mask & IN_OPEN) != 0;
    close(watch);
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(mnsListNames(), (QStringList { "A", "B" }));
    EXPECT_TRUE(log.contains("the macro B of the index has no events file")) << log.text();
}

TEST_F(MnsEngine, PlaybackTimingOnTheEngineClock)
{
    put("A.json", keyEventsFile({ { "A", 0 }, { "B", 1000 }, { "C", 2500 } }));
    struct Case {
        double acceleration;
        std::vector<int64_t> expectedMs;
    };
    // clang-format off
    const Case cases[] = { { 1.0, { 0, 1000, 2500 } }, { 2.0, { 0, 500, 1250 } }, { 0.5, { 0, 2000, 5000 } },
        { 3.0, { 0, 333, 833 } } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.acceleration);
        QJsonObject record = mnsIndexRecord("A");
        record["Acceleration"] = c.acceleration;
        store({ record });
        playAndWait("a"); // names are looked up without regard to case
        const auto got = timeline(played_.take());
        ASSERT_EQ(got.size(), 3u);
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ(got[i].first, c.expectedMs[i]);
    }
    // clang-format on
}

TEST_F(MnsEngine, LoopsAndIntervals)
{
    put("A.json", keyEventsFile({ { "A", 0 }, { "B", 100 } }));
    QJsonObject record = mnsIndexRecord("A");
    record["LoopIterations"] = 3;
    record["LoopInterval"] = 2;
    store({ record });
    playAndWait("A");
    const auto got = timeline(played_.take());
    std::vector<int64_t> at;
    for (const auto& g : got)
        at.push_back(g.first);
    EXPECT_EQ(at, (std::vector<int64_t> { 0, 100, 2100, 2200, 4200, 4300 }));
    QStringList passes;
    for (const QString& call : root_.calls())
        if (call.startsWith("fTopbarMacroControlIterationUpdate"))
            passes.append(call);
    EXPECT_EQ(passes,
        (QStringList { "fTopbarMacroControlIterationUpdate(1)", "fTopbarMacroControlIterationUpdate(2)",
            "fTopbarMacroControlIterationUpdate(3)" }));
    EXPECT_EQ(root_.calls().last(), "fOpenMacroManagerWindow()");
}

TEST_F(MnsEngine, MergedMacroPlaysItsStepsWithTheirSpeeds)
{
    put("A.json", keyEventsFile({ { "A", 0 }, { "A", 300 } }));
    put("B.json", keyEventsFile({ { "B", 0 } }));
    put("C.json", keyEventsFile({ { "C", 0 }, { "C", 150 } }));
    QJsonObject merged = mnsIndexRecord(
        "M", { mnsMergeStep({ "A", "B" }, 2, 1, 3, 2.0), mnsMergeStep({ "C" }, 1, 0, 0, 1.0) });
    merged["Acceleration"] = 1.5;
    store({ mnsIndexRecord("A"), mnsIndexRecord("B"), mnsIndexRecord("C"), merged });
    playAndWait("M");
    const auto got = timeline(played_.take());
    // clang-format off
    const std::vector<std::pair<int64_t, const char*>> expected = {
        { 0, "A" }, { 100, "A" }, { 100, "B" }, // speed 3
        { 1100, "A" }, { 1200, "A" }, { 1200, "B" }, // after the 1 s interval
        { 4200, "C" }, { 4300, "C" }, // after the 3 s delay, speed 1.5
    };
    // clang-format on
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].first, expected[i].first) << i;
        EXPECT_EQ(got[i].second.rfind(keyDown(expected[i].second), 0), 0u) << got[i].second;
    }
    QStringList names;
    for (const QString& call : root_.calls())
        if (call.startsWith("fTopbarMacroControlNameUpdate"))
            names.append(call);
    EXPECT_EQ(names.first(), "fTopbarMacroControlNameUpdate(M,A)");
    EXPECT_EQ(names.last(), "fTopbarMacroControlNameUpdate(M,C)");
}

// A merged macro unified plays on the merged macro's own schedule: the times in its events file
// are those the merged playback played at, and played again (its passes looped) it plays the
// same. Speeds multiply down the chain; loops, intervals and delays count at every level.
TEST_F(MnsEngine, AUnifiedMacroPlaysOnTheMergedMacrosSchedule)
{
    put("A.json", keyEventsFile({ { "A", 0 }, { "B", 6000 } }));
    put("B.json", keyEventsFile({ { "C", 100 } }));
    put("C.json", keyEventsFile({ { "D", 0 }, { "E", 250 }, { "F", 1001 } }));
    put("E.json", keyEventsFile({}));
    const QJsonArray plain { mnsIndexRecord("A"), mnsIndexRecord("B"), mnsIndexRecord("C"),
        mnsIndexRecord("E") };
    auto withSettings = [](QJsonObject record, double acceleration, int loops, int interval) {
        record["Acceleration"] = acceleration;
        record["LoopIterations"] = loops;
        record["LoopInterval"] = interval;
        return record;
    };
    struct Case {
        const char* what;
        QJsonArray merged; // the first record is the macro played
        std::vector<int64_t> expectedMs; // empty: only compared with the merged playback
    };
    // clang-format off
    const Case cases[] = {
        { "speeds multiply: M1 runs M2 at x2, M2 runs A at x3",
            { mnsIndexRecord("M1", { mnsMergeStep({ "M2" }, 1, 0, 0, 2.0) }),
              mnsIndexRecord("M2", { mnsMergeStep({ "A" }, 1, 0, 0, 3.0) }) }, { 0, 1000 } },
        { "the macro's own speed, and a delay after its last event before its next pass",
            { withSettings(mnsIndexRecord("M", { mnsMergeStep({ "B" }, 1, 0, 5, 1.0) }), 2.0, 2, 1) },
            { 50, 6100 } },
        { "loops, intervals and delays at two levels, an empty macro between",
            { mnsIndexRecord("M", { mnsMergeStep({ "N", "E", "B" }, 2, 3, 1, 2.0),
                                    mnsMergeStep({ "C" }, 3, 2, 4, 0.5) }),
              mnsIndexRecord("N", { mnsMergeStep({ "C", "C" }, 2, 1, 2, 1.5) }) }, {} },
        { "odd times at speeds whose quotients truncate",
            { withSettings(mnsIndexRecord("M", { mnsMergeStep({ "C", "A" }, 2, 0, 0, 3.0),
                                                 mnsMergeStep({ "N" }, 1, 0, 0, 0.7) }), 1.5, 3, 0),
              mnsIndexRecord("N", { mnsMergeStep({ "C" }, 2, 1, 0, 1.1) }) }, {} },
    };
    // clang-format on
    auto playTimes = [&](const char* name) {
        const int64_t start = clock_.nowUs();
        playAndWait(name);
        std::vector<int64_t> at;
        for (const MnsPlayRecorder::Played& p : played_.take())
            at.push_back((p.atUs - start) / 1000);
        return at;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QJsonArray index = plain;
        for (const QJsonValue& record : c.merged)
            index.append(record);
        store(index);
        const char* name = c.merged.at(0).toObject().value("Name").toString() == "M1" ? "M1" : "M";
        const std::vector<int64_t> merged = playTimes(name);
        ASSERT_FALSE(merged.empty());
        if (!c.expectedMs.empty())
            EXPECT_EQ(merged, c.expectedMs);

        root_.clear();
        mnsState().backend->onMacroUnify(name, false);
        ASSERT_TRUE(mnsSettleLongWork());
        ASSERT_EQ(root_.calls(), QStringList { "fShowMacroMessageToast(12)" });
        const std::vector<int64_t> written = mnsEventTimes(mnsLoadMacroEvents(name));
        ASSERT_LE(written.size(), merged.size());
        EXPECT_EQ(written, std::vector<int64_t>(merged.begin(), merged.begin() + written.size()));
        mnsReloadMacroList(); // as the next start reads it
        EXPECT_EQ(playTimes(name), merged);
    }
}

// An index file from elsewhere: how its merged macros are judged when the list loads. A
// fan-out of the same macro must cost one look, not one per path.
TEST_F(MnsEngine, MergedMacrosThatRunThemselvesOrNestTooDeepAreLeftOutSayingWhy)
{
    QJsonArray fanned = mergeChain(15, 8, "P");
    fanned.append(mnsIndexRecord("P"));
    QJsonArray deep = mergeChain(20, 1, "P");
    deep.append(mnsIndexRecord("P"));
    QJsonArray cycle { mnsIndexRecord("A", { mnsMergeStep({ "B" }, 1, 0, 0, 1) }),
        mnsIndexRecord("B", { mnsMergeStep({ "P", "a" }, 1, 0, 0, 1) }),
        mnsIndexRecord("C", { mnsMergeStep({ "A" }, 1, 0, 0, 1) }),
        mnsIndexRecord("Self", { mnsMergeStep({ "SELF" }, 1, 0, 0, 1) }), mnsIndexRecord("P") };
    struct Case {
        const char* what;
        QJsonArray index;
        int kept;
        QStringList refused;
        const char* why;
    };
    // clang-format off
    const Case cases[] = {
        { "16 records, each running the next 8 times", fanned, 16, {}, nullptr },
        { "a chain of 21 macros", deep, 16, { "M0", "M1", "M2", "M3", "M4" },
            "its merged macros nest deeper than a macro may" },
        { "cycles, and a macro running one", cycle, 1, { "A", "B", "C", "Self" }, "it runs itself" },
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        zqtest::LogCapture log;
        store(c.index);
        const QStringList kept = mnsListNames();
        EXPECT_EQ(kept.size(), c.kept);
        for (const QString& name : c.refused) {
            EXPECT_FALSE(kept.contains(name)) << name.toStdString();
            EXPECT_TRUE(log.contains("refused the merged macro " + name.toStdString() + ": " + c.why))
                << log.text();
        }
    }
}

// A stop reaches a playback in the middle of a run whose loops multiply to 8^14 passes.
TEST_F(MnsEngine, AStopEndsAFannedOutMergedRunAtOnce)
{
    put("P.json", keyEventsFile({ { "A", 0 } }));
    QJsonArray fanned = mergeChain(15, 8, "P");
    fanned.append(mnsIndexRecord("P"));
    store(fanned);
    StopOnFirst stopper;
    stopper.inner = &played_;
    mnsSetPlayObserver(&stopper);
    playAndWait("M0");
    mnsSetPlayObserver(&played_);
    const auto got = played_.take();
    ASSERT_FALSE(got.empty());
    EXPECT_TRUE(got.back().release);
}

// Speeds multiply down a merge chain: 0.01 eight times over is 1e-16, and an event at 1 s is then
// due later than any clock can count. It plays (at the latest time), it does not overflow.
TEST_F(MnsEngine, SpeedsMultipliedPastAnyIntegerSaturateTheDueTime)
{
    put("P.json", keyEventsFile({ { "A", 0 }, { "B", 1000 } }));
    QJsonArray chain = mergeChain(8, 1, "P", 0.01);
    chain.append(mnsIndexRecord("P"));
    store(chain);
    playAndWait("M0");
    const auto got = played_.take();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1].atUs, std::numeric_limits<int64_t>::max() / 2);
}

TEST(MnsPlaybackDue, DueTimesSaturate)
{
    constexpr int64_t kLatest = std::numeric_limits<int64_t>::max() / 2;
    struct Case {
        int64_t startUs;
        int64_t timestampMs;
        double acceleration;
        int64_t dueUs;
    };
    // clang-format off
    const Case cases[] = {
        { 1000000, 1000, 2.0, 1500000 },
        { 1000000, 1001, 3.0, 1333000 }, // truncated to whole ms
        { 1000000, 0, 1e-300, 1000000 },
        { 1000000, 864000000, 5e-324, kLatest }, // the quotient is infinite
        { 1000000, 864000000, 1e-16, kLatest },
        { kLatest - 10, 1, 1.0, kLatest },
        { 1000000, -5, 1.0, 1000000 }, // never before the pass start
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(mnsScheduleDueUs(c.startUs, mnsScheduleOffsetMs(c.timestampMs, c.acceleration)), c.dueUs)
            << c.startUs << " " << c.timestampMs << " " << c.acceleration;
}

TEST_F(MnsEngine, UnknownNamesAreRefusedBeforeAnyStateChange)
{
    store({ mnsIndexRecord("A") });
    root_.clear();
    zqtest::LogCapture log;
    mnsPlayMacro("Nobody");
    EXPECT_TRUE(log.contains("Nobody is no stored macro")) << log.text();
    EXPECT_FALSE(mnsIsPlayingOrSyncing());
    EXPECT_TRUE(root_.calls().isEmpty());

    // A start-up name no stored macro has (a record the index refused, a macro gone) plays
    // nothing else and is told as a macro that cannot be read.
    for (const char* name : { "Deleted", "A (1)" }) {
        SCOPED_TRACE(name);
        confSetString("wyr.startup_macro", name);
        log.clear();
        root_.clear();
        mnsPlayStartupMacro();
        EXPECT_TRUE(log.contains(std::string(name) + " is no stored macro; nothing plays")) << log.text();
        EXPECT_FALSE(mnsIsPlayingOrSyncing());
        EXPECT_EQ(root_.calls(), QStringList { QString("fShowMacroNotReadToast(%1)").arg(name) });
    }
}

// The start-up name names its macro by the name rule: in another case too.
TEST_F(MnsEngine, StartupMacroPlays)
{
    put("A.json", keyEventsFile({ { "A", 0 } }));
    store({ mnsIndexRecord("A") });
    for (const char* name : { "A", "a" }) {
        SCOPED_TRACE(name);
        confSetString("wyr.startup_macro", name);
        mnsPlayStartupMacro();
        waitForPlaybackEnd();
        EXPECT_EQ(played_.take().size(), 1u);
    }
}

class MnsEngineSteady : public MnsEngine
{
protected:
    void SetUp() override
    {
        MnsEngine::SetUp();
        mnsSetClock(nullptr); // real waits: a stop must cut them short
    }
};

TEST_F(MnsEngineSteady, StopDuringALongWaitEndsAtOnceAndReleasesHeldInput)
{
    put("A.json", keyEventsFile({ { "A", 0 }, { "B", 30000 } }));
    store({ mnsIndexRecord("A") });
    // The stop comes from the top bar while the pass waits 30 s for its next event.
    StopOnFirst stopper;
    stopper.inner = &played_;
    mnsSetPlayObserver(&stopper);
    playAndWait("A");
    mnsSetPlayObserver(&played_);
    const auto got = played_.take();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].json.rfind(keyDown("A"), 0), 0u);
    EXPECT_TRUE(got[1].release);
    EXPECT_EQ(got[1].json.rfind(R"({"EventType":"KeyUp","KeyName":"A")", 0), 0u) << got[1].json;
    EXPECT_EQ(root_.calls().last(), "fOpenMacroManagerWindow()");
}

// The loop timer and the passes run on threads of their own: each pass starts where the last
// ended, and the timer cuts the pass it falls into, whose held keys are let go then.
class MnsEngineStepped : public MnsEngine
{
protected:
    void SetUp() override
    {
        MnsEngine::SetUp();
        mnsSetClock(&clock);
    }
    MnsSteppedClock clock;
};

TEST_F(MnsEngineStepped, TimedPlaybackEndsByItsTimer)
{
    put("A.json", keyEventsFile({ { "A", 0 }, { "B", 300 } }));
    QJsonObject record = mnsIndexRecord("A");
    record["LoopType"] = "TillTime";
    record["LoopDuration"] = 1;
    record["DoNotShowWindowOnFinish"] = true;
    store({ record });
    mnsPlayMacro("A");
    // Passes start at 0, 300, 600 and 900 ms; the timer is due at 1000 ms.
    ASSERT_TRUE(clock.waitForWaiter(1000));
    for (int64_t at : { 300, 600, 900 }) {
        ASSERT_TRUE(clock.waitForWaiter(at)) << at;
        clock.moveTo(at);
    }
    ASSERT_TRUE(clock.waitForWaiter(1200));
    clock.moveTo(1000);
    waitForPlaybackEnd();

    std::vector<std::tuple<int64_t, std::string, bool>> got;
    for (const MnsPlayRecorder::Played& p : played_.take())
        got.emplace_back((p.atUs - MnsSteppedClock::kStartUs) / 1000,
            p.json.substr(0, p.json.find(R"(","Timestamp")")), p.release);
    const std::string a = R"({"EventType":"KeyDown","KeyName":"A)";
    const std::string b = R"({"EventType":"KeyDown","KeyName":"B)";
    const std::string aUp = R"({"EventType":"KeyUp","KeyName":"A)";
    EXPECT_EQ(got,
        (std::vector<std::tuple<int64_t, std::string, bool>> { { 0, a, false }, { 300, b, false },
            { 300, a, false }, { 600, b, false }, { 600, a, false }, { 900, b, false }, { 900, a, false },
            { 1000, aUp, true } }));
    EXPECT_FALSE(mnsIsPlayingOrSyncing());
    for (const QString& call : root_.calls()) {
        EXPECT_FALSE(call.startsWith("fTopbarMacroControlIterationUpdate")) << call.toStdString();
        EXPECT_NE(call, "fOpenMacroManagerWindow()");
    }
}

std::atomic<int> g_restarts { 0 };

TEST_F(MnsEngineSteady, RestartPlayerEndsThePlaybackAndAsksForARestart)
{
    mnsSetHostHooks({ nullptr, nullptr, [] { ++g_restarts; } });
    put("A.json", keyEventsFile({ { "A", 0 }, { "A", 50 } }));
    QJsonObject record = mnsIndexRecord("A");
    record["LoopType"] = "UntilStopped";
    record["RestartPlayer"] = true;
    record["RestartPlayerAfterMinutes"] = 0; // at once
    store({ record });
    playAndWait("A");
    EXPECT_EQ(g_restarts.load(), 1);
    EXPECT_FALSE(mnsIsPlayingOrSyncing());
    EXPECT_FALSE(root_.calls().contains("fOpenMacroManagerWindow()"))
        << root_.calls().join(" ").toStdString();
    mnsSetHostHooks({});
}

TEST_F(MnsEngineSteady, ReloadWaitsForTheEndOfPlayback)
{
    put("A.json", keyEventsFile({ { "A", 0 }, { "A", 30000 } }));
    store({ mnsIndexRecord("A") });
    mnsPlayMacro("A");
    // Another instance stores a macro; its word comes on the IPC thread while the macro plays.
    put("MetaData.json", mnsIndexFile({ mnsIndexRecord("A"), mnsIndexRecord("B") }));
    std::thread(mnsOnAnyMacroChanged).join();
    QCoreApplication::processEvents();
    EXPECT_FALSE(mnsState().macroList->hasMacro("B"));
    EXPECT_TRUE(mnsState().reloadPending.load());
    mnsStopMacro();
    ASSERT_TRUE(mnsSettleLongWork());
    waitForPlaybackEnd();
    QCoreApplication::processEvents();
    EXPECT_FALSE(mnsState().reloadPending.load());
    EXPECT_TRUE(mnsState().macroList->hasMacro("B"));
}

TEST_F(MnsEngine, StopOfARecordingRunsAPendingReloadFirst)
{
    mnsStartRecording();
    clock_.advanceMs(5);
    mnsHandleKey(kVkA, true);
    put("MetaData.json", mnsIndexFile({ mnsIndexRecord("FromElsewhere") }));
    std::thread(mnsOnAnyMacroChanged).join(); // queued to this thread, not yet run
    mnsStopMacro(); // must neither hang nor lose either macro
    ASSERT_TRUE(mnsSettleLongWork());
    const MnsMacroViewModel& list = *mnsState().macroList;
    ASSERT_EQ(list.count(), 2);
    EXPECT_TRUE(list.hasMacro("FromElsewhere"));
    EXPECT_TRUE(list.hasMacro("Macro (1)"));
    EXPECT_EQ(mnsLoadMacroMetadata().size(), 2u);
    QCoreApplication::processEvents(); // the queued reload finds nothing left to do
    EXPECT_EQ(mnsState().macroList->count(), 2);
}

TEST_F(MnsEngine, ShortcutsPlayAndStop)
{
    uiBuildKeyTables();
    const int f2 = int(uiGetKeyIndex("F2"));
    ASSERT_GT(f2, 0);
    put("A.json", keyEventsFile({ { "A", 0 }, { "A", 1000000 } }));
    QJsonObject a = mnsIndexRecord("A");
    a["Shortcut"] = "F2";
    store({ mnsIndexRecord("NoKey"), a });
    mnsSetClock(nullptr); // the macro must still play when the second press comes

    EXPECT_FALSE(mnsHandleShortcutKey(f2, false, true, false)); // Alt alone
    EXPECT_FALSE(mnsHandleShortcutKey(f2, false, false, true)); // Shift alone
    EXPECT_FALSE(mnsHandleShortcutKey(0, false, true, true)); // an empty shortcut matches no key
    EXPECT_FALSE(mnsIsPlayingOrSyncing());
    // Typed into a modal window over the player: the key is that window's and nothing plays.
    imapHoldGuestInput(true);
    EXPECT_FALSE(mnsHandleShortcutKey(f2, false, true, true));
    imapHoldGuestInput(false);
    EXPECT_FALSE(mnsIsPlayingOrSyncing());
    EXPECT_TRUE(mnsHandleShortcutKey(f2, true, true, true)); // Ctrl is not looked at
    EXPECT_TRUE(mnsIsPlayingOrSyncing());
    EXPECT_TRUE(root_.calls().contains("fCloseMacroManagerWindow()"));
    EXPECT_TRUE(mnsHandleShortcutKey(f2, false, true, true)); // again: the top bar stops it
    waitForPlaybackEnd();
    EXPECT_TRUE(root_.calls().contains("fStopMacro()"));
    EXPECT_FALSE(mnsIsPlayingOrSyncing());

    mnsSetShortcutEditingMode(true);
    EXPECT_FALSE(mnsHandleShortcutKey(f2, false, true, true));
    EXPECT_EQ(mnsGetShortcutKeyPressed(), "F2");
    EXPECT_FALSE(mnsIsPlayingOrSyncing());
    mnsSetShortcutEditingMode(false);
    mnsEnableShortcuts(false);
    EXPECT_FALSE(mnsHandleShortcutKey(f2, false, true, true));
    mnsEnableShortcuts(true);
}

// One key plays one macro, on what the index holds (Other took its key in another instance; this
// list does not know it yet), whatever path stores a shortcut: the user's choice of a key another
// macro holds is refused and told; a macro file brought in lands without it, in the index and in
// the list, and the import says so; the key then plays the macro that held it. Keys compare as
// the dispatcher finds them: where Home is called "Pos1", "Pos1" is Home.
TEST_F(MnsEngine, AShortcutIsOneMacrosOnEveryPathThatStoresOne)
{
    uiBuildKeyTables();
    HomeIsPos1 language;
    MnsBackend& backend = *mnsState().backend;
    const auto fileOf = [this](const std::string& name, const char* shortcut) {
        const std::string path = importFile(name + ".json");
        QJsonObject macro
            = QJsonDocument::fromJson(QByteArray::fromStdString(zqtest::readFile(path))).object();
        macro["Shortcut"] = shortcut;
        zqtest::writeFile(path, QJsonDocument(macro).toJson().toStdString());
        return path;
    };
    const auto importAll = [](const std::vector<std::pair<std::string, QString>>& files, bool isNewMacro) {
        std::vector<MnsImportChoice> choices;
        for (const auto& [path, name] : files)
            choices.push_back({ path, name, isNewMacro, nullptr });
        mnsImportInBackground(std::move(choices));
    };
    struct Case {
        const char* what;
        const char* held; // Other's shortcut in the index
        std::function<void()> path;
        const char* without; // the macro left without the key
        const char* key; // the key's name
        const char* plays; // the macro the key plays then
        QStringList told;
    };
    const Case cases[] = {
        { "the shortcut field", "F5",
            [&] { EXPECT_FALSE(backend.updateMacroShortcut(mnsState().macroList->indexOfMacro("A"), "F5")); },
            "A", "F5", "Other", { "fShowMacroMessageToast(19)" } },
        { "the import of a new macro", "F5",
            [&] {
                importAll({ { fileOf("Farm", "F5"), "Farm" } }, true);
            },
            "Farm", "F5", "Other", { "fShowMacroImportWithoutShortcutsToast(1,0,Farm)" } },
        { "an import that replaces a macro", "F5",
            [&] {
                importAll({ { fileOf("A", "F5"), "A" } }, false);
            },
            "A", "F5", "Other", { "fShowMacroImportWithoutShortcutsToast(1,0,A)" } },
        { "the manager's import of one file", "F5",
            [&] { backend.convertAndAddMacro(QString::fromStdString(fileOf("Farm", "F5")), "Farm", true); },
            "Farm", "F5", "Other", { "fShowMacroImportWithoutShortcutsToast(1,0,Farm)" } },
        { "a key named in the language shown", "Home",
            [&] {
                importAll({ { fileOf("Farm", "Pos1"), "Farm" } }, true);
            },
            "Farm", "Home", "Other", { "fShowMacroImportWithoutShortcutsToast(1,0,Farm)" } },
        { "two files of one import", "",
            [&] {
                importAll({ { fileOf("Farm", "F7"), "Farm" }, { fileOf("Mine", "F7"), "Mine" } }, true);
            },
            "Mine", "F7", "Farm", { "fShowMacroImportWithoutShortcutsToast(2,0,Mine)" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* name : { "A", "Other" })
            put(std::string(name) + ".json", keyEventsFile({ { "A", 0 }, { "A", 1000000 } }));
        for (const char* stray : { "Farm.json", "Mine.json" })
            std::filesystem::remove(file(stray));
        store({ mnsIndexRecord("A") });
        QJsonObject other = mnsIndexRecord("Other");
        other["Shortcut"] = c.held;
        ASSERT_EQ(mnsApplyIndexChanges({ { MnsIndexChange::SaveLast, "Other", {}, other } }, {}), 0);
        root_.clear();

        c.path();
        ASSERT_TRUE(mnsSettleLongWork());
        QCoreApplication::processEvents();
        EXPECT_EQ(root_.calls(), c.told);
        const MnsMacroViewModel& list = *mnsState().macroList;
        ASSERT_TRUE(list.hasMacro(c.without));
        EXPECT_EQ(list.at(list.indexOfMacro(c.without)).Shortcut.toStdString(), "");
        for (const std::unique_ptr<MnsMacroInfo>& stored : mnsLoadMacroMetadata())
            if (stored->Name == c.without)
                EXPECT_EQ(stored->Shortcut.toStdString(), "");
            else if (stored->Name == c.plays)
                EXPECT_EQ(uiGetKeyIndex(stored->Shortcut.toStdString()), uiGetKeyIndex(c.key));

        mnsReloadMacroList();
        EXPECT_TRUE(mnsHandleShortcutKey(int(uiGetKeyIndex(c.key)), false, true, true));
        {
            std::lock_guard lock(mnsState().mutex);
            EXPECT_EQ(mnsState().playingName, c.plays);
        }
        mnsStopMacro();
        waitForPlaybackEnd();
    }
}
