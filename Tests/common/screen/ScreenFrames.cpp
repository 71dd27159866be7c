// The screen looked at once per change the X server reports.
#include "common/screen/ScreenFrames.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <set>

#include "common/screen/Screen.h"
#include "common/screen/XIgnoreErrors.h"
#include "common/screen/XRootWait.h"

namespace zqtest
{

struct ScreenFrames::State {
    Display* display = nullptr;
    int damageEvent = 0;
    // Every window seen so far, each with a damage object and its structure events selected.
    std::set<Window> watched;

    // Watches the windows of the tree not watched yet: their drawing, and their children's
    // comings, goings, moves and maps.
    void watchTree(Window window)
    {
        if (watched.insert(window).second) {
            XSelectInput(display, window, StructureNotifyMask | SubstructureNotifyMask);
            XDamageCreate(display, window, XDamageReportNonEmpty);
        }
        Window root = None, parent = None;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, window, &root, &parent, &children, &count))
            return;
        for (unsigned int i = 0; i < count; ++i)
            watchTree(children[i]);
        if (children)
            XFree(children);
    }
    // Takes every event reported so far, and asks the damage objects that reported for the next
    // change.
    void drain()
    {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == damageEvent + XDamageNotify)
                XDamageSubtract(display, reinterpret_cast<XDamageNotifyEvent*>(&event)->damage, None, None);
        }
    }
};

ScreenFrames::ScreenFrames()
    : state_(std::make_unique<State>())
{
    state_->display = XOpenDisplay(nullptr);
    int error = 0;
    if (state_->display && !XDamageQueryExtension(state_->display, &state_->damageEvent, &error)) {
        XCloseDisplay(state_->display);
        state_->display = nullptr;
    }
}

ScreenFrames::~ScreenFrames()
{
    if (state_->display)
        XCloseDisplay(state_->display);
}

bool ScreenFrames::ok() const
{
    return state_->display != nullptr;
}

bool ScreenFrames::watch(const std::function<bool(const QImage&)>& look, std::chrono::milliseconds limit)
{
    if (!ok())
        return false;
    Display* display = state_->display;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // Windows come and go under the watch: a request naming one that just went is refused,
        // which is no fault of the watch.
        XErrorHandler before = XSetErrorHandler(ignoreXError);
        state_->watchTree(DefaultRootWindow(display));
        XSync(display, False);
        state_->drain();
        XSync(display, False);
        XSetErrorHandler(before);
        // What changes from here on is reported: the look below cannot miss it.
        if (look(grabScreen()))
            return true;
        if (!waitForEvent(display, deadline))
            return false;
    }
}

} // namespace zqtest
