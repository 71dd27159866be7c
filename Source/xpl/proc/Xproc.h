// Starting, waiting for and ending programs, and the process environment (module XPROC).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A started process the caller kept; null when none. Owned by the caller, who ends its life
// with xprocWait or xplCloseHandle.
struct XprocProcess;
using XprocHandle = XprocProcess*;

// Starts argv[0] (Windows spelling, mapped by xplProgramPath: never a PATH search, never a
// shell; the child's argv[0] is the mapped path) with the other elements as its arguments,
// without waiting. The child inherits no descriptor beyond standard input, output and
// error. process may be null: the child is then reaped in the background. 0, 22 for an
// empty vector or a name that maps to no program, or the XERR code of the failure. A start
// refused for missing elevation is retried elevated.
int xprocCreate(XprocHandle* process, const std::vector<std::string>& argv);
// Starts with elevation at once. This host has no elevation: the program runs as is.
int xprocCreate_elevated(XprocHandle* process, const std::vector<std::string>& argv);
// The plain start, no retry.
int xprocCreate_basic(XprocHandle* process, const std::vector<std::string>& argv);
// The elevated start (runs as is here, with a log line saying so).
int xprocCreate_elevated_basic(XprocHandle* process, const std::vector<std::string>& argv);
// Waits without time-out; on success stores the exit code when asked (a process ended by
// xprocKill gives that call's code, one ended by another signal 128 + the signal), closes the
// handle and returns 0. A failure returns its XERR code and leaves the handle open.
int xprocWait(XprocHandle* process, uint32_t* exitCode);
// The same with a limit: XERR_TIMEDOUT (the handle stays open, the process runs on) when the
// process has not ended within timeoutMs.
int xprocWaitTimeout(XprocHandle* process, uint32_t timeoutMs, uint32_t* exitCode);
// Ends the process at once; xprocWait then reports exitCode. 0 or the XERR code.
int xprocKill(XprocHandle* process, uint32_t exitCode);
// The current process id.
int xprocGetPid();
// Sets name=value in the process environment; 0 or the XERR code (22 for a bad name).
// Call before other threads read the environment.
int xprocSetEnv(const std::string& name, const std::string& value);
// Closes a non-null handle without waiting (the process runs on and is reaped when it ends)
// and sets it to null.
void xplCloseHandle(XprocHandle* process);

// The command line of argv for log lines: each argument double-quoted, every double quote
// and backslash inside preceded by a backslash, joined by single blanks.
std::string xprocCommandLine(const std::vector<std::string>& argv);
