// Export and import of schemes, the import rows, the script check, the cloud's configuration,
// the user files folder and the script editor's pointer location.
#include <QDir>
#include <QFile>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <atomic>
#include <filesystem>
#include <functional>

#include "KmmEditorTestEnv.h"
#include "common/TestUtil.h"
#include "common/disk/FullDisk.h"
#include "common/disk/ReadOnlyDir.h"
#include "imap/load/ImapLoad.h"
#include "kmm/Kmm.h"
#include "kmm/KmmStoreTurn.h"
#include "kmm/editor/KmmEditorState.h"
#include "kmm/editor/KmmImportSchemesViewModel.h"
#include "kmm/model/KmmControls.h"

using namespace kmmtest;

namespace
{

class KmmEditorTransfer : public KmmEditorTest
{
protected:
    std::string exportPath() const { return dataDir() + "exported/schemes.cfg"; }
    static QUrl url(const std::string& path) { return QUrl::fromLocalFile(QString::fromStdString(path)); }
    // Exports a scheme to target: no file there, and the one message says so.
    void expectExportRefused(const std::string& target)
    {
        // Earlier entries are dropped because the whole list is compared below: a second message,
        // or a success message beside the error, fails too.
        clearCalls();
        kmmExportSchemes(url(target), { "Race" });
        EXPECT_FALSE(std::filesystem::exists(target)) << target;
        EXPECT_EQ(calls(),
            QStringList({ "toast:The schemes could not be exported: the file cannot be written there." }))
            << target;
    }
    // A row reads name|displayName|updatedName|isRenameRequired|isBuiltIn, with the flags as 1 or
    // 0. "Race|Race|Race (1)|1|1" is a built-in Race that must be renamed and is proposed as "Race
    // (1)"; an empty third field means that no new name is proposed.
    static QStringList rowTexts()
    {
        QStringList rows;
        for (int i = 0; i < kmmImportRowCount(); ++i) {
            const KmmImportSchemeRow row = kmmImportRowAt(i);
            rows << QStringLiteral("%1|%2|%3|%4|%5")
                        .arg(row.name, row.displayName, row.updatedName)
                        .arg(row.isRenameRequired)
                        .arg(row.isBuiltIn);
        }
        return rows;
    }
    // The cloud's answer reaches the open editor; waits until its store's turn ended and the editor
    // was told.
    static void updateAndLand(const QByteArray& body)
    {
        kmmApplyUpdatedCfg(body, kEditorPackage);
        // The empty turn is there only to wait for the update's turn to end. The outcome then
        // reaches the editor as a queued call, which the next line serves.
        kmmStoreNow([] {});
        EXPECT_TRUE(waitForQueuedCalls());
    }
};

// The golden file's bytes; ZQ_UPDATE_GOLDENS=1 writes `actual` as the golden first (look at
// it before committing).
QByteArray golden(const std::string& name, const QByteArray& actual)
{
    const std::string path = zqtest::fixturePath("kmm_editor/" + name);
    // It is enough that the variable is set, whatever its value. The golden is then overwritten
    // and read back, so the comparison in the calling test holds for that run.
    if (qEnvironmentVariableIsSet("ZQ_UPDATE_GOLDENS"))
        writeBytes(path, actual);
    return fileBytes(path);
}

} // namespace

// Two schemes share the name Default, one built-in and one the user's copy. The model tells them
// apart by offering the copy as "Default (Edited)", and the export takes these offered names back.
TEST_F(KmmEditorTransfer, ExportOffersEditedCopiesByTheirSuffixAndWritesUserSchemesOnly)
{
    activate(cfgText(
        { { "Default", true, false, { 10 } }, { "Default", false, true, { 20 } }, { "Race", false } }));
    openEditor();
    const QVariantList model = kmmGetExportSchemesModel();
    EXPECT_EQ(model[0].toStringList(), QStringList({ "Default", "Default (Edited)", "Race" }));
    EXPECT_EQ(model[1].toString(), kEditorPackage);

    kmmExportSchemes(url(exportPath()), { "Default", "Default (Edited)" });
    const QByteArray written = fileBytes(exportPath());
    const QByteArray expected = golden("export-default-and-edited.cfg", written);
    EXPECT_EQ(written, expected) << written.toStdString();
    EXPECT_TRUE(calls().contains("toast:Schemes exported successfully"));
    // The export must work on copies: both schemes called Default and Race are still in the
    // editor, under their own names.
    ASSERT_EQ(editing().schemes.size(), 3u);
    EXPECT_EQ(editing().schemes[0]->Name, "Default") << "the editing copy is untouched";
}

