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

void onActivate(bool active)
{
    PlrMainContext& ctx = plrCtx();
    if (active) {
        imapEnable(true);
        XLOGI("Main window active: key mapping on");
        return;
    }
    if (ctx.gui.mouseCursorLocked)
        plrToggleMouseCursorLock();
    // Key mapping pauses while the window is in the background, unless a macro plays or input
    // is synchronised: those feed the mapping without the window.
    const bool pause = !mnsIsPlayingOrSyncing();
    if (pause)
        imapEnable(false);
    XLOGI(
        "Main window inactive: key mapping %s", pause ? "paused" : "kept for macros and synchronised input");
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

bool PlrNativeEventFilter::nativeEventFilter(const QByteArray& eventType, void* message, long* result)
{
    if (eventType != kUiMsgEventType || !message)
        return false;
    return plrFilterMainWindowMessage(*static_cast<const UiMsg*>(message));
}
