// A macro is known in the index by its creation time text: every change lands on the macro it
// was made on whatever form that text has, no two macros hold one, and a change on a macro
// another instance took away is refused and told so.
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

#include <filesystem>
#include <functional>
#include <future>
#include <optional>

#include "MnsFourMacros.h"
#include "MnsTestSupport.h"
#include "common/LogCapture.h"
#include "mns/MnsBackend.h"
#include "mns/MnsState.h"
#include "mns/list/MnsImportRun.h"
#include "mns/list/MnsMacroViewModel.h"
#include "mns/store/MnsStore.h"
#include "xpl/XlogRefusals.h"
#include "xpl/XzoneScope.h"

namespace
{

// A list as one line, for a failure's message.
std::string lineOf(const QStringList& list)
{
    return list.join(' ').toStdString();
}

QStringList storedRows()
{
    return mnsStoredRows(true);
}

// The index's records as they are on disk.
QJsonArray storedRecords()
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(zqtest::readFile(mnsIndexFilePath())))
        .object()
        .value("Macros")
        .toArray();
}

QJsonObject storedRecord(const QString& name)
{
    for (const QJsonValue row : storedRecords())
        if (row.toObject().value("Name").toString() == name)
            return row.toObject();
    return {};
}

// The records' creation time texts on disk.
QStringList storedTimes()
{
    QStringList times;
    for (const QJsonValue row : storedRecords())
        times.append(row.toObject().value("CreationTime").toString());
    return times;
}

const QString kGoneThere = "fShowMacroNotSavedToast(-10,false)";

} // namespace

class MnsIdentity : public MnsFourMacros
{
protected:
    // The folder of the fixture again, the record of name holding time as its creation time, as
    // this instance finds it at its start.
    void startWith(const QString& name, const QString& time)
    {
        SetUp();
        QJsonObject index
            = QJsonDocument::fromJson(QByteArray::fromStdString(zqtest::readFile(file("MetaData.json"))))
                  .object();
        QJsonArray rows = index.value("Macros").toArray();
        for (QJsonValueRef row : rows)
            if (row.toObject().value("Name").toString() == name) {
                QJsonObject record = row.toObject();
                record.insert("CreationTime", time);
                row = record;
            }
        index.insert("Macros", rows);
        put("MetaData.json", QJsonDocument(index).toJson().toStdString());
        restart();
    }
    void restart()
    {
        mnsInit("Nougat64", nullptr);
        mnsState().qmlRoot = &root_;
        root_.clear();
    }
    // An export of the macro of that name, in a folder of the test's own; its path.
    std::string exported(const QString& name)
    {
        const std::string out = dir_.path() + "/out";
        QDir().mkpath(QString::fromStdString(out));
        backend().onMacroExport(QUrl::fromLocalFile(QString::fromStdString(out)), { name });
        EXPECT_TRUE(mnsSettleLongWork());
        root_.clear();
        return out + "/" + name.toStdString() + ".json";
    }
    void importAs(const std::string& path, const QString& name, bool isNew = true)
    {
        backend().convertAndAddMacro(QString::fromStdString(path), name, isNew);
        ASSERT_TRUE(mnsSettleLongWork());
        root_.clear();
    }
    // What the other instance does to the folder, unknown to this one's list until it is told.
    static void otherRenames(const QString& from, const QString& to)
    {
        ASSERT_EQ(mnsRenameStoredMacro(from, to,
                      [&] {
                          return mnsApplyIndexChanges({ { MnsIndexChange::Rename, from, to, {} } }, {});
                      }),
            0);
    }
    static void otherDeletes(const QString& name)
    {
        ASSERT_EQ(mnsApplyIndexChanges({ { MnsIndexChange::Remove, name, {}, {} } }, {}), 0);
        std::filesystem::remove(mnsMacroFilePath(name));
    }
};

