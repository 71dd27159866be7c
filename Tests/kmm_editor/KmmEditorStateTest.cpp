// The editor's copy: built-in protection, the reset rule, saving (and when it is refused),
// discarding, and the scheme copy, rename, delete and switch.
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <filesystem>
#include <memory>
#include <optional>

#include "KmmEditorTestEnv.h"
#include "common/disk/ReadOnlyDir.h"
#include "conf/Conf.h"
#include "imap/Imap.h"
#include "kmm/Kmm.h"
#include "kmm/model/KmmControls.h"

using namespace kmmtest;

namespace
{

KmmControlTap* firstTap(const KmmScheme& scheme)
{
    return scheme.GameControls.empty() ? nullptr : qobject_cast<KmmControlTap*>(scheme.GameControls.front());
}

class KmmEditor : public KmmEditorTest
{
};

} // namespace

TEST_F(KmmEditor, OpeningTakesACopyHidesTheOverlayPlacesThePlayerAndClosingUndoesIt)
{
    activate(cfgText({ { "Default", true, true, { 10 } } }));
    openEditor();
    EXPECT_EQ(hookCalls_, QStringList({ "overlay:hide", "place" }));
    EXPECT_NE(kmmEditorGetEditingCfg(), kmmGetActiveCfg());
    EXPECT_EQ(kmmEditorGetWindow(), window_.data());
    EXPECT_FALSE(windowFlag("pEnableSave"));
    confSetBool("wyr.key_controls_overlay_enabled", true);
    kmmEditorClose();
    EXPECT_FALSE(kmmEditorGetEditingCfg());
    EXPECT_FALSE(kmmEditorGetWindow());
    EXPECT_EQ(hookCalls_.mid(2), QStringList({ "restore", "overlay:show" }));
}

// Closing the editor while it is the active window hands the activation back to the player
// window (the engine maps keys only while that one is active); closed while the user is in
// another window, the editor leaves the activation where it is.
TEST_F(KmmEditor, ClosingTheActiveEditorActivatesThePlayerWindowAndOnlyThen)
{
    activate(cfgText({ { "Default", true, true, { 10 } } }));
    QWindow player;
    QWindow elsewhere;
    player.show();
    elsewhere.show();
    KmmEditorHooks hooks;
    hooks.activatePlayerWindow = [&player] { player.requestActivate(); };
    kmmEditorSetHooks(hooks);
    for (const bool editorActive : { true, false }) {
        SCOPED_TRACE(editorActive ? "the editor active" : "another window active");
        openEditor();
        window_->show();
        QWindow* const active = editorActive ? static_cast<QWindow*>(window_.data()) : &elsewhere;
        active->requestActivate();
        ASSERT_TRUE(waitUntil([&] { return QGuiApplication::focusWindow() == active; }));
        kmmEditorClose();
        // A round of events serves what the close asked of the window system, a wrong activation
        // of the player window included.
        ASSERT_TRUE(waitForQueuedCalls());
        QWindow* const after = editorActive ? &player : &elsewhere;
        EXPECT_TRUE(waitUntil([&] { return QGuiApplication::focusWindow() == after; }));
        closeEditor();
    }
}

// The first edit of a built-in scheme keeps a pristine built-in copy; Reset needs both saved.
TEST_F(KmmEditor, FirstEditOfABuiltInSchemeKeepsItsPristineCopyAndResetBringsItBack)
{
    const QByteArray original = cfgText({ { "Default", true, true, { 10 } } });
    activate(original);
    openEditor();
    firstTap(*editing().selected)->setX(33);
    EXPECT_EQ(editingNames(), QStringList({ "Default!", "Default*" }));
    EXPECT_TRUE(windowFlag("pEnableSave"));
    EXPECT_FALSE(windowFlag("pEnableReset"));
    EXPECT_EQ(firstTap(*editing().schemes[1])->x, 10);
    firstTap(*editing().selected)->setY(20);
    EXPECT_EQ(editing().schemes.size(), 2u) << "a second edit adds no copy";

    ASSERT_TRUE(runSave(kmmEditorSaveAndReload));
    EXPECT_TRUE(windowFlag("pEnableReset"));
    const auto active = kmmGetActiveCfg();
    ASSERT_EQ(active->schemes.size(), 2u);
    const QByteArray saved = fileBytes(kmmUserCfgPath(kEditorPackage));
    EXPECT_TRUE(saved.contains("33")) << saved.toStdString();

    ASSERT_TRUE(runSave(kmmEditorResetAndReload));
    ASSERT_EQ(kmmGetActiveCfg()->schemes.size(), 1u);
    EXPECT_TRUE(kmmGetActiveCfg()->schemes[0]->BuiltIn);
    EXPECT_EQ(firstTap(*kmmGetActiveCfg()->schemes[0])->x, 10);
    EXPECT_FALSE(windowFlag("pEnableReset"));
}

