// Collects the log records written while it lives, for tests that check a message.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "xpl/Xlog.h"

class LogCapture
{
public:
    LogCapture()
        : saved_(*xlogGetLogger())
    {
        clear();
        XlogLogger pair { [](int, int) { return 1; }, &record };
        xlogLibInit(&pair, "");
    }
    ~LogCapture() { xlogLibInit(&saved_, ""); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Every record so far whose text contains part.
    int count(const std::string& part) const
    {
        std::lock_guard<std::mutex> guard(mutex());
        int n = 0;
        for (const std::string& line : lines())
            n += line.find(part) != std::string::npos;
        return n;
    }
    void clear()
    {
        std::lock_guard<std::mutex> guard(mutex());
        lines().clear();
    }

private:
    static std::mutex& mutex()
    {
        static std::mutex m;
        return m;
    }
    static std::vector<std::string>& lines()
    {
        static std::vector<std::string> v;
        return v;
    }
    static int record(int, int, const char*, const char*, int, const char* format, ...)
    {
        char buffer[4096];
        va_list args;
        va_start(args, format);
        int n = vsnprintf(buffer, sizeof buffer, format, args);
        va_end(args);
        std::lock_guard<std::mutex> guard(mutex());
        lines().emplace_back(buffer);
        return n;
    }

    XlogLogger saved_;
};

// Death tests fork or re-run the program; this makes their log lines reach stderr.
inline int logLineToStderr(int, int, const char*, const char*, int, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    int n = vfprintf(stderr, format, args);
    va_end(args);
    fputc('\n', stderr);
    return n;
}

inline void logToStderr()
{
    XlogLogger pair { [](int, int) { return 1; }, &logLineToStderr };
    xlogLibInit(&pair, "");
}
