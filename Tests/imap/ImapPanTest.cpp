// Pan: starting, stopping, recentring, looking around, the fire button, the stick, the start
// swipe, image-driven starts and the fixed curve.
#include "imap/aim/ImapPan.h"
#include "ImapTestSupport.h"
#include "imap/Imap.h"
#include "imap/ImapContext.h"
#include "imap/ImapSeams.h"
#include "imap/ImapShared.h"

using imaptest::lastTouch;
using imaptest::Touch;
using imaptest::touchAtPercent;
using imaptest::touchWith;

namespace
{

// The host calls made so far, one text per call, in call order. It stands at file scope because
// the recording lambdas capture nothing.
std::vector<std::string> g_calls;

// Empties the log and installs the recorders, so comparing the whole vector checks the order of
// the calls as well as their arguments.
void recordHost()
{
    g_calls.clear();
    ImapFrontEndHooks hooks;
    hooks.showCursor = [](bool on) { g_calls.push_back(on ? "show" : "hide"); };
    hooks.enableRawMouseInput = [](bool on) { g_calls.push_back(on ? "raw on" : "raw off"); };
    hooks.clipCursor = [](bool on) { g_calls.push_back(on ? "clip" : "unclip"); };
    hooks.setCursorPos
        = [](int x, int y) { g_calls.push_back("cursor " + std::to_string(x) + "," + std::to_string(y)); };
    imapSetFrontEndHooks(hooks);
    imapSetHostMouseInput([](uint32_t flags, uint32_t data) {
        g_calls.push_back("button " + std::to_string(flags) + "/" + std::to_string(data));
    });
}

class ImapPanTest : public imaptest::ImapTest
{
protected:
    const Touch lifted = touchWith({});

    // at(0) throws when nothing is loaded, and the cast gives null when the first control is no
    // Pan. The context owns the control, so fetch the pointer again after another load.
    ImapPanPrimitive* pan() { return dynamic_cast<ImapPanPrimitive*>(imapCtx().primitives.at(0).get()); }
    // The extra text is pasted in before the closing brace of the Pan object, so it must be empty
    // or begin with a comma.
    void load(const std::string& extra)
    {
        ASSERT_EQ(
            loadJson(scheme(R"([{"Type": "Pan", "KeyStartStop": "P", "KeyLookAround": "Q", "KeySuspend": "Z")"
                + extra + "}]")),
            0);
        recordHost();
    }
    // Relative raw motion, as the input window hands it on while raw input is on.
    static void raw(int dx, int dy, uint16_t buttons = 0)
    {
        ImapRawMouse record;
        record.lastX = dx;
        record.lastY = dy;
        record.buttonFlags = buttons;
        imapHandleRawInput(&record);
    }
};

} // namespace

TEST_F(ImapPanTest, StartCapturesTheCursorAndMotionDragsTheTouch)
{
    load("");
    press("P");
    EXPECT_EQ(g_calls, (std::vector<std::string> { "raw on", "hide" }));
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 50, 50 } }) }));
    EXPECT_EQ(imapCtx().pointerX, 640);
    raw(100, 0);
    // 100 units x 0.3 / 1280 pixels: 2.34 % of the width.
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 50 + 100 * 0.3 / 1280 * 100, 50 } }) }));
    raw(0, 50);
    // The sideways 30 pixels stay. 50 units x 0.3 are 15 pixels, divided by the height this time:
    // 15 / 720 is 2.08 %.
    EXPECT_EQ(
        lastTouch(touches()), touchAtPercent({ { 0, 50 + 30.0 / 1280 * 100, 50 + 50 * 0.3 / 720 * 100 } }));
    release("P");
    g_calls.clear();
    press("P");
    // The key toggles here, so the second press stops panning. The cursor is put back after raw
    // input goes off and before it is unclipped and shown.
    EXPECT_EQ(g_calls, (std::vector<std::string> { "raw off", "cursor 640,360", "unclip", "show" }));
    EXPECT_EQ(touches(), (std::vector<Touch> { lifted }));
    EXPECT_EQ(pan()->panState, 0);
}

