// Waiting on an X server for its next event, and for what its root window shows (a window
// manager's announcement, a window mapped): the check runs first, then again after every event
// the root reports, never on a clock. Header-only, so the benchmarks share it with the tests.
#pragma once

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>
#include <functional>

namespace zqtest
{

// True once an event waits on the connection to be read; false when the deadline passes first.
inline bool waitForEvent(Display* display, std::chrono::steady_clock::time_point deadline)
{
    while (XPending(display) == 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd connection { ConnectionNumber(display), POLLIN, 0 };
        poll(&connection, 1, int(left.count()));
    }
    return true;
}

// True once check() holds; it runs first, then after each event of mask on the root window.
// The root's events are selected on a connection of its own before the first look, so a change
// cannot slip between a look and the wait. False when the limit passes first, or when the
// display cannot be opened (nullptr: $DISPLAY).
inline bool waitOnRoot(const char* displayName, long mask, const std::function<bool(Display*)>& check,
    std::chrono::milliseconds limit)
{
    Display* display = XOpenDisplay(displayName);
    if (!display)
        return false;
    XSelectInput(display, DefaultRootWindow(display), mask);
    XSync(display, False);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    bool found = check(display);
    while (!found && waitForEvent(display, deadline)) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
        }
        found = check(display);
    }
    XCloseDisplay(display);
    return found;
}

// Whether a window manager announces itself on the root window (_NET_SUPPORTING_WM_CHECK).
inline bool windowManagerAnnounced(Display* display)
{
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool found = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                           &type, &format, &count, &after, &data)
            == Success
        && count == 1;
    if (data)
        XFree(data);
    return found;
}

// Waits, at most the limit, until a window manager announces itself.
inline bool waitForWindowManager(const char* displayName, std::chrono::milliseconds limit)
{
    return waitOnRoot(displayName, PropertyChangeMask, windowManagerAnnounced, limit);
}

} // namespace zqtest
