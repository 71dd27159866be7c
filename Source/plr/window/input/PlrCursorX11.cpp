// Cursor confinement and placement on an X server: four pointer barriers round the rectangle
// (the pointer stays inside without a grab, so events keep going to the windows under it) and
// a pointer warp. The player's own connection, shared by every thread under one lock.
// Qt's headers before Xlib's, whose macros (Bool, None) break them.
#include "plr/window/input/PlrCursor.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <mutex>

#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_PLR);

namespace
{

// The display and the barriers, guarded by g_lock.
std::mutex g_lock;
Display* g_display = nullptr;
bool g_tried = false;
bool g_barriersSupported = false;
std::array<PointerBarrier, 4> g_barriers {};
bool g_confined = false;

// The display, opened once; null (logged once) without one.
Display* display()
{
    if (g_tried)
        return g_display;
    g_tried = true;
    const char* name = std::getenv("DISPLAY");
    if (name && *name)
        g_display = XOpenDisplay(nullptr);
    if (!g_display) {
        XLOGI("No X display: the cursor is neither confined nor moved by the player");
        return nullptr;
    }
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    g_barriersSupported = XFixesQueryExtension(g_display, &eventBase, &errorBase)
        && XFixesQueryVersion(g_display, &major, &minor) && major >= 5;
    if (!g_barriersSupported)
        XLOGI("The X server has no pointer barriers: the cursor is not confined");
    return g_display;
}

void release(Display* d)
{
    if (!g_confined)
        return;
    for (PointerBarrier barrier : g_barriers)
        XFixesDestroyPointerBarrier(d, barrier);
    g_confined = false;
}

} // namespace

int plrHostConfineCursor(const QRect* rect)
{
    std::lock_guard lock(g_lock);
    Display* d = display();
    if (!d)
        return XERR_NOSYS;
    release(d);
    if (rect && g_barriersSupported) {
        Window root = DefaultRootWindow(d);
        int left = rect->left(), top = rect->top(), right = rect->left() + rect->width() - 1,
            bottom = rect->top() + rect->height() - 1;
        // Into the rectangle first: a barrier only stops the pointer from crossing it.
        Window rootReturn, child;
        int x = 0, y = 0, wx, wy;
        unsigned mask;
        if (XQueryPointer(d, root, &rootReturn, &child, &x, &y, &wx, &wy, &mask)
            && (x < left || x > right || y < top || y > bottom))
            XWarpPointer(d, None, root, 0, 0, 0, 0, std::clamp(x, left, right), std::clamp(y, top, bottom));
        // clang-format off
        g_barriers = {
            XFixesCreatePointerBarrier(d, root, left, top, left, bottom + 1, BarrierPositiveX, 0, nullptr),
            XFixesCreatePointerBarrier(d, root, right + 1, top, right + 1, bottom + 1, BarrierNegativeX, 0, nullptr),
            XFixesCreatePointerBarrier(d, root, left, top, right + 1, top, BarrierPositiveY, 0, nullptr),
            XFixesCreatePointerBarrier(d, root, left, bottom + 1, right + 1, bottom + 1, BarrierNegativeY, 0, nullptr),
        };
        // clang-format on
        g_confined = true;
    }
    XFlush(d);
    return 0;
}

int plrHostWarpCursor(int x, int y)
{
    std::lock_guard lock(g_lock);
    Display* d = display();
    if (!d)
        return XERR_NOSYS;
    XWarpPointer(d, None, DefaultRootWindow(d), 0, 0, 0, 0, x, y);
    XFlush(d);
    return 0;
}
