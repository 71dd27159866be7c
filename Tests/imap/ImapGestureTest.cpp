// Swipe, Scroll, Rotate, Tilt, Zoom and MouseZoom: keys, the wheel and the timer making
// gestures, and the accelerometer readings the guest receives.
#include <cmath>

#include "ImapTestSupport.h"
#include "imap/Imap.h"
#include "imap/ImapContext.h"
#include "imap/ImapInbuilt.h"
#include "imap/ImapTouch.h"
#include "imap/ctl/ImapRotate.h"
#include "imap/ctl/ImapTilt.h"

using imaptest::accelerometer;
using imaptest::lastTouch;
using imaptest::Touch;
using imaptest::touchAtPercent;
using imaptest::touchWith;

namespace
{

class ImapGestureTest : public imaptest::ImapTest
{
protected:
    const Touch lifted = touchWith({});

    template <typename T> T* primitive(size_t index)
    {
        return dynamic_cast<T*>(imapCtx().primitives.at(index).get());
    }
};

// The reading the guest gets for tilt angles (degrees) in orientation 0, as single precision.
std::array<int32_t, 3> flat(double ax, double ay)
{
    const float rx = float(ax) * float(M_PI / 180), ry = float(ay) * float(M_PI / 180);
    return { int32_t(std::sin(rx) * 1e6f), int32_t(std::sin(ry) * 1e6f),
        int32_t(-std::cos(rx) * std::cos(ry) * 1e6f) };
}

} // namespace

TEST_F(ImapGestureTest, SwipeRunsAtItsSpeedAndLiftsBeforeOvershooting)
{
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "Swipe", "Key": "S"}, {"Type": "Swipe", "Key": "H", "Hold": true,
        "X1": 10, "X2": 10}])")),
        0);
    press("S");
    release("S"); // without KeyupStop the swipe runs to its end
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 50, 70 } }) }));
    tick(12);
    auto records = touches();
    ASSERT_EQ(records.size(), 12u);
    EXPECT_EQ(records[0], touchAtPercent({ { 0, 50, 70 - 3.2 } }));
    EXPECT_EQ(records[11], touchAtPercent({ { 0, 50, 70 - 12 * 3.2 } }));
    // 40 % in steps of 3.2: the 13th step would overshoot, so the touch lifts at 31.6.
    tick();
    EXPECT_EQ(touches(), (std::vector<Touch> { lifted }));
    // With Hold it stays at its last point while the key is held.
    press("H");
    tick(20);
    EXPECT_EQ(lastTouch(touches()), touchAtPercent({ { 0, 10, 70 - 12 * 3.2 } }));
    tick(3);
    EXPECT_TRUE(touches().empty());
    release("H");
    EXPECT_EQ(touches(), (std::vector<Touch> { lifted }));
}

TEST_F(ImapGestureTest, SwipeKeyupStopAndRestart)
{
    ASSERT_EQ(
        loadJson(scheme(R"([{"Type": "Swipe", "Key": "S", "Key_alt1": "GamepadA", "KeyupStop": true}])")), 0);
    press("S");
    tick(2);
    release("S");
    EXPECT_EQ(lastTouch(touches()), lifted);
    tick(3);
    EXPECT_TRUE(touches().empty());
    // The other binding pressed during a swipe starts it over from the start point.
    press("S");
    tick(2);
    press("GamepadA");
    const auto records = touches();
    ASSERT_GE(records.size(), 2u);
    EXPECT_EQ(records[records.size() - 2], lifted);
    EXPECT_EQ(records.back(), touchAtPercent({ { 0, 50, 70 } }));
}

