// The Pan control's fixed acceleration curve.
#include "imap/aim/ImapPanCurve.h"

#include <iterator>

namespace
{

// The first eight knots are given one by one; then the knots step by 135 (24 of them), by 3240
// from 6480 (20), and by 324000 from 7128000 (29).
// clang-format off
constexpr double kFirstX[] = { 1, 5.192307692, 10.5885, 16.2857, 22.5, 49.09, 80.4807, 116.5909 };
constexpr double kValues[] = {
    1, 5, 10, 15, 20, 40, 60, 80, // the first eight knots
    85.9, 145.9, 189.9, 226.9, 263.9, 295.9, 324.9, 351.9, 377.9, 402.9, 425.9, 448.9, 469.9, 489.9, 509.9,
    529.9, 547.9, 565.9, 583.9, 599.9, 616.9, 633.9, 648.9, 671.3, // 135 .. 3240
    987.3, 1234.3, 1445.3, 1628.3, 1798.3, 1950.3, 2098.3, 2233.3, 2373.3, 2539.3, 2643.2, 2765.2, 2880.2,
    2991.2, 3096.2, 3197.2, 3297.2, 3391.2, 3487.2, 3577.2, // 6480 .. 68040
    3662.2, 3750.2, 3836.2, 3921.2, 4009.2, 4096.2, 4174.2, 4255.2, 4339.2, 4419.2, 4492.2, 4575.8, 4654.2,
    4727.2, 4795.2, 4864.2, 4929.2, 4993.2, 5076.2, 5121.2, 5190.2, 5260.2, 5320.2, 5392.2, 5454.2, 5515.2,
    5573.2, 5633.2, 5691.2, // 7128000 .. 16200000
};
// clang-format on

struct Run {
    double step;
    int first; // multiples of step from first to last
    int last;
};
constexpr Run kRuns[] = { { 135, 1, 24 }, { 3240, 2, 21 }, { 324000, 22, 50 } };

static_assert(std::size(kValues) == 81);

} // namespace

void imapPanCurveKnots(std::vector<double>& xs, std::vector<double>& ys)
{
    xs.assign(std::begin(kFirstX), std::end(kFirstX));
    for (const Run& run : kRuns) {
        for (int k = run.first; k <= run.last; ++k)
            xs.push_back(run.step * k);
    }
    ys.assign(std::begin(kValues), std::end(kValues));
}
