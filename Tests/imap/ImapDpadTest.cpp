// Dpad, EdgeScroll and FreeLook: keys, sticks, the cursor and the timer moving touches in the
// guest's input area.
#include <cmath>

#include "ImapTestSupport.h"
#include "imap/Imap.h"
#include "imap/ImapContext.h"
#include "imap/ImapSeams.h"
#include "imap/ImapSelect.h"
#include "imap/ImapShared.h"
#include "imap/ImapTouch.h"
#include "imap/ctl/ImapDpad.h"

using imaptest::lastTouch;
using imaptest::Touch;
using imaptest::touchAtPercent;
using imaptest::touchWith;

namespace
{

constexpr double kAspect = 1280.0 / 720.0;
constexpr double kSqrt2 = 1.4142135623730951;
const char kDpad[] = R"({"Type": "Dpad", "KeyUp": "W", "KeyDown": "S", "KeyLeft": "A", "KeyRight": "D")";

// What the front end was asked to do with the host cursor and raw input.
struct HostLog {
    std::vector<std::string> calls;
};
HostLog g_host;

void hostHooks()
{
    g_host.calls.clear();
    ImapFrontEndHooks hooks;
    hooks.showCursor = [](bool on) { g_host.calls.push_back(on ? "show" : "hide"); };
    hooks.enableRawMouseInput = [](bool on) { g_host.calls.push_back(on ? "raw on" : "raw off"); };
    hooks.clipCursor = [](bool on) { g_host.calls.push_back(on ? "clip" : "unclip"); };
    hooks.setCursorPos = [](int x, int y) {
        g_host.calls.push_back("cursor " + std::to_string(x) + "," + std::to_string(y));
    };
    imapSetFrontEndHooks(hooks);
    imapSetHostMouseInput([](uint32_t flags, uint32_t data) {
        g_host.calls.push_back("button " + std::to_string(flags) + "/" + std::to_string(data));
    });
}

class ImapDpadTest : public imaptest::ImapTest
{
protected:
    const Touch lifted = touchWith({});

    ImapDpadPrimitive* dpad() { return dynamic_cast<ImapDpadPrimitive*>(imapCtx().primitives.at(0).get()); }

    static int stick(int pad, double x, double y)
    {
        ImapAnalog analog;
        analog.pad = pad;
        analog.leftX = x;
        analog.leftY = y;
        return ImapHandleGamepadAnalog(analog);
    }
};

} // namespace

TEST_F(ImapDpadTest, DiagonalWalksToTheRimAfterTheActivationPhaseAndReleaseLifts)
{
    ASSERT_EQ(loadJson(scheme(std::string("[") + kDpad + "}]")), 0);
    advanceMs(100);
    press("W");
    press("A");
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 20, 80 } }) }));
    const double targetX = 20 - 8 / kSqrt2, targetY = 80 - 8 * kAspect / kSqrt2;
    EXPECT_DOUBLE_EQ(dpad()->targetX, targetX);
    EXPECT_DOUBLE_EQ(dpad()->targetY, targetY);
    // The touch rests for the 70 ms of activation (activation speed 0), then runs at 3.2 % a step.
    tick(4);
    EXPECT_TRUE(touches().empty());
    tick();
    const double d = std::hypot(targetX - 20, targetY - 80);
    EXPECT_EQ(touches(),
        (std::vector<Touch> {
            touchAtPercent({ { 0, 20 + (targetX - 20) / d * 3.2, 80 + (targetY - 80) / d * 3.2 } }) }));
    tick(5);
    EXPECT_EQ(lastTouch(touches()), touchAtPercent({ { 0, targetX, targetY } }));
    EXPECT_EQ(dpad()->dpadState, 4);
    release("A");
    EXPECT_DOUBLE_EQ(dpad()->targetX, 20);
    EXPECT_DOUBLE_EQ(dpad()->targetY, 80 - 8 * kAspect);
    release("W");
    EXPECT_EQ(touches(), (std::vector<Touch> { lifted }));
}