TEST_F(ImapGestureTest, ScrollDragsFromThePointerAndLeavesCtrlToMouseZoom)
{
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "Scroll"}])")), 0);
    imapHandleMouse(522, 640, 360, 120);
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 50, 50 } }) }));
    tick(12);
    EXPECT_EQ(lastTouch(touches()), touchAtPercent({ { 0, 50, 50 + 12 * 1.6 } }));
    tick();
    EXPECT_EQ(touches(), (std::vector<Touch> { lifted }));
    // Near the bottom the drag runs from 80 to 100; toward the user it drags up.
    imapHandleMouse(522, 640, 648, 120);
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 50, 80 } }) }));
    tick(13);
    touches();
    imapHandleMouse(522, 640, 360, -240);
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 50, 50 } }) }));
    tick(30);
    touches();
    press("Ctrl");
    imapHandleMouse(522, 640, 360, 120);
    tick(3);
    EXPECT_TRUE(touches().empty());
}

TEST_F(ImapGestureTest, RotateCirclesTheCentreWithASecondTouchThere)
{
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "Rotate", "KeyClock": "E", "KeyAntiClock": "Q", "X": 50, "Y": 50},
        {"Type": "Rotate", "KeyClock": "R", "X": 50, "Y": 50, "Tweaks": 1, "ActivationTime": 100}])")),
        0);
    EXPECT_DOUBLE_EQ(primitive<ImapRotatePrimitive>(0)->radiusPx, 76.8);
    press("E");
    EXPECT_TRUE(touches().empty()); // the centre goes out with the first position
    tick();
    const double r = 76.8;
    EXPECT_EQ(
        touches(), (std::vector<Touch> { touchAtPercent({ { 0, 50, 50 }, { 1, 50, 50 - r * 100 / 720 } }) }));
    tick();
    const float theta = float((90 - 0.96) * M_PI / 180);
    EXPECT_EQ(touches(),
        (std::vector<Touch> { touchAtPercent({ { 0, 50, 50 },
            { 1, 50 + std::cos(theta) * r * 100 / 1280, 50 - std::sin(theta) * r * 100 / 720 } }) }));
    release("E");
    EXPECT_EQ(lastTouch(touches()), lifted);
    // No centre touch under Tweaks 1, and nothing before the activation time.
    press("R");
    tick(6);
    EXPECT_TRUE(touches().empty());
    tick();
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 50, 50 - r * 100 / 720 } }) }));
}

// Each moving Rotate touch is a finger of its own that stays down from its first position to
// the release, whatever else takes slots between the press and the first step.
TEST_F(ImapGestureTest, RotatesPressedTogetherEachDragTheirOwnTouch)
{
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "Rotate", "KeyClock": "F1", "X": 20, "Y": 20, "Tweaks": 1},
        {"Type": "Rotate", "KeyClock": "F2", "X": 40, "Y": 20, "Tweaks": 1},
        {"Type": "Rotate", "KeyAntiClock": "F3", "X": 60, "Y": 20, "Tweaks": 1},
        {"Type": "Tap", "Key": "T", "X": 90, "Y": 90}])")),
        0);
    for (const char* key : { "F1", "F2", "F3", "T" })
        press(key);
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 90, 90 } }) }));
    const double dy = 76.8 * 100 / 720;
    auto circling = [&](double turn) {
        const float cw = float((90 - turn) * M_PI / 180), acw = float((90 + turn) * M_PI / 180);
        const double rx = 76.8 * 100 / 1280;
        return touchAtPercent({ { 0, 90, 90 }, { 1, 20 + std::cos(cw) * rx, 20 - std::sin(cw) * dy },
            { 2, 40 + std::cos(cw) * rx, 20 - std::sin(cw) * dy },
            { 3, 60 + std::cos(acw) * rx, 20 - std::sin(acw) * dy } });
    };
    // A finger that went down stays down in every later record: no slot lifts between steps.
    std::array<bool, 4> down {};
    for (int step = 0; step < 3; ++step) {
        tick();
        const auto records = touches();
        ASSERT_FALSE(records.empty());
        for (const Touch& record : records)
            for (size_t slot = 0; slot < down.size(); ++slot) {
                const bool held = record[2 * slot] != kImapLifted;
                EXPECT_TRUE(held || !down[slot]) << "step " << step << " slot " << slot;
                down[slot] = held;
            }
        EXPECT_EQ(records.back(), circling(0.96 * step));
    }
    release("F2");
    EXPECT_EQ(touches(), (std::vector<Touch> { [&] {
        Touch t = circling(0.96 * 2);
        t[4] = t[5] = kImapLifted;
        return t;
    }() }));
}

