// The X screen as a benchmark watches it: pictures of the whole screen in memory shared with
// the X server (MIT-SHM), and what happens on it through one connection (the root's children
// mapped, moved and unmapped; every drawing, DAMAGE on the root), so that a benchmark looks at
// the screen when the server reports drawing, never by polling.
#pragma once

#include <QString>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>

#include "BenchSupport.h"
#include "common/screen/XClose.h"
#include "common/screen/XIgnoreErrors.h"
#include "player/XWindows.h"

namespace zqbench
{

// A window's place on the screen.
struct Area {
    int x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    bool meets(const XRectangle& r) const
    {
        return r.x < x + width && x < r.x + r.width && r.y < y + height && y < r.y + r.height;
    }
};

// A picture of the whole screen in memory shared with the X server (MIT-SHM): taking one is a
// copy inside the server, so looking at the screen takes little from the programs measured.
class Picture
{
public:
    Picture(Display* display, int width, int height)
        : display_(display)
    {
        const int screen = DefaultScreen(display);
        image_ = XShmCreateImage(display, DefaultVisual(display, screen),
            unsigned(DefaultDepth(display, screen)), ZPixmap, nullptr, &segment_, unsigned(width),
            unsigned(height));
        if (!image_ || image_->bits_per_pixel != 32)
            return;
        segment_.shmid
            = shmget(IPC_PRIVATE, size_t(image_->bytes_per_line) * size_t(height), IPC_CREAT | 0600);
        if (segment_.shmid < 0)
            return;
        segment_.shmaddr = image_->data = static_cast<char*>(shmat(segment_.shmid, nullptr, 0));
        segment_.readOnly = False;
        attached_ = segment_.shmaddr != reinterpret_cast<char*>(-1) && XShmAttach(display, &segment_);
        XSync(display, False);
        // Removed once both ends are attached: it goes with the last of them.
        shmctl(segment_.shmid, IPC_RMID, nullptr);
    }
    ~Picture()
    {
        if (attached_)
            XShmDetach(display_, &segment_);
        if (segment_.shmaddr && segment_.shmaddr != reinterpret_cast<char*>(-1))
            shmdt(segment_.shmaddr);
        if (image_) {
            image_->data = nullptr;
            XDestroyImage(image_);
        }
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    bool usable() const { return attached_; }
    // Takes what the screen shows now; false when the server did not give it.
    bool take(Window root) { return XShmGetImage(display_, root, image_, 0, 0, AllPlanes); }
    const XImage& image() const { return *image_; }

private:
    Display* display_;
    XShmSegmentInfo segment_ {};
    XImage* image_ = nullptr;
    bool attached_ = false;
};

// The screen as the user sees it and what happens on it, through one connection: the root's
// children mapped and unmapped (the window manager's frames), every drawing on the screen
// (DAMAGE on the root, one event per drawn rectangle) and pictures of it, the one before an
// opening and the one now.
class Screen
{
public:
    explicit Screen(const QString& name)
        : display_(name)
    {
        // A window may go between an event naming it and a look at it: such errors are answers,
        // not reasons to end the program (Xlib's default handler exits).
        XSetErrorHandler(zqtest::ignoreXError);
        Display* d = display_.get();
        int error = 0;
        if (!d || !XDamageQueryExtension(d, &damageEvent_, &error) || !XShmQueryExtension(d))
            return;
        root_ = DefaultRootWindow(d);
        const Area screen = whole();
        before_ = std::make_unique<Picture>(d, screen.width, screen.height);
        now_ = std::make_unique<Picture>(d, screen.width, screen.height);
        if (!before_->usable() || !now_->usable())
            return;
        XSelectInput(d, root_, SubstructureNotifyMask);
        damage_ = XDamageCreate(d, root_, XDamageReportRawRectangles);
        XSync(d, False);
    }
    bool open() const { return damage_ != 0; }
    Display* display() const { return display_.get(); }
    Window root() const { return root_; }
    bool isDamage(const XEvent& event) const { return event.type == damageEvent_ + XDamageNotify; }

