// MOBA D-pad and MOBA skill: walking by right clicks, casting by mode, cancelling, skills
// replacing one another, the aim factor and the calibration grid.
#include <cmath>

#include "ImapTestSupport.h"
#include "imap/Imap.h"
#include "imap/ImapContext.h"
#include "imap/aim/ImapMobaDpad.h"
#include "imap/aim/ImapMobaSkill.h"
#include "imap/key/ImapKeyOps.h"

using imaptest::lastTouch;
using imaptest::Touch;
using imaptest::touchAtPercent;
using imaptest::touchWith;

namespace
{

// Width over height of the test window. It turns a percentage of the width into one of the height:
// 8 % of 1280 is as long as 8 * 16 / 9 = 14.22 % of 720.
constexpr double kAspect = 1280.0 / 720.0;

class ImapMobaTest : public imaptest::ImapTest
{
protected:
    // The record of a state with no finger down.
    const Touch lifted = touchWith({});

    // Gives null for a control of another type without reporting it, so the type has to match the
    // JSON loaded just before.
    template <typename T> T* primitive(size_t index)
    {
        return dynamic_cast<T*>(imapCtx().primitives.at(index).get());
    }
};

} // namespace

// Releasing the button within 200 ms makes it a click, and the walk then runs for as long as the
// distance needs. After a longer hold the release ends the walk.
TEST_F(ImapMobaTest, AClickWalksTheWholeWayAndAHeldButtonWalksWhileHeld)
{
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "MOBADpad"}])")), 0);
    // The top centre is 50 % above the character: 5000 ms of walking at 10 % a second.
    imapHandleMouse(516, 640, 0, 0);
    // The finger first lands on the middle of the pad and is dragged from there, as a thumb would
    // be.
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 20, 80 } }) }));
    auto* dpad = primitive<ImapMobaDpadPrimitive>(0);
    EXPECT_DOUBLE_EQ(dpad->targetX, 20);
    // The full deflection is 8 % of the width, so straight up it is 14.22 % of the height and ends
    // at 65.78.
    EXPECT_DOUBLE_EQ(dpad->targetY, 80 - 8 * kAspect);
    EXPECT_TRUE(log_.has(XLOG_LEVEL_D, "MOBA: Got Dpad expiry duration of 5000 ms"));
    tick();
    // One step is 1.92. The 14.22 take seven full steps and a shorter eighth, so the eight ticks
    // below reach the target.
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 20, 80 - 1.92 } }) }));
    advanceMs(100);
    imapHandleMouse(517, 640, 0, 0);
    tick(8);
    EXPECT_EQ(lastTouch(touches()), touchAtPercent({ { 0, 20, 80 - 8 * kAspect } }));
    EXPECT_EQ(dpad->dragState, 2);
    // Together with the earlier 100 ms and the ticks this is still short of 5000 ms, so the finger
    // stays down and nothing is sent. The next 100 ms pass the limit.
    advanceMs(4700);
    tick();
    EXPECT_TRUE(touches().empty());
    advanceMs(100);
    tick();
    EXPECT_EQ(touches(), (std::vector<Touch> { lifted }));
    EXPECT_EQ(imapCtx().mobaDpadCapture, nullptr);

    // Held longer than 200 ms: the release lifts at once.
    imapHandleMouse(516, 1280, 360, 0);
    touches();
    advanceMs(300);
    imapHandleMouse(517, 1280, 360, 0);
    EXPECT_EQ(touches(), (std::vector<Touch> { lifted }));
}

// Walking time is distance over speed, 50 % at 10 % a second giving 5000 ms, so a speed of 0 or
// less yields no usable time. Such a pad is left out while the load still succeeds.
TEST_F(ImapMobaTest, CancelKeyStopsTheWalkAndAZeroSpeedIsRefused)
{
    ASSERT_EQ(
        loadJson(scheme(R"([{"Type": "MOBADpad", "KeyCancel": "S"}, {"Type": "MOBADpad", "CharSpeed": 0},
        {"Type": "MOBADpad", "CharSpeed": -3}])")),
        0);
    EXPECT_EQ(imapCtx().primitives.size(), 1u);
    EXPECT_TRUE(log_.has(
        XLOG_LEVEL_E, "CharSpeed 0.000000 at index 1: a walk needs a speed above 0...rejecting control!"));
    // Press and release without a pause are a click, so the walk is still running when S comes.
    imapHandleMouse(516, 640, 0, 0);
    imapHandleMouse(517, 640, 0, 0);
    touches();
    press("S");
    EXPECT_EQ(touches(), (std::vector<Touch> { lifted }));
}

