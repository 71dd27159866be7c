// The tests' private X server.
#include "common/Xvfb.h"
#include "common/HangBound.h"
#include "common/XRootWait.h"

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
    if (waitForWindowManager(nullptr, zqtest::hangBound()))
        return true;
    std::fprintf(stderr, "openbox did not start\n");
    return false;
}

} // namespace zqtest
