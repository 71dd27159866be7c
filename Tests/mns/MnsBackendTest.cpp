// The macro manager backend: name validation, settings, rename, delete, unify, export and
// import, each checked in the list and in the files.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>
#include <QUrl>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <thread>

#include <unistd.h>

#include "MnsFakeRoot.h"
#include "MnsTestSupport.h"
#include "common/LogCapture.h"
#include "common/disk/FullDisk.h"
#include "common/disk/ReadOnlyDir.h"
#include "conf/Conf.h"
#include "mns/MnsBackend.h"
#include "mns/MnsState.h"
#include "mns/store/MnsStore.h"
#include "xpl/Xerr.h"

namespace
{

QStringList indexNames(const std::string& path)
{
    QStringList out;
    const QJsonArray rows = QJsonDocument::fromJson(QByteArray::fromStdString(zqtest::readFile(path)))
                                .object()
                                .value("Macros")
                                .toArray();
    for (const QJsonValue& row : rows)
        out.append(row.toObject().value("Name").toString());
    return out;
}

// What a write into a ReadOnlyDir fails with: root's read-only mount, or the missing write bits.
int readOnlyCode()
{
    return geteuid() == 0 ? XERR_ROFS : XERR_ACCES;
}

} // namespace

class MnsBackendTest : public MnsTest
{
protected:
    void SetUp() override
    {
        MnsTest::SetUp();
        put("A.json", mnsKeyEventsFile({ 0, 1000 }));
        put("B.json", mnsKeyEventsFile({ 10 }));
        put("M.json", mnsKeyEventsFile({}));
        put("MetaData.json",
            mnsIndexFile({ mnsIndexRecord("A"), mnsIndexRecord("B"),
                mnsIndexRecord("M", { mnsMergeStep({ "A", "B" }, 2, 1, 0, 2.0) }) }));
        mnsInit("Nougat64", nullptr);
        mnsState().qmlRoot = &root_;
        backend_ = mnsState().backend;
    }
    void TearDown() override
    {
        mnsState().qmlRoot = nullptr;
        MnsTest::TearDown();
    }
    MnsMacroViewModel& list() { return *mnsState().macroList; }
    // Runs the import scan of the files and waits for its rows.
    void scan(const std::vector<std::string>& paths)
    {
        QList<QUrl> files;
        for (const std::string& path : paths)
            files.append(QUrl::fromLocalFile(QString::fromStdString(path)));
        backend_->setImportMacrosModel(files);
        // The scan's rows arrive as a queued call once the worker is done; its posting wakes the
        // loop (the watchdog wakes it once, so a call that never comes fails instead of hanging).
        QDeadlineTimer deadline(30000);
        QTimer watchdog;
        watchdog.start(30000);
        while (!root_.calls().contains("fImportMacros()") && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        ASSERT_TRUE(root_.calls().contains("fImportMacros()"));
        root_.clear();
    }
    // Copies the fixture's macro files into `where` and makes it the macro folder.
    void moveMacroFolder(const std::string& where) const
    {
        for (const char* name : { "A.json", "B.json", "M.json", "MetaData.json" })
            std::filesystem::copy_file(file(name), where + "/" + name);
        mnsSetMacroFolder(where);
    }

    MnsFakeRoot root_;
    MnsBackend* backend_ = nullptr;
};

TEST_F(MnsBackendTest, NameValidationTables)
{
    // clang-format off
    const std::tuple<const char*, int, int> manager[] = {
        { "", -1, 1 },
        { "con", -1, 10 },
        { "a:b", -1, 4 },
        { "a..b", -1, 4 },
        { "a", -1, 2 },
        { "a", 0, 0 },
        { "a", 1, 2 },
        { "New", -1, 0 },
        { "COM1 ", -1, 0 },
    };
    // clang-format on
    for (const auto& [name, row, expected] : manager)
        EXPECT_EQ(backend_->isMacroNameValid(name, row), expected) << name << " row " << row;
    // clang-format off
    const std::pair<const char*, int> import[] = {
        { "  ", 1 },
        { "COM1 ", 10 },
        { "a|b", 4 },
        { "Fresh", 0 },
    };
    // clang-format on
    for (const auto& [name, expected] : import)
        EXPECT_EQ(backend_->validateImportMacroName(name), expected) << name;
    EXPECT_FALSE(backend_->validateShortcut(""));
    EXPECT_TRUE(backend_->validateShortcut("F9"));
}

TEST_F(MnsBackendTest, SettingsSaveMovesTheStartupMacro)
{
    confSetString("wyr.startup_macro", "A");
    list().at(0).isPlayOnStart = true;
    MnsMacroSettings settings = list().getMacroSettings(1);
    settings.isPlayOnStart = true;
    settings.loopNumber = 4;
    backend_->onMacroSettingsSave(settings);
    EXPECT_EQ(confGetString("wyr.startup_macro"), "B");
    EXPECT_FALSE(list().at(0).isPlayOnStart);
    EXPECT_EQ(mnsLoadMacroMetadata().at(1)->LoopIterations, 4);
    settings = list().getMacroSettings(1); // a Settings window opened again
    settings.isPlayOnStart = false;
    backend_->onMacroSettingsSave(settings);
    EXPECT_EQ(confGetString("wyr.startup_macro"), "");
}

TEST_F(MnsBackendTest, RenameMovesFileIndexMergesAndStartupKey)
{
    confSetString("wyr.startup_macro", "A");
    backend_->onRenameMacro("Alpha", 0);
    EXPECT_TRUE(std::filesystem::exists(file("Alpha.json")));
    EXPECT_FALSE(std::filesystem::exists(file("A.json")));
    EXPECT_EQ(indexNames(file("MetaData.json")), (QStringList { "Alpha", "B", "M" }));
    EXPECT_EQ(
        mnsLoadMacroMetadata().at(2)->MergeConfigurations.at(0)->names(), (QStringList { "Alpha", "B" }));
    EXPECT_EQ(confGetString("wyr.startup_macro"), "Alpha");
    EXPECT_TRUE(list().dependentsOf("Alpha").count("M"));

    // A file rename that fails changes neither the record nor the index.
    std::filesystem::create_directories(file("Beta.json/inner"));
    backend_->onRenameMacro("Beta", 1);
    EXPECT_EQ(list().at(1).Name, "B");
    EXPECT_EQ(indexNames(file("MetaData.json")), (QStringList { "Alpha", "B", "M" }));
}

// The user's saves on a full disk: the rename and the settings' save change neither the files
// nor the list, and the manager says the disk is full; with room again they work.
TEST_F(MnsBackendTest, AFullDiskKeepsTheFilesAndTellsTheUser)
{
    zqtest::FullDisk disk;
    ZQ_NEED_FULL_DISK(disk);
    moveMacroFolder(disk.path());
    const std::string index = zqtest::readFile(disk.file("MetaData.json"));
    ASSERT_TRUE(disk.fill());
    root_.clear();
    backend_->onRenameMacro("Alpha", 0);
    MnsMacroSettings settings = list().getMacroSettings(1);
    settings.loopNumber = 9;
    backend_->onMacroSettingsSave(settings);
    EXPECT_EQ(zqtest::readFile(disk.file("MetaData.json")), index);
    EXPECT_TRUE(std::filesystem::exists(disk.file("A.json")));
    EXPECT_FALSE(std::filesystem::exists(disk.file("Alpha.json")));
    EXPECT_EQ(list().at(0).Name, "A");
    EXPECT_EQ(list().at(1).LoopIterations, 1);
    EXPECT_EQ(list().at(2).MergeConfigurations.at(0)->names(), (QStringList { "A", "B" }));
    EXPECT_EQ(root_.calls(),
        (QStringList { "fShowMacroNotSavedToast(28,false)", "fShowMacroNotSavedToast(28,false)" }));

    disk.free();
    EXPECT_TRUE(backend_->onRenameMacro("Alpha", 0));
    EXPECT_EQ(list().at(0).Name, "Alpha");
    EXPECT_TRUE(std::filesystem::exists(disk.file("Alpha.json")));
    EXPECT_FALSE(std::filesystem::exists(disk.file("A.json")));
    EXPECT_EQ(indexNames(disk.file("MetaData.json")), (QStringList { "Alpha", "B", "M" }));
}

TEST_F(MnsBackendTest, DeleteUnifiesDependentsFirst)
{
    confSetString("wyr.startup_macro", "A");
    backend_->onMacroDeleteClick("A");
    ASSERT_TRUE(mnsSettleLongWork());
    EXPECT_FALSE(std::filesystem::exists(file("A.json")));
    EXPECT_EQ(indexNames(file("MetaData.json")), (QStringList { "B", "M" }));
    EXPECT_EQ(confGetString("wyr.startup_macro"), "");
    // M became a plain macro holding its merged run: A (speed 2), B, 1 s, A, B.
    const int m = list().indexOfMacro("M");
    EXPECT_TRUE(list().at(m).MergeConfigurations.empty());
    EXPECT_TRUE(mnsLoadMacroMetadata().at(1)->MergeConfigurations.empty());
    EXPECT_EQ(
        mnsEventTimes(mnsLoadMacroEvents("M")), (std::vector<int64_t> { 0, 500, 505, 1505, 2005, 2010 }));
    EXPECT_FALSE(root_.calls().contains("fShowMacroMessageToast(12)"));
}

// A merged macro whose step names a macro in another case (as an imported file may) runs that
// macro: the macro's rename and delete land and take the step along, as they do for a step that
// names it exactly.
TEST_F(MnsBackendTest, AStepNamingAMacroInAnotherCaseFollowsItsRenameAndDelete)
{
    struct Case {
        const char* what;
        std::function<void(MnsBackend&)> change;
        QStringList indexed; // the index's names after it
        QStringList steps; // what M runs after it, in the index and in the list ({}: M is plain)
    };
    const Case cases[] = {
        { "rename",
            [](MnsBackend& backend) {
                EXPECT_TRUE(backend.onRenameMacro("Farm1", mnsState().macroList->indexOfMacro("Farm0")));
            },
            { "Farm1", "M" }, { "Farm1" } },
        { "delete", [](MnsBackend& backend) { backend.onMacroDeleteClick("Farm0"); }, { "M" }, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        put("Farm0.json", mnsKeyEventsFile({ 0, 1000 }));
        put("M.json", mnsKeyEventsFile({}));
        put("MetaData.json",
            mnsIndexFile({ mnsIndexRecord("Farm0"),
                mnsIndexRecord("M", { mnsMergeStep({ "farm0" }, 1, 0, 0, 1.0) }) }));
        mnsReloadMacroList();
        backend_->setMacroViewModel(mnsState().macroList);
        const int farm = list().indexOfMacro("Farm0");
        EXPECT_EQ(list().dependentsOf("Farm0"), MnsMacroNameSet { "M" });
        EXPECT_EQ(list().data(list().index(farm), MnsMacroViewModel::IsDependentMacroRole), QVariant(true));
        root_.clear();
        c.change(*backend_);
        ASSERT_TRUE(mnsSettleLongWork());
        EXPECT_EQ(root_.calls(), QStringList {});
        EXPECT_EQ(indexNames(file("MetaData.json")), c.indexed);
        const MnsInfoList stored = mnsLoadMacroMetadata();
        const MnsMacroInfo& m = list().at(list().indexOfMacro("M"));
        QStringList listed;
        for (const MnsMergeConfigrationRef& step : m.MergeConfigurations)
            listed += step->names();
        EXPECT_EQ(listed, c.steps);
        QStringList inIndex;
        for (const MnsMergeConfigrationRef& step : stored.back()->MergeConfigurations)
            inIndex += step->names();
        EXPECT_EQ(inIndex, c.steps);
        if (!c.steps.isEmpty())
            EXPECT_EQ(list().dependentsOf(c.steps.front()), MnsMacroNameSet { "M" });
        else
            EXPECT_EQ(mnsEventTimes(mnsLoadMacroEvents("M")), (std::vector<int64_t> { 0, 1000 }));
    }
}

TEST_F(MnsBackendTest, ExportWritesSelfContainedFilesAndSaysWhenItFails)
{
    const std::string out = dir_.path() + "/out";
    std::filesystem::create_directories(out);
    backend_->onMacroExport(QUrl::fromLocalFile(QString::fromStdString(out)), { "M" });
    ASSERT_TRUE(mnsSettleLongWork());
    const QJsonObject exported
        = QJsonDocument::fromJson(QByteArray::fromStdString(zqtest::readFile(out + "/M.json"))).object();
    EXPECT_FALSE(exported.contains("Name"));
    EXPECT_EQ(exported.value("MacroSchemaVersion").toInt(), 3);
    EXPECT_TRUE(exported.value("MergeConfigurations").toArray().isEmpty());
    EXPECT_EQ(exported.value("Events").toArray().size(), 6);
    EXPECT_EQ(root_.calls(), (QStringList { "fShowMacroMessageToast(8)" }));
}

// An export that writes fewer files than were asked for says so after the toasts of the files it
// wrote: into a folder that does not exist, onto a full disk, a name that is no stored macro.
TEST_F(MnsBackendTest, AnExportThatFailsTellsTheUser)
{
    zqtest::FullDisk disk;
    ZQ_NEED_FULL_DISK(disk);
    ASSERT_TRUE(disk.fill());
    const std::string out = dir_.path() + "/out";
    std::filesystem::create_directories(out);
    struct Case {
        std::string folder;
        QStringList names;
        QStringList toasts;
        QStringList written;
    };
    const Case cases[] = {
        { dir_.path() + "/missing", { "A" }, { "fShowMacroMessageToast(13)" }, {} },
        { disk.path(), { "A", "M" }, { "fShowMacroMessageToast(13)" }, {} },
        { out, { "A", "Gone", "B" },
            { "fShowMacroMessageToast(8)", "fShowMacroMessageToast(8)", "fShowMacroMessageToast(13)" },
            { "A", "B" } },
    };
    for (const Case& c : cases) {
        root_.clear();
        zqtest::LogCapture log;
        backend_->onMacroExport(QUrl::fromLocalFile(QString::fromStdString(c.folder)), c.names);
        ASSERT_TRUE(mnsSettleLongWork());
        EXPECT_EQ(root_.calls(), c.toasts) << c.folder;
        for (const QString& name : c.names)
            EXPECT_EQ(std::filesystem::exists(c.folder + "/" + name.toStdString() + ".json"),
                c.written.contains(name))
                << c.folder << " " << name.toStdString();
        if (c.written.isEmpty())
            EXPECT_TRUE(log.contains("Failed to copy macro file")) << log.text();
    }
}

// A folder named with "#" or "?" reaches the export whole as a local-file URL; the same path
// glued onto "file://" reads back cut at that character and is refused, where it once wrote
// into the cut folder and reported success.
TEST_F(MnsBackendTest, ExportTakesOnlyWholeLocalFolderUrls)
{
    struct Case {
        const char* folder;
        bool glued;
        bool exported;
    };
    const Case cases[] = {
        { "/a#b", false, true },
        { "/a?b", false, true },
        { "/a#b", true, false },
        { "/a?b", true, false },
        { "/plain", true, true },
    };
    for (const Case& c : cases) {
        const std::string folder = dir_.path() + c.folder;
        std::filesystem::create_directories(folder);
        std::filesystem::create_directories(dir_.path() + "/a");
        const QString path = QString::fromStdString(folder);
        const QUrl url = c.glued ? QUrl("file://" + path) : QUrl::fromLocalFile(path);
        root_.clear();
        backend_->onMacroExport(url, { "M" });
        ASSERT_TRUE(mnsSettleLongWork());
        EXPECT_EQ(std::filesystem::exists(folder + "/M.json"), c.exported) << c.folder << c.glued;
        EXPECT_FALSE(std::filesystem::exists(dir_.path() + "/a/M.json")) << c.folder << c.glued;
        EXPECT_EQ(root_.calls(),
            QStringList { c.exported ? "fShowMacroMessageToast(8)" : "fShowMacroMessageToast(13)" })
            << c.folder << c.glued;
        std::filesystem::remove_all(folder);
    }
}

TEST_F(MnsBackendTest, ImportSortsFilesAndStoresTheChosenOnes)
{
    const std::string in = dir_.path() + "/in";
    for (const char* name : { "fresh.one.json", "a.json", "com1.json" })
        importFile(name);
    zqtest::writeFile(in + "/broken.json", "not json");
    std::vector<std::string> files;
    for (const char* name : { "fresh.one.json", "a.json", "com1.json", "broken.json" })
        files.push_back(in + "/" + name);
    scan(files);
    ASSERT_EQ(backend_->validImportModel()->rows().size(), 1u);
    EXPECT_EQ(backend_->validImportModel()->rows()[0].name, "fresh");
    ASSERT_EQ(backend_->renameImportModel()->rows().size(), 1u);
    EXPECT_EQ(backend_->renameImportModel()->rows()[0].newName, "a (1)");
    ASSERT_EQ(backend_->invalidImportModel()->rows().size(), 1u); // com1 is not offered at all
    EXPECT_EQ(backend_->selectedImportMacroCount(), 2);

    auto* rename = backend_->renameImportModel();
    rename->setData(rename->index(0), true, MnsImportMacroViewModel::IsRenameRole);
    backend_->importMacros();
    ASSERT_TRUE(mnsSettleLongWork());
    EXPECT_TRUE(root_.calls().contains("fShowMacroImportSuccessToast(7,2)"));
    EXPECT_EQ(indexNames(file("MetaData.json")), (QStringList { "A", "B", "M", "a (1)", "fresh" }));
    EXPECT_EQ(mnsLoadMacroEvents("fresh").size(), 1u);
    EXPECT_TRUE(list().hasMacro("a (1)"));
}

// The import's toast counts the macros the next start will show: a file that is gone by the time
// the user presses Import fails alone; when the index cannot be written (one that cannot be read
// is never written over) nothing is imported, the list and the files go back to what they were
// ("Replace" gives the list its old record again) and the toast says so.
TEST_F(MnsBackendTest, ImportCountsTheMacrosStoredAndSaysWhatFailed)
{
    struct Case {
        const char* name;
        bool removeFileAfterScan; // of the first file
        bool breakIndex;
        QString toast;
        QStringList names;
    };
    const Case cases[] = {
        { "one file gone", true, false, "fShowMacroImportFailureToast(2,1)", { "A", "B", "M", "Two" } },
        { "index not written", false, true, "fShowMacroImportFailureToast(0,3)", { "A", "B", "M" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        put("MetaData.json",
            mnsIndexFile({ mnsIndexRecord("A"), mnsIndexRecord("B"),
                mnsIndexRecord("M", { mnsMergeStep({ "A", "B" }, 2, 1, 0, 2.0) }) }));
        mnsReloadMacroList();
        backend_->setMacroViewModel(mnsState().macroList);
        const QJsonObject replacedRecord = list().at(list().indexOfMacro("B")).toJson();
        const std::string events = zqtest::readFile(file("A.json"));
        const std::vector<int64_t> replacedTimes = mnsEventTimes(mnsLoadMacroEvents("B"));
        scan({ importFile("One.json"), importFile("Two.json"), importFile("B.json") });
        if (c.removeFileAfterScan)
            std::filesystem::remove(dir_.path() + "/in/One.json");
        if (c.breakIndex)
            put("MetaData.json", "{ not an index");
        const std::string index = zqtest::readFile(file("MetaData.json"));
        root_.clear();
        backend_->importMacros(); // B's row is ticked as "Replace"
        ASSERT_TRUE(mnsSettleLongWork());
        EXPECT_EQ(root_.calls(), QStringList { c.toast });
        QStringList names = mnsListNames();
        names.sort();
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(std::filesystem::exists(file("Two.json")), c.names.contains("Two"));
        EXPECT_FALSE(std::filesystem::exists(file("One.json")));
        EXPECT_EQ(zqtest::readFile(file("A.json")), events);
        if (c.breakIndex) {
            EXPECT_EQ(zqtest::readFile(file("MetaData.json")), index);
            EXPECT_EQ(list().at(list().indexOfMacro("B")).toJson(), replacedRecord);
            EXPECT_EQ(mnsEventTimes(mnsLoadMacroEvents("B")), replacedTimes);
        } else {
            EXPECT_EQ(indexNames(file("MetaData.json")), (QStringList { "A", "M", "B", "Two" }));
        }
        for (const char* stray : { "One.json", "Two.json" })
            std::filesystem::remove(file(stray));
    }
}

// On a full disk no events file can be written: nothing is imported and the toast says so; with
// room again the same rows import.
TEST_F(MnsBackendTest, AnImportOnAFullDiskSaysNothingWasImported)
{
    zqtest::FullDisk disk;
    ZQ_NEED_FULL_DISK(disk);
    moveMacroFolder(disk.path());
    const std::string index = zqtest::readFile(disk.file("MetaData.json"));
    scan({ importFile("Fresh.json") });
    ASSERT_TRUE(disk.fill());
    backend_->importMacros();
    ASSERT_TRUE(mnsSettleLongWork());
    EXPECT_EQ(root_.calls(), QStringList { "fShowMacroImportFailureToast(0,1)" });
    EXPECT_EQ(mnsListNames(), (QStringList { "A", "B", "M" }));
    EXPECT_EQ(zqtest::readFile(disk.file("MetaData.json")), index);
    EXPECT_FALSE(std::filesystem::exists(disk.file("Fresh.json")));

    disk.free();
    root_.clear();
    backend_->importMacros();
    ASSERT_TRUE(mnsSettleLongWork());
    EXPECT_EQ(root_.calls(), QStringList { "fShowMacroImportSuccessToast(11,1)" });
    EXPECT_EQ(indexNames(disk.file("MetaData.json")), (QStringList { "A", "B", "M", "Fresh" }));
}

// A delete whose index write fails leaves the macro listed, its file in place and the merged
// macro that runs it merged with its own events file, and tells the user; the index never names
// a macro without its file. The write fails on an index that cannot be read and on a full disk.
TEST_F(MnsBackendTest, ADeleteThatIsNotSavedKeepsTheMacroAndItsFile)
{
    zqtest::FullDisk disk;
    ZQ_NEED_FULL_DISK(disk);
    for (const bool full : { false, true }) {
        SCOPED_TRACE(full ? "full disk" : "index not readable");
        const std::string where = full ? disk.path() : folder();
        const auto at = [&](const char* name) { return where + "/" + name; };
        const std::string good = zqtest::readFile(file("MetaData.json"));
        if (full) {
            moveMacroFolder(where);
            ASSERT_TRUE(disk.fill());
        } else {
            put("MetaData.json", "{ not an index");
        }
        const std::string index = zqtest::readFile(at("MetaData.json"));
        const std::string events = zqtest::readFile(at("A.json"));
        confSetString("wyr.startup_macro", "A");
        root_.clear();
        backend_->onMacroDeleteClick("A");
        ASSERT_TRUE(mnsSettleLongWork());
        EXPECT_EQ(root_.calls(),
            QStringList { QString("fShowMacroNotSavedToast(%1,false)").arg(full ? XERR_NOSPC : -1) });
        EXPECT_EQ(mnsListNames(), (QStringList { "A", "B", "M" }));
        EXPECT_EQ(zqtest::readFile(at("A.json")), events);
        EXPECT_EQ(zqtest::readFile(at("MetaData.json")), index);
        EXPECT_EQ(list().at(list().indexOfMacro("M")).MergeConfigurations.size(), 1u);
        EXPECT_TRUE(list().dependentsOf("A").count("M"));
        EXPECT_TRUE(mnsLoadMacroEvents("M").empty()) << "its flattened run is taken back";
        EXPECT_EQ(confGetString("wyr.startup_macro"), "A");
        if (full) {
            // With room again the delete goes through.
            disk.free();
            backend_->onMacroDeleteClick("A");
            ASSERT_TRUE(mnsSettleLongWork());
            EXPECT_FALSE(std::filesystem::exists(at("A.json")));
            EXPECT_EQ(indexNames(at("MetaData.json")), (QStringList { "B", "M" }));
            EXPECT_TRUE(mnsLoadMacroMetadata().at(1)->MergeConfigurations.empty());
        } else {
            put("MetaData.json", good);
        }
    }
}

// An import or a unify whose events file would pass what its readers take is refused and told,
// and leaves the store as it was: an import read from a compact file within the byte cap, whose
// events take more written indented, and a unify whose flattened run passes it.
TEST_F(MnsBackendTest, AnImportOrAUnifyPastTheByteCapIsRefusedAndTheStoreKept)
{
    QJsonObject macro = mnsIndexRecord("ignored");
    macro.insert("MacroSchemaVersion", 3);
    std::vector<int64_t> times;
    for (int64_t t = 0; t < 30; ++t)
        times.push_back(t);
    macro.insert("Events",
        QJsonDocument::fromJson(QByteArray::fromStdString(mnsKeyEventsFile(times))).object().value("Events"));
    const QByteArray compact = QJsonDocument(macro).toJson(QJsonDocument::Compact);
    std::filesystem::create_directories(dir_.path() + "/in");
    zqtest::writeFile(dir_.path() + "/in/Fresh.json", compact.toStdString());
    scan({ dir_.path() + "/in/Fresh.json" });
    const std::string index = zqtest::readFile(file("MetaData.json"));
    const std::string merged = zqtest::readFile(file("M.json"));

    mnsSetMaxFileBytesForTest(compact.size());
    backend_->importMacros();
    ASSERT_TRUE(mnsSettleLongWork());
    // Room for the events of A, not for M's flattened run of both A and B twice.
    mnsSetMaxFileBytesForTest(int64_t(zqtest::readFile(file("A.json")).size()));
    backend_->onMacroUnify("M", false);
    ASSERT_TRUE(mnsSettleLongWork());
    mnsSetMaxFileBytesForTest(0);
    EXPECT_EQ(
        root_.calls(), (QStringList { "fShowMacroImportFailureToast(0,1)", "fShowMacroMessageToast(17)" }));
    EXPECT_EQ(zqtest::readFile(file("MetaData.json")), index);
    EXPECT_EQ(zqtest::readFile(file("M.json")), merged);
    EXPECT_FALSE(std::filesystem::exists(file("Fresh.json")));
    EXPECT_EQ(mnsListNames(), (QStringList { "A", "B", "M" }));
    EXPECT_FALSE(list().at(list().indexOfMacro("M")).MergeConfigurations.empty());

    root_.clear();
    backend_->importMacros();
    ASSERT_TRUE(mnsSettleLongWork());
    backend_->onMacroUnify("M", false);
    ASSERT_TRUE(mnsSettleLongWork());
    EXPECT_EQ(
        root_.calls(), (QStringList { "fShowMacroImportSuccessToast(11,1)", "fShowMacroMessageToast(12)" }));
    EXPECT_EQ(mnsLoadMacroEvents("Fresh").size(), 30u);
}

// A part whose events cannot be read would leave a hole in the flattened run: the unify is
// refused, told as a failed save, and the macro stays merged over the files it had.
TEST_F(MnsBackendTest, AUnifyWithAPartThatCannotBeReadIsRefused)
{
    const std::string index = zqtest::readFile(file("MetaData.json"));
    const std::string merged = zqtest::readFile(file("M.json"));
    zqtest::writeFile(file("A.json"), "{\"Events\": [");
    backend_->onMacroUnify("M", false);
    ASSERT_TRUE(mnsSettleLongWork());
    EXPECT_EQ(root_.calls(), (QStringList { "fShowMacroNotSavedToast(0,false)" }));
    EXPECT_EQ(zqtest::readFile(file("MetaData.json")), index);
    EXPECT_EQ(zqtest::readFile(file("M.json")), merged);
    EXPECT_FALSE(list().at(list().indexOfMacro("M")).MergeConfigurations.empty());
}

// The manager's changes, each as the window makes it, with what the list and the index show once
// the store took it.
struct MnsChangeCase {
    const char* name;
    std::function<void(MnsBackend&)> change;
    QString refusedToast; // "" for the store's "not saved" toast with the failure's code
    QString doneToast; // "" for none
    std::function<void(MnsMacroViewModel&)> done;
};

std::vector<MnsChangeCase> mnsChangeCases(const std::string& importDir)
{
    auto stored = [](const QString& name) -> std::unique_ptr<MnsMacroInfo> {
        for (std::unique_ptr<MnsMacroInfo>& info : mnsLoadMacroMetadata())
            if (info->Name == name)
                return std::move(info);
        return nullptr;
    };
    return {
        { "unify", [](MnsBackend& b) { b.onMacroUnify("M", false); }, "", "fShowMacroMessageToast(12)",
            [=](MnsMacroViewModel& list) {
                EXPECT_TRUE(list.at(list.indexOfMacro("M")).MergeConfigurations.empty());
                EXPECT_TRUE(stored("M")->MergeConfigurations.empty());
                EXPECT_EQ(mnsLoadMacroEvents("M").size(), 6u);
                EXPECT_FALSE(list.dependentsOf("A").count("M"));
            } },
        { "merge",
            [](MnsBackend& b) {
                MnsMergeConfigrationListModel model;
                model.addMergeConfigration("A");
                MnsMacroSettings settings = b.macroViewModel()->getMacroSettings(-1);
                settings.isPlayOnStart = true;
                b.createMergeMacro("N", &model, settings);
            },
            "", "",
            [=](MnsMacroViewModel& list) {
                ASSERT_TRUE(list.hasMacro("N"));
                ASSERT_TRUE(stored("N"));
                EXPECT_EQ(stored("N")->MergeConfigurations.at(0)->names(), QStringList { "A" });
                EXPECT_TRUE(list.dependentsOf("A").count("N"));
                EXPECT_EQ(confGetString("wyr.startup_macro"), "N");
            } },
        { "merge steps",
            [](MnsBackend& b) {
                const int row = b.macroViewModel()->indexOfMacro("M");
                std::unique_ptr<MnsMergeConfigrationListModel> model(b.getMergeConfigrationListModel(row));
                // The window edits the row's own steps, then adds one.
                model->setData(model->index(0), 7, MnsMergeConfigrationListModel::LoopIterationsRole);
                model->addMergeConfigration("B");
                b.updateMergeConfigrations(b.macroViewModel()->macroIdAt(row), model.get());
            },
            "", "",
            [=](MnsMacroViewModel& list) {
                EXPECT_EQ(list.at(list.indexOfMacro("M")).MergeConfigurations.size(), 2u);
                ASSERT_EQ(stored("M")->MergeConfigurations.size(), 2u);
                EXPECT_EQ(stored("M")->MergeConfigurations.at(0)->LoopIterations, 7);
            } },
        { "shortcut", [](MnsBackend& b) { b.updateMacroShortcut(0, "F9"); }, "", "",
            [=](MnsMacroViewModel& list) {
                EXPECT_EQ(list.at(0).Shortcut, "F9");
                EXPECT_EQ(stored("A")->Shortcut, "F9");
            } },
        { "import",
            [=](MnsBackend& b) {
                b.convertAndAddMacro(QString::fromStdString(importDir + "/Fresh.json"), "Fresh", true);
            },
            "fShowMacroImportFailureToast(0,1)", "",
            [=](MnsMacroViewModel& list) {
                EXPECT_TRUE(list.hasMacro("Fresh"));
                EXPECT_TRUE(stored("Fresh"));
                EXPECT_EQ(mnsLoadMacroEvents("Fresh").size(), 1u);
            } },
        { "import replacing",
            [=](MnsBackend& b) {
                b.convertAndAddMacro(QString::fromStdString(importDir + "/B.json"), "B", false);
            },
            "fShowMacroImportFailureToast(0,1)", "",
            [=](MnsMacroViewModel& list) {
                EXPECT_EQ(list.count(), 3);
                EXPECT_EQ(mnsEventTimes(mnsLoadMacroEvents("B")), std::vector<int64_t> { 5 });
            } },
    };
}

// The list's records, by name (a record given back to the list takes its place by creation time
// among records of the same time).
QStringList mnsListRecords(const MnsMacroViewModel& list)
{
    QStringList records;
    for (const QJsonValue& row : list.indexRows())
        records.append(QString::fromStdString(mnsCompact(row.toObject())));
    records.sort();
    return records;
}

// The macro folder's files: each events file's event times, by name; the index's bytes.
std::map<std::string, std::string> mnsFolderState(const std::string& folder)
{
    std::map<std::string, std::string> state;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.front() == '.')
            continue; // a full disk's filler
        if (name == "MetaData.json") {
            state[name] = zqtest::readFile(entry.path().string());
            continue;
        }
        std::string times;
        for (int64_t t : mnsEventTimes(mnsLoadMacroEvents(entry.path().stem().string())))
            times += std::to_string(t) + " ";
        state[name] = times;
    }
    return state;
}

TEST_F(MnsBackendTest, ChangesTheStoreTakesReachTheListAndTheIndex)
{
    importFile("Fresh.json");
    importFile("B.json");
    const std::map<std::string, std::string> fixture = { { "A.json", zqtest::readFile(file("A.json")) },
        { "B.json", zqtest::readFile(file("B.json")) }, { "M.json", zqtest::readFile(file("M.json")) },
        { "MetaData.json", zqtest::readFile(file("MetaData.json")) } };
    for (const MnsChangeCase& c : mnsChangeCases(dir_.path() + "/in")) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder());
        for (const auto& [name, text] : fixture)
            put(name, text);
        confSetString("wyr.startup_macro", "A");
        mnsReloadMacroList();
        backend_->setMacroViewModel(mnsState().macroList);
        root_.clear();
        c.change(*backend_);
        ASSERT_TRUE(mnsSettleLongWork());
        EXPECT_EQ(root_.calls(), c.doneToast.isEmpty() ? QStringList() : QStringList { c.doneToast });
        c.done(list());
    }
}

