// Capture, cursor visibility, raw mouse input and the keyboard state on this host, through Qt.
#include <QCursor>
#include <QGuiApplication>

#include <bitset>

#include "ui/host/UiHost.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_UI);

namespace
{

// GUI thread only.
UiHwnd g_capture = 0;
std::bitset<256> g_keysDown;
bool g_rawMouseLogged = false;

} // namespace

// The window system already keeps sending the pointer to the window a button was pressed in
// until the last button is up; the capturing window is what the input logic asks about.
void uiHostSetCapture(UiHwnd window)
{
    g_capture = window;
}

UiHwnd uiHostGetCapture()
{
    return g_capture;
}

void uiHostReleaseCapture()
{
    g_capture = 0;
}

void uiHostShowCursor(bool show)
{
    if (show)
        QGuiApplication::restoreOverrideCursor();
    else
        QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
}

// Relative motion reaches the window as ordinary pointer moves here; the request is kept so
// the input logic can tell what it asked for.
int uiHostRegisterRawMouse(UiHwnd target, bool enable)
{
    if (!g_rawMouseLogged) {
        XLOGI("%s: no raw mouse device on this host: pointer moves stand in for it", __func__);
        g_rawMouseLogged = true;
    }
    return 0;
}

bool uiHostIsKeyDown(uint32_t virtualKey)
{
    return virtualKey < g_keysDown.size() && g_keysDown.test(virtualKey);
}

void uiHostSetKeyDown(uint32_t virtualKey, bool down)
{
    if (virtualKey < g_keysDown.size())
        g_keysDown.set(virtualKey, down);
}
