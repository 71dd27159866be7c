// Captures the log records written while it lives, for tests that check what code logged.
#include "common/LogCapture.h"

#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace zqtest
{

namespace
{

// Guards the current capture and every capture's records and echo.
std::mutex gMutex;
// Notified after each stored record; waitUntil sleeps on it with gMutex.
std::condition_variable gRecorded;
LogCapture* gCurrent = nullptr;

} // namespace

LogCapture::LogCapture(Echo echo)
    : echo_(echo)
{
    {
        // Remembers both the logger and the capture in force, so captures nest like a stack: they
        // must die in reverse order of creation, or gCurrent would point at a dead one.
        std::lock_guard lock(gMutex);
        previous_ = *xlogGetLogger();
        outer_ = gCurrent;
        gCurrent = this;
    }
    const XlogLogger pair { isEnabled, log };
    // Runs with gMutex released: installing writes a log line, which comes back into log(), and
    // that locks the same non-recursive mutex.
    xlogLibInit(&pair, "");
    clear(); // drops the logger's own line about being installed
}

LogCapture::~LogCapture()
{
    {
        std::lock_guard lock(gMutex);
        gCurrent = outer_;
    }
    xlogLibInit(&previous_, "");
}

void LogCapture::setEcho(Echo echo)
{
    std::lock_guard lock(gMutex);
    echo_ = echo;
}

void LogCapture::clear()
{
    std::lock_guard lock(gMutex);
    records_.clear();
}

std::vector<LogCapture::Record> LogCapture::records() const
{
    std::lock_guard lock(gMutex);
    return records_;
}

int LogCapture::count(const std::vector<Record>& records, const std::string& part)
{
    int n = 0;
    for (const Record& record : records)
        n += record.text.find(part) != std::string::npos;
    return n;
}

int LogCapture::count(const std::string& part) const
{
    return count(records(), part);
}

bool LogCapture::waitFor(const std::string& part, std::chrono::milliseconds limit) const
{
    // Uses the static count on the records handed in; the member count would lock gMutex a second
    // time and deadlock.
    return waitUntil([&](const std::vector<Record>& records) { return count(records, part) > 0; }, limit);
}

bool LogCapture::waitUntil(
    const std::function<bool(const std::vector<Record>&)>& check, std::chrono::milliseconds limit) const
{
    std::unique_lock lock(gMutex);
    // The check runs before the first sleep, so a record that arrived before the call counts too.
    return gRecorded.wait_for(lock, limit, [&] { return check(records_); });
}

bool LogCapture::has(int level, const std::string& part) const
{
    for (const Record& record : records())
        if (record.level == level && record.text.find(part) != std::string::npos)
            return true;
    return false;
}

std::string LogCapture::text() const
{
    std::string all;
    for (const Record& record : records())
        all += record.text + "\n";
    return all;
}

int LogCapture::isEnabled(int, int)
{
    // Everything is enabled so that the capture sees all levels; log() asks the previous logger
    // about its own levels before passing a record on.
    return 1;
}

int LogCapture::log(
    int level, int moduleId, const char* sourcePath, const char* function, int line, const char* format, ...)
{
    // Longer messages are cut to 8191 characters in the capture and the echo, while the returned
    // length is that of the full message.
    char text[8192];
    va_list args;
    va_start(args, format);
    int length = vsnprintf(text, sizeof text, format, args);
    va_end(args);

    XlogLogger passOn {};
    bool toStderr = false;
    {
        std::lock_guard lock(gMutex);
        if (!gCurrent) // a record that raced the last capture's end
            return length;
        gCurrent->records_.push_back({ level, text });
        toStderr = gCurrent->echo_ == Echo::Stderr;
        // Copied under the lock and called after it is released, so that a slow previous logger,
        // or one that logs itself, does not hold up the capture.
        passOn = gCurrent->previous_;
    }
    gRecorded.notify_all();
    if (toStderr)
        fprintf(stderr, "%s\n", text);
    else if (passOn.log != log && passOn.isEnabled(moduleId, level)) // nested: the outer capture keeps out
        passOn.log(level, moduleId, sourcePath, function, line, "%s", text);
    return length;
}

} // namespace zqtest