// The manager's "not saved" toast with the code that says why the store refused: an index that
// cannot be read has none the user could act on; a full disk and a read-only folder are told so.
QString notSavedToast(MnsStoreRefusal::Kind failure)
{
    const int code = failure == MnsStoreRefusal::IndexUnreadable ? -1
        : failure == MnsStoreRefusal::DiskFull                   ? XERR_NOSPC
                                                                 : readOnlyCode();
    return QString("fShowMacroNotSavedToast(%1,false)").arg(code);
}

// A change the store does not take is told and leaves the list and the files as they were: when
// the index cannot be read (an events file written before the index goes again, or gets its old
// events back), on a full disk and in a read-only folder.
TEST_F(MnsBackendTest, AChangeTheStoreRefusesIsToldAndChangesNothing)
{
    zqtest::FullDisk disk;
    ZQ_NEED_FULL_DISK(disk);
    importFile("Fresh.json");
    importFile("B.json");
    const std::map<std::string, std::string> fixture = { { "A.json", zqtest::readFile(file("A.json")) },
        { "B.json", zqtest::readFile(file("B.json")) }, { "M.json", zqtest::readFile(file("M.json")) },
        { "MetaData.json", zqtest::readFile(file("MetaData.json")) } };
    for (const auto failure :
        { MnsStoreRefusal::IndexUnreadable, MnsStoreRefusal::DiskFull, MnsStoreRefusal::FolderReadOnly }) {
        const std::string where = failure == MnsStoreRefusal::DiskFull ? disk.path() : folder();
        for (const MnsChangeCase& c : mnsChangeCases(dir_.path() + "/in")) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(failure));
            // Steps the window edited in place are read again from the index; one that cannot be
            // read has no record of them, and the next start shows no macro at all.
            if (failure == MnsStoreRefusal::IndexUnreadable && std::string(c.name) == "merge steps")
                continue;
            std::filesystem::create_directories(where);
            for (const auto& entry : std::filesystem::directory_iterator(where))
                std::filesystem::remove_all(entry.path());
            for (const auto& [name, text] : fixture)
                zqtest::writeFile(where + "/" + name, text);
            mnsSetMacroFolder(where);
            confSetString("wyr.startup_macro", "A");
            mnsReloadMacroList();
            backend_->setMacroViewModel(mnsState().macroList);
            const QStringList records = mnsListRecords(list());
            const MnsMacroNameSet dependents = list().dependentsOf("A");
            std::map<std::string, std::string> files;
            {
                MnsStoreRefusal refusal(failure, where, disk);
                ASSERT_TRUE(refusal.started()) << refusal.why();
                files = mnsFolderState(where);
                root_.clear();
                c.change(*backend_);
                ASSERT_TRUE(mnsSettleLongWork());
            }
            EXPECT_EQ(root_.calls(),
                QStringList { c.refusedToast.isEmpty() ? notSavedToast(failure) : c.refusedToast });
            EXPECT_EQ(mnsListRecords(list()), records);
            EXPECT_EQ(list().dependentsOf("A"), dependents);
            EXPECT_EQ(mnsFolderState(where), files);
            EXPECT_EQ(confGetString("wyr.startup_macro"), "A");
        }
    }
    mnsSetMacroFolder(folder());
}

