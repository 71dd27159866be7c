// The debugger break of the FATAL convention: stop here, in the debugger when one is attached.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "xpl/Xlog.h"

namespace
{

bool debuggerAttached()
{
    FILE* status = fopen("/proc/self/status", "re");
    if (!status)
        return false;
    char line[256];
    long tracer = 0;
    while (fgets(line, sizeof line, status)) {
        if (strncmp(line, "TracerPid:", 10) == 0) {
            tracer = strtol(line + 10, nullptr, 10);
            break;
        }
    }
    fclose(status);
    return tracer != 0;
}

} // namespace

void xplDebugBreak()
{
    xlogFlush();
    if (debuggerAttached())
        raise(SIGTRAP);
    abort(); // also after the debugger resumes: a broken invariant never goes on
}
