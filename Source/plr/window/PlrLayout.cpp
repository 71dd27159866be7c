// The display layout on the real main window: placing the input window, the first and saved
// geometry, orientation, resize and bring-to-front requests, the resize band and the shake.
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>

#include <chrono>
#include <cmath>
#include <thread>

#include "conf/Conf.h"
#include "gr/Gr.h"
#include "imap/Imap.h"
#include "kmm/Kmm.h"
#include "plr/core/PlrContext.h"
#include "plr/core/PlrMainWindowCall.h"
#include "plr/window/PlrBackendCall.h"
#include "plr/window/PlrFrontEnd.h"
#include "plr/window/PlrGeometry.h"
#include "plr/window/PlrUi.h"
#include "plr/window/PlrWindowHooks.h"
#include "plr/window/input/PlrInputWindow.h"
#include "xpl/Xlog.h"

// Connects the arithmetic of PlrGeometry to the live main window, taking insets, aspect and window
// flags from the shared player context. Sizes are mostly computed in physical pixels and divided
// by the device pixel ratio before they go back to Qt. plrPlaceInputWindow is the common end of a
// layout change: it moves the native input window, then brings the input engine, the renderer and
// the key overlay in line with it. Context fields such as orientation and windowMaximized must be
// updated before it runs, because the display rectangle is computed from them. Bring-to-front,
// resize and shake requests post their window work to the GUI thread.
XLOG_MODULE(XLOG_MOD_PLR);

namespace
{

// Twenty steps of 30 ms make a shake last about 600 ms.
constexpr int kShakeSteps = 20;
constexpr auto kShakeStepTime = std::chrono::milliseconds(30);

// Read from the context on every call, so changed margins count from the next calculation on.
PlrInsets insets()
{
    const PlrMainContext& ctx = plrCtx();
    return { ctx.gui.glContainerLeft, ctx.gui.glContainerTop, ctx.gui.glContainerRight,
        ctx.gui.glContainerBottom };
}

double aspect()
{
    return double(plrCtx().gui.fbAspect);
}

// Each of the four values is rounded on its own: x 101 at ratio 1.5 becomes 152. Callers form the
// right edge as left() + width(), because QRect::right() is one less.
QRect physicalFrame(const QQuickWindow* window)
{
    const double dpr = plrDevicePixelRatio();
    return QRect(qRound(window->x() * dpr), qRound(window->y() * dpr), qRound(window->width() * dpr),
        qRound(window->height() * dpr));
}

// A saved screen that is no longer connected falls back to the primary one. The result is null
// only when there is no screen at all, so callers check it.
QScreen* screenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return QGuiApplication::primaryScreen();
}

} // namespace

// Gives 1 before the window exists, so callers can multiply and divide by it without a check.
double plrDevicePixelRatio()
{
    QQuickWindow* window = plrCtx().objects.mainWindow;
    return window ? window->devicePixelRatio() : 1.0;
}

int plrWidthForHeight(int height)
{
    return plrWidthForHeightWith(height, insets(), aspect(), plrDevicePixelRatio());
}

int plrHeightForWidth(int width)
{
    return plrHeightForWidthWith(width, insets(), aspect(), plrDevicePixelRatio());
}

// Without a main window all four results are 0, which plrReportDisplaySize takes as nothing to
// report.
void plrComputeDisplayRect(int* x, int* y, int* width, int* height)
{
    const PlrMainContext& ctx = plrCtx();
    PlrRect r;
    if (QQuickWindow* window = ctx.objects.mainWindow) {
        const QRect frame = physicalFrame(window);
        int screenWidth = 0, screenHeight = 0;
        if (QScreen* screen = window->screen()) {
            // Scaled to physical pixels because plrDisplayRectFor compares it with the display's
            // physical size.
            screenWidth = qRound(screen->geometry().width() * screen->devicePixelRatio());
            screenHeight = qRound(screen->geometry().height() * screen->devicePixelRatio());
        }
        r = plrDisplayRectFor(frame.width(), frame.height(), insets(), aspect(), plrDevicePixelRatio(),
            ctx.gui.fullscreen || ctx.gui.windowMaximized, screenWidth, screenHeight);
    }
    *x = r.x;
    *y = r.y;
    *width = r.width;
    *height = r.height;
}

void plrReportDisplaySize()
{
    // Clicks arrive in the input window's own pixels: the engine maps them against the size the
    // window system gave it, which the display's computed size may miss by a pixel at a ratio
    // that is no whole number.
    QSize size = plrInputWindowPixelSize();
    // Until the input window has a size of its own, the computed one stands in.
    if (size.isEmpty()) {
        int x, y, width, height;
        plrComputeDisplayRect(&x, &y, &width, &height);
        size = QSize(width, height);
    }
    // An empty size is not passed on; the engine keeps the last one it was given.
    if (size.width() > 0 && size.height() > 0)
        imapSetGlWindowParams(0, 0, size.width(), size.height());
}

