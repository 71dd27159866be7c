// Windows-shaped messages: the contract between the host's event translator and the logic
// that consumes input (the UI module's filter, the player's filters), as the system defines it.
#pragma once

#include <cstdint>

// A native window id (QWindow::winId); 0 for none.
using UiHwnd = uintptr_t;

// One message as a Windows message queue delivers it.
struct UiMsg {
    UiHwnd hwnd = 0;
    uint32_t message = 0;
    uintptr_t wParam = 0;
    intptr_t lParam = 0;
    uint32_t time = 0; // milliseconds, as the window system stamped the event
    int32_t ptX = 0; // cursor position on the screen, physical pixels
    int32_t ptY = 0;
};

// The event type name under which UiMsg reaches native event filters.
inline constexpr char kUiMsgEventType[] = "windows_generic_MSG";

// clang-format off
constexpr uint32_t WM_SIZE = 0x0005, WM_ACTIVATE = 0x0006, WM_SETFOCUS = 0x0007, WM_KILLFOCUS = 0x0008,
    WM_ENABLE = 0x000A, WM_ACTIVATEAPP = 0x001C, WM_KEYDOWN = 0x0100, WM_KEYUP = 0x0101, WM_CHAR = 0x0102,
    WM_SYSKEYDOWN = 0x0104, WM_SYSKEYUP = 0x0105, WM_SYSCHAR = 0x0106, WM_MOUSEMOVE = 0x0200,
    WM_LBUTTONDOWN = 0x0201, WM_LBUTTONUP = 0x0202, WM_RBUTTONDOWN = 0x0204, WM_RBUTTONUP = 0x0205,
    WM_MBUTTONDOWN = 0x0207, WM_MBUTTONUP = 0x0208, WM_MOUSEWHEEL = 0x020A, WM_XBUTTONDOWN = 0x020B,
    WM_XBUTTONUP = 0x020C, WM_MOUSEHWHEEL = 0x020E, WM_DEVICECHANGE = 0x0219, WM_IME_CHAR = 0x0286;
constexpr uint32_t WM_DESTROY = 0x0002, WM_NCHITTEST = 0x0084, WM_INPUT = 0x00FF, WM_IME_STARTCOMPOSITION = 0x010D,
    WM_IME_ENDCOMPOSITION = 0x010E, WM_IME_COMPOSITION = 0x010F, WM_DROPFILES = 0x0233,
    WM_IME_SETCONTEXT = 0x0281;

// WM_IME_COMPOSITION's lParam flags (also the string selectors), WM_IME_SETCONTEXT's flag that
// asks for the system's composition window, and the hit-test code of a see-through point.
constexpr uint32_t GCS_COMPSTR = 0x0008, GCS_RESULTSTR = 0x0800;
constexpr uint32_t ISC_SHOWUICOMPOSITIONWINDOW = 0x80000000u;
constexpr int HTTRANSPARENT = -1;

// Mouse-message wParam flags, extra-button numbers, activation and size codes.
constexpr uint32_t MK_LBUTTON = 0x01, MK_RBUTTON = 0x02, MK_SHIFT = 0x04, MK_CONTROL = 0x08, MK_MBUTTON = 0x10,
    MK_XBUTTON1 = 0x20, MK_XBUTTON2 = 0x40;
constexpr uint32_t XBUTTON1 = 1, XBUTTON2 = 2;
constexpr uint32_t WA_INACTIVE = 0, WA_ACTIVE = 1, WA_CLICKACTIVE = 2;
constexpr uint32_t SIZE_RESTORED = 0, SIZE_MINIMIZED = 1, SIZE_MAXIMIZED = 2;
constexpr uint32_t DBT_DEVNODES_CHANGED = 0x0007;

// Virtual keys the message logic names.
constexpr uint32_t VK_SHIFT = 0x10, VK_CONTROL = 0x11, VK_MENU = 0x12, VK_LWIN = 0x5B, VK_RWIN = 0x5C,
    VK_F10 = 0x79, VK_LSHIFT = 0xA0, VK_RSHIFT = 0xA1, VK_LCONTROL = 0xA2, VK_RCONTROL = 0xA3, VK_LMENU = 0xA4,
    VK_RMENU = 0xA5;

// Key-message lParam bits above the repeat count and the scan code.
constexpr uint32_t kUiKeyExtended = 1u << 24, kUiKeyContext = 1u << 29, kUiKeyPrevious = 1u << 30,
    kUiKeyTransition = 1u << 31;
// clang-format on

constexpr uint16_t uiLoWord(uintptr_t value)
{
    return static_cast<uint16_t>(value & 0xFFFF);
}
constexpr uint16_t uiHiWord(uintptr_t value)
{
    return static_cast<uint16_t>((value >> 16) & 0xFFFF);
}
// A coordinate of a mouse message's lParam, sign-extended from 16 bits.
constexpr int uiSignedLoWord(intptr_t value)
{
    return static_cast<int16_t>(uiLoWord(static_cast<uintptr_t>(value)));
}
constexpr int uiSignedHiWord(intptr_t value)
{
    return static_cast<int16_t>(uiHiWord(static_cast<uintptr_t>(value)));
}
constexpr intptr_t uiMakeLParam(int low, int high)
{
    return static_cast<intptr_t>((static_cast<uint32_t>(static_cast<uint16_t>(low)))
        | (static_cast<uint32_t>(static_cast<uint16_t>(high)) << 16));
}
