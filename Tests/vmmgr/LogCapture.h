// Captures the log records written while it lives (and still passes them on), for tests.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "xpl/Xlog.h"

// Keep only one alive at a time: the lines, the saved logger and the mutex are static, so a second
// capture would save the first one's hook as the logger to pass records to.
class LogCapture {
public:
    struct Line {
        int level;
        std::string text;
    };

    LogCapture()
    {
        std::lock_guard<std::mutex> lock(mutex());
        // Saved before the swap, because capture passes records on to it and the destructor puts
        // it back.
        saved() = *xlogGetLogger();
        lines().clear();
        *xlogGetLogger() = XlogLogger{enabled, capture};
    }
    ~LogCapture()
    {
        std::lock_guard<std::mutex> lock(mutex());
        *xlogGetLogger() = saved();
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // True when a record at level holds text.
    bool has(int level, const std::string& text) const
    {
        // The level must match exactly, while the text may stand anywhere in the record.
        std::lock_guard<std::mutex> lock(mutex());
        for (const Line& l : lines()) {
            if (l.level == level && l.text.find(text) != std::string::npos)
                return true;
        }
        return false;
    }
    // Returns a copy, so the caller can walk it without the mutex while other threads go on
    // logging.
    std::vector<Line> all() const
    {
        std::lock_guard<std::mutex> lock(mutex());
        return lines();
    }

private:
    static std::mutex& mutex()
    {
        static std::mutex m;
        return m;
    }
    static XlogLogger& saved()
    {
        static XlogLogger s;
        return s;
    }
    static std::vector<Line>& lines()
    {
        static std::vector<Line> l;
        return l;
    }
    // Enables every level, so records the saved logger would drop are captured as well.
    static int enabled(int, int) { return 1; }
    static int capture(int level, int moduleId, const char* sourcePath, const char* function,
                       int line, const char* format, ...) __attribute__((format(printf, 6, 7)))
    {
        // Longer records are cut to 4095 characters, both in the list and when passed on.
        char text[4096];
        va_list args;
        va_start(args, format);
        vsnprintf(text, sizeof text, format, args);
        va_end(args);
        std::lock_guard<std::mutex> lock(mutex());
        lines().push_back({level, text});
        // The saved logger still applies its own filter. The text goes through "%s" since it is
        // already formatted and a percent sign in it must not be read as a format again.
        if (saved().isEnabled(moduleId, level))
            saved().log(level, moduleId, sourcePath, function, line, "%s", text);
        return 0;
    }
};
