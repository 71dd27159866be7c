// Long macro work: the GUI thread keeps turning while a large import and export run and while a
// delete flattens the merged macros that run the macro, a kill
// during an import leaves no events file the index does not name, and the index loads in
// creation order however it is ordered.
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTimer>
#include <QUrl>

#include <filesystem>
#include <functional>
#include <unistd.h>

#include "MnsFakeRoot.h"
#include "MnsTestSupport.h"
#include "common/HangBound.h"
#include "common/LogCapture.h"
#include "mns/MnsBackend.h"
#include "mns/MnsLongWork.h"
#include "mns/MnsState.h"
#include "mns/list/MnsMacroViewModel.h"
#include "mns/list/MnsUnifyRun.h"
#include "mns/store/MnsStaging.h"
#include "mns/store/MnsStore.h"

namespace
{

// A macro file as export writes it, of count key presses.
std::string macroFile(int count)
{
    std::vector<int64_t> times;
    for (int i = 0; i < count; ++i)
        times.push_back(i);
    QJsonObject macro = mnsIndexRecord("");
    macro.remove("Name");
    macro.insert("MacroSchemaVersion", 3);
    macro.insert("Events",
        QJsonDocument::fromJson(QByteArray::fromStdString(mnsKeyEventsFile(times))).object()["Events"]);
    return QJsonDocument(macro).toJson().toStdString();
}

std::string readLine(QProcess& child)
{
    while (!child.canReadLine())
        if (!child.waitForReadyRead(zqtest::hangBoundMs()))
            return "(no line: " + child.readAllStandardError().toStdString() + ")";
    return child.readLine().trimmed().toStdString();
}

// The events files of the folder the index does not name.
QStringList unnamedEventsFiles(const std::string& folder)
{
    const QStringList named = [] {
        QStringList names;
        for (const std::unique_ptr<MnsMacroInfo>& info : mnsLoadMacroMetadata())
            names.append(info->Name + ".json");
        return names;
    }();
    QStringList unnamed;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const QString name = QString::fromStdString(entry.path().filename().string());
        if (name.endsWith(".json") && name != "MetaData.json" && !named.contains(name))
            unnamed.append(name);
    }
    unnamed.sort();
    return unnamed;
}

// Names every file a writer of this process left in the staging folder as a writer's that is
// gone (a process that ran and ended): what a kill of this process would leave.
void giveToAGoneWriter(const std::string& staging)
{
    QProcess ended;
    ended.start("true", QStringList {});
    ASSERT_TRUE(ended.waitForStarted(zqtest::hangBoundMs()));
    const std::string goneMark = "-temp-" + std::to_string(ended.processId()) + "-";
    ASSERT_TRUE(ended.waitForFinished(zqtest::hangBoundMs()));
    const std::string ownMark = "-temp-" + std::to_string(getpid()) + "-";
    for (const auto& entry : std::filesystem::directory_iterator(staging)) {
        std::string name = entry.path().filename().string();
        if (const size_t at = name.find(ownMark); at != std::string::npos)
            std::filesystem::rename(entry.path(), staging + "/" + name.replace(at, ownMark.size(), goneMark));
    }
}

} // namespace

class MnsLongWork : public MnsTest
{
protected:
    void SetUp() override
    {
        MnsTest::SetUp();
        put("A.json", mnsKeyEventsFile({ 0 }));
        put("MetaData.json", mnsIndexFile({ mnsIndexRecord("A") }));
        mnsInit("Nougat64", nullptr);
        mnsState().qmlRoot = &root_;
    }
    void TearDown() override
    {
        mnsState().qmlRoot = nullptr;
        MnsTest::TearDown();
    }
    // Runs action, then the GUI thread until the long work it queued ended; the turns the GUI
    // thread's loop made meanwhile (a timer that fires on every turn counts them).
    int turnsWhile(const std::function<void()>& action)
    {
        int turns = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&turns] { ++turns; });
        ticker.start(0);
        action();
        const int atReturn = turns;
        EXPECT_TRUE(mnsSettleLongWork());
        return turns - atReturn;
    }

    MnsFakeRoot root_;
};

