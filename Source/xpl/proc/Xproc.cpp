// Starting programs with an argument vector (never through a shell), waiting and ending them.
#include "xpl/proc/Xproc.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "xpl/Xerr.h"
#include "xpl/Xlog.h"
#include "xpl/proc/Xhost.h"
#include "xpl/proc/Xthr.h"

// Starts children with posix_spawn and sees that their end is collected. The xprocCreate functions
// all lead to start, which maps the program name, spawns it and either returns a handle or leaves
// the pid to a detached reaper thread. A handle ends in finishWait, reached from both waits, or in
// xplCloseHandle, which passes the pid to a reaper. xprocKill only signals and notes its exit code
// in the handle, so a wait or a close must still follow.
extern char** environ;

XLOG_MODULE(XLOG_MOD_XPROC);

// An ended child keeps its pid until waitpid collects it, so the pid in an open handle cannot come
// to mean another process.
struct XprocProcess {
    pid_t pid = 0;
    // Set by xprocKill and read by finishWait, to tell this program's own SIGKILL from one sent by
    // somebody else.
    bool killed = false;
    uint32_t killExitCode = 0;
};

namespace
{

constexpr int kWin32ElevationRequired = 740;
constexpr uint32_t kSignalExitBase = 128;

// Returns 0 or an errno value; status is filled in only on 0. A signal handler that interrupts the
// wait merely restarts it.
int waitRetry(pid_t pid, int* status)
{
    pid_t rc;
    do {
        rc = waitpid(pid, status, 0);
    } while (rc < 0 && errno == EINTR);
    return rc < 0 ? errno : 0;
}

// A child nobody waits for is reaped when it ends, so it never lingers as a zombie.
void reapInBackground(pid_t pid)
{
    // The child is already running here, so a thread that cannot be started is logged and not
    // passed on as a failed start.
    try {
        xthrStart("xproc-reaper", [pid] {
            int status;
            waitRetry(pid, &status);
        }).detach();
    } catch (const std::system_error& e) {
        XLOGE("cannot start a reaper for process %d: %s", static_cast<int>(pid), e.what());
    }
}

// Spawns the mapped program with a clean signal state and no inherited descriptor beyond
// 0, 1 and 2. Returns 0 or an errno value.
int spawn(const std::string& program, const std::vector<std::string>& argv, pid_t* pid)
{
    // The child sees the program's real path as argv[0], as programs here expect.
    std::vector<char*> args;
    // The pointers refer to the strings of program and argv, which must stay unchanged until
    // posix_spawn returns. The mapped path replaces argv[0], hence the loop from 1: {"a", "b"}
    // becomes {path, "b", null}.
    args.reserve(argv.size() + 1);
    args.push_back(const_cast<char*>(program.c_str()));
    for (size_t i = 1; i < argv.size(); ++i)
        args.push_back(const_cast<char*>(argv[i].c_str()));
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    posix_spawn_file_actions_init(&actions);
    // Runs in the child only; the descriptors of this process stay open.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    posix_spawnattr_init(&attr);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    // Blocked and ignored signals survive an exec, so without these two settings the child would
    // inherit whatever the calling thread blocks and this process ignores.
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &all);
    // The mask and the default set are ignored unless their flags are set.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    // posix_spawn returns its error instead of setting errno, and pid is meaningful only when it
    // returns 0.
    int err = posix_spawn(pid, program.c_str(), &actions, &attr, args.data(), environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    return err;
}

int start(XprocHandle* process, const std::vector<std::string>& argv, const char* caller)
{
    // Cleared first, so every failure below leaves the caller with a null handle.
    if (process)
        *process = nullptr;
    if (argv.empty())
        return XERR_INVAL;
    std::string program = xplProgramPath(argv[0]);
    int err = program.empty() ? XERR_INVAL : 0;
    pid_t pid = 0;
    if (err == 0)
        err = spawn(program, argv, &pid);
    if (err != 0) {
        XLOGE("%s: posix_spawn failed: cmdline %s err = %d [%s]", caller, xprocCommandLine(argv).c_str(), err,
            xerrToString(err).c_str());
        return err;
    }
    // A child is collected in one place only: by the owner of the handle, or by the reaper when no
    // handle was asked for.
    if (process)
        *process = new XprocProcess { pid };
    else
        reapInBackground(pid);
    return 0;
}

} // namespace

std::string xprocCommandLine(const std::vector<std::string>& argv)
{
    std::string line;
    for (const std::string& arg : argv) {
        if (!line.empty())
            line += ' ';
        line += '"';
        for (char c : arg) {
            // The argument a"b\c is written as "a\"b\\c", and an empty argument as "", so it stays
            // visible in the log.
            if (c == '"' || c == '\\')
                line += '\\';
            line += c;
        }
        line += '"';
    }
    return line;
}

int xprocCreate(XprocHandle* process, const std::vector<std::string>& argv)
{
    if (process)
        *process = nullptr;
    if (argv.empty())
        return XERR_INVAL;
    int err = xprocCreate_basic(process, argv);
    // Only this one error leads to a second start; any other result, success included, is returned
    // as it is.
    if (err == xerrFromWin32(kWin32ElevationRequired))
        return xprocCreate_elevated_basic(process, argv);
    return err;
}

