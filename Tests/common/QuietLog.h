// Loggers for programs whose output is their result: fuzz targets write no log at all,
// benchmarks write only errors, so that a failing set-up still says why.
#pragma once

#include <cstdarg>
#include <cstdio>

#include "xpl/Xlog.h"

namespace zqtest
{

inline int quietNothingEnabled(int, int)
{
    return 0;
}

inline int quietOnlyErrorsEnabled(int, int level)
{
    return level == XLOG_LEVEL_E ? 1 : 0;
}

inline int quietDrop(int, int, const char*, const char*, int, const char*, ...)
{
    return 0;
}

inline int quietErrorToStderr(int, int, const char*, const char*, int, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int length = std::vfprintf(stderr, format, args);
    va_end(args);
    std::fputc('\n', stderr);
    return length;
}

// Writes nothing.
inline const XlogLogger& silentLogger()
{
    static const XlogLogger logger { quietNothingEnabled, quietDrop };
    return logger;
}

// Writes error records to stderr, one a line, and nothing else.
inline const XlogLogger& errorsOnlyLogger()
{
    static const XlogLogger logger { quietOnlyErrorsEnabled, quietErrorToStderr };
    return logger;
}

// Replaces the process's logger with the silent one.
inline void silenceLog()
{
    *xlogGetLogger() = silentLogger();
}

} // namespace zqtest