// In this mode the key only starts the aim: the touch follows the pointer, the key's release
// changes nothing, and the left click casts by lifting.
TEST_F(ImapMobaTest, CastModeTwoFollowsThePointerAndCastsOnTheLeftClick)
{
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "MOBASkill", "KeyActivate": "E"}])")), 0);
    auto* skill = primitive<ImapMobaSkillPrimitive>(0);
    EXPECT_EQ(skill->castMode, 2);
    imapHandleMouse(512, 640 + 128, 360, 0);
    press("E");
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 80, 60 } }) }));
    // The pointer is 128 pixels, or 10 % of the width, right of the centre: 2 * 10 * 8 / 100 = 1.6
    // is added to the button's 80. At 256 pixels it is 3.2.
    EXPECT_DOUBLE_EQ(skill->aimX, 81.6);
    EXPECT_EQ(imapCtx().mobaSkillCapture, skill);
    // Ordinary mouse touches are off while a skill holds the capture and come back after the cast.
    EXPECT_FALSE(imapCtx().mouseTouch);
    tick(); // before 20 ms nothing moves
    EXPECT_TRUE(touches().empty());
    tick();
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 81.6, 60 } }) }));
    EXPECT_EQ(skill->skillState, 2);
    // Once the drag has reached the aim, pointer moves are sent at once, without waiting for a
    // tick.
    imapHandleMouse(512, 640 + 256, 360, 0);
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 83.2, 60 } }) }));
    release("E");
    EXPECT_TRUE(touches().empty());
    imapHandleMouse(513, 640 + 256, 360, 0);
    imapHandleMouse(514, 640 + 256, 360, 0);
    EXPECT_EQ(lastTouch(touches()), lifted);
    EXPECT_EQ(imapCtx().mobaSkillCapture, nullptr);
    EXPECT_TRUE(imapCtx().mouseTouch);
}

TEST_F(ImapMobaTest, CastModeOneStaysOnTheButtonAndCastsOnTheKeyRelease)
{
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "MOBASkill", "KeyActivate": "E", "AdvancedMode": true}])")), 0);
    EXPECT_EQ(primitive<ImapMobaSkillPrimitive>(0)->castMode, 1);
    // The pointer is far from the centre, yet the five ticks below add no record: this mode does
    // not aim.
    imapHandleMouse(512, 900, 100, 0);
    press("E");
    tick(5);
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 80, 60 } }) }));
    release("E");
    EXPECT_EQ(touches(), (std::vector<Touch> { lifted }));
}

// The mode is 2 minus the number of flags that are on: both give 0, either one gives 1, none gives
// 2. Flags left out count as off.
TEST_F(ImapMobaTest, CastModesFollowTheTwoFlagsAndTheAutocastKey)
{
    struct Case {
        const char* flags;
        int mode;
    };
    for (const Case& c : { Case { R"("AdvancedMode": true, "AutocastEnabled": true)", 0 },
             Case { R"("AdvancedMode": true, "AutocastEnabled": false)", 1 },
             Case { R"("AdvancedMode": false, "AutocastEnabled": true)", 1 },
             Case { R"("AutoAttack": false)", 2 } }) {
        ASSERT_EQ(loadJson(scheme(
                      std::string(R"([{"Type": "MOBASkill", "KeyAutocastToggle": "T", )") + c.flags + "}]")),
            0);
        EXPECT_EQ(primitive<ImapMobaSkillPrimitive>(0)->castMode, c.mode) << c.flags;
    }
    // Both off (mode 2): the toggle switches autocast on, which is mode 1.
    press("T");
    // Relies on the last row of the loop, whose mode 2 skill is still loaded.
    EXPECT_EQ(primitive<ImapMobaSkillPrimitive>(0)->castMode, 1);
    EXPECT_EQ(primitive<ImapMobaSkillPrimitive>(0)->autocastEnabled, 1);
}

// With CancelX and CancelY at -1 a cancel lifts the finger where it is; otherwise the finger is
// first dragged to the cancel area.
TEST_F(ImapMobaTest, CancelByLiftingAndBeingReplacedAfterTheNoCancelTime)
{
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "MOBASkill", "KeyActivate": "E", "KeyCancel": "C", "CancelX": -1,
        "CancelY": -1}])")),
        0);
    press("E");
    touches();
    advanceMs(1);
    press("C");
    tick();
    EXPECT_EQ(touches(), (std::vector<Touch> { lifted }));

    ASSERT_EQ(loadJson(scheme(R"([{"Type": "MOBASkill", "KeyActivate": "1", "NoCancelTime": 500},
        {"Type": "MOBASkill", "KeyActivate": "2", "X": 20}])")),
        0);
    press("1");
    touches();
    // Within the 500 ms of NoCancelTime the first skill cannot be replaced, so the second key has
    // no effect at all.
    press("2");
    release("2");
    EXPECT_TRUE(touches().empty());
    advanceMs(600);
    press("2");
    // The first is dragged from its button to the cancel area (40 % at 3.2 a step); then the second starts.
    tick(12);
    // Twelve steps cover 38.4 of the 40 %, leaving the finger at 21.6.
    EXPECT_EQ(lastTouch(touches()), touchAtPercent({ { 0, 80, 60 - 12 * 3.2 } }));
    tick();
    // The lift is sent before the new touch, so the second skill can use slot 0 again.
    EXPECT_EQ(touches(), (std::vector<Touch> { lifted, touchAtPercent({ { 0, 20, 60 } }) }));
    EXPECT_EQ(imapCtx().mobaSkillCapture, imapCtx().primitives[1].get());
}

