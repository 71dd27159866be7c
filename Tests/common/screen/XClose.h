// Closing a window from outside as a window manager's close button does, for the tests and the
// benchmarks (header-only: both link X11 themselves).
#pragma once

#include <X11/Xlib.h>

namespace zqtest
{

// Sends the window WM_DELETE_WINDOW (its client decides what closing means); false when the
// request could not be sent. The caller flushes or syncs the connection.
inline bool sendDeleteWindow(Display* display, Window window)
{
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    return XSendEvent(display, window, False, NoEventMask, &event) != 0;
}

} // namespace zqtest