// An export that writes no file says so, whatever stopped it.
TEST_F(KmmEditorTransfer, AnExportIntoAFolderThatCannotBeWrittenTellsTheUser)
{
    activate(cfgText({ { "Race", false, true } }));
    openEditor();
    const std::string locked = dataDir() + "locked";
    std::filesystem::create_directories(locked);
    zqtest::ReadOnlyDir readOnly(locked);
    // Where the folder could not be made read-only, the export would succeed and prove nothing, so
    // the test stops here.
    ASSERT_TRUE(readOnly.done()) << readOnly.why();
    expectExportRefused(locked + "/out.cfg");
    // Nothing can be created under /proc, not even by root, so this covers a folder that is
    // missing and cannot be made, next to one that exists but is locked.
    expectExportRefused("/proc/no/such/folder/out.cfg");
}

// What lacks here is room, not permission. expectExportRefused also demands that no file exists at
// the target, so an export that leaves an empty or cut file behind fails.
TEST_F(KmmEditorTransfer, AnExportOntoAFullDiskTellsTheUser)
{
    zqtest::FullDisk disk;
    ZQ_NEED_FULL_DISK(disk);
    ASSERT_TRUE(disk.fill());
    activate(cfgText({ { "Race", false, true } }));
    openEditor();
    expectExportRefused(disk.file("out.cfg"));
}

// A file chosen in a folder named with "#" or "?" is written and read there; the same path
// glued onto "file://" reads back cut at that character and is refused, not written elsewhere.
TEST_F(KmmEditorTransfer, ExportAndImportTakeOnlyWholeLocalFileUrls)
{
    activate(cfgText({ { "Race", false, true } }));
    openEditor();
    struct Case {
        const char* folder;
        bool glued;
        bool done;
    };
    // Glued, ".../a#b/out.cfg" parses as the path ".../a" with the fragment "b/out.cfg", and "?"
    // starts a query in the same way. The "plain" case is glued too and must work, which shows
    // that the lost part of the path is what gets a URL refused.
    const Case cases[] = {
        { "a#b", false, true },
        { "a?b", false, true },
        { "a#b", true, false },
        { "a?b", true, false },
        { "plain", true, true },
    };
    for (const Case& c : cases) {
        const QString folder = QString::fromStdString(dataDir()) + c.folder;
        ASSERT_TRUE(QDir().mkpath(folder));
        // This is the path a cut URL names. It exists as a folder so that the check below can tell
        // whether anything was put into it.
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(dataDir()) + "a"));
        const QString path = folder + "/out.cfg";
        const QUrl target = c.glued ? QUrl("file://" + path) : QUrl::fromLocalFile(path);
        clearCalls();
        kmmExportSchemes(target, { "Race" });
        EXPECT_EQ(QFile::exists(path), c.done) << c.folder << c.glued;
        EXPECT_EQ(calls().contains("toast:Schemes exported successfully"), c.done) << c.folder << c.glued;
        EXPECT_FALSE(QFile::exists(QString::fromStdString(dataDir()) + "a")
            && !QDir(QString::fromStdString(dataDir()) + "a").isEmpty())
            << c.folder << c.glued;
        // The file is put at the full path in all cases, also where the export was refused. A
        // refused import is therefore due to the URL and not to a missing file.
        writeBytes(path.toStdString(), cfgText({ { "Fly" } }));
        EXPECT_EQ(importFile(target), c.done) << c.folder << c.glued;
        // Folder names repeat among the cases: an out.cfg left by the first "a#b" case would make
        // the glued one look as if it had been exported.
        QDir(folder).removeRecursively();
    }
}

