// The native input window: a child window over the guest display area of the main window that
// takes the user's keys, mouse, text and dropped files for the guest, and owns the mouse
// cursor's shape and position. GUI thread unless a function says otherwise.
#pragma once

#include <QRect>

#include <cstdint>

#include <string>

#include "plr/core/PlrContext.h"
#include "ui/host/UiWinMsg.h"

// Creates the window hidden as a child of parent at (x, y) with that size (physical pixels)
// and stores its handle in the context. 0, or -1 when it could not be created.
int plrCreateInputWindow(PlrWindowHandle parent, int x, int y, int width, int height);
PlrWindowHandle plrGetInputWindowHandle();
// Shows the window and opens it to dropped files (when the guest displays its first app).
void plrShowInputWindow();
bool plrInputWindowShown();
// Gives the window the keyboard focus.
void plrSetInputWindowFocus();
// Moves and resizes the window inside its parent (physical pixels).
void plrMoveInputWindow(int x, int y, int width, int height);
// The cursor over the window: the arrow, or the custom one when the app wants it. 0 or an XERR code.
int plrSetCustomMouseCursor(const std::string& style);
// Moves the cursor to a point of the window's client area (physical pixels). Any thread. 0 or
// an XERR code.
int plrSetMouseCursorPos(int x, int y);

// What WM_INPUT's lParam points at: one raw-input record as the window system delivered it.
struct PlrRawInput {
    const uint8_t* data = nullptr;
    uint32_t size = 0;
};

// The hit-test answer for a screen point (physical pixels): HTTRANSPARENT on the main window's
// resize band (so the main window is resized there), else 0 (the window's own point). Never
// transparent in full screen or with the cursor locked.
int plrInputWindowHitTest(int x, int y);

// The window procedure: what the window does with one message. True when the message was
// handled (returns 0); false for the default processing.
bool plrInputWindowProc(const UiMsg& msg);

// A key message the main window received: the main window hands its keys on to this window,
// as it hands on its focus. Until the guest's input is up (or this window shows) the keys are
// held, in their order and at most a few dozen; then they go through the procedure at once.
// True when taken (any key message, once this window exists).
bool plrInputWindowTakeKey(const UiMsg& msg);
// A modal window came: every mouse button still held on the window is released where the
// pointer was last, as if the user had let go there (the guest lifts its touch, a recording and
// synchronised instances see the release), and the capture ends.
void plrInputWindowLetGo();
// Sends the held keys through the procedure (once the guest's input is up or the window shows).
void plrInputWindowSendHeldKeys();

// ---- What the procedure asks of the window system (the host file implements them) ----------

// The window's rectangle on the screen and its parent's, physical pixels; empty before the
// window exists. Any thread.
QRect plrInputWindowScreenRect();
QRect plrInputWindowParentRect();
// The window's size as the window system has it (the pixels its pointer positions count in);
// empty before the window exists. GUI thread.
QSize plrInputWindowPixelSize();
// Resizes the window's first child window (the render library's output window), if any.
void plrInputWindowResizeChild(int width, int height);
// The main window's resize cursor for a point on its resize band (physical screen pixels), or
// the window's own cursor back (band false); and the main window's resize from that point.
void plrInputWindowShowResizeCursor(QPoint point, bool band);
void plrInputWindowResizeParent(QPoint point);
// Stops accepting dropped files.
void plrInputWindowStopDrops();