TEST_F(ImapPanTest, LeavingTheScreenRecentresInTheSameMove)
{
    load("");
    press("P");
    // touches() hands out the records since its last call, so this drops the touch of the start.
    touches();
    // 2100 units: 49.2 % to the right, just inside the screen.
    raw(2100, 0);
    touches();
    // The touch is at 50 + 49.2 = 99.2 %; another 2.34 % would make 101.6 %, past the edge.
    raw(100, 0);
    const double step = 100 * 0.3 / 1280 * 100;
    // Past the edge: lifted, down at the centre, and moved on by the motion since the last move.
    EXPECT_EQ(touches(),
        (std::vector<Touch> {
            lifted, touchAtPercent({ { 0, 50, 50 } }), touchAtPercent({ { 0, 50 + step, 50 } }) }));
    raw(100, 0);
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 50 + 2 * step, 50 } }) }));
}

TEST_F(ImapPanTest, HoldToPanStopsOnReleaseAndGivesTheButtonBack)
{
    // Tweaks 32 turns the start key into a hold key: pressing it starts panning and letting go
    // stops it.
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "Pan", "KeyStartStop": "MouseRButton", "Tweaks": 32}])")), 0);
    recordHost();
    // 512 is the Windows message for a mouse move, 516 and 517 are right button down and up. This
    // move sets the place the cursor returns to, 200,100, although the button comes up at 640,360.
    imapHandleMouse(512, 200, 100, 0);
    imapHandleMouse(516, 200, 100, 0);
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 50, 50 } }) }));
    g_calls.clear();
    imapHandleMouse(517, 640, 360, 0);
    // Flag 16 is a right button up in Windows; the host gets it before the cursor is moved back.
    EXPECT_EQ(
        g_calls, (std::vector<std::string> { "raw off", "button 16/0", "cursor 200,100", "unclip", "show" }));
    EXPECT_EQ(touches(), (std::vector<Touch> { lifted }));
}

TEST_F(ImapPanTest, LookAroundLiftsThenTouchesItsOwnCentreWithoutRecentring)
{
    load(R"(, "LookAroundX": 30, "LookAroundY": 40)");
    press("P");
    release("P");
    touches();
    press("Q");
    EXPECT_EQ(touches(), (std::vector<Touch> { lifted }));
    EXPECT_EQ(pan()->panState, 2);
    // Nothing may come down yet. The seventh tick, at 7 x 16 = 112 ms, brings the touch.
    tick(6); // 96 ms
    EXPECT_TRUE(touches().empty());
    tick();
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 30, 40 } }) }));
    // Far past the edge the look-around touch stays at its last point.
    raw(100, 0);
    const double step = 100 * 0.3 / 1280 * 100;
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 30 + step, 40 } }) }));
    // 5000 x 0.3 / 1280 is 117 % of the width. The move still sends a record, but with the old
    // point.
    raw(5000, 0);
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 30 + step, 40 } }) }));
    release("Q");
    EXPECT_EQ(touches(), (std::vector<Touch> { lifted }));
    // The first move more than 50 ms after the release pans again at the pan centre.
    advanceMs(30);
    raw(1, 0);
    EXPECT_TRUE(touches().empty());
    // 30 + 30 = 60 ms since the release, so the next move restarts panning. Its own unit is not
    // added: the touch lands exactly on the centre.
    advanceMs(30);
    raw(1, 0);
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 50, 50 } }) }));
    EXPECT_EQ(pan()->panState, 1);
}

