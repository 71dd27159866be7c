// Wall-clock stamps for what is shown or stored, the steady clock for timers (module XTIME).
#pragma once

#include <cstddef>
#include <cstdint>

// Every timer, timeout and schedule of the product uses xtimeSteadyUs, never xtimeNowUs:
// the wall clock jumps with zone, daylight-saving and clock changes.

// Steady (monotonic) clock in microseconds; only differences mean anything.
int64_t xtimeSteadyUs();
// Local wall-clock time as microseconds since 1970-01-01 00:00 local, millisecond resolution
// (the last three digits are 0). For log stamps and stored times only.
int64_t xtimeNowUs();
// strftime of stamp/1000000 seconds broken down as UTC; on an xtimeNowUs stamp this prints
// local wall-clock time. Returns strftime's result (0 when it did not fit).
size_t xtimeFormat(char* buffer, size_t size, const char* format, int64_t stamp);
// Converts an xtimeNowUs stamp to true microseconds since 1970 UTC (re-reads the zone first).
int64_t xtimeLocalToUtcUs(int64_t stamp);
// Sleeps for at least the given milliseconds (negative: none).
void xtimeSleepMs(int64_t milliseconds);
// Re-reads the time-zone settings (TZ).
void xtimeTzset();

constexpr int64_t xtimeMsToUs(int64_t ms)
{
    return ms * 1000;
}
constexpr int64_t xtimeSecToUs(int64_t sec)
{
    return sec * 1000000;
}
constexpr int64_t xtimeUsToMs(int64_t us)
{
    return us / 1000;
}
constexpr int64_t xtimeUsToSec(int64_t us)
{
    return us / 1000000;
}