int xprocCreate_elevated(XprocHandle* process, const std::vector<std::string>& argv)
{
    return xprocCreate_elevated_basic(process, argv);
}

int xprocCreate_basic(XprocHandle* process, const std::vector<std::string>& argv)
{
    return start(process, argv, "xprocCreate_basic");
}

int xprocCreate_elevated_basic(XprocHandle* process, const std::vector<std::string>& argv)
{
    if (!argv.empty())
        XLOGI("%s: this host has no elevation; starting %s as is", "xprocCreate_elevated_basic",
            argv[0].c_str());
    return start(process, argv, "xprocCreate_elevated_basic");
}

// Ends the life of a handle whose process has ended with status.
static void finishWait(XprocHandle* process, int status, uint32_t* exitCode)
{
    XprocProcess& p = **process;
    if (exitCode) {
        // A normal exit comes first: a child that exited with 3 just before xprocKill reports 3,
        // not the kill code. After xprocKill with 7 a SIGKILL death reports 7; without that call
        // it reports 128 + 9 = 137.
        if (WIFEXITED(status))
            *exitCode = static_cast<uint32_t>(WEXITSTATUS(status));
        else if (WIFSIGNALED(status) && p.killed && WTERMSIG(status) == SIGKILL)
            *exitCode = p.killExitCode;
        else
            *exitCode = kSignalExitBase + static_cast<uint32_t>(WTERMSIG(status));
    }
    // The pid is collected by now and may be given to a new process, so the handle must not
    // outlive this point.
    delete *process;
    *process = nullptr;
}

int xprocWait(XprocHandle* process, uint32_t* exitCode)
{
    if (!process || !*process) {
        XLOGE("xprocWait failed with %d %s", XERR_BADF, xerrToString(XERR_BADF).c_str());
        return XERR_BADF;
    }
    int status = 0;
    int err = waitRetry((*process)->pid, &status);
    if (err != 0) {
        XLOGE("xprocWait failed with %d %s", err, xerrToString(err).c_str());
        return err;
    }
    finishWait(process, status, exitCode);
    return 0;
}

int xprocWaitTimeout(XprocHandle* process, uint32_t timeoutMs, uint32_t* exitCode)
{
    if (!process || !*process) {
        XLOGE("xprocWaitTimeout failed with %d %s", XERR_BADF, xerrToString(XERR_BADF).c_str());
        return XERR_BADF;
    }
    // The steady clock keeps the limit right when the system time is changed.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // Polled: a child's end cannot be waited for with a limit on every kernel this runs on.
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
        int status = 0;
        // WNOHANG gives 0 while the child runs. This check comes before the one of the deadline,
        // so a timeoutMs of 0 still notices a child that has ended.
        pid_t rc = waitpid((*process)->pid, &status, WNOHANG);
        if (rc < 0 && errno == EINTR)
            continue;
        if (rc < 0) {
            int err = errno;
            XLOGE("xprocWaitTimeout failed with %d %s", err, xerrToString(err).c_str());
            return err;
        }
        if (rc > 0) {
            finishWait(process, status, exitCode);
            return 0;
        }
        auto now = std::chrono::steady_clock::now();
        if (now >= deadline)
            return XERR_TIMEDOUT;
        // The pauses grow as 1, 2, 4, 8, 16, 32 and then 50 ms, so short runs are noticed quickly
        // and long ones cost little. The last pause is cut to the time left, and one more check
        // follows it.
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, std::chrono::milliseconds(50));
    }
}

int xprocKill(XprocHandle* process, uint32_t exitCode)
{
    int err = (process && *process) ? 0 : XERR_BADF;
    // Signalling a child that has ended but is not yet collected succeeds too; the wait then
    // reports the child's own exit code.
    if (err == 0 && kill((*process)->pid, SIGKILL) != 0)
        err = errno;
    if (err != 0) {
        XLOGE("%s: TerminateProcess failed err=%d [%s]", "xprocKill", err, xerrToString(err).c_str());
        return err;
    }
    (*process)->killed = true;
    (*process)->killExitCode = exitCode;
    return 0;
}

int xprocGetPid()
{
    return static_cast<int>(getpid());
}

int xprocSetEnv(const std::string& name, const std::string& value)
{
    // "=" ends the name in an environment entry, so it cannot be part of one.
    if (name.empty() || name.find('=') != std::string::npos)
        return XERR_INVAL;
    // An existing value is replaced. Children started later see the change, because spawn passes
    // environ on.
    return setenv(name.c_str(), value.c_str(), 1) == 0 ? 0 : errno;
}

void xplCloseHandle(XprocHandle* process)
{
    if (!process || !*process)
        return;
    // The reaper gets the pid by value, so the handle can be deleted while that thread still
    // waits.
    reapInBackground((*process)->pid);
    delete *process;
    *process = nullptr;
}