TEST_F(ImapDpadTest, AQuickRetouchWaitsForTheTimerAndExpiryKeepsATapDown)
{
    ASSERT_EQ(
        loadJson(scheme(std::string("[") + kDpad + R"(, "ActivationTime": 0},)" + kDpad
            + R"(, "KeyUp": "Up", "KeyDown": "Down", "KeyLeft": "Left", "KeyRight": "Right", "DpadExpiryTime": 300}])")),
        0);
    advanceMs(100);
    press("D");
    release("D");
    touches();
    // Within 50 ms of the release nothing goes down; the held key gets the centre from the timer.
    advanceMs(20);
    press("D");
    EXPECT_TRUE(touches().empty());
    tick(); // 36 ms after the release
    EXPECT_TRUE(touches().empty());
    tick(); // 52 ms
    const auto downs = touches();
    ASSERT_FALSE(downs.empty());
    EXPECT_EQ(downs.front(), touchAtPercent({ { 0, 20, 80 } }));
    release("D");
    touches();
    // Pressed and released again before the 50 ms: nothing reaches the guest.
    advanceMs(10);
    press("D");
    release("D");
    tick(5);
    EXPECT_TRUE(touches().empty());

    // With an expiry time of 300 ms a tap of 100 ms stays down until 300 ms after it went down.
    press("Up");
    touches();
    advanceMs(100);
    release("Up");
    EXPECT_TRUE(touches().empty());
    tick(12); // 292 ms after the touch went down
    for (const Touch& t : touches())
        EXPECT_NE(t, lifted);
    tick();
    EXPECT_EQ(lastTouch(touches()), lifted);
}

TEST_F(ImapDpadTest, WithoutActivationTheTouchMovesFromTheFirstStep)
{
    ASSERT_EQ(loadJson(scheme(std::string("[") + kDpad + R"(, "ActivationTime": 0, "XRadius1": 10,
        "KeySpeedModifier1": "Shift"}])")),
        0);
    advanceMs(100);
    press("Shift");
    press("D");
    touches();
    tick();
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 23.2, 80 } }) }));
    EXPECT_DOUBLE_EQ(dpad()->targetX, 30);
}

TEST_F(ImapDpadTest, DirectionChangeJumpsToTheDeadZoneUnderTweak2)
{
    ASSERT_EQ(loadJson(scheme(std::string("[") + kDpad + R"(, "Tweaks": 2, "DeadzoneRadius": 3}])")), 0);
    advanceMs(100);
    press("D");
    // Down at the dead-zone edge, then the jump (horizontal only: lowered by 0.028 vertically).
    EXPECT_EQ(touches(),
        (std::vector<Touch> {
            touchAtPercent({ { 0, 23, 80 } }), touchAtPercent({ { 0, 23, 80 - 0.028 } }) }));
}

TEST_F(ImapDpadTest, AStickStartsOnlyAfterRestingAndFollowsItsOwnPadAndTheInjectedOne)
{
    ASSERT_EQ(
        loadJson(scheme(R"([{"Type": "Dpad", "GamepadStick": "LeftStick.1", "ActivationTime": 0}])")), 0);
    EXPECT_EQ(dpad()->gamepadStick, 2);
    // Pads 0 and 2 are not this stick's.
    EXPECT_EQ(stick(0, 1, 0), 0);
    EXPECT_EQ(stick(2, 1, 0), 0);
    EXPECT_TRUE(touches().empty());
    // Seen at rest since the engine started, but less than 100 ms ago.
    advanceMs(50);
    EXPECT_EQ(stick(1, 1, 0), 0);
    EXPECT_TRUE(touches().empty());
    advanceMs(60);
    EXPECT_EQ(stick(1, 1, 0), 0);
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 20, 80 } }) }));
    EXPECT_DOUBLE_EQ(dpad()->targetX, 28);
    stick(1, 0, 0);
    EXPECT_EQ(touches(), (std::vector<Touch> { lifted }));
    // Pushed again within 100 ms of coming to rest: nothing; after them it starts.
    advanceMs(60);
    stick(1, 0, 1);
    EXPECT_TRUE(touches().empty());
    advanceMs(60);
    stick(1, 0, 1);
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 20, 80 } }) }));
    stick(1, 0, 0);
    touches();
    // The injected pad drives every stick control (its own index, at rest since the start).
    advanceMs(120);
    stick(3, 0, 1);
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 20, 80 } }) }));
    EXPECT_DOUBLE_EQ(dpad()->targetY, 80 - 8 * kAspect);
}

