// Engine start, the state machine with its fake key-ups, and the small configuring entry points.
#include "ImapTestSupport.h"
#include "common/HangBound.h"
#include "common/TestUtil.h"
#include "conf/Conf.h"
#include "imap/Imap.h"
#include "imap/ImapContext.h"
#include "imap/ImapSeams.h"
#include "imap/key/ImapKeyOps.h"
#include "vmsg/VmsgInp.h"
#include "xpl/Xlog.h"

using imaptest::Touch;
using imaptest::touchWith;

namespace
{

// Drives the engine through its public entry points and checks both its context and what reaches
// the guest. The fixture starts the engine in state 2, where keys are mapped to controls; state 1
// is disabled, 3 is text entry and 4 passes keys through. A state change decides who learns that a
// held key was let go, so the tests press in one state and switch to another. Tests that restart
// the engine themselves leave it running, since the fixture stops it afterwards.
class ImapStateTest : public imaptest::ImapTest
{
};

// Keeps the order of arrival. The marker text that records() sends is already removed there, so it
// does not show up here.
std::vector<std::string> texts(const std::vector<GuestInpRecord>& records)
{
    std::vector<std::string> out;
    for (const GuestInpRecord& r : records) {
        if (r.type == INP_MSG_TEXT)
            out.push_back(r.text);
    }
    return out;
}

} // namespace

// A plain TEST, because the fixture would start the engine. Input and loading refuse with 2,
// window and orientation with -1, and imapEnable(false) must not turn the stopped state 0 into the
// disabled state 1.
TEST(ImapNotStarted, EntryPointsRefuseBeforeInit)
{
    EXPECT_EQ(imapHandleImeText("x"), 2);
    EXPECT_EQ(imapSetGlWindowParams(0, 0, 10, 10), -1);
    EXPECT_EQ(imapHandleOrientation(1), -1);
    EXPECT_EQ(imapHandleKey(65, 1), 2);
    EXPECT_EQ(imapHandleMouse(513, 1, 1, 0), 2);
    EXPECT_EQ(imapHandleEventMouse(0, 513, 1, 1, 0), 2);
    EXPECT_EQ(imapLoadCfg("com.example"), 2);
    imapEnable(false);
    imapShake();
    EXPECT_EQ(imapGetState(), 0);
}

TEST_F(ImapStateTest, StartPublishesTheParserVersionAndTheKeyTables)
{
    EXPECT_EQ(confGetI32("wyr.status.imap_schema_version"), 17);
    EXPECT_EQ(imapGetState(), 2);
    const ImapContext& ctx = imapCtx();
    EXPECT_EQ(ctx.extendedKeys, (std::set<ImapKeyCode> { 91, 92, 93, 36, 35, 33, 34, 37, 39, 38, 40 }));
    EXPECT_EQ(ctx.alwaysForwardKeys, std::vector<std::string> { "Esc" });
    EXPECT_TRUE(ctx.mouseTouch);
    EXPECT_EQ(ctx.mouseTouchSlot, -1);
    EXPECT_EQ(ctx.resumeState, -1);
    EXPECT_EQ(ctx.rawButtonMessages.at(0x400), 522);
    EXPECT_EQ(ctx.rawButtonMessages.at(0x80), 1);
    for (int stick = 1; stick <= 8; ++stick)
        EXPECT_TRUE(ctx.dpadReleased[size_t(stick)]);
    for (const ImapTouchPoint& p : ctx.touchPoints)
        EXPECT_EQ(p.x, kImapLifted);
}

TEST_F(ImapStateTest, InvalidStatesAreRefused)
{
    // State 0 is what a stopped engine reports, but it cannot be set. Both refusals must leave the
    // state at 2, as the fixture started it.
    imapSetState(5);
    imapSetState(0);
    EXPECT_EQ(imapGetState(), 2);
    EXPECT_TRUE(log_.has(XLOG_LEVEL_E, "Invalid state 5 passed in ImapSetState"));
    EXPECT_TRUE(log_.has(XLOG_LEVEL_E, "Invalid state 0 passed in ImapSetState"));
}

