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
#include "plr/PlrBackend.h"
#include "plr/PlrContext.h"
#include "plr/PlrFrontEnd.h"
#include "plr/PlrGeometry.h"
#include "plr/PlrUi.h"
#include "xpl/Xlog.h"

// Keeps the main window and the input window inside it in step with the guest display. The
// geometry helpers do the arithmetic; the code here feeds them the insets, aspect and flags of the
// shared player context and applies their results. Changes of orientation and the end of a shake
// lead to plrPlaceInputWindow, which also updates the renderer, backend and key overlay. Qt's
// window geometry is in logical pixels while the display rectangle is in physical ones, so values
// are converted on the way. Resize, bring-to-front and shake requests post their window work to
// the GUI thread.
XLOG_MODULE(XLOG_MOD_PLR);

namespace
{

// 20 steps of 30 ms make a shake of about 600 ms.
constexpr int kShakeSteps = 20;
constexpr auto kShakeStepTime = std::chrono::milliseconds(30);

PlrInsets insets()
{
    const PlrMainContext& ctx = plrCtx();
    return { ctx.glContainerLeft, ctx.glContainerTop, ctx.glContainerRight, ctx.glContainerBottom };
}

double aspect()
{
    return double(plrCtx().fbAspect);
}

// The window's frame in physical pixels. Each value is rounded on its own: at a ratio of 1.5, a
// width of 801 gives 1201.5 and becomes 1202.
QRect physicalFrame(const QQuickWindow* window)
{
    const double dpr = plrDevicePixelRatio();
    return QRect(qRound(window->x() * dpr), qRound(window->y() * dpr), qRound(window->width() * dpr),
        qRound(window->height() * dpr));
}

// A saved screen may since have been unplugged or renamed; the primary screen then takes its
// place. The result is null when there is no screen at all.
QScreen* screenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return QGuiApplication::primaryScreen();
}

} // namespace

