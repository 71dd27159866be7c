// The one table from the host's keys to Windows virtual keys, scan codes and extended flags.
#include <QGuiApplication>
#include <QKeyEvent>

#include <xkbcommon/xkbcommon-keysyms.h>

#include "ui/input/UiMsgTranslator.h"
#include "xpl/kbd/Xkbd.h"

namespace
{

// clang-format off
constexpr uint32_t VK_BACK = 0x08, VK_TAB = 0x09, VK_CLEAR = 0x0C, VK_RETURN = 0x0D, VK_PAUSE = 0x13,
    VK_CAPITAL = 0x14, VK_ESCAPE = 0x1B, VK_SPACE = 0x20, VK_PRIOR = 0x21, VK_NEXT = 0x22, VK_END = 0x23,
    VK_HOME = 0x24, VK_LEFT = 0x25, VK_UP = 0x26, VK_RIGHT = 0x27, VK_DOWN = 0x28, VK_SELECT = 0x29,
    VK_PRINT = 0x2A, VK_EXECUTE = 0x2B, VK_SNAPSHOT = 0x2C, VK_INSERT = 0x2D, VK_DELETE = 0x2E, VK_HELP = 0x2F,
    VK_APPS = 0x5D, VK_SLEEP = 0x5F, VK_NUMPAD0 = 0x60, VK_MULTIPLY = 0x6A, VK_ADD = 0x6B, VK_SEPARATOR = 0x6C,
    VK_SUBTRACT = 0x6D, VK_DECIMAL = 0x6E, VK_DIVIDE = 0x6F, VK_F1 = 0x70, VK_NUMLOCK = 0x90, VK_SCROLL = 0x91,
    VK_BROWSER_BACK = 0xA6, VK_BROWSER_FORWARD = 0xA7, VK_BROWSER_REFRESH = 0xA8, VK_BROWSER_STOP = 0xA9,
    VK_BROWSER_SEARCH = 0xAA, VK_BROWSER_FAVORITES = 0xAB, VK_BROWSER_HOME = 0xAC, VK_VOLUME_MUTE = 0xAD,
    VK_VOLUME_DOWN = 0xAE, VK_VOLUME_UP = 0xAF, VK_MEDIA_NEXT_TRACK = 0xB0, VK_MEDIA_PREV_TRACK = 0xB1,
    VK_MEDIA_STOP = 0xB2, VK_MEDIA_PLAY_PAUSE = 0xB3, VK_LAUNCH_MAIL = 0xB4, VK_OEM_1 = 0xBA,
    VK_OEM_PLUS = 0xBB, VK_OEM_COMMA = 0xBC, VK_OEM_MINUS = 0xBD, VK_OEM_PERIOD = 0xBE, VK_OEM_2 = 0xBF,
    VK_OEM_3 = 0xC0, VK_OEM_4 = 0xDB, VK_OEM_5 = 0xDC, VK_OEM_6 = 0xDD, VK_OEM_7 = 0xDE;
// clang-format on

struct SymKey {
    // An X keysym, compared for equality only. Letters, keypad digits and function keys are worked
    // out by range before the table is searched, so they have no rows.
    uint32_t keysym;
    uint32_t virtualKey;
};

// Keys whose symbol does not depend on the layout. Keypad symbols follow Num Lock, as Windows'
// keypad virtual keys do.
// clang-format off
constexpr SymKey kSymKeys[] = {
    { XKB_KEY_BackSpace, VK_BACK }, { XKB_KEY_Tab, VK_TAB }, { XKB_KEY_ISO_Left_Tab, VK_TAB },
    { XKB_KEY_Clear, VK_CLEAR }, { XKB_KEY_Return, VK_RETURN }, { XKB_KEY_Pause, VK_PAUSE },
    { XKB_KEY_Scroll_Lock, VK_SCROLL }, { XKB_KEY_Sys_Req, VK_SNAPSHOT }, { XKB_KEY_Escape, VK_ESCAPE },
    { XKB_KEY_Delete, VK_DELETE }, { XKB_KEY_Home, VK_HOME }, { XKB_KEY_Left, VK_LEFT }, { XKB_KEY_Up, VK_UP },
    { XKB_KEY_Right, VK_RIGHT }, { XKB_KEY_Down, VK_DOWN }, { XKB_KEY_Prior, VK_PRIOR }, { XKB_KEY_Next, VK_NEXT },
    { XKB_KEY_End, VK_END }, { XKB_KEY_Begin, VK_CLEAR }, { XKB_KEY_Select, VK_SELECT },
    { XKB_KEY_Print, VK_SNAPSHOT }, { XKB_KEY_Execute, VK_EXECUTE }, { XKB_KEY_Insert, VK_INSERT },
    { XKB_KEY_Menu, VK_APPS }, { XKB_KEY_Help, VK_HELP }, { XKB_KEY_Break, VK_PAUSE },
    { XKB_KEY_Num_Lock, VK_NUMLOCK }, { XKB_KEY_KP_Enter, VK_RETURN }, { XKB_KEY_KP_Home, VK_HOME },
    { XKB_KEY_KP_Left, VK_LEFT }, { XKB_KEY_KP_Up, VK_UP }, { XKB_KEY_KP_Right, VK_RIGHT },
    { XKB_KEY_KP_Down, VK_DOWN }, { XKB_KEY_KP_Prior, VK_PRIOR }, { XKB_KEY_KP_Next, VK_NEXT },
    { XKB_KEY_KP_End, VK_END }, { XKB_KEY_KP_Begin, VK_CLEAR }, { XKB_KEY_KP_Insert, VK_INSERT },
    { XKB_KEY_KP_Delete, VK_DELETE }, { XKB_KEY_KP_Multiply, VK_MULTIPLY }, { XKB_KEY_KP_Add, VK_ADD },
    { XKB_KEY_KP_Separator, VK_SEPARATOR }, { XKB_KEY_KP_Subtract, VK_SUBTRACT },
    { XKB_KEY_KP_Decimal, VK_DECIMAL }, { XKB_KEY_KP_Divide, VK_DIVIDE }, { XKB_KEY_Shift_L, VK_SHIFT },
    { XKB_KEY_Shift_R, VK_SHIFT }, { XKB_KEY_Control_L, VK_CONTROL }, { XKB_KEY_Control_R, VK_CONTROL },
    { XKB_KEY_Caps_Lock, VK_CAPITAL }, { XKB_KEY_Meta_L, VK_LWIN }, { XKB_KEY_Meta_R, VK_RWIN },
    { XKB_KEY_Alt_L, VK_MENU }, { XKB_KEY_Alt_R, VK_MENU }, { XKB_KEY_ISO_Level3_Shift, VK_MENU },
    { XKB_KEY_Super_L, VK_LWIN }, { XKB_KEY_Super_R, VK_RWIN }, { XKB_KEY_space, VK_SPACE },
    { XKB_KEY_KP_Space, VK_SPACE },
};
// clang-format on

struct QtKey {
    // A Qt::Key value. Digits, letters and F1 to F24 are handled by range before this table is
    // searched.
    int key;
    uint32_t virtualKey;
    uint32_t keypadKey; // the form the numeric keypad gives, 0 when the same
};

// Without native key codes (the offscreen platform, synthetic events): punctuation as on a US
// keyboard, shifted symbols at their unshifted key.
// clang-format off
constexpr QtKey kQtKeys[] = {
    { Qt::Key_Escape, VK_ESCAPE, 0 }, { Qt::Key_Tab, VK_TAB, 0 }, { Qt::Key_Backtab, VK_TAB, 0 },
    { Qt::Key_Backspace, VK_BACK, 0 }, { Qt::Key_Return, VK_RETURN, 0 }, { Qt::Key_Enter, VK_RETURN, 0 },
    { Qt::Key_Insert, VK_INSERT, 0 }, { Qt::Key_Delete, VK_DELETE, 0 }, { Qt::Key_Pause, VK_PAUSE, 0 },
    { Qt::Key_Print, VK_SNAPSHOT, 0 }, { Qt::Key_SysReq, VK_SNAPSHOT, 0 }, { Qt::Key_Clear, VK_CLEAR, 0 },
    { Qt::Key_Home, VK_HOME, 0 }, { Qt::Key_End, VK_END, 0 }, { Qt::Key_Left, VK_LEFT, 0 },
    { Qt::Key_Up, VK_UP, 0 }, { Qt::Key_Right, VK_RIGHT, 0 }, { Qt::Key_Down, VK_DOWN, 0 },
    { Qt::Key_PageUp, VK_PRIOR, 0 }, { Qt::Key_PageDown, VK_NEXT, 0 }, { Qt::Key_Shift, VK_SHIFT, 0 },
    { Qt::Key_Control, VK_CONTROL, 0 }, { Qt::Key_Meta, VK_LWIN, 0 }, { Qt::Key_Alt, VK_MENU, 0 },
    { Qt::Key_AltGr, VK_MENU, 0 }, { Qt::Key_CapsLock, VK_CAPITAL, 0 }, { Qt::Key_NumLock, VK_NUMLOCK, 0 },
    { Qt::Key_ScrollLock, VK_SCROLL, 0 }, { Qt::Key_Super_L, VK_LWIN, 0 }, { Qt::Key_Super_R, VK_RWIN, 0 },
    { Qt::Key_Menu, VK_APPS, 0 }, { Qt::Key_Help, VK_HELP, 0 }, { Qt::Key_Select, VK_SELECT, 0 },
    { Qt::Key_Printer, VK_PRINT, 0 }, { Qt::Key_Execute, VK_EXECUTE, 0 }, { Qt::Key_Sleep, VK_SLEEP, 0 },
    { Qt::Key_Space, VK_SPACE, 0 }, { Qt::Key_Exclam, '1', 0 }, { Qt::Key_At, '2', 0 },
    { Qt::Key_NumberSign, '3', 0 }, { Qt::Key_Dollar, '4', 0 }, { Qt::Key_Percent, '5', 0 },
    { Qt::Key_AsciiCircum, '6', 0 }, { Qt::Key_Ampersand, '7', 0 }, { Qt::Key_Asterisk, '8', VK_MULTIPLY },
    { Qt::Key_ParenLeft, '9', 0 }, { Qt::Key_ParenRight, '0', 0 }, { Qt::Key_Semicolon, VK_OEM_1, 0 },
    { Qt::Key_Colon, VK_OEM_1, 0 }, { Qt::Key_Equal, VK_OEM_PLUS, 0 }, { Qt::Key_Plus, VK_OEM_PLUS, VK_ADD },
    { Qt::Key_Comma, VK_OEM_COMMA, VK_SEPARATOR }, { Qt::Key_Less, VK_OEM_COMMA, 0 },
    { Qt::Key_Minus, VK_OEM_MINUS, VK_SUBTRACT }, { Qt::Key_Underscore, VK_OEM_MINUS, 0 },
    { Qt::Key_Period, VK_OEM_PERIOD, VK_DECIMAL }, { Qt::Key_Greater, VK_OEM_PERIOD, 0 },
    { Qt::Key_Slash, VK_OEM_2, VK_DIVIDE }, { Qt::Key_Question, VK_OEM_2, 0 }, { Qt::Key_QuoteLeft, VK_OEM_3, 0 },
    { Qt::Key_AsciiTilde, VK_OEM_3, 0 }, { Qt::Key_BracketLeft, VK_OEM_4, 0 }, { Qt::Key_BraceLeft, VK_OEM_4, 0 },
    { Qt::Key_Backslash, VK_OEM_5, 0 }, { Qt::Key_Bar, VK_OEM_5, 0 }, { Qt::Key_BracketRight, VK_OEM_6, 0 },
    { Qt::Key_BraceRight, VK_OEM_6, 0 }, { Qt::Key_Apostrophe, VK_OEM_7, 0 }, { Qt::Key_QuoteDbl, VK_OEM_7, 0 },
    { Qt::Key_VolumeDown, VK_VOLUME_DOWN, 0 }, { Qt::Key_VolumeUp, VK_VOLUME_UP, 0 },
    { Qt::Key_VolumeMute, VK_VOLUME_MUTE, 0 }, { Qt::Key_MediaTogglePlayPause, VK_MEDIA_PLAY_PAUSE, 0 },
    { Qt::Key_MediaPlay, VK_MEDIA_PLAY_PAUSE, 0 }, { Qt::Key_MediaStop, VK_MEDIA_STOP, 0 },
    { Qt::Key_MediaNext, VK_MEDIA_NEXT_TRACK, 0 }, { Qt::Key_MediaPrevious, VK_MEDIA_PREV_TRACK, 0 },
    { Qt::Key_Back, VK_BROWSER_BACK, 0 }, { Qt::Key_Forward, VK_BROWSER_FORWARD, 0 },
    { Qt::Key_Refresh, VK_BROWSER_REFRESH, 0 }, { Qt::Key_Stop, VK_BROWSER_STOP, 0 },
    { Qt::Key_Search, VK_BROWSER_SEARCH, 0 }, { Qt::Key_Favorites, VK_BROWSER_FAVORITES, 0 },
    { Qt::Key_HomePage, VK_BROWSER_HOME, 0 }, { Qt::Key_LaunchMail, VK_LAUNCH_MAIL, 0 },
};
// clang-format on

// Keys Windows marks extended when they do not come from the numeric keypad.
bool isNavigationKey(uint32_t vk)
{
    // VK_PRIOR to VK_DOWN is 0x21 to 0x28: both page keys, End, Home and the four arrows. Insert
    // and Delete lie outside that run and are tested on their own.
    return (vk >= VK_PRIOR && vk <= VK_DOWN) || vk == VK_INSERT || vk == VK_DELETE;
}

// Keys that are always extended (on the right of the main block or media keys).
bool isAlwaysExtended(uint32_t vk)
{
    // These need no keypad test: keypad Divide and Num Lock count as extended although they sit on
    // the keypad. The closing range takes in the browser, volume, media and launch keys.
    return vk == VK_NUMLOCK || vk == VK_DIVIDE || vk == VK_SNAPSHOT || vk == VK_LWIN || vk == VK_RWIN
        || vk == VK_APPS || (vk >= VK_BROWSER_BACK && vk <= 0xB7);
}

bool isKeypadSym(uint32_t keysym)
{
    // The range holds the keypad's digits, operators, Enter and its navigation symbols. Num Lock
    // lies just below it and F1 just above, so neither counts as a keypad symbol.
    return keysym >= XKB_KEY_KP_Space && keysym <= XKB_KEY_KP_Equal;
}

// Which modifier key of a pair the event is, from its symbol or its position.
uint32_t sideOf(uint32_t vk, bool right)
{
    // Only the three paired modifiers are split. Any other key comes back unchanged, so callers
    // can pass every virtual key through and ignore what "right" means for it.
    switch (vk) {
    case VK_SHIFT:
        return right ? VK_RSHIFT : VK_LSHIFT;
    case VK_CONTROL:
        return right ? VK_RCONTROL : VK_LCONTROL;
    case VK_MENU:
        return right ? VK_RMENU : VK_LMENU;
    default:
        return vk;
    }
}

// Linux input codes, without the offset of 8 that X key codes carry. They mark the right-hand
// modifiers by position, whatever symbol the layout puts there.
constexpr uint32_t kEvdevRightShift = 54, kEvdevRightCtrl = 97, kEvdevRightAlt = 100;
constexpr uint32_t kScanRightShift = 0x36;

} // namespace

