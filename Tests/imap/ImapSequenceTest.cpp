// State, Raw, KeyEvent, GenericSwipe and the key-only controls (Alias, KeyInput,
// SendOriginalKeys, DontForwardKeys), and the inbuilt shake and orientation sequences.
#include <cmath>

#include "ImapTestSupport.h"
#include "imap/Imap.h"
#include "imap/ImapContext.h"
#include "imap/ImapInbuilt.h"
#include "imap/ImapSeams.h"
#include "imap/ctl/ImapGenericSwipe.h"
#include "imap/ctl/ImapRaw.h"
#include "imap/load/ImapLoad.h"

using imaptest::accelerometer;
using imaptest::lastTouch;
using imaptest::Touch;
using imaptest::touchAtPercent;
using imaptest::touchWith;

namespace
{

// Keyboard scan codes of A and B. A release is the same code with the top bit set, so B going up
// is 0x30 | 0x80 = 0xB0.
constexpr int kA = 0x1E, kB = 0x30;
constexpr int kUp = 0x80;

class ImapSequenceTest : public imaptest::ImapTest
{
protected:
    // A frame with no finger down, which is what the guest gets when the last touch ends.
    const Touch lifted = touchWith({});

    // Gives null if the control at that index has another type.
    template <typename T> T* primitive(size_t index)
    {
        return dynamic_cast<T*>(imapCtx().primitives.at(index).get());
    }
    static bool tagOn(const char* tag) { return imapCtx().activeTags.count(tag) != 0; }
};

} // namespace

// Without a Model the tag is on just while the key is down; with "Toggle" each press flips it and
// the release leaves it alone. Controls whose EnableCondition names the tag follow at once, with
// no separate selection call in the test.
TEST_F(ImapSequenceTest, StateModifierHoldsTheTagAndToggleFlipsIt)
{
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "State", "Name": "aim", "Key": "Q"},
        {"Type": "State", "Name": "run", "Key": "T", "Model": "Toggle"},
        {"Type": "State", "Name": "odd", "Key": "Y", "Model": "toggle"},
        {"Type": "Tap", "Key": "Z", "EnableCondition": "aim"}])")),
        0);
    EXPECT_FALSE(imapCtx().primitives[3]->enabled);
    press("Q");
    EXPECT_TRUE(tagOn("aim"));
    EXPECT_TRUE(imapCtx().primitives[3]->enabled);
    release("Q");
    EXPECT_FALSE(tagOn("aim"));
    EXPECT_FALSE(imapCtx().primitives[3]->enabled);
    press("T");
    release("T");
    EXPECT_TRUE(tagOn("run"));
    press("T");
    EXPECT_FALSE(tagOn("run"));
    // A model of another spelling is not consumed: the key reaches the guest.
    scanCodes();
    // The Model is compared with its case, so "toggle" is not "Toggle". The control still loads,
    // and the error is logged when its key is pressed.
    press("Y");
    EXPECT_TRUE(log_.has(XLOG_LEVEL_E, "Unexpected Model toggle\n"));
    EXPECT_EQ(scanCodes(), (std::vector<int> { 0x15 }));
}

// With a Delay, key changes are queued and applied from the tick. A tick is 16 ms here, so the
// times below are 50 ms plus 16 for each tick.
TEST_F(ImapSequenceTest, StateDelayReplaysChangesAtLeastTheDelayApart)
{
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "State", "Name": "aim", "Key": "Q", "Delay": 500}])")), 0);
    press("Q");
    advanceMs(50);
    release("Q");
    EXPECT_FALSE(tagOn("aim"));
    // 50 + 28 * 16 = 498, just short of the 500 ms delay; the next tick reaches 514 and applies
    // the press.
    tick(28); // 498 ms after the press
    EXPECT_FALSE(tagOn("aim"));
    tick(); // 514 ms
    EXPECT_TRUE(tagOn("aim"));
    // The release came at 50 ms, yet the tag does not go off at 550: the gap is counted from the
    // replayed press, not from the time of the release.
    tick(32); // 1026 ms
    EXPECT_TRUE(tagOn("aim"));
    tick(2); // 1058 ms
    EXPECT_FALSE(tagOn("aim"));
    // A change of the "_alt1" key is replayed as that key.
    ASSERT_EQ(
        loadJson(scheme(R"([{"Type": "State", "Name": "pad", "Key_alt1": "GamepadA", "Delay": 100}])")), 0);
    press("GamepadA");
    // 7 * 16 = 112 ms, the first tick past the delay of 100.
    tick(7);
    EXPECT_TRUE(tagOn("pad"));
}

