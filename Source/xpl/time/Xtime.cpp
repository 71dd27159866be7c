// Wall-clock stamps in local time, their formatting, the steady clock and sleeping.
#include "xpl/time/Xtime.h"

#include <cerrno>
#include <ctime>

namespace
{

constexpr int64_t kUsPerSec = 1000000;

// Floor division, so stamps before 1970 still break down to the right second.
int64_t floorDiv(int64_t value, int64_t by)
{
    int64_t q = value / by;
    return (value % by != 0 && value < 0) ? q - 1 : q;
}

} // namespace

int64_t xtimeSteadyUs()
{
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * kUsPerSec + ts.tv_nsec / 1000;
}

int64_t xtimeNowUs()
{
    timespec ts {};
    clock_gettime(CLOCK_REALTIME, &ts);
    tm local {};
    localtime_r(&ts.tv_sec, &local);
    int64_t localSec = timegm(&local); // the local broken-down time read back as if UTC
    return localSec * kUsPerSec + (ts.tv_nsec / 1000000) * 1000;
}

size_t xtimeFormat(char* buffer, size_t size, const char* format, int64_t stamp)
{
    time_t sec = static_cast<time_t>(floorDiv(stamp, kUsPerSec));
    tm broken {};
    if (!gmtime_r(&sec, &broken)) {
        if (size > 0)
            buffer[0] = '\0';
        return 0;
    }
    return strftime(buffer, size, format, &broken);
}

int64_t xtimeLocalToUtcUs(int64_t stamp)
{
    int64_t sec = floorDiv(stamp, kUsPerSec);
    int64_t subUs = stamp - sec * kUsPerSec;
    time_t t = static_cast<time_t>(sec);
    tm broken {};
    gmtime_r(&t, &broken);
    xtimeTzset();
    broken.tm_isdst = -1; // let the date decide whether daylight-saving time applies
    return static_cast<int64_t>(mktime(&broken)) * kUsPerSec + subUs;
}

void xtimeSleepMs(int64_t milliseconds)
{
    if (milliseconds <= 0)
        return;
    timespec left { static_cast<time_t>(milliseconds / 1000),
        static_cast<long>((milliseconds % 1000) * 1000000) };
    while (nanosleep(&left, &left) != 0 && errno == EINTR) { }
}

void xtimeTzset()
{
    tzset();
}