// A held mapped key in each transition: who sees its release (the Tap lifting its touch, or
// the guest receiving the key's break code).
TEST_F(ImapStateTest, TransitionsReleaseHeldKeysThroughTheStateInForce)
{
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "Tap", "Key": "Left"}])")), 0);
    const Touch down = touchWith({ { 0, 16383, 16383 } });
    const Touch lifted = touchWith({});
    // Left is an extended key, so its make and its break code each follow an 0xE0 prefix. The
    // break code is the make code with the top bit set: 0x4B | 0x80 = 0xCB.
    const std::vector<int> pressRelease = { 0xE0, 0x4B, 0xE0, 0xCB };
    struct Case {
        int from;
        int to;
        std::vector<Touch> touches; // after pressing Left in `from` and changing to `to`
        std::vector<int> keys;
    };
    // clang-format off
    const Case cases[] = {
        { 2, 1, { down, lifted }, {} }, // fake key-up while mapping: the Tap lets go
        { 2, 3, { down, lifted }, {} },
        { 2, 4, { down, lifted }, {} }, // leaving mapping lifts the touch; the key stays held
        { 3, 2, {}, pressRelease }, // leaving text entry: the guest gets the release
        { 3, 4, {}, pressRelease },
        { 4, 1, {}, pressRelease },
        { 4, 2, {}, { 0xE0, 0x4B } },
        { 1, 2, {}, {} },
    };
    // clang-format on
    for (const Case& c : cases) {
        imapSetState(c.from);
        // The case before may have left the key held, as 2 -> 4 does, and a press of a held key
        // would not be a fresh one. Whatever this release sends is drained by the next line and
        // stays out of the comparison.
        release("Left"); // start from a released key in the state under test
        (void)records();
        press("Left");
        imapSetState(c.to);
        std::vector<Touch> gotTouches;
        std::vector<int> gotKeys;
        // Both lists are filled from a single read. Calling touches() and then scanCodes() would
        // not work, because the first call empties the guest's list for both.
        for (const GuestInpRecord& r : records()) {
            if (r.type == INP_MSG_TOUCH) {
                gotTouches.emplace_back();
                std::copy(std::begin(r.touch), std::end(r.touch), gotTouches.back().begin());
            }
            if (r.type == INP_MSG_KEY)
                gotKeys.push_back(r.scanCode);
        }
        EXPECT_EQ(gotTouches, c.touches) << c.from << " -> " << c.to;
        EXPECT_EQ(gotKeys, c.keys) << c.from << " -> " << c.to;
        EXPECT_EQ(imapGetState(), c.to);
    }
}

TEST_F(ImapStateTest, EnableRemembersAndRestoresTheState)
{
    imapSetState(3);
    press("B");
    imapEnable(false);
    EXPECT_EQ(imapGetState(), 1);
    EXPECT_EQ(imapCtx().resumeState, 3);
    EXPECT_FALSE(imapKeyHeld(code("B")));
    imapEnable(true);
    EXPECT_EQ(imapGetState(), 3);

    // With -1 there is nothing to resume, so enabling leaves state 4 as it is. Later the disable
    // remembers 4, but the explicit resume state 2 set after it wins.
    imapSetResumeState(-1);
    imapSetState(4);
    imapEnable(true);
    EXPECT_EQ(imapGetState(), 4);
    imapEnable(false);
    imapSetResumeState(2);
    imapEnable(true);
    EXPECT_EQ(imapGetState(), 2);
}

TEST_F(ImapStateTest, OrientationWindowAndEdgeScrolling)
{
    EXPECT_EQ(imapHandleOrientation(3), 0);
    // The valid range is 0 to 3. A refusal returns 22 and keeps the last valid orientation, which
    // is why 3 is still expected below.
    EXPECT_EQ(imapHandleOrientation(4), 22);
    EXPECT_EQ(imapHandleOrientation(-1), 22);
    EXPECT_EQ(imapCtx().orientation, 3);
    EXPECT_TRUE(log_.has(XLOG_LEVEL_E, "Invalid orientation 4"));
    EXPECT_EQ(imapSetGlWindowParams(1, 2, 640, 360), 0);
    EXPECT_EQ(imapCtx().glWidth, 640);
    EXPECT_TRUE(log_.contains("GL Width 640, GL height 360"));
    imapEnableScrollOnEdge(true);
    EXPECT_TRUE(imapCtx().scrollOnEdge);
    EXPECT_TRUE(log_.contains("Scroll edge enabled: 1"));
}

TEST_F(ImapStateTest, ImeTextGoesOutInRecordsThatEndOnACharacter)
{
    // 124 ASCII bytes and a two-byte character: the character starts the second record.
    const std::string text = std::string(124, 'a') + "\xC3\xA9" + "z";
    EXPECT_EQ(imapHandleImeText(text), 0);
    // An empty text succeeds without sending a record, so the two records below, of 124 and 3
    // bytes, both come from the first call.
    EXPECT_EQ(imapHandleImeText(""), 0);
    EXPECT_EQ(texts(records()), (std::vector<std::string> { std::string(124, 'a'), "\xC3\xA9z" }));
}

