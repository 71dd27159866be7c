// Keyboard shortcuts: parsing the configured combinations, matching key-downs, the actions they
// run and the combination text of the editing mode.
#include <gtest/gtest.h>

#include "PlrWindowTestEnv.h"
#include "UiTestEnv.h"
#include "common/LogCapture.h"
#include "conf/Conf.h"
#include "gr/Gr.h"
#include "plr/backend/PlrBackend.h"
#include "plr/core/PlrContext.h"
#include "plr/window/input/PlrShortcuts.h"
#include "plr/window/input/PlrUiFilter.h"
#include "ui/Ui.h"
#include "xpl/kbd/Xkbd.h"

namespace
{

// UI key indices.
constexpr int kCtrl = 6, kWin = 71, k0 = 35, k1 = 36, k2 = 37, k3 = 38, k7 = 42, kF = 50, kL = 56, kO = 59,
              kS = 63, kT = 64, kX = 68;

// For keys without a constant above; the cast matches the int that press() and the case tables
// use.
int key(const char* name)
{
    return int(uiGetKeyIndex(name));
}

// The replacement for sendKeyScanCode captures nothing, so it can only record into a global. SetUp
// empties it, because it would otherwise carry codes from one test to the next.
std::vector<unsigned> g_scanCodes;

// Every shortcut at its default combination (the test configuration names only a few).
void restoreDefaultShortcuts()
{
    // A shortcut missing from this list keeps whatever the configuration gives it, so a new
    // shortcut has to be added here too.
    for (const char* name : { "decrease_volume", "enable_disable_game_controls", "go_back", "go_home",
             "increase_volume", "install_apk", "mute_unmute", "open_controls_editor", "open_macro_recorder",
             "open_media_folder", "open_location_provider", "open_mim", "open_recent_apps", "open_settings",
             "open_sync_operations", "play_pause_sync_operations", "rotate", "screen_translate", "shake",
             "show_hide_on_screen_controls", "take_screenshot", "toggle_eco_mode", "toggle_fullscreen",
             "toggle_mouse_cursor_lock", "trim_memory" })
        confRestorePropDefault(std::string("wyr.shortcut.") + name);
}

class Shortcuts : public testing::Test
{
protected:
    void SetUp() override
    {
        // Copied before the entry is replaced, so that TearDown can put the whole table back. The
        // defaults are restored before plrShortcutListReinit(), since the list is built from the
        // configuration.
        savedApi = *grGetApi();
        grGetApi()->sendKeyScanCode = [](unsigned code) { g_scanCodes.push_back(code); };
        g_scanCodes.clear();
        restoreDefaultShortcuts();
        plrShortcutSetEnabled(true);
        plrShortcutSetEditingMode(false);
        plrShortcutListReinit();
    }
    void TearDown() override
    {
        *grGetApi() = savedApi;
        // Must come before the list is rebuilt, or the rebuilt list would take over the
        // combinations this test has set.
        confDiscard();
        plrShortcutSetEnabled(true);
        plrShortcutSetEditingMode(false);
        plrShortcutListReinit();
        // plrSetState() is called with stateLock held, here as in the test that sets Ready. The
        // state is put back because the context outlives the test.
        std::lock_guard lock(plrCtx().locked.stateLock);
        plrSetState(Initializing);
    }
    // Returns true when the shortcut code consumed the key and false when the key goes on to
    // others.
    bool press(int k, bool ctrl, bool alt, bool shift, bool win = false)
    {
        return plrShortcutDispatch(k, ctrl, alt, shift, win);
    }

