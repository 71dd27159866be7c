// Work that ends later lands on the macro the user acted on: a window's save by the macro's
// identity, names checked where the work lands, the stop finishing accepted work, and the
// start-up macro read from the file another instance may have written.
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

#include <filesystem>
#include <functional>
#include <future>
#include <regex>

#include "MnsFourMacros.h"
#include "MnsTestSupport.h"
#include "common/LogCapture.h"
#include "conf/Conf.h"
#include "mns/MnsBackend.h"
#include "mns/MnsLongWork.h"
#include "mns/MnsState.h"
#include "mns/list/MnsMacroViewModel.h"
#include "mns/store/MnsStore.h"

namespace
{

// The index on disk: each record's name with its loop count and whether it is merged.
QStringList storedRows()
{
    QStringList rows;
    for (const std::unique_ptr<MnsMacroInfo>& info : mnsLoadMacroMetadata())
        rows.append(QString("%1:%2%3")
                        .arg(info->Name)
                        .arg(info->LoopIterations)
                        .arg(info->MergeConfigurations.empty() ? "" : ":merged"));
    return rows;
}

// The list in this process, the same way.
QStringList listedRows()
{
    QStringList rows;
    const MnsMacroViewModel& list = *mnsState().macroList;
    for (int row = 0; row < list.count(); ++row)
        rows.append(QString("%1:%2%3")
                        .arg(list.at(row).Name)
                        .arg(list.at(row).LoopIterations)
                        .arg(list.at(row).MergeConfigurations.empty() ? "" : ":merged"));
    return rows;
}

} // namespace

class MnsLanding : public MnsFourMacros
{
protected:
    // What another instance's commit leaves in the settings file: its start-up macro.
    void siblingStores(const std::string& startup) const
    {
        const std::string path = confFolder() + "/tallowmers.conf";
        const std::string line = "wyr.startup_macro=\"" + startup + "\"";
        std::string text = zqtest::readFile(path);
        const std::regex old("wyr\\.startup_macro=\"[^\"\\n]*\"");
        text = std::regex_search(text, old) ? std::regex_replace(text, old, line) : text + line + "\n";
        zqtest::writeFile(path, text);
    }
    std::string storedStartup() const
    {
        std::smatch found;
        const std::string text = zqtest::readFile(confFolder() + "/tallowmers.conf");
        return std::regex_search(text, found, std::regex("wyr\\.startup_macro=\"([^\"\\n]*)\""))
            ? found[1].str()
            : "";
    }
};

// A Settings or Merge window opened on a macro saves onto that macro when it is saved after
// long work moved the rows, and is refused and told when the macro went: never onto the macro
// that took its row number.
TEST_F(MnsLanding, AWindowSavesOntoTheMacroItWasOpenedOnOrIsRefused)
{
    struct Case {
        const char* what;
        QString openedOn;
        QString deletedMeanwhile;
        // What the window's Save does, with the settings and the merge steps read at its opening.
        std::function<void(MnsMacroSettings, MnsMergeConfigrationListModel&, qint64)> save;
        QStringList told;
        QStringList rows; // the list and the index afterwards
    };
    auto settingsSave = [this](MnsMacroSettings settings, MnsMergeConfigrationListModel&, qint64) {
        settings.loopNumber = 7;
        backend().onMacroSettingsSave(settings);
    };
    auto mergeUpdate = [this](MnsMacroSettings, MnsMergeConfigrationListModel& steps, qint64 id) {
        steps.addMergeConfigration("Y");
        backend().updateMergeConfigrations(id, &steps);
    };
    const QStringList nothingTold;
    const QStringList notSaved { "fShowMacroNotSavedToast(0,false)" };
    // clang-format off
    const Case cases[] = {
        { "settings, a row before deleted", "N", "X", settingsSave, nothingTold,
          { "A:1", "N:7:merged", "Y:1" } },
        { "settings, the macro deleted", "X", "X", settingsSave, notSaved, { "A:1", "N:1:merged", "Y:1" } },
        { "settings, the merged macro made plain by the delete", "N", "A", settingsSave, nothingTold,
          { "X:1", "N:7", "Y:1" } },
        { "merge steps, a row before deleted", "N", "X", mergeUpdate, nothingTold,
          { "A:1", "N:1:merged", "Y:1" } },
        { "merge steps, the macro deleted", "N", "N", mergeUpdate, notSaved, { "A:1", "X:1", "Y:1" } },
        { "merge steps, the macro made plain meanwhile", "N", "A", mergeUpdate, notSaved,
          { "X:1", "N:1", "Y:1" } },
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int row = rowOf(c.openedOn);
        const MnsMacroSettings settings = list().getMacroSettings(row);
        std::unique_ptr<MnsMergeConfigrationListModel> steps(backend().getMergeConfigrationListModel(row));
        const qint64 id = list().macroIdAt(row);
        backend().onMacroDeleteClick(c.deletedMeanwhile);
        ASSERT_TRUE(mnsSettleLongWork());
        root_.clear();
        c.save(settings, *steps, id);
        EXPECT_EQ(root_.calls(), c.told);
        EXPECT_EQ(listedRows(), c.rows);
        EXPECT_EQ(storedRows(), c.rows);
        // The next case starts from the same files.
        SetUp();
    }
}

