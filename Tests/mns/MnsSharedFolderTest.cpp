// Two instances of one macro folder: each change is decided on what the index holds when it
// lands. The other instance is the store itself writing the folder here, while this process's
// list still shows what it read before (no word of the change has reached it yet).
#include <QCoreApplication>
#include <QJsonArray>
#include <QProcess>
#include <QSet>

#include <filesystem>
#include <functional>
#include <future>

#include "MnsFourMacros.h"
#include "MnsTestSupport.h"
#include "common/HangBound.h"
#include "mns/MnsBackend.h"
#include "mns/MnsLongWork.h"
#include "mns/MnsState.h"
#include "mns/list/MnsMacroViewModel.h"
#include "mns/store/MnsStore.h"

namespace
{

// The index on disk, record by record.
QStringList storedRows()
{
    return mnsStoredRows();
}

const QString kChanged = "fShowMacroNotSavedToast(-10,false)"; // gone elsewhere
const QString kRunsMissing = "fShowMacroNotSavedToast(-12,false)";
const QString kValuesChanged = "fShowMacroNotSavedToast(-13,false)";
const QString kNameTaken = "fShowMacroMessageToast(2)";

// The next line a helper wrote, without its end.
std::string readLine(QProcess& child)
{
    while (!child.canReadLine())
        if (!child.waitForReadyRead(zqtest::hangBoundMs()))
            return "(no line: " + child.readAllStandardError().toStdString() + ")";
    return child.readLine().trimmed().toStdString();
}

} // namespace

class MnsSharedFolder : public MnsFourMacros
{
protected:
    std::vector<int64_t> keyTimes(const std::string& name) const override
    {
        if (name == "X")
            return { 0, 20, 30 };
        if (name == "N")
            return {};
        if (name == "Y")
            return { 5 };
        return { 0, 10 };
    }
    size_t eventsOf(const char* name) { return mnsLoadMacroEvents(name).size(); }

    // What the other instance does to the folder.
    static void otherChanges(const MnsIndexChange& change)
    {
        ASSERT_EQ(mnsApplyIndexChanges({ change }, {}), 0);
    }
    static void otherDeletes(const QString& name)
    {
        otherChanges({ MnsIndexChange::Remove, name, {}, {} });
        std::filesystem::remove(mnsMacroFilePath(name));
    }
    static void otherRenames(const QString& from, const QString& to)
    {
        ASSERT_EQ(mnsRenameStoredMacro(from, to,
                      [&] {
                          return mnsApplyIndexChanges({ { MnsIndexChange::Rename, from, to, {} } }, {});
                      }),
            0);
    }
    static void otherSets(const QString& name, const QString& key, const QJsonValue& value)
    {
        MnsIndexChange change { MnsIndexChange::Update, name, {}, { { key, value } } };
        change.fields = QStringList { key };
        otherChanges(change);
    }
    // A macro made there, at a time of its own.
    void otherMakes(const QString& name, const std::string& events, const QJsonArray& steps = {})
    {
        put(name.toStdString() + ".json", events);
        QJsonObject record = mnsIndexRecord(name, steps);
        // After every macro of this instance's list.
        record.insert("CreationTime", "2025" + mnsCreationTimeOf(name).mid(4));
        otherChanges({ MnsIndexChange::SaveLast, name, {}, record });
    }
    // Runs what was posted to this thread: the list's learning after a refusal among it.
    static bool settle()
    {
        const bool settled = mnsSettleLongWork();
        QCoreApplication::processEvents();
        return settled;
    }

    QStringList listedNames()
    {
        QStringList names;
        for (int row = 0; row < list().count(); ++row)
            names.append(list().at(row).Name);
        names.sort();
        return names;
    }
    static QStringList storedNames()
    {
        QStringList names;
        for (const std::unique_ptr<MnsMacroInfo>& info : mnsLoadMacroMetadata())
            names.append(info->Name);
        names.sort();
        return names;
    }

    // Every record has its events file, and no name is held twice.
    void expectWholeIndex()
    {
        QSet<QString> names;
        for (const std::unique_ptr<MnsMacroInfo>& info : mnsLoadMacroMetadata()) {
            EXPECT_FALSE(names.contains(info->Name.toLower())) << info->Name.toStdString() << " twice";
            names.insert(info->Name.toLower());
            EXPECT_TRUE(std::filesystem::exists(mnsMacroFilePath(info->Name)))
                << info->Name.toStdString() << " has no events file";
        }
    }
};

