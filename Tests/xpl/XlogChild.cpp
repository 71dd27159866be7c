// Helper program for the logger's tests: a process that logs, then ends one of several ways.
//   xpl_XlogChild <log path> fatal       100 records, then a broken invariant (abort)
//   xpl_XlogChild <log path> exception   100 records, then an EXCEPTION nobody catches
//   xpl_XlogChild <log path> exit        100 records, then exit(0); one more record during exit
//   xpl_XlogChild <log path> fill        1500 records of 4 KB each, then exit(0)
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "xpl/Xlog.h"
#include "xpl/Xpl.h"

XLOG_MODULE(XLOG_MOD_PLR);

namespace
{

void logDuringExit()
{
    XLOGI("during exit");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const std::string how = argv[2];
    // Registered before the logger starts, so it runs after the logger's own exit step.
    atexit(logDuringExit);
    if (xplLibInit(nullptr, argv[1]) != 0)
        return 3;
    if (how == "fill") {
        const std::string filler(4000, 'c');
        for (int i = 0; i < 1500; ++i)
            XLOGI("child %d %s", i, filler.c_str());
        exit(0);
    }
    for (int i = 0; i < 100; ++i)
        XLOGI("record %d", i);
    if (how == "fatal")
        XPL_ASSERT(how.empty());
    if (how == "exception")
        XPL_THROW(std::runtime_error("nobody catches this"));
    exit(0);
}
