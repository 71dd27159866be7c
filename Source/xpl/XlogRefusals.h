// A bound on the log lines one document's refusals write, so a file or an answer of many bad
// elements cannot flood the log.
#pragma once

#include <cstddef>

#include "xpl/Xlog.h"

// While one lives on a thread, the refusals that thread reports (XLOG_REFUSAL, xlogRefusalShown)
// are logged for the first `shown` only; the rest are counted, and when the scope ends one W
// record in its module says how many were left out ("<what>: 262135 more refusals not logged").
// A reader opens one around the reading of one document. Scopes nest (the innermost counts);
// without one every refusal is logged. Lives on the stack of one thread.
class XlogRefusals
{
public:
    static constexpr size_t kShown = 8;

    XlogRefusals(int moduleId, const char* what, size_t shown = kShown);
    ~XlogRefusals();
    XlogRefusals(const XlogRefusals&) = delete;
    XlogRefusals& operator=(const XlogRefusals&) = delete;

    // Refusals reported so far, logged or not.
    size_t count() const { return count_; }

private:
    friend bool xlogRefusalShown();

    int moduleId_;
    const char* what_;
    size_t shown_;
    size_t count_ = 0;
    XlogRefusals* outer_;
};

// Counts one refusal in the calling thread's innermost scope; true when it is to be logged.
bool xlogRefusalShown();

// A refusal's record, logged while the thread's scope has lines left (always without a scope).
#define XLOG_REFUSAL(level, ...)                                                                             \
    do {                                                                                                     \
        if (xlogRefusalShown())                                                                              \
            XLOG((level), __VA_ARGS__);                                                                      \
    } while (0)
#define XLOGE_REFUSAL(...) XLOG_REFUSAL(XLOG_LEVEL_E, __VA_ARGS__)
#define XLOGW_REFUSAL(...) XLOG_REFUSAL(XLOG_LEVEL_W, __VA_ARGS__)