// Takes the virtual key from the symbol first, so letters follow the layout, and from the key's
// position when the symbol is unknown. Main-row digits and punctuation have no symbol mapping and
// go by position. The side, extended flag and scan code are then derived from that virtual key, so
// it must be settled first. A virtualKey of 0 tells uiKeyCodeOf to try the Qt key instead.
UiKeyCode uiKeyCodeFromNative(uint32_t keysym, uint32_t evdev)
{
    UiKeyCode code;
    code.virtualKey = uiVirtualKeyFromKeysym(keysym);
    if (code.virtualKey == 0)
        code.virtualKey = xkbdEvdevToVirtualKey(evdev);
    bool keypad = isKeypadSym(keysym);
    // Position or symbol is enough to make a key the right one. AltGr counts as right through
    // ISO_Level3_Shift, which has no left or right form. For keys other than modifiers the value
    // has no effect.
    bool right = evdev == kEvdevRightShift || evdev == kEvdevRightCtrl || evdev == kEvdevRightAlt
        || keysym == XKB_KEY_Shift_R || keysym == XKB_KEY_Control_R || keysym == XKB_KEY_Alt_R
        || keysym == XKB_KEY_ISO_Level3_Shift;
    code.sideKey = sideOf(code.virtualKey, right);
    // The flag separates keys that share a virtual key. Home is extended on the navigation block
    // but not on the keypad, while Enter is the reverse: extended only on the keypad. Right Ctrl
    // and right Alt are extended; right Shift is not.
    code.extended = isAlwaysExtended(code.virtualKey) || (isNavigationKey(code.virtualKey) && !keypad)
        || (code.virtualKey == VK_RETURN && keypad)
        || ((code.virtualKey == VK_CONTROL || code.virtualKey == VK_MENU) && right);
    // Both Shift keys share VK_SHIFT, so a lookup by virtualKey cannot tell them apart and the
    // right one gets its scan code here. Right Ctrl and right Alt differ from the left ones by the
    // extended flag instead.
    code.scanCode = code.sideKey == VK_RSHIFT ? kScanRightShift : xkbdVirtualKeyToScanCode(code.virtualKey);
    return code;
}

