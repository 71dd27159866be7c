// The filter's logic on Windows-shaped messages: capture, then the four callbacks.
#include "ui/input/UiEventFilter.h"

#include <QCoreApplication>

#include "ui/UiLibState.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_UI);

namespace
{

// The UiMouseEvent of a mouse message; 0 for an extra button other than the first two.
int mouseEventOf(const UiMsg& msg)
{
    switch (msg.message) {
    case WM_MOUSEMOVE:
        return UI_MOUSE_MOVE;
    case WM_LBUTTONDOWN:
        return UI_MOUSE_LBUTTON_DOWN;
    case WM_LBUTTONUP:
        return UI_MOUSE_LBUTTON_UP;
    case WM_MBUTTONDOWN:
        return UI_MOUSE_MBUTTON_DOWN;
    case WM_MBUTTONUP:
        return UI_MOUSE_MBUTTON_UP;
    case WM_RBUTTONDOWN:
        return UI_MOUSE_RBUTTON_DOWN;
    case WM_RBUTTONUP:
        return UI_MOUSE_RBUTTON_UP;
    default:
        break;
    }
    bool down = msg.message == WM_XBUTTONDOWN;
    switch (uiHiWord(msg.wParam)) {
    case XBUTTON1:
        return down ? UI_MOUSE_XBUTTON1_DOWN : UI_MOUSE_XBUTTON1_UP;
    case XBUTTON2:
        return down ? UI_MOUSE_XBUTTON2_DOWN : UI_MOUSE_XBUTTON2_UP;
    default:
        return 0;
    }
}

bool mouseMessage(const UiMsg& msg)
{
    int event = mouseEventOf(msg);
    UiMouseCallback callback = uiLibState().mouseCallback;
    if (event == 0 || !callback)
        return false;
    return callback(event, uiSignedLoWord(msg.lParam), uiSignedHiWord(msg.lParam), 0);
}

bool keyMessage(const UiMsg& msg)
{
    UiLibState& s = uiLibState();
    if (!s.keyCallback)
        return false;
    bool win = uiHostIsKeyDown(VK_LWIN) || uiHostIsKeyDown(VK_RWIN);
    bool shift = uiHostIsKeyDown(VK_SHIFT);
    bool alt = uiHostIsKeyDown(VK_MENU);
    bool ctrl = uiHostIsKeyDown(VK_CONTROL);
    int action = (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) ? 1 : 2;
    unsigned keyIndex = uiKeyIndexForVirtualKey(static_cast<uint32_t>(msg.wParam));
    // The previous-state bit tells a held key's repeats; every release has it set, so only a
    // press can be a repeat.
    bool repeat = action == 1 && (static_cast<uintptr_t>(msg.lParam) & kUiKeyPrevious) != 0;
    return s.keyCallback(action, keyIndex, repeat, ctrl, alt, shift, win);
}

} // namespace

bool uiFilterMessage(const UiMsg& msg)
{
    UiLibState& s = uiLibState();
    switch (msg.message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
        uiHostSetCapture(msg.hwnd);
        return mouseMessage(msg);
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
    case WM_XBUTTONUP:
        if (uiHostGetCapture() == msg.hwnd && msg.wParam == 0)
            uiHostReleaseCapture();
        return mouseMessage(msg);
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
        return keyMessage(msg);
    case WM_DEVICECHANGE:
        XLOGI("Got WM_DEVICECHANGE with wParam %x, enumerating dinput...", static_cast<unsigned>(msg.wParam));
        if (s.deviceChangeCallback)
            s.deviceChangeCallback();
        return false;
    case WM_ACTIVATE:
        if (s.activateCallback)
            s.activateCallback(uiLoWord(msg.wParam) != 0);
        return false;
    default:
        return false;
    }
}

UiEventFilter::~UiEventFilter() = default;

// The window system's own events pass here too; only Windows-shaped messages are the filter's.
bool UiEventFilter::nativeEventFilter(const QByteArray& eventType, void* message, long* result)
{
    if (eventType != kUiMsgEventType || !message)
        return false;
    return uiFilterMessage(*static_cast<const UiMsg*>(message));
}

void uiSetEventCallbacks(UiKeyCallback key, UiMouseCallback mouse, UiDeviceChangeCallback deviceChange,
    UiActivateCallback activate)
{
    UiLibState& s = uiLibState();
    s.keyCallback = key;
    s.mouseCallback = mouse;
    s.deviceChangeCallback = deviceChange;
    s.activateCallback = activate;
    // Kept for the life of the process, like the application's reference to it.
    static UiEventFilter* filter = new UiEventFilter();
    QCoreApplication::instance()->installNativeEventFilter(filter);
}