// A press starts the timeline, and ticks play the events whose timestamps have been reached. Touch
// events replace the whole frame, so one without points lifts everything.
TEST_F(ImapSequenceTest, RawPlaysItsTimelineOnEachPress)
{
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "Raw", "Key": "R", "Events": [
        {"EventType": "Touch", "Timestamp": 0, "Points": [{"X": 10, "Y": 20}, {"X": 30, "Y": 40}]},
        {"EventType": "Key", "Timestamp": 50},
        {"EventType": "Tilt", "Timestamp": 60, "Ax": 0.5, "Ay": -0.25, "Az": 1},
        {"EventType": "Touch", "Timestamp": 100}]}])")),
        0);
    press("R");
    // The press itself sends nothing; even the event at timestamp 0 waits for the first tick.
    EXPECT_TRUE(touches().empty());
    tick();
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 10, 20 }, { 1, 30, 40 } }) }));
    tick(4); // 80 ms: the reading went out, the touches stay
    EXPECT_TRUE(touches().empty());
    // Readings go out in millionths with the z sign turned: 0.5 becomes 500000 and az 1 becomes
    // -1000000.
    EXPECT_EQ(accelerometer(1), (std::vector<std::array<int32_t, 3>> { { 500000, -250000, -1000000 } }));
    // Seven ticks make 112 ms, past the last event at 100, so the touches are lifted and playing
    // ends.
    tick(2);
    EXPECT_EQ(touches(), (std::vector<Touch> { lifted }));
    EXPECT_FALSE(primitive<ImapRawPrimitive>(0)->playing);
    // A release does nothing; a new press starts over.
    release("R");
    press("R");
    tick();
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 10, 20 }, { 1, 30, 40 } }) }));
    // Turned for the guest orientation.
    imapHandleOrientation(1);
    // In orientation 1 the guest's x takes ay and its y takes -ax: (0.5, -0.25) arrives as
    // (-250000, -500000), while z is unchanged.
    tick(4);
    EXPECT_EQ(accelerometer(1), (std::vector<std::array<int32_t, 3>> { { -250000, -500000, -1000000 } }));
}

// The touch record has room for sixteen slots, so points beyond that are dropped at load with a
// warning rather than failing the control.
TEST_F(ImapSequenceTest, ATouchFrameKeepsSixteenPoints)
{
    std::string points;
    for (int i = 0; i < 17; ++i)
        points += (i ? "," : "") + std::string(R"({"X": )") + std::to_string(i * 5) + R"(, "Y": 50})";
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "Raw", "Key": "R", "Events": [{"EventType": "Touch", "Points": [)"
                  + points + "]}]}]")),
        0);
    EXPECT_TRUE(log_.has(XLOG_LEVEL_W, "Events event 0: 17 points, keeping the first 16"));
    press("R");
    tick();
    const auto records = touches();
    ASSERT_EQ(records.size(), 1u);
    // A record holds x and y in turn, so the x of a slot sits at 2 * slot. Each kept point has to
    // have a real value there instead of the lifted mark.
    for (int slot = 0; slot < 16; ++slot)
        EXPECT_NE(records[0][size_t(2 * slot)], kImapLifted) << slot;
}

// Unlike Raw, a KeyEvent sends its touches within the key call itself. They are lifted by the
// first tick more than 50 ms later, whether or not the key is still down.
TEST_F(ImapSequenceTest, KeyEventHoldsEachListForTheHoldTime)
{
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "KeyEvent", "Key": "K",
        "KeyDownEvents": [{"EventType": "Touch", "Points": [{"X": 10, "Y": 10}]}],
        "KeyUpEvents": [{"EventType": "Touch", "Points": [{"X": 90, "Y": 90}, {"X": 80, "Y": 80}]}]},
        {"Type": "KeyEvent", "Key": "N", "KeyDownEvents": [{"EventType": "Swipe"}], "KeyUpEvents": []}])")),
        0);
    press("K");
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 10, 10 } }) }));
    // 3 * 16 = 48 ms is still inside the hold time.
    tick(3); // 48 ms
    EXPECT_TRUE(touches().empty());
    tick(); // 64 ms: more than 50 after the press
    EXPECT_EQ(touches(), (std::vector<Touch> { lifted }));
    advanceMs(2000);
    release("K");
    // Holding the key for two seconds added nothing; the release plays its own list, with its own
    // hold time.
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 90, 90 }, { 1, 80, 80 } }) }));
    tick(4);
    EXPECT_EQ(touches(), (std::vector<Touch> { lifted }));
    // A list without touch events plays nothing and still consumes the key.
    scanCodes();
    press("N");
    EXPECT_TRUE(scanCodes().empty());
}

