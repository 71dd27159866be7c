// A held key's repeats as the X server sends them to this application: presses alone.
#include "ui/host/UiHost.h"

#include <QGuiApplication>

#include <qpa/qplatformnativeinterface.h>

#include <cstdlib>
#include <memory>

#include <xcb/xcb.h>
// The protocol header names a field "explicit".
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

bool uiHostRepeatKeysAsPresses()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    auto* connection = static_cast<xcb_connection_t*>(
        native ? native->nativeResourceForIntegration("connection") : nullptr);
    if (!connection)
        return false;
    // A flag of this client's connection (Qt's, which reads the keys); Qt has set XKB up on it.
    const uint32_t flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    std::unique_ptr<xcb_xkb_per_client_flags_reply_t, decltype(&std::free)> reply(
        xcb_xkb_per_client_flags_reply(connection,
            xcb_xkb_per_client_flags(connection, XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0), nullptr),
        &std::free);
    return reply && (reply->value & flag) != 0;
}