TEST_F(ImapGestureTest, TiltSendsTheFlatDeviceAtLoadAndTiltsAtItsSpeed)
{
    ASSERT_EQ(
        loadJson(scheme(R"([{"Type": "Tilt", "KeyLeft": "A", "KeyRight": "D", "KeyUp": "W", "KeyDown": "S"},
        {"Type": "Tilt", "KeyLeft": "J", "KeyRight": "L", "AutoReset": false}])")),
        0);
    EXPECT_EQ(accelerometer(2), (std::vector<std::array<int32_t, 3>> { flat(0, 0), flat(0, 0) }));
    press("D");
    tick();
    EXPECT_EQ(accelerometer(1), (std::vector<std::array<int32_t, 3>> { flat(0.72, 0) }));
    // Held for a second the angle reaches 45 and stays there.
    tick(70);
    const auto readings = accelerometer(70);
    ASSERT_EQ(readings.size(), 70u);
    EXPECT_EQ(readings.back(), flat(45, 0));
    EXPECT_DOUBLE_EQ(primitive<ImapTiltPrimitive>(0)->xAngle, 45);
    // Both directions held: the axis is inactive and the angle stays.
    press("A");
    EXPECT_EQ(accelerometer(1), (std::vector<std::array<int32_t, 3>> { flat(0, 0) }));
    release("A");
    tick();
    accelerometer(1);
    release("D");
    EXPECT_EQ(accelerometer(1), (std::vector<std::array<int32_t, 3>> { flat(0, 0) }));
    // Without AutoReset the angle stays where the key left it.
    press("J");
    tick(10);
    accelerometer(10);
    release("J");
    tick(3);
    EXPECT_DOUBLE_EQ(primitive<ImapTiltPrimitive>(1)->xAngle, -7.2);
}

TEST_F(ImapGestureTest, TiltReadingsTurnWithTheGuestOrientation)
{
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "Tilt", "KeyRight": "D", "KeyUp": "W"}])")), 0);
    accelerometer(1);
    press("D");
    press("W");
    tick(3);
    accelerometer(3);
    const auto* tilt = primitive<ImapTiltPrimitive>(0);
    const float ax = float(tilt->xAngle * M_PI / 180), ay = float(tilt->yAngle * M_PI / 180);
    const int32_t sx = int32_t(std::sin(ax) * 1e6f), sy = int32_t(std::sin(ay) * 1e6f);
    const int32_t z = int32_t(-std::cos(ax) * std::cos(ay) * 1e6f);
    struct Case {
        int orientation;
        std::array<int32_t, 3> reading;
    };
    for (const Case& c : { Case { 0, { sx, sy, z } }, Case { 1, { sy, -sx, z } }, Case { 2, { -sx, -sy, z } },
             Case { 3, { -sy, sx, z } } }) {
        imapHandleOrientation(c.orientation);
        tick();
        const auto readings = accelerometer(1);
        ASSERT_EQ(readings.size(), 1u);
        // The angles have grown by one step meanwhile; compare the signs and the axes.
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(readings[0][size_t(i)] > 0, c.reading[size_t(i)] > 0) << c.orientation << " axis " << i;
    }
}

