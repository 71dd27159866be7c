// Key and mouse dispatch: held keys, forwarding rules of each state, the left-button touch,
// automatic mouse sources, raw mouse input and the key statistics.
#include "ImapTestSupport.h"
#include "imap/Imap.h"
#include "imap/ImapContext.h"
#include "imap/ImapSeams.h"
#include "imap/ImapShared.h"
#include "imap/ctl/ImapTap.h"
#include "imap/key/ImapKeyOps.h"
#include "vmsg/VmsgInp.h"
#include "xpl/Xlog.h"

using imaptest::Touch;
using imaptest::touchWith;

namespace
{

// The fixture loads small schemes, feeds key and mouse events in and compares the messages that
// reach the guest. Touch positions run from 0 to 32767 across the window and fractions are cut
// off, so a Tap at the default 50 percent shows up as 16383 and one at X 90 as 29490.
class ImapDispatch : public imaptest::ImapTest
{
protected:
    // A touch message with no slot down, which is what the guest receives once the last touch has
    // ended.
    const Touch lifted = touchWith({});
};

} // namespace

TEST_F(ImapDispatch, AutoRepeatReachesPrimitivesOnceAndUnmappedKeysReachTheGuest)
{
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "Tap", "Key": "A"}])")), 0);
    press("A");
    press("A");
    press("A");
    release("A");
    release("A");
    press("B");
    release("B");
    // Three presses give one touch and two releases give one lift. Reading the messages also
    // empties the queue, so B's first press and release are gone and B has to be pressed again for
    // the scan codes.
    EXPECT_EQ(touches(), (std::vector<Touch> { touchWith({ { 0, 16383, 16383 } }), lifted }));
    press("B");
    release("B");
    // A release is the press code with 0x80 added: 0x30 becomes 0xB0.
    EXPECT_EQ(scanCodes(), (std::vector<int> { 0x30, 0xB0 }));
    // The second and third presses are the ignored ones. The log writes the key in hexadecimal,
    // where 41 is A.
    EXPECT_EQ(log_.count("Ignoring key down (1) event for key 41"), 2);
}

TEST_F(ImapDispatch, EscapeAlwaysGoesToTheGuest)
{
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "Tap", "Key": "Esc"}])")), 0);
    press("Esc");
    release("Esc");
    const auto sent = records();
    ASSERT_EQ(sent.size(), 2u);
    // A Tap is bound to Esc, yet both messages are key messages, so the binding didn't take the
    // key.
    EXPECT_EQ(sent[0].type, 0u);
    EXPECT_EQ(sent[0].scanCode, 0x01);
    EXPECT_EQ(sent[1].scanCode, 0x81);
}

TEST_F(ImapDispatch, KeysForwardedUntouchedFollowTheirList)
{
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "Tap", "Key": "Esc"}, {"Type": "Tap", "Key": "T"}])")), 0);
    press("Esc"); // looks the list up once
    release("Esc");
    // The list belongs to the shared context, so it is changed only under the lock. This comes
    // after the first Esc, since the lookup made for that key happens once and won't replace the
    // new list.
    imapLock();
    imapCtx().alwaysForwardKeys = { "T" };
    imapUnlock();
    press("T");
    release("T");
    press("Esc");
    release("Esc");
    imapLock();
    // Esc is put back so that the changed list doesn't outlast the test.
    imapCtx().alwaysForwardKeys = { "Esc" };
    imapUnlock();
    // Esc, T to the guest, then Esc to its Tap.
    const auto sent = records();
    ASSERT_EQ(sent.size(), 6u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(sent[i].scanCode, (std::vector<int> { 0x01, 0x81, 0x14, 0x94 })[i]);
    EXPECT_EQ(sent[4].type, uint32_t(INP_MSG_TOUCH));
    EXPECT_EQ(sent[4].touch[0], 16383);
    EXPECT_EQ(sent[5].touch[0], kImapLifted);
}

