// The process-wide logger: levels, module ids, the logger pair and the call-site macros.
#pragma once

#include <string>

#include "xpl/XstrFmt.h"

enum XlogLevel : int {
    XLOG_LEVEL_E = 0,
    XLOG_LEVEL_W = 1,
    XLOG_LEVEL_I = 2,
    XLOG_LEVEL_D = 3,
    XLOG_LEVEL_V = 4,
};

// Index into the logger's module table; the printed name is the name after XLOG_MOD_.
// clang-format off
enum XlogModuleId : int {
    XLOG_MOD_AGA, XLOG_MOD_APPC, XLOG_MOD_AUD, XLOG_MOD_BRIDGE, XLOG_MOD_CAM, XLOG_MOD_CLD,
    XLOG_MOD_CONF, XLOG_MOD_CSM, XLOG_MOD_DCRD, XLOG_MOD_GCALL, XLOG_MOD_GR, XLOG_MOD_GRM,
    XLOG_MOD_HCALL, XLOG_MOD_HVUTL, XLOG_MOD_HST, XLOG_MOD_IMAP, XLOG_MOD_IMGD, XLOG_MOD_INP,
    XLOG_MOD_IPC, XLOG_MOD_KMM, XLOG_MOD_MIM, XLOG_MOD_MNS, XLOG_MOD_PGA, XLOG_MOD_PGAIPC,
    XLOG_MOD_PLR, XLOG_MOD_SER, XLOG_MOD_UI, XLOG_MOD_UTL, XLOG_MOD_VMMGR, XLOG_MOD_VMSG,
    XLOG_MOD_WERH, XLOG_MOD_XCOND, XLOG_MOD_XFILE, XLOG_MOD_XLIB, XLOG_MOD_XLOCK, XLOG_MOD_XLOG,
    XLOG_MOD_XMEM, XLOG_MOD_XMUTEX, XLOG_MOD_XPROC, XLOG_MOD_XSOCK, XLOG_MOD_XSTR, XLOG_MOD_XTHR,
    XLOG_MOD_XTIME, XLOG_MOD_XTIMER,
    XLOG_MOD_COUNT
};
// clang-format on

// The pair every log call goes through. isEnabled answers nonzero when the module logs at
// the level; log writes one record and returns the bytes written.
struct XlogLogger {
    int (*isEnabled)(int moduleId, int level);
    int (*log)(int level, int moduleId, const char* sourcePath, const char* function, int line,
        const char* format, ...) __attribute__((format(printf, 6, 7)));
};

// Installs the file logger on logPath (empty: standard output) or adopts the given pair.
// Returns 0 or the XERR code of opening the file. Called once, through xplLibInit.
int xlogLibInit(const XlogLogger* logger, const std::string& logPath);
// The process-wide pair, constant-initialised with the file logger so it is usable from process
// start. Read through xlogGetLogger; only xlogLibInit replaces its callbacks.
extern XlogLogger xlogProcessLogger;
// The process-wide pair; inline so a disabled record costs one indirect call and a table read.
inline XlogLogger* xlogGetLogger()
{
    return &xlogProcessLogger;
}
// Applies a level spec such as "*:I XMEM:D"; 0, or 22 at the first bad token.
int xlogSetLevels(const std::string& spec);
// Replaces the tag column of every later record (control characters escaped as in messages).
// May be called from any thread.
void xlogSetTag(const std::string& tag);
// Turns the optional source file, function and line columns on or off (all off at start).
void xlogSetRecordOptions(bool sourceFile, bool function, bool line);
// Nonzero when the module logs at the level; 0 for an unknown module.
int xlogIsEnabled(int moduleId, int level);
// Makes one record line (at most 4093 characters before its newline) and hands it to the
// log's writer thread, so the caller never waits on the file: records keep their order, whole
// lines never interleave with other threads' or processes' lines, and none is lost while the
// process lives (a full queue makes the caller wait for room). Control characters inside the
// message (CR, LF, tab, other C0, DEL) are written as "\n", "\r", "\t" or "\xHH", so text from
// peers and the guest cannot forge lines; one trailing newline is the record's own line end.
// A message that cannot be formatted is written as "<message could not be formatted>". A
// message starting with "FATAL" or "EXCEPTION" is on disk before the call returns, and so is
// every record once exit() has begun. Returns the bytes of the line, 0 on failure.
int xlogWrite(int level, int moduleId, const char* sourcePath, const char* function, int line,
    const char* format, ...) __attribute__((format(printf, 6, 7)));

// Waits until every record made before the call is written (at most 10 s); false on time-out.
// For tests and for code that hands the log file to another program.
bool xlogFlush();

// Writes what the log holds, then stops the process (in the debugger when one is attached).
// For broken invariants only.
[[noreturn]] void xplDebugBreak();

// Every source file that logs names its module once, at namespace scope:
//     XLOG_MODULE(XLOG_MOD_PLR);
#define XLOG_MODULE(id) [[maybe_unused]] static constexpr int kXlogModule = (id)

// printf-style records; nothing is formatted when the level is off.
#define XLOG(level, ...)                                                                                     \
    do {                                                                                                     \
        XlogLogger* xlogPair_ = xlogGetLogger();                                                             \
        if (xlogPair_->isEnabled(kXlogModule, (level)))                                                      \
            xlogPair_->log((level), kXlogModule, __FILE__, __func__, __LINE__, __VA_ARGS__);                 \
    } while (0)
#define XLOGE(...) XLOG(XLOG_LEVEL_E, __VA_ARGS__)
#define XLOGW(...) XLOG(XLOG_LEVEL_W, __VA_ARGS__)
#define XLOGI(...) XLOG(XLOG_LEVEL_I, __VA_ARGS__)
#define XLOGD(...) XLOG(XLOG_LEVEL_D, __VA_ARGS__)
#define XLOGV(...) XLOG(XLOG_LEVEL_V, __VA_ARGS__)

// "{}"-placeholder records: the message is formatted with xstrFmt, then logged with "%s".
#define XLOGF(level, ...) XLOG((level), "%s", xstrFmt(__VA_ARGS__).c_str())
#define XLOGFE(...) XLOGF(XLOG_LEVEL_E, __VA_ARGS__)
#define XLOGFW(...) XLOGF(XLOG_LEVEL_W, __VA_ARGS__)
#define XLOGFI(...) XLOGF(XLOG_LEVEL_I, __VA_ARGS__)
#define XLOGFD(...) XLOGF(XLOG_LEVEL_D, __VA_ARGS__)
#define XLOGFV(...) XLOGF(XLOG_LEVEL_V, __VA_ARGS__)

// A broken invariant: "FATAL: DEBUG BREAK: file:line function()" at E, then stop.
#define XPL_FATAL()                                                                                          \
    do {                                                                                                     \
        XLOGE("FATAL: DEBUG BREAK: %s:%d %s()", __FILE__, __LINE__, __func__);                               \
        xplDebugBreak();                                                                                     \
    } while (0)
#define XPL_ASSERT(cond)                                                                                     \
    do {                                                                                                     \
        if (!(cond))                                                                                         \
            XPL_FATAL();                                                                                     \
    } while (0)
// Logs "EXCEPTION: file:line function()" at E, then throws the given expression.
#define XPL_THROW(ex)                                                                                        \
    do {                                                                                                     \
        XLOGE("EXCEPTION: %s:%d %s()", __FILE__, __LINE__, __func__);                                        \
        throw ex;                                                                                            \
    } while (0)