// The slots return at once; the GUI thread goes on turning while the worker reads, converts and
// writes tens of thousands of events, and the result reaches the list, the files and the user.
TEST_F(MnsLongWork, TheGuiThreadTurnsWhileALargeImportAndExportRun)
{
    constexpr int kEvents = 10000;
    const std::string in = dir_.path() + "/in/Big.json";
    std::filesystem::create_directories(dir_.path() + "/in");
    zqtest::writeFile(in, macroFile(kEvents));
    MnsBackend& backend = *mnsState().backend;

    const int importTurns
        = turnsWhile([&] { backend.convertAndAddMacro(QString::fromStdString(in), "Big", true); });
    EXPECT_GE(importTurns, 2);
    EXPECT_EQ(mnsLoadMacroEvents("Big").size(), size_t(kEvents));
    EXPECT_TRUE(mnsState().macroList->hasMacro("Big"));

    const std::string out = dir_.path() + "/out";
    std::filesystem::create_directories(out);
    root_.clear();
    const int exportTurns = turnsWhile([&] {
        backend.onMacroExport(QUrl::fromLocalFile(QString::fromStdString(out)), { "Big", "A" });
    });
    EXPECT_GE(exportTurns, 2);
    EXPECT_EQ(root_.calls(), (QStringList { "fShowMacroMessageToast(8)", "fShowMacroMessageToast(8)" }));
    const QJsonObject exported
        = QJsonDocument::fromJson(QByteArray::fromStdString(zqtest::readFile(out + "/Big.json"))).object();
    EXPECT_EQ(exported["Events"].toArray().size(), kEvents);
}

// Work queued behind other work runs in order, each job on the list as its turn finds it; a
// delete asked meanwhile waits for the export of the macro, which writes it whole.
TEST_F(MnsLongWork, WorkQueuedMeanwhileRunsInOrderAndADeleteWaitsForTheExport)
{
    const std::string in = dir_.path() + "/in/Big.json";
    std::filesystem::create_directories(dir_.path() + "/in");
    zqtest::writeFile(in, macroFile(5000));
    MnsBackend& backend = *mnsState().backend;
    const std::string out = dir_.path() + "/out";
    std::filesystem::create_directories(out);
    root_.clear();
    backend.convertAndAddMacro(QString::fromStdString(in), "Big", true);
    backend.onMacroExport(QUrl::fromLocalFile(QString::fromStdString(out)), { "Big" });
    backend.deleteMacroInTurn("Big");
    EXPECT_TRUE(mnsLongWorkBusy());
    EXPECT_FALSE(backend.renameMacroWhenIdle("Other", 0)); // refused and told while work runs
    ASSERT_TRUE(mnsSettleLongWork());
    EXPECT_EQ(
        root_.calls(), (QStringList { "fShowMacroNotSavedToast(0,false)", "fShowMacroMessageToast(8)" }));
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(zqtest::readFile(out + "/Big.json")))
                  .object()["Events"]
                  .toArray()
                  .size(),
        5000);
    EXPECT_EQ(mnsListNames(), QStringList { "A" });
    EXPECT_FALSE(std::filesystem::exists(file("Big.json")));
}

// A delete of a macro that merged macros run flattens them off the GUI thread: the GUI thread
// goes on turning while tens of thousands of events are read and written, and the merged macro
// ends as a plain one holding its run, the index without the deleted macro, nothing told.
TEST_F(MnsLongWork, TheGuiThreadTurnsWhileADeleteFlattensTheMacrosThatRunIt)
{
    constexpr int kEvents = 10000;
    std::vector<int64_t> times;
    for (int i = 0; i < kEvents; ++i)
        times.push_back(i);
    put("Big.json", mnsKeyEventsFile(times));
    put("M.json", mnsKeyEventsFile({}));
    put("MetaData.json",
        mnsIndexFile({ mnsIndexRecord("A"), mnsIndexRecord("Big"),
            mnsIndexRecord("M", { mnsMergeStep({ "Big", "A" }, 2, 0, 0, 1.0) }) }));
    mnsReloadMacroList();
    root_.clear();

    const int turns = turnsWhile([] { mnsState().backend->onMacroDeleteClick("Big"); });
    EXPECT_GE(turns, 2);
    EXPECT_EQ(root_.calls(), QStringList());
    EXPECT_EQ(mnsListNames(), (QStringList { "A", "M" }));
    EXPECT_FALSE(std::filesystem::exists(file("Big.json")));
    const MnsInfoList stored = mnsLoadMacroMetadata();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored.at(1)->Name, "M");
    EXPECT_TRUE(stored.at(1)->MergeConfigurations.empty());
    EXPECT_EQ(mnsLoadMacroEvents("M").size(), size_t(2 * (kEvents + 1)));
    EXPECT_TRUE(std::filesystem::is_empty(folder() + "/.staging"));
}

