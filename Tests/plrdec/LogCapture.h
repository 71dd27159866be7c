// Collects every log record while alive, so a test can see which lines code wrote.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "xpl/Xlog.h"

namespace plrtest {

// Swaps the process's xlog logger for its own callbacks and restores the old one on destruction.
// The callbacks are static, so log() reaches the live instance through current(); one mutex guards
// that pointer and lines_. Keep one capture alive at a time, as current() holds a single pointer.
class LogCapture
{
public:
    LogCapture()
        : saved_(*xlogGetLogger())
    {
        std::lock_guard lock(mutex());
        current() = this;
        *xlogGetLogger() = XlogLogger { isEnabled, log };
    }
    ~LogCapture()
    {
        // Waits for a log() call that is storing its line; one that gets the lock later finds
        // current() null and drops its record.
        std::lock_guard lock(mutex());
        *xlogGetLogger() = saved_;
        current() = nullptr;
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // True when some record contains text.
    bool contains(const std::string& text) const
    {
        std::lock_guard lock(mutex());
        for (const std::string& line : lines_)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }
    std::string all() const
    {
        std::lock_guard lock(mutex());
        std::string text;
        for (const std::string& line : lines_)
            text += line + "\n";
        return text;
    }

private:
    static std::mutex& mutex()
    {
        static std::mutex m;
        return m;
    }
    static LogCapture*& current()
    {
        static LogCapture* capture = nullptr;
        return capture;
    }
    static int isEnabled(int, int) { return 1; }
    static int log(int, int, const char*, const char*, int, const char* format, ...)
    {
        // A longer record is cut to 4095 characters, yet n is the full length: 5000 characters
        // store 4095 and return 5000.
        char text[4096];
        va_list args;
        va_start(args, format);
        int n = std::vsnprintf(text, sizeof text, format, args);
        va_end(args);
        std::lock_guard lock(mutex());
        if (current())
            current()->lines_.emplace_back(text);
        return n;
    }

    XlogLogger saved_;
    std::vector<std::string> lines_;
};

} // namespace plrtest