TEST_F(KmmEditor, ResetIsOfferedOnlyForAUserSchemeSavedBesideItsBuiltIn)
{
    struct Case {
        const char* what;
        std::vector<SchemeSpec> schemes;
        bool reset;
    };
    // clang-format off
    const Case cases[] = {
        { "built-in selected", { { "Default", true, true }, { "Default", false } }, false },
        { "edited beside its built-in", { { "Default", true }, { "Default", false, true } }, true },
        { "user scheme named like no built-in", { { "Default", true }, { "Mine", false, true } }, false },
    };
    // clang-format on
    for (const Case& c : cases) {
        activate(cfgText(c.schemes));
        openEditor();
        EXPECT_EQ(windowFlag("pEnableReset"), c.reset) << c.what;
        closeEditor();
    }
}

TEST_F(KmmEditor, DiscardLeavesTheUserFileAndTheActiveCfgUntouched)
{
    const QByteArray original = cfgText({ { "Default", true, true, { 10 } } });
    activate(original);
    const auto active = kmmGetActiveCfg();
    openEditor();
    firstTap(*editing().selected)->setX(70);
    const std::weak_ptr<KmmCfg> copy = kmmEditorGetEditingCfg();
    kmmEditorClose();
    // The editing copy goes with the items: whatever closing would write is written by then.
    EXPECT_TRUE(waitUntil([&] { return copy.expired(); }));
    EXPECT_EQ(fileBytes(kmmUserCfgPath(kEditorPackage)), original);
    EXPECT_EQ(kmmGetActiveCfg(), active);
}

// A configuration activated while the editor was open (a cloud merge, the popup) is never
// overwritten: the save is refused and the edits stay in the editor.
TEST_F(KmmEditor, SaveOnACopyOfAnOlderConfigurationIsRefusedAndTheEditsKept)
{
    const QByteArray original = cfgText({ { "Mine", false, true, { 10 } } });
    activate(original);
    openEditor();
    firstTap(*editing().selected)->setX(70);
    const auto newer = kmmCloneActiveCfg();
    ASSERT_EQ(kmmSetActiveCfg(newer, false), 0);
    clearCalls();
    window_->setProperty("pEnableSave", false);

    EXPECT_FALSE(runSave(kmmEditorSaveAndReload));
    EXPECT_EQ(fileBytes(kmmUserCfgPath(kEditorPackage)), original);
    EXPECT_EQ(kmmGetActiveCfg(), newer);
    ASSERT_TRUE(kmmEditorGetEditingCfg());
    EXPECT_EQ(firstTap(*editing().selected)->x, 70);
    EXPECT_TRUE(windowFlag("pEnableSave"));
    ASSERT_EQ(calls().size(), 2);
    EXPECT_TRUE(calls()[0].startsWith("toast:The game controls were changed")) << calls()[0].toStdString();
    EXPECT_EQ(calls()[1], "saveEnded:false");
    EXPECT_TRUE(log_.has(XLOG_LEVEL_W, "changed while editing"));
}

// A save runs on a worker: the GUI thread's event loop keeps turning (a timer on it ticks) while
// the window waits under its cover and the store waits for the engine; the end is told as a
// save's always was: the file and the engine hold the edit, and the editor starts again on it.
TEST_F(KmmEditor, ASaveLeavesTheGuiThreadTurningAndTellsItsEnd)
{
    activate(cfgText({ { "Mine", false, true, { 10 } } }));
    openEditor();
    firstTap(*editing().selected)->setX(70);
    const std::shared_ptr<KmmCfg> copy = kmmEditorGetEditingCfg();
    int ticks = 0;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start();
    clearCalls();
    log_.clear();
    window_->setProperty("pEnableSave", false); // as the window's Save does before the call

    // The store's generation check and activation wait for the engine lock, held here.
    imapLock();
    kmmEditorSaveAndReload();
    EXPECT_EQ(busy(), "save");
    const int before = ticks;
    EXPECT_TRUE(waitUntil([&] { return ticks >= before + 5; }));
    EXPECT_EQ(busy(), "save") << "the store still waits";
    EXPECT_TRUE(calls().isEmpty());
    EXPECT_FALSE(log_.has(XLOG_LEVEL_I, "Controls editor started"));
    imapUnlock();
    ASSERT_TRUE(waitUntil([this] { return busy().isEmpty(); }));

    EXPECT_EQ(calls().filter("toast:"), QStringList());
    EXPECT_EQ(calls().last(), "saveEnded:true");
    EXPECT_TRUE(log_.has(XLOG_LEVEL_I, "Controls editor started"));
    ASSERT_TRUE(kmmEditorGetEditingCfg());
    EXPECT_NE(kmmEditorGetEditingCfg(), copy) << "a fresh copy of what was saved";
    EXPECT_EQ(firstTap(*editing().selected)->x, 70);
    EXPECT_EQ(firstTap(*kmmGetActiveCfg()->selected)->x, 70);
    EXPECT_EQ(firstTap(*kmmLoadCfgForPackage(kEditorPackage)->selected)->x, 70);
    EXPECT_FALSE(windowFlag("pEnableSave"));
}

