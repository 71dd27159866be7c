// Cubic splines, spline grids, bicubic data and pointer ballistics.
#include <gtest/gtest.h>

#include <cmath>

#include "common/LogCapture.h"
#include "imap/ImapContext.h"
#include "imap/aim/ImapSpline.h"
#include "imap/host/ImapPointer.h"
#include "xpl/Xlog.h"

// Checks the curve mathematics behind aiming and mouse scaling without a guest or the test
// fixture. Splines are built from x and y lists and evaluated, grids hold splines keyed along the
// other axis, and flat float arrays are split into rows and columns. The pointer test works
// through the shared engine context, so it fills the curve itself and clears it again.
TEST(ImapSpline, NaturalSplineThroughThreePoints)
{
    ImapCubicSpline spline;
    setData(spline, { 0, 1, 2 }, { 0, 1, 0 });
    ASSERT_EQ(spline.size(), 3u);
    struct Knot {
        double x, a, b, c, d;
    };
    // Each knot holds a + b*t + c*t^2 + d*t^3 with t counted from its x. At 0.5 the first gives
    // 0.75 - 0.0625 = 0.6875. The last knot repeats the c and d before it, so x 3 gives -1.5 + 0.5
    // = -1.
    for (const Knot& k :
        { Knot { 0, 0, 1.5, 0, -0.5 }, Knot { 1, 1, 0, -1.5, 0.5 }, Knot { 2, 0, 0, -1.5, 0.5 } }) {
        const ImapCubicKnot& got = spline.at(k.x);
        EXPECT_DOUBLE_EQ(got.a, k.a) << k.x;
        EXPECT_DOUBLE_EQ(got.b, k.b) << k.x;
        EXPECT_DOUBLE_EQ(got.c, k.c) << k.x;
        EXPECT_DOUBLE_EQ(got.d, k.d) << k.x;
    }
    EXPECT_DOUBLE_EQ(ImapSplineEval(spline, 1), 1); // at a knot: its a
    EXPECT_DOUBLE_EQ(ImapSplineEval(spline, 0.5), 0.6875);
    EXPECT_DOUBLE_EQ(ImapSplineEval(spline, -1), -1); // below: the first knot's polynomial
    EXPECT_DOUBLE_EQ(ImapSplineEval(spline, 3), -1); // beyond: the last knot's
}

TEST(ImapSpline, MissingDataLeavesNoKnots)
{
    zqtest::LogCapture log;
    ImapCubicSpline spline;
    // One point spans no interval, and two x values with one y do not pair up. Neither call may
    // leave a knot, and evaluation must then give 0.
    setData(spline, { 1 }, { 1 });
    setData(spline, { 1, 2 }, { 1 });
    EXPECT_TRUE(spline.empty());
    EXPECT_EQ(log.count("Cannot find cubic spline because data is missing "), 2);
    EXPECT_EQ(ImapSplineEval(spline, 3), 0);
}

TEST(ImapSpline, GridLookupChoosesSplinesByTheOtherAxis)
{
    ImapBicubicGrid grid;
    double ox = -7, oy = -7;
    EXPECT_FALSE(ImapBicubicLookup(grid, 1, 1, &ox, &oy)); // an empty grid is never looked up
    EXPECT_EQ(ox, -7);
    ImapBicubicAddSpline(grid, 0, { 0, 10 }, { 0, 10 }, true); // rows: identity
    ImapBicubicAddSpline(grid, 5, { 0, 10 }, { 0, 20 }, true); // rows from y 5: double
    ImapBicubicAddSpline(grid, 5, { 0, 10 }, { 0, 99 }, true); // same key: the first stays
    ImapBicubicAddSpline(grid, 0, { 0, 10 }, { 100, 110 }, false);
    // A row is picked by y and evaluated at x, a column the other way round. For (4, 7) the row
    // with key 5 applies, so ox is 2 * 4 = 8, and column 0 gives oy 100 + 7 = 107.
    EXPECT_TRUE(ImapBicubicLookup(grid, 4, 7, &ox, &oy));
    EXPECT_DOUBLE_EQ(ox, 8);
    EXPECT_DOUBLE_EQ(oy, 107);
    EXPECT_TRUE(ImapBicubicLookup(grid, 4, -3, &ox, &oy)); // below every key: the first row
    EXPECT_DOUBLE_EQ(ox, 4);
}

