// A player window's background in the X server: the pixel the server fills newly shown parts with.
#include "plr/window/PlrWindowGround.h"

#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_PLR);

namespace
{

// The pixel of colour in a true-colour visual of that depth: 24 bits of red, green and blue;
// 32 bits with alpha above them, premultiplied as the server composites them.
uint32_t pixelOf(const QColor& colour, uint8_t depth)
{
    const QRgb rgb = colour.rgba();
    if (depth != 32)
        return rgb & 0xFFFFFFu;
    const uint32_t alpha = qAlpha(rgb);
    const auto premultiplied = [alpha](int channel) { return uint32_t(channel) * alpha / 255; };
    return alpha << 24 | premultiplied(qRed(rgb)) << 16 | premultiplied(qGreen(rgb)) << 8
        | premultiplied(qBlue(rgb));
}

} // namespace

void plrSetWindowGround(QWindow* window, const QColor& colour)
{
    if (!window || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    auto* connection = native
        ? static_cast<xcb_connection_t*>(native->nativeResourceForIntegration("connection"))
        : nullptr;
    if (!connection)
        return;
    // Qt's own connection: the change is ordered with Qt's requests for the window (its maps and
    // resizes), so it holds for the next one.
    const auto id = static_cast<xcb_window_t>(window->winId());
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr), &std::free);
    if (!geometry) {
        XLOGW("%s: window 0x%x has no geometry: its background is left", __func__, id);
        return;
    }
    const uint32_t pixel = pixelOf(colour, geometry->depth);
    xcb_change_window_attributes(connection, id, XCB_CW_BACK_PIXEL, &pixel);
    xcb_flush(connection);
}
