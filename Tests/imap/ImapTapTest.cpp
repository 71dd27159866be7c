// Tap and TapRepeat from a loaded configuration to the touch records in the guest's input area.
#include "imap/ctl/ImapTap.h"
#include "ImapTestSupport.h"
#include "imap/Imap.h"
#include "imap/ImapContext.h"
#include "imap/load/ImapLoad.h"
#include "vmsg/VmsgInp.h"

#include <cstdio>

using imaptest::Touch;
using imaptest::touchWith;

namespace
{

// Loads small control schemes, presses keys and compares the complete sequence of touch records
// the guest received. Each record is a snapshot of all 16 slots, so one finger going up shows as a
// new record in which the others keep their place. Positions are percentages scaled to 32767 and
// cut down to an integer, with 50 as the default, hence 16383. Time moves in ticks of 16 ms, so a
// delay ends at the first tick that reaches it. Reading the touches also clears them, so every
// check covers what happened since the last.
class ImapTapTest : public imaptest::ImapTest
{
protected:
    const Touch lifted = touchWith({});

    // The index is the control's place in the loaded scheme. A wrong index throws and a wrong type
    // gives nullptr. The context keeps ownership, so the pointer must not be used after another
    // load.
    template <typename T> T* primitive(size_t index)
    {
        return dynamic_cast<T*>(imapCtx().primitives.at(index).get());
    }
};

// The record as the guest's input area holds it: type 2, then 16 (x, y) pairs, little-endian.
std::string recordHex(const Touch& t)
{
    std::string hex = "02000000";
    for (int32_t v : t) {
        char bytes[9];
        // Shifting an unsigned copy gives the low byte first whatever the host's byte order. The
        // buffer holds eight digits and the terminator.
        const uint32_t u = uint32_t(v);
        std::snprintf(
            bytes, sizeof bytes, "%02x%02x%02x%02x", u & 0xFF, (u >> 8) & 0xFF, (u >> 16) & 0xFF, u >> 24);
        hex += bytes;
    }
    return hex;
}

} // namespace

TEST_F(ImapTapTest, PressTouchesThePointInEveryOrientationAndReleaseLifts)
{
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "Tap", "Key": "A", "X": 30, "Y": 80}])")), 0);
    struct Case {
        int orientation;
        int32_t x, y;
    };
    // Orientation 1 maps (x, y) to (100 - y, x), 2 mirrors both axes and 3 gives (y, 100 - x). For
    // (30, 80) these are (20, 30), (70, 20) and (80, 70) percent.
    for (const Case& c : { Case { 0, 9830, 26213 }, Case { 1, 6553, 9830 }, Case { 2, 22936, 6553 },
             Case { 3, 26213, 22936 } }) {
        ASSERT_EQ(imapHandleOrientation(c.orientation), 0);
        press("A");
        release("A");
        EXPECT_EQ(touches(), (std::vector<Touch> { touchWith({ { 0, c.x, c.y } }), lifted }))
            << c.orientation;
    }
}

TEST_F(ImapTapTest, TheRecordBytesInTheGuestsInputArea)
{
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "Tap", "Key": "Space"}])")), 0);
    press("Space");
    const auto sent = touches();
    ASSERT_EQ(sent.size(), 1u);
    std::string expected = "02000000"
                           "ff3f0000"
                           "ff3f0000";
    // A lifted slot has 0x7FFFFFFF in both coordinates. The record has 4 + 16 * 8 = 132 bytes, or
    // 264 digits.
    for (int slot = 1; slot < 16; ++slot)
        expected += "ffffff7fffffff7f";
    EXPECT_EQ(recordHex(sent[0]), expected);
    EXPECT_EQ(expected.size(), 2u * sizeof(InpMsgTouch));
}

TEST_F(ImapTapTest, OneKeyBindingWaitsWhileItsPartnerIsHeld)
{
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "Tap", "Key": "A", "X": 10, "Y": 10},
                                  {"Type": "Tap", "Key": "Ctrl+A", "X": 90, "Y": 90}])")),
        0);
    // With Ctrl down, A belongs to the Ctrl+A control, and the plain A control must stay silent.
    // Once Ctrl is up, the same key reaches the plain one again.
    press("Ctrl");
    press("A");
    release("A");
    release("Ctrl");
    EXPECT_EQ(touches(), (std::vector<Touch> { touchWith({ { 0, 29490, 29490 } }), lifted }));
    press("A");
    EXPECT_EQ(touches(), (std::vector<Touch> { touchWith({ { 0, 3276, 3276 } }) }));
}

TEST_F(ImapTapTest, SecondBindingMovesTheSameTouch)
{
    ASSERT_EQ(
        loadJson(scheme(R"([{"Type": "Tap", "Key": "A", "Key_alt1": "GamepadA", "X": 20, "Y": 20}])")), 0);
    // Four key events give three records: each press sends the touch, but only one of the two
    // releases lifts it.
    press("A");
    press("GamepadA");
    release("GamepadA");
    release("A");
    // One slot only: the second press moves the touch it holds instead of leaving it behind.
    const Touch down = touchWith({ { 0, 6553, 6553 } });
    EXPECT_EQ(touches(), (std::vector<Touch> { down, down, lifted }));
    EXPECT_EQ(imapCtx().touchPoints[1].x, kImapLifted);
}

