// Host mouse input through the X server: the engine's host mouse buttons in the SendInput shape
// (XTest), and the pointer position the gamepad's pointer mode reads and moves.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cstdlib>
#include <mutex>

#include "imap/ImapSeams.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_IMAP);

namespace
{

// SendInput mouse flags: each down flag is the matching up flag shifted right by one.
constexpr uint32_t kLeftDown = 0x0002;
constexpr uint32_t kLeftUp = 0x0004;
constexpr uint32_t kRightDown = 0x0008;
constexpr uint32_t kRightUp = 0x0010;
constexpr uint32_t kMiddleDown = 0x0020;
constexpr uint32_t kMiddleUp = 0x0040;
constexpr uint32_t kXDown = 0x0080;
constexpr uint32_t kXUp = 0x0100;

// The display, guarded by g_mutex.
std::mutex g_mutex;
Display* g_display = nullptr;
bool g_tried = false;

// The display, opened once; null (logged once) when the host has none or no XTest.
Display* display()
{
    if (g_tried)
        return g_display;
    g_tried = true;
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name) {
        XLOGI("No display: host mouse input from the input mapper is not sent");
        return nullptr;
    }
    g_display = XOpenDisplay(nullptr);
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (g_display && !XTestQueryExtension(g_display, &eventBase, &errorBase, &major, &minor)) {
        XCloseDisplay(g_display);
        g_display = nullptr;
    }
    if (!g_display)
        XLOGI("Display %s without XTest: host mouse input from the input mapper is not sent", name);
    return g_display;
}

void button(Display* d, unsigned int number, bool press)
{
    XTestFakeButtonEvent(d, number, press ? True : False, CurrentTime);
}

} // namespace

void imapXTestSendMouse(uint32_t flags, uint32_t mouseData)
{
    std::lock_guard lock(g_mutex);
    Display* d = display();
    if (!d)
        return;
    // X buttons 8 and 9 are the first and second extra buttons.
    const unsigned int extra = mouseData == 2 ? 9 : 8;
    if (flags & kLeftDown)
        button(d, 1, true);
    if (flags & kLeftUp)
        button(d, 1, false);
    if (flags & kRightDown)
        button(d, 3, true);
    if (flags & kRightUp)
        button(d, 3, false);
    if (flags & kMiddleDown)
        button(d, 2, true);
    if (flags & kMiddleUp)
        button(d, 2, false);
    if (flags & kXDown)
        button(d, extra, true);
    if (flags & kXUp)
        button(d, extra, false);
    XFlush(d);
}

bool imapX11GetCursor(int* x, int* y)
{
    std::lock_guard lock(g_mutex);
    Display* d = display();
    if (!d)
        return false;
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, winX = 0, winY = 0;
    unsigned int mask = 0;
    if (!XQueryPointer(d, DefaultRootWindow(d), &root, &child, &rootX, &rootY, &winX, &winY, &mask))
        return false;
    *x = rootX;
    *y = rootY;
    return true;
}

void imapX11SetCursor(int x, int y)
{
    std::lock_guard lock(g_mutex);
    Display* d = display();
    if (!d)
        return;
    XWarpPointer(d, None, DefaultRootWindow(d), 0, 0, 0, 0, x, y);
    XFlush(d);
}
