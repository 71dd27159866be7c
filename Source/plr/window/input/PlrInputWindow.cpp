// The input window's procedure: keys, mouse, raw motion and the window's own messages become
// calls of the macro tap and the input mapper; text and drops go to their own handlers.
#include "plr/window/input/PlrInputWindow.h"

#include <cstring>
#include <vector>

#include "imap/Imap.h"
#include "mns/Mns.h"
#include "plr/core/PlrContext.h"
#include "plr/core/PlrMainWindowCall.h"
#include "plr/window/PlrUi.h"
#include "plr/window/input/PlrCursor.h"
#include "plr/window/input/PlrDrop.h"
#include "plr/window/input/PlrIme.h"
#include "plr/window/input/PlrUiFilter.h"
#include "ui/host/UiHost.h"
#include "vmsg/VmsgInp.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_PLR);

namespace
{

constexpr uint32_t VK_BACK = 0x08, VK_RETURN = 0x0D, VK_ESCAPE = 0x1B, VK_F4 = 0x73;

// Keys typed on the boot screen wait for the guest; a user leaning on the keyboard meanwhile
// does not fill the memory.
constexpr size_t kHeldKeysMax = 64;

// Raw input: a mouse record is a 24-byte header and 24 bytes of mouse data.
constexpr uint32_t kRawHeaderSize = 24, kRawMouseSize = 48;

bool textEditing()
{
    return imapGetState() == IMAP_STATE_TEXT;
}

// Backspace and Enter arrive as text while a guest text field has the focus.
bool forwardedKey(uint32_t virtualKey)
{
    return !(textEditing() && (virtualKey == VK_BACK || virtualKey == VK_RETURN));
}

void keyDown(const UiMsg& msg, bool escapeRule)
{
    auto key = static_cast<uint32_t>(msg.wParam);
    if (escapeRule && key == VK_ESCAPE && plrHandleEscapeKey())
        return;
    if (forwardedKey(key))
        mnsHandleKey(static_cast<int>(key), true);
}

void keyUp(const UiMsg& msg)
{
    auto key = static_cast<uint32_t>(msg.wParam);
    if (forwardedKey(key))
        mnsHandleKey(static_cast<int>(key), false);
}

// Alt+F4 asks before closing, like the close button.
void systemKeyDown(const UiMsg& msg)
{
    if (msg.wParam == VK_F4 && uiHostIsKeyDown(VK_MENU)) {
        plrCallMainWindowChild("topbar", "fShowClosePlrMsg");
        return;
    }
    keyDown(msg, false);
}

// The macro tap's code of a mouse message; 0 for extra buttons past the second.
int mouseCode(const UiMsg& msg)
{
    switch (msg.message) {
    case WM_XBUTTONDOWN:
    case WM_XBUTTONUP: {
        bool down = msg.message == WM_XBUTTONDOWN;
        switch (uiHiWord(msg.wParam)) {
        case XBUTTON1:
            return down ? 2 : 1;
        case XBUTTON2:
            return down ? 4 : 3;
        default:
            return 0;
        }
    }
    default:
        return static_cast<int>(msg.message);
    }
}

// A zero-sized window (not laid out yet) gives 0 rather than a division by zero.
float percentOf(int value, int extent)
{
    return extent > 0 ? float(value) * 100.0f / float(extent) : 0.0f;
}

void mouse(const UiMsg& msg)
{
    QRect rect = plrInputWindowScreenRect();
    if (msg.message == WM_LBUTTONDOWN && rect.width() > 0 && rect.height() > 0) {
        PlrMainContext& ctx = plrCtx();
        ctx.gui.imeCandidateX = double(msg.ptX - rect.left()) / rect.width();
        ctx.gui.imeCandidateY = double(msg.ptY - rect.top() + 20) / rect.height();
    }
    int code = mouseCode(msg);
    if (code == 0)
        return;
    int x = uiSignedLoWord(msg.lParam), y = uiSignedHiWord(msg.lParam);
    mnsHandleMouse(code, x, y, percentOf(x, rect.width()), percentOf(y, rect.height()), 0);
}

// The buttons pressed on the game and not yet released (their release messages), and the
// client point of the last press or move, where a let-go releases them.
struct HeldButtons {
    std::vector<UiMsg> releases;
    intptr_t at = 0;
};
// GUI thread only.
HeldButtons g_heldButtons;

UiMsg releaseOf(const UiMsg& press)
{
    UiMsg release = press;
    release.message = press.message + 1; // each WM_*BUTTONUP follows its WM_*BUTTONDOWN
    return release;
}

bool sameButton(const UiMsg& a, const UiMsg& b)
{
    return a.message == b.message && (a.message != WM_XBUTTONUP || uiHiWord(a.wParam) == uiHiWord(b.wParam));
}

void noteButton(const UiMsg& msg, bool down)
{
    HeldButtons& held = g_heldButtons;
    held.at = msg.lParam;
    const UiMsg release = down ? releaseOf(msg) : msg;
    std::erase_if(held.releases, [&](const UiMsg& r) { return sameButton(r, release); });
    if (down)
        held.releases.push_back(release);
}

void buttonDown(const UiMsg& msg)
{
    uiHostSetCapture(msg.hwnd);
    noteButton(msg, true);
    mouse(msg);
}

// The capture ends with the first move or release that comes with nothing held.
void moveOrButtonUp(const UiMsg& msg)
{
    if (msg.message == WM_MOUSEMOVE)
        g_heldButtons.at = msg.lParam;
    else
        noteButton(msg, false);
    if (uiHostGetCapture() == msg.hwnd
        && (msg.wParam
               & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON | MK_XBUTTON1 | MK_XBUTTON2 | MK_SHIFT | MK_CONTROL))
            == 0)
        uiHostReleaseCapture();
    mouse(msg);
}

