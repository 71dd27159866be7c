// The player window's size and place when the controls editor opens beside it: the game area
// and the editor panel fit the screen that holds the window's centre; an editor window kept
// inside its screen's available area.
#include "kmm/editor/KmmWindowPlace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <cmath>

#include "kmm/Kmm.h"
#include "kmm/KmmSeams.h"
#include "kmm/editor/KmmEditor.h"
#include "ui/Ui.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_KMM);

namespace
{

constexpr int kEditorPanelWidth = 226;
constexpr int kChrome = 34;
constexpr int kLeft = 1, kRight = 33, kTop = 33, kBottom = 1;

// GUI thread only.
QRect g_savedGeometry;
bool g_wasMaximized = false;

} // namespace

QRect kmmEditorWindowPlacement(const QRect& available, double dpr, const QRect& window)
{
    if (!(dpr > 0))
        dpr = 1.0;
    const double ax = available.x() * dpr, ay = available.y() * dpr;
    const double aw = available.width() * dpr, ah = available.height() * dpr;
    const double right = ax + aw, bottom = ay + ah;
    // A window no larger than its chrome has no game area to keep the shape of.
    const double gameWidth = window.width() - kChrome, gameHeight = window.height() - kChrome;
    const double aspect = gameWidth > 0 && gameHeight > 0 ? gameWidth / gameHeight : 16.0 / 9.0;
    double W = (available.width() - kEditorPanelWidth) * dpr;
    double H = uiWindowHeightForWidth(W, kLeft, kRight, kTop, kBottom, aspect, dpr);
    if (H > ah) {
        H = ah;
        W = uiWindowWidthForHeight(ah, kLeft, kRight, kTop, kBottom, aspect, dpr);
    }
    const double px = window.x() * dpr, py = window.y() * dpr;
    XLOGFI("PLR x:Y= {}:{} width:height: {}:{}", px, py, W, H);
    const double maxX = right - (kEditorPanelWidth * dpr + W);
    double X = px > ax ? px : ax;
    if (X > maxX)
        X = maxX;
    const double maxY = bottom - H;
    double Y = py > ay ? py : ay;
    if (Y > maxY)
        Y = maxY;
    XLOGFI("PLR-> recalculate x:Y= {}:{} width:height: {}:{}", X, Y, W, H);
    return QRect(int(X / dpr), int(Y / dpr), int(W / dpr), int(H / dpr));
}

QRect kmmInsideArea(const QRect& available, const QRect& window)
{
    QRect placed = window;
    if (placed.right() > available.right())
        placed.moveRight(available.right());
    if (placed.bottom() > available.bottom())
        placed.moveBottom(available.bottom());
    if (placed.left() < available.left())
        placed.moveLeft(available.left());
    if (placed.top() < available.top())
        placed.moveTop(available.top());
    return placed;
}

void kmmKeepOnScreen(QWindow* window)
{
    if (!window)
        return;
    const QRect geometry = window->geometry();
    QScreen* screen = QGuiApplication::screenAt(geometry.center());
    if (!screen)
        screen = window->screen();
    if (!screen)
        return;
    const QRect placed = kmmInsideArea(screen->availableGeometry(), geometry);
    if (placed.topLeft() != geometry.topLeft())
        window->setPosition(placed.topLeft());
}

void kmmWindowResize()
{
    auto* window = qobject_cast<QWindow*>(kmmGetRootObject());
    if (!window)
        return;
    const KmmPlayerWindowCalls& calls = kmmPlayerWindowCalls();
    g_wasMaximized = calls.showNormal ? calls.showNormal() : false;
    // What the editor's close puts back, also when the window is left where it is.
    g_savedGeometry = QRect(window->x(), window->y(), window->width(), window->height());
    QScreen* screen
        = QGuiApplication::screenAt(window->mapToGlobal(QPoint(window->width() / 2, window->height() / 2)));
    if (!screen) {
        // Wholly off every screen: the window is left where it is.
        XLOGW("%s: no screen holds the player window's centre, not placed", __func__);
        return;
    }
    const QRect available = screen->availableGeometry();
    const double dpr = screen->devicePixelRatio() > 0 ? screen->devicePixelRatio() : 1.0;
    XLOGFI("screen {} x:Y= {}:{} width:height: {}:{} scale factor: {}", screen->name().toStdString(),
        available.x() * dpr, available.y() * dpr, available.width() * dpr, available.height() * dpr, dpr);
    const QRect placed = kmmEditorWindowPlacement(available, dpr, g_savedGeometry);
    if (calls.setGeometry)
        calls.setGeometry(placed.x(), placed.y(), placed.width(), placed.height());
}

QRect kmmSavedPlayerGeometry()
{
    return g_savedGeometry;
}

bool kmmPlayerWasMaximized()
{
    return g_wasMaximized;
}

bool kmmPlayerOwnGeometry(QRect* geometry, bool* maximized)
{
    if (!kmmEditorGetWindow())
        return false;
    *geometry = g_savedGeometry;
    *maximized = g_wasMaximized;
    return true;
}
