// Touch slots, their conversion to the guest's range, and keys and gamepad events to the guest.
#include "imap/ImapTouch.h"
#include "ImapTestSupport.h"
#include "imap/Imap.h"
#include "imap/ImapContext.h"
#include "imap/key/ImapKeySend.h"
#include "vmsg/VmsgInp.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

using imaptest::touchWith;

namespace
{

class ImapTouch : public imaptest::ImapTest
{
};

} // namespace

TEST_F(ImapTouch, PointsTurnForTheOrientationAndScaleToTheGuestRange)
{
    struct Case {
        int orientation;
        double x, y;
        bool snap;
        int32_t gx, gy;
    };
    // clang-format off
    const Case cases[] = {
        { 0, 50, 50, false, 16383, 16383 },
        { 1, 50, 0, false, 32767, 16383 },
        { 2, 0, 0, false, 32767, 32767 },
        { 3, 25, 50, false, 16383, 24575 },
        { 0, 100, 100, false, 32767, 32767 },
        { 0, 50, 50, true, 16357, 16337 },
        { 1, 30, 80, false, 6553, 9830 },
        { 2, 30, 80, false, 22936, 6553 },
        { 3, 30, 80, false, 26213, 22936 },
        // Beyond the screen the touch stays at its edge: the guest holds 0..0x7FFF only.
        { 0, -10, 150, false, 0, 32767 },
        { 1, -10, 150, false, 0, 0 },
    };
    // clang-format on
    for (const Case& c : cases) {
        ASSERT_EQ(imapHandleOrientation(c.orientation), 0);
        int32_t gx = -1, gy = -1;
        ASSERT_TRUE(imapTPConvert(c.x, c.y, c.snap, &gx, &gy));
        EXPECT_EQ(gx, c.gx) << c.orientation << " " << c.x << "," << c.y;
        EXPECT_EQ(gy, c.gy) << c.orientation << " " << c.x << "," << c.y;
    }
}

TEST_F(ImapTouch, SlotsAllocateLowestFirstAndSendOnlyWhenChanged)
{
    imapLock();
    for (int slot = 0; slot < kImapTouchSlots; ++slot) {
        EXPECT_EQ(ImapTPAlloc(), slot);
        ImapTPSet(slot, slot, 10, false);
    }
    EXPECT_EQ(ImapTPAlloc(), -1);
    int five = 5;
    ImapTPFree(&five);
    EXPECT_EQ(five, -1);
    EXPECT_EQ(ImapTPAlloc(), 5);
    ImapTPSend();
    ImapTPSend();
    int none = -1;
    ImapTPFree(&none);
    ImapTPSet(-1, 1, 1, false);
    ImapTPSet(16, 1, 1, false);
    ImapTPSend();
    imapUnlock();
    const auto sent = touches();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][10], kImapLifted);
    EXPECT_EQ(sent[0][11], kImapLifted);
    EXPECT_EQ(sent[0][30], 4915); // slot 15 at x 15 percent
}

TEST_F(ImapTouch, PointsThatAreNotNumbersAreIgnored)
{
    imapLock();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    ImapTPSet(0, nan, 50, false);
    ImapTPSet(0, 50, inf, false);
    ImapTPSend();
    ImapTPSet(0, 50, 50, false);
    ImapTPSend();
    imapUnlock();
    EXPECT_EQ(touches(), std::vector<imaptest::Touch> { touchWith({ { 0, 16383, 16383 } }) });
}

TEST_F(ImapTouch, ASlotWhosePointHadNoPlaceLiftsWithoutARecord)
{
    // A control takes a slot for a point that is not known yet and lets it go: the guest never
    // saw that touch, so it is sent no lift (a record of lifted slots only) for it.
    imapLock();
    int slot = ImapTPAlloc();
    ImapTPSet(slot, std::numeric_limits<double>::quiet_NaN(), 50, false);
    ImapTPSend();
    ImapTPFree(&slot);
    ImapTPSend();
    imapUnlock();
    EXPECT_TRUE(touches().empty());

    // A touch the guest holds is still lifted, also when the engine's copy was lifted already
    // (a configuration that went away), and so is one only asked for within a tick.
    imapLock();
    int held = ImapTPAlloc();
    ImapTPSet(held, 50, 50, false);
    ImapTPSend();
    imapTPLiftAll();
    ImapTPFree(&held);
    ImapTPSend();
    imapTPBeginBatch();
    int pending = ImapTPAlloc();
    ImapTPSet(pending, 50, 50, false);
    ImapTPSend();
    imapTPLiftAll();
    ImapTPFree(&pending);
    ImapTPSend();
    imapTPEndBatch();
    imapUnlock();
    const imaptest::Touch down = touchWith({ { 0, 16383, 16383 } });
    const imaptest::Touch up = touchWith({});
    EXPECT_EQ(touches(), (std::vector<imaptest::Touch> { down, up, down, up }));
}