// What the user changes while a delete flattens the macros that run the macro is kept: the delete
// is not saved and told, and the macro, the merged macros and their files stay.
TEST_F(MnsLongWork, ADeleteKeepsWhatChangedWhileItFlattened)
{
    put("M.json", mnsKeyEventsFile({}));
    put("MetaData.json",
        mnsIndexFile({ mnsIndexRecord("A"), mnsIndexRecord("M", { mnsMergeStep({ "A" }, 2, 0, 0, 1.0) }) }));
    const std::string merged = zqtest::readFile(file("M.json"));
    MnsBackend& backend = *mnsState().backend;
    // clang-format off
    const std::pair<const char*, std::function<void()>> changes[] = {
        { "the merged macro's settings", [&] {
              MnsMacroSettings settings = backend.macroViewModel()->getMacroSettings(1);
              settings.acceleration = 2.0;
              backend.onMacroSettingsSave(settings);
          } },
        { "a new merged macro runs it", [&] {
              MnsMergeConfigrationListModel model;
              model.addMergeConfigration("A");
              backend.createMergeMacro("N", &model, backend.macroViewModel()->getMacroSettings(-1));
          } },
    };
    // clang-format on
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        mnsReloadMacroList();
        backend.setMacroViewModel(mnsState().macroList);
        root_.clear();
        backend.onMacroDeleteClick("A");
        change(); // before the GUI thread takes the flattened run
        const QJsonArray rows = mnsState().macroList->indexRows();
        ASSERT_TRUE(mnsSettleLongWork());
        EXPECT_EQ(root_.calls(), QStringList { "fShowMacroMessageToast(5)" });
        EXPECT_EQ(mnsState().macroList->indexRows(), rows);
        EXPECT_TRUE(mnsState().macroList->dependentsOf("A").count("M"));
        EXPECT_EQ(zqtest::readFile(file("M.json")), merged);
        EXPECT_TRUE(std::filesystem::exists(file("A.json")));
        EXPECT_EQ(mnsLoadMacroMetadata().size(), rows.size());
        EXPECT_TRUE(std::filesystem::is_empty(folder() + "/.staging"));
        put("MetaData.json",
            mnsIndexFile(
                { mnsIndexRecord("A"), mnsIndexRecord("M", { mnsMergeStep({ "A" }, 2, 0, 0, 1.0) }) }));
        std::filesystem::remove(file("N.json"));
    }
}