namespace
{

// A key's value as the settings file holds it ("" when the file has no line of it).
std::string storedConfValue(const std::string& confFolder, const std::string& key)
{
    const std::string text = zqtest::readFile(confFolder + "/tallowmers.conf");
    const std::string head = key + "=\"";
    const size_t at = text.find(head);
    if (at == std::string::npos)
        return {};
    const size_t from = at + head.size();
    return text.substr(from, text.find('"', from) - from);
}

// The names the list marks as played on start.
QStringList startupMarks(const MnsMacroViewModel& list)
{
    QStringList marked;
    for (int row = 0; row < list.count(); ++row)
        if (list.data(list.index(row), MnsMacroViewModel::IsPlayOnStartRole).toBool())
            marked.append(list.at(row).Name);
    return marked;
}

} // namespace

// The macro that plays on start is kept in the settings file by the action that changes it, so a
// kill or a stop that drops staged changes cannot lose it, and a deleted macro's name is not left
// for a later macro to take. A file that does not take it changes nothing and says so; the list
// marks what the file holds.
TEST_F(MnsBackendTest, TheStartupMacroIsStoredByTheActionThatChangesIt)
{
    const std::map<std::string, std::string> fixture = { { "A.json", zqtest::readFile(file("A.json")) },
        { "B.json", zqtest::readFile(file("B.json")) }, { "M.json", zqtest::readFile(file("M.json")) },
        { "MetaData.json", zqtest::readFile(file("MetaData.json")) } };
    auto settingsOf = [&](int row, bool onStart) {
        MnsMacroSettings settings = list().getMacroSettings(row);
        settings.isPlayOnStart = onStart;
        settings.loopNumber = 4;
        return settings;
    };
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* stored; // the start-up name the file holds afterwards
    };
    // clang-format off
    const Case cases[] = {
        { "ticked on another macro", [&] { backend_->onMacroSettingsSave(settingsOf(1, true)); }, "B" },
        { "unticked", [&] { backend_->onMacroSettingsSave(settingsOf(0, false)); }, "" },
        { "renamed", [&] { backend_->onRenameMacro("Alpha", 0); }, "Alpha" },
        { "deleted", [&] { backend_->onMacroDeleteClick("A"); }, "" },
        { "a new merged macro", [&] {
              MnsMergeConfigrationListModel model;
              model.addMergeConfigration("B");
              MnsMacroSettings settings = list().getMacroSettings(-1);
              settings.isPlayOnStart = true;
              backend_->createMergeMacro("N", &model, settings);
          }, "N" },
    };
    // clang-format on
    for (const bool refused : { false, true }) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (refused ? ", refused" : ""));
            std::filesystem::remove_all(folder());
            for (const auto& [name, text] : fixture)
                put(name, text);
            ASSERT_EQ(confSetString("wyr.startup_macro", "A"), 0);
            ASSERT_EQ(confCommit(), 0);
            mnsReloadMacroList();
            backend_->setMacroViewModel(mnsState().macroList);
            ASSERT_EQ(startupMarks(list()), QStringList { "A" });
            const QStringList records = mnsListRecords(list());
            const std::map<std::string, std::string> files = mnsFolderState(folder());
            root_.clear();
            {
                std::unique_ptr<zqtest::ReadOnlyDir> readOnly;
                if (refused) {
                    readOnly = std::make_unique<zqtest::ReadOnlyDir>(confFolder());
                    ASSERT_TRUE(readOnly->done()) << readOnly->why();
                }
                c.change();
                ASSERT_TRUE(mnsSettleLongWork());
            }
            const std::string expected = refused ? "A" : c.stored;
            EXPECT_EQ(storedConfValue(confFolder(), "wyr.startup_macro"), expected);
            EXPECT_EQ(confGetString("wyr.startup_macro"), expected);
            EXPECT_FALSE(confIsPropModified("wyr.startup_macro"));
            EXPECT_EQ(startupMarks(list()),
                expected.empty() ? QStringList {} : QStringList { QString::fromStdString(expected) });
            if (refused) {
                EXPECT_EQ(root_.calls(),
                    QStringList { QString("fShowMacroNotSavedToast(%1,true)").arg(readOnlyCode()) });
                EXPECT_EQ(mnsListRecords(list()), records);
                EXPECT_EQ(mnsFolderState(folder()), files);
            }
        }
    }
}

