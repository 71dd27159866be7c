// The guest's boot, settings-result, volume and input calls as the front end answers them.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstring>
#include <thread>

#include "PlrHcallTestEnv.h"
#include "appc/Appc.h"
#include "common/LogCapture.h"
#include "common/TestUtil.h"
#include "conf/Conf.h"
#include "imap/Imap.h"
#include "kmm/Kmm.h"
#include "plr/core/PlrContext.h"
#include "plr/guest/PlrHcall.h"
#include "plr/main/PlrMain.h"

using hcalltest::Reactions;

namespace
{

using Calls = std::vector<std::string>;

// Compares the whole recorded text, arguments included, so the same function called with other
// arguments does not count as a match.
bool contains(const Calls& calls, const std::string& call)
{
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// ---- Time zone and properties ----------------------------------------------------------------

TEST(PlrTimeZone, WritesTheHostZoneOrAWholeDefaultNeverPastTheBuffer)
{
    // A zone is written only when its id and the terminating NUL both fit. The 30-character Buenos
    // Aires id does not fit in 20 bytes, so the 13-character default takes its place; that one
    // needs 14 bytes, so a length of 13 leaves an empty string rather than a cut-off name.
    struct Case {
        const char* zone;
        int32_t tzlen;
        std::string expected; // the bytes up to the first NUL
    };
    // clang-format off
    const Case cases[] = {
        {"Europe/Berlin", 64, "Europe/Berlin"},
        {"Europe/Berlin", 14, "Europe/Berlin"},           // exactly the id and its NUL
        {"America/Argentina/Buenos_Aires", 20, "Asia/Calcutta"},
        {"America/Argentina/Buenos_Aires", 14, "Asia/Calcutta"},
        {"America/Argentina/Buenos_Aires", 13, ""},      // too small even for the default
        {"Europe/Berlin", 1, ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        zqtest::EnvScope tz("TZ", c.zone);
        char area[80];
        // The filler makes both a byte left unwritten inside the length and a byte written beyond
        // it visible.
        memset(area, 'x', sizeof area);
        plrGetTimeZoneHcall(area, c.tzlen);
        // strnlen keeps the read inside the given length even if the call left out the terminator.
        EXPECT_EQ(std::string(area, strnlen(area, static_cast<size_t>(c.tzlen))), c.expected)
            << c.zone << " in " << c.tzlen;
        // The rest of the buffer must be zeroed, not just terminated: for 13 characters in 64
        // bytes, indices 13 to 63 are checked.
        for (int32_t i = static_cast<int32_t>(c.expected.size()); i < c.tzlen; ++i)
            ASSERT_EQ(area[i], 0) << c.zone << " in " << c.tzlen << " at " << i;
        EXPECT_EQ(area[c.tzlen], 'x') << "written past " << c.tzlen;
    }
    // The length is signed, so zero and negative values can arrive; they and a null buffer must
    // return without a write.
    char untouched[4] = { 'x', 'x', 'x', 'x' };
    plrGetTimeZoneHcall(untouched, 0);
    plrGetTimeZoneHcall(untouched, -5);
    plrGetTimeZoneHcall(nullptr, 10);
    EXPECT_EQ(std::string(untouched, 4), "xxxx");
}

TEST_F(Reactions, APropertyRequestThatFitsStartsAndroidUnlessStopping)
{
    // The request takes two steps: a buffer that is too small gets a nonzero result and the needed
    // size in length, and the caller asks again with that many bytes.
    int32_t length = 0;
    char tiny[4];
    EXPECT_EQ(plrGetPropsHcall(tiny, sizeof tiny, length), 27);
    EXPECT_GT(length, 4);
    // The failed first attempt must not move the boot forward; only the delivered properties do.
    EXPECT_EQ(plrGetState(), StartingKernel);
    std::vector<char> area(static_cast<size_t>(length));
    EXPECT_EQ(plrGetPropsHcall(area.data(), length, length), 0);
    EXPECT_EQ(plrGetState(), StartingAndroid);
    // A late request is still answered, but it must not pull a stopping player back to
    // StartingAndroid.
    plrCtx().locked.state = Stopping;
    EXPECT_EQ(plrGetPropsHcall(area.data(), length, length), 0);
    EXPECT_EQ(plrGetState(), Stopping);
}

// ---- The app in front ------------------------------------------------------------------------

TEST_F(Reactions, TheFirstRealAppEndsTheBootOnceAndSystemAppsDoNot)
{
    plrCtx().locked.state = StartingAndroid;
    plrOnActivityDisplayedHcall("com.android.systemui", ".Bar");
    EXPECT_EQ(plrGetState(), StartingAndroid);
    EXPECT_FALSE(called("fUiHideBootProgressBar()"));

    plrOnActivityDisplayedHcall("com.tallowmers.launcher", ".Main");
    EXPECT_EQ(plrGetState(), Ready);
    std::vector<std::string> seen = calls();
    // Gives the index of the first matching call, or the size of the list when there is none. A
    // comparison with seen.size() therefore proves that the call was made at all.
    auto at
        = [&](const std::string& call) { return std::find(seen.begin(), seen.end(), call) - seen.begin(); };
    EXPECT_LT(at("@performCommandLineAction(0)"), at("fUiHideBootProgressBar()"));
    EXPECT_LT(at("fUiHideBootProgressBar()"), at("@sendClipboardToGuest()"));
    // The relayout: one unit narrower first, then as before.
    const int right = plrCtx().gui.glContainerRight;
    // The recorder notes glContainerRight at the moment of each placement, which is how the
    // temporary value stays visible after the original one has been put back.
    EXPECT_LT(at("@placeInputWindow(" + std::to_string(right + 1) + ")"),
        at("@placeInputWindow(" + std::to_string(right) + ")"));
    EXPECT_LT(at("@placeInputWindow(" + std::to_string(right) + ")"), static_cast<long>(seen.size()));

    // Only the recorded calls are dropped; the state stays Ready, so the next two reports arrive
    // after the boot has ended.
    clearCalls();
    plrOnActivityDisplayedHcall("com.tallowmers.launcher", ".Main"); // the same app again
    plrOnActivityDisplayedHcall("com.example.game", ".Play");
    EXPECT_EQ(calls(), std::vector<std::string> {}) << "the boot steps run once";
    // The package in front is still followed after the boot, although no front-end call is made
    // for it.
    EXPECT_EQ(plrCtx().locked.currentPackage, "com.example.game");
}

// The guest boots beside the player's start-up: a game it shows before the input mapper has
// started gets its key mapping once the mapper has.
TEST_F(Reactions, AnAppShownBeforeTheInputMapperStartedIsActiveOnceItHas)
{
    // Stops the mapper to put the guest ahead of the player's start-up.
    imapLibFini();
    plrCtx().locked.state = StartingAndroid;
    zqtest::LogCapture log;
    plrOnActivityDisplayedHcall("com.tallowmers.launcher", ".Main");
    // Two apps are shown while the mapper is down, and the later one is what must become active.
    plrOnActivityDisplayedHcall("com.example.early", ".Play");
    EXPECT_TRUE(log.has(XLOG_LEVEL_W, "package com.example.early: input mapper not started, no cfg loaded"))
        << log.text();
    EXPECT_NE(kmmGetActivePackage(), "com.example.early");

    // Activation depends on a running mapper, so a failed start ends the test here instead of
    // showing up as a wrong package.
    ASSERT_EQ(imapLibInit(&plrCtx().start.input, 1280, 720, 0, 0, 1280, 720), 0);
    // No new display report is sent and no name is passed, so the package has to come from what
    // the earlier report left behind.
    plrActivatePackageInFront();
    EXPECT_EQ(kmmGetActivePackage(), "com.example.early");
    imapLibFini();
}

TEST_F(Reactions, AWarmUpStartStopsAtTheFirstAppInsteadOfShowingIt)
{
    plrCtx().locked.state = StartingAndroid;
    // The flag lives in the process-wide context, so it is put back right after the call, before
    // any expectation is checked.
    plrCtx().start.warmup = true;
    plrOnActivityDisplayedHcall("com.example.game", ".Play");
    plrCtx().start.warmup = false;
    EXPECT_TRUE(called("@stopPlayer()"));
    EXPECT_FALSE(called("fUiHideBootProgressBar()"));
}

// ---- Results of settings -------------------------------------------------------------------

TEST_F(Reactions, SettingsResultsReachTheOpenWindowOrPageAndNothingWhenClosed)
{
    // Closed: nothing is called and nothing fails.
    plrOnClearAppDataCompletedHcall(0);
    plrOnEnableInputDebuggingCompletedHcall(0);

    // The window and the page are separate objects with separate records, so a result sent to the
    // wrong one shows. The differing codes 5 and 6 likewise keep the two results apart.
    openSettings();
    openSettings("advanceSetting");
    plrOnClearAppDataCompletedHcall(5);
    plrOnEnableInputDebuggingCompletedHcall(6);
    EXPECT_EQ(settingsCalls("advanceSetting"), (Calls { "fOnAppDataCleared(5)" }));
    EXPECT_EQ(settingsCalls(), (Calls { "fAdvanceSettingChangedClbk(6,true,0)" }));
}

TEST_F(Reactions, AdbAccessIsStoredOnlyWhenTheGuestSucceeded)
{
    openSettings();
    // Committing false first gives the file a known value; the reloads below then show what was
    // really stored, not what is merely held in memory.
    confSetBool("wyr.enable_adb_access", false);
    confCommitKey("wyr.enable_adb_access");
    plrCtx().shared.adbAccessEnabled = true;
    // A nonzero result is a failure: the window is still told, but the stored value stays false
    // even though the context holds true.
    plrOnEnableAdbCompletedHcall(1);
    confReload();
    EXPECT_FALSE(confGetBool("wyr.enable_adb_access"));
    plrOnEnableAdbCompletedHcall(0);
    confReload();
    EXPECT_TRUE(confGetBool("wyr.enable_adb_access"));
    EXPECT_EQ(settingsCalls(),
        (Calls { "fAdvanceSettingChangedClbk(1,true,0)", "fAdvanceSettingChangedClbk(0,true,0)" }));
    // SetUp does not reset this flag, so it would otherwise carry over into later tests.
    plrCtx().shared.adbAccessEnabled = false;
}

// The locale asked is stored when the guest took it (the page stages nothing meanwhile), and
// a refused one leaves the stored locale.
TEST_F(Reactions, ALocaleResultStoresAndLoadsThePendingLocaleOrKeepsTheStoredOne)
{
    openSettings();
    confSetString("wyr.locale", "en-US");
    confCommitKey("wyr.locale");
    // Sets the pending locale under its lock, which is released when the lambda returns and so is
    // not held while the result call runs.
    const auto ask = [](const char* locale) {
        std::lock_guard lock(plrCtx().locked.stateLock);
        plrCtx().locked.playerLocale = locale;
    };
    ask("de-DE");
    plrOnSetLocaleCompletedHcall(0);
    confReload();
    EXPECT_EQ(confGetString("wyr.locale"), "de-DE");
    std::vector<std::string> seen = calls();
    EXPECT_TRUE(contains(seen, "@removeTranslation()"));
    EXPECT_TRUE(contains(seen, "@loadTranslations(de-DE)"));

    clearCalls();
    // The second request is refused with result 2, so de-DE must survive both in the configuration
    // and as the last translation loaded.
    ask("fr-FR");
    plrOnSetLocaleCompletedHcall(2);
    EXPECT_EQ(confGetString("wyr.locale"), "de-DE");
    // A refused locale must not stay staged either, or a later commit could write it.
    EXPECT_FALSE(confIsModified());
    EXPECT_FALSE(contains(calls(), "@loadTranslations(fr-FR)"));
    // clearCalls does not touch the list kept by the QML object, so both results appear here: the
    // comboboxes are reloaded and the code is passed on after success and refusal alike.
    EXPECT_EQ(settingsCalls(),
        (Calls { "fReloadSettingComboboxes()", "fPreferenceSettingChangedClbk(0,true,0)",
            "fReloadSettingComboboxes()", "fPreferenceSettingChangedClbk(2,true,0)" }));
}

TEST_F(Reactions, InputDebuggingAtBootIsWhatTheBackendReports)
{
    // The two opposite pairs would expose swapped arguments, and the second call shows that a flag
    // set earlier is cleared again.
    plrInitInputDebuggingStatusHcall(true, false);
    EXPECT_TRUE(plrCtx().shared.showTouchPoints);
    EXPECT_FALSE(plrCtx().shared.showPointerLocation);
    plrInitInputDebuggingStatusHcall(false, true);
    EXPECT_FALSE(plrCtx().shared.showTouchPoints);
    EXPECT_TRUE(plrCtx().shared.showPointerLocation);
}

// ---- Volume ---------------------------------------------------------------------------------

TEST_F(Reactions, VolumeReportsMoveTheSideBarAndUnmutingEndsMuteAll)
{
    plrInitVolume(false, 6, 15);
    EXPECT_EQ(plrCtx().shared.maxVolume, 15);
    // Turns the mode on in the stored configuration, so that the reloads can tell which report
    // ends it.
    confSetBool("wyr.mute_all_instances", true);
    confCommitKey("wyr.mute_all_instances");
    plrOnVolumeChangedHcall(true, 4);
    EXPECT_TRUE(plrCtx().shared.muted);
    EXPECT_EQ(plrCtx().shared.volume, 4);
    confReload();
    EXPECT_TRUE(confGetBool("wyr.mute_all_instances")) << "muting keeps the mode";
    // Only this report, with the muted flag false, clears the stored mode; the volume itself
    // follows both reports.
    plrOnVolumeChangedHcall(false, 9);
    confReload();
    EXPECT_FALSE(confGetBool("wyr.mute_all_instances"));
    EXPECT_EQ(calls(),
        (Calls { "sidebar.fInitVolume(false|6|15)", "sidebar.fVolumeChangedCb(true|4)",
            "sidebar.fVolumeChangedCb(false|9)" }));
}

// ---- Input ----------------------------------------------------------------------------------

TEST_F(Reactions, TextFieldsSelectTheMapperStateByTheGuestIme)
{
    // Without a text field the state is 2 whatever the IME. With one it is 3 for names that begin
    // with com.android.inputmethod.latin and 4 for others; the name one letter short shows that
    // the full prefix is needed.
    struct Case {
        const char* ime;
        bool textEdit;
        int state;
    };
    // clang-format off
    const Case cases[] = {
        {"com.android.inputmethod.latin/.LatinIME", true, 3},
        {"com.android.inputmethod.latin", true, 3},
        {"com.android.inputmethod.lati", true, 4},
        {"org.example.keyboard/.Ime", true, 4},
        {"com.android.inputmethod.latin/.LatinIME", false, 2},
        {"org.example.keyboard/.Ime", false, 2},
    };
    // clang-format on
    for (const Case& c : cases) {
        plrOnImeChangedHcall(c.ime);
        plrOnTextEditModeChangedHcall(c.textEdit);
        EXPECT_EQ(imapGetState(), c.state) << c.ime << " " << c.textEdit;
    }
    // The mapper state outlasts this test, so it goes back to the value used when no text field is
    // active.
    imapSetState(2);
}

TEST_F(Reactions, PerAppParametersReachTheBarsTheCursorAndTheGamepad)
{
    // Only com.example.game enters the app cache, which is why the feedback popup gets the label
    // Game for it and an empty label for the other package.
    appcGetInstance()->syncInstalledApps(
        R"({"apps": [{"package": "com.example.game", "activity": ".Play", "appLabel": "Game", "versionCode": 3, "versionName": "3"}]})");
    confSetI32("wyr.enable_native_gamepad", 2);
    plrSetAppConfigDbParamsHcall("com.example.game", true, true, "moba", true);
    plrSetAppConfigDbParamsHcall("com.example.other", false, false, "default", false);
    // The flags of the first call are all true, yet the macro button is told false: that flag is
    // passed on inverted, while the popup's keeps its sense.
    EXPECT_EQ(calls(),
        (Calls { "sidebar.fUpdateMacroBtnEnabled(false)",
            "topbar.fShowFeedbackPopup(com.example.game|Game|true)", "@setCustomMouseCursor(moba)",
            "sidebar.fUpdateMacroBtnEnabled(true)", "topbar.fShowFeedbackPopup(com.example.other||false)",
            "@setCustomMouseCursor(default)" }));
    EXPECT_EQ(plrCtx().gui.cursorStyle, "default");
    // The setting asks for 2, but after the second package, whose flags are false, the mode in use
    // is 0.
    EXPECT_EQ(plrCtx().shared.nativeGamepadMode, 0);
}

TEST_F(Reactions, OrientationIsAppliedOnlyWhenItChanges)
{
    // Sets the known starting value: reporting 0 again is then no change, and only the 1 is
    // applied.
    plrCtx().shared.orientation = 0;
    plrOnOrientationChangedHcall(0);
    plrOnOrientationChangedHcall(1);
    EXPECT_EQ(calls(), (Calls { "@applyOrientation(1)" }));
}

TEST_F(Reactions, WorkerCallsReachTheGuiThreadPosted)
{
    std::thread worker([] {
        // The two bytes are one UTF-8 character, which must survive the way through QString and
        // back.
        plrSetClipboardTextHcall("h\xC3\xA9llo");
        plrOnCursorLocationChangedHcall(120, 340);
        plrStartImportFilesHcall();
    });
    // Joining first ensures that all three calls have been made before calls() runs the queue, so
    // the list is complete and in the worker's order.
    worker.join();
    EXPECT_EQ(calls(),
        (Calls { "@setHostClipboardText(h\xC3\xA9llo)", "@moveImeCandidateWindow(120|340)",
            "@chooseImportFiles()" }));
}

// The guest's request is used up by the intro only when the intro really showed; a request
// that finds the intro used up starts the launcher at once.
TEST_F(Reactions, TheLauncherIntroIsOfferedUntilItShowsThenTheLauncherStartsAtOnce)
{
    const struct {
        bool shows;
        Calls expected;
        bool offeredAgain;
        // clang-format off
    } cases[] = {
        { false, { "@openLaunchIntro()", "@openLaunchIntro()" }, true },
        { true, { "@openLaunchIntro()", "@launchCompanionLauncher()" }, false },
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        clearCalls();
        // Each case starts with the offer stored as open, since the case before may have used it
        // up.
        confSetBool("wyr.show_qyv_launch_intro_popup", true);
        confCommitKey("wyr.show_qyv_launch_intro_popup");
        // Takes the fixture's front end and swaps one operation, so the launcher is still
        // recorded; TearDown removes the whole set.
        PlrHcallFrontEnd f = plrHcallGetFrontEnd();
        // The flag is captured by value because this front end stays installed after the loop and
        // its cases are gone.
        f.openLaunchIntro = [this, shows = c.shows] {
            record("@openLaunchIntro()");
            return shows;
        };
        plrHcallSetFrontEnd(f);
        plrLaunchQyvHcall();
        confReload();
        EXPECT_EQ(confGetBool("wyr.show_qyv_launch_intro_popup"), c.offeredAgain);
        // The second request tells the cases apart: an intro that did not show is offered again,
        // one that did gives way to the launcher.
        plrLaunchQyvHcall();
        EXPECT_EQ(calls(), c.expected);
    }
}

} // namespace

namespace
{

TEST_F(Reactions, AppCallsWithNamesOutsideThePackageGrammarChangeNothing)
{
    // In this state an accepted app would end the boot, so an unchanged state shows that the name
    // was refused.
    plrCtx().locked.state = StartingAndroid;
    appcGetInstance()->syncInstalledApps(
        R"({"apps": [{"package": "com.example.game", "activity": ".Play", "appLabel": "Game", "versionCode": 3, "versionName": "3"}]})");
    zqtest::LogCapture log;
    // Covers a relative path, a blank, shell characters, an empty name and an absolute path. Five
    // names through three calls each make the 15 refusals counted below.
    for (const char* package :
        { "../../Engine/x", "com.example game", "com.example\"; rm", "", "/abs/path" }) {
        plrOnActivityDisplayedHcall(package, ".Main");
        plrOnAppInstalledHcall(package, ".Main", "Label", 1, "1", "icon.png", "store", false);
        plrOnAppUninstalledHcall(package);
    }
    EXPECT_EQ(log.count("refused: not a package name"), 15) << log.text();
    EXPECT_EQ(plrGetState(), StartingAndroid);
    EXPECT_EQ(plrCtx().locked.currentPackage, "");
    // The count stays at one: no refused install added an entry and no refused uninstall removed
    // the real one.
    EXPECT_EQ(appcGetInstance()->getAllApps().size(), 1u);
    EXPECT_EQ(calls(), Calls {});
}

} // namespace
