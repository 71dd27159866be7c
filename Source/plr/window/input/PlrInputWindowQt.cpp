// The input window on this host: a child QWindow of the main window whose events reach the
// window procedure through the UI module's one translator.
#include <QCursor>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodQueryEvent>
#include <QMutex>
#include <QPixmap>
#include <QPointer>
#include <QWindow>
#include <qpa/qplatformwindow.h>

#include "conf/Conf.h"
#include "imap/Imap.h"
#include "imap/ImapSeams.h"
#include "plr/window/PlrGeometry.h"
#include "plr/window/PlrUi.h"
#include "plr/window/input/PlrCursor.h"
#include "plr/window/input/PlrIme.h"
#include "plr/window/input/PlrInputWindow.h"
#include "plr/window/input/PlrUiFilter.h"
#include "ui/input/UiMsgTranslator.h"
#include "utl/Utl.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_PLR);

namespace
{

// The rectangles other threads read (cursor placement from the input mapper's threads).
QMutex g_rectLock;
QRect g_windowRect, g_parentRect;

QRect physical(const QRect& rect, qreal dpr)
{
    return QRect(qRound(rect.x() * dpr), qRound(rect.y() * dpr), qRound(rect.width() * dpr),
        qRound(rect.height() * dpr));
}

// The size the window system gave the window, which pointer positions are measured in: at a
// ratio that is no whole number, the logical size scaled back may miss it by a pixel.
QSize pixelSize(const QWindow* window)
{
    if (const QPlatformWindow* platform = window->handle())
        return platform->geometry().size();
    return window->size() * window->devicePixelRatio();
}

class PlrInputWindowQt : public QWindow
{
public:
    explicit PlrInputWindowQt(QWindow* parent)
        : QWindow(parent)
    {
        // The render library draws into this window with a raster backing store.
        setSurfaceType(QSurface::RasterSurface);
        setObjectName("plrNativeInputWindow");
        setTitle("plrNativeInputWindow");
        setCursor(Qt::ArrowCursor);
        parent->installEventFilter(this);
    }

    void setCandidate(QPoint point)
    {
        candidate_ = point;
        if (QGuiApplication::focusWindow() == this)
            QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle | Qt::ImEnabled);
    }

    void refreshRects()
    {
        qreal dpr = devicePixelRatio();
        const QPoint origin = mapToGlobal(QPoint(0, 0));
        QWindow* top = parent();
        QRect parentRect = top ? top->geometry() : QRect();
        QMutexLocker lock(&g_rectLock);
        g_windowRect = QRect(QPoint(qRound(origin.x() * dpr), qRound(origin.y() * dpr)), pixelSize(this));
        g_parentRect = physical(parentRect, dpr);
    }

protected:
    bool event(QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::InputMethodQuery:
            answerInputMethod(static_cast<QInputMethodQueryEvent*>(event));
            return true;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Expose:
            refreshRects();
            break;
        default:
            break;
        }
        return QWindow::event(event);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            refreshRects();
        // The main window hands its focus on to this window whenever it gets it, also when a
        // press on it (the side bar) activated it. Qt Quick drops the mouse grab of a window
        // about to lose the focus: the held press would be cancelled and its click never come.
        // The release still reaches the main window, so the press is left to end there.
        if (event->type() == QEvent::FocusAboutToChange && QGuiApplication::mouseButtons() != Qt::NoButton)
            return true;
        return false;
    }

private:
    // The input method composes only for a guest text field under its standard input method;
    // its candidates show where the guest's text cursor is.
    void answerInputMethod(QInputMethodQueryEvent* query)
    {
        if (query->queries() & Qt::ImEnabled)
            query->setValue(Qt::ImEnabled, imapGetState() == IMAP_STATE_TEXT);
        if (query->queries() & Qt::ImCursorRectangle) {
            qreal dpr = devicePixelRatio();
            query->setValue(Qt::ImCursorRectangle, QRectF(candidate_.x() / dpr, candidate_.y() / dpr, 1, 1));
        }
        if (query->queries() & Qt::ImHints)
            query->setValue(Qt::ImHints, int(Qt::ImhNone));
        query->accept();
    }

    QPoint candidate_;
};

// GUI thread only.
QPointer<PlrInputWindowQt> g_window;

// An in-process window with that native id, without creating native windows on the way.
QWindow* windowOf(PlrWindowHandle handle)
{
    for (QWindow* w : QGuiApplication::allWindows())
        if (w->handle() && w->winId() == handle)
            return w;
    return nullptr;
}

} // namespace

int plrCreateInputWindow(PlrWindowHandle parent, int x, int y, int width, int height)
{
    QWindow* top = parent ? windowOf(parent) : nullptr;
    if (!top) {
        XLOGE("%s: CreateWindowEx() failed: GetLastError() = %d\n", "plrCreateInputWindow", 1400);
        return -1;
    }
    auto* window = new PlrInputWindowQt(top);
    qreal dpr = top->devicePixelRatio();
    window->setGeometry(qRound(x / dpr), qRound(y / dpr), qRound(width / dpr), qRound(height / dpr));
    window->create();
    g_window = window;
    PlrWindowHandle handle = window->winId();
    plrCtx().gui.inputWindowHandle = handle;
    uiSetWindowProc(handle, plrInputWindowProc);
    QObject::connect(window, &QObject::destroyed, [handle] {
        uiSetWindowProc(handle, nullptr);
        uiDragAcceptFiles(handle, false);
        if (plrCtx().gui.inputWindowHandle == handle)
            plrCtx().gui.inputWindowHandle = 0;
    });
    window->refreshRects();
    // The input mapper shows, hides, confines and moves the cursor over the display through the
    // window, and takes raw mouse input there (the looking and panning controls).
    ImapFrontEndHooks hooks = imapFrontEndHooks();
    hooks.showCursor = plrShowCursor;
    hooks.enableRawMouseInput = plrEnableRawMouseInput;
    hooks.clipCursor = plrClipCursor;
    hooks.setCursorPos = [](int x, int y) { plrSetMouseCursorPos(x, y); };
    imapSetFrontEndHooks(hooks);
    return 0;
}