TEST_F(ImapTouch, KeysGoOutAsScanCodeBytes)
{
    imapLock();
    ImapSendKeyToGuest(code("Home"), 1);
    ImapSendKeyToGuest(code("Home"), 0);
    ImapSendKeyToGuest(code("Insert"), 1);
    ImapSendKeyToGuest(code("Shake"), 1);
    ImapSendKeyToGuest(code("MouseRButton"), 1);
    ImapSendKeyToGuest(code("GamepadA"), 1);
    imapUnlock();
    EXPECT_EQ(scanCodes(), (std::vector<int> { 0xE0, 0x47, 0xE0, 0xC7, 0x52 }));
}

TEST_F(ImapTouch, NativeGamepadKeysAndAxes)
{
    ASSERT_EQ(ImapSetGamepadMode(1), 0);
    ASSERT_EQ(ImapSetGamepadMode(1), 0); // already requested: nothing more to the guest
    imapLock();
    ImapSendNativeGamepadKey(code("GamepadDpadLeft.2"), 1);
    ImapSendNativeGamepadKey(code("GamepadDpadLeft.2"), 0);
    ImapSendNativeGamepadKey(code("GamepadA.1"), 1);
    ImapSendNativeGamepadKey(code("GamepadLTrigger"), 1); // no native button: logged
    ImapSendNativeGamepadKey(code("A"), 1);
    ImapSendNativeGamepadAnalog(0, 200, 0, 1000, -2000, 0, 0);
    ImapSendNativeGamepadAnalog(0, 0, 0, 0, 0, 0, 0);
    ImapSendNativeGamepadAnalog(0, 0, 0, 0, 0, 0, 0);
    ImapSendNativeGamepadAnalog(4, 255, 255, 1, 1, 1, 1);
    imapUnlock();
    std::vector<std::array<int32_t, 4>> events;
    for (const GuestInpRecord& r : records()) {
        if (r.type == INP_MSG_GAMEPAD)
            events.push_back({ r.gamepad[0], r.gamepad[1], r.gamepad[2], r.gamepad[3] });
    }
    // clang-format off
    const std::vector<std::array<int32_t, 4>> expected = {
        { 2, 0, 1, 0 }, { 2, 0, 1, 1 }, { 2, 0, 1, 2 }, { 2, 0, 1, 3 }, // mode events, pads 0-3
        { 1, 16, -1, 2 }, { 1, 16, 0, 2 }, { 0, 304, 1, 1 }, // hat X of pad 2, button A of pad 1
        { 1, 10, 255, 0 }, { 1, 0, 1000, 0 }, { 1, 1, 2000, 0 }, // left trigger, left stick
        { 1, 10, 0, 0 }, { 1, 0, 0, 0 }, { 1, 1, 0, 0 }, // back to rest, once
    };
    // clang-format on
    EXPECT_EQ(events, expected);
    EXPECT_TRUE(log_.has(0, "Couldn't find guest key for Gamepad key GamepadLTrigger"));
}

