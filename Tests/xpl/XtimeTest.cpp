// Local wall-clock stamps, their formatting and conversion, and the steady clock.
#include <gtest/gtest.h>

#include <ctime>

#include "XzoneScope.h"
#include "xpl/time/Xtime.h"

namespace
{

// 1970-01-02 12:00:00.345 as a local-time stamp.
constexpr int64_t kNoonOfDayTwo = 129600345000;

} // namespace

// A stamp is UTC plus the zone's offset, in microseconds. POSIX zone strings count westward, so
// "IST-5:30" lies east of UTC and adds 19800 seconds, while "BRT3" subtracts 10800.
TEST(Xtime, NowIsLocalWallClockInEveryZone)
{
    struct Case {
        const char* zone;
        int64_t offsetSec;
    } cases[] = { { "UTC0", 0 }, { "IST-5:30", 19800 }, { "BRT3", -10800 } };
    for (const Case& c : cases) {
        XzoneScope zone(c.zone);
        int64_t expected = (static_cast<int64_t>(time(nullptr)) + c.offsetSec) * 1000000;
        int64_t now = xtimeNowUs();
        // The two seconds of slack cover time() dropping the fraction and the moment between the
        // two clock reads.
        EXPECT_NEAR(static_cast<double>(now), static_cast<double>(expected), 2e6) << c.zone;
        EXPECT_EQ(now % 1000, 0) << "millisecond resolution";
    }
}

TEST(Xtime, FormatBreaksDownTheStampAsIs)
{
    XzoneScope zone("IST-5:30"); // the zone must not matter
    char buffer[64];
    ASSERT_GT(xtimeFormat(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", kNoonOfDayTwo), 0u);
    EXPECT_STREQ(buffer, "1970-01-02 12:00:00");
    // The date needs 11 bytes with its terminator, so a size of 4 must give 0.
    EXPECT_EQ(xtimeFormat(buffer, 4, "%Y-%m-%d", kNoonOfDayTwo), 0u) << "does not fit";
    // One microsecond before the epoch belongs to the previous second; rounding toward zero would
    // show 1970-01-01 00:00:00.
    ASSERT_GT(xtimeFormat(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", -1), 0u);
    EXPECT_STREQ(buffer, "1969-12-31 23:59:59");
}

TEST(Xtime, LocalToUtcKeepsTheSubSecondPart)
{
    struct Case {
        const char* zone;
        // Offsets are whole seconds, so the 345 ms survive: for IST, 129600.345 s becomes
        // 109800.345 s.
        int64_t utc;
    } cases[] = {
        { "UTC0", kNoonOfDayTwo },
        { "IST-5:30", kNoonOfDayTwo - 19800LL * 1000000 },
        { "BRT3", kNoonOfDayTwo + 10800LL * 1000000 },
    };
    for (const Case& c : cases) {
        XzoneScope zone(c.zone);
        EXPECT_EQ(xtimeLocalToUtcUs(kNoonOfDayTwo), c.utc) << c.zone;
    }
}

TEST(Xtime, LocalToUtcFollowsDaylightSavingByDate)
{
    // The rule puts summer time between the last Sundays of March and October, so the offset must
    // come from the stamp's own date, not from today's.
    XzoneScope zone("CET-1CEST,M3.5.0,M10.5.0/3");
    // 2021-01-15 12:00 local is winter time (+1), 2021-07-15 12:00 summer time (+2).
    const int64_t winterLocal = 1610712000LL * 1000000;
    const int64_t summerLocal = 1626350400LL * 1000000;
    EXPECT_EQ(xtimeLocalToUtcUs(winterLocal), winterLocal - 3600LL * 1000000);
    EXPECT_EQ(xtimeLocalToUtcUs(summerLocal), summerLocal - 7200LL * 1000000);
}

TEST(Xtime, UnitConversions)
{
    static_assert(xtimeMsToUs(16) == 16000);
    static_assert(xtimeSecToUs(30) == 30000000);
    // Conversion to a coarser unit drops the remainder: 16999 us is 16 ms, not 17.
    static_assert(xtimeUsToMs(16999) == 16);
    static_assert(xtimeUsToSec(30999999) == 30);
}

TEST(Xtime, SteadyClockAdvancesAcrossASleep)
{
    int64_t before = xtimeSteadyUs();
    xtimeSleepMs(20);
    int64_t elapsed = xtimeSteadyUs() - before;
    EXPECT_GE(elapsed, 20000);
    // Kept loose because a busy machine may wake the thread late.
    EXPECT_LT(elapsed, 5000000);
    before = xtimeSteadyUs();
    // A negative delay must return at once.
    xtimeSleepMs(-5);
    EXPECT_LT(xtimeSteadyUs() - before, 5000);
}
