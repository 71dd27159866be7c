// The scale of the simulated guest's waits.
#include "GuestWait.h"

#include <cstdlib>

// Multiplies base by ZQ_TEST_TIME_SCALE, read once on the first call; anything outside 1 to 100
// counts as 1.
std::chrono::milliseconds guestWaitLimit(std::chrono::milliseconds base)
{
    static const int scale = [] {
        const char* text = std::getenv("ZQ_TEST_TIME_SCALE");
        const long value = text ? std::strtol(text, nullptr, 10) : 1;
        return value >= 1 && value <= 100 ? int(value) : 1;
    }();
    return base * scale;
}