// Names are one scheme's whatever their letter case: a name the editor holds in any case takes a
// new name, proposed free in any case, and the import takes every row under the name it shows.
TEST_F(KmmEditorTransfer, ImportRowsNameTheEditedCopyAndProposeFreeNames)
{
    // rows are in the form of rowTexts() and imported in that of editingNames(). A proposed number
    // is one above the highest in use, not the first gap: with Race, Race (1) and race (4) held,
    // an offered Race becomes Race (5). A user scheme that shares its name with a built-in one in
    // the file is shown as "Race (Edited)", and if the editor holds that name in any case, it is
    // proposed as "Race (1)".
    struct Case {
        const char* what;
        std::vector<SchemeSpec> editing;
        std::vector<SchemeSpec> file;
        QStringList rows;
        QStringList imported; // the editor's schemes once every row is ticked and imported
    };
    // clang-format off
    const Case cases[] = {
        { "built-in first", { { "Race", false, true } }, { { "Race", true }, { "Race", false } },
            { "Race|Race|Race (1)|1|1", "Race|Race (Edited)||0|0" },
            { "Race!", "Race (1)", "Race (Edited)" } },
        { "user copy first", { { "Race", false, true } }, { { "Race", false }, { "Race", true } },
            { "Race|Race (Edited)||0|0", "Race|Race|Race (1)|1|1" },
            { "Race!", "Race (1)", "Race (Edited)" } },
        { "the edited copy's name held in another case", { { "RACE (EDITED)", false, true } },
            { { "Race", false }, { "Race", true } },
            { "Race|Race (Edited)|Race (1)|1|0", "Race|Race||0|1" },
            { "Race", "Race (1)", "RACE (EDITED)!" } },
        { "numbers past the highest in any case", { { "Race", false, true }, { "Race (1)" }, { "race (4)" } },
            { { "Race" } }, { "Race|Race|Race (5)|1|0" },
            { "Race!", "Race (1)", "race (4)", "Race (5)" } },
        { "held in the same case", { { "S03", false, true } }, { { "S03" } }, { "S03|S03|S03 (1)|1|0" },
            { "S03!", "S03 (1)" } },
        { "held in another case", { { "S03", false, true } }, { { "s03" } }, { "s03|s03|s03 (1)|1|0" },
            { "S03!", "s03 (1)" } },
        { "the first proposal held in another case", { { "S03", false, true }, { "S03 (1)" } }, { { "s03" } },
            { "s03|s03|s03 (2)|1|0" }, { "S03!", "S03 (1)", "s03 (2)" } },
        { "a free name", { { "Mine", false, true } }, { { "Other" } }, { "Other|Other||0|0" },
            { "Mine!", "Other" } },
    };
    // clang-format on
    for (const Case& c : cases) {
        activate(cfgText(c.editing));
        openEditor();
        const std::string file = dataDir() + "import.cfg";
        writeBytes(file, cfgText(c.file));
        ASSERT_TRUE(importFile(url(file))) << c.what;
        EXPECT_EQ(rowTexts(), c.rows) << c.what;
        QVariantList every;
        // All rows are ticked in table order, yet the expected lists are in name order regardless
        // of letter case: in "user copy first" the row shown as "Race (Edited)" comes first but
        // ends up last.
        for (int i = 0; i < kmmImportRowCount(); ++i)
            every << i;
        EXPECT_TRUE(importRows(every)) << c.what;
        EXPECT_EQ(editingNames(), c.imported) << c.what;
        // The next case activates its own user file and creates its own window, so this editor has
        // to go first.
        closeEditor();
    }
}

TEST_F(KmmEditorTransfer, FilesThatAreNoKeyMappingFileOrTooOldAreNotOffered)
{
    activate(cfgText({ { "Mine", false, true } }));
    openEditor();
    const std::string file = dataDir() + "import.cfg";
    // Three different reasons for refusal: a parser version that is too old, text that is not
    // JSON, and valid JSON whose top level is a list instead of an object.
    for (const QByteArray& bytes : { cfgText({ { "Old" } }, "15"), QByteArray("{ nope"), QByteArray("[]") }) {
        writeBytes(file, bytes);
        EXPECT_FALSE(importFile(url(file))) << bytes.toStdString();
    }
    EXPECT_FALSE(importFile(url(dataDir() + "missing.cfg")));
    // The counterpart to the refusals above: the same steps do offer a file that is acceptable.
    EXPECT_TRUE(importFile(url(fixture("parser-version-16.cfg"))));
}

TEST_F(KmmEditorTransfer, ImportAddsTheTickedSchemesUnderTheirNamesSavesAndRestarts)
{
    activate(cfgText({ { "Race", false, true, { 10 } } }));
    openEditor();
    const std::string file = dataDir() + "import.cfg";
    writeBytes(
        file, cfgText({ { "Race", true, false, { 30 } }, { "Race", false, false, { 40 } }, { "Fly" } }));
    ASSERT_TRUE(importFile(url(file)));
    clearCalls();
    // The rows are ticked out of table order on purpose. Row 0 is the built-in Race, which becomes
    // Race (1), row 1 the user's Race, which becomes Race (Edited), and row 2 is Fly; the result
    // is in name order all the same.
    ASSERT_TRUE(importRows({ 2, 0, 1 }));
    EXPECT_EQ(editingNames(), QStringList({ "Fly", "Race!", "Race (1)", "Race (Edited)" }));
    const auto active = kmmGetActiveCfg();
    ASSERT_EQ(active->schemes.size(), 4u);
    // Row 0 was built-in in the file, but an imported scheme becomes the user's own.
    for (const auto& scheme : active->schemes)
        EXPECT_FALSE(scheme->BuiltIn) << scheme->Name.toStdString();
    const QByteArray saved = fileBytes(kmmUserCfgPath(kEditorPackage));
    EXPECT_EQ(saved, golden("import-race-saved.cfg", saved)) << saved.toStdString();
    EXPECT_TRUE(calls().contains("toast:Schemes imported successfully"));
    // The last call on the window comes from the restart. Index 1 is Race, still the selected
    // scheme, which moved down from 0 because Fly now stands before it.
    EXPECT_EQ(calls().last(), "model:Fly|Race|Race (1)|Race (Edited):1:0");
}