void wheel(const UiMsg& msg)
{
    QRect rect = plrInputWindowScreenRect();
    int x = uiSignedLoWord(msg.lParam) - rect.left();
    int y = uiSignedHiWord(msg.lParam) - rect.top();
    mnsHandleMouse(IMAP_MOUSE_WHEEL, x, y, percentOf(x, rect.width()), percentOf(y, rect.height()),
        static_cast<int16_t>(uiHiWord(msg.wParam)));
}

// WM_INPUT carries a PlrRawInput; only mouse records are read, other sizes are ignored.
void rawInput(const UiMsg& msg)
{
    const auto* raw = reinterpret_cast<const PlrRawInput*>(msg.lParam);
    if (!raw || !raw->data || raw->size != kRawMouseSize) {
        XLOGD("%s: raw input record of %u bytes ignored", "plrInputWindowProc", raw ? raw->size : 0u);
        return;
    }
    ImapRawMouse record;
    std::memcpy(&record.headerType, raw->data, sizeof record.headerType);
    const uint8_t* mouseData = raw->data + kRawHeaderSize;
    std::memcpy(&record.flags, mouseData + 0, 2);
    std::memcpy(&record.buttonFlags, mouseData + 4, 2);
    std::memcpy(&record.buttonData, mouseData + 6, 2);
    std::memcpy(&record.rawButtons, mouseData + 8, 4);
    std::memcpy(&record.lastX, mouseData + 12, 4);
    std::memcpy(&record.lastY, mouseData + 16, 4);
    std::memcpy(&record.extraInformation, mouseData + 20, 4);
    imapHandleRawInput(&record);
}

void size(const UiMsg& msg)
{
    int width = uiLoWord(static_cast<uintptr_t>(msg.lParam)),
        height = uiHiWord(static_cast<uintptr_t>(msg.lParam));
    plrInputWindowResizeChild(width, height);
    imapSetGlWindowParams(0, 0, width, height);
}

} // namespace

int plrInputWindowHitTest(int x, int y)
{
    PlrMainContext& ctx = plrCtx();
    if (ctx.gui.fullscreen || ctx.gui.mouseCursorLocked)
        return 0;
    QRect parent = plrInputWindowParentRect();
    int b = ctx.gui.resizeBorder;
    int left = parent.left(), top = parent.top();
    int right = left + parent.width(), bottom = top + parent.height();
    bool band = (x >= left && x < left + b) || (x >= right - b && x < right) || (y >= top && y < top + b)
        || (y >= bottom - b && y < bottom);
    return band ? HTTRANSPARENT : 0;
}

namespace
{

// Mouse messages on the main window's resize band belong to the main window, as the band's
// see-through hit-test answer makes them on other hosts.
bool onResizeBand(const UiMsg& msg)
{
    switch (msg.message) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
        break;
    default:
        return false;
    }
    bool band = plrInputWindowHitTest(msg.ptX, msg.ptY) == HTTRANSPARENT;
    plrInputWindowShowResizeCursor(band ? QPoint(msg.ptX, msg.ptY) : QPoint(), band);
    if (band && msg.message == WM_LBUTTONDOWN)
        plrInputWindowResizeParent(QPoint(msg.ptX, msg.ptY));
    return band;
}

// The keys the main window took while this window was hidden, in their order.
struct HeldKeys {
    std::vector<UiMsg> keys;
    bool dropping = false;
};

HeldKeys& heldKeys()
{
    static HeldKeys held;
    return held;
}

