// The native event filter on Windows-shaped messages: the four callbacks, capture and what
// it consumes.
#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

#include <optional>
#include <vector>

#include "UiCallbackRecorder.h"
#include "ui/Ui.h"

namespace
{

using uitest::Calls;
using uitest::KeyCall;

// The recorded calls, the host's key state and its mouse capture live outside the fixture and
// outlast a test. They are therefore put back both before and after each one: modifiers up and
// nothing captured.
class EventFilter : public testing::Test
{
protected:
    void SetUp() override
    {
        uitest::recordCallbacks();
        for (uint32_t vk : { VK_SHIFT, VK_CONTROL, VK_MENU, VK_LWIN, VK_RWIN })
            uiHostSetKeyDown(vk, false);
        uiHostReleaseCapture();
    }
    void TearDown() override
    {
        // A fresh record also puts the consume answer back to its default, so a test that turned
        // it on does not change what later filters return.
        uitest::calls() = Calls();
        for (uint32_t vk : { VK_SHIFT, VK_CONTROL, VK_MENU, VK_LWIN, VK_RWIN })
            uiHostSetKeyDown(vk, false);
        uiHostReleaseCapture();
    }

    // Through the application's filters, as the translator delivers messages.
    static bool deliver(UiHwnd hwnd, uint32_t message, uintptr_t wParam, intptr_t lParam)
    {
        UiMsg msg;
        msg.hwnd = hwnd;
        msg.message = message;
        msg.wParam = wParam;
        msg.lParam = lParam;
        // The dispatcher's signature asks for a result, but the tests look only at the returned
        // flag.
        long result = 0;
        // The type name tells the filter that the pointer is a UiMsg. The call is synchronous, so
        // a message on the stack is enough, and true means that a filter consumed it.
        return QAbstractEventDispatcher::instance()->filterNativeEvent(kUiMsgEventType, &msg, &result);
    }
};

// Plain numbers, with no real windows behind them; they only have to differ from each other and
// from 0, which stands for no capture.
constexpr UiHwnd kWindow = 0x4401;
constexpr UiHwnd kOther = 0x4402;

TEST_F(EventFilter, KeysReachTheKeyCallbackWithIndexModifiersAndRepeat)
{
    struct Row {
        uint32_t message;
        uint32_t virtualKey;
        uint32_t lParam;
        // Modifiers set as down in the host's key state while the message is delivered; the
        // message itself does not carry them.
        std::vector<uint32_t> held;
        // In order: action (1 press, 2 release), key index, repeat, ctrl, alt, shift, win. Index 0
        // is expected for virtual keys without an index, such as 0xFF, which still reach the
        // callback.
        KeyCall expected;
    };
    // In a key message's lParam the low 16 bits are the repeat count and the next 8 the scan code,
    // here 1 and 0x1E. Repeat follows the previous-state flag on a press, not the count:
    // 0x001E0005 has a count of 5 and is still no repeat, and a release carries the flag without
    // being one.
    const uint32_t press = 0x001E0001, held = press | kUiKeyPrevious,
                   release = press | kUiKeyPrevious | kUiKeyTransition;
    // clang-format off
    const Row rows[] = {
        { WM_KEYDOWN, 'A', press, {}, { 1, 45, false, false, false, false, false } },
        { WM_KEYDOWN, 'A', held, {}, { 1, 45, true, false, false, false, false } },
        { WM_KEYDOWN, 'A', 0x001E0005, {}, { 1, 45, false, false, false, false, false } },
        { WM_KEYUP, 'A', release, {}, { 2, 45, false, false, false, false, false } },
        { WM_SYSKEYDOWN, 'A', press | kUiKeyContext, { VK_MENU }, { 1, 45, false, false, true, false, false } },
        { WM_SYSKEYUP, 'A', release, { VK_MENU }, { 2, 45, false, false, true, false, false } },
        { WM_KEYDOWN, '2', press, { VK_CONTROL, VK_SHIFT }, { 1, 37, false, true, false, true, false } },
        { WM_KEYDOWN, 'L', press, { VK_RWIN }, { 1, 56, false, false, false, false, true } },
        { WM_KEYDOWN, 'L', press, { VK_LWIN }, { 1, 56, false, false, false, false, true } },
        { WM_KEYDOWN, 0x5C, press, { VK_RWIN }, { 1, 71, false, false, false, false, true } },
        { WM_KEYDOWN, 0xFF, press, {}, { 1, 0, false, false, false, false, false } },
        { WM_KEYDOWN, 0x1234, press, {}, { 1, 0, false, false, false, false, false } },
    };
    // clang-format on
    for (const Row& row : rows) {
        uitest::calls().keys.clear();
        for (uint32_t vk : row.held)
            uiHostSetKeyDown(vk, true);
        EXPECT_FALSE(deliver(kWindow, row.message, row.virtualKey, row.lParam));
        // Let go before the checks, so that the next row starts with no modifier held.
        for (uint32_t vk : row.held)
            uiHostSetKeyDown(vk, false);
        // Fatal, since the first entry is read next. The record was cleared for this row, so one
        // entry means exactly one callback.
        ASSERT_EQ(uitest::calls().keys.size(), 1u) << std::hex << row.message << " " << row.virtualKey;
        const KeyCall& got = uitest::calls().keys[0];
        const KeyCall& want = row.expected;
        EXPECT_EQ(got.action, want.action);
        EXPECT_EQ(got.keyIndex, want.keyIndex) << std::hex << row.virtualKey;
        EXPECT_EQ(got.repeat, want.repeat) << std::hex << row.lParam;
        EXPECT_EQ(got.ctrl, want.ctrl);
        EXPECT_EQ(got.alt, want.alt);
        EXPECT_EQ(got.shift, want.shift);
        EXPECT_EQ(got.win, want.win);
    }
}

TEST_F(EventFilter, AConsumedKeyIsNotPassedOn)
{
    uitest::calls().consume = true;
    EXPECT_TRUE(deliver(kWindow, WM_KEYDOWN, 'Q', 0x00100001));
    EXPECT_TRUE(deliver(kWindow, WM_SYSKEYUP, 'Q', 0xC0100001));
    uitest::calls().consume = false;
    // The same message as the first, now passed on: the callback's answer decides, not the key.
    EXPECT_FALSE(deliver(kWindow, WM_KEYDOWN, 'Q', 0x00100001));
}

TEST_F(EventFilter, EveryMouseMessageHasItsCodeAndSignExtendedPosition)
{
    struct Row {
        uint32_t message;
        // The low word holds the buttons and modifiers that are down. For the extra buttons the
        // high word says which one changed, so 3 << 16 names neither of the two that have codes.
        uintptr_t wParam;
        // Packed into lParam as two 16-bit halves, which must be read back as signed: -1 travels
        // as 0xFFFF and would otherwise come out as 65535. The rows include both ends of the
        // range, 32767 and -32768.
        int x, y;
        int event; // 0: no callback
    };
    // clang-format off
    const Row rows[] = {
        { WM_MOUSEMOVE, 0, 10, 20, 3 },
        { WM_LBUTTONDOWN, MK_LBUTTON, 0, 0, 4 },
        { WM_LBUTTONUP, 0, 32767, -32768, 5 },
        { WM_MBUTTONDOWN, MK_MBUTTON, -1, -1, 6 },
        { WM_MBUTTONUP, 0, 640, 480, 7 },
        { WM_RBUTTONDOWN, MK_RBUTTON, -5, 7, 8 },
        { WM_RBUTTONUP, 0, 1, 2, 9 },
        { WM_XBUTTONDOWN, MK_XBUTTON1 | (XBUTTON1 << 16), 3, 4, 10 },
        { WM_XBUTTONUP, XBUTTON1 << 16, 3, 4, 11 },
        { WM_XBUTTONDOWN, MK_XBUTTON2 | (XBUTTON2 << 16), -300, 300, 12 },
        { WM_XBUTTONUP, XBUTTON2 << 16, -300, 300, 13 },
        { WM_XBUTTONDOWN, 3 << 16, 1, 1, 0 },
        { WM_XBUTTONUP, 0, 1, 1, 0 },
        { WM_MOUSEWHEEL, 120 << 16, 1, 1, 0 },
    };
    // clang-format on
    for (const Row& row : rows) {
        uitest::calls().mice.clear();
        // The callback says "consumed" in the rows that expect a call, so the filter's true below
        // has to come from that answer.
        uitest::calls().consume = row.event != 0;
        bool consumed = deliver(kWindow, row.message, row.wParam, uiMakeLParam(row.x, row.y));
        if (row.event == 0) {
            EXPECT_TRUE(uitest::calls().mice.empty()) << std::hex << row.message;
            EXPECT_FALSE(consumed);
            continue;
        }
        ASSERT_EQ(uitest::calls().mice.size(), 1u) << std::hex << row.message;
        EXPECT_EQ(uitest::calls().mice[0].event, row.event);
        EXPECT_EQ(uitest::calls().mice[0].x, row.x);
        EXPECT_EQ(uitest::calls().mice[0].y, row.y);
        EXPECT_EQ(uitest::calls().mice[0].reserved, 0);
        EXPECT_TRUE(consumed) << "the callback's answer is the filter's";
    }
}

TEST_F(EventFilter, CaptureFollowsPressesAndEndsOnlyWithNothingHeld)
{
    // A press captures the mouse for its window. Capture then ends on a message to that same
    // window whose wParam reports nothing held, be it a button release or a plain move.
    deliver(kWindow, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    EXPECT_EQ(uiHostGetCapture(), kWindow);
    deliver(kWindow, WM_MOUSEMOVE, MK_LBUTTON, 0);
    EXPECT_EQ(uiHostGetCapture(), kWindow) << "a move with a button held keeps it";
    deliver(kOther, WM_MOUSEMOVE, 0, 0);
    EXPECT_EQ(uiHostGetCapture(), kWindow) << "only the capturing window's messages release it";
    // The button is up, but wParam is not zero because of the shift flag, so the capture outlives
    // the release and goes with the next empty move.
    deliver(kWindow, WM_LBUTTONUP, MK_SHIFT, 0);
    EXPECT_EQ(uiHostGetCapture(), kWindow) << "a modifier flag counts as held";
    deliver(kWindow, WM_MOUSEMOVE, 0, 0);
    EXPECT_EQ(uiHostGetCapture(), 0u);

    // An extra button that is neither the first nor the second still captures and releases.
    deliver(kWindow, WM_XBUTTONDOWN, 4 << 16, 0);
    EXPECT_EQ(uiHostGetCapture(), kWindow);
    deliver(kWindow, WM_XBUTTONUP, 0, 0);
    EXPECT_EQ(uiHostGetCapture(), 0u);
    // These are the five messages of the first part: press, move, move over the other window,
    // release and move. The extra button's press and release change the capture but add no call.
    EXPECT_EQ(uitest::calls().mice.size(), 5u)
        << "the extra button without a number of its own calls nothing";
}

TEST_F(EventFilter, DeviceChangeAndActivationAreReportedNeverConsumed)
{
    uitest::calls().consume = true;
    EXPECT_FALSE(deliver(0, WM_DEVICECHANGE, DBT_DEVNODES_CHANGED, 0));
    EXPECT_EQ(uitest::calls().deviceChanges, 1);
    EXPECT_FALSE(deliver(kWindow, WM_ACTIVATE, WA_INACTIVE, 0));
    EXPECT_FALSE(deliver(kWindow, WM_ACTIVATE, WA_ACTIVE, 0));
    EXPECT_FALSE(deliver(kWindow, WM_ACTIVATE, WA_CLICKACTIVE | (1 << 16), 0));
    // The low word of wParam is the activation state and the high word the minimized flag. 1 << 16
    // is not zero as a whole, yet its low word is WA_INACTIVE, so false must be reported; the row
    // before has the same flag with an active state and reports true.
    EXPECT_FALSE(deliver(kWindow, WM_ACTIVATE, 1 << 16, 0)) << "minimized flag, still inactive";
    EXPECT_EQ(uitest::calls().activations, (std::vector<bool> { false, true, true, false }));
    // Messages outside the filter's interest are passed on too, although the recorder is set to
    // consume.
    EXPECT_FALSE(deliver(kWindow, WM_SETFOCUS, 0, 0));
    EXPECT_FALSE(deliver(kWindow, WM_SIZE, 0, 0));
}

TEST_F(EventFilter, EventsOfTheWindowSystemItselfAreNotItsBusiness)
{
    // The contents would count as a press of A under the filter's own type name. Only the event
    // type differs, so the filter has to check it before reading the pointer: for a real xcb event
    // there is no UiMsg behind it.
    UiMsg msg;
    msg.message = WM_KEYDOWN;
    msg.wParam = 'A';
    long result = 0;
    uitest::calls().consume = true;
    EXPECT_FALSE(
        QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &msg, &result));
    EXPECT_TRUE(uitest::calls().keys.empty());
}

} // namespace