TEST_F(KmmEditorTransfer, ImportWithAClashImportsNothingAndMarksTheClashingRows)
{
    activate(cfgText({ { "Race", false, true }, { "fly" } }));
    const QByteArray original = fileBytes(kmmUserCfgPath(kEditorPackage));
    openEditor();
    const std::string file = dataDir() + "import.cfg";
    // Fly meets the editor's "fly" and gets a free name proposed, so it does not clash. New and
    // NEW are both free in the editor but are one name between themselves, and the later row is
    // the one marked.
    writeBytes(file, cfgText({ { "Fly" }, { "New" }, { "NEW" } }));
    ASSERT_TRUE(importFile(url(file)));
    // False means refused at once, before any store was started, so there is nothing to wait for
    // here.
    EXPECT_FALSE(importRows({ 0, 1, 2 }));
    EXPECT_TRUE(kmmImportRowAt(0).isUpdatedNameValid) << "Fly is offered as Fly (1)";
    EXPECT_TRUE(kmmImportRowAt(1).isUpdatedNameValid);
    EXPECT_FALSE(kmmImportRowAt(2).isUpdatedNameValid) << "NEW clashes with the row before";
    // A new name typed into the field clashes in another case too.
    KmmImportSchemesViewModel* model = kmmEditor().importModel.data();
    ASSERT_TRUE(model);
    model->setData(model->index(0), "RACE", KmmImportSchemesViewModel::UpdatedNameRole);
    // Only row 0 is ticked, which leaves the clash between New and NEW out of play: the refusal
    // can come only from RACE against the editor's Race.
    EXPECT_FALSE(importRows({ 0 }));
    EXPECT_FALSE(kmmImportRowAt(0).isUpdatedNameValid) << "RACE clashes with Race";
    // The two refused imports must have left both the editing copy and the user file as they were,
    // although some of the ticked rows were valid.
    EXPECT_EQ(editing().schemes.size(), 2u);
    EXPECT_EQ(fileBytes(kmmUserCfgPath(kEditorPackage)), original);
    EXPECT_FALSE(importRows({ 7 })) << "a row outside the table";
}

// A key-mapping file of one scheme, "Fly", whose "Strings" hold `texts` empty texts: seconds to
// read and check.
QByteArray largeCfg(int texts)
{
    // The controls give the scheme some content; the bulk comes from the texts put in below.
    QByteArray text = cfgText({ { "Fly", false, false, { 10, 20 } } });
    QByteArray strings = R"({"en": {)";
    for (int i = 0; i < texts; ++i)
        strings += (i ? R"(,"t)" : R"("t)") + QByteArray::number(i).rightJustified(6, '0') + R"(": "")";
    // Relies on the exact empty "Strings" piece that cfgText writes. The new text opens two
    // braces, one for the object and one for "en", and "}}" closes both; the brace that ends the
    // whole file stays in place.
    text.replace(R"("Strings": {})", R"("Strings": )" + strings + "}}");
    return text;
}

