// The tests' private X server.
#include "common/screen/Xvfb.h"
#include "common/HangBound.h"
#include "common/screen/XRootWait.h"

#include <X11/extensions/Xfixes.h>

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

namespace
{

// Starts the program with its arguments, its output discarded; it ends with the test program.
bool spawn(const char* const* argv)
{
    const pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execvp(argv[0], const_cast<char* const*>(argv));
        _exit(127);
    }
    return pid > 0;
}

// Whether a compositing manager owns the default screen's selection.
bool compositingManagerOwnsScreen(Display* display)
{
    const std::string name = "_NET_WM_CM_S" + std::to_string(DefaultScreen(display));
    return XGetSelectionOwner(display, XInternAtom(display, name.c_str(), False)) != None;
}

// Waits, at most the limit, until a compositing manager owns the default screen's selection. The
// owner's change is reported by XFixes, asked for before the first look.
bool waitForCompositingManager(std::chrono::milliseconds limit)
{
    bool asked = false;
    return waitOnRoot(
        nullptr, NoEventMask,
        [&asked](Display* display) {
            if (!asked) {
                int event = 0, error = 0;
                if (!XFixesQueryExtension(display, &event, &error))
                    return false;
                const std::string name = "_NET_WM_CM_S" + std::to_string(DefaultScreen(display));
                XFixesSelectSelectionInput(display, DefaultRootWindow(display),
                    XInternAtom(display, name.c_str(), False), XFixesSetSelectionOwnerNotifyMask);
                asked = true;
            }
            return compositingManagerOwnsScreen(display);
        },
        limit);
}

} // namespace

const char* desktopName(Desktop desktop)
{
    return desktop == Desktop::Composited ? "Composited" : "Plain";
}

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
        const std::string screen
            = std::to_string(options.width) + "x" + std::to_string(options.height) + "x24";
        if (options.gl)
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
                "tcp", "-dpi", dpi.c_str(), nullptr);
        // Without GLX, like a host whose OpenGL cannot be used: the player's own renderer choice
        // then lands on the software scene graph, whose pictures are the same on every run.
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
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

bool Xvfb::startWindowManager()
{
    const char* const argv[] = { "openbox", "--sm-disable", nullptr };
    if (!spawn(argv))
        return false;
    if (waitForWindowManager(nullptr, zqtest::hangBound()))
        return true;
    std::fprintf(stderr, "openbox did not start\n");
    return false;
}

// xcompmgr's simple mode: every window copied to the screen as it is, no shadows and no fading,
// so the pictures depend on the windows alone.
bool Xvfb::startCompositingManager()
{
    const char* const argv[] = { "xcompmgr", "-n", nullptr };
    if (!spawn(argv))
        return false;
    if (waitForCompositingManager(zqtest::hangBound()))
        return true;
    std::fprintf(stderr, "xcompmgr did not start\n");
    return false;
}

bool Xvfb::startDesktopOn(Desktop desktop)
{
    return startWindowManager() && (desktop == Desktop::Plain || startCompositingManager());
}

} // namespace zqtest