TEST_F(ImapDispatch, TextEntrySendsCharactersOnlyAsShortcuts)
{
    imapSetState(3);
    struct Step {
        const char* key;
        int pressed;
    };
    // A alone; Ctrl+A; Ctrl+Alt+A; Enter.
    for (const Step& s : { Step { "A", 1 }, Step { "A", 0 }, Step { "Ctrl", 1 }, Step { "A", 1 },
             Step { "A", 0 }, Step { "Alt", 1 }, Step { "A", 1 }, Step { "A", 0 }, Step { "Alt", 0 },
             Step { "Ctrl", 0 }, Step { "Enter", 1 }, Step { "Enter", 0 } })
        imapHandleKey(code(s.key), s.pressed);
    // A alone sends nothing. With Ctrl held it passes as 0x1E and 0x9E. With Ctrl and Alt held,
    // the combination that also types characters as AltGr, it is kept back again, so 0x38 is
    // followed directly by 0xB8.
    EXPECT_EQ(scanCodes(), (std::vector<int> { 0x1D, 0x1E, 0x9E, 0x38, 0xB8, 0x9D, 0x1C, 0x9C }));
}

TEST_F(ImapDispatch, LeftAndRightModifiersArriveAsThePlainModifier)
{
    ASSERT_EQ(
        loadJson(scheme(
            R"([{"Type": "Tap", "Key": "LShift", "X": 10}, {"Type": "Tap", "Key": "Shift", "X": 90}])")),
        0);
    imapHandleKey(code("LShift"), 1);
    imapHandleKey(code("RShift"), 0);
    // The left key fires the Tap bound to plain Shift at X 90, not the one bound to LShift at X
    // 10. The right key's release ends that touch, because both sides have become the same key.
    EXPECT_EQ(touches(), (std::vector<Touch> { touchWith({ { 0, 29490, 16383 } }), lifted }));
    EXPECT_TRUE(imapCtx().primitives[0]->keys.count(code("LShift")));
}

TEST_F(ImapDispatch, MouseButtonsAndTheWheelBecomeKeysOnlyWhileMapping)
{
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "Tap", "Key": "MouseWheelUp", "X": 10},
                                  {"Type": "Tap", "Key": "MouseRButton", "X": 90}])")),
        0);
    imapHandleMouse(522, 10, 10, 120);
    imapHandleMouse(516, 10, 10, 0);
    imapHandleMouse(517, 10, 10, 0);
    const Touch wheel = touchWith({ { 0, 3276, 16383 } });
    const Touch right = touchWith({ { 0, 29490, 16383 } });
    // A single wheel message stands for a press and a release, since a wheel has nothing to let go
    // of. The right button needs its two messages, 516 and 517.
    EXPECT_EQ(touches(), (std::vector<Touch> { wheel, lifted, right, lifted }));
    imapHandleMouse(522, 10, 10, -120); // down: no control
    imapSetState(1);
    imapHandleMouse(522, 10, 10, 120);
    imapHandleMouse(516, 10, 10, 0);
    EXPECT_TRUE(records().empty());
    // In state 1 nothing is sent, but the button's position is still followed.
    EXPECT_TRUE(imapCtx().rightDown);
}

TEST_F(ImapDispatch, TheLeftButtonDrivesOneTouchAtTheClampedCursor)
{
    imapHandleMouse(513, 640, 360, 0);
    imapHandleMouse(512, 1280, 720, 0);
    imapHandleMouse(512, 0, 0, 0); // within 8 ms of the last move: dropped
    advanceMs(8);
    imapHandleMouse(512, 2000, -50, 0); // clamped into the window
    imapHandleMouse(513, 320, 180, 0); // a press lifts what the left button still held
    imapHandleMouse(514, 320, 180, 0);
    imapHandleMouse(512, 100, 100, 0); // no button held: no touch
    const Touch center = touchWith({ { 0, 16383, 16383 } });
    // The window is 1280 by 720, so 320, 180 is a quarter of each side, or 8191. The point 2000,
    // -50 is pulled back to the right edge and the top, giving 32767 and 0.
    EXPECT_EQ(touches(),
        (std::vector<Touch> { center, touchWith({ { 0, 32767, 32767 } }), touchWith({ { 0, 32767, 0 } }),
            lifted, touchWith({ { 0, 8191, 8191 } }), lifted }));
    EXPECT_EQ(imapCtx().mouseX, 100);
}

