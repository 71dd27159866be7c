// Windows of the player that another program destroyed under it, seen in the X server's events.
#include "plr/window/PlrWindowGone.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <xcb/xproto.h>

#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_PLR);

namespace
{

// Qt itself does not react to the destruction of a window it still shows: the window stays
// visible to the program with nothing on the screen, and whoever keeps it open would never
// open it again. The close joins the window system's queue, as a window manager's request to
// close would: it cannot run inside Qt's dispatch of this event, and a posted call would come
// after the input the X server sent after the destruction (a shortcut pressed at once would
// still find the window open).
class PlrWindowGoneFilter : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, long*) override
    {
        if (eventType != "xcb_generic_event_t" || !message)
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7F) != XCB_DESTROY_NOTIFY)
            return false;
        const xcb_window_t gone = reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window;
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (!window->isVisible() || !window->handle() || window->winId() != gone)
                continue;
            XLOGI("%s: the window \"%s\" was destroyed by another program: closed", "plrWatchWindowsGone",
                qUtf8Printable(window->title()));
            QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::AsynchronousDelivery>(window);
        }
        return false;
    }
};

} // namespace

void plrWatchWindowsGone()
{
    // Kept for the life of the process, like the application's reference to it.
    static PlrWindowGoneFilter* filter = nullptr;
    if (filter)
        return;
    filter = new PlrWindowGoneFilter();
    QCoreApplication::instance()->installNativeEventFilter(filter);
}