// A user file the engine plays but this layer cannot read is never replaced by a save.
TEST_F(KmmEditor, SaveThatWouldReplaceAFileOnlyTheEngineReadsIsRefused)
{
    const QByteArray engineOnly
        = cfgText({ { "Mine", false, true, { 10 } } }).replace("\"Tap\"", "\"Frobnicate\"");
    activate(engineOnly);
    openEditor();
    // The user file is read whole on a worker: the opening is told once it was.
    EXPECT_TRUE(waitUntil([this] {
        return calls().contains(
            "toast:The game controls of this app are in a form the editor cannot read. They "
            "keep working, but changes made here cannot be saved.");
    })) << calls().join(";").toStdString();
    kmmEditorGetNewControl(nullptr, "Tap");
    EXPECT_FALSE(runSave(kmmEditorSave));
    EXPECT_EQ(fileBytes(kmmUserCfgPath(kEditorPackage)), engineOnly);
    EXPECT_TRUE(kmmEditorGetEditingCfg()) << "the edits stay";
    EXPECT_TRUE(calls().contains("toast:Your changes could not be saved."));
}

// Save says it failed wherever the next start would not show the edit: the editor keeps the
// edits, and the default file keeps the cloud's controls unless no user file can hide it.
TEST_F(KmmEditor, SaveFailsWhereTheNextStartWouldNotShowTheEdit)
{
    using Folder = UserFolder;
    struct Case {
        const char* what;
        bool userFile;
        Folder folder;
        bool saved;
        bool defaultWritten;
    };
    // clang-format off
    const Case cases[] = {
        { "user file, writable folder", true, Folder::Writable, true, false },
        { "user file, read-only folder", true, Folder::ReadOnly, false, false },
        { "no user file, a file where the folder goes", false, Folder::AFileInItsPlace, true, true },
    };
    // clang-format on
    const std::string userPath = kmmUserCfgPath(kEditorPackage);
    const std::string folder = std::filesystem::path(userPath).parent_path().string();
    const QByteArray cloud = cfgText({ { "Cloud", true, true, { 20 } } });
    for (const Case& c : cases) {
        std::filesystem::remove_all(dataDir() + "Engine");
        writeBytes(kmmDefaultCfgPath(kEditorPackage), cloud);
        activate(cfgText({ { "Mine", false, true, { 10 } } }));
        if (!c.userFile) {
            // Gone before the package is shown: it plays the default file.
            std::filesystem::remove(userPath);
            imapLock();
            kmmSetActivePackage("com.example.other");
            kmmSetActivePackage(kEditorPackage);
            imapUnlock();
        }
        shapeUserFolder(folder, c.folder);
        openEditor();
        firstTap(*editing().selected)->setX(70);
        clearCalls();
        window_->setProperty("pEnableSave", false); // as the window's Save does before the call
        {
            std::optional<zqtest::ReadOnlyDir> readOnly;
            ASSERT_TRUE(lockUserFolder(readOnly, folder, c.folder));
            EXPECT_EQ(runSave(kmmEditorSaveAndReload), c.saved) << c.what;
        }
        // The window shows "Changes saved" only while pEnableSave stays off.
        EXPECT_EQ(windowFlag("pEnableSave"), !c.saved) << c.what;
        EXPECT_EQ(calls().contains("toast:Your changes could not be saved: the folder cannot be written."),
            !c.saved)
            << c.what;
        ASSERT_TRUE(kmmEditorGetEditingCfg()) << c.what;
        EXPECT_EQ(firstTap(*editing().selected)->x, 70) << c.what << ": the edit stays in the editor";
        EXPECT_EQ(firstTap(*kmmGetActiveCfg()->selected)->x, c.saved ? 70 : 10) << c.what;
        EXPECT_EQ(firstTap(*kmmLoadCfgForPackage(kEditorPackage)->selected)->x, c.saved ? 70 : 10)
            << c.what << ": what the next start shows";
        EXPECT_EQ(fileBytes(kmmDefaultCfgPath(kEditorPackage)) != cloud, c.defaultWritten) << c.what;
        closeEditor();
    }
}