TEST_F(ImapTapTest, ExclusiveTapWaitsForTheHoldersDelay)
{
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "Tap", "Key": "A", "X": 10, "Y": 10, "Exclusive": true},
                                  {"Type": "Tap", "Key": "B", "X": 90, "Y": 90, "Exclusive": true,
                                   "ExclusiveDelay": 100}])")),
        0);
    press("A");
    EXPECT_TRUE(touches().empty()); // the touch goes down at the next tick
    tick();
    EXPECT_EQ(touches(), (std::vector<Touch> { touchWith({ { 0, 3276, 3276 } }) }));
    press("B"); // resets A at once, waits 100 ms after A's last activity
    EXPECT_EQ(touches(), (std::vector<Touch> { lifted }));
    // Six ticks are 96 ms, still short of B's delay of 100. The seventh makes it 112 and lets the
    // touch go down.
    tick(6);
    EXPECT_TRUE(touches().empty());
    tick();
    EXPECT_EQ(touches(), (std::vector<Touch> { touchWith({ { 0, 29490, 29490 } }) }));
    release("B");
    EXPECT_EQ(touches(), (std::vector<Touch> { lifted }));
}

TEST_F(ImapTapTest, DisabledByItsConditionTheTapLetsGo)
{
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "Tap", "Key": "A", "EnableCondition": "door"},
                                  {"Type": "TapRepeat", "Key": "B", "X": 90, "EnableCondition": "door"}])",
                  R"([{"ImageId": "door"}])")),
        0);
    press("A");
    EXPECT_TRUE(touches().empty()); // disabled: the key goes to the guest instead
    release("A");
    // clang-format off
    const char* door[] = { "door" };
    imapSetTags(nullptr, door, 1);
    press("A");
    press("B");
    EXPECT_EQ(touches().size(), 2u);
    // A tag count of 0 withdraws the condition while both keys are still held. The controls let go
    // one after the other, so the first record still shows the second finger in slot 1. The ticks
    // after it prove that the repeat has stopped too.
    imapSetTags(nullptr, door, 0);
    EXPECT_EQ(touches(), (std::vector<Touch> { touchWith({ { 1, 29490, 16383 } }), lifted }));
    tick(10);
    EXPECT_TRUE(touches().empty());
}

TEST_F(ImapTapTest, TapRepeatCountsTapsOnTheTimer)
{
    ASSERT_EQ(
        loadJson(scheme(R"([{"Type": "TapRepeat", "Key": "A", "X": 50, "Y": 50, "Count": 3, "Delay": 100,
                                   "RepeatUntilKeyUp": false}])")),
        0);
    const Touch down = touchWith({ { 0, 16383, 16383 } });
    press("A");
    release("A"); // the series runs on after an early release
    // Already holds two records, the touch of the press and the lift of the early release. The
    // timer adds the other four of the three taps. Running to 960 ms, well past the last change at
    // 448, shows that no fourth tap follows.
    std::vector<Touch> seen = touches();
    std::vector<int> changesAt;
    for (int t = 1; t <= 60; ++t) {
        tick();
        for (const Touch& touch : touches()) {
            seen.push_back(touch);
            changesAt.push_back(t * 16);
        }
    }
    // clang-format on
    EXPECT_EQ(seen, (std::vector<Touch> { down, lifted, down, lifted, down, lifted }));
    // Each change comes on the first 16 ms tick at least 100 ms after the last one.
    EXPECT_EQ(changesAt, (std::vector<int> { 112, 224, 336, 448 }));
}

TEST_F(ImapTapTest, TapRepeatWithDefaultsTapsEveryTickUntilRelease)
{
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "TapRepeat", "Key": "A"}])")), 0);
    const Touch down = touchWith({ { 0, 16383, 16383 } });
    press("A");
    tick(4);
    EXPECT_EQ(touches(), (std::vector<Touch> { down, lifted, down, lifted, down }));
    release("A");
    tick(4);
    EXPECT_EQ(touches(), (std::vector<Touch> { lifted }));
}

TEST_F(ImapTapTest, TapRepeatWithoutTapsIsRefusedOnEveryKey)
{
    // The JSON library reads 3.0 as a real number, not an integer, and the control ends up with a
    // count of 0. It is therefore refused just like the explicit 0.
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "TapRepeat", "Key": "A", "Count": 0, "RepeatUntilKeyUp": false},
                                  {"Type": "TapRepeat", "Key": "B", "Count": 3.0, "RepeatUntilKeyUp": false}])")),
        0);
    press("A");
    press("B");
    tick(10);
    EXPECT_TRUE(touches().empty());
    EXPECT_EQ(log_.count("Count val is less than 1!"), 2);
    EXPECT_EQ(primitive<ImapTapRepeatPrimitive>(1)->count, 0);
}

TEST_F(ImapTapTest, ExclusiveTapRepeatStartsAfterTheWaitAndIsResetByAnotherExclusive)
{
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "TapRepeat", "Key": "A", "X": 10, "Y": 10, "Exclusive": true},
                                  {"Type": "Tap", "Key": "B", "X": 90, "Y": 90, "Exclusive": true}])")),
        0);
    press("A");
    EXPECT_TRUE(touches().empty());
    tick();
    EXPECT_EQ(touches(), (std::vector<Touch> { touchWith({ { 0, 3276, 3276 } }) }));
    press("B");
    EXPECT_EQ(touches(), (std::vector<Touch> { lifted }));
    auto* repeat = primitive<ImapTapRepeatPrimitive>(0);
    // The key is still held, so the reset must clear the series itself, or the timer would go on
    // tapping beside B.
    EXPECT_EQ(repeat->repeatState, 0);
    EXPECT_EQ(repeat->tapsLeft, 0);
    tick(3);
    EXPECT_TRUE(touches().empty()); // neither the reset TapRepeat nor the waiting Tap within 200 ms
}