TEST_F(ImapDpadTest, SwitchingOffReleasesKeysAndTouch)
{
    ASSERT_EQ(loadJson(scheme(std::string("[") + kDpad + R"(, "EnableCondition": "walk"}])")), 0);
    imapLock();
    ImapActivateTag("walk");
    ImapSelectControls();
    imapUnlock();
    advanceMs(100);
    press("W");
    EXPECT_EQ(touches().size(), 1u);
    imapLock();
    ImapDeactivateTag("walk");
    ImapSelectControls();
    imapUnlock();
    EXPECT_EQ(touches(), (std::vector<Touch> { lifted }));
    EXPECT_FALSE(imapCtx().pressedKeys.at(code("W")));
}

TEST_F(ImapDpadTest, EdgeScrollDragsAwayFromEachEdgeAndSpeedsUp)
{
    struct Case {
        int x, y;
        double dx, dy; // the direction of the first step
    };
    for (const Case& c : { Case { 1275, 360, -1, 0 }, Case { 2, 360, 1, 0 }, Case { 640, 2, 0, 1 },
             Case { 640, 717, 0, -1 } }) {
        ASSERT_EQ(loadJson(scheme(R"([{"Type": "EdgeScroll"}])")), 0);
        imapEnableScrollOnEdge(true);
        imapHandleMouse(512, c.x, c.y, 0);
        tick();
        const auto first = touches();
        ASSERT_EQ(first.size(), 2u) << c.x << "," << c.y;
        EXPECT_EQ(first[0], touchAtPercent({ { 0, 50, 50 } }));
        // 100 % per second: 1.6 % a step (the exact unit vector is a hair off the axis).
        int32_t x = 0, y = 0;
        imapTPConvert(50 + 1.6 * c.dx, 50 + 1.6 * c.dy, false, &x, &y);
        EXPECT_NEAR(first[1][0], x, 2);
        EXPECT_NEAR(first[1][1], y, 2);
        imapHandleMouse(512, 640, 360, 0);
        tick(5);
        EXPECT_EQ(lastTouch(touches()), touchWith({})) << c.x << "," << c.y;
    }
    // Resting at the right edge: from 200 ms on the step doubles to 3.2 %.
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "EdgeScroll"}])")), 0);
    imapHandleMouse(512, 1279, 360, 0);
    tick(14);
    EXPECT_EQ(lastTouch(touches()), touchAtPercent({ { 0, 50 - 12 * 1.6 - 2 * 3.2, 50 } }));
    // At the left border it lifts, and 150 ms later starts again from the centre.
    tick(8);
    EXPECT_EQ(lastTouch(touches()), touchAtPercent({ { 0, 0, 50 } }));
    tick();
    EXPECT_EQ(touches(), (std::vector<Touch> { touchWith({}) }));
    tick(9);
    EXPECT_TRUE(touches().empty());
    tick();
    const auto again = touches();
    ASSERT_FALSE(again.empty());
    EXPECT_EQ(again.front(), touchAtPercent({ { 0, 50, 50 } }));
}