TEST_F(KmmEditor, CopiesTakeTheNextFreeNumberAndNewProfilesStartFromCustom)
{
    struct Case {
        const char* what;
        std::vector<SchemeSpec> schemes;
        QString source;
        QString expected;
    };
    // clang-format off
    const Case cases[] = {
        { "new profile beside Custom and Custom (3)", { { "Custom", false, true }, { "Custom (3)" } }, "",
            "Custom (4)" },
        { "new profile beside Customer", { { "Customer", false, true } }, "", "Custom (1)" },
        { "new profile in an empty list", {}, "", "Custom" },
        { "copy of a built-in", { { "Default", true, true } }, "Default", "Default (1)" },
        { "copy of a name nobody has", { { "Default", true, true } }, "Nobody", "Custom" },
    };
    // clang-format on
    for (const Case& c : cases) {
        activate(cfgText(c.schemes));
        openEditor();
        const QVariantList list = kmmEditorCloneScheme(c.source);
        ASSERT_TRUE(editing().selected) << c.what;
        EXPECT_EQ(editing().selected->Name, c.expected) << c.what;
        EXPECT_FALSE(editing().selected->BuiltIn) << c.what;
        EXPECT_EQ(list[1].toStringList().at(list[0].toInt()), c.expected) << c.what;
        EXPECT_TRUE(windowFlag("pEnableSave")) << c.what;
        closeEditor();
    }
}

TEST_F(KmmEditor, CopyOfASchemeSharesNoControlWithItsSource)
{
    activate(cfgText({ { "Mine", false, true, { 10 } } }));
    openEditor();
    kmmEditorCloneScheme("Mine");
    ASSERT_EQ(editing().schemes.size(), 2u);
    KmmControlTap* source = firstTap(*editing().schemes[0]);
    KmmControlTap* copy = firstTap(*editing().schemes[1]);
    ASSERT_TRUE(source && copy);
    EXPECT_NE(source, copy);
    copy->setX(90);
    EXPECT_EQ(source->x, 10);
}

TEST_F(KmmEditor, DeletingTheSelectedSchemeSelectsTheNextAndPrefersAnEditedVersion)
{
    struct Case {
        const char* what;
        std::vector<SchemeSpec> schemes;
        QString deleted;
        QStringList after;
        bool saveEnabled;
    };
    // clang-format off
    const Case cases[] = {
        { "list starts with a built-in that has an edited version",
            { { "Default", true }, { "Default", false }, { "Zed", false, true } }, "Zed",
            { "Default*", "Default!" }, true },
        { "only scheme", { { "Mine", false, true } }, "Mine", {}, true },
        { "built-in only: nothing happens", { { "Default", true, true } }, "Default", { "Default*!" },
            false },
        { "unknown name: nothing happens", { { "Mine", false, true } }, "Other", { "Mine!" }, false },
    };
    // clang-format on
    for (const Case& c : cases) {
        activate(cfgText(c.schemes));
        openEditor();
        kmmEditorDeleteScheme(c.deleted);
        EXPECT_EQ(editingNames(), c.after) << c.what;
        EXPECT_EQ(windowFlag("pEnableSave"), c.saveEnabled) << c.what;
        closeEditor();
    }
}

TEST_F(KmmEditor, RenameAndSwitchActOnTheLastSchemeOfTheNameAndIgnoreUnknownNames)
{
    activate(cfgText({ { "Default", true, true }, { "Default", false }, { "Mine", false } }));
    openEditor();
    kmmEditorSchemeChanged("Default");
    EXPECT_EQ(editingNames(), QStringList({ "Default*", "Default!", "Mine" }));
    const QVariantList renamed = kmmEditorRenameScheme("Mine", "Yours");
    EXPECT_EQ(renamed[1].toStringList(), QStringList({ "Default", "Yours" }));
    kmmEditorRenameScheme("Nobody", "X");
    kmmEditorSchemeChanged("Nobody");
    kmmEditorSchemeChanged("");
    EXPECT_EQ(editingNames(), QStringList({ "Default*", "Default!", "Yours" }));
    EXPECT_TRUE(log_.has(XLOG_LEVEL_W, "no scheme Nobody"));
    // A name another scheme carries in another letter case is taken; its own in another case is not.
    kmmEditorRenameScheme("Yours", "default");
    EXPECT_EQ(editingNames(), QStringList({ "Default*", "Default!", "Yours" }));
    EXPECT_TRUE(log_.has(XLOG_LEVEL_W, "default is taken"));
    kmmEditorRenameScheme("Yours", "YOURS");
    EXPECT_EQ(editingNames(), QStringList({ "Default*", "Default!", "YOURS" }));
}