bool isKeyMessage(uint32_t message)
{
    return message == WM_KEYDOWN || message == WM_KEYUP || message == WM_SYSKEYDOWN || message == WM_SYSKEYUP;
}

} // namespace

namespace
{

// The messages that carry the user's input for the guest (or for the window's resize band).
bool isUserInput(uint32_t message)
{
    switch (message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_CHAR:
    case WM_IME_STARTCOMPOSITION:
    case WM_IME_ENDCOMPOSITION:
    case WM_IME_COMPOSITION:
    case WM_INPUT:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
    case WM_XBUTTONUP:
    case WM_MOUSEWHEEL:
    case WM_DROPFILES:
        return true;
    default:
        return false;
    }
}

// GUI thread only: whether this blocking already logged a dropped message.
bool g_droppedLogged = false;

// A disabled window takes no input on Windows; here the main window's blocking by a modal
// window stands for it, as the focus and the stacking may lag behind it. True when dropped.
bool droppedUnderModal(const UiMsg& msg)
{
    if (!plrMainWindowBlocked()) {
        g_droppedLogged = false;
        return false;
    }
    if (!isUserInput(msg.message))
        return false;
    if (!g_droppedLogged) {
        g_droppedLogged = true;
        XLOGI("Input window: input dropped while a modal window is open (message 0x%04X)", msg.message);
    }
    return true;
}

} // namespace

bool plrInputWindowTakeKey(const UiMsg& msg)
{
    const PlrWindowHandle window = plrGetInputWindowHandle();
    if (!window || !isKeyMessage(msg.message))
        return false;
    UiMsg key = msg;
    key.hwnd = window;
    if (droppedUnderModal(key))
        return true;
    if (plrInputWindowShown() || inpIsConnected(plrCtx().start.input))
        return plrInputWindowProc(key);
    HeldKeys& held = heldKeys();
    if (held.keys.size() < kHeldKeysMax) {
        held.keys.push_back(key);
    } else if (!held.dropping) {
        held.dropping = true;
        XLOGW("%s: %zu keys held for the guest already: later ones are dropped", __func__, kHeldKeysMax);
    }
    return true;
}

void plrInputWindowLetGo()
{
    std::vector<UiMsg> releases;
    releases.swap(g_heldButtons.releases);
    for (UiMsg& release : releases) {
        release.lParam = g_heldButtons.at;
        release.wParam &= ~uintptr_t(MK_LBUTTON | MK_RBUTTON | MK_MBUTTON | MK_XBUTTON1 | MK_XBUTTON2);
        XLOGI("Input window: button released for the guest (message 0x%04X)", release.message);
        moveOrButtonUp(release);
    }
    uiHostReleaseCapture();
}

void plrInputWindowSendHeldKeys()
{
    std::vector<UiMsg> keys;
    keys.swap(heldKeys().keys);
    heldKeys().dropping = false;
    if (!keys.empty())
        XLOGI("Sending %zu keys typed before the guest's display showed", keys.size());
    for (UiMsg& key : keys) {
        key.hwnd = plrGetInputWindowHandle();
        plrInputWindowProc(key);
    }
}

bool plrInputWindowProc(const UiMsg& msg)
{
    // An unhandled drop is released by the window system's side.
    if (droppedUnderModal(msg))
        return msg.message != WM_DROPFILES;
    if (onResizeBand(msg))
        return true;
    switch (msg.message) {
    case WM_KEYDOWN:
        keyDown(msg, true);
        return true;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        keyUp(msg);
        return true;
    case WM_SYSKEYDOWN:
        systemKeyDown(msg);
        return true;
    case WM_CHAR:
    case WM_IME_STARTCOMPOSITION:
    case WM_IME_ENDCOMPOSITION:
    case WM_IME_COMPOSITION:
    case WM_IME_SETCONTEXT:
        return plrImeHandleMessage(msg);
    case WM_INPUT:
        rawInput(msg);
        return true;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
        buttonDown(msg);
        return true;
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
    case WM_XBUTTONUP:
        moveOrButtonUp(msg);
        return true;
    case WM_MOUSEWHEEL:
        wheel(msg);
        return false;
    case WM_SIZE:
        size(msg);
        return false;
    case WM_NCHITTEST:
        return plrInputWindowHitTest(uiSignedLoWord(msg.lParam), uiSignedHiWord(msg.lParam)) == HTTRANSPARENT;
    case WM_DROPFILES:
        plrDropFilesStart(static_cast<UiDrop>(msg.wParam));
        return true;
    case WM_DESTROY:
        plrInputWindowStopDrops();
        return false;
    default:
        return false;
    }
}
