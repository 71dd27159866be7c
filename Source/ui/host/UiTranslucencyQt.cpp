// Whether this host's screen shows the transparent parts of windows, through Qt.
#include <QGuiApplication>
#include <QScreen>
#include <qpa/qplatformnativeinterface.h>

#include "ui/host/UiHost.h"

// An X server without a compositing manager shows a window's transparent parts black; the other
// platforms here (offscreen) keep them transparent.
bool uiHostTranslucentWindows()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    QScreen* screen = QGuiApplication::primaryScreen();
    return native && screen && native->nativeResourceForScreen("compositingenabled", screen) != nullptr;
}