TEST_F(ImapDispatch, AWindowWithoutSizeGetsNoMouseTouch)
{
    // A size of zero is accepted, but it leaves no width or height to scale a cursor position by,
    // so presses are swallowed without an error.
    ASSERT_EQ(imapSetGlWindowParams(0, 0, 0, 0), 0);
    imapHandleMouse(513, 10, 10, 0);
    imapHandleMouse(514, 10, 10, 0);
    EXPECT_TRUE(touches().empty());
    EXPECT_EQ(imapHandleEventMouse(0, 516, 50, 50, 0), 0);
}

TEST_F(ImapDispatch, AutomaticSourcesHoldOneTouchEach)
{
    EXPECT_EQ(imapHandleEventMouse(4, 513, 1, 1, 0), 22);
    EXPECT_EQ(imapHandleEventMouse(-1, 513, 1, 1, 0), 22);
    EXPECT_TRUE(log_.has(XLOG_LEVEL_E, "imapHandleEventMouse: Invalid auto mouse event src 4"));
    // These positions are percentages and not pixels: 25 and 75 become 8191 and 24575.
    EXPECT_EQ(imapHandleEventMouse(1, 513, 25, 75, 0), 0);
    EXPECT_EQ(imapHandleEventMouse(1, 513, 50, 50, 0), 0); // second press of the source: nothing
    EXPECT_EQ(imapHandleEventMouse(2, 513, 50, 50, 0), 0);
    EXPECT_EQ(imapHandleEventMouse(1, 512, 30, 30, 0), 0);
    EXPECT_EQ(imapHandleEventMouse(1, 514, 30, 30, 0), 0);
    EXPECT_EQ(imapHandleEventMouse(1, 512, 40, 40, 0), 0); // no touch held: nothing
    EXPECT_EQ(imapHandleEventMouse(3, 512, 1e30f, 0, 0), 0);
    // Each source has its own slot, so moving or lifting source 1 leaves the touch of source 2 at
    // the centre. A message lists every touch still held, not just the one that changed.
    EXPECT_EQ(touches(),
        (std::vector<Touch> { touchWith({ { 0, 8191, 24575 } }),
            touchWith({ { 0, 8191, 24575 }, { 1, 16383, 16383 } }),
            touchWith({ { 0, 9830, 9830 }, { 1, 16383, 16383 } }), touchWith({ { 1, 16383, 16383 } }) }));
}

TEST_F(ImapDispatch, RawMouseRecordsMoveTheVirtualPointer)
{
    EXPECT_EQ(imapHandleRawInput(nullptr), -1);
    ImapRawMouse keyboard;
    keyboard.headerType = 1;
    EXPECT_EQ(imapHandleRawInput(&keyboard), 0);
    EXPECT_TRUE(log_.has(XLOG_LEVEL_E, "Not handling Raw input type 1"));
    ImapRawMouse absolute;
    absolute.flags = 1;
    EXPECT_EQ(imapHandleRawInput(&absolute), 0);
    EXPECT_TRUE(log_.contains("Unexpected mouse flag 1 - only expecting Relative raw mouse input"));

    ImapRawMouse move;
    move.lastX = 5;
    move.lastY = -3;
    imapHandleRawInput(&move);
    EXPECT_EQ(imapCtx().pointerX, 5);
    EXPECT_EQ(imapCtx().pointerY, -3);
    // The movement is added to the pointer and the mouse position follows it. The y of -3 shows
    // that the pointer itself isn't held inside the window.
    EXPECT_EQ(imapCtx().mouseX, 5);

    // Left down and the wheel in one record: a left press, then a wheel message with its delta.
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "Tap", "Key": "MouseWheelDown", "X": 90}])")), 0);
    ImapRawMouse both;
    // The pointer stands at 5, -3, so adding 635 and 363 brings it to 640, 360, the centre of the
    // window.
    both.lastX = 635;
    both.lastY = 363;
    both.buttonFlags = 0x1 | 0x400;
    // The wheel delta travels in an unsigned field, where -120 is stored as 65416. It has to be
    // read back as signed, or the wheel would appear to turn up.
    both.buttonData = uint16_t(-120);
    imapHandleRawInput(&both);
    EXPECT_TRUE(imapCtx().leftDown);
    EXPECT_EQ(touches(),
        (std::vector<Touch> { touchWith({ { 0, 16383, 16383 } }),
            touchWith({ { 0, 16383, 16383 }, { 1, 29490, 16383 } }), touchWith({ { 0, 16383, 16383 } }) }));

    // With acceleration on and no curve, movement adds nothing.
    imapCtx().mouseAcceleration = true;
    imapHandleRawInput(&move);
    EXPECT_EQ(imapCtx().pointerX, 640);
    imapCtx().mouseAcceleration = false;
}