// Both steps of an import run on workers: the GUI thread's event loop keeps turning (a timer on
// it ticks) while a large file is read and while the store waits for the engine, and each step's
// end is told: the file's schemes offered, then the imported scheme saved and the user told.
TEST_F(KmmEditorTransfer, AnImportLeavesTheGuiThreadTurningAndTellsItsEnd)
{
    activate(cfgText({ { "Race", false, true, { 10 } } }));
    openEditor();
    const std::string file = dataDir() + "large.cfg";
    writeBytes(file, largeCfg(10000));
    int ticks = 0;
    int ticksWhileReading = 0;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++ticks;
        // The comparison adds 1 or 0: a tick counts only while the window waits for the import and
        // has not been told anything yet.
        ticksWhileReading += busy() == "import" && calls().isEmpty();
    });
    timer.start();
    clearCalls();

    ASSERT_TRUE(kmmImportSchemesModel(url(file)));
    EXPECT_EQ(busy(), "import");
    EXPECT_TRUE(calls().isEmpty()) << "nothing is told before the file was read";
    ASSERT_TRUE(waitUntil([this] { return !calls().isEmpty(); }));
    EXPECT_EQ(calls(), QStringList({ "importRead:true" }));
    EXPECT_EQ(busy(), "");
    // Two ticks show that the event loop came round more than once during the reading.
    EXPECT_GE(ticksWhileReading, 2) << "the timer ticked while the file was read";
    ASSERT_EQ(kmmImportRowCount(), 1);

    // The store's activation waits for the engine lock, held here: the import waits with it.
    imapLock();
    clearCalls();
    // The result is kept and asserted only after imapUnlock(): a failed ASSERT returns from the
    // test at once and would leave the engine lock held.
    const bool started = kmmImportSchemes({ 0 });
    EXPECT_EQ(busy(), "import");
    const int before = ticks;
    // Five more ticks while the store is blocked show that the GUI thread does not wait for the
    // lock itself.
    EXPECT_TRUE(waitUntil([&] { return ticks >= before + 5; }));
    EXPECT_EQ(busy(), "import") << "the store still waits";
    EXPECT_TRUE(calls().isEmpty());
    imapUnlock();
    ASSERT_TRUE(started);
    ASSERT_TRUE(waitUntil([this] { return busy().isEmpty(); }));
    EXPECT_TRUE(calls().contains("toast:Schemes imported successfully")) << calls().join(";").toStdString();
    EXPECT_EQ(editingNames(), QStringList({ "Fly", "Race!" }));
    const QByteArray saved = fileBytes(kmmUserCfgPath(kEditorPackage));
    EXPECT_TRUE(saved.contains(R"("Name": "Fly")")) << saved.left(400).toStdString();
    EXPECT_FALSE(saved.contains(R"("t1")")) << "the file's texts stay in it";
}