// GUI thread. Call it after anything that changes the window's size, its state flags, the
// orientation or the aspect.
void plrPlaceInputWindow()
{
    PlrMainContext& ctx = plrCtx();
    if (!ctx.objects.mainWindow)
        return;
    int x, y, width, height;
    plrComputeDisplayRect(&x, &y, &width, &height);
    imapHandleOrientation(ctx.shared.orientation);
    // Both the interface and this entry of it may be missing; the rest of the layout goes on
    // without them.
    GrApi* api = grGetApi();
    if (api && api->setDisplayLayout)
        api->setDisplayLayout(1.0f, 1.0f, ctx.shared.orientation);
    // Must come before plrReportDisplaySize, which reads the size back from the input window.
    plrMoveInputWindow(x, y, width, height);
    // The input window's own resize message tells the engine only when its size changes; a
    // layout that keeps the size (the window shown at the place it was given hidden) or moves
    // to a screen of another scale would leave the engine with an older size.
    plrReportDisplaySize();
    // The hook and the overlay take logical pixels: a display 1500 physical pixels wide at ratio
    // 1.25 is handed over as 1200.
    const double dpr = plrDevicePixelRatio();
    if (const PlrWindowHooks hooks = plrWindowHooks(); hooks.setDisplayRect)
        hooks.setDisplayRect(
            ctx.gui.glContainerLeft, ctx.gui.glContainerTop, int(width / dpr), int(height / dpr));
    // The key overlay lies over the display: logical pixels, the display's offset inside the window.
    const int offsetX = int(x / dpr), offsetY = int(y / dpr);
    kmmOverlaySetOffset(offsetX, offsetY);
    // This position is on the desktop, unlike the offset above, so the window's own position,
    // already logical, is added.
    kmmOverlaySetGeometry(ctx.objects.mainWindow->x() + offsetX, ctx.objects.mainWindow->y() + offsetY,
        int(width / dpr), int(height / dpr));
}

// Needs the aspect and the insets in the context beforehand, since the window size is derived from
// them.
void plrRestoreGeometry()
{
    PlrMainContext& ctx = plrCtx();
    if (!ctx.objects.mainWindow)
        return;
    QScreen* screen = screenNamed(QString::fromStdString(confGetInstanceString("gl_win_screen")));
    if (!screen)
        return;
    // The saved position counts from this area's corner, so it still fits when the screen has
    // moved on the desktop.
    const QRect a = screen->availableGeometry();
    PlrSavedGeometry saved { confGetInstanceI32("gl_win_x"), confGetInstanceI32("gl_win_y"),
        confGetInstanceI32("gl_win_height") };
    PlrRect r = plrRestoredGeometry(saved, { a.x(), a.y(), a.width(), a.height() }, insets(),
        ctx.start.fbWidth, ctx.start.fbHeight, aspect(), ctx.gui.minimumWidth);
    // The result is already in device-independent pixels, the unit Qt takes here, so no ratio is
    // applied.
    ctx.objects.mainWindow->setPosition(r.x, r.y);
    ctx.objects.mainWindow->resize(r.width, r.height);
}

void plrSaveGeometry()
{
    PlrMainContext& ctx = plrCtx();
    QQuickWindow* window = ctx.objects.mainWindow;
    if (!window)
        return;
    // The controls editor lends the window its place and size beside the panel; the player's own
    // are those it gives back.
    QRect own = window->geometry();
    bool maximized = ctx.gui.windowMaximized;
    kmmPlayerOwnGeometry(&own, &maximized);
    // None of these states shows the window's normal size, so the keys saved earlier stay as they
    // are.
    if (maximized || ctx.gui.fullscreen || ctx.gui.windowMinimized)
        return;
    // The middle of the top edge decides which screen the window belongs to. If that point lies on
    // no screen, the window's own screen is used, then the primary one.
    QScreen* screen = QGuiApplication::screenAt(QPoint(own.x() + own.width() / 2, own.y()));
    if (!screen)
        screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect a = screen->availableGeometry();
    // Stores the display's corner, not the window's. With a left inset of 10, a window at 2000 on
    // an area starting at 1920 is saved as 90; restoring computes 1920 + 90 - 10 = 2000.
    const int x = ctx.gui.glContainerLeft + own.x() - a.x();
    const int y = ctx.gui.glContainerTop + own.y() - a.y();
    // The margins are left out, so the saved height is the display's alone. The width is not
    // saved, as restoring derives it from the aspect.
    const int height = own.height() - ctx.gui.glContainerBottom - ctx.gui.glContainerTop;
    confSetInstanceI32("gl_win_x", x);
    confSetInstanceI32("gl_win_y", y);
    confSetInstanceI32("gl_win_height", height);
    confSetInstanceString("gl_win_screen", screen->name().toStdString());
    XLOGFI("GEOMETRY_SAVED: screen:{} gl_win_x:{} gl_win_height:{}", screen->name().toStdString(), x, height);
    confCommit();
}