TEST_F(ImapGestureTest, ZoomSpreadsAndPinchesWithPausesBelowTheMinimumDistance)
{
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "Zoom", "KeyIn": "I", "KeyOut": "O", "Override": true}])")), 0);
    press("I");
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 30, 50 }, { 1, 70, 50 } }) }));
    tick();
    // 1.6 % of the separation of 40 each way.
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 29.36, 50 }, { 1, 70.64, 50 } }) }));
    release("I");
    EXPECT_EQ(touches(), (std::vector<Touch> { lifted }));
    press("O");
    touches();
    int steps = 0;
    double a = 30, b = 70;
    while (b - a >= 5) {
        const double l = -0.016 * (b - a);
        a -= l;
        b += l;
        ++steps;
    }
    tick(steps + 1);
    EXPECT_EQ(lastTouch(touches()), lifted);
    // Paused for 75 ms, then a new stroke from the start points.
    tick(4);
    EXPECT_TRUE(touches().empty());
    tick();
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 30, 50 }, { 1, 70, 50 } }) }));
    release("O");
    EXPECT_EQ(touches(), (std::vector<Touch> { lifted }));
}

TEST_F(ImapGestureTest, ZoomWithUnequalHeightsSpreadsAndPinchesWithoutPausing)
{
    // Touches 1 % apart vertically: neither a spread nor a pinch pauses for that axis.
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "Zoom", "KeyIn": "I", "KeyOut": "O", "Y1": 50, "Y2": 51}])")), 0);
    for (const char* key : { "I", "O" }) {
        press(key);
        const auto first = touches();
        tick(10);
        const auto records = touches();
        EXPECT_EQ(records.size(), 10u) << key;
        for (const Touch& t : records)
            EXPECT_NE(t, lifted) << key;
        EXPECT_NE(lastTouch(records), lastTouch(first)) << key;
        release(key);
        EXPECT_EQ(touches(), (std::vector<Touch> { lifted })) << key;
    }
}

TEST_F(ImapGestureTest, ZoomModeOneRestartsEachStrokeAtHalfTheSeparation)
{
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "Zoom", "KeyOut": "O", "Mode": 1, "Override": true}])")), 0);
    press("O");
    touches();
    tick(30);
    const auto records = touches();
    // Each stroke moves 0.64 a side per step: 15 steps from 40 to just above 20, then it starts over.
    size_t restart = 0;
    for (size_t i = 0; i + 1 < records.size(); ++i) {
        if (records[i] == lifted) {
            restart = i;
            break;
        }
    }
    ASSERT_GT(restart, 0u);
    EXPECT_EQ(records[restart + 1], touchAtPercent({ { 0, 30, 50 }, { 1, 70, 50 } }));
    EXPECT_EQ(restart, 15u);
}

TEST_F(ImapGestureTest, InbuiltZoomNeedsCtrlAndMouseZoomPinchesAtThePointer)
{
    ASSERT_EQ(loadJson(scheme("[]")), 0);
    imapLock();
    ImapLoadInbuiltConfig();
    imapUnlock();
    press("OemPlus");
    EXPECT_TRUE(touches().empty());
    release("OemPlus");
    press("Ctrl");
    press("OemPlus");
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 30, 50 }, { 1, 70, 50 } }) }));
    release("OemPlus");
    touches();
    // One notch away from the user at y 50 %: touches at 60 and 40 spread by 12.5 % each.
    imapHandleMouse(522, 320, 360, 120);
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 25, 60 }, { 1, 25, 40 } }) }));
    EXPECT_TRUE(imapCtx().mouseZoomActive);
    tick();
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 25, 60.64 }, { 1, 25, 39.36 } }) }));
    tick(18);
    EXPECT_EQ(lastTouch(touches()), touchAtPercent({ { 0, 25, 60 + 19 * 0.64 }, { 1, 25, 40 - 19 * 0.64 } }));
    tick();
    EXPECT_EQ(touches(), (std::vector<Touch> { lifted }));
    EXPECT_FALSE(imapCtx().mouseZoomActive);
    // Toward the user it starts from 88 and 12 and pinches; releasing Ctrl ends it.
    imapHandleMouse(522, 320, 360, -120);
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 25, 88 }, { 1, 25, 12 } }) }));
    release("Ctrl");
    tick();
    EXPECT_EQ(touches(), (std::vector<Touch> { lifted }));
}