namespace
{

// Builds the same fields from Qt's key alone. The keypad modifier takes the place of the keysym
// range test, and extended follows the same rules except for the right-hand modifiers.
UiKeyCode qtKeyCode(const QKeyEvent& event)
{
    UiKeyCode code;
    bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    code.virtualKey = uiVirtualKeyFromQtKey(event.key(), keypad);
    // Qt::Key_Shift, Key_Control and Key_Alt name no side, so these modifiers are reported as the
    // left ones.
    code.sideKey = sideOf(code.virtualKey, false);
    code.extended = isAlwaysExtended(code.virtualKey) || (isNavigationKey(code.virtualKey) && !keypad)
        || (code.virtualKey == VK_RETURN && keypad);
    code.scanCode = xkbdVirtualKeyToScanCode(code.virtualKey);
    return code;
}

// X key codes are the Linux input codes plus 8.
constexpr uint32_t kXkbKeycodeOffset = 8;

} // namespace

// Maps a symbol by contiguous ranges first, then by the table. Zero means no mapping and makes
// uiKeyCodeFromNative go by position.
uint32_t uiVirtualKeyFromKeysym(uint32_t keysym)
{
    // Both letter cases give one virtual key, since that names the key and not the character: "q"
    // and "Q" both become 'A' + 16, which is 'Q'.
    if (keysym >= XKB_KEY_a && keysym <= XKB_KEY_z)
        return 'A' + (keysym - XKB_KEY_a);
    if (keysym >= XKB_KEY_A && keysym <= XKB_KEY_Z)
        return 'A' + (keysym - XKB_KEY_A);
    // The digit symbols appear with Num Lock on: KP_5 gives 0x60 + 5 = 0x65. With it off the same
    // key sends KP_Begin, which the table maps to VK_CLEAR.
    if (keysym >= XKB_KEY_KP_0 && keysym <= XKB_KEY_KP_9)
        return VK_NUMPAD0 + (keysym - XKB_KEY_KP_0);
    // F10 gives 0x70 + 9 = 0x79, the value of VK_F10.
    if (keysym >= XKB_KEY_F1 && keysym <= XKB_KEY_F24)
        return VK_F1 + (keysym - XKB_KEY_F1);
    for (const SymKey& key : kSymKeys)
        if (key.keysym == keysym)
            return key.virtualKey;
    return 0;
}