TEST_F(ImapStateTest, GamepadModeIsToldToTheGuestOnceForEveryPad)
{
    ASSERT_EQ(ImapSetGamepadMode(0), 0); // already the mode
    ASSERT_EQ(ImapSetGamepadMode(1), 0);
    int modeEvents = 0;
    // Counts the events that carry the new mode 1 in their third field. One is expected for each
    // of four pads.
    for (const GuestInpRecord& r : records())
        modeEvents += r.type == INP_MSG_GAMEPAD && r.gamepad[0] == 2 && r.gamepad[2] == 1;
    EXPECT_EQ(modeEvents, 4);
    // In native mode a gamepad key in pass-through goes out as a gamepad event, not a key.
    imapSetState(4);
    press("GamepadA");
    std::vector<GuestInpRecord> sent = records();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, uint32_t(INP_MSG_GAMEPAD));
    EXPECT_EQ(sent[0].gamepad[1], 304);
    ASSERT_EQ(ImapSetGamepadMode(0), 0);
}

TEST_F(ImapStateTest, LibFiniStopsCleanlyAndCanStartAgain)
{
    imapLibFini();
    EXPECT_EQ(imapGetState(), 0);
    imapSetClock(nullptr);
    imapSetTimerThreadEnabled(true);
    ASSERT_EQ(imapLibInit(imaptest::guestInput(), 1280, 720, 0, 0, 1280, 720), 0);
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "TapRepeat", "Key": "A"}])")), 0);
    // Taken after the load and before the press. The press itself sends the first touch, so of the
    // three records awaited two must come from the timer thread.
    const uint64_t before = imaptest::guest().inputRecordCount();
    press("A");
    // The real timer thread repeats the tap without a test tick.
    EXPECT_TRUE(imaptest::guest().waitForInputRecords(before + 3, zqtest::hangBound()));
    // The engine is stopped before the thread setting and the clock change back. It is then
    // started again so that TearDown finds it as SetUp left it.
    imapLibFini();
    imapSetTimerThreadEnabled(false);
    imapSetClock(imaptest::fakeNowUs);
    ASSERT_EQ(imapLibInit(imaptest::guestInput(), 1280, 720, 0, 0, 1280, 720), 0);
}

TEST_F(ImapStateTest, ThePointerCurveComesFromTheRegistry)
{
    const std::string registry = zqtest::readFile(imaptest::registryFile());
    // Restarts the engine with extra registry values, as the curve is read at start. The file's
    // closing brace is cut off, the mouse key is appended, and "}}" closes that key and the whole
    // object. The file is put back right after the start, so each call adds to the plain registry
    // and not to the values of the call before.
    const auto withCurve = [&](const std::string& values) {
        zqtest::writeFile(imaptest::registryFile(),
            registry.substr(0, registry.size() - 1) + R"(, "HKEY_CURRENT_USER\\Control Panel\\Mouse": {)"
                + values + "}}");
        imapLibFini();
        EXPECT_EQ(imapLibInit(imaptest::guestInput(), 1280, 720, 0, 0, 1280, 720), 0);
        zqtest::writeFile(imaptest::registryFile(), registry);
    };
    // Five 8-byte entries per axis: x 0, 0.5, 1.25, 4, 40 and y 0, 1, 5, 24, 568 (16.16).
    const std::string xs = R"("SmoothMouseXCurve": {"binary": ")"
                           "0000000000000000"
                           "0080000000000000"
                           "0040010000000000"
                           "0000040000000000"
                           "0000280000000000"
                           "\"}";
    // The bytes run from low to high with the value in the first four: 00 00 38 02 is 0x02380000,
    // and divided by 65536 that is 568.
    const std::string ys = R"("SmoothMouseYCurve": {"binary": ")"
                           "0000000000000000"
                           "0000010000000000"
                           "0000050000000000"
                           "0000180000000000"
                           "0000380200000000"
                           "\"}";
    withCurve(xs + ", " + ys);
    const auto& curve = imapCtx().inflectionPoints;
    ASSERT_EQ(curve.size(), 5u);
    // The first point has no point before it, so its slope and intercept stay 0. Each later one
    // describes the segment that ends at it: (1 - 0) / (0.5 - 0) = 2 for the second.
    EXPECT_EQ(curve[0].slope, 0);
    EXPECT_EQ(curve[0].intercept, 0);
    EXPECT_EQ(curve[1].x, 0.5);
    EXPECT_EQ(curve[1].slope, 2);
    EXPECT_EQ(curve[4].y, 568);
    EXPECT_NEAR(curve[4].slope, 544.0 / 36, 1e-12);
    EXPECT_TRUE(log_.has(XLOG_LEVEL_D, "InflectionPoints ->"));

    // Only one axis: the second read fails and the curve stays empty.
    withCurve(xs);
    EXPECT_TRUE(imapCtx().inflectionPoints.empty());
    EXPECT_TRUE(log_.has(XLOG_LEVEL_E, "Query for reg value SmoothMouseYCurve failed with error 2"));
    EXPECT_TRUE(log_.has(XLOG_LEVEL_W, "Get Reg val failed with error 2"));
}
