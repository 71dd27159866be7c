// The host's translator from Qt events to Windows-shaped messages, and the path from a window
// event through the application's filters to the UI callbacks.
#include <gtest/gtest.h>

#include <QEnterEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QWheelEvent>
#include <QWindow>

#include <private/qguiapplication_p.h>
#include <private/qshortcutmap_p.h>
#include <qpa/qwindowsysteminterface.h>
#include <xkbcommon/xkbcommon-keysyms.h>

#include <utility>

#include "UiCallbackRecorder.h"
#include "UiTestEnv.h"
#include "ui/Ui.h"
#include "ui/input/UiMsgTranslator.h"

namespace
{

// Feeds hand-built Qt events to the translator and checks the UiMsg values that come out: message
// number, wParam, lParam, pointer position, and the key state left behind. The Translator fixture
// calls the translating functions directly, while the TranslatorPath tests send events through
// QGuiApplication, so that the application's filters run before the window sees them. The
// pressed-key table behind uiHostIsKeyDown is shared by the whole process. A key left down would
// therefore leak into the next test, so the fixture clears the table around its tests and the path
// tests clear it at their end.
constexpr uint32_t VK_RETURN = 0x0D, VK_UP = 0x26, VK_HOME = 0x24, VK_OEM_1 = 0xBA, VK_OEM_7 = 0xDE,
                   VK_NUMPAD7 = 0x67, VK_ADD = 0x6B, VK_DIVIDE = 0x6F, VK_VOLUME_UP = 0xAF, VK_F13 = 0x7C,
                   VK_ESCAPE = 0x1B;

class Translator : public testing::Test
{
protected:
    // The window is created but not shown: the tests need its native id, which messages carry in
    // hwnd, and no exposed surface.
    void SetUp() override
    {
        window.create();
        resetKeys();
    }
    void TearDown() override { resetKeys(); }

    // Releases the whole range of 256 codes instead of the keys a test pressed, because one press
    // can set two entries: Shift sets both VK_SHIFT and VK_LSHIFT.
    static void resetKeys()
    {
        for (uint32_t vk = 0; vk < 256; ++vk)
            uiHostSetKeyDown(vk, false);
    }

    // The event carries no native codes, so translation has only the Qt key, the modifiers and the
    // text to go on. The result holds the key message first and, for a press with text, the
    // character message second. Calls also change the shared key state, which is why some tests
    // call this and drop the result.
    std::vector<UiMsg> key(QEvent::Type type, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
        const QString& text = QString(), bool autoRepeat = false)
    {
        QKeyEvent event(type, qtKey, modifiers, text, autoRepeat);
        return uiTranslateEvent(&window, &event);
    }

    // One point serves as local, scene and global position, so these events can't show which of
    // them the translator reads; the wheel and enter events further down use different points for
    // that. button is the one that changed and buttons is what is held afterwards, so a release of
    // the only held button passes Qt::NoButton as buttons.
    std::vector<UiMsg> mouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons,
        Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QMouseEvent event(type, at, at, at, button, buttons, modifiers);
        return uiTranslateEvent(&window, &event);
    }

    QWindow window;
};