PlrWindowHandle plrGetInputWindowHandle()
{
    return plrCtx().gui.inputWindowHandle;
}

void plrShowInputWindow()
{
    if (!g_window)
        return;
    g_window->show();
    uiDragAcceptFiles(g_window->winId(), true);
}

bool plrInputWindowShown()
{
    return g_window && g_window->isVisible();
}

namespace
{

// The modal window that keeps the focus from the main window: one of the whole application, or
// one the main window owns; none when the main window takes input.
QWindow* modalWindowOver(QWindow* top)
{
    QWindow* modal = QGuiApplication::modalWindow();
    if (!modal || !top || modal == top)
        return nullptr;
    if (modal->modality() == Qt::ApplicationModal)
        return modal;
    for (QWindow* owner = modal->transientParent(); owner; owner = owner->transientParent())
        if (owner == top)
            return modal;
    return nullptr;
}

} // namespace

void plrSetInputWindowFocus()
{
    if (!g_window || !g_window->isVisible())
        return;
    // The focus set on a child window goes past the window manager: under a modal window (the
    // close question) it would make the main window the active one over it, and a click meant for
    // the question would reach the guest. The modal window keeps the focus; the hand-over comes
    // again when the main window gets the focus back after it.
    if (QWindow* modal = modalWindowOver(g_window->parent())) {
        XLOGI("Input window focus: left to the modal window \"%s\"", qPrintable(modal->title()));
        modal->requestActivate();
        return;
    }
    g_window->requestActivate();
}

void plrMoveInputWindow(int x, int y, int width, int height)
{
    if (!g_window)
        return;
    qreal dpr = g_window->devicePixelRatio();
    g_window->setGeometry(qRound(x / dpr), qRound(y / dpr), qRound(width / dpr), qRound(height / dpr));
    g_window->refreshRects();
    g_window->requestUpdate();
}

QSize plrInputWindowPixelSize()
{
    return g_window ? pixelSize(g_window) : QSize();
}

QRect plrInputWindowScreenRect()
{
    QMutexLocker lock(&g_rectLock);
    return g_windowRect;
}

QRect plrInputWindowParentRect()
{
    QMutexLocker lock(&g_rectLock);
    return g_parentRect;
}

void plrInputWindowResizeChild(int width, int height)
{
    if (!g_window)
        return;
    qreal dpr = g_window->devicePixelRatio();
    for (QWindow* child : g_window->findChildren<QWindow*>(QString(), Qt::FindDirectChildrenOnly)) {
        child->setGeometry(0, 0, qRound(width / dpr), qRound(height / dpr));
        return;
    }
}

namespace
{

// The cursor the window shows off the band (the arrow, or the app's custom one).
QCursor& ownCursor()
{
    static QCursor cursor(Qt::ArrowCursor);
    return cursor;
}
// GUI thread only.
bool g_resizeCursorShown = false;

} // namespace

void plrInputWindowShowResizeCursor(QPoint point, bool band)
{
    if (!g_window || (!band && !g_resizeCursorShown))
        return;
    g_resizeCursorShown = band;
    // Hovering only shows the cursor; which edge drives a resize is decided by the press.
    QRect parent = plrInputWindowParentRect();
    bool widthDriven = false;
    int hit = plrHitTestFor(point.x(), point.y(), parent.left(), parent.top(), parent.left() + parent.width(),
        parent.top() + parent.height(), plrCtx().gui.resizeBorder, &widthDriven);
    g_window->setCursor(band ? QCursor(plrCursorForHit(hit)) : ownCursor());
}

void plrInputWindowResizeParent(QPoint point)
{
    plrStartSystemResize(plrResizeHitTest(point.x(), point.y()));
}

void plrInputWindowStopDrops()
{
    if (g_window)
        uiDragAcceptFiles(g_window->winId(), false);
}

bool plrImeHasContext(UiHwnd window)
{
    return g_window && window == g_window->winId();
}

void plrImeSetCandidateWindow(UiHwnd window, QPoint point)
{
    if (plrImeHasContext(window))
        g_window->setCandidate(point);
}

int plrSetCustomMouseCursor(const std::string& style)
{
    QCursor cursor(Qt::ArrowCursor);
    const std::string& appStyle = plrCtx().gui.cursorStyle;
    if (confGetBool("wyr.custom_cursor_enabled") && appStyle != "default" && style != "moba") {
        QString path = QString::fromStdString(utlGetDataDir()) + "Client/Assets/Mouse_cursor.cur";
        QPixmap picture(path);
        // No cursor when the file cannot be loaded, as the system leaves none.
        cursor = picture.isNull() ? QCursor(Qt::BlankCursor) : QCursor(picture, 0, 0);
    }
    ownCursor() = cursor;
    if (g_window && !g_resizeCursorShown)
        g_window->setCursor(cursor);
    return 0;
}

int plrSetMouseCursorPos(int x, int y)
{
    QRect rect = plrInputWindowScreenRect();
    int err = plrHostWarpCursor(rect.left() + x, rect.top() + y);
    if (err != 0)
        XLOGW("%s: SetCursorPos failed: err %d: %s", "plrSetMouseCursorPos", err, xerrToString(err).c_str());
    return err;
}
