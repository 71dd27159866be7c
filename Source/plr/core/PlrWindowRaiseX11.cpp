// Raising a window of another process on an X display, with each request checked.
#include "plr/core/PlrWindowRaise.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_PLR);

namespace
{

struct ConnectionCloser {
    void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
};

// True when the request went through without an X error.
bool succeeded(xcb_connection_t* connection, xcb_void_cookie_t cookie)
{
    std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(
        xcb_request_check(connection, cookie), &std::free);
    return !error;
}

} // namespace

void plrRaiseWindow(uint64_t handle, bool* foreground, bool* top)
{
    *foreground = *top = false;
    std::unique_ptr<xcb_connection_t, ConnectionCloser> connection(xcb_connect(nullptr, nullptr));
    if (xcb_connection_has_error(connection.get())) {
        XLOGI(
            "%s: no X display to raise window 0x%llx on", __func__, static_cast<unsigned long long>(handle));
        return;
    }
    xcb_window_t window = static_cast<xcb_window_t>(handle);
    if (handle > UINT32_MAX) {
        XLOGW("%s: 0x%llx is no window id", __func__, static_cast<unsigned long long>(handle));
        return;
    }
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
        xcb_get_window_attributes_reply(
            connection.get(), xcb_get_window_attributes(connection.get(), window), nullptr),
        &std::free);
    if (!attributes) {
        XLOGW("%s: window 0x%x does not exist", __func__, window);
        return;
    }
    const uint32_t above = XCB_STACK_MODE_ABOVE;
    *top = succeeded(connection.get(),
        xcb_configure_window_checked(connection.get(), window, XCB_CONFIG_WINDOW_STACK_MODE, &above));
    // Fails for a window that is not viewable, as the focus of a hidden window would.
    *foreground = attributes->map_state == XCB_MAP_STATE_VIEWABLE
        && succeeded(connection.get(),
            xcb_set_input_focus_checked(connection.get(), XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME));
}