// The context is updated even without a window, so one restored later already gets the new aspect.
void plrApplyOrientation(int orientation)
{
    PlrMainContext& ctx = plrCtx();
    ctx.shared.orientation = orientation;
    // Odd orientations swap the sides: a 1600 x 900 guest has an aspect of 0.5625 in orientation
    // 1.
    ctx.gui.fbAspect = float(orientation % 2 ? plrSafeAspect(ctx.start.fbHeight, ctx.start.fbWidth)
                                             : plrSafeAspect(ctx.start.fbWidth, ctx.start.fbHeight));
    QQuickWindow* window = ctx.objects.mainWindow;
    if (!window)
        return;
    // The window keeps its size here; only the display is fitted anew inside it.
    if (ctx.gui.fullscreen || ctx.gui.windowMaximized) {
        plrPlaceInputWindow();
        return;
    }
    const QRect frame = physicalFrame(window);
    // A first width that ignores the insets: a 900 high frame at 0.5625 gives 506. The size rule
    // below brings width and height in line with insets and minimum width.
    const int newWidth = int(std::floor(float(frame.height()) * ctx.gui.fbAspect));
    int screenX = 0, screenWidth = frame.width();
    if (QScreen* screen = window->screen()) {
        screenX = screen->geometry().x();
        screenWidth = qRound(screen->geometry().width() * screen->devicePixelRatio());
    }
    // The size rule's result is the window's new size: the window is centred on that width,
    // so rotating there and back puts it where it was.
    int width = newWidth, height = frame.height();
    plrApplySizeRule(&width, &height);
    const int left = plrRotatedLeft(frame.left(), frame.left() + frame.width(), width, screenX, screenWidth);
    const double dpr = plrDevicePixelRatio();
    // Back to logical pixels for Qt. The top edge stays; only the left edge moves to keep the
    // centre.
    window->setGeometry(qRound(left / dpr), window->y(), qRound(width / dpr), qRound(height / dpr));
    plrPlaceInputWindow();
    // The input window has just moved, so a locked cursor must be confined to its new rectangle.
    if (ctx.gui.mouseCursorLocked)
        plrClipCursor(true);
}

void plrResizeWindow(int x, int y, int width, int height)
{
    // Every step touches the window or its state flags: all of it runs on the GUI thread.
    plrPostToGuiQueued([x, y, width, height] {
        PlrMainContext& ctx = plrCtx();
        QQuickWindow* window = ctx.objects.mainWindow;
        if (!window || !ctx.objects.plrBackend)
            return;
        // Fullscreen and maximized are left first, since the position and size below are meant for
        // a normal window. On the GUI thread plrCallBackend calls the slot directly when the
        // backend lives there, so it has run before the next flag is tested.
        if (ctx.gui.fullscreen)
            plrCallBackend("onFullscreenClicked");
        if (ctx.gui.windowMaximized)
            plrCallBackend("onRestoreClicked");
        int w = width;
        // A window that is currently taller than wide takes only the height from the request and
        // derives its width; otherwise the requested width is used as given.
        if (window->height() > 0 && double(window->width()) / double(window->height()) < 1.0)
            w = plrWidthForHeight(height);
        window->setPosition(x, y);
        window->resize(w, height);
    });
}

// Acts at once on the calling thread, unlike plrResizeWindow, so call it on the GUI thread.
void plrSetMainWindowGeometry(int x, int y, int width, int height)
{
    if (QQuickWindow* window = plrCtx().objects.mainWindow) {
        window->setPosition(x, y);
        window->resize(width, height);
    }
}

// Returns whether the window was maximized. The flag changes before the call, so a layout made
// during it no longer fits the display as for a maximized window.
bool plrShowNormal()
{
    PlrMainContext& ctx = plrCtx();
    bool was = ctx.gui.windowMaximized;
    ctx.gui.windowMaximized = false;
    plrCallMainWindow("fUiShowNormal");
    return was;
}

void plrShowMaximized()
{
    plrCtx().gui.windowMaximized = true;
    plrCallMainWindow("fUiShowMaximized");
}

