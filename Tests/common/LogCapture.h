// Captures the log records written while it lives, for tests that check what code logged.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "common/HangBound.h"
#include "xpl/Xlog.h"

namespace zqtest
{

// Installs itself as the process's logger and reinstalls the previous one when it dies. The
// latest capture alive gets the records; may be written to from any thread.
class LogCapture
{
public:
    // Where each record goes besides the capture.
    enum class Echo {
        Previous, // to the logger installed before, at its levels
        Stderr, // to stderr, so a death test's child shows it to the parent
    };
    struct Record {
        int level;
        std::string text;
    };

    explicit LogCapture(Echo echo = Echo::Previous);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void setEcho(Echo echo);
    void clear();

    std::vector<Record> records() const;
    // Records whose text contains part.
    int count(const std::string& part) const;
    bool contains(const std::string& part) const { return count(part) > 0; }
    // Waits until a record containing part arrived (woken by each record); false after the limit.
    bool waitFor(const std::string& part, std::chrono::milliseconds limit = zqtest::hangBound()) const;
    // Waits until check holds for the records so far (run again after each record, under the
    // capture's lock: it must not call the capture); false after the limit.
    bool waitUntil(const std::function<bool(const std::vector<Record>&)>& check,
        std::chrono::milliseconds limit = zqtest::hangBound()) const;
    // Records among records whose text contains part.
    static int count(const std::vector<Record>& records, const std::string& part);
    // Some record at level contains part.
    bool has(int level, const std::string& part) const;
    // Every record's text, one a line, for failure messages.
    std::string text() const;

private:
    static int isEnabled(int moduleId, int level);
    static int log(int level, int moduleId, const char* sourcePath, const char* function, int line,
        const char* format, ...) __attribute__((format(printf, 6, 7)));

    XlogLogger previous_;
    LogCapture* outer_;
    Echo echo_;
    std::vector<Record> records_;
};

} // namespace zqtest