// KeyInput sends KeyOut to the guest, whereas Alias runs KeyOut through the controls as if it had
// been pressed, so it can trigger one or fall through to the guest.
TEST_F(ImapSequenceTest, KeyInputSendsAnotherKeyAndAliasFeedsOneBack)
{
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "KeyInput", "KeyIn": "A", "KeyOut": "B"},
        {"Type": "Alias", "KeyIn": "C", "KeyOut": "T"}, {"Type": "Tap", "Key": "T"},
        {"Type": "Alias", "KeyIn": "D", "KeyOut": "B"}])")),
        0);
    press("A");
    release("A");
    // Both edges are translated: A down and up arrive as 0x30 and 0xB0, and A itself is not sent.
    EXPECT_EQ(scanCodes(), (std::vector<int> { kB, kB | kUp }));
    // The alias makes the Tap bound to T react; a key no control takes reaches the guest.
    press("C");
    // The Tap names no X or Y and so lands at the centre, 50%.
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 50, 50 } }) }));
    release("C");
    EXPECT_EQ(touches(), (std::vector<Touch> { lifted }));
    press("D");
    release("D");
    EXPECT_EQ(scanCodes(), (std::vector<int> { kB, kB | kUp }));
}

// An alias is refused when following the aliases already accepted from its KeyOut leads back to
// its KeyIn; without that, one press would feed itself for ever. The refusal drops that alias
// alone and the load still returns 0.
TEST_F(ImapSequenceTest, AliasLoopsAreRefusedAtLoad)
{
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "Alias", "KeyIn": "A", "KeyOut": "B"},
        {"Type": "Alias", "KeyIn": "B", "KeyOut": "C"}, {"Type": "Alias", "KeyIn": "C", "KeyOut": "A"},
        {"Type": "Alias", "KeyIn": "D", "KeyOut": "D"}, {"Type": "Tap", "Key": "Q"}])")),
        0);
    // A to B, B to C and the Tap remain; C to A closes the ring, and D to D is a ring by itself.
    EXPECT_EQ(imapCtx().primitives.size(), 3u);
    EXPECT_TRUE(log_.has(XLOG_LEVEL_E, "Alias from C to A leads back to C...rejecting control!"));
    EXPECT_TRUE(log_.has(XLOG_LEVEL_E, "Alias from D to D leads back to D...rejecting control!"));

    // Both aliases of A fire on A, so the way back through the second one is a loop too.
    log_.clear();
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "Alias", "KeyIn": "A", "KeyOut": "B"},
        {"Type": "Alias", "KeyIn": "A", "KeyOut": "C"}, {"Type": "Alias", "KeyIn": "C", "KeyOut": "A"},
        {"Type": "Tap", "Key": "B"}])")),
        0);
    EXPECT_EQ(imapCtx().primitives.size(), 3u);
    EXPECT_TRUE(log_.has(XLOG_LEVEL_E, "Alias from C to A leads back to C...rejecting control!"));
    // Drains earlier records so that the checks below start from nothing.
    records();
    // With C to A refused, C no longer leads to the Tap, while A still reaches it through B.
    press("C");
    EXPECT_TRUE(touches().empty());
    press("A");
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 50, 50 } }) }));
}

TEST_F(ImapSequenceTest, SendOriginalKeysSendsOnceAndDontForwardKeysSendsNothing)
{
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "SendOriginalKeys"}, {"Type": "Tap", "Key": "T"}])")), 0);
    press("A");
    press("T");
    // T appears once although the Tap also takes it, and A, which no control is bound to, is not
    // sent a second time.
    EXPECT_EQ(scanCodes(), (std::vector<int> { kA, 0x14 }));
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "DontForwardKeys", "Key": "A"}])")), 0);
    scanCodes(); // the unload's releases of A and T
    press("A");
    release("A");
    EXPECT_TRUE(scanCodes().empty());
    // The key is dropped although the control holds nothing in its keys list, so that list cannot
    // be used to tell what it blocks.
    EXPECT_TRUE(imapCtx().primitives[0]->keys.empty());
}