// The manager's rename writes its files and the index on the long-work thread and lands on the
// macro's row at the end: the name, the merged macros that run it and the index change together;
// a store that refuses it puts the old name back on the row and tells it.
TEST_F(MnsLanding, TheManagersRenameLandsOnTheMacroOrPutsTheOldNameBack)
{
    zqtest::FullDisk disk;
    for (const bool refused : { false, true }) {
        SCOPED_TRACE(refused ? "refused" : "stored");
        std::unique_ptr<MnsStoreRefusal> refusal;
        if (refused)
            refusal = std::make_unique<MnsStoreRefusal>(MnsStoreRefusal::IndexUnreadable, folder(), disk);
        const std::string index = zqtest::readFile(file("MetaData.json"));
        const int row = rowOf("A");
        ASSERT_TRUE(backend().renameMacroWhenIdle("Z", row));
        list().setData(list().index(row), "Z", MnsMacroViewModel::NameRole); // as the row's field does
        ASSERT_TRUE(mnsSettleLongWork());
        const QString kept = refused ? "A" : "Z";
        EXPECT_EQ(list().at(row).Name, kept);
        EXPECT_EQ(list().at(rowOf("N")).MergeConfigurations.at(0)->names(), QStringList { kept });
        EXPECT_TRUE(list().dependentsOf(kept).count("N"));
        EXPECT_TRUE(std::filesystem::exists(file(kept.toStdString() + ".json")));
        EXPECT_EQ(
            root_.calls(), refused ? QStringList { "fShowMacroNotSavedToast(-1,false)" } : QStringList());
        if (refused) {
            EXPECT_EQ(zqtest::readFile(file("MetaData.json")), index);
            EXPECT_FALSE(std::filesystem::exists(file("Z.json")));
        } else {
            EXPECT_EQ(storedRows(), (QStringList { "Z:1", "X:1", "N:1:merged", "Y:1" }));
            EXPECT_EQ(mnsLoadMacroMetadata().at(2)->MergeConfigurations.at(0)->names(), QStringList { "Z" });
        }
        refusal.reset();
        SetUp();
    }
}

