// The player backend's guest, graphics and device-settings slots: what each sends to the
// simulated guest, asks of the render library, writes to the configuration and tells the input
// mapper; eco mode's mute memory; the adb setting committed on the guest's success only; the
// device-profile list handed to the open Device page.
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "PlrSettingsTestEnv.h"
#include "UiTestEnv.h"
#include "common/LogCapture.h"
#include "common/TestUtil.h"
#include "conf/Conf.h"
#include "gr/Gr.h"
#include "imap/Imap.h"
#include "imap/ImapProbe.h"
#include "kmm/Kmm.h"
#include "plr/backend/PlrBackend.h"
#include "plr/backend/PlrBackendFiles.h"
#include "plr/backend/PlrBackendSettings.h"
#include "plr/core/PlrContext.h"
#include "plr/guest/PlrHcall.h"

using plrsettings::sentToGuest;

namespace
{

// Drops whatever an earlier test left staged or queued.
class BackendSettings : public testing::Test
{
protected:
    // gtest runs this before each test. Both calls matter, because the configuration and the list
    // of guest requests are shared by the whole process and outlive the fixture.
    void SetUp() override
    {
        confDiscard();
        // Called for its side effect: reading the list also empties it, so the first comparison in
        // a test sees that test's own requests and no older ones.
        sentToGuest();
    }
    void TearDown() override { confDiscard(); }

