// The JSON files' integer forms: rounding (halves away from zero) and truncation, both clamped
// to 32 bits.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "utl/UtlJson.h"

namespace
{

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// Rounding and truncation part ways just below the limit: 2147483646.6 rounds up to kMax but
// truncates to 2147483646. Beyond the limits both clamp to the nearer one, infinities included.
// NaN has no nearer limit and gives kMin in both forms.
TEST(UtlJson, IntegerFormsRoundOrTruncateAndClamp)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        int32_t rounded;
        int32_t truncated;
        // clang-format off
    } cases[] = {
        { 0.0, 0, 0 },
        { 2.5, 3, 2 },
        { -2.5, -3, -2 },
        { 2.4999, 2, 2 },
        { -0.6, -1, 0 },
        { 99.99, 100, 99 },
        { 2147483646.6, kMax, 2147483646 },
        { 2147483647.9, kMax, kMax },
        { -2147483648.9, kMin, kMin },
        { 1e12, kMax, kMax },
        { -1e12, kMin, kMin },
        { inf, kMax, kMax },
        { -inf, kMin, kMin },
        { std::nan(""), kMin, kMin },
    };
    // clang-format on
    for (const auto& c : cases) {
        // Both functions get the same input, so a row such as -0.6 shows -1 from one and 0 from
        // the other.
        EXPECT_EQ(utlJsonRoundToI32(c.value), c.rounded) << c.value;
        EXPECT_EQ(utlJsonTruncateToI32(c.value), c.truncated) << c.value;
    }
}

} // namespace