TEST_F(ImapPanTest, LeftButtonHoldsTheFireTouchOrMovesTheCentre)
{
    load("");
    press("P");
    touches();
    // 513 and 514 are left button down and up. The fire touch takes slot 1 while the pan touch
    // stays in slot 0.
    imapHandleMouse(513, 640, 360, 0);
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 50, 50 }, { 1, 70, 30 } }) }));
    imapHandleMouse(514, 640, 360, 0);
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 50, 50 } }) }));

    load(R"(, "Tweaks": 256)");
    press("P");
    touches();
    // With Tweaks 256 there is one finger: slot 0 is lifted and put down at the fire point, and
    // the button up brings it back to the centre the same way.
    imapHandleMouse(513, 640, 360, 0);
    EXPECT_EQ(touches(), (std::vector<Touch> { lifted, touchAtPercent({ { 0, 70, 30 } }) }));
    EXPECT_EQ(pan()->panState, 7);
    imapHandleMouse(514, 640, 360, 0);
    EXPECT_EQ(touches(), (std::vector<Touch> { lifted, touchAtPercent({ { 0, 50, 50 } }) }));
    EXPECT_EQ(pan()->panState, 1);
}

TEST_F(ImapPanTest, SuspendFreesTheCursorWhileHeld)
{
    load("");
    press("P");
    release("P");
    touches();
    press("Z");
    EXPECT_EQ(touches(), (std::vector<Touch> { lifted }));
    EXPECT_EQ(pan()->panState, 5);
    // Unlike after looking around, the key release itself puts the touch down again; no mouse move
    // is needed.
    release("Z");
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 50, 50 } }) }));
    EXPECT_EQ(pan()->panState, 1);
}

TEST_F(ImapPanTest, StickMovesTheVirtualPointerByTwentyUnitsAStep)
{
    load(R"(, "GamepadStick": "RightStick")");
    press("P");
    touches();
    ImapAnalog analog;
    // Steps are cut toward zero: -1.00003 x 20 = -20.0006 gives -20, where rounding down would
    // give -21. Below, 32767 / 32768 x 20 = 19.9994 gives 19.
    analog.rightX = -1.00003;
    ImapHandleGamepadAnalog(analog);
    EXPECT_EQ(imapCtx().pointerX, 640 - 20);
    analog.rightX = 32767.0 / 32768.0;
    ImapHandleGamepadAnalog(analog);
    EXPECT_EQ(imapCtx().pointerX, 640 - 20 + 19);
    // The two steps leave -20 + 19 = -1 unit. It counts as one whole pixel here, without the 0.3
    // factor of raw motion.
    EXPECT_EQ(lastTouch(touches()), touchAtPercent({ { 0, 50 - 1 * 1.0 / 1280 * 100, 50 } }));
}

TEST_F(ImapPanTest, StartSwipeGoesRightThenBackToTheCentre)
{
    load(R"(, "Tweaks": 65536)");
    press("P");
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 50, 50 } }) }));
    EXPECT_EQ(pan()->panState, 12);
    tick(); // 16 ms: right by 0.16
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 50.16, 50 } }) }));
    tick(); // 32 ms: back
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 50, 50 } }) }));
    // Being back at the centre does not end the swipe yet: one more tick sends the centre again
    // and enters state 1.
    EXPECT_EQ(pan()->panState, 12);
    tick();
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 50, 50 } }) }));
    EXPECT_EQ(pan()->panState, 1);
}

TEST_F(ImapPanTest, ImagesStartAndStopPanningAfterTheirWaits)
{
    load(R"(, "Tweaks": 512)");
    ImapPanPrimitive* p = pan();
    // The condition is set by hand, so the calls can pass no image at all.
    p->startConditionMet = true;
    ImapPanImgDetect(p, nullptr, 0);
    EXPECT_EQ(p->panState, 9);
    // Gone again within the 50 ms: the pending start is dropped.
    p->startConditionMet = false;
    ImapPanImgDetect(p, nullptr, 0);
    EXPECT_EQ(p->panState, 0);
    p->startConditionMet = true;
    ImapPanImgDetect(p, nullptr, 0);
    // 4 x 16 = 64 ms, past the 50 ms wait, so the pending start goes through.
    tick(4);
    EXPECT_EQ(p->panState, 1);
    EXPECT_TRUE(log_.has(XLOG_LEVEL_I, "Transitioning to state active..."));
    p->startConditionMet = false;
    ImapPanImgDetect(p, nullptr, 0);
    EXPECT_EQ(p->panState, 8);
    // Back during the 500 ms wait: panning restarts at once.
    p->startConditionMet = true;
    ImapPanImgDetect(p, nullptr, 0);
    EXPECT_EQ(p->panState, 1);
}