// Any thread may ask. The handle returns without waiting for the window to reach the front.
std::uintptr_t plrBringCurrentWindowToFront()
{
    PlrMainContext& ctx = plrCtx();
    {
        std::lock_guard lock(ctx.locked.stateLock);
        // Cleared even while stopping; from here on showPopup shows dialogs again instead of
        // running the close action at once.
        ctx.shared.hidden = false;
        if (ctx.locked.state == Stopping) {
            XLOGI("Player on stopping state, ignore PLR_OP_BRING_TO_FRONT request");
            return ctx.objects.mainWindowHandle;
        }
    }
    // The lock's block has ended, so the posted work does not run under stateLock.
    plrPostToGui([] {
        PlrMainContext& c = plrCtx();
        QQuickWindow* window = c.objects.mainWindow;
        if (!window || !c.objects.plrBackend)
            return;
        // Only the first state that applies is handled, so a window flagged both maximized and
        // minimized takes the first branch and keeps its minimized flag.
        if (c.gui.windowMaximized) {
            plrCallBackend("onRestoreClicked");
        } else if (c.gui.windowMinimized) {
            c.gui.windowMinimized = false;
            plrCallBackend("onRestoreClicked");
        } else if (c.gui.fullscreen) {
            plrCallBackend("onFullscreenClicked");
        } else {
            window->show();
        }
        window->raise();
        window->requestActivate();
    });
    return ctx.objects.mainWindowHandle;
}

// The caller sleeps through the whole shake, so it belongs on a thread other than the GUI thread.
// Only the input window moves; the main window stays put.
void plrShakeWindow()
{
    QQuickWindow* window = plrCtx().objects.mainWindow;
    QScreen* screen = window ? window->screen() : nullptr;
    // Four logical pixels: 4 physical ones at ratio 1, 6 at 1.5.
    const int step = int((screen ? screen->devicePixelRatio() : 1.0) * 4.0);
    for (int i = 0; i < kShakeSteps; ++i) {
        const auto posted = std::chrono::steady_clock::now();
        const int offset = i % 2 == 0 ? step : -step;
        plrPostToGui([offset] {
            // The true place is computed anew at each step, so offsets do not add up and a window
            // moved meanwhile is followed.
            int x, y, width, height;
            plrComputeDisplayRect(&x, &y, &width, &height);
            plrMoveInputWindow(x + offset, y, width, height);
        });
        // Counted from before the post, so the time posting takes is part of the 30 ms.
        std::this_thread::sleep_until(posted + kShakeStepTime);
    }
    // The last step leaves the input window off its place; a full layout puts it back.
    plrPostToGui(plrPlaceInputWindow);
}

// Takes a point in physical screen pixels. A fullscreen or maximized window has no resize band.
int plrResizeHitTest(int screenX, int screenY)
{
    PlrMainContext& ctx = plrCtx();
    QQuickWindow* window = ctx.objects.mainWindow;
    if (!window || ctx.gui.fullscreen || ctx.gui.windowMaximized)
        return 0;
    const QRect frame = physicalFrame(window);
    // Starts from the current value because a miss does not set it. After a hit, the stored flag
    // tells plrApplySizeRule which side drives the resize.
    bool widthDriven = ctx.gui.resizeByWidth;
    int hit = plrHitTestFor(screenX, screenY, frame.left(), frame.top(), frame.left() + frame.width(),
        frame.top() + frame.height(), ctx.gui.resizeBorder, &widthDriven);
    ctx.gui.resizeByWidth = widthDriven;
    return hit;
}

// hit is a code from plrResizeHitTest; 0 or an unknown code starts nothing and returns false.
bool plrStartSystemResize(int hit)
{
    QQuickWindow* window = plrCtx().objects.mainWindow;
    if (!window || hit == 0)
        return false;
    Qt::Edges edges;
    switch (hit) {
    case 10:
        edges = Qt::LeftEdge;
        break;
    case 11:
        edges = Qt::RightEdge;
        break;
    case 12:
        edges = Qt::TopEdge;
        break;
    case 13:
        edges = Qt::TopEdge | Qt::LeftEdge;
        break;
    case 14:
        edges = Qt::TopEdge | Qt::RightEdge;
        break;
    case 15:
        edges = Qt::BottomEdge;
        break;
    case 16:
        edges = Qt::BottomEdge | Qt::LeftEdge;
        break;
    case 17:
        edges = Qt::BottomEdge | Qt::RightEdge;
        break;
    default:
        return false;
    }
    // A window manager that cannot resize for us leaves the window as it is.
    return window->startSystemResize(edges);
}

// Corrects a proposed physical size in place. The minimum width is kept in logical pixels and
// scaled first: 400 at ratio 1.25 becomes 500.
void plrApplySizeRule(int* width, int* height)
{
    const PlrMainContext& ctx = plrCtx();
    const double dpr = plrDevicePixelRatio();
    plrSizeRuleFor(width, height, ctx.gui.resizeByWidth, int(std::lround(dpr * ctx.gui.minimumWidth)),
        insets(), aspect(), dpr);
}