TEST(ImapSpline, BicubicDataRowsAndColumns)
{
    zqtest::LogCapture log;
    ImapBicubicData data;
    // clang-format off
    const float one[] = { 1, 1, 10, 20, 30, 40 };
    // After the two counts come row y, column y, row x and column x. The keys cross over: the
    // row's key is the column's x, 40, and the column's key is the row's x, 30.
    ASSERT_TRUE(ImapReadBicubicData(one, 6, &data));
    EXPECT_EQ(data.rows, 1);
    EXPECT_EQ(data.columns, 1);
    EXPECT_EQ(data.rowX[0], std::vector<double> { 30 });
    EXPECT_EQ(data.rowY[0], std::vector<double> { 10 });
    EXPECT_EQ(data.columnX[0], std::vector<double> { 40 });
    EXPECT_EQ(data.columnY[0], std::vector<double> { 20 });
    EXPECT_EQ(data.rowKeys[0], 40);
    EXPECT_EQ(data.columnKeys[0], 30);

    const float seven[] = { 1, 1, 1, 2, 3, 4, 5 };
    EXPECT_FALSE(ImapReadBicubicData(seven, 7, &data));
    EXPECT_FALSE(ImapReadBicubicData(seven, 0, &data));
    EXPECT_EQ(log.count("Incorrect bicubic data format"), 2);
    const float wrong[] = { 2, 1, 0, 0, 0, 0 };
    EXPECT_FALSE(ImapReadBicubicData(wrong, 6, &data));
    const float hostile[] = { NAN, 1e30f, 0, 0, 0, 0 };
    EXPECT_FALSE(ImapReadBicubicData(hostile, 6, &data));
    EXPECT_EQ(log.count("Not enough bicubic data"), 2);
    EXPECT_EQ(data.rows, 1); // unchanged by the refusals
}

TEST(ImapPointerCurve, AcceleratedMovement)
{
    ImapContext& ctx = imapCtx();
    // The curve of points (0, 0), (0.5, 1), (1.25, 5), (4, 24), (40, 568).
    const double xs[] = { 0, 0.5, 1.25, 4, 40 };
    const double ys[] = { 0, 1, 5, 24, 568 };
    ctx.inflectionPoints.clear();
    for (int i = 0; i < 5; ++i) {
        ImapCurvePoint p { xs[i], ys[i], 0, 0 };
        if (i > 0) {
            p.slope = (ys[i] - ys[i - 1]) / (xs[i] - xs[i - 1]);
            p.intercept = ys[i] - p.slope * xs[i];
        }
        ctx.inflectionPoints.push_back(p);
    }
    // clang-format on
    struct Case {
        int delta;
        int pointer;
    };
    // delta 7: v 2 on the segment (1.25, 5)-(4, 24): e = 10.1818..., ceil(6.516) = 7.
    for (const Case& c : { Case { 0, 0 }, Case { 1, 1 }, Case { 7, 7 }, Case { -7, -7 }, Case { 140, 364 },
             Case { 141, 0 } }) {
        int32_t out = -99;
        // Scaled as in the example for 7, delta 140 is v 40, the last point: 568 * 0.64 = 363.52,
        // rounded up to 364. Delta 141 lies past the curve and gives 0. The sign is kept, so
        // -6.516 becomes -7, not -6.
        EXPECT_EQ(ImapGetPointerFromMouseData(c.delta, &out), 0);
        EXPECT_EQ(out, c.pointer) << c.delta;
    }
    ctx.inflectionPoints.clear();
    int32_t out = -99;
    ImapGetPointerFromMouseData(50, &out);
    EXPECT_EQ(out, 0);
}
