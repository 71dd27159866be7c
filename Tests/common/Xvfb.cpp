// The tests' private X server.
#include "common/Xvfb.h"
#include "common/HangBound.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zqtest
{

Xvfb::~Xvfb()
{
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}

bool Xvfb::start()
{
    return start(Options());
}

// Xvfb picks a free display itself and writes its number to the descriptor it is given.
bool Xvfb::start(const Options& options)
{
    gl_ = options.gl;
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    pid_ = fork();
    if (pid_ == 0) {
        // The server ends with the test program, also when that crashes.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(fds[0]);
        std::string fd = std::to_string(fds[1]);
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 2);
        const std::string dpi = std::to_string(options.dpi);
        if (options.gl)
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
                "tcp", "-dpi", dpi.c_str(), nullptr);
        // Without GLX, like a host whose OpenGL cannot be used: the player's own renderer choice
        // then lands on the software scene graph, whose pictures are the same on every run.
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
            "-dpi", dpi.c_str(), "-extension", "GLX", nullptr);
        _exit(127);
    }
    close(fds[1]);
    char number[32] = {};
    ssize_t got = 0;
    for (ssize_t n; got < static_cast<ssize_t>(sizeof number - 1)
         && (n = read(fds[0], number + got, sizeof number - 1 - got)) > 0;) {
        got += n;
        if (std::memchr(number, '\n', got))
            break;
    }
    close(fds[0]);
    if (got <= 0) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return false;
    }
    name_ = ":" + std::string(number, std::strcspn(number, "\n"));
    setenv("DISPLAY", name_.c_str(), 1);
    return true;
}

namespace
{

// Whether a window manager announces itself on the root window (_NET_SUPPORTING_WM_CHECK).
bool announced(Display* display, Window root, Atom check)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool found = XGetWindowProperty(display, root, check, 0, 1, False, XA_WINDOW, &type, &format,
                           &count, &after, &data)
            == Success
        && count == 1;
    if (data)
        XFree(data);
    return found;
}

// Waits, at most the limit, until a window manager announces itself: the root window's property
// changes are watched from before the first look, so the announcement cannot slip between them.
bool waitForWindowManager(std::chrono::milliseconds limit)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const Window root = DefaultRootWindow(display);
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    XSelectInput(display, root, PropertyChangeMask);
    XSync(display, False);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    bool found = announced(display, root, check);
    while (!found) {
        if (XPending(display) == 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                break;
            pollfd connection { ConnectionNumber(display), POLLIN, 0 };
            poll(&connection, 1, int(left.count()));
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == PropertyNotify && event.xproperty.atom == check)
            found = announced(display, root, check);
    }
    XCloseDisplay(display);
    return found;
}

} // namespace

bool Xvfb::startWindowManager()
{
    pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execlp("openbox", "openbox", "--sm-disable", nullptr);
        _exit(127);
    }
    if (pid < 0)
        return false;
    if (waitForWindowManager(zqtest::hangBound()))
        return true;
    std::fprintf(stderr, "openbox did not start\n");
    return false;
}

} // namespace zqtest