// A name the start-up key still holds though no macro has it (a record the index refused, a file
// removed by hand) is not given to a new recording, which would then play at every start.
TEST_F(MnsBackendTest, AStaleStartupNameIsNotGivenToANewMacro)
{
    ASSERT_EQ(confSetString("wyr.startup_macro", "Macro (1)"), 0);
    EXPECT_EQ(backend_->getNewMacroName(), "Macro (2)");
    ASSERT_EQ(confSetString("wyr.startup_macro", "A"), 0);
    EXPECT_EQ(backend_->getNewMacroName(), "Macro (1)");
}

// A delete that a merged macro running the macro could not survive as a plain one (its run would
// pass what a macro may hold, or a part of it cannot be read) is refused and told, and nothing
// changes: the macro, its file, the index and the merged macro's steps stay.
TEST_F(MnsBackendTest, ADeleteThatWouldLeaveAMergedMacroUnplayableIsRefused)
{
    const std::string b = zqtest::readFile(file("B.json"));
    // clang-format off
    const std::pair<const char*, std::function<void()>> cases[] = {
        { "past the event cap", [] { mnsSetMaxEventsForTest(5); } },
        { "a part that cannot be read", [&] { zqtest::writeFile(file("B.json"), "{"); } },
    };
    // clang-format on
    for (const auto& [what, breakIt] : cases) {
        SCOPED_TRACE(what);
        breakIt();
        const QStringList records = mnsListRecords(list());
        const std::map<std::string, std::string> files = mnsFolderState(folder());
        root_.clear();
        backend_->onMacroDeleteClick("A");
        ASSERT_TRUE(mnsSettleLongWork());
        EXPECT_EQ(root_.calls(), QStringList { "fShowMacroNotDeletedToast(M)" });
        EXPECT_EQ(mnsListRecords(list()), records);
        EXPECT_EQ(mnsFolderState(folder()), files);
        EXPECT_TRUE(list().dependentsOf("A").count("M"));
        mnsSetMaxEventsForTest(0);
        zqtest::writeFile(file("B.json"), b);
    }
    backend_->onMacroDeleteClick("A");
    ASSERT_TRUE(mnsSettleLongWork());
    EXPECT_EQ(mnsListNames(), (QStringList { "B", "M" }));
}

// The delete dialog's "do not show again" is stored when ticked; a settings file that does not
// take it leaves the choice as the file holds it.
TEST_F(MnsBackendTest, TheDeleteWarningChoiceIsStoredOrTakenBack)
{
    const char* key = "wyr.show_macro_delete_warning";
    EXPECT_TRUE(backend_->storeDeleteWarning(false));
    EXPECT_EQ(storedConfValue(confFolder(), key), "0");
    {
        zqtest::ReadOnlyDir readOnly(confFolder());
        ASSERT_TRUE(readOnly.done()) << readOnly.why();
        EXPECT_FALSE(backend_->storeDeleteWarning(true));
    }
    EXPECT_FALSE(confGetBool(key));
    EXPECT_FALSE(confIsPropModified(key));
    EXPECT_EQ(storedConfValue(confFolder(), key), "0");
}
