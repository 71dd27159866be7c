// What the benchmarks that watch windows on an X server share: an X server of their own (with a
// window manager where the benchmark needs a desktop), finding a window by its name (or the one
// top-level of a screen without a window manager), giving it the focus and typing into it with
// XTest, as a user's keyboard does.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <initializer_list>
#include <string>

#include "BenchSupport.h"
#include "common/screen/XRootWait.h"

namespace zqbench
{

// An X server of the benchmark's own (Xvfb, its display chosen by the server, a black root). By
// default it has the offscreen platform's 800x600 screen, so that the windows get the same size
// on both; withWindowManager() makes it the desktop the whole-process tests run on (openbox).
// Like a desktop session it has a session bus of its own where the host has the bus daemon: Qt's
// accessibility bridge connects to it as a program's first window is laid out, and without one
// the bus library forks to try to start one, a cost no desktop user pays.
class XServer
{
public:
    explicit XServer(const char* screen = "800x600x24")
    {
        server_.start("Xvfb", { "-displayfd", "1", "-screen", "0", screen, "-br", "-nolisten", "tcp" });
        if (!server_.waitForStarted(10000))
            return;
        QByteArray number;
        while (!number.contains('\n') && server_.waitForReadyRead(10000))
            number += server_.readAllStandardOutput();
        if (number.trimmed().isEmpty())
            return;
        display_ = ":" + QString::fromLatin1(number.trimmed());
        bus_.setStandardErrorFile(QProcess::nullDevice());
        bus_.start("dbus-daemon", { "--session", "--nofork", "--nopidfile", "--print-address=1" });
        QByteArray address;
        if (bus_.waitForStarted(10000))
            while (!address.contains('\n') && bus_.waitForReadyRead(10000))
                address += bus_.readAllStandardOutput();
        busAddress_ = QString::fromLatin1(address.trimmed());
    }
    ~XServer()
    {
        for (QProcess* process : { &manager_, &bus_, &server_ }) {
            if (process->state() == QProcess::NotRunning)
                continue;
            process->terminate();
            if (!process->waitForFinished(10000))
                process->kill();
        }
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // ":N", or empty when the server did not start.
    const QString& display() const { return display_; }

    // The environment of a program on this desktop: its display and its session bus.
    QProcessEnvironment environment(QProcessEnvironment env) const
    {
        env.insert("DISPLAY", display_);
        if (busAddress_.isEmpty())
            env.remove("DBUS_SESSION_BUS_ADDRESS");
        else
            env.insert("DBUS_SESSION_BUS_ADDRESS", busAddress_);
        return env;
    }

    // Starts openbox on the server and returns once it manages the screen (it announces itself on
    // the root window); false when it did not within the limit.
    bool withWindowManager(std::chrono::milliseconds limit = std::chrono::seconds(20))
    {
        if (display_.isEmpty())
            return false;
        manager_.setProcessEnvironment(environment(QProcessEnvironment::systemEnvironment()));
        manager_.setStandardOutputFile(QProcess::nullDevice());
        manager_.setStandardErrorFile(QProcess::nullDevice());
        manager_.start("openbox", { "--sm-disable" });
        if (!manager_.waitForStarted(10000))
            return false;
        return zqtest::waitForWindowManager(display_.toLatin1().constData(), limit);
    }

private:
    QProcess server_;
    QProcess bus_;
    QProcess manager_;
    QString display_;
    QString busAddress_; // empty without a bus daemon on the host
};

// The first viewable window named name at or below top, depth first; 0 when there is none.
inline Window findNamed(Display* display, Window top, const std::string& name)
{
    char* own = nullptr;
    if (XFetchName(display, top, &own) && own) {
        const bool match = name == own;
        XFree(own);
        XWindowAttributes attributes;
        if (match && XGetWindowAttributes(display, top, &attributes) && attributes.map_state == IsViewable)
            return top;
    }
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, top, &root, &parent, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i)
        found = findNamed(display, children[i], name);
    if (children)
        XFree(children);
    return found;
}

// The largest viewable child of the root (on a screen without a window manager, the program's
// top-level window), its attributes in *found; 0 when there is none.
inline Window largestTopLevel(Display* display, XWindowAttributes* found)
{
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return 0;
    Window largest = 0;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes a;
        if (XGetWindowAttributes(display, children[i], &a) && a.map_state == IsViewable
            && (!largest || a.width * a.height > found->width * found->height)) {
            *found = a;
            largest = children[i];
        }
    }
    if (children)
        XFree(children);
    return largest;
}

// The window named name once it is viewable; 0 after the limit. Looked for again each time
// a top-level window is made, mapped or changed, or the window manager's client list changes.
inline Window waitForWindow(Display* display, const std::string& name, std::chrono::milliseconds limit)
{
    Window found = 0;
    zqtest::waitOnRoot(
        DisplayString(display), SubstructureNotifyMask | PropertyChangeMask,
        [&](Display* watching) {
            return (found = findNamed(watching, DefaultRootWindow(watching), name)) != 0;
        },
        limit);
    return found;
}

// The keys go to this window: the focus and the pointer are in it, and the server has handled
// both before the next key is made. The client handles its focus and crossing events before
// that key.
inline void focus(Display* display, Window window)
{
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    XWarpPointer(display, None, window, 0, 0, 0, 0, attributes.width / 2, attributes.height / 2);
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);
}

// A key press or release (XTest, as a user's keyboard makes it), sent to the server at once.
inline void key(Display* display, KeyCode code, bool down)
{
    XTestFakeKeyEvent(display, code, down ? True : False, CurrentTime);
    XFlush(display);
}

// A connection to the server, closed with the object.
class XDisplay
{
public:
    explicit XDisplay(const QString& name)
        : display_(XOpenDisplay(name.toLatin1().constData()))
    {
    }
    ~XDisplay()
    {
        if (display_)
            XCloseDisplay(display_);
    }
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;
    Display* get() const { return display_; }
    explicit operator bool() const { return display_ != nullptr; }

private:
    Display* display_;
};

} // namespace zqbench