    plrtest::WindowFixture main;
    GrApi savedApi {};
};

TEST_F(Shortcuts, DefaultCombinationsRunTheirActionsAndOthersPassOn)
{
    // The backend and qml texts are the recorded calls joined with commas, "" for none, so an
    // extra call fails a row as surely as a missing one. FakeBackend starts with keymappingState
    // false, so the table's single toggle returns true, the value in the side bar's expected call.
    struct Case {
        int key;
        bool ctrl, alt, shift;
        bool consumed;
        const char* backend;
        const char* qml;
    };
    // clang-format off
    const Case cases[] = {
        { k2, true, false, true, true, "onBackClicked", "" },
        { k1, true, false, true, true, "onHomeClicked", "" },
        { k3, true, false, true, true, "shake", "" },
        { k2, true, true, true, false, "", "" }, // Ctrl+Alt+Shift+2 is no shortcut
        { key("F11"), false, false, false, true, "onFullscreenClicked", "" },
        { key("F11"), false, false, true, false, "", "" },
        { key("Up"), true, false, true, true, "onVolumeUp", "fOpenVolumePopup(true)" },
        { key("Down"), true, false, true, true, "onVolumeDown", "fOpenVolumePopup(true)" },
        { key("I"), true, false, true, true, "", "fOpenSettingsWindow()" },
        { kS, true, false, true, true, "", "fHandleScreenshotBtnClicked()" },
        { kT, true, false, true, true, "", "fTrimMemoryClick()" },
        { key("6"), true, false, true, true, "openMediaFolder()", "" },
        { key("F10"), true, false, true, true, "toggleKeymappingState", "fToggleGameControlsState(true)" },
        { kL, true, false, true, true, "", "" }, // screen translation waits for Ready
        { k7, true, false, true, false, "", "" }, // no macro recorder without the feature
    };
    // clang-format on
    for (const Case& c : cases) {
        // Both recorders add to what they hold, so they are emptied to let each row see only its
        // own calls.
        main.backend().calls.clear();
        main.clearQmlCalls();
        EXPECT_EQ(press(c.key, c.ctrl, c.alt, c.shift), c.consumed) << uiGetKeyName(unsigned(c.key));
        EXPECT_EQ(main.backend().calls.join(","), c.backend) << uiGetKeyName(unsigned(c.key));
        EXPECT_EQ(main.qmlCalls().join(","), c.qml) << uiGetKeyName(unsigned(c.key));
    }
}

// While a modal window over the player waits for its answer, the shortcuts that are the guest's
// input send nothing; the player's own still run (asking for the media folder again).
TEST_F(Shortcuts, GuestInputShortcutsWaitForTheModalWindowsAnswer)
{
    PlrMainContext& ctx = plrCtx();
    // The message built below carries this handle as its target; WindowFixture does not set it, so
    // the test has to.
    ctx.objects.mainWindowHandle = main.window()->winId();
    // Windows sends WM_ENABLE with wParam 0 when a window is disabled, as happens under a modal
    // window, and nonzero when it is enabled again. Here the message goes straight to the filter.
    const auto enable = [&](bool on) {
        UiMsg m;
        m.hwnd = ctx.objects.mainWindowHandle;
        m.message = WM_ENABLE;
        m.wParam = on ? 1 : 0;
        plrFilterMainWindowMessage(m);
    };
    enable(false);
    // All four keys are still consumed while the window is disabled, but back, home and shake
    // reach no backend slot; only the media folder is opened.
    for (int k : { k2, k1, k3, key("6") })
        EXPECT_TRUE(press(k, true, false, true)) << uiGetKeyName(unsigned(k));
    EXPECT_EQ(main.backend().calls.join(","), "openMediaFolder()");
    enable(true);
    // Drops the media folder call, which would otherwise stand in front of onBackClicked in the
    // joined text.
    main.backend().calls.clear();
    EXPECT_TRUE(press(k2, true, false, true));
    EXPECT_EQ(main.backend().calls.join(","), "onBackClicked");
    // The context outlives this test's window, so the handle must not stay behind in it.
    ctx.objects.mainWindowHandle = 0;
}

TEST_F(Shortcuts, StateAndFeatureDependentShortcuts)
{
    {
        // The inner block ends the lock before press(), so nothing the shortcut runs can find
        // stateLock held by this test.
        std::lock_guard lock(plrCtx().locked.stateLock);
        plrSetState(Ready);
    }
    // The same combination is consumed without any call in the table of default combinations,
    // where the state is not Ready.
    press(kL, true, false, true);
    EXPECT_EQ(main.qmlCalls(), QStringList { "fOpenScreenTranslateWindow()" });

    confSetBool("wyr.feature.macros", true);
    // The macro recorder's entry is present only when the feature is on while the list is built,
    // so switching the feature on needs a rebuild.
    plrShortcutListReinit();
    main.clearQmlCalls();
    EXPECT_TRUE(press(k7, true, false, true));
    EXPECT_EQ(main.qmlCalls(), QStringList { "fOpenMacroManagerWindow()" });

    plrCtx().gui.fullscreen = true;
    main.clearQmlCalls();
    press(key("Up"), true, false, true);
    EXPECT_TRUE(main.qmlCalls().isEmpty()) << "no volume popup in full screen";
    // Only the last call is looked at because the backend's record is not cleared in this test.
    EXPECT_EQ(main.backend().calls.last(), "onVolumeUp");
    // TearDown does not reset this flag, and left set it would suppress the volume popup in later
    // tests.
    plrCtx().gui.fullscreen = false;
}

TEST_F(Shortcuts, CombinationTextsParseWhateverTheirSpacingAndOrder)
{
    struct Case {
        const char* text;
        int key;
        bool ctrl, alt, shift, win;
    };
    // clang-format off
    const Case cases[] = {
        { "Ctrl + Shift + X", kX, true, false, true, false },
        { "Ctrl+Shift+X", kX, true, false, true, false },
        { "Shift + Ctrl + X", kX, true, false, true, false },
        { " Alt +  + WinCmd + X ", kX, false, true, false, true },
        { "X + L", kL, false, false, false, false }, // a later key replaces an earlier one
        { "Ctrl + Foo", 0, true, false, false, false },
        { "", 0, false, false, false, false },
    };
    // clang-format on
    for (const Case& c : cases) {
        // A new capture for each row, so the message from the "Ctrl + Foo" row cannot be found by
        // the rows after it.
        zqtest::LogCapture log;
        confSetString("wyr.shortcut.go_back", c.text);
        plrShortcutListReinit();
        // Index 2 is go_back, the entry whose text each row replaces. For " Alt +  + WinCmd + X "
        // the empty piece between the plus signs is skipped, leaving alt, win and X; "Ctrl + Foo"
        // keeps ctrl and leaves the key 0.
        const PlrShortcutEntry& entry = plrShortcutList().at(2);
        EXPECT_EQ(entry.key, c.key) << c.text;
        EXPECT_EQ(entry.ctrl, c.ctrl) << c.text;
        EXPECT_EQ(entry.alt, c.alt) << c.text;
        EXPECT_EQ(entry.shift, c.shift) << c.text;
        EXPECT_EQ(entry.win, c.win) << c.text;
        // Compares both ways: the message must be logged for "Ctrl + Foo" and must be absent for
        // every other row, the empty text included.
        EXPECT_EQ(log.contains("Unknown shortcut key name: Foo"), std::string(c.text) == "Ctrl + Foo")
            << c.text;
    }
    // restoreDefaultShortcuts() names 25 shortcuts; without open_macro_recorder, 24 remain.
    EXPECT_EQ(plrShortcutList().size(), 24u) << "every shortcut but the macro recorder's";
}

TEST_F(Shortcuts, TheFirstOfTwoEqualCombinationsWins)
{
    // Gives go_back the default combination of go_home, so two entries match the same key press
    // and only one of them may run.
    confSetString("wyr.shortcut.go_back", "Ctrl + Shift + 1");
    plrShortcutListReinit();
    press(k1, true, false, true);
    EXPECT_EQ(main.backend().calls.join(","), "onBackClicked") << "go_back comes before go_home";
}

TEST_F(Shortcuts, RenderLibraryCombinationsNeedCtrlAltAndShift)
{
    EXPECT_TRUE(press(kT, true, true, true));
    EXPECT_TRUE(press(kO, true, true, true, true)) << "the Windows key either way";
    EXPECT_TRUE(press(kF, true, true, true));
    EXPECT_FALSE(press(kT, true, true, false));
    EXPECT_FALSE(press(kX, true, true, true));
    // One code for each accepted press, in the order pressed. The two refused presses must add
    // nothing, or the lists would differ in length.
    std::vector<unsigned> expected
        = { xkbdVirtualKeyToScanCode('T'), xkbdVirtualKeyToScanCode('O'), xkbdVirtualKeyToScanCode('F') };
    EXPECT_EQ(g_scanCodes, expected);
}

TEST_F(Shortcuts, DisabledShortcutsMatchNothingAndEditingBuildsTheComboText)
{
    plrShortcutSetEnabled(false);
    EXPECT_FALSE(press(k2, true, false, true));
    EXPECT_TRUE(main.backend().calls.isEmpty());
    EXPECT_EQ(plrShortcutGetCombo(), "");

    // Shortcuts stay disabled from here on, which shows that recording a combination does not
    // depend on them being enabled.
    plrShortcutSetEditingMode(true);
    struct Case {
        int key;
        bool ctrl, alt, shift, win;
        const char* combo;
    };
    // clang-format off
    const Case cases[] = {
        { kS, true, true, false, false, "Ctrl + Alt + S" },
        { kS, true, false, false, false, "Ctrl + S" },
        { kS, true, true, true, true, "Ctrl + Alt + Shift + WinCmd + S" },
        { kS, false, true, true, false, "Alt + Shift + S" },
        { key("F1"), false, false, true, true, "Shift + WinCmd + F1" },
        { kS, false, false, false, false, "Ctrl + Shift + S" },
        { kS, false, false, false, true, "Ctrl + Shift + S" }, // the Windows key alone is not recorded
        { kCtrl, true, false, false, false, "" },
        { kWin, false, false, false, true, "" },
        { k0, false, false, false, false, "" },
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_FALSE(press(c.key, c.ctrl, c.alt, c.shift, c.win)) << c.combo << ": the key goes on";
        EXPECT_EQ(plrShortcutGetCombo(), c.combo);
    }
    // The QML calls are not cleared in this test, so this also says that the ten rows together
    // show the toast only once.
    EXPECT_EQ(main.qmlCalls(), QStringList { "fShowSettingToast(Cannot use windows shortcuts)" });
}

} // namespace

namespace
{

// The window's native parts call the player backend's slots by name: each name must be a slot
// of the real backend, with the arguments it is called with.
TEST(BackendSlots, EverySlotCalledByNameExists)
{
    // The names are looked up in the class's static meta-object, so no backend is created.
    // indexOfMethod() wants normalised signatures, QString for const QString& and no spaces, and
    // returns -1 when there is no match. Without this test a slot renamed in PlrBackend would go
    // unnoticed, since the other tests call FakeBackend.
    for (const char* signature : { "onBackClicked()", "onHomeClicked()", "onVolumeUp()", "onVolumeDown()",
             "toggleKeymappingState()", "openMediaFolder(QString)", "openLocationProvider()",
             "launchMultiInstanceManager()", "onRecentAppsClicked()", "onRotateClicked()", "shake()",
             "onFullscreenClicked()", "onLockMouseCursorClicked()", "getEcoModeMaxFps()",
             "enableEcoMode(bool,int)", "muteUnmuteVolume()" })
        EXPECT_GE(PlrBackend::staticMetaObject.indexOfMethod(signature), 0) << signature;
}

} // namespace