TEST_F(ImapPanTest, OneGameFamilyGetsTheFixedCurveAndTweaksAreRead)
{
    // The flag matters while loading: it is cleared again before the checks, and the Pan loaded
    // last, without it, has no fixed curve.
    imapCtx().freeFireFlag = true;
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "Pan", "Tweaks": 32, "activationTimeMs": 40.9,
        "MouseAcceleration": true}, {"Type": "Pan", "Tweaks": 31}])")),
        0);
    imapCtx().freeFireFlag = false;
    const auto* first = pan();
    ASSERT_EQ(first->curveX.size(), 81u);
    ASSERT_EQ(first->curveY.size(), 81u);
    EXPECT_EQ(first->curveX[8], 135);
    EXPECT_EQ(first->curveX[31], 3240);
    EXPECT_EQ(first->curveX[32], 6480);
    EXPECT_EQ(first->curveX[51], 68040);
    EXPECT_EQ(first->curveX[52], 7128000);
    EXPECT_EQ(first->curveY[52], 3662.2);
    EXPECT_EQ(first->curveX[80], 16200000);
    EXPECT_EQ(first->curveY[80], 5691.2);
    EXPECT_FALSE(first->curve.empty());
    EXPECT_EQ(first->activationTimeMs, 40);
    // The tweak is a single bit: 32 has it, while 31 has the five bits below it and not this one.
    EXPECT_TRUE(first->holdToPan());
    EXPECT_FALSE(dynamic_cast<ImapPanPrimitive*>(imapCtx().primitives.at(1).get())->holdToPan());
    // The switch ends as the value of the Pan loaded last.
    EXPECT_FALSE(imapCtx().mouseAcceleration);
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "Pan"}])")), 0);
    EXPECT_TRUE(pan()->curveX.empty());
}

TEST_F(ImapPanTest, SwitchingTheEngineOffAndOnRestartsPanning)
{
    load("");
    press("P");
    release("P");
    touches();
    g_calls.clear();
    imapEnable(false);
    EXPECT_EQ(touches(), (std::vector<Touch> { lifted }));
    // There is no "cursor" entry here, unlike a stop by key: the cursor is freed where it is.
    EXPECT_EQ(g_calls, (std::vector<std::string> { "raw off", "unclip", "show" }));
    // The state stays 1 while the engine is off, and switching on puts the touch down again
    // without a key press.
    EXPECT_EQ(pan()->panState, 1);
    imapEnable(true);
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 50, 50 } }) }));
}

TEST_F(ImapPanTest, ScriptCommandsEnterAndLeaveShooting)
{
    // With no Pan loaded the command just leaves a log line.
    ImapPanHandleCmd("entershoot");
    EXPECT_TRUE(log_.has(XLOG_LEVEL_I, "No pan config active or available!"));
    load("");
    ImapPanHandleCmd("entershoot");
    EXPECT_EQ(pan()->panState, 1);
    ImapPanHandleCmd("toggleshoot");
    EXPECT_EQ(pan()->panState, 0);
    ImapPanHandleCmd("toggleshoot");
    EXPECT_EQ(pan()->panState, 1);
    ImapPanHandleCmd("exitshoot");
    EXPECT_EQ(pan()->panState, 0);
    // A word that is none of the three commands leaves the state as it was.
    ImapPanHandleCmd("shoot");
    EXPECT_EQ(pan()->panState, 0);
}
