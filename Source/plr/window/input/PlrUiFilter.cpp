// The main window's native event filter.
#include "plr/window/input/PlrUiFilter.h"

#include <QCursor>
#include <QQuickWindow>

#include <cstring>

#include "gcall/Gcall.h"
#include "imap/Imap.h"
#include "mns/Mns.h"
#include "plr/core/PlrContext.h"
#include "plr/window/PlrFrontEnd.h"
#include "plr/window/PlrUi.h"
#include "plr/window/input/PlrInputWindow.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_PLR);

namespace
{

// Hit codes of the resize band.
constexpr int HTLEFT = 10, HTRIGHT = 11, HTTOP = 12, HTTOPLEFT = 13, HTTOPRIGHT = 14, HTBOTTOM = 15,
              HTBOTTOMLEFT = 16, HTBOTTOMRIGHT = 17;

} // namespace

Qt::CursorShape plrCursorForHit(int hit)
{
    switch (hit) {
    case HTLEFT:
    case HTRIGHT:
        return Qt::SizeHorCursor;
    case HTTOP:
    case HTBOTTOM:
        return Qt::SizeVerCursor;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
        return Qt::SizeFDiagCursor;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
        return Qt::SizeBDiagCursor;
    default:
        return Qt::ArrowCursor;
    }
}

namespace
{

// GUI thread only: the main window's activation (WM_ACTIVATE) and whether a modal window blocks
// it (WM_ENABLE). The two come from different events in either order: the blocking alone decides
// whether the user's input may reach the guest, and key mapping runs only while both allow it.
struct MainWindowInput {
    bool active = false;
    bool blocked = false;
};
MainWindowInput g_mainInput; // GUI thread only

void unlockMouseCursor()
{
    if (plrCtx().gui.mouseCursorLocked)
        plrToggleMouseCursorLock();
}

// Key mapping pauses while the window is in the background, unless a macro plays or input is
// synchronised: those feed the mapping without the window.
void pauseKeyMapping(const char* why)
{
    unlockMouseCursor();
    const bool pause = !mnsIsPlayingOrSyncing();
    // Paused already (the window blocked, then left, or the reverse): a second pause would make
    // the paused state the one to resume.
    if (pause && imapGetState() != IMAP_STATE_OFF)
        imapEnable(false);
    XLOGI("%s: key mapping %s", why, pause ? "paused" : "kept for macros and synchronised input");
}

void onActivate(bool active)
{
    g_mainInput.active = active;
    if (!active) {
        pauseKeyMapping("Main window inactive");
        return;
    }
    // The window manager may activate the window under its modal window for a moment (a click
    // beside the question, a focus handed to a child window): the question still stands.
    if (g_mainInput.blocked) {
        XLOGI("Main window active under a modal window: key mapping stays paused");
        return;
    }
    imapEnable(true);
    XLOGI("Main window active: key mapping on");
}

void onEnable(bool enabled)
{
    if (g_mainInput.blocked == !enabled)
        return;
    g_mainInput.blocked = !enabled;
    if (!enabled) {
        // Buttons held on the game when the question came are let go as the user would, then
        // the engine holds back everything meant for the guest (the user's input, macros,
        // mirrored input, pads, the controls' timers) until the question goes; held keys and
        // every touch the guest holds are let go with it.
        plrInputWindowLetGo();
        imapHoldGuestInput(true);
        unlockMouseCursor();
        XLOGI("Main window blocked by a modal window: key mapping paused, guest input held");
        return;
    }
    imapHoldGuestInput(false);
    if (!g_mainInput.active && !mnsIsPlayingOrSyncing()) {
        XLOGI("Main window no longer blocked: key mapping waits for the window to be active");
        return;
    }
    imapEnable(true);
    XLOGI("Main window no longer blocked: key mapping on");
}

// The window system applies a size first; the guest's aspect is restored right after it.
void enforceSizeRule()
{
    QQuickWindow* window = plrCtx().objects.mainWindow;
    if (!window)
        return;
    const double dpr = plrDevicePixelRatio();
    int width = qRound(window->width() * dpr);
    int height = qRound(window->height() * dpr);
    int wantWidth = width, wantHeight = height;
    plrApplySizeRule(&wantWidth, &wantHeight);
    if (std::abs(wantWidth - width) <= 1 && std::abs(wantHeight - height) <= 1)
        return;
    plrPostToGuiQueued([wantWidth, wantHeight] {
        if (QQuickWindow* w = plrCtx().objects.mainWindow) {
            const double r = plrDevicePixelRatio();
            w->resize(qRound(wantWidth / r), qRound(wantHeight / r));
        }
    });
}

} // namespace

bool plrFilterMainWindowMessage(const UiMsg& msg)
{
    PlrMainContext& ctx = plrCtx();
    if (!ctx.objects.mainWindow || msg.hwnd != ctx.objects.mainWindowHandle)
        return false;
    switch (msg.message) {
    case WM_SIZE:
        if (msg.wParam == SIZE_RESTORED && !ctx.gui.fullscreen && !ctx.gui.windowMaximized)
            enforceSizeRule();
        else
            ctx.gui.resizeByWidth = false;
        plrPlaceInputWindow();
        return false;
    case WM_ACTIVATE:
        onActivate(uiLoWord(msg.wParam) != WA_INACTIVE);
        return false;
    case WM_ENABLE:
        onEnable(msg.wParam != 0);
        return false;
    case WM_SETFOCUS:
        plrSetInputWindowFocus();
        return false;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
        // Nothing in the main window takes keys: they are the guest's, also while the focus has
        // not moved on yet or the boot screen shows.
        return plrInputWindowTakeKey(msg);
    case WM_ACTIVATEAPP:
        imapEnableGamepadDetection(msg.wParam != 0);
        return false;
    case WM_MOUSEMOVE: {
        // The frameless window shows the resize cursor over its band.
        int hit = plrResizeHitTest(msg.ptX, msg.ptY);
        if (hit || ctx.objects.mainWindow->cursor().shape() != Qt::ArrowCursor)
            ctx.objects.mainWindow->setCursor(plrCursorForHit(hit));
        return false;
    }
    case WM_LBUTTONDOWN:
        return plrStartSystemResize(plrResizeHitTest(msg.ptX, msg.ptY));
    default:
        return false;
    }
}

bool plrMainWindowBlocked()
{
    return g_mainInput.blocked;
}

bool PlrNativeEventFilter::nativeEventFilter(const QByteArray& eventType, void* message, long* result)
{
    if (eventType != kUiMsgEventType || !message)
        return false;
    return plrFilterMainWindowMessage(*static_cast<const UiMsg*>(message));
}