// A change made on a list the index has left lands by the macro's identity: on another record or
// on other values of the same one it is merged; on a macro that is gone, values changed
// meanwhile, a name taken meanwhile or a merged macro left running a missing one it is refused and
// told, and the list learns what the index holds.
TEST_F(MnsSharedFolder, AChangeOnAStaleListLandsByIdentityOrIsRefusedAndTold)
{
    auto saveSettingsOf = [this](const QString& name) {
        return [this, name] {
            MnsMacroSettings settings = list().getMacroSettings(rowOf(name));
            settings.loopNumber = 7;
            backend().onMacroSettingsSave(settings);
        };
    };
    auto updateStepsOfN = [this] {
        std::unique_ptr<MnsMergeConfigrationListModel> steps(
            backend().getMergeConfigrationListModel(rowOf("N")));
        steps->addMergeConfigration("Y");
        backend().updateMergeConfigrations(list().macroIdAt(rowOf("N")), steps.get());
    };
    struct Case {
        const char* what;
        std::function<void()> other; // the other instance's change, before this one's
        std::function<void()> mine;
        QStringList told;
        QStringList rows; // the index afterwards
    };
    // clang-format off
    const Case cases[] = {
        { "settings of a macro deleted there", [] { otherDeletes("X"); }, saveSettingsOf("X"), { kChanged },
          { "A:1", "N:1>A", "Y:1" } },
        { "settings of a macro renamed there", [] { otherRenames("X", "Z"); }, saveSettingsOf("X"),
          { kChanged }, { "A:1", "Z:1", "N:1>A", "Y:1" } },
        { "settings of a macro whose count changed there", [] { otherSets("X", "LoopIterations", 3); },
          saveSettingsOf("X"), { kValuesChanged }, { "A:1", "X:3", "N:1>A", "Y:1" } },
        { "settings of a macro whose shortcut changed there", [] { otherSets("X", "Shortcut", "K"); },
          saveSettingsOf("X"), {}, { "A:1", "X:7:K", "N:1>A", "Y:1" } },
        { "settings of a macro beside one deleted there", [] { otherDeletes("Y"); }, saveSettingsOf("X"), {},
          { "A:1", "X:7", "N:1>A" } },
        { "steps running a macro deleted there", [] { otherDeletes("Y"); }, updateStepsOfN, { kRunsMissing },
          { "A:1", "X:1", "N:1>A" } },
        { "a rename to a name taken there", [] { otherRenames("A", "Q"); },
          [this] { backend().onRenameMacro("Q", rowOf("Y")); }, { kNameTaken },
          { "Q:1", "X:1", "N:1>Q", "Y:1" } },
        { "a merged macro made of one deleted there", [] { otherDeletes("Y"); },
          [this] {
              MnsMergeConfigrationListModel steps;
              steps.addMergeConfigration("Y");
              backend().createMergeMacro("M", &steps, list().getMacroSettings(-1));
          },
          { kRunsMissing }, { "A:1", "X:1", "N:1>A" } },
        { "a delete of a macro a merged one made there runs",
          [this] { otherMakes("M", mnsKeyEventsFile({}), { mnsMergeStep({ "X" }, 1, 0, 0, 1.0) }); },
          [this] { backend().onMacroDeleteClick("X"); }, { kRunsMissing },
          { "A:1", "X:1", "N:1>A", "Y:1", "M:1>X" } },
        { "a delete of a macro deleted and made anew there",
          [this] { otherDeletes("X"); otherMakes("X", mnsKeyEventsFile({ 1 })); },
          [this] { backend().onMacroDeleteClick("X"); }, { kChanged },
          { "A:1", "N:1>A", "Y:1", "X:1" } },
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.other();
        c.mine();
        ASSERT_TRUE(settle());
        EXPECT_EQ(root_.calls(), c.told);
        EXPECT_EQ(storedRows(), c.rows);
        expectWholeIndex();
        // A refusal makes the list learn what the index holds at once; otherwise the other
        // instance's word of its change does.
        if (!c.told.isEmpty())
            EXPECT_EQ(listedNames(), storedNames());
        mnsOnAnyMacroChanged();
        EXPECT_EQ(listedNames(), storedNames());
        SetUp();
    }
}

// A rename to a name another instance just gave a macro keeps both recordings: the file of that
// name is not replaced.
TEST_F(MnsSharedFolder, ARefusedRenameLosesNoRecording)
{
    otherRenames("A", "Q");
    EXPECT_FALSE(backend().onRenameMacro("Q", rowOf("X")));
    EXPECT_EQ(eventsOf("Q"), 2u); // A's
    EXPECT_EQ(eventsOf("X"), 3u);
    EXPECT_EQ(list().at(rowOf("X")).Name, "X");
}

// The same name imported in both at once: the index takes the first; the second is refused and
// told so, never "imported successfully", and the first one's events stay.
TEST_F(MnsSharedFolder, AnImportOfANameTakenThereIsRefusedAndTold)
{
    const QString h = QString::fromStdString(importFile("H.json"));
    for (const bool replace : { false, true }) {
        SCOPED_TRACE(replace ? "a Replace of a macro replaced there" : "a new macro");
        if (replace) {
            put("H.json", mnsKeyEventsFile({ 8, 9 }));
            otherChanges({ MnsIndexChange::SaveLast, "H", {}, mnsIndexRecord("H") });
            mnsReloadMacroList();
        }
        // Made there (again, replacing the one this list shows).
        otherMakes("H", mnsKeyEventsFile({ 9 }));
        root_.clear();
        backend().convertAndAddMacro(h, "H", !replace);
        ASSERT_TRUE(settle());
        EXPECT_EQ(root_.calls(), QStringList { "fShowMacroImportFailureToast(0,1)" });
        EXPECT_EQ(eventsOf("H"), 1u); // the other's
        EXPECT_EQ(storedRows().count("H:1"), 1);
        expectWholeIndex();
        SetUp();
    }
}