// The editor closed while an import's or a save's store runs: the store ends as it would have
// (the file written, the copy active), and the closed editor neither restarts nor is told.
TEST_F(KmmEditorTransfer, AnEditorClosedWhileItsCopyIsStoredIsNotRestarted)
{
    // start returns with the engine lock held, so the store it began cannot finish before the
    // editor is closed. what is both the text the window shows as busy and the last word of the
    // expected log line.
    struct Case {
        const char* what;
        std::function<bool()> start;
        const char* schemeStored;
    };
    const std::string file = dataDir() + "import.cfg";
    writeBytes(file, cfgText({ { "Fly" } }));
    const Case cases[] = {
        { "import",
            [&] {
                EXPECT_TRUE(importFile(url(file)));
                // The file has to be read before the lock is taken: only the second step is meant
                // to be caught halfway.
                imapLock();
                return kmmImportSchemes({ 0 });
            },
            "Fly" },
        { "save",
            [] {
                // The clone gives the save something new to store, and its name, Race (1), is what
                // the checks below look for.
                kmmEditorCloneScheme("Race");
                imapLock();
                kmmEditorSaveAndReload();
                return true;
            },
            "Race (1)" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        activate(cfgText({ { "Race", false, true } }));
        openEditor();
        const bool started = c.start();
        EXPECT_EQ(busy(), c.what);
        // Dropped before the close, so the check for "Controls editor started" further down sees
        // only a start that came after it.
        log_.clear();
        // Not closeEditor(): the window has to stay, as only an existing window can record a call
        // made by mistake.
        kmmEditorClose();
        imapUnlock();
        ASSERT_TRUE(started);
        clearCalls();
        // The log is the sign to wait for, since a closed editor tells the window nothing about
        // the end of the store.
        EXPECT_TRUE(waitUntil(
            [&] { return log_.has(XLOG_LEVEL_I, std::string("the editor closed during the ") + c.what); }));
        EXPECT_FALSE(kmmEditorGetEditingCfg());
        EXPECT_TRUE(calls().isEmpty()) << calls().join(";").toStdString();
        EXPECT_FALSE(log_.has(XLOG_LEVEL_I, "Controls editor started"));
        const auto active = kmmGetActiveCfg();
        ASSERT_EQ(active->schemes.size(), 2u) << "the store made the copy active";
        // The added scheme is second, behind Race. An editor that restarts after the same import
        // of Fly lists it first, but here no restart takes place.
        EXPECT_EQ(active->schemes[1]->Name, c.schemeStored);
        EXPECT_TRUE(fileBytes(kmmUserCfgPath(kEditorPackage)).contains(c.schemeStored));
        closeEditor();
    }
}

TEST_F(KmmEditorTransfer, TheRowModelShowsTheOneTableAndWritesOnlyTheRoleGiven)
{
    activate(cfgText({ { "Race", false, true } }));
    openEditor();
    const std::string file = dataDir() + "import.cfg";
    writeBytes(file, cfgText({ { "Race" }, { "Fly" } }));
    ASSERT_TRUE(importFile(url(file)));
    // A second model object, not the one the import filled: it shows two rows at once because the
    // rows belong to a shared table and not to the model.
    KmmImportSchemesViewModel other;
    EXPECT_EQ(other.rowCount(), 2);
    // Writing the name must not touch the fields first derived from it: displayName stays Race and
    // updatedName stays Race (1).
    EXPECT_TRUE(other.setData(other.index(0), "Renamed", KmmImportSchemesViewModel::NameRole));
    EXPECT_EQ(other.get(0).value("name").toString(), "Renamed");
    EXPECT_EQ(other.get(0).value("displayName").toString(), "Race");
    EXPECT_EQ(other.get(0).value("updatedName").toString(), "Race (1)");
    // The table has two rows, so row 5 is outside it, and 9 is not one of the model's roles. Both
    // give an invalid value.
    EXPECT_FALSE(other.data(other.index(5), 0).isValid());
    EXPECT_FALSE(other.data(other.index(0), 9).isValid());
    EXPECT_EQ(other.roleNames().value(5), "isUpdatedNameValid");
}

TEST_F(KmmEditorTransfer, TheScriptCheckUsesTheEnginesParserAndLogsTheFailingLine)
{
    activate(cfgText({ { "Mine", false, true } }));
    openEditor();
    // false is the state in which the script editor is open; the call with true at the end goes
    // back from it.
    kmmEditorSetVisibility(false);
    struct Case {
        QString commands;
        bool valid;
    };
    const Case cases[] = {
        { "wait 100\ntap 50 50 100", true },
        { "wait 100\nfrobnicate\ntap 50 50 100", false },
    };
    for (const Case& c : cases) {
        clearCalls();
        log_.clear();
        kmmEditorValidateScriptCommands(c.commands);
        EXPECT_EQ(calls(), QStringList({ c.valid ? "validated:true" : "validated:false" }))
            << c.commands.toStdString();
        // The index counts from 0: "frobnicate" is the second command, so it is reported as 1. A
        // valid script must not log the line at all.
        EXPECT_EQ(log_.has(XLOG_LEVEL_E, "Error Index : 1"), !c.valid) << c.commands.toStdString();
    }
    kmmEditorSetVisibility(true);
}

TEST_F(KmmEditorTransfer, TheCloudsConfigurationIsMergedOrItsAbsenceReported)
{
    // merged tells whether the merge hook is reached at all. The bodies refused before it each
    // have one flaw; the oversized one is still valid JSON, because 8 MiB of trailing spaces
    // change nothing but its size.
    struct Case {
        const char* what;
        QByteArray body;
        int mergeResult;
        QString toast;
        bool merged;
    };
    // clang-format off
    const Case cases[] = {
        { "nothing available", "", 0, "There are currently no control schemes available for this app.",
            false },
        { "not a key-mapping file", "[1]", 0, "An unexpected error has occurred while updating controls.",
            false },
        { "merge refused", cfgText({ { "Default", true } }), -1,
            "An unexpected error has occurred while updating controls.", true },
        { "merged", cfgText({ { "Default", true } }), 0, "CFG has been updated", true },
        // What the cloud's answer road refuses is refused here too, before anything is merged.
        { "a control the engine refuses",
            cfgText({ { "Default", true } }).replace(R"("GameControls": [])",
                R"("GameControls": [{"Type": "Zoom", "X": 5, "Y": 5, "MinDistance": "far"}])"),
            0, "An unexpected error has occurred while updating controls.", false },
        { "a parser version the engine refuses", cfgText({ { "Default", true } }, "9"), 0,
            "An unexpected error has occurred while updating controls.", false },
        { "larger than a key-mapping file may be", cfgText({ { "Default", true } }) + QByteArray(8 << 20, ' '), 0,
            "An unexpected error has occurred while updating controls.", false },
    };
    // clang-format on
    for (const Case& c : cases) {
        activate(cfgText({ { "Mine", false, true } }));
        openEditor();
        // Opening the editor may record hook calls and window calls of its own, so both lists are
        // emptied before the update.
        hookCalls_.clear();
        clearCalls();
        mergeResult_ = c.mergeResult;
        updateAndLand(c.body);
        EXPECT_EQ(hookCalls_.contains(QString("merge:") + kEditorPackage), c.merged) << c.what;
        EXPECT_EQ(calls().last(), "toast:" + c.toast) << c.what;
        // The window is set up anew only if the merge ran and returned 0. A refusal, before the
        // merge or by it, leaves the editor as it was.
        EXPECT_EQ(calls().contains("fReinitWindow"), c.merged && c.mergeResult == 0) << c.what;
        closeEditor();
    }
    // Any status but success and failure counts as no configuration; a failure as an error.
    activate(cfgText({ { "Mine", false, true } }));
    openEditor();
    clearCalls();
    // The body is a valid configuration on purpose: the status decides alone, and with 2 the body
    // is not used.
    kmmOnUpdateCfgReply(kEditorPackage, 2, cfgText({ { "Default", true } }));
    kmmOnUpdateCfgReply(kEditorPackage, -1, QByteArray());
    // Both answers reach the GUI thread as queued calls, in order.
    EXPECT_TRUE(waitUntil([&] { return calls().size() >= 2; }));
    EXPECT_EQ(calls(),
        QStringList({ "toast:There are currently no control schemes available for this app.",
            "toast:An unexpected error has occurred while updating controls." }));
}

TEST_F(KmmEditorTransfer, OpenFolderMakesTheUserFilesFolderAndOpensIt)
{
    activate(cfgText({ { "Mine", false, true } }));
    // Removed first, so that the folder found below must have been made by the call.
    std::filesystem::remove_all(imapCfgDir() + "UserFiles");
    kmmOpenUserfilesFolder();
    // The hook's text is compared as a string, so the path is brought to its cleaned form, without
    // doubled separators.
    const QString folder = QDir::cleanPath(QString::fromStdString(imapCfgDir() + "UserFiles"));
    EXPECT_TRUE(QDir(folder).exists());
    EXPECT_EQ(hookCalls_.last(), "open:" + folder);
}

// With the script editor open, a left click starts tracking, a right click copies the place,
// moves show it, leaving the display hides it and focusing the script stops tracking.
TEST_F(KmmEditorTransfer, ThePointerLocationIsCopiedIntoTheScriptInPercent)
{
    activate(cfgText({ { "Mine", false, true } }));
    openEditor();
    // The event kinds used here are 4 for a left click, 8 for a right click and 3 for a move. The
    // position follows, and the last two arguments are the width and height of the display.
    kmmEditorOnMouseEvent(8, 10, 10, 0, 0, 200, 100);
    EXPECT_TRUE(calls().isEmpty()) << "nothing while the script editor is closed";
    kmmEditorSetVisibility(false);
    ASSERT_TRUE(kmmEditor().pointerToolTip);
    clearCalls();
    kmmEditorOnMouseEvent(4, 25, 40, 0, 0, 200, 100);
    EXPECT_EQ(calls(), QStringList({ "deactivate" }));
    kmmEditorOnMouseEvent(8, 25, 40, 0, 0, 200, 100);
    // The place is given in percent of the display, rounded to two decimals: 33.333 of 200 is
    // 16.6665 and becomes 16.67, 66.666 of 100 becomes 66.67. The click before it, 25 of 200 and
    // 40 of 100, gives "12.5 40" without trailing zeros.
    kmmEditorOnMouseEvent(8, 33.333, 66.666, 0, 0, 200, 100);
    EXPECT_EQ(calls().mid(1), QStringList({ "copy:12.5 40", "copy:16.67 66.67" }));
    kmmEditorOnMouseEvent(3, 50, 50, 0, 0, 200, 100);
    EXPECT_EQ(kmmEditor().pointerToolTip->property("toolTipText").toString(), "X: 25, Y: 50");
    EXPECT_TRUE(kmmEditor().pointerToolTip->isVisible());
    // 250 lies beyond the width of 200, so the pointer has left the display.
    kmmEditorOnMouseEvent(3, 250, 50, 0, 0, 200, 100);
    EXPECT_FALSE(kmmEditor().pointerToolTip->isVisible());
    // With a width and height of 0 there is no percentage to work out, so the tool tip must stay
    // hidden.
    kmmEditorOnMouseEvent(3, 0, 0, 0, 0, 0, 0);
    EXPECT_FALSE(kmmEditor().pointerToolTip->isVisible()) << "a display without an area shows nothing";
    kmmEditorHideScriptTooltip();
    clearCalls();
    // Hiding the tool tip ended the tracking. The same right click that copied a place before now
    // only starts tracking again, so "deactivate" is recorded and no "copy:" entry.
    kmmEditorOnMouseEvent(8, 25, 40, 0, 0, 200, 100);
    EXPECT_EQ(calls(), QStringList({ "deactivate" })) << "tracking starts again";
    kmmEditorSetVisibility(true);
    EXPECT_TRUE(waitUntil([] { return kmmEditor().pointerToolTip.isNull(); })) << "the tool tip went";
}

// The update's merge runs in a store's turn off the GUI thread, while the editor waits under its
// cover; then the editor restarts on what was stored.
TEST_F(KmmEditorTransfer, AnUpdateIsMergedOffTheGuiThreadWhileTheEditorWaits)
{
    activate(cfgText({ { "Mine", false, true } }));
    openEditor();
    clearCalls();
    // Starts as true so that a merge that was not called at all fails the check too. It is atomic
    // because the hook writes it on another thread.
    std::atomic<bool> onGui { true };
    KmmEditorHooks hooks;
    hooks.mergeCfg = [&onGui](const std::shared_ptr<KmmCfg>& downloaded, const std::string& package,
                         ImapCfgVerdict* refusal) {
        onGui = QThread::currentThread() == QCoreApplication::instance()->thread();
        return kmmMergeCfg(downloaded, package, true, refusal);
    };
    // Replaces all of the fixture's hooks, so hookCalls_ records nothing from here on and the real
    // merge runs instead of the recorded one.
    kmmEditorSetHooks(hooks);
    kmmApplyUpdatedCfg(cfgText({ { "Default", true } }), kEditorPackage);
    // The window is covered as soon as the update is applied, before the merge has been waited
    // for.
    EXPECT_EQ(busy(), "save");
    kmmStoreNow([] {});
    EXPECT_TRUE(waitForQueuedCalls());
    EXPECT_FALSE(onGui);
    EXPECT_EQ(busy(), "");
    EXPECT_EQ(calls().filter("toast:"), QStringList({ "toast:CFG has been updated" }));
    // The downloaded scheme arrives as built-in, while the user's own scheme is kept and stays
    // selected.
    EXPECT_EQ(editingNames(), QStringList({ "Mine!", "Default*" }));
}

// An update whose merge would pass the scheme limit is refused, names the limit, and changes
// nothing.
TEST_F(KmmEditorTransfer, AnUpdatePastTheSchemeLimitIsRefusedAndNamesIt)
{
    std::vector<SchemeSpec> schemes { { "Default", true, true } };
    std::vector<std::string> names;
    // The loop starts at 1 because Default is already in the list: with the limit at 32 it adds 31
    // names, which fills the file exactly.
    for (size_t i = 1; i < kImapMaxSchemesPerFile; ++i)
        names.push_back("Mine " + std::to_string(i));
    // A SchemeSpec keeps only a pointer to its name. The pointers are taken in a second loop, once
    // names has stopped growing, because a vector that grows moves its strings and would leave
    // them dangling; names must also live until cfgText has run.
    for (const std::string& name : names)
        schemes.push_back({ name.c_str() });
    activate(cfgText(schemes));
    const QByteArray before = fileBytes(kmmUserCfgPath(kEditorPackage));
    openEditor();
    clearCalls();
    KmmEditorHooks hooks;
    // The real merge is needed here, as it fills in the refusal from which the message about the
    // limit is made.
    hooks.mergeCfg = [](const std::shared_ptr<KmmCfg>& downloaded, const std::string& package,
                         ImapCfgVerdict* refusal) { return kmmMergeCfg(downloaded, package, true, refusal); };
    kmmEditorSetHooks(hooks);
    // Default is in the file already, but Pro and Extra are new, so the merge would end with 34
    // schemes against the 32 allowed.
    updateAndLand(cfgText({ { "Default", true }, { "Pro", true }, { "Extra", true } }));
    EXPECT_EQ(calls().filter("toast:"),
        QStringList(
            { "toast:The game controls of an app can hold at most 32 control schemes. Delete one before "
              "you add another." }));
    // The refusal applies to the update as a whole: neither the file nor the active configuration
    // takes part of it.
    EXPECT_EQ(fileBytes(kmmUserCfgPath(kEditorPackage)), before);
    EXPECT_EQ(kmmGetActiveCfg()->schemes.size(), kImapMaxSchemesPerFile);
}