TEST_F(ImapDpadTest, EdgeScrollWaitsForOtherTouchesAndGivesWayToThem)
{
    ASSERT_EQ(
        loadJson(scheme(R"([{"Type": "Tap", "Key": "T", "X": 10, "Y": 10}, {"Type": "EdgeScroll"}])")), 0);
    imapEnableScrollOnEdge(true);
    press("T");
    imapHandleMouse(512, 1279, 360, 0);
    touches();
    tick(3);
    EXPECT_TRUE(touches().empty());
    release("T");
    tick();
    auto records = touches();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1], touchAtPercent({ { 0, 50, 50 } }));
    // Another touch goes down: the scroll touch is lifted at the next step.
    press("T");
    touches();
    tick();
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 1, 10, 10 } }) }));
    // Switched off, it never scrolls.
    release("T");
    imapEnableScrollOnEdge(false);
    imapHandleMouse(512, 640, 360, 0);
    tick(5);
    touches();
    imapHandleMouse(512, 1279, 360, 0);
    tick(3);
    EXPECT_TRUE(touches().empty());
}

TEST_F(ImapDpadTest, MouseLookSteersWhileTheRightButtonIsHeldAndStartsOverAtTheEdge)
{
    ASSERT_EQ(loadJson(scheme(
                  R"([{"Type": "FreeLook", "Key": "MouseRButton", "DeviceType": 1, "X": 50, "Y": 50}])")),
        0);
    hostHooks();
    imapHandleMouse(512, 100, 200, 0);
    imapHandleMouse(516, 100, 200, 0);
    EXPECT_EQ(g_host.calls, (std::vector<std::string> { "raw on", "hide" }));
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 50, 50 } }) }));
    EXPECT_EQ(imapCtx().pointerX, 640);
    // A full window width moves the touch by 30 %.
    imapHandleMouse(512, 640 + 128, 360, 0);
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 53, 50 } }) }));
    // Past the right edge: lifted, and after 25 ms down again at the start, the look carried.
    imapHandleMouse(512, 640 + 2200, 360, 0);
    EXPECT_EQ(touches(), (std::vector<Touch> { touchWith({}) }));
    advanceMs(30);
    imapHandleMouse(512, 640 + 2200, 360, 0);
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 50, 50 } }) }));
    g_host.calls.clear();
    imapHandleMouse(517, 640, 360, 0);
    EXPECT_EQ(touches(), (std::vector<Touch> { touchWith({}) }));
    EXPECT_EQ(g_host.calls,
        (std::vector<std::string> { "raw off", "cursor 100,200", "unclip", "show", "button 16/0" }));
    EXPECT_TRUE(imapCtx().mouseTouch);
}

TEST_F(ImapDpadTest, KeyLookMovesByTheSpeedAndOpposingKeysCancel)
{
    ASSERT_EQ(loadJson(scheme(
                  R"([{"Type": "FreeLook", "KeyLeft": "A", "KeyRight": "D", "KeyUp": "W", "KeyDown": "S",
        "X": 50, "Y": 50, "Delay": 0}])")),
        0);
    press("D");
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 50, 50 } }) }));
    EXPECT_EQ(imapCtx().freeLookState, 1);
    tick();
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 50.8, 50 } }) }));
    press("A");
    tick();
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 50.8, 50 } }) }));
    release("A");
    release("D");
    EXPECT_EQ(touches(), (std::vector<Touch> { touchWith({}) }));
    // With no delay the look starts over in the same step when it leaves the screen.
    press("S");
    tick(36);
    const auto records = touches();
    size_t lift = 0;
    while (lift < records.size() && records[lift] != touchWith({}))
        ++lift;
    ASSERT_LT(lift + 1, records.size());
    EXPECT_EQ(records[lift + 1], touchAtPercent({ { 0, 50, 50 } }));
}

TEST_F(ImapDpadTest, DeviceTypeTwoIgnoresEverything)
{
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "FreeLook", "Key": "Q", "KeyLeft": "A", "DeviceType": 2}])")), 0);
    press("Q");
    press("A");
    imapHandleMouse(512, 10, 10, 0);
    tick(3);
    EXPECT_TRUE(touches().empty());
    EXPECT_TRUE(scanCodes().empty());
}
