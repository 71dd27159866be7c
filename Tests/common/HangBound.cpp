// The tests' hang bound and its scale.
#include "common/HangBound.h"

#include <cstdlib>

namespace zqtest
{

// Reads the scale from the environment once per process and multiplies a two-minute base by it;
// text without a number, 0 or 101 all give scale 1.
int timeScale()
{
    static const int scale = [] {
        const char* text = std::getenv("ZQ_TEST_TIME_SCALE");
        const long value = text ? std::strtol(text, nullptr, 10) : 1;
        return value >= 1 && value <= 100 ? int(value) : 1;
    }();
    return scale;
}

std::chrono::milliseconds hangBound()
{
    return std::chrono::minutes(2) * timeScale();
}

int hangBoundMs()
{
    return int(hangBound().count());
}

} // namespace zqtest