uint32_t uiVirtualKeyFromQtKey(int key, bool keypad)
{
    // The keypad flag picks between two sets of digits: 7 gives 0x67 from the keypad and '7'
    // (0x37) from the main row.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return keypad ? VK_NUMPAD0 + (key - Qt::Key_0) : '0' + (key - Qt::Key_0);
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return 'A' + (key - Qt::Key_A);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return VK_F1 + (key - Qt::Key_F1);
    // A keypad plus gives VK_ADD and a main-block plus VK_OEM_PLUS. Home has 0 as its keypad form,
    // so both give VK_HOME and only the extended flag tells them apart.
    for (const QtKey& entry : kQtKeys)
        if (entry.key == key)
            return keypad && entry.keypadKey ? entry.keypadKey : entry.virtualKey;
    return 0;
}

// Prefers the native codes, which know the position and side of a key, and falls back to the Qt
// key where they are absent or lead to no virtual key.
UiKeyCode uiKeyCodeOf(const QKeyEvent& event)
{
    // The native code is the X key code on the X11 platform; other platforms give none.
    uint32_t keycode = event.nativeScanCode();
    // The comparison also keeps the unsigned subtraction from wrapping, as a native code of 0
    // would. Key code 62 becomes 54, the right Shift.
    if (keycode > kXkbKeycodeOffset && QGuiApplication::platformName() == "xcb") {
        UiKeyCode code = uiKeyCodeFromNative(event.nativeVirtualKey(), keycode - kXkbKeycodeOffset);
        if (code.virtualKey != 0)
            return code;
    }
    return qtKeyCode(event);
}