// A name is checked where the work lands: an import that finds its name taken by what landed
// meanwhile is refused and told, so the list never shows two rows of one name and the user is
// told what was stored.
TEST_F(MnsLanding, ANameTakenMeanwhileRefusesTheImportThatLandsLater)
{
    const QString h = QString::fromStdString(importFile("H.json"));
    struct Case {
        const char* what;
        std::function<void()> meanwhile;
        QStringList rows;
    };
    const Case cases[] = {
        { "the same file imported twice", [&] { backend().convertAndAddMacro(h, "H", true); },
            { "A:1", "X:1", "N:1:merged", "Y:1", "H:1" } },
        { "a merged macro made with the name",
            [&] {
                MnsMergeConfigrationListModel model;
                model.addMergeConfigration("A");
                backend().createMergeMacro("H", &model, list().getMacroSettings(-1));
            },
            { "A:1", "X:1", "N:1:merged", "Y:1", "H:1:merged" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Queued first; it lands after what the user does meanwhile.
        backend().convertAndAddMacro(h, "H", true);
        c.meanwhile();
        ASSERT_TRUE(mnsSettleLongWork());
        EXPECT_EQ(root_.calls(), QStringList { "fShowMacroImportFailureToast(0,1)" });
        EXPECT_EQ(listedRows(), c.rows);
        EXPECT_EQ(storedRows(), c.rows);
        // Deleting the one row leaves no row and no file of that name.
        backend().onMacroDeleteClick("H");
        ASSERT_TRUE(mnsSettleLongWork());
        EXPECT_FALSE(list().hasMacro("H"));
        EXPECT_FALSE(std::filesystem::exists(file("H.json")));
        root_.clear();
    }
}

// A delete or a unify waiting its turn names its macro by its id, which a reload of the list on
// another instance's change keeps for the same macro: it still lands on the macro clicked.
TEST_F(MnsLanding, QueuedWorkKeepsItsMacroAcrossAReloadOfTheList)
{
    std::promise<void> release = holdLongWork();
    backend().onMacroDeleteClick("X");
    backend().onMacroUnify("N", false);
    mnsReloadMacroList(); // another instance wrote the index
    release.set_value();
    ASSERT_TRUE(mnsSettleLongWork());
    EXPECT_EQ(storedRows(), (QStringList { "A:1", "N:1", "Y:1" }));
    EXPECT_EQ(listedRows(), storedRows());
    EXPECT_TRUE(root_.calls().contains("fShowMacroMessageToast(12)")); // unified
}

// The player's stop finishes the work it accepted without the event loop: a stopped recording's
// save goes first, beside the running job, whatever runs and waits before it, so the next start
// lists it whole; the running job and every other waiting one land in turn; past the bound, what
// is left is said not done in the log and is finished by a later call.
TEST_F(MnsLanding, TheStopFinishesTheWorkItAcceptedWithinItsBound)
{
    std::promise<void> release = holdLongWork();
    mnsStartRecording();
    mnsHandleKey(0x41, true);
    mnsHandleKey(0x41, false);
    mnsStopMacro();
    backend().onMacroDeleteClick("X");
    backend().onMacroUnify("N", false);
    const std::string out = dir_.path() + "/out";
    std::filesystem::create_directories(out);
    backend().onMacroExport(QUrl::fromLocalFile(QString::fromStdString(out)), { "Y" });

    zqtest::LogCapture log;
    EXPECT_EQ(mnsFinishLongWork(1), 4);
    EXPECT_TRUE(log.contains("held still runs"));
    EXPECT_TRUE(log.contains("recording's save goes first, beside the work under way")) << log.text();
    EXPECT_TRUE(log.contains("delete waited for its turn; it is not done"));
    // What the next start would read, were the rest lost.
    EXPECT_EQ(storedRows(), (QStringList { "A:1", "X:1", "N:1:merged", "Y:1", "Macro (1):1" }));
    EXPECT_EQ(mnsLoadMacroEvents("Macro (1)").size(), 2u);
    release.set_value();
    EXPECT_EQ(mnsFinishLongWork(zqtest::hangBoundMs()), 0);
    EXPECT_FALSE(mnsLongWorkBusy());
    EXPECT_EQ(storedRows(), (QStringList { "A:1", "N:1", "Y:1", "Macro (1):1" }));
    EXPECT_EQ(listedRows(), storedRows());
    EXPECT_EQ(mnsLoadMacroEvents("Macro (1)").size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(file("X.json")));
    EXPECT_TRUE(std::filesystem::exists(out + "/Y.json"));
}

// Another instance's choice of the start-up macro is read from the file before this one decides
// on it: the list marks what the file holds, a stale choice saved again is written, a delete
// clears the name the file holds, and a rename never takes a start-up name nobody gave it.
TEST_F(MnsLanding, TheStartupMacroIsDecidedOnWhatTheFileHolds)
{
    auto tick = [this](const QString& name, bool onStart) {
        MnsMacroSettings settings = list().getMacroSettings(rowOf(name));
        settings.isPlayOnStart = onStart;
        backend().onMacroSettingsSave(settings);
    };
    struct Case {
        const char* what;
        const char* ours; // what this instance stored and its list marks
        const char* siblings; // what the other instance committed afterwards
        std::function<void()> action;
        const char* stored; // the file afterwards
    };
    // clang-format off
    const Case cases[] = {
        { "the stale choice saved again", "A", "Y", [&] { tick("A", true); }, "A" },
        { "a delete of the sibling's choice", "A", "X", [&] { backend().onMacroDeleteClick("X"); }, "" },
        { "a rename onto a start-up name no macro has", "A", "Q", [&] { backend().onRenameMacro("Q", rowOf("Y")); },
          "" },
        { "the rename of the sibling's choice", "A", "Y", [&] { backend().onRenameMacro("Z", rowOf("Y")); }, "Z" },
        { "a reload marks the sibling's choice", "A", "N", [&] { mnsReloadMacroList(); }, "N" },
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tick(c.ours, true);
        ASSERT_EQ(storedStartup(), c.ours);
        siblingStores(c.siblings);
        c.action();
        ASSERT_TRUE(mnsSettleLongWork());
        EXPECT_EQ(storedStartup(), c.stored);
        EXPECT_EQ(mnsStartupMacro(), c.stored);
        for (int row = 0; row < list().count(); ++row)
            EXPECT_EQ(list().at(row).isPlayOnStart, list().at(row).Name.toStdString() == c.stored)
                << list().at(row).Name.toStdString();
        SetUp();
    }
}