TEST_F(ImapDispatch, KeyStatisticsCountNewPressesPerState)
{
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "Tap", "Key": "A"}])")), 0);
    press("A");
    press("A"); // repeat: not counted
    release("A");
    press("Space");
    release("Space");
    imapHandleKey(code("LShift"), 1); // counted under its own name
    imapHandleKey(code("LShift"), 0);
    imapSetState(3);
    press("B");
    release("B");
    imapSetState(4);
    press("A");
    release("A");
    imapSetState(1);
    press("C");
    int32_t presses = 0, consumed = 0, forwarded = 0, native = 0;
    char text[2400];
    ImapDumpKeyStats(&presses, &consumed, &forwarded, &native, text, sizeof text);
    // There are six new presses, of which the total counts five. The names cover four of them: B,
    // pressed in state 3, and C, pressed in state 1, are left out.
    EXPECT_EQ(presses, 5);
    EXPECT_EQ(consumed, 1);
    EXPECT_EQ(forwarded, 1);
    EXPECT_EQ(native, 0);
    EXPECT_STREQ(text, R"({"A":2,"LShift":1,"Space":1})");
    ImapDumpKeyStats(&presses, &consumed, &forwarded, &native, text, sizeof text);
    // A dump also resets the counters, so the second one starts from nothing.
    EXPECT_EQ(presses, 0);
    EXPECT_STREQ(text, "{}");
    // A buffer too small for the entries is filled with what fits, never past its end.
    imapSetState(2);
    press("Space");
    char small[8];
    ImapDumpKeyStats(&presses, &consumed, &forwarded, &native, small, sizeof small);
    // The full text would be {"Space":1}, 11 characters and a terminator, which doesn't fit in 8.
    // The entry is dropped whole, so the result is still valid JSON.
    EXPECT_STREQ(small, "{}");
    EXPECT_EQ(ImapEscapeJson("a\"b\\c"), "a\\\"b\\\\c");
    EXPECT_EQ(ImapEscapeJson("plain"), "plain");
}

TEST_F(ImapDispatch, ShakeIsAKeyOfItsOwnAndNeverReachesTheGuest)
{
    imapShake();
    EXPECT_TRUE(records().empty());
    // One shake is both press and release, so the key must not remain held afterwards.
    EXPECT_FALSE(imapKeyHeld(kImapKeyShake));
    EXPECT_TRUE(log_.contains("Got key down (1) for key 106"));
}

TEST_F(ImapDispatch, GamepadKeysAreHandedToTheEditorWhileItListens)
{
    // The hook is a lambda without captures, so the list it fills has to be static. A static list
    // keeps its contents when the test is repeated in the same process, hence the clear.
    static std::vector<std::pair<std::string, bool>> heard;
    heard.clear();
    ImapFrontEndHooks hooks;
    hooks.gamepadKey = [](const char* name, bool pressed) { heard.emplace_back(name, pressed); };
    imapSetFrontEndHooks(hooks);
    press("GamepadA.1");
    imapSetGamepadButtonForward(true);
    press("GamepadB.2");
    release("GamepadB.2");
    press("A");
    // GamepadA.1 came before forwarding was switched on and A is no gamepad key, so neither is
    // heard. The name arrives with its pad number.
    EXPECT_EQ(heard,
        (std::vector<std::pair<std::string, bool>> { { "GamepadB.2", true }, { "GamepadB.2", false } }));
}
