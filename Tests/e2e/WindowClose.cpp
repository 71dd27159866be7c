// Windows of the player closed from outside the way window systems and tools close them.
#include "WindowClose.h"

#include <X11/Xlib.h>

#include <functional>

#include "common/screen/XClose.h"

namespace e2e
{

namespace
{

bool onDisplay(const QString& window, const std::function<bool(Display*, Window)>& act)
{
    bool ok = false;
    const Window id = window.toULong(&ok);
    if (!ok || id == 0)
        return false;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const bool done = act(display, id);
    XSync(display, False);
    XCloseDisplay(display);
    return done;
}

} // namespace

bool askToClose(const QString& window)
{
    return onDisplay(
        window, [](Display* display, Window id) { return zqtest::sendDeleteWindow(display, id); });
}

bool destroyWindow(const QString& window)
{
    return onDisplay(window, [](Display* display, Window id) { return XDestroyWindow(display, id) != 0; });
}

} // namespace e2e