// Inside a batch (a timer tick) the sends asked for merge into as few records as keep what the
// guest sees: moves of held touches and downs (or ups) in rising slots share a record; a down
// beside an up, a down or up below one already gathered, or a slot changing twice are sent
// apart, in order; a key goes after the touches before it.
TEST_F(ImapTouch, ABatchMergesSendsOnlyWhereTheGuestSeesTheSame)
{
    using Step = std::function<void()>;
    const auto set = [](int slot, double x) {
        return Step([=] {
            ImapTPSet(slot, x, 50, false);
            ImapTPSend();
        });
    };
    const auto lift = [](int slot) {
        return Step([=] {
            int s = slot;
            ImapTPFree(&s);
            ImapTPSend();
        });
    };
    const Step key = [] { ImapSendKeyToGuest(code("A"), 1); };
    struct Case {
        const char* what;
        std::vector<int> heldBefore; // slots held at x 10 before the batch
        std::vector<Step> steps;
        std::vector<uint32_t> types; // the records, in order (2 touch, 0 key)
    };
    // clang-format off
    const Case cases[] = {
        { "ten held touches move", { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 },
            { set(0, 20), set(1, 20), set(2, 20), set(3, 20), set(4, 20), set(5, 20), set(6, 20), set(7, 20),
                set(8, 20), set(9, 20) },
            { 2 } },
        { "moves and one down", { 0 }, { set(0, 20), set(1, 20) }, { 2 } },
        { "moves and one up", { 0, 1 }, { set(0, 20), lift(1) }, { 2 } },
        { "two downs keep their order", {}, { set(1, 20), set(0, 20) }, { 2, 2 } },
        { "downs in rising slots, with moves", { 0, 4 }, { set(1, 20), set(0, 20), set(2, 20), set(4, 20),
            set(3, 20) }, { 2 } },
        { "a down below one gathered", {}, { set(0, 20), set(2, 20), set(1, 20) }, { 2, 2 } },
        { "ups in rising slots, with a move", { 0, 1, 2 }, { lift(0), set(2, 20), lift(1) }, { 2 } },
        { "a down and a higher up", { 2 }, { set(1, 20), lift(2) }, { 2, 2 } },
        { "an up and a down", { 0 }, { lift(0), set(1, 20) }, { 2, 2 } },
        { "a slot moved twice", { 0 }, { set(0, 20), set(0, 30) }, { 2, 2 } },
        { "a slot lifted and taken again", { 0, 1 }, { lift(0), set(1, 30), set(0, 40) }, { 2, 2 } },
        { "a key after a touch", { 0 }, { set(0, 20), key, set(0, 30) }, { 2, 0, 2 } },
        { "a point set again is sent, as without a batch", { 0 }, { set(0, 10) }, { 2 } },
    };
    // clang-format on
    for (const Case& c : cases) {
        imapLock();
        imapTPLiftAll();
        for (int slot : c.heldBefore)
            ImapTPSet(slot, 10, 50, false);
        imapCtx().touchDirty = true;
        ImapTPSend();
        imapUnlock();
        const auto before = touches();
        ASSERT_FALSE(before.empty()) << c.what;
        imapLock();
        imapTPBeginBatch();
        for (const Step& step : c.steps)
            step();
        imapTPEndBatch();
        const imaptest::Touch expectedLast = [] {
            imaptest::Touch t;
            for (int slot = 0; slot < kImapTouchSlots; ++slot) {
                t[size_t(2 * slot)] = imapCtx().touchPoints[size_t(slot)].x;
                t[size_t(2 * slot + 1)] = imapCtx().touchPoints[size_t(slot)].y;
            }
            return t;
        }();
        ImapSendKeyToGuest(code("A"), 0); // ends the case's records
        imapUnlock();
        std::vector<GuestInpRecord> sent = records();
        ASSERT_FALSE(sent.empty()) << c.what;
        sent.pop_back();
        std::vector<uint32_t> types;
        imaptest::Touch last = before.back();
        for (const GuestInpRecord& r : sent) {
            types.push_back(r.type);
            if (r.type == INP_MSG_TOUCH)
                std::copy(std::begin(r.touch), std::end(r.touch), last.begin());
        }
        EXPECT_EQ(types, c.types) << c.what;
        EXPECT_EQ(last, expectedLast) << c.what;
    }
}

// Ten controls moving at once, as a game's camera, zoom and look controls do: each holds its own
// finger down from tick to tick, and a tick reaches the guest as one record (the two TapRepeats
// go down and up together in it).
TEST_F(ImapTouch, ATickOfTenMovingControlsIsOneRecordAndNoFingerLifts)
{
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "Rotate", "KeyClock": "F1", "X": 20, "Y": 20, "Tweaks": 1},
        {"Type": "Rotate", "KeyClock": "F2", "X": 40, "Y": 20, "Tweaks": 1},
        {"Type": "Rotate", "KeyAntiClock": "F3", "X": 60, "Y": 20, "Tweaks": 1},
        {"Type": "Zoom", "KeyIn": "F4"}, {"Type": "Zoom", "KeyIn": "F5", "Y1": 70, "Y2": 70},
        {"Type": "FreeLook", "KeyRight": "F6", "X": 10, "Y": 90, "Delay": 0},
        {"Type": "FreeLook", "KeyDown": "F7", "X": 90, "Y": 10, "Delay": 0},
        {"Type": "TapRepeat", "Key": "F8", "X": 5, "Y": 5}, {"Type": "TapRepeat", "Key": "F9", "X": 95, "Y": 5}])")),
        0);
    for (const char* key : { "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9" })
        press(key);
    tick();
    touches();
    // Sixty ticks, before either FreeLook reaches the screen's edge and starts again.
    std::vector<bool> alwaysHeld(kImapTouchSlots, true);
    for (int step = 0; step < 60; ++step) {
        tick();
        const auto records = touches();
        ASSERT_EQ(records.size(), 1u) << "tick " << step;
        for (int slot = 0; slot < kImapTouchSlots; ++slot)
            alwaysHeld[size_t(slot)]
                = alwaysHeld[size_t(slot)] && records[0][size_t(2 * slot)] != kImapLifted;
    }
    // Three Rotates, two Zooms of two fingers each, two FreeLooks.
    EXPECT_EQ(std::count(alwaysHeld.begin(), alwaysHeld.end(), true), 9);
}