// Each change of a macro lands on it, told nothing but its success, whatever form its stored
// creation time has: the product's, an older writer's, none, or a local time the zone skips; and
// the text stays as it was unless the record is replaced.
TEST_F(MnsIdentity, EveryChangeLandsOnItsMacroWhateverFormItsTimeHas)
{
    struct Form {
        const char* what;
        QString time;
        const char* zone; // the local zone the folder is read in (null: the test's)
    };
    const Form forms[] = {
        { "the product's form", "20240306T101010", nullptr },
        { "an older writer's form", "2024-03-05 07:08:09", nullptr },
        { "no time", "", nullptr },
        { "a local time the zone skips", "20240310T023000", "America/New_York" },
    };
    struct Change {
        const char* what;
        QString target;
        std::function<void()> make;
        QStringList told;
        QStringList rows; // the index afterwards
        bool timeKept; // the target's record keeps its creation time text
    };
    const QString importX = QString::fromStdString(importFile("X.json"));
    // clang-format off
    const Change changes[] = {
        { "settings save", "X",
          [this] {
              MnsMacroSettings settings = list().getMacroSettings(rowOf("X"));
              settings.loopNumber = 7;
              backend().onMacroSettingsSave(settings);
          },
          {}, { "A:1/2", "X:7/2", "N:1>A", "Y:1/2" }, true },
        { "rename", "X", [this] { backend().onRenameMacro("Z", rowOf("X")); },
          {}, { "A:1/2", "Z:1/2", "N:1>A", "Y:1/2" }, true },
        { "shortcut", "X", [this] { backend().updateMacroShortcut(rowOf("X"), "K"); },
          {}, { "A:1/2", "X:1:K/2", "N:1>A", "Y:1/2" }, true },
        { "delete", "X", [this] { backend().onMacroDeleteClick("X"); },
          {}, { "A:1/2", "N:1>A", "Y:1/2" }, false },
        { "replace by import", "X", [this, importX] { importAs(importX.toStdString(), "X", false); },
          {}, { "A:1/2", "N:1>A", "Y:1/2", "X:1/1" }, false },
        { "unify", "N", [this] { backend().onMacroUnify("N", false); },
          { "fShowMacroMessageToast(12)" }, { "A:1/2", "X:1/2", "N:1/4", "Y:1/2" }, true },
        { "merged update", "N",
          [this] {
              std::unique_ptr<MnsMergeConfigrationListModel> steps(
                  backend().getMergeConfigrationListModel(rowOf("N")));
              steps->addMergeConfigration("Y");
              backend().updateMergeConfigrations(list().macroIdAt(rowOf("N")), steps.get());
          },
          {}, { "A:1/2", "X:1/2", "N:1>A,Y", "Y:1/2" }, true },
    };
    // clang-format on
    for (const Form& form : forms) {
        // A folder made under that zone holds its times.
        std::optional<XzoneScope> zone;
        if (form.zone)
            zone.emplace(form.zone);
        for (const Change& change : changes) {
            SCOPED_TRACE(std::string(form.what) + ", " + change.what);
            startWith(change.target, form.time);
            change.make();
            ASSERT_TRUE(mnsSettleLongWork());
            EXPECT_EQ(lineOf(root_.calls()), lineOf(change.told));
            EXPECT_EQ(lineOf(storedRows()), lineOf(change.rows));
            const QString now
                = change.target == "X" && change.what == std::string("rename") ? "Z" : change.target;
            if (change.timeKept)
                EXPECT_EQ(storedRecord(now).value("CreationTime").toString(), form.time);
        }
    }
}

// An import keeps the creation time of the macro it was exported from: beside that macro, twice
// in one import and in place of it, each takes a time no other record holds, so a change of one
// never lands on the other.
TEST_F(MnsIdentity, AnImportOfAnExportedMacroTakesATimeOfItsOwn)
{
    const std::string x = exported("X");
    const QString xTime = storedRecord("X").value("CreationTime").toString();
    importAs(x, "E");
    mnsImportInBackground({ { x, "P", true, nullptr }, { x, "Q", true, nullptr } }, false);
    ASSERT_TRUE(mnsSettleLongWork());
    importAs(x, "X", false);
    const QStringList times = storedTimes();
    EXPECT_EQ(QSet<QString>(times.begin(), times.end()).size(), times.size())
        << times.join(' ').toStdString();
    EXPECT_EQ(storedTimes().size(), 7);
    // The list holds what the index holds: its rows are named by the same texts.
    QStringList listed;
    for (int row = 0; row < list().count(); ++row)
        listed.append(list().at(row).toJson().value("CreationTime").toString());
    listed.sort();
    QStringList stored = storedTimes();
    stored.sort();
    EXPECT_EQ(listed, stored);
    // The replaced macro's time is not given to what replaced it.
    EXPECT_NE(storedRecord("X").value("CreationTime").toString(), xTime);
    MnsMacroSettings settings = list().getMacroSettings(rowOf("E"));
    settings.loopNumber = 5;
    backend().onMacroSettingsSave(settings);
    EXPECT_EQ(lineOf(root_.calls()), lineOf(QStringList()));
    EXPECT_EQ(lineOf(storedRows()),
        lineOf((QStringList { "A:1/2", "N:1>A", "Y:1/2", "E:5/2", "P:1/2", "Q:1/2", "X:1/2" })));
}