// A macro made in this process keeps its id when the list takes the index again, so work queued
// on it still finds it; and the list is taken in place: rows nobody changed keep their records.
TEST_F(MnsSharedFolder, AMacroMadeHereKeepsItsIdAcrossAReload)
{
    MnsMergeConfigrationListModel steps;
    steps.addMergeConfigration("A");
    backend().createMergeMacro("M", &steps, list().getMacroSettings(-1));
    const qint64 id = list().macroIdAt(rowOf("M"));
    const MnsMacroViewModel* before = &list();
    const MnsMacroInfo* untouched = &list().at(rowOf("Y"));
    std::promise<void> release = holdLongWork();
    backend().onMacroDeleteClick("M");
    otherSets("X", "LoopIterations", 4);
    mnsReloadMacroList();
    EXPECT_EQ(&list(), before);
    EXPECT_EQ(list().macroIdAt(rowOf("M")), id);
    EXPECT_EQ(&list().at(rowOf("Y")), untouched);
    EXPECT_EQ(list().at(rowOf("X")).LoopIterations, 4);
    release.set_value();
    ASSERT_TRUE(settle());
    EXPECT_EQ(root_.calls(), QStringList());
    EXPECT_FALSE(list().hasMacro("M"));
    EXPECT_EQ(storedRows(), (QStringList { "A:1", "X:4", "N:1>A", "Y:1" }));
}

// A recording saved while the other instance holds "Macro (1)" in its index (its events file not
// there) takes the next free name.
TEST_F(MnsSharedFolder, ARecordingTakesANameNoRecordHolds)
{
    otherChanges({ MnsIndexChange::SaveLast, "Macro (1)", {}, mnsIndexRecord("Macro (1)") });
    mnsStartRecording();
    mnsHandleKey(0x41, true);
    mnsStopMacro();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(storedRows().contains("Macro (2):1")) << storedRows().join(' ').toStdString();
    EXPECT_EQ(storedRows().count("Macro (1):1"), 1);
}

// Two macros renamed to one new name in two running instances at once: the rename that takes the
// index lock first wins; the other is refused (told here) and both recordings stay. The other
// instance is a real one (a helper process); each rename is held once its file has the new name.
TEST_F(MnsSharedFolder, TwoInstancesRenamingToOneNameAtOnce)
{
    for (const bool otherFirst : { true, false }) {
        SCOPED_TRACE(otherFirst ? "the other instance first" : "this instance first");
        QProcess other;
        other.start(MNS_RENAME_HELPER, { QString::fromStdString(folder()) });
        ASSERT_EQ(readLine(other), "ready");
        std::promise<void> linked;
        std::promise<void> go;
        std::shared_future<void> going = go.get_future().share();
        mnsSetIndexWriteHook([&linked, going] {
            linked.set_value();
            going.wait();
        });
        if (otherFirst) {
            other.write("A Q\n");
            ASSERT_EQ(readLine(other), "linked");
            mnsSetIndexWriteHook(nullptr); // this one is refused before its file moves
            ASSERT_TRUE(backend().renameMacroWhenIdle("Q", rowOf("Y")));
            other.write("go\n");
            ASSERT_EQ(readLine(other), "renamed");
        } else {
            ASSERT_TRUE(backend().renameMacroWhenIdle("Q", rowOf("Y")));
            ASSERT_EQ(linked.get_future().wait_for(zqtest::hangBound()), std::future_status::ready);
            other.write("A Q\n"); // waits for the lock this instance holds
            go.set_value();
        }
        ASSERT_TRUE(settle());
        if (!otherFirst)
            ASSERT_EQ(readLine(other), "renamed"); // refused there before any file moved
        mnsSetIndexWriteHook(nullptr);
        other.kill();
        other.waitForFinished(zqtest::hangBoundMs());
        EXPECT_EQ(storedRows(),
            otherFirst ? (QStringList { "Q:1", "X:1", "N:1>Q", "Y:1" })
                       : (QStringList { "A:1", "X:1", "N:1>A", "Q:1" }));
        EXPECT_EQ(eventsOf(otherFirst ? "Y" : "A"), otherFirst ? 1u : 2u);
        EXPECT_EQ(eventsOf("Q"), otherFirst ? 2u : 1u);
        EXPECT_EQ(root_.calls(), otherFirst ? QStringList { kNameTaken } : QStringList());
        expectWholeIndex();
        SetUp();
    }
}