    // Built anew for each test along with the fixture. What the slots write to plrCtx() is not, so
    // tests that change the shared context put it back by hand at their end.
    PlrBackend backend;
};

// A good answer with one more field, holding extra, that costs a parser far more than any
// answer needs.
QByteArray beside(const QByteArray& good, const std::string& extra)
{
    // All the good fields stay in place, so when such an answer is refused the added field is the
    // only possible cause.
    return QByteArray::fromStdString(zqtest::withFirstField(good.toStdString(), extra));
}

TEST_F(BackendSettings, EachSlotSendsItsOneGuestRequest)
{
    // One row per slot call. The slot text only labels a failure, and sent is the complete list
    // expected, with an empty list meaning that the slot must send nothing.
    struct Case {
        const char* slot;
        std::function<void(PlrBackend&)> call;
        QStringList sent;
    };
    // clang-format off
    const Case cases[] = {
        {"setEnableRootAccess", [](PlrBackend& b) { b.setEnableRootAccess(true); }, {"rootDevice(1)"}},
        {"setEnableInputDebugging", [](PlrBackend& b) { b.setEnableInputDebugging(true, false); },
         {"enableInputDebugging(1,0)"}},
        {"enableAdbAccess", [](PlrBackend& b) { b.enableAdbAccess(false); }, {"enableAdb(0)"}},
        {"setDeviceProfile", [](PlrBackend& b) { b.setDeviceProfile("xiaomi_8", "310260"); },
         {"setDeviceProfile(\"xiaomi_8\",\"310260\")"}},
        {"setDeviceProfile without a provider", [](PlrBackend& b) { b.setDeviceProfile("p", ""); },
         {"setDeviceProfile(\"p\",\"\")"}},
        {"setPlayerLocale", [](PlrBackend& b) { b.setPlayerLocale("de-DE"); }, {"setLocale(\"de-DE\")"}},
        {"clearAppData", [](PlrBackend& b) { b.clearAppData("com.a,com.b"); }, {"clearAppData(\"com.a,com.b\")"}},
        {"setMaxFps", [](PlrBackend& b) { b.setMaxFps(45); }, {"setMaxFps(45)"}},
        {"setEcoModeMaxFps", [](PlrBackend& b) { b.setEcoModeMaxFps(12); }, {"setMaxFps(12)"}},
        {"launchApp", [](PlrBackend& b) { b.launchApp("com.game", "com.game.Main"); },
         {"launchActivity(\"com.game\",\"com.game.Main\")"}},
        {"openLocationProvider", [](PlrBackend& b) { b.openLocationProvider(); },
         {"launchActivity(\"com.location.provider\",\"com.location.provider.MapsActivity\")"}},
        {"openMediaManager", [](PlrBackend& b) { b.openMediaManager(); },
         {"launchActivity(\"com.tallowmers.filemanager\",\"com.tallowmers.filemanager.MainActivity\")"}},
        // Only the guest's completion may change what the configuration says.
        {"enableHighFps", [](PlrBackend& b) { b.enableHighFps(true); }, {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        c.call(backend);
        // Comparing whole lists catches a second, unwanted request as well as a missing or wrong
        // one. The read also empties the list for the next row.
        EXPECT_EQ(sentToGuest(), c.sent) << c.slot;
    }
}

TEST_F(BackendSettings, SlotsRememberWhatTheCompletionsAndGettersRead)
{
    // The two flags differ on purpose: the first belongs to the touch points and the second to the
    // pointer location, so swapped arguments would fail the getters below.
    backend.setEnableInputDebugging(false, true);
    EXPECT_FALSE(backend.getShowGuestTouchPoints());
    EXPECT_TRUE(backend.getShowGuestPointerLocation());
    backend.setPlayerLocale("fr-FR");
    EXPECT_EQ(plrCtx().locked.playerLocale, "fr-FR");
    // Guest settings are only sent: the pages stage and commit their own keys.
    backend.enableAdbAccess(true);
    backend.setEnableRootAccess(true);
    // Checked after both guest settings were requested: had either slot staged its key, the
    // configuration would count as modified here.
    EXPECT_FALSE(confIsModified());
    sentToGuest();
}

// Three slots, two ways of writing: setMaxFps and enableHighFps leave their key staged for a later
// commit, while setEcoModeMaxFps writes its value through to the file at once.
TEST_F(BackendSettings, FrameRateKeysAreStagedOrCommittedAsEachSlotSays)
{
    backend.setMaxFps(50);
    EXPECT_TRUE(confIsInstancePropModified("max_fps"));
    EXPECT_EQ(confGetInstanceI32("max_fps"), 50);
    // Drops the staged max_fps. Otherwise the check below that nothing is modified would fail
    // because of it, and would say nothing about the eco mode slot.
    confDiscard();

    backend.setEcoModeMaxFps(7);
    EXPECT_FALSE(confIsModified());
    EXPECT_TRUE(plrsettings::stored("wyr.instance.Nougat64.eco_mode_max_fps", "7"));
    EXPECT_EQ(backend.getEcoModeMaxFps(), 7);

    backend.enableHighFps(true);
    EXPECT_TRUE(confIsInstancePropModified("enable_high_fps"));
    EXPECT_TRUE(confGetInstanceBool("enable_high_fps"));
    sentToGuest();
}

// Only orientation 0 turns to 1; the other starting values tried, 1, 2 and 3, all go back to 0. So
// the slot is not a plain increment: 2 gives 0, not 3.
TEST_F(BackendSettings, RotatingSwitchesBetweenLandscapeAndPortrait)
{
    const std::pair<int, int> cases[] = { { 0, 1 }, { 1, 0 }, { 3, 0 }, { 2, 0 } };
    for (auto [from, to] : cases) {
        plrCtx().shared.orientation = from;
        backend.onRotateClicked();
        EXPECT_EQ(plrCtx().shared.orientation, to) << "from " << from;
        // The guest must be sent the new orientation, not the one it had: starting from 0 the
        // single request is setPreferredOrientation(1).
        EXPECT_EQ(sentToGuest(), QStringList { QString("setPreferredOrientation(%1)").arg(to) })
            << "from " << from;
    }
    plrCtx().shared.orientation = 0;
}

// Ending eco mode restores the instance's own frame rate.
void commitMaxFps(int fps)
{
    // The value has to be committed, not just staged, because the eco mode test later expects a
    // configuration with no modifications. Ending eco mode then finds this number under max_fps.
    confSetInstanceI32("max_fps", fps);
    confCommit();
}

// Whether the guest was muted when eco mode started, and when it ended (the guest reports its
// mute state back; the test plays that report).
TEST_F(BackendSettings, EcoModeUnmutesOnlyTheGuestItMuted)
{
    // The two flags are the guest's mute state at the start and at the end of eco mode; the two
    // lists are what turning it on and turning it off must send, in that order of requests.
    struct Case {
        bool mutedBefore;
        bool mutedAtEnd;
        QStringList sentOn;
        QStringList sentOff;
    };
    // clang-format off
    const Case cases[] = {
        {false, true, {"setVolume(1,9)", "setMaxFps(10)"}, {"setVolume(0,9)", "setMaxFps(30)"}},
        // The user muted before eco mode: eco mode neither mutes nor unmutes.
        {true, true, {"setMaxFps(10)"}, {"setMaxFps(30)"}},
        // The user unmuted during eco mode: nothing left to unmute.
        {false, false, {"setVolume(1,9)", "setMaxFps(10)"}, {"setMaxFps(30)"}},
    };
    // clang-format on
    PlrMainContext& ctx = plrCtx();
    // The current volume goes along as the second argument of every setVolume request, so muting
    // and unmuting both carry the 9.
    ctx.shared.volume = 9;
    commitMaxFps(30);
    // All rows share one backend and one context, so the memory of having muted must not leak from
    // one round into the next. The first row mutes and unmutes; if that memory stayed set, the
    // second row would send a setVolume(0,9) it does not expect.
    for (const Case& c : cases) {
        ctx.shared.muted = c.mutedBefore;
        backend.enableEcoMode(true, 10);
        EXPECT_TRUE(ctx.gui.ecoModeEnabled);
        EXPECT_EQ(sentToGuest(), c.sentOn) << "muted before: " << c.mutedBefore;
        // The eco mode rate is committed straight away, so starting eco mode leaves nothing
        // staged.
        EXPECT_FALSE(confIsModified());
        EXPECT_TRUE(plrsettings::stored("wyr.instance.Nougat64.eco_mode_max_fps", "10"));

        ctx.shared.muted = c.mutedAtEnd;
        // The rate passed when turning eco mode off is not used: 99 is given, yet the guest is
        // sent setMaxFps(30), the committed max_fps.
        backend.enableEcoMode(false, 99);
        EXPECT_FALSE(ctx.gui.ecoModeEnabled);
        EXPECT_EQ(sentToGuest(), c.sentOff)
            << "muted before: " << c.mutedBefore << ", at end: " << c.mutedAtEnd;
    }
    ctx.shared.muted = false;
}

// The second start finds the guest already muted, by eco mode itself. If it recorded that as the
// user's mute, the end would send no setVolume(0,4) and the guest would stay silent. The second
// start therefore sends only its new rate, 15, and keeps the memory of the first.
TEST_F(BackendSettings, EcoModeTurnedOnTwiceStillUnmutesTheGuestItMuted)
{
    PlrMainContext& ctx = plrCtx();
    ctx.shared.volume = 4;
    ctx.shared.muted = false;
    commitMaxFps(30);
    backend.enableEcoMode(true, 10);
    ctx.shared.muted = true; // the guest's report
    backend.enableEcoMode(true, 15);
    backend.enableEcoMode(false, 0);
    EXPECT_EQ(sentToGuest(),
        (QStringList {
            "setVolume(1,4)", "setMaxFps(10)", "setMaxFps(15)", "setVolume(0,4)", "setMaxFps(30)" }));
    ctx.shared.muted = false;
}

TEST_F(BackendSettings, AdbAccessIsCommittedOnlyWhenTheGuestAnswersSuccess)
{
    // The test proves a change from off to on, so it stops here if the setting is already on.
    ASSERT_FALSE(confGetBool("wyr.enable_adb_access"));
    backend.enableAdbAccess(true);
    // Any request value is left out of the answer, which carries a status alone: what to store
    // must come from the earlier enableAdbAccess call. A status other than 0, here 5, stores
    // nothing.
    plrOnEnableAdbCompletedHcall(5);
    EXPECT_FALSE(confGetBool("wyr.enable_adb_access"));
    EXPECT_FALSE(confIsModified());

    // No new request is made in between, so the value asked for has to survive the failed answer
    // for this success to store it.
    plrOnEnableAdbCompletedHcall(0);
    EXPECT_TRUE(confGetBool("wyr.enable_adb_access"));
    EXPECT_FALSE(confIsModified());
    EXPECT_TRUE(plrsettings::stored("wyr.enable_adb_access", "1"));

    // Turning access off follows the same path, which shows that the requested value is stored and
    // not a fixed 1.
    backend.enableAdbAccess(false);
    plrOnEnableAdbCompletedHcall(0);
    EXPECT_TRUE(plrsettings::stored("wyr.enable_adb_access", "0"));
    sentToGuest();
}

// ---- Render library ----------------------------------------------------------------------

QStringList g_renderCalls;

// The render library's table for a test: recording slots, or none (no library loaded).
class RenderLibrary
{
public:
    // The copy into saved_ is taken in the initializer list, before the body overwrites the live
    // table. With loaded false the body stops at the fresh, empty table.
    explicit RenderLibrary(bool loaded)
        : saved_(*grGetApi())
    {
        g_renderCalls.clear();
        GrApi& api = *grGetApi();
        api = GrApi {};
        if (!loaded)
            return;
        // The name holds characters outside ASCII, so a getter that did not decode the library's
        // text as UTF-8 would return a different string.
        api.rendererName = [] { return "Ünïcode GPU"; };
        api.isHwAstcSupported = [] { return true; };
        api.setAstcDecodingMode = [](const char* mode) { g_renderCalls << QString("astc(%1)").arg(mode); };
        api.enableFpsDisplay = [](bool on) { g_renderCalls << QString("fps(%1)").arg(on); };
        api.enableVsync = [](bool on) { g_renderCalls << QString("vsync(%1)").arg(on); };
    }
    // Restoring in the destructor puts the real table back even when a failed assertion leaves the
    // test early.
    ~RenderLibrary() { *grGetApi() = saved_; }

private:
    // A copy of the whole table, not a pointer to it, since the table itself is replaced in place.
    GrApi saved_;
};

TEST_F(BackendSettings, GraphicsSlotsReachTheRenderLibraryAndStageTheirKeys)
{
    RenderLibrary library(true);
    EXPECT_EQ(backend.getGraphicsRendererName(), QString::fromUtf8("Ünïcode GPU"));
    EXPECT_EQ(backend.getPgaIsHwAstcSupported(), 1);
    backend.setPgaAstcConfig("hardware");
    backend.enableFpsDisplay(true);
    backend.enableVsync(true);
    EXPECT_EQ(g_renderCalls, (QStringList { "astc(hardware)", "fps(1)", "vsync(1)" }));
    EXPECT_TRUE(confIsInstancePropModified("enable_fps_display"));
    EXPECT_TRUE(confGetInstanceBool("enable_fps_display"));
    EXPECT_TRUE(confIsInstancePropModified("enable_vsync"));
    EXPECT_TRUE(confGetInstanceBool("enable_vsync"));
    // These settings go to the render library and the configuration; none of them may produce a
    // guest request.
    EXPECT_EQ(sentToGuest(), QStringList {});
}

TEST_F(BackendSettings, WithoutARenderLibraryTheGettersAnswerNothingAndKeysAreStillStaged)
{
    RenderLibrary none(false);
    EXPECT_EQ(backend.getGraphicsRendererName(), QString());
    EXPECT_EQ(backend.getPgaIsHwAstcSupported(), 0);
    // Nothing is recorded or expected for this call: it only has to return although the table has
    // no slot to call.
    backend.setPgaAstcConfig("software");
    backend.enableFpsDisplay(true);
    backend.enableVsync(true);
    EXPECT_TRUE(confGetInstanceBool("enable_fps_display"));
    EXPECT_TRUE(confGetInstanceBool("enable_vsync"));
}

// The image is the part of the instance name before the underscore: Pie64_12 counts as Pie64 and
// takes aga but not pga, and Nougat64_3 takes pga. Engine names are case-sensitive, so PGA is
// refused. A name starting with an underscore, or an empty one, yields no known image and supports
// nothing.
TEST_F(BackendSettings, GraphicsEngineSupportFollowsTheImageOfTheInstanceName)
{
    struct Case {
        const char* vm;
        const char* engine;
        bool supported;
    };
    // clang-format off
    const Case cases[] = {
        {"Pie64", "aga", true},       {"Pie64_12", "aga", true}, {"Pie64_12", "pga", false},
        {"Nougat64_3", "pga", true},  {"Nougat64", "PGA", false}, {"Oreo64_1", "aga", false},
        {"_Pie64", "aga", false},     {"", "aga", false},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(backend.isGraphicsEngineSupported(c.vm, c.engine), c.supported) << c.vm << " " << c.engine;
}

// ---- Input mapper ------------------------------------------------------------------------

TEST_F(BackendSettings, KeyMappingOnOffSetsTheResumeStateAndTheToggleTheState)
{
    // State 2 is mapping on and 4 is mapping off in the checks below. Starting from 2 makes it
    // visible that setKeyMappingState(false) moves only the resume state to 4.
    imapSetState(2);
    backend.setKeyMappingState(false);
    EXPECT_EQ(imapprobe::resumeState(), 4);
    EXPECT_FALSE(kmmIsKeyMappingEnabled());
    EXPECT_EQ(imapGetState(), 2) << "the mapper's current state is not changed";
    backend.setKeyMappingState(true);
    EXPECT_EQ(imapprobe::resumeState(), 2);
    EXPECT_TRUE(kmmIsKeyMappingEnabled());

    // The toggle returns whether mapping is on after the change, so false goes with state 4 and
    // true with state 2.
    EXPECT_FALSE(backend.toggleKeymappingState());
    EXPECT_EQ(imapGetState(), 4);
    EXPECT_TRUE(backend.toggleKeymappingState());
    EXPECT_EQ(imapGetState(), 2);
    EXPECT_TRUE(kmmIsKeyMappingEnabled());
}

TEST_F(BackendSettings, NativeGamepadModeReachesTheMapperOnlyWithDetectionOn)
{
    PlrMainContext& ctx = plrCtx();
    // Modes 0 and 1 reach the mapper as they stand, whatever the app mode. Mode 2 defers to the
    // app: with appMode 1 the mapper is told 1, with appMode 0 it is told 0. With detection off it
    // is told nothing.
    struct Case {
        bool detection;
        int mode;
        int appMode;
        const char* logged; // null: the mapper is not told
    };
    // clang-format off
    const Case cases[] = {
        {false, 2, 1, nullptr},
        {true, 2, 1, "ImapSetGamepadMode: 1"},
        {true, 0, 1, "ImapSetGamepadMode: 0"},
        {true, 2, 0, "ImapSetGamepadMode: 0"},
        {true, 1, 0, "ImapSetGamepadMode: 1"},
    };
    // clang-format on
    for (const Case& c : cases) {
        confSetBool("wyr.enable_gamepad_detection", c.detection);
        ctx.shared.nativeGamepadMode = uint8_t(c.appMode);
        imapprobe::forgetRequestedGamepadMode(); // the mapper has not been told yet
        // A new capture for each row, so a line logged by an earlier row cannot satisfy this one.
        zqtest::LogCapture log;
        backend.plrSetNativeGamepadMode(c.mode);
        if (c.logged)
            EXPECT_TRUE(log.contains(c.logged)) << c.mode << "\n" << log.text();
        else
            EXPECT_FALSE(log.contains("ImapSetGamepadMode")) << c.mode << "\n" << log.text();
    }
    ctx.shared.nativeGamepadMode = 0;
}

TEST_F(BackendSettings, GamepadDetectionTurnedOnAppliesTheConfiguredMode)
{
    PlrMainContext& ctx = plrCtx();
    ctx.shared.nativeGamepadMode = 1;
    // With 2 configured the app's own mode decides, and that is 1 here, hence the logged 1 further
    // down rather than a 2.
    confSetI32("wyr.enable_native_gamepad", 2);
    imapprobe::forgetRequestedGamepadMode();
    {
        // The inner scope ends this capture before the next one starts, keeping the output of the
        // two toggles apart.
        zqtest::LogCapture log;
        backend.plrGamepadDetectionToggle(false);
        EXPECT_FALSE(imapprobe::gamepadDetection());
        EXPECT_FALSE(log.contains("ImapSetGamepadMode")) << log.text();
    }
    zqtest::LogCapture log;
    backend.plrGamepadDetectionToggle(true);
    EXPECT_TRUE(imapprobe::gamepadDetection());
    EXPECT_TRUE(log.contains("ImapSetGamepadMode: 1")) << log.text();
    ctx.shared.nativeGamepadMode = 0;
}

// ---- Device profile list -----------------------------------------------------------------

TEST_F(BackendSettings, TheDeviceProfileListReachesTheOpenDevicePageOrItsErrorRow)
{
    const QByteArray good
        = R"({"success": true, "device_profile_list": [{"display_name": "A", "pcode": "a"}]})";
    // A list far longer than the cloud's is handed on whole.
    QByteArray many
        = R"({"success": true, "ca_selector_list": [{"display_name": "C", "ca_selector": "c"}], "device_profile_list": [)";
    // The comma goes before every entry but the first, which keeps the 2000 entries a well-formed
    // JSON array.
    for (int i = 0; i < 2000; ++i)
        many += (i ? "," : "")
            + QByteArray(R"({"display_name": "A", "pcode": "a", "brand": "B", "model": "M"})");
    many += "]}";
    struct Case {
        int status;
        QByteArray body;
        QString call;
    };
    // clang-format off
    const Case cases[] = {
        {0, good, "fSetDeviceProfile(" + QString::fromUtf8(good) + ")"},
        {0, R"({"success": false, "device_profile_list": []})", "fDeviceProfileReceiveFailed()"},
        {0, R"({"device_profile_list": []})", "fDeviceProfileReceiveFailed()"},
        {0, "[true]", "fDeviceProfileReceiveFailed()"},
        {0, "<html>", "fDeviceProfileReceiveFailed()"},
        {0, beside(good, zqtest::nestedJsonArrays(10000)), "fDeviceProfileReceiveFailed()"},
        {0, beside(good, zqtest::deepJsonArrays(64)), "fDeviceProfileReceiveFailed()"},
        {0, many, "fSetDeviceProfile(" + QString::fromUtf8(many) + ")"},
        {5, QByteArray(), "fDeviceProfileReceiveFailed()"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // A new window for each row starts with no recorded calls. The second page is loaded to
        // show that the answer goes to the device page alone.
        plrsettings::SettingsWindow window({ "audioSetting", "deviceProfile" });
        plrOnDeviceProfileListReply(c.status, c.body);
        // On success the page gets the body's text unchanged. A missing success field, a JSON
        // array instead of an object, text that is not JSON and a nonzero status all end in the
        // same error call.
        EXPECT_EQ(window.calls("deviceProfile"), QStringList { c.call }) << c.body.constData();
        EXPECT_EQ(window.calls("audioSetting"), QStringList {});
    }
    // Closed window, or the page not loaded: nothing to tell.
    plrOnDeviceProfileListReply(0, good);
    plrsettings::SettingsWindow other({ "audioSetting" });
    plrOnDeviceProfileListReply(0, good);
    EXPECT_EQ(other.calls("audioSetting"), QStringList {});
}

// The About page parses the update answer itself: an answer past what any update answer needs
// reaches it as a failed check, never as text to parse.
TEST_F(BackendSettings, TheUpdateAnswerReachesTheOpenAboutPageOnlyWhenItIsFitToParse)
{
    const QByteArray good = R"({"update_available": "true", "update_details": {"client_version": "5.4", )"
                            R"("download_url": "https://example.com/d", "detailed_changelogs_url": ""}})";
    // A reply that failed, such as 7, keeps its status and comes with empty text. A reply that
    // arrived with status 0 but is too costly to parse is turned into -1, also with empty text, so
    // the page never sees that body.
    struct Case {
        int status;
        QByteArray body;
        QString call;
    };
    // clang-format off
    const Case cases[] = {
        {0, good, "fCheckForUpdateCallback(0," + QString::fromUtf8(good) + ")"},
        {0, beside(good, zqtest::nestedJsonArrays(1000)), "fCheckForUpdateCallback(-1,)"},
        {0, beside(good, zqtest::deepJsonArrays(64)), "fCheckForUpdateCallback(-1,)"},
        {7, QByteArray(), "fCheckForUpdateCallback(7,)"},
    };
    // clang-format on
    for (const Case& c : cases) {
        plrsettings::SettingsWindow window({ "aboutSettings" });
        plrOnUpdateReply(c.status, c.body);
        EXPECT_EQ(window.calls("aboutSettings"), QStringList { c.call }) << c.body.left(80).constData();
    }
}

TEST_F(BackendSettings, TheDeviceProfileReplyFromTheCloudThreadIsHandedOnOnTheGuiThread)
{
    plrsettings::SettingsWindow window({ "deviceProfile" });
    // The join only ensures that the reply function has returned on its thread. The page's call
    // may still be pending then, so the test waits for it before comparing.
    std::thread([] { plrOnDeviceProfileListReply(7, QByteArray()); }).join();
    EXPECT_TRUE(uitest::waitFor([&] { return !window.calls("deviceProfile").isEmpty(); }));
    EXPECT_EQ(window.calls("deviceProfile"), QStringList { "fDeviceProfileReceiveFailed()" });
}

} // namespace