double plrDevicePixelRatio()
{
    QQuickWindow* window = plrCtx().mainWindow;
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

// Writes the display's rectangle inside the window in physical pixels. Without a window the
// outputs are those of a default PlrRect.
void plrComputeDisplayRect(int* x, int* y, int* width, int* height)
{
    const PlrMainContext& ctx = plrCtx();
    PlrRect r;
    if (QQuickWindow* window = ctx.mainWindow) {
        const QRect frame = physicalFrame(window);
        int screenWidth = 0, screenHeight = 0;
        if (QScreen* screen = window->screen()) {
            screenWidth = qRound(screen->geometry().width() * screen->devicePixelRatio());
            screenHeight = qRound(screen->geometry().height() * screen->devicePixelRatio());
        }
        r = plrDisplayRectFor(frame.width(), frame.height(), insets(), aspect(), plrDevicePixelRatio(),
            ctx.fullscreen || ctx.windowMaximized, screenWidth, screenHeight);
    }
    *x = r.x;
    *y = r.y;
    *width = r.width;
    *height = r.height;
}

void plrPlaceInputWindow()
{
    PlrMainContext& ctx = plrCtx();
    if (!ctx.mainWindow)
        return;
    int x, y, width, height;
    plrComputeDisplayRect(&x, &y, &width, &height);
    imapHandleOrientation(ctx.orientation);
    GrApi* api = grGetApi();
    // The renderer may not be loaded, or may lack this entry; the placement goes on without it.
    if (api && api->setDisplayLayout)
        api->setDisplayLayout(1.0f, 1.0f, ctx.orientation);
    plrMoveInputWindow(x, y, width, height);
    // From here on the physical results are divided by the ratio and truncated: at 1.5, a width of
    // 1921 becomes 1280.
    const double dpr = plrDevicePixelRatio();
    if (ctx.plrBackend)
        ctx.plrBackend->setGlWinRect(
            ctx.glContainerLeft, ctx.glContainerTop, int(width / dpr), int(height / dpr));
    // The key overlay lies over the display: logical pixels, the display's offset inside the window.
    const int offsetX = int(x / dpr), offsetY = int(y / dpr);
    kmmOverlaySetOffset(offsetX, offsetY);
    // The overlay is positioned on the desktop, so the window's own position is added to the
    // offset inside it.
    kmmOverlaySetGeometry(
        ctx.mainWindow->x() + offsetX, ctx.mainWindow->y() + offsetY, int(width / dpr), int(height / dpr));
}

void plrRestoreGeometry()
{
    PlrMainContext& ctx = plrCtx();
    if (!ctx.mainWindow)
        return;
    QScreen* screen = screenNamed(QString::fromStdString(confGetInstanceString("gl_win_screen")));
    if (!screen)
        return;
    const QRect a = screen->availableGeometry();
    // These are the values plrSaveGeometry wrote: relative to the screen's available area, and
    // describing the display without the insets around it.
    PlrSavedGeometry saved { confGetInstanceI32("gl_win_x"), confGetInstanceI32("gl_win_y"),
        confGetInstanceI32("gl_win_height") };
    PlrRect r = plrRestoredGeometry(saved, { a.x(), a.y(), a.width(), a.height() }, insets(), ctx.fbWidth,
        ctx.fbHeight, aspect(), ctx.minimumWidth);
    ctx.mainWindow->setPosition(r.x, r.y);
    ctx.mainWindow->resize(r.width, r.height);
}

void plrSaveGeometry()
{
    PlrMainContext& ctx = plrCtx();
    QQuickWindow* window = ctx.mainWindow;
    // A maximized, fullscreen or minimized window is not saved, so the last normal geometry stays
    // in the configuration.
    if (!window || ctx.windowMaximized || ctx.fullscreen || ctx.windowMinimized)
        return;
    // A window lying across two screens belongs to the one that holds the middle of its top edge.
    QScreen* screen = QGuiApplication::screenAt(window->mapToGlobal(QPoint(window->width() / 2, 0)));
    if (!screen)
        screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect a = screen->availableGeometry();
    // Relative to the screen: a window at 2020 with a left inset of 4, on a screen whose available
    // area starts at 1920, is saved as 104.
    const int x = ctx.glContainerLeft + window->x() - a.x();
    const int y = ctx.glContainerTop + window->y() - a.y();
    const int height = window->height() - ctx.glContainerBottom - ctx.glContainerTop;
    confSetInstanceI32("gl_win_x", x);
    confSetInstanceI32("gl_win_y", y);
    confSetInstanceI32("gl_win_height", height);
    confSetInstanceString("gl_win_screen", screen->name().toStdString());
    XLOGFI("GEOMETRY_SAVED: screen:{} gl_win_x:{} gl_win_height:{}", screen->name().toStdString(), x, height);
    confCommit();
}

void plrApplyOrientation(int orientation)
{
    PlrMainContext& ctx = plrCtx();
    ctx.orientation = orientation;
    // An odd orientation swaps the sides: a 1600 by 900 framebuffer then has an aspect of 0.5625.
    // This must be set before the sizes below are computed, since they read it.
    ctx.fbAspect = float(orientation % 2 ? plrSafeAspect(ctx.fbHeight, ctx.fbWidth)
                                         : plrSafeAspect(ctx.fbWidth, ctx.fbHeight));
    QQuickWindow* window = ctx.mainWindow;
    if (!window)
        return;
    // A window that fills the screen keeps its frame; only the display inside it is placed anew.
    if (ctx.fullscreen || ctx.windowMaximized) {
        plrPlaceInputWindow();
        return;
    }
    const QRect frame = physicalFrame(window);
    const int newWidth = int(std::floor(float(frame.height()) * ctx.fbAspect));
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
    // The top edge stays where it is and is already logical; the other three values are physical
    // and are divided back.
    window->setGeometry(qRound(left / dpr), window->y(), qRound(width / dpr), qRound(height / dpr));
    plrPlaceInputWindow();
    if (ctx.mouseCursorLocked)
        plrClipCursor(true);
}

void plrResizeWindow(int x, int y, int width, int height)
{
    // Every step touches the window or its state flags: all of it runs on the GUI thread.
    plrPostToGuiQueued([x, y, width, height] {
        PlrMainContext& ctx = plrCtx();
        QQuickWindow* window = ctx.mainWindow;
        if (!window || !ctx.plrBackend)
            return;
        // Both states are left before the new geometry is set, as it is meant for a normal window.
        if (ctx.fullscreen)
            ctx.plrBackend->onFullscreenClicked();
        if (ctx.windowMaximized)
            ctx.plrBackend->onRestoreClicked();
        int w = width;
        // A window narrower than it is high takes its width from the requested height, and the
        // requested width is ignored. The height test prevents a division by zero.
        if (window->height() > 0 && double(window->width()) / double(window->height()) < 1.0)
            w = plrWidthForHeight(height);
        window->setPosition(x, y);
        window->resize(w, height);
    });
}

// Touches the window directly, unlike plrResizeWindow, so it must be called on the GUI thread.
void plrSetMainWindowGeometry(int x, int y, int width, int height)
{
    if (QQuickWindow* window = plrCtx().mainWindow) {
        window->setPosition(x, y);
        window->resize(width, height);
    }
}

bool plrShowNormal()
{
    PlrMainContext& ctx = plrCtx();
    bool was = ctx.windowMaximized;
    // Cleared before the QML call, so a placement that call triggers already sees a normal window.
    // The old value is returned to the caller.
    ctx.windowMaximized = false;
    plrCallMainWindow("fUiShowNormal");
    return was;
}

void plrShowMaximized()
{
    plrCtx().windowMaximized = true;
    plrCallMainWindow("fUiShowMaximized");
}

std::uintptr_t plrBringCurrentWindowToFront()
{
    PlrMainContext& ctx = plrCtx();
    {
        std::lock_guard lock(ctx.stateLock);
        // Cleared even when the player is stopping and the rest of the request is ignored.
        ctx.hidden = false;
        if (ctx.state == Stopping) {
            XLOGI("Player on stopping state, ignore PLR_OP_BRING_TO_FRONT request");
            return ctx.mainWindowHandle;
        }
    }
    // Posted after the lock is released, so no window or backend call runs while the state is
    // locked.
    plrPostToGui([] {
        PlrMainContext& c = plrCtx();
        QQuickWindow* window = c.mainWindow;
        if (!window || !c.plrBackend)
            return;
        if (c.windowMaximized) {
            c.plrBackend->onRestoreClicked();
        } else if (c.windowMinimized) {
            c.windowMinimized = false;
            c.plrBackend->onRestoreClicked();
        } else if (c.fullscreen) {
            c.plrBackend->onFullscreenClicked();
        } else {
            window->show();
        }
        window->raise();
        window->requestActivate();
    });
    return ctx.mainWindowHandle;
}

// Sleeps in the calling thread for the whole shake. Called on the GUI thread, it would hold up the
// window's own events.
void plrShakeWindow()
{
    QQuickWindow* window = plrCtx().mainWindow;
    QScreen* screen = window ? window->screen() : nullptr;
    // Four logical pixels in physical ones: 6 at a ratio of 1.5.
    const int step = int((screen ? screen->devicePixelRatio() : 1.0) * 4.0);
    for (int i = 0; i < kShakeSteps; ++i) {
        const auto posted = std::chrono::steady_clock::now();
        const int offset = i % 2 == 0 ? step : -step;
        plrPostToGui([offset] {
            int x, y, width, height;
            // The resting place is computed anew for each step, so the offsets swing around it and
            // never add up.
            plrComputeDisplayRect(&x, &y, &width, &height);
            plrMoveInputWindow(x + offset, y, width, height);
        });
        // Counted from before the post, so the time spent posting is part of the 30 ms.
        std::this_thread::sleep_until(posted + kShakeStepTime);
    }
    // The last step leaves the input window one step to the left; this puts it back.
    plrPostToGui(plrPlaceInputWindow);
}

int plrResizeHitTest(int screenX, int screenY)
{
    PlrMainContext& ctx = plrCtx();
    QQuickWindow* window = ctx.mainWindow;
    if (!window || ctx.fullscreen || ctx.windowMaximized)
        return 0;
    const QRect frame = physicalFrame(window);
    // Passed in with its last value and stored again after the test, because plrApplySizeRule
    // reads it to know which side drives the resize.
    bool widthDriven = ctx.resizeByWidth;
    int hit = plrHitTestFor(screenX, screenY, frame.left(), frame.top(), frame.left() + frame.width(),
        frame.top() + frame.height(), ctx.resizeBorder, &widthDriven);
    ctx.resizeByWidth = widthDriven;
    return hit;
}

bool plrStartSystemResize(int hit)
{
    QQuickWindow* window = plrCtx().mainWindow;
    // 0 is what plrResizeHitTest returns when no resize applies.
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

// Corrects both sizes in place, in physical pixels. The minimum width is kept in logical pixels
// and scaled first: 400 becomes 600 at a ratio of 1.5.
void plrApplySizeRule(int* width, int* height)
{
    const PlrMainContext& ctx = plrCtx();
    const double dpr = plrDevicePixelRatio();
    plrSizeRuleFor(
        width, height, ctx.resizeByWidth, int(std::lround(dpr * ctx.minimumWidth)), insets(), aspect(), dpr);
}