// The same Qt key can stand for two physical keys, and the keypad flag tells them apart: Key_7
// gives '7' with scan code 0x08, but VK_NUMPAD7 with 0x47 on the keypad. Shifted symbols lead back
// to the key that bears them, so Key_Colon and Key_Semicolon both give VK_OEM_1, and Key_Exclam
// gives '1'. An unknown key gives zeros and no extended flag.
TEST_F(Translator, QtKeysWithoutNativeCodesUseTheUsTable)
{
    struct Row {
        int key;
        bool keypad;
        uint32_t virtualKey, scanCode;
        // For some pairs this is the sole difference: Home gives VK_HOME and scan code 0x47 in
        // both places, extended in the navigation block and not extended on the keypad.
        bool extended;
    };
    // clang-format off
    const Row rows[] = {
        { Qt::Key_A, false, 'A', 0x1E, false }, { Qt::Key_7, false, '7', 0x08, false },
        { Qt::Key_7, true, VK_NUMPAD7, 0x47, false }, { Qt::Key_Home, false, VK_HOME, 0x47, true },
        { Qt::Key_Home, true, VK_HOME, 0x47, false }, { Qt::Key_Up, false, VK_UP, 0x48, true },
        { Qt::Key_Enter, true, VK_RETURN, 0x1C, true }, { Qt::Key_Return, false, VK_RETURN, 0x1C, false },
        { Qt::Key_Semicolon, false, VK_OEM_1, 0x27, false }, { Qt::Key_Colon, false, VK_OEM_1, 0x27, false },
        { Qt::Key_QuoteDbl, false, VK_OEM_7, 0x28, false }, { Qt::Key_Plus, true, VK_ADD, 0x4E, false },
        { Qt::Key_Slash, true, VK_DIVIDE, 0x35, true }, { Qt::Key_Exclam, false, '1', 0x02, false },
        { Qt::Key_Control, false, VK_CONTROL, 0x1D, false }, { Qt::Key_Super_R, false, VK_RWIN, 0x5C, true },
        { Qt::Key_F13, false, VK_F13, 0x64, false }, { Qt::Key_VolumeUp, false, VK_VOLUME_UP, 0x30, true },
        { Qt::Key_Escape, false, VK_ESCAPE, 0x01, false }, { Qt::Key_unknown, false, 0, 0, false },
    };
    // clang-format on
    for (const Row& row : rows) {
        // This constructor leaves the native scan code and key symbol at zero, which is what sends
        // uiKeyCodeOf to its table of Qt keys.
        QKeyEvent event(QEvent::KeyPress, row.key, row.keypad ? Qt::KeypadModifier : Qt::NoModifier);
        UiKeyCode code = uiKeyCodeOf(event);
        EXPECT_EQ(code.virtualKey, row.virtualKey) << std::hex << row.key;
        EXPECT_EQ(code.scanCode, row.scanCode) << std::hex << row.key;
        EXPECT_EQ(code.extended, row.extended) << std::hex << row.key;
    }
}

// A Latin letter in the key symbol wins over the position: XKB_KEY_a at evdev code 16 gives 'A',
// with the scan code 0x1E of the US A key. Without a Latin letter or a special key, the position
// decides: odiaeresis at code 39 gives VK_OEM_1, and ampersand at code 2 gives '1'.
TEST_F(Translator, NativeKeysFollowTheLayoutForLettersAndThePositionForPunctuation)
{
    struct Row {
        uint32_t keysym, evdev;
        // virtualKey is the code without a side and sideKey the one with it. They differ in the
        // Shift, Ctrl and Alt rows, for example VK_SHIFT and VK_RSHIFT for the right Shift. The
        // Super row has VK_LWIN in both, since Windows has no neutral code for that key.
        uint32_t virtualKey, sideKey, scanCode;
        bool extended;
    };
    // clang-format off
    const Row rows[] = {
        { XKB_KEY_a, 16, 'A', 'A', 0x1E, false },                // French layout: a on the US Q key
        { XKB_KEY_Cyrillic_ef, 30, 'A', 'A', 0x1E, false },      // no Latin letter: the position
        { XKB_KEY_odiaeresis, 39, VK_OEM_1, VK_OEM_1, 0x27, false },
        { XKB_KEY_ampersand, 2, '1', '1', 0x02, false },
        { XKB_KEY_KP_Up, 72, VK_UP, VK_UP, 0x48, false },        // keypad without Num Lock
        { XKB_KEY_KP_8, 72, 0x68, 0x68, 0x48, false },
        { XKB_KEY_Up, 103, VK_UP, VK_UP, 0x48, true },
        { XKB_KEY_KP_Enter, 96, VK_RETURN, VK_RETURN, 0x1C, true },
        { XKB_KEY_Shift_L, 42, VK_SHIFT, VK_LSHIFT, 0x2A, false },
        { XKB_KEY_Shift_R, 54, VK_SHIFT, VK_RSHIFT, 0x36, false },
        { XKB_KEY_Control_R, 97, VK_CONTROL, VK_RCONTROL, 0x1D, true },
        { XKB_KEY_ISO_Level3_Shift, 100, VK_MENU, VK_RMENU, 0x38, true },
        { XKB_KEY_Super_L, 125, VK_LWIN, VK_LWIN, 0x5B, true },
        { XKB_KEY_F13, 183, VK_F13, VK_F13, 0x64, false },
        { XKB_KEY_XF86AudioRaiseVolume, 115, VK_VOLUME_UP, VK_VOLUME_UP, 0x30, true },
        { 0, 0, 0, 0, 0, false },
    };
    // clang-format on
    for (const Row& row : rows) {
        // Neither argument is enough alone. Code 72 gives VK_UP for KP_Up but 0x68 for KP_8, both
        // with scan code 0x48. The symbol Up at code 103 gives VK_UP and 0x48 again, this time
        // with the extended flag.
        UiKeyCode code = uiKeyCodeFromNative(row.keysym, row.evdev);
        EXPECT_EQ(code.virtualKey, row.virtualKey) << std::hex << row.keysym;
        EXPECT_EQ(code.sideKey, row.sideKey) << std::hex << row.keysym;
        EXPECT_EQ(code.scanCode, row.scanCode) << std::hex << row.keysym;
        EXPECT_EQ(code.extended, row.extended) << std::hex << row.keysym;
    }
}