// Activate puts a finger down at the centre and turns mouse touch off; direction keys move it by
// the current step, and the Diff keys change the step while a direction is held. Deactivate lifts
// the finger, logs the calibration, clears the records and gives mouse touch back.
TEST_F(ImapSequenceTest, GenericSwipeStepsAndLogsItsCalibration)
{
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "GenericSwipe", "Activate": "F1", "Deactivate": "F2", "Left": "A",
        "Right": "D", "Up": "W", "Down": "S", "Diff1": "1", "Diff2": "2", "Diff3": "3"}])")),
        0);
    press("F1");
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 50, 50 } }) }));
    EXPECT_FALSE(imapCtx().mouseTouch);
    press("A");
    // The starting step is half a percent, so Left moves the finger from 50 to 49.5.
    EXPECT_EQ(touches(), (std::vector<Touch> { touchAtPercent({ { 0, 49.5, 50 } }) }));
    // Diff2 makes the step 1.5 on its press and keeps it at its release.
    press("2");
    // Both edges of the Diff key take a step because A is still down: 49.5 - 1.5 = 48, then 48 -
    // 1.5 = 46.5.
    release("2");
    EXPECT_EQ(touches(),
        (std::vector<Touch> { touchAtPercent({ { 0, 48, 50 } }), touchAtPercent({ { 0, 46.5, 50 } }) }));
    release("A");
    EXPECT_TRUE(touches().empty());
    // Three clicks: one pair (hero, target) and the start of the next.
    auto* swipe = primitive<ImapGenericSwipePrimitive>(0);
    imapHandleMouse(513, 640, 360, 0);
    imapHandleMouse(514, 640, 360, 0);
    // The window is 1280 by 720, so a shift of 128 and -72 pixels is 10% and -10% in the record.
    imapHandleMouse(513, 640 + 128, 360 - 72, 0);
    imapHandleMouse(514, 640 + 128, 360 - 72, 0);
    ASSERT_EQ(swipe->records.size(), 1u);
    EXPECT_DOUBLE_EQ(swipe->records[0].clickDX, 10);
    EXPECT_DOUBLE_EQ(swipe->records[0].clickDY, -10);
    // The finger's whole way since activation: 46.5 - 50 = -3.5.
    EXPECT_DOUBLE_EQ(swipe->records[0].touchDX, -3.5);
    // Replaced by round values so that the text can be compared exactly; the four numbers of a
    // record follow the leading 1.0,1.0 in order.
    swipe->records = { { 2, 0, 3.5, -1.5 } };
    EXPECT_EQ(swipe->calibrationText(), "\"ExtraData\": [1.0,1.0,2.0,0.0,3.5,-1.5]");
    press("F2");
    EXPECT_EQ(touches(), (std::vector<Touch> { lifted }));
    EXPECT_TRUE(log_.has(XLOG_LEVEL_I, "\"ExtraData\": [1.0,1.0,2.0,0.0,3.5,-1.5]"));
    EXPECT_TRUE(swipe->records.empty());
    EXPECT_TRUE(imapCtx().mouseTouch);
}