// A recording and a merged macro made while every second about now is another macro's take a
// second no record holds: the index keeps one macro per time.
TEST_F(MnsIdentity, AMacroMadeHereTakesATimeNoRecordHolds)
{
    QJsonArray rows = storedRecords();
    const QDateTime now = QDateTime::currentDateTime();
    for (int second = -60; second <= 60; ++second) {
        QJsonObject record = mnsIndexRecord(QString("T%1").arg(second + 60));
        record.insert("CreationTime", mnsStoredTime(now.addSecs(second)));
        rows.append(record);
    }
    put("MetaData.json", mnsIndexFile(rows));
    restart();
    mnsStartRecording();
    mnsHandleKey(0x41, true);
    mnsStopMacro();
    ASSERT_TRUE(mnsSettleLongWork());
    MnsMergeConfigrationListModel steps;
    steps.addMergeConfigration("A");
    backend().createMergeMacro("M", &steps, list().getMacroSettings(-1));
    EXPECT_EQ(storedRecord("Macro (1)").value("Name").toString(), "Macro (1)");
    EXPECT_EQ(storedRecord("M").value("Name").toString(), "M");
    const QStringList times = storedTimes();
    EXPECT_EQ(QSet<QString>(times.begin(), times.end()).size(), times.size()) << lineOf(times);
    EXPECT_EQ(times.size(), 4 + 121 + 2);
}

// The other instance renames the macro a Settings window was opened on away and the import of
// its export to its name. The window's Save never lands on the import: refused and told while
// this list still shows the macro (it plays, or the word has not come), told that the macro went
// there once the list learnt it. A unify of a macro deleted there is told the same way.
TEST_F(MnsIdentity, AChangeOnAMacroTakenAwayThereIsRefusedAndTold)
{
    for (const bool listLearnt : { false, true }) {
        SCOPED_TRACE(listLearnt ? "the list learnt of it" : "the list still shows it");
        startWith("X", mnsCreationTimeOf("X"));
        importAs(exported("X"), "E");
        MnsMacroSettings settings = list().getMacroSettings(rowOf("X"));
        otherRenames("X", "V");
        otherRenames("E", "X");
        if (listLearnt)
            mnsReloadMacroList();
        settings.loopNumber = 7;
        backend().onMacroSettingsSave(settings);
        EXPECT_EQ(root_.calls(), QStringList { listLearnt ? QString("fShowMacroGoneToast(X)") : kGoneThere });
        EXPECT_EQ(
            lineOf(storedRows()), lineOf((QStringList { "A:1/2", "V:1/2", "N:1>A", "Y:1/2", "X:1/2" })));
    }
    // The unify waits its turn behind other work meanwhile.
    startWith("N", mnsCreationTimeOf("N"));
    std::promise<void> release = holdLongWork();
    backend().onMacroUnify("N", false);
    otherDeletes("N");
    mnsReloadMacroList();
    release.set_value();
    ASSERT_TRUE(mnsSettleLongWork());
    EXPECT_EQ(lineOf(root_.calls()), lineOf(QStringList { "fShowMacroGoneToast(N)" }));
}