TEST_F(ImapMobaTest, CastingInModeZeroStopsAClickedWalk)
{
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "MOBADpad"}, {"Type": "MOBASkill", "KeyActivate": "E",
        "AdvancedMode": true, "AutocastEnabled": true, "StopMOBADpad": true}])")),
        0);
    imapHandleMouse(516, 640, 0, 0);
    imapHandleMouse(517, 640, 0, 0);
    press("E");
    release("E");
    touches();
    tick();
    const auto records = touches();
    // Must stop the test when the list is empty, because front() is undefined then.
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.front()[0], kImapLifted);
    EXPECT_EQ(primitive<ImapMobaDpadPrimitive>(0)->dragState, 0);
}

// The capture is shared by the skills. Pressing the exclusive Tap resets the exclusive first
// skill, which is idle and so must not clear the capture that the second one holds.
TEST_F(ImapMobaTest, AnIdleSkillResetByExclusivityLeavesAnotherSkillsCapture)
{
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "MOBASkill", "KeyActivate": "1", "Exclusive": true, "CancelX": -1,
        "CancelY": -1}, {"Type": "MOBASkill", "KeyActivate": "2", "X": 20}, {"Type": "Tap", "Key": "T",
        "Exclusive": true}])")),
        0);
    press("2");
    ASSERT_EQ(imapCtx().mobaSkillCapture, imapCtx().primitives[1].get());
    press("T");
    EXPECT_EQ(imapCtx().mobaSkillCapture, imapCtx().primitives[1].get());
    EXPECT_FALSE(imapCtx().mouseTouch);
}

// Without a ratio in the file the vertical aim uses width over height of the window, here 1600 /
// 900. The 90 pixels below the centre give 1.6 % times 1.78, so y is about 62.84.
TEST_F(ImapMobaTest, ZeroAxisRatioIsTheWindowRatio)
{
    imapSetGlWindowParams(0, 0, 1600, 900);
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "MOBASkill", "KeyActivate": "E"}])")), 0);
    auto* skill = primitive<ImapMobaSkillPrimitive>(0);
    double x = 0, y = 0;
    skill->skillCoords(800, 450 + 90, false, &x, &y);
    EXPECT_DOUBLE_EQ(x, 80);
    EXPECT_NEAR(y, 60 + 1600.0 / 900 * (2 * 90 * 8 / 100.0) * 100 / 900, 1e-9);
}

// ExtraData starts with the numbers of rows and columns, followed by four values per point: the
// wanted x and y, then the x and y to send. Two by two points need 2 + 4 * 4 = 18 numbers.
TEST_F(ImapMobaTest, CalibrationGridsAreBuiltOnlyFromSaneData)
{
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "MOBASkill", "ExtraData": [2, 2, 0, 0, 0, 0, 50, 0, 40, 0,
        0, 50, 0, 45, 50, 50, 40, 45]}])")),
        0);
    const ImapBicubicGrid& grid = primitive<ImapMobaSkillPrimitive>(0)->grid;
    // Rows are keyed by the y to send (0 and 45), columns by the x to send (0 and 40). Along row 0
    // a wanted x of 50 gives 40; along column 40 a wanted y of 50 gives 45.
    ASSERT_EQ(grid.rows.size(), 2u);
    ASSERT_EQ(grid.columns.size(), 2u);
    EXPECT_EQ(grid.rows.begin()->first, 0);
    EXPECT_EQ(grid.rows.rbegin()->first, 45);
    EXPECT_EQ(grid.columns.rbegin()->first, 40);
    EXPECT_DOUBLE_EQ(ImapSplineEval(grid.rows.at(0), 50), 40);
    EXPECT_DOUBLE_EQ(ImapSplineEval(grid.columns.at(40), 50), 45);
    // Wrong lengths and falling knots load the skill without calibration.
    struct Case {
        const char* data;
        const char* line;
    };
    // Nine numbers leave seven after the two counts, which is no multiple of four. The second row
    // holds one point where 2 * 2 are needed. In the third the wanted x falls from 50 to 10, and a
    // spline needs rising knots.
    for (const Case& c : { Case { "[1, 2, 3, 4, 5, 6, 7, 8, 9]", "Incorrect bicubic data format" },
             Case { "[2, 2, 1, 2, 3, 4]", "Not enough bicubic data" },
             Case { "[1, 2, 50, 0, 0, 0, 10, 0, 40, 0]", "knots that do not rise" } }) {
        log_.clear();
        ASSERT_EQ(
            loadJson(scheme(std::string(R"([{"Type": "MOBASkill", "ExtraData": )") + c.data + "}]")), 0);
        EXPECT_TRUE(log_.contains(c.line)) << c.data;
        EXPECT_TRUE(primitive<ImapMobaSkillPrimitive>(0)->grid.rows.empty()) << c.data;
    }
}