// A loaded control with Override true keeps the inbuilt one of its type from being added; with
// Override false both exist side by side.
TEST_F(ImapSequenceTest, InbuiltControlsFollowTheLoadedOnesUnlessOverridden)
{
    struct Case {
        const char* controls;
        // Compared as a list, so the order in which the inbuilt controls are added matters too.
        std::vector<ImapPrimitiveType> inbuilt;
    };
    // clang-format off
    const std::vector<Case> cases = {
        { "[]", { IMAP_PRIM_ZOOM, IMAP_PRIM_MOUSE_ZOOM, IMAP_PRIM_RAW, IMAP_PRIM_SCROLL } },
        { R"([{"Type": "MouseZoom", "Override": true}])",
            { IMAP_PRIM_ZOOM, IMAP_PRIM_RAW, IMAP_PRIM_SCROLL } },
        { R"([{"Type": "Scroll", "Override": true}, {"Type": "Zoom", "Override": true}])",
            { IMAP_PRIM_MOUSE_ZOOM, IMAP_PRIM_RAW } },
        { R"([{"Type": "MouseZoom", "Override": false}])",
            { IMAP_PRIM_ZOOM, IMAP_PRIM_MOUSE_ZOOM, IMAP_PRIM_RAW, IMAP_PRIM_SCROLL } },
    };
    // clang-format on
    for (const Case& c : cases) {
        ASSERT_EQ(loadJson(scheme(c.controls)), 0);
        imapLock();
        EXPECT_EQ(ImapLoadInbuiltConfig(), 0);
        imapUnlock();
        std::vector<ImapPrimitiveType> inbuilt;
        for (const ImapPrimitivePtr& p : imapCtx().primitives) {
            // The flag is needed because a loaded MouseZoom has the same type as the inbuilt one.
            if (p->inbuilt)
                inbuilt.push_back(p->type);
        }
        EXPECT_EQ(inbuilt, c.inbuilt) << c.controls;
    }
}

TEST_F(ImapSequenceTest, ShakePlaysTwentyReadingsAndReloadDrawsAnew)
{
    // A fixed seed makes the drawn M the same on each run; the checks below hold for every whole M
    // from 0 to 9.
    imapSeedRandom(1);
    ASSERT_EQ(loadJson(scheme("[]")), 0);
    imapLock();
    ImapLoadInbuiltConfig();
    imapUnlock();
    const ImapRawPrimitive* shake = nullptr;
    for (const ImapPrimitivePtr& p : imapCtx().primitives) {
        // The scheme has no controls of its own, so a Raw found here must be the inbuilt shake.
        if (p->type == IMAP_PRIM_RAW)
            shake = dynamic_cast<const ImapRawPrimitive*>(p.get());
    }
    ASSERT_NE(shake, nullptr);
    ASSERT_EQ(shake->events.size(), 20u);
    // g runs -M, M+5, -(M+15), ... and ends at 0; the last reading is the same for every M.
    const double m = 9.81 + shake->events[0].ax * 9.81; // g0 = -M
    EXPECT_NEAR(m, std::round(m), 1e-9);
    EXPECT_GE(m, 0);
    EXPECT_LE(m, 9);
    EXPECT_NEAR(shake->events[1].ax, -(m + 5 + 9.81) / 9.81, 1e-12);
    EXPECT_NEAR(shake->events[2].ax, -(-(m + 15) + 9.81) / 9.81, 1e-12);
    // Twenty readings 50 ms apart put the last at 19 * 50 = 950.
    EXPECT_EQ(shake->events[19].timestamp, 950);
    EXPECT_DOUBLE_EQ(shake->events[19].ax, -1);
    EXPECT_NEAR(shake->events[19].ay, -0.0234, 1e-4);
    EXPECT_NEAR(shake->events[19].az, 0.1743, 1e-4);
    imapShake();
    // 60 * 16 = 960 ms, just enough to play the last reading.
    tick(60);
    EXPECT_EQ(accelerometer(20).size(), 20u);
}

TEST_F(ImapSequenceTest, OnePackageGetsOrientationSequences)
{
    imapLock();
    imapUnloadCfg();
    // Has to be set before the inbuilt controls are loaded, since that load creates the
    // orientation sequences.
    imapCtx().foxNextFlag = true;
    ImapLoadInbuiltConfig();
    imapUnlock();
    ASSERT_NE(imapCtx().orientationSequences[0], nullptr);
    const auto* portrait = dynamic_cast<const ImapRawPrimitive*>(imapCtx().orientationSequences[0]);
    ASSERT_EQ(portrait->events.size(), 10u);
    EXPECT_EQ(portrait->events[9].timestamp, 450);
    EXPECT_DOUBLE_EQ(portrait->events[0].ay, -1);
    imapHandleOrientation(1);
    // 30 * 16 = 480 ms covers the ten readings, the last of which is due at 450.
    tick(30);
    const auto readings = accelerometer(10);
    ASSERT_EQ(readings.size(), 10u);
    // ay 1 in orientation 1 lands on the guest's x axis.
    EXPECT_EQ(readings[0], (std::array<int32_t, 3> { 1000000, 0, 0 }));
    // Taken back so that the flag is not left set in the context.
    imapCtx().foxNextFlag = false;
}