// A folder whose records share a creation time (an older writer's imports, a hand's edit): the
// first keeps it and each other takes the next free second when an instance reads it, written
// once; every change then lands on its own macro, and the store refuses a record that would
// take a time another holds.
TEST_F(MnsIdentity, RecordsSharingATimeAreToldApartOnceRead)
{
    startWith("Y", mnsCreationTimeOf("X"));
    QJsonObject index
        = QJsonDocument::fromJson(QByteArray::fromStdString(zqtest::readFile(file("MetaData.json"))))
              .object();
    // Two more of no time.
    QJsonArray rows = index.value("Macros").toArray();
    for (const char* name : { "P", "Q" }) {
        QJsonObject record = mnsIndexRecord(name);
        record.insert("CreationTime", "");
        rows.append(record);
        put(std::string(name) + ".json", mnsKeyEventsFile({ 1 }));
    }
    index.insert("Macros", rows);
    put("MetaData.json", QJsonDocument(index).toJson().toStdString());
    const int notifiedBefore = siblingNotifications();
    restart();
    mnsFlushSiblingNotifications();
    EXPECT_EQ(siblingNotifications(), notifiedBefore + 1);
    EXPECT_EQ(storedRecord("X").value("CreationTime").toString(), mnsCreationTimeOf("X"));
    EXPECT_EQ(storedRecord("P").value("CreationTime").toString(), "");
    const QStringList times = storedTimes();
    EXPECT_EQ(QSet<QString>(times.begin(), times.end()).size(), 6) << times.join(' ').toStdString();
    // Read again, nothing is written.
    restart();
    mnsFlushSiblingNotifications();
    EXPECT_EQ(siblingNotifications(), notifiedBefore + 1);
    // The one the other took the time from, renamed away there, leaves the other's change alone.
    MnsMacroSettings settings = list().getMacroSettings(rowOf("X"));
    otherRenames("X", "V");
    otherRenames("Y", "X");
    settings.loopNumber = 7;
    backend().onMacroSettingsSave(settings);
    EXPECT_EQ(lineOf(root_.calls()), lineOf(QStringList { kGoneThere }));
    for (const char* name : { "P", "Q" }) {
        MnsMacroSettings own = list().getMacroSettings(rowOf(name));
        own.loopNumber = 3;
        backend().onMacroSettingsSave(own);
    }
    EXPECT_EQ(
        lineOf(storedRows()), lineOf((QStringList { "A:1/2", "V:1/2", "N:1>A", "X:1/2", "P:3/1", "Q:3/1" })));
    // A record that would share a time is refused; the index is as it was.
    const std::string before = zqtest::readFile(file("MetaData.json"));
    QJsonObject twin = mnsIndexRecord("T");
    twin.insert("CreationTime", storedRecord("A").value("CreationTime"));
    EXPECT_EQ(mnsApplyIndexChanges({ { MnsIndexChange::SaveLast, "T", {}, twin } }, {}), kMnsIndexChanged);
    EXPECT_EQ(zqtest::readFile(file("MetaData.json")), before);
}

// A folder many of whose macros share one time (copies of one export, hand-made records) is told
// apart in one walk over the seconds they take, with a few log lines and a count; a record that
// is no macro keeps its text.
TEST_F(MnsIdentity, ManyRecordsOfOneTimeAreToldApartWithAFewLogLines)
{
    const QString shared = mnsCreationTimeOf("A");
    QJsonArray rows;
    for (int i = 0; i < 600; ++i) {
        QJsonObject record = mnsIndexRecord(QString("M%1").arg(i));
        record.insert("CreationTime", shared);
        rows.append(record);
    }
    QJsonObject notAMacro = mnsIndexRecord("..");
    notAMacro.insert("CreationTime", shared);
    rows.append(notAMacro);
    put("MetaData.json",
        QJsonDocument(QJsonObject { { "MacroSchemaVersion", 3 }, { "Macros", rows } })
            .toJson()
            .toStdString());
    zqtest::LogCapture log;
    restart();
    QStringList times = storedTimes();
    ASSERT_EQ(times.size(), 601);
    EXPECT_EQ(times.takeLast(), shared);
    EXPECT_EQ(QSet<QString>(times.begin(), times.end()).size(), 600);
    EXPECT_EQ(times.first(), shared);
    EXPECT_LE(log.count("shares its creation time"), int(XlogRefusals::kShown)) << log.text();
    EXPECT_TRUE(log.contains("more refusals not logged")) << log.text();
}