// Follows one Shift+A through press, repeat, release and a new press. The steps depend on each
// other, since each one starts from the key state the one before it left.
TEST_F(Translator, KeyMessagesCarryTheBitsAndTheStateWindowsGives)
{
    auto shiftDown = key(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    ASSERT_EQ(shiftDown.size(), 1u);
    EXPECT_EQ(shiftDown[0].message, WM_KEYDOWN);
    EXPECT_EQ(shiftDown[0].wParam, VK_SHIFT);
    EXPECT_EQ(shiftDown[0].hwnd, window.winId());
    // One event sets the neutral code and a sided one. With no native code to name the side, the
    // left one is taken.
    EXPECT_TRUE(uiHostIsKeyDown(VK_SHIFT));
    EXPECT_TRUE(uiHostIsKeyDown(VK_LSHIFT));

    // The two wParam values look alike but mean different things: in WM_KEYDOWN 'A' is the virtual
    // key, which would be the same without Shift, and in WM_CHAR it is the character from the
    // event's text.
    auto a = key(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, "A");
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].message, WM_KEYDOWN);
    EXPECT_EQ(a[0].wParam, 'A');
    // The low word is the repeat count 1, and bits 16 to 23 hold the scan code 0x1E, which makes
    // 0x001E0001. The bits above are clear: not extended, no Alt, key previously up.
    EXPECT_EQ(static_cast<uint32_t>(a[0].lParam), 0x001E0001u);
    EXPECT_EQ(a[1].message, WM_CHAR);
    EXPECT_EQ(a[1].wParam, 'A');

    // The last argument marks the event as an auto-repeat, and the result differs from the first
    // press by bit 30 alone: 0x001E0001 becomes 0x401E0001.
    auto again = key(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, "A", true);
    EXPECT_EQ(static_cast<uint32_t>(again[0].lParam), 0x401E0001u)
        << "a held key repeats with the previous-state bit";
    auto up = key(QEvent::KeyRelease, Qt::Key_A, Qt::ShiftModifier);
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0].message, WM_KEYUP);
    // A release sets bit 30, as the key was down before, and bit 31, as it is going up. Together
    // they add 0xC0000000 to the press value. No character message follows a release.
    EXPECT_EQ(static_cast<uint32_t>(up[0].lParam), 0xC01E0001u);
    // The release must have cleared the previous state, so bit 30 is gone again although the same
    // key is pressed.
    auto pressAfterRelease = key(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, "A");
    EXPECT_EQ(static_cast<uint32_t>(pressAfterRelease[0].lParam), 0x001E0001u);
    key(QEvent::KeyRelease, Qt::Key_A, Qt::ShiftModifier);

    // The release of Shift comes with no modifier left and has to clear both codes that the press
    // set.
    key(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
    EXPECT_FALSE(uiHostIsKeyDown(VK_SHIFT));
    EXPECT_FALSE(uiHostIsKeyDown(VK_LSHIFT));
}