// An instance killed while its import waits for the index (its events file in place, the index
// write to come) leaves what the next start puts right: a new macro's file goes, and a macro
// the import replaces gets its own events back. The index, the other macros and the user's own
// files stay as they were.
TEST_F(MnsLongWork, AnImportKilledBeforeItsIndexWriteLeavesTheStoreAsItWas)
{
    const struct {
        const char* name;
        QStringList unnamedAtKill; // the events files the index does not name meanwhile
        const char* logged; // what the next start says it did
    } cases[] = {
        { "Fresh", { "Fresh.json", "Mine.json" }, "Fresh.json was put in place by a writer that died" },
        { "A", { "Mine.json" },
            "the events of A were replaced by a writer that died before the index named" },
    };
    const std::string in = dir_.path() + "/in/Imported.json";
    std::filesystem::create_directories(dir_.path() + "/in");
    zqtest::writeFile(in, macroFile(100));
    put("Mine.json", mnsKeyEventsFile({ 7 })); // a file of the user's, no macro of the index
    const std::string index = zqtest::readFile(file("MetaData.json"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string events = file(std::string(c.name) + ".json");
        const std::string before = zqtest::readFile(events);
        QProcess child;
        child.start(MNS_IMPORT_HELPER, { QString::fromStdString(folder()) });
        ASSERT_EQ(readLine(child), "ready");
        child.write((in + " " + c.name + "\n").c_str());
        // Killed with the new events file in place, before the index write.
        const bool placed = readLine(child) == "placed";
        child.kill();
        child.waitForFinished(zqtest::hangBoundMs());
        ASSERT_TRUE(placed);
        EXPECT_NE(zqtest::readFile(events), before);
        EXPECT_EQ(unnamedEventsFiles(folder()), c.unnamedAtKill);

        zqtest::LogCapture log;
        mnsInit("Nougat64", nullptr); // the next start
        EXPECT_TRUE(log.contains(c.logged)) << log.text();
        EXPECT_EQ(zqtest::readFile(events), before);
        EXPECT_EQ(unnamedEventsFiles(folder()), QStringList { "Mine.json" });
        EXPECT_TRUE(std::filesystem::is_empty(folder() + "/.staging"));
        EXPECT_EQ(zqtest::readFile(file("MetaData.json")), index);
        EXPECT_EQ(mnsListNames(), QStringList { "A" });
    }
}

// A replacement whose writer died: the index as the writer left it says which events stay with
// the record it holds, and nothing of the replacement is left in the folder.
TEST_F(MnsLongWork, AReplacementWhoseWriterDiedKeepsTheEventsOfTheRecordTheIndexHolds)
{
    const std::string oldEvents = zqtest::readFile(file("A.json"));
    put("Source.json", mnsKeyEventsFile({ 3, 4, 5 }));
    MnsMacro macro;
    macro.events = mnsLoadMacroEvents("Source");
    std::filesystem::remove(file("Source.json"));
    const std::string oldIndex = zqtest::readFile(file("MetaData.json"));
    QJsonObject record = mnsIndexRecord("A");
    record["Shortcut"] = "F9"; // the replacing macro's own settings
    for (const bool indexWritten : { false, true }) {
        SCOPED_TRACE(indexWritten ? "index written" : "index not written");
        MnsStagedEvents events;
        ASSERT_EQ(mnsStageMacroEvents(macro, "A", &events), 0);
        ASSERT_EQ(mnsPlaceStagedEvents(events, "A", record), 0);
        const std::string newEvents = zqtest::readFile(file("A.json"));
        ASSERT_NE(newEvents, oldEvents);
        if (indexWritten)
            ASSERT_EQ(mnsSaveToMacroMetaData({ { MnsIndexChange::SaveLast, "A", {}, record } }), 0);
        giveToAGoneWriter(folder() + "/.staging");

        zqtest::LogCapture log;
        EXPECT_EQ(mnsSweepStaging(mnsReadMacroIndex()), 1) << log.text();
        EXPECT_EQ(zqtest::readFile(file("A.json")), indexWritten ? newEvents : oldEvents);
        const MnsInfoList infos = mnsLoadMacroMetadata();
        ASSERT_EQ(infos.size(), size_t(1));
        EXPECT_EQ(infos[0]->Shortcut, QString(indexWritten ? "F9" : ""));
        EXPECT_TRUE(std::filesystem::is_empty(folder() + "/.staging"));
        EXPECT_EQ(unnamedEventsFiles(folder()), QStringList {});
        zqtest::writeFile(file("A.json"), oldEvents);
        zqtest::writeFile(file("MetaData.json"), oldIndex);
    }
}

// A unify killed between placing the flattened events of M and its index write leaves the old
// events kept; the next start decides on what the index and the folder hold then and never
// undoes a store that came later: another instance's unify since (and its loop count saved), or
// the writer's own index write (and a loop count since). Only with the index as it was before
// the writer's change, whatever else changed in the record, do the old events come back.
TEST_F(MnsLongWork, TheStartPutsBackReplacedEventsOnlyOverAStoreThatNeverLanded)
{
    put("A.json", mnsKeyEventsFile({ 0, 1000 }));
    put("Dead.json", mnsKeyEventsFile({ 7, 8, 9 }));
    MnsMacro dead; // what the killed writer placed
    dead.events = mnsLoadMacroEvents("Dead");
    std::filesystem::remove(file("Dead.json"));
    auto saveLoopCount = [] {
        MnsIndexChange change { MnsIndexChange::Update, "M", {}, { { "LoopIterations", 5 } } };
        change.fields = QStringList { "LoopIterations" };
        ASSERT_EQ(mnsSaveToMacroMetaData({ change }), 0);
    };
    const struct {
        const char* what;
        std::function<void()> since; // after the kill, before the next start
        std::vector<int64_t> events; // M's events after that start
    } cases[] = {
        { "another instance unified it and saved its loop count",
            [&] {
                mnsUnifyInBackground("M");
                ASSERT_TRUE(mnsSettleLongWork());
                ASSERT_EQ(root_.calls(), QStringList { "fShowMacroMessageToast(12)" });
                saveLoopCount();
            },
            { 0, 1000 } },
        { "its own index write landed, and a loop count was saved since",
            [&] {
                ASSERT_EQ(
                    mnsSaveToMacroMetaData({ { MnsIndexChange::Update, "M", {}, mnsIndexRecord("M") } }), 0);
                saveLoopCount();
            },
            { 7, 8, 9 } },
        { "the merged macro's loop count was saved", saveLoopCount, {} },
        { "nothing", [] {}, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        put("M.json", mnsKeyEventsFile({}));
        put("MetaData.json",
            mnsIndexFile(
                { mnsIndexRecord("A"), mnsIndexRecord("M", { mnsMergeStep({ "A" }, 1, 0, 0, 1.0) }) }));
        mnsReloadMacroList();
        root_.clear();
        {
            MnsStagedEvents events; // left as the kill leaves it
            ASSERT_EQ(mnsStageMacroEvents(dead, "M", &events), 0);
            ASSERT_EQ(mnsPlaceStagedEvents(events, "M", mnsIndexRecord("M")), 0);
        }
        c.since();
        giveToAGoneWriter(folder() + "/.staging");

        zqtest::LogCapture log;
        EXPECT_EQ(mnsSweepStaging(mnsReadMacroIndex()), 1) << log.text();
        EXPECT_EQ(mnsEventTimes(mnsLoadMacroEvents("M")), c.events) << log.text();
        EXPECT_TRUE(std::filesystem::is_empty(folder() + "/.staging"));
    }
}

// A delete killed at its index write: written, the next start removes the events file no
// record names any more; not written, the file stays with its record. A file of the user's that
// no record names stays either way.
TEST_F(MnsLongWork, ADeleteKilledAtItsIndexWriteLeavesNoFileOfNoRecord)
{
    const std::string events = zqtest::readFile(file("A.json"));
    const std::string index = zqtest::readFile(file("MetaData.json"));
    put("Mine.json", mnsKeyEventsFile({ 7 }));
    for (const bool indexWritten : { false, true }) {
        SCOPED_TRACE(indexWritten ? "index written" : "index not written");
        put("A.json", events);
        put("MetaData.json", index);
        // What mnsDeleteMacroFile leaves when its process dies after the index write (or at it).
        ASSERT_FALSE(mnsLinkForRemoval("A").empty());
        if (indexWritten)
            ASSERT_EQ(mnsSaveToMacroMetaData({ { MnsIndexChange::Remove, "A", {}, {} } }), 0);
        giveToAGoneWriter(folder() + "/.staging");

        mnsInit("Nougat64", nullptr); // the next start
        EXPECT_EQ(std::filesystem::exists(file("A.json")), !indexWritten);
        EXPECT_EQ(mnsListNames(), indexWritten ? QStringList {} : QStringList { "A" });
        EXPECT_EQ(unnamedEventsFiles(folder()), QStringList { "Mine.json" });
        EXPECT_TRUE(std::filesystem::is_empty(folder() + "/.staging"));
    }
}

// A replacement killed between keeping the replaced file as a second link and renaming the new
// file over its name leaves both names on the old file: the next start keeps it under its name
// only (a rename from one to the other would do nothing).
TEST_F(MnsLongWork, AReplacementKilledBeforeItsRenameLeavesNoKeptFile)
{
    const std::string oldEvents = zqtest::readFile(file("A.json"));
    MnsMacro macro;
    macro.events = mnsLoadMacroEvents("A");
    macro.events.push_back(macro.events.front()->clone());
    MnsStagedEvents events;
    ASSERT_EQ(mnsStageMacroEvents(macro, "A", &events), 0);
    ASSERT_EQ(mnsPlaceStagedEvents(events, "A", mnsIndexRecord("A")), 0);
    ASSERT_FALSE(events.kept.empty());
    // The moment of the kill: the name holds the old file, as its kept link does.
    std::filesystem::remove(file("A.json"));
    std::filesystem::create_hard_link(events.kept, file("A.json"));
    giveToAGoneWriter(folder() + "/.staging");

    zqtest::LogCapture log;
    EXPECT_EQ(mnsSweepStaging(mnsReadMacroIndex()), 1) << log.text();
    EXPECT_EQ(zqtest::readFile(file("A.json")), oldEvents);
    EXPECT_TRUE(std::filesystem::is_empty(folder() + "/.staging"));
}

// The start leaves the placements of a writer that runs: its index write may yet come. Taken
// back, a new macro's file goes and a replaced macro's events come back.
TEST_F(MnsLongWork, TheStartKeepsTheFilesOfAWriterThatRuns)
{
    MnsMacro macro;
    macro.events = mnsLoadMacroEvents("A");
    macro.events.push_back(macro.events.front()->clone());
    const std::string oldEvents = zqtest::readFile(file("A.json"));
    for (const char* name : { "Running", "A" }) {
        SCOPED_TRACE(name);
        const std::string path = file(std::string(name) + ".json");
        const std::string before = zqtest::readFile(path);
        MnsStagedEvents events;
        ASSERT_EQ(mnsStageMacroEvents(macro, name, &events), 0);
        ASSERT_EQ(mnsPlaceStagedEvents(events, name, mnsIndexRecord(name)), 0);
        const std::string placed = zqtest::readFile(path);
        EXPECT_EQ(mnsSweepStaging(mnsReadMacroIndex()), 0);
        EXPECT_EQ(zqtest::readFile(path), placed);
        EXPECT_TRUE(std::filesystem::exists(events.staged));
        mnsTakeBackStagedEvents(events);
        EXPECT_EQ(std::filesystem::exists(path), !before.empty());
        EXPECT_EQ(zqtest::readFile(path), before);
        EXPECT_TRUE(std::filesystem::is_empty(folder() + "/.staging"));
    }
    EXPECT_EQ(zqtest::readFile(file("A.json")), oldEvents);
}

// The list is in creation order, macros of the same time in index order, whatever order the
// index holds them in.
TEST_F(MnsLongWork, TheIndexLoadsInCreationOrderHoweverItIsOrdered)
{
    auto record = [](const char* name, const char* time) {
        QJsonObject r = mnsIndexRecord(name);
        r["CreationTime"] = time;
        return r;
    };
    const struct {
        const char* name;
        QJsonArray records;
        QStringList listed;
    } cases[] = {
        { "ascending",
            { record("a", "20240101T000000"), record("b", "20240102T000000"),
                record("c", "20240103T000000") },
            { "a", "b", "c" } },
        { "descending",
            { record("c", "20240103T000000"), record("b", "20240102T000000"),
                record("a", "20240101T000000") },
            { "a", "b", "c" } },
        { "same times keep index order",
            { record("y", "20240102T000000"), record("x", "20240101T000000"), record("z", "20240102T000000"),
                record("w", "20240101T000000") },
            { "x", "w", "y", "z" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        put("MetaData.json", mnsIndexFile(c.records));
        mnsReloadMacroList();
        EXPECT_EQ(mnsListNames(), c.listed);
    }
}