    // The next event; false at the deadline, or once alsoReadable (when given) can be read.
    bool next(XEvent* event, Clock::time_point deadline, int alsoReadable = -1)
    {
        Display* d = display_.get();
        while (!XPending(d)) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                return false;
            pollfd fds[] = { { ConnectionNumber(d), POLLIN, 0 }, { alsoReadable, POLLIN, 0 } };
            poll(fds, alsoReadable >= 0 ? 2 : 1, int(left.count()) + 1);
            if (alsoReadable >= 0 && (fds[1].revents & POLLIN) && !XPending(d))
                return false;
        }
        XNextEvent(d, event);
        return true;
    }
    // Forgets every event so far.
    void drain()
    {
        Display* d = display_.get();
        XDamageSubtract(d, damage_, None, None);
        XSync(d, True);
    }
    // Waits until nothing was drawn for quiet (at most limit), then forgets what was.
    void settle(std::chrono::milliseconds quiet, std::chrono::milliseconds limit)
    {
        const auto end = Clock::now() + limit;
        XEvent event;
        while (Clock::now() < end && next(&event, std::min(end, Clock::now() + quiet))) { }
        drain();
    }

    // The screen before an opening, and now; each false when the server did not give it.
    bool takeBefore() { return before_->take(root_); }
    bool takeNow() { return now_->take(root_); }
    const XImage& before() const { return before_->image(); }
    const XImage& now() const { return now_->image(); }

    Area whole()
    {
        XWindowAttributes a;
        XGetWindowAttributes(display_.get(), root_, &a);
        return { 0, 0, a.width, a.height };
    }

    // The window's place on the screen (root coordinates), the part of it on the screen only.
    Area place(Window window)
    {
        XWindowAttributes a;
        Window child = 0;
        Area area;
        if (!XGetWindowAttributes(display_.get(), window, &a)
            || !XTranslateCoordinates(display_.get(), window, root_, 0, 0, &area.x, &area.y, &child))
            return {};
        const Area screen = whole();
        area.width = std::min(area.x + a.width, screen.width) - std::max(area.x, 0);
        area.height = std::min(area.y + a.height, screen.height) - std::max(area.y, 0);
        area.x = std::max(area.x, 0);
        area.y = std::max(area.y, 0);
        return area;
    }

    // How many viewable top-levels lie above frame in the stacking order and over area.
    int windowsAbove(Window frame, const Area& area)
    {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display_.get(), root_, &root, &parent, &children, &count))
            return -1;
        int above = 0;
        bool passed = false;
        for (unsigned i = 0; i < count; ++i) {
            XWindowAttributes a;
            if (passed && XGetWindowAttributes(display_.get(), children[i], &a) && a.map_state == IsViewable
                && area.meets(
                    { short(a.x), short(a.y), (unsigned short)(a.width), (unsigned short)(a.height) }))
                ++above;
            passed = passed || children[i] == frame;
        }
        if (children)
            XFree(children);
        return above;
    }

    // The top-level (a child of the root: the window manager's frame) that holds window.
    Window topLevel(Window window)
    {
        for (;;) {
            Window root = 0, parent = 0;
            Window* children = nullptr;
            unsigned count = 0;
            if (!XQueryTree(display_.get(), window, &root, &parent, &children, &count))
                return 0;
            if (children)
                XFree(children);
            if (parent == root_ || parent == 0)
                return window;
            window = parent;
        }
    }

    // Asks the window to close (WM_DELETE_WINDOW), as a window manager's close button does.
    void askToClose(Window window)
    {
        zqtest::sendDeleteWindow(display_.get(), window);
        XFlush(display_.get());
    }

private:
    XDisplay display_;
    Window root_ = 0;
    int damageEvent_ = 0;
    Damage damage_ = 0;
    std::unique_ptr<Picture> before_, now_;
};

inline uint32_t pixelAt(const XImage& image, int x, int y)
{
    return *reinterpret_cast<const uint32_t*>(image.data + y * image.bytes_per_line + x * 4);
}

inline int channel(uint32_t pixel, int shift)
{
    return int((pixel >> shift) & 0xff);
}

} // namespace zqbench