// Three cases run one after another: Alt alone, Ctrl with Alt, and F10 alone. Each releases its
// modifiers before the next begins, because a leftover Alt or Ctrl would change which kind of
// message comes out.
TEST_F(Translator, AltMakesSystemKeysUnlessCtrlIsHeldAndF10AlwaysDoes)
{
    auto altDown = key(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    EXPECT_EQ(altDown[0].message, WM_SYSKEYDOWN);
    auto f = key(QEvent::KeyPress, Qt::Key_F, Qt::AltModifier, "f");
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].message, WM_SYSKEYDOWN);
    // The context bit says that Alt is held. It is set here, and the character message changes to
    // its system form along with the key message.
    EXPECT_EQ(static_cast<uint32_t>(f[0].lParam) & kUiKeyContext, kUiKeyContext);
    EXPECT_EQ(f[1].message, WM_SYSCHAR);
    EXPECT_EQ(key(QEvent::KeyRelease, Qt::Key_F, Qt::AltModifier)[0].message, WM_SYSKEYUP);
    // The event no longer lists Alt among its modifiers, yet the release of Alt itself is still a
    // system message.
    EXPECT_EQ(key(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier)[0].message, WM_SYSKEYUP);
    EXPECT_FALSE(uiHostIsKeyDown(VK_MENU));

    key(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    key(QEvent::KeyPress, Qt::Key_Alt, Qt::ControlModifier | Qt::AltModifier);
    // With Ctrl also held, the key goes back to plain WM_KEYDOWN and the context bit is clear even
    // though Alt is down.
    auto x = key(QEvent::KeyPress, Qt::Key_X, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(x[0].message, WM_KEYDOWN);
    EXPECT_EQ(static_cast<uint32_t>(x[0].lParam) & kUiKeyContext, 0u);
    key(QEvent::KeyRelease, Qt::Key_X, Qt::ControlModifier | Qt::AltModifier);
    key(QEvent::KeyRelease, Qt::Key_Alt, Qt::ControlModifier);
    key(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);

    // F10 is a system key with no modifier at all, so the message number alone doesn't prove that
    // Alt is held; the clear context bit shows that it isn't.
    auto f10 = key(QEvent::KeyPress, Qt::Key_F10);
    EXPECT_EQ(f10[0].message, WM_SYSKEYDOWN);
    EXPECT_EQ(static_cast<uint32_t>(f10[0].lParam) & kUiKeyContext, 0u);
}

TEST_F(Translator, ModifiersHeldSinceBeforeTheFocusShowInTheKeyState)
{
    // No press of Ctrl was ever translated here. The state comes from the modifier flags of the B
    // event, and the left-hand code is set because a flag doesn't name a side.
    key(QEvent::KeyPress, Qt::Key_B, Qt::ControlModifier | Qt::MetaModifier);
    EXPECT_TRUE(uiHostIsKeyDown(VK_CONTROL));
    EXPECT_TRUE(uiHostIsKeyDown(VK_LCONTROL));
    key(QEvent::KeyRelease, Qt::Key_B, Qt::NoModifier);
    EXPECT_FALSE(uiHostIsKeyDown(VK_CONTROL)) << "a release seen elsewhere shows too";
    EXPECT_FALSE(uiHostIsKeyDown(VK_LWIN));
}

// Coordinates are rounded, so 10.4 and 20.6 become 10 and 21. They are then packed as signed
// 16-bit halves of lParam: -3 survives, while -40000 doesn't fit and wraps to 25536.
TEST_F(Translator, MouseEventsBecomeButtonMessagesWithFlagsAndClientPixels)
{
    struct Row {
        QEvent::Type type;
        QPointF at;
        Qt::MouseButton button;
        Qt::MouseButtons buttons;
        Qt::KeyboardModifiers modifiers;
        uint32_t message;
        // The low word holds the flags of what is held after the event, so a left release has
        // none. For the X messages the high word names the button: 1 for back, 2 for forward, 3
        // for ExtraButton3. The last one has no MK_ flag, so its press gives just 3 << 16.
        uintptr_t wParam;
        int x, y;
    };
    // clang-format off
    const Row rows[] = {
        { QEvent::MouseButtonPress, { 10.4, 20.6 }, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier, WM_LBUTTONDOWN,
            MK_LBUTTON, 10, 21 },
        { QEvent::MouseMove, { -3, -40000 }, Qt::NoButton, Qt::LeftButton, Qt::NoModifier, WM_MOUSEMOVE, MK_LBUTTON,
            -3, static_cast<int16_t>(-40000) },
        { QEvent::MouseButtonRelease, { 1, 2 }, Qt::LeftButton, Qt::NoButton, Qt::NoModifier, WM_LBUTTONUP, 0, 1, 2 },
        { QEvent::MouseButtonPress, { 5, 5 }, Qt::RightButton, Qt::RightButton, Qt::ShiftModifier, WM_RBUTTONDOWN,
            MK_RBUTTON | MK_SHIFT, 5, 5 },
        { QEvent::MouseButtonRelease, { 5, 5 }, Qt::RightButton, Qt::NoButton, Qt::ControlModifier, WM_RBUTTONUP,
            MK_CONTROL, 5, 5 },
        { QEvent::MouseButtonPress, { 0, 0 }, Qt::MiddleButton, Qt::MiddleButton, Qt::NoModifier, WM_MBUTTONDOWN,
            MK_MBUTTON, 0, 0 },
        { QEvent::MouseButtonPress, { 0, 0 }, Qt::BackButton, Qt::BackButton, Qt::NoModifier, WM_XBUTTONDOWN,
            MK_XBUTTON1 | (1 << 16), 0, 0 },
        { QEvent::MouseButtonRelease, { 0, 0 }, Qt::ForwardButton, Qt::NoButton, Qt::NoModifier, WM_XBUTTONUP, 2 << 16,
            0, 0 },
        { QEvent::MouseButtonPress, { 0, 0 }, Qt::ExtraButton3, Qt::ExtraButton3, Qt::NoModifier, WM_XBUTTONDOWN,
            3 << 16, 0, 0 },
    };
    // clang-format on
    for (const Row& row : rows) {
        auto messages = mouse(row.type, row.at, row.button, row.buttons, row.modifiers);
        ASSERT_EQ(messages.size(), 1u) << std::hex << row.message;
        EXPECT_EQ(messages[0].message, row.message);
        EXPECT_EQ(messages[0].wParam, row.wParam) << std::hex << row.message;
        // The signed readers matter: an unsigned read of the low word would turn -3 into 65533.
        EXPECT_EQ(uiSignedLoWord(messages[0].lParam), row.x);
        EXPECT_EQ(uiSignedHiWord(messages[0].lParam), row.y);
    }
    EXPECT_TRUE(mouse(QEvent::MouseButtonDblClick, { 1, 1 }, Qt::LeftButton, Qt::LeftButton).empty())
        << "the second press of a double click was already a press";
}

// A key message carries where the pointer was at the last pointer event (a move, a button, the
// wheel, the pointer entering a window), not an answer the key would wait for.
TEST_F(Translator, AKeyCarriesThePointOfTheLastPointerEvent)
{
    // The expected points are logical positions times this ratio, rounded, so the test holds on a
    // scaled screen as well.
    const qreal dpr = window.devicePixelRatio();
    // Presses and releases A, so that the next probe starts from a key that is up, and returns the
    // point stored in the first message of the press.
    const auto keyPoint = [&] {
        const std::vector<UiMsg> down = key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
        key(QEvent::KeyRelease, Qt::Key_A);
        return std::make_pair(down.at(0).ptX, down.at(0).ptY);
    };
    mouse(QEvent::MouseMove, QPointF(40, 30), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(keyPoint(), std::make_pair(qRound(40 * dpr), qRound(30 * dpr)));
    mouse(QEvent::MouseButtonPress, QPointF(70, 20), Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, QPointF(70, 20), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(keyPoint(), std::make_pair(qRound(70 * dpr), qRound(20 * dpr)));
    // Local (5, 6) and global (15, 16) differ on purpose: the key must report the global one.
    QWheelEvent wheel(QPointF(5, 6), QPointF(15, 16), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    uiTranslateEvent(&window, &wheel);
    EXPECT_EQ(keyPoint(), std::make_pair(qRound(15 * dpr), qRound(16 * dpr)));
    // Here the local and scene points are both (1, 2), so the expected (90, 80) can come from the
    // global point alone.
    QEnterEvent enter(QPointF(1, 2), QPointF(1, 2), QPointF(90, 80));
    uiTranslateEvent(&window, &enter);
    EXPECT_EQ(keyPoint(), std::make_pair(qRound(90 * dpr), qRound(80 * dpr)));
}

// An angle in y gives the vertical wheel message and an angle in x the horizontal one, with the
// sign kept.
TEST_F(Translator, WheelFocusAndSizeEvents)
{
    QWheelEvent vertical(
        { 3, 4 }, { 3, 4 }, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    auto wheel = uiTranslateEvent(&window, &vertical);
    ASSERT_EQ(wheel.size(), 1u);
    EXPECT_EQ(wheel[0].message, WM_MOUSEWHEEL);
    // The delta sits in the high word of wParam and needs the signed cast: -120 is stored as
    // 0xFF88 and would read as 65416 without it.
    EXPECT_EQ(static_cast<int16_t>(uiHiWord(wheel[0].wParam)), 120);
    QWheelEvent horizontal({ 3, 4 }, { 3, 4 }, QPoint(), QPoint(-120, 0), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    auto sideways = uiTranslateEvent(&window, &horizontal);
    ASSERT_EQ(sideways.size(), 1u);
    EXPECT_EQ(sideways[0].message, WM_MOUSEHWHEEL);
    EXPECT_EQ(static_cast<int16_t>(uiHiWord(sideways[0].wParam)), -120);

    QFocusEvent in(QEvent::FocusIn);
    QFocusEvent out(QEvent::FocusOut);
    EXPECT_EQ(uiTranslateEvent(&window, &in).at(0).message, WM_SETFOCUS);
    EXPECT_EQ(uiTranslateEvent(&window, &out).at(0).message, WM_KILLFOCUS);
    // The first size is the new one and the second the old one. The expected width 640 and height
    // 360 show that the new one is packed, width in the low word.
    QResizeEvent resize(QSize(640, 360), QSize(10, 10));
    auto size = uiTranslateEvent(&window, &resize);
    ASSERT_EQ(size.size(), 1u);
    EXPECT_EQ(size[0].message, WM_SIZE);
    EXPECT_EQ(size[0].wParam, SIZE_RESTORED);
    EXPECT_EQ(uiLoWord(size[0].lParam), 640);
    EXPECT_EQ(uiHiWord(size[0].lParam), 360);
}

// A window that records the keys Qt delivers to it.
class KeyWindow : public QWindow
{
public:
    int keys = 0;

protected:
    // Doesn't call the base class; the count is the one effect, so it equals the number of presses
    // that got past the filters.
    void keyPressEvent(QKeyEvent*) override { ++keys; }
};

// Sends the same press twice, first with a callback that declines it and then with one that takes
// it. The callback count rises both times, and the window's count rises the first time only.
TEST(TranslatorPath, AWindowEventReachesTheCallbackAndAConsumedKeyNeverTheWindow)
{
    uitest::recordCallbacks();
    KeyWindow window;
    window.show();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_K, Qt::NoModifier, "k");
    uitest::calls().consume = false;
    // sendEvent delivers synchronously, so the counters can be read on the next line without
    // running the event loop.
    QGuiApplication::sendEvent(&window, &press);
    EXPECT_EQ(uitest::calls().keys.size(), 1u);
    EXPECT_EQ(window.keys, 1);
    uitest::calls().consume = true;
    QGuiApplication::sendEvent(&window, &press);
    EXPECT_EQ(uitest::calls().keys.size(), 2u);
    EXPECT_EQ(window.keys, 1) << "a key the callback took never reaches the window";
    // The recorder outlives this test, so consume is put back before the release is sent and
    // before other tests use it.
    uitest::calls().consume = false;
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_K, Qt::NoModifier);
    QGuiApplication::sendEvent(&window, &release);
    for (uint32_t vk = 0; vk < 256; ++vk)
        uiHostSetKeyDown(vk, false);
}

// Owner of an application-wide shortcut: counts the shortcut events it gets.
class ShortcutOwner : public QObject
{
public:
    int shortcuts = 0;

protected:
    // Returning true marks the shortcut as handled. Other events go to QObject, which needs them
    // for its own work, such as deferred deletion.
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::Shortcut)
            return QObject::event(event);
        ++shortcuts;
        return true;
    }
};

// Compares two windows that differ in one thing, a window procedure. The same press of K triggers
// the application shortcut on the plain window and is left for the window that has a procedure.
TEST(TranslatorPath, AWindowWithAProcedureGetsItsKeysBeforeTheApplicationsShortcuts)
{
    uitest::recordCallbacks();
    QWindow plain, withProcedure;
    plain.create();
    withProcedure.create();
    int procedureKeys = 0;
    // Takes each message it gets but counts key presses alone, so a character message that follows
    // the press doesn't raise the count. It captures a local by reference and must be removed
    // before the test returns.
    uiSetWindowProc(withProcedure.winId(), [&](const UiMsg& msg) {
        procedureKeys += msg.message == WM_KEYDOWN;
        return true;
    });
    ShortcutOwner owner;
    QShortcutMap& shortcuts = QGuiApplicationPrivate::instance()->shortcutMap;
    // The matcher accepts any context, so focus and active window play no part and the window
    // procedure is the one thing that can hold the shortcut back.
    const int id = shortcuts.addShortcut(&owner, QKeySequence(Qt::Key_K), Qt::ApplicationShortcut,
        [](QObject*, Qt::ShortcutContext) { return true; });
    // What the window system does with a press before it delivers it: true when a shortcut took it.
    const auto press = [](QWindow* window) {
        return QWindowSystemInterface::handleShortcutEvent(
            window, 0, Qt::Key_K, Qt::NoModifier, 0, 0, 0, "k");
    };

    EXPECT_TRUE(press(&plain));
    EXPECT_EQ(owner.shortcuts, 1);
    EXPECT_FALSE(press(&withProcedure)) << "the key goes on to the window";
    EXPECT_EQ(owner.shortcuts, 1);
    // The shortcut step above merely declined the press. Delivering it is a separate step, done
    // here by hand, and this is the one the procedure counts.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_K, Qt::NoModifier, "k");
    QGuiApplication::sendEvent(&withProcedure, &key);
    EXPECT_EQ(procedureKeys, 1);

    // The shortcut map keeps a pointer to owner, and the procedure refers to procedureKeys. Both
    // are unregistered while those locals still exist, and the release sent afterwards no longer
    // reaches the procedure.
    shortcuts.removeShortcut(id, &owner);
    uiSetWindowProc(withProcedure.winId(), nullptr);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_K, Qt::NoModifier);
    QGuiApplication::sendEvent(&withProcedure, &release);
    for (uint32_t vk = 0; vk < 256; ++vk)
        uiHostSetKeyDown(vk, false);
}

} // namespace
