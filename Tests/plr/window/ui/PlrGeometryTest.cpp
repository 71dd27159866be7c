// The display layout's arithmetic: restored geometry, display rectangle, size rule, resize band,
// rotation and the volume scale.
#include <gtest/gtest.h>

#include "plr/backend/PlrBackend.h"
#include "plr/window/PlrGeometry.h"
#include "plr/window/PlrUi.h"

namespace
{

constexpr PlrInsets kSidebar { 1, 33, 33, 1 };
const double k16x9 = plrSafeAspect(1920, 1080);

::testing::AssertionResult sameRect(const PlrRect& r, int x, int y, int w, int h)
{
    if (r.x == x && r.y == y && r.width == w && r.height == h)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
        << "got (" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "), want (" << x << ", "
        << y << ", " << w << ", " << h << ")";
}

TEST(PlrRestoredGeometry, FirstStartFitsEightyPercentAndCentres)
{
    // A 1920x1080 guest on a 1920x1040 work area is cut to 832 high and centred.
    PlrRect r = plrRestoredGeometry({ 0, 0, -1 }, { 0, 0, 1920, 1040 }, kSidebar, 1920, 1080, k16x9, 244);
    EXPECT_TRUE(sameRect(r, 234, 104, 1452, 832));
    // A small guest keeps its own size, centred on a work area that does not start at 0.
    r = plrRestoredGeometry({ 0, 0, -1 }, { 100, 50, 1920, 1040 }, kSidebar, 640, 360, k16x9, 244);
    EXPECT_TRUE(sameRect(r, 100 + (1920 - 674) / 2, 50 + (1040 - 394) / 2, 674, 394));
}

TEST(PlrRestoredGeometry, SavedGeometryIsKeptOnItsScreen)
{
    struct Case {
        const char* what;
        PlrSavedGeometry saved;
        PlrRect expected;
        // clang-format off
    } cases[] = {
        {"inside", {100, 80, 450}, {99, 47, 34 + 800, 484}},
        {"past the right edge: flush with it", {1900, 80, 450}, {1920 - 834, 47, 834, 484}},
        {"above the top: flush with it", {100, -200, 450}, {99, 0, 834, 484}},
        {"larger than the area: 80 percent, centred", {0, 0, 1200}, {(1920 - 1536) / 2, 0, 1536, 0}},
        {"narrower than the minimum: the minimum width", {10, 10, 50}, {9, 0, 244, 0}},
    };
    // clang-format on
    for (const Case& c : cases) {
        PlrRect r = plrRestoredGeometry(c.saved, { 0, 0, 1920, 1040 }, kSidebar, 1920, 1080, k16x9, 244);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(r.x, c.expected.x);
        EXPECT_EQ(r.width, c.expected.width);
        if (c.expected.height) {
            EXPECT_EQ(r.y, c.expected.y);
            EXPECT_EQ(r.height, c.expected.height);
        }
        EXPECT_GE(r.x, 0);
        EXPECT_LE(r.x + r.width, 1920);
        EXPECT_GE(r.y, 0);
        EXPECT_LE(r.y + r.height, 1040);
    }
}

TEST(PlrRestoredGeometry, BrokenSavedHeightAndZeroGuestDoNotDivideByZero)
{
    // A stored height of 0 is no size: the first-start layout applies.
    PlrRect r = plrRestoredGeometry({ 5, 5, 0 }, { 0, 0, 1920, 1040 }, kSidebar, 1920, 1080, k16x9, 244);
    EXPECT_TRUE(sameRect(r, 234, 104, 1452, 832));
    // A guest display without size is laid out as a square.
    EXPECT_EQ(plrSafeAspect(0, 720), 1.0);
    EXPECT_EQ(plrSafeAspect(1280, 0), 1.0);
    r = plrRestoredGeometry({ 5, 5, 300 }, { 0, 0, 1920, 1040 }, kSidebar, 0, 0, plrSafeAspect(0, 0), 244);
    EXPECT_EQ(r.width, 300 + 34);
    EXPECT_EQ(plrHeightForWidthWith(500, kSidebar, 0.0, 1.0), 500);
}

TEST(PlrDisplayRect, NormalStateUsesTheInsetsAsTheyAre)
{
    PlrRect r = plrDisplayRectFor(1314, 754, kSidebar, 1280.0 / 720.0, 1.0, false, 1920, 1080);
    EXPECT_TRUE(sameRect(r, 1, 33, 1280, 720));
    // Insets are scaled and rounded each on its own at a fractional ratio.
    r = plrDisplayRectFor(1971, 1131, kSidebar, 1280.0 / 720.0, 1.5, false, 2880, 1620);
    EXPECT_TRUE(sameRect(r, 2, 50, 1971 - 50 - 2, 1131 - 2 - 50));
}

TEST(PlrDisplayRect, FittedStatesBoxTheDisplayAndStayShortOfTheScreen)
{
    // Maximized on a 1920x1040 work area: pillar-boxed 16:9 inside.
    PlrRect r = plrDisplayRectFor(1920, 1040, kSidebar, k16x9, 1.0, true, 1920, 1080);
    EXPECT_EQ(r.height, 1040 - 34);
    EXPECT_EQ(r.width, int(float(1006) * float(k16x9)));
    EXPECT_EQ(r.x, 1 + (1920 - 34 - r.width) / 2);
    // Portrait guest in a landscape fullscreen window: pillar-boxed, then letter-boxed the other way.
    r = plrDisplayRectFor(1920, 1080, {}, 1.0 / k16x9, 1.0, true, 2560, 1440);
    EXPECT_TRUE(sameRect(r, (1920 - 607) / 2, 0, 607, 1080));
    r = plrDisplayRectFor(1000, 1000, {}, k16x9, 1.0, true, 3000, 3000);
    EXPECT_TRUE(sameRect(r, 0, (1000 - 562) / 2, 1000, 562));
    // Exactly the screen's size in fullscreen: one pixel shorter.
    r = plrDisplayRectFor(1920, 1080, {}, k16x9, 1.0, true, 1920, 1080);
    EXPECT_TRUE(sameRect(r, 0, 0, 1920, 1079));
}

TEST(PlrSizeRule, TheDraggedEdgeDecidesAndTheMinimumHolds)
{
    struct Case {
        const char* what;
        int width, height;
        bool widthDriven;
        int expectedWidth, expectedHeight;
        // clang-format off
    } cases[] = {
        {"bottom border: width from height", 900, 754, false, 1314, 754},
        {"side border: height from width", 1314, 500, true, 1314, 754},
        {"below the minimum: minimum width and its height", 100, 100, true, 244, 152},
        {"height too small from the bottom: the minimum wins", 500, 40, false, 244, 152},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int w = c.width, h = c.height;
        plrSizeRuleFor(&w, &h, c.widthDriven, 244, kSidebar, 1280.0 / 720.0, 1.0);
        EXPECT_EQ(w, c.expectedWidth);
        EXPECT_EQ(h, c.expectedHeight);
        // The corrected size is a fixed point of the rule.
        int w2 = w, h2 = h;
        plrSizeRuleFor(&w2, &h2, !c.widthDriven, 244, kSidebar, 1280.0 / 720.0, 1.0);
        EXPECT_NEAR(w2, w, 1);
        EXPECT_NEAR(h2, h, 1);
    }
}

TEST(PlrHitTest, BandsAndCorners)
{
    // Window [100, 900) x [50, 650), band 6.
    struct Case {
        int x, y, hit;
        bool widthDriven;
        // clang-format off
    } cases[] = {
        {100, 50, 13, true},   {899, 50, 14, true},  {899, 649, 17, true}, {100, 649, 16, true},
        {100, 300, 10, true},  {500, 50, 12, false}, {894, 300, 11, true}, {500, 644, 15, false},
        {893, 300, 0, false},  {900, 300, 0, false}, {500, 650, 0, false}, {99, 300, 0, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        bool widthDriven = false;
        EXPECT_EQ(plrHitTestFor(c.x, c.y, 100, 50, 900, 650, 6, &widthDriven), c.hit) << c.x << "," << c.y;
        EXPECT_EQ(widthDriven, c.widthDriven) << c.x << "," << c.y;
    }
    // A miss leaves the flag as it was.
    bool widthDriven = true;
    EXPECT_EQ(plrHitTestFor(500, 300, 100, 50, 900, 650, 6, &widthDriven), 0);
    EXPECT_TRUE(widthDriven);
    // Left of the primary screen: negative coordinates still hit.
    EXPECT_EQ(plrHitTestFor(-800, 300, -800, 0, -100, 600, 6, &widthDriven), 10);
    EXPECT_EQ(plrHitTestFor(-106, 0, -800, 0, -100, 600, 6, &widthDriven), 14);
}

TEST(PlrRotation, KeepsTheCentreAndStaysOnTheScreen)
{
    EXPECT_EQ(plrRotatedLeft(500, 1500, 400, 0, 1920), 800);
    EXPECT_EQ(plrRotatedLeft(-300, 200, 100, 0, 1920), 0);
    EXPECT_EQ(plrRotatedLeft(1700, 1900, 600, 0, 1920), 1920 - 600);
    // A second screen starting at 1920: pushed onto it.
    EXPECT_EQ(plrRotatedLeft(2000, 3000, 1800, 1920, 1920), 1920);
}

TEST(PlrVolume, SettingsAreCarriedToTheGuestScale)
{
    EXPECT_EQ(plrScaleVolume(13, 22, 22), 13);
    EXPECT_EQ(plrScaleVolume(5, 10, 15), 7);
    EXPECT_EQ(plrScaleVolume(15, 15, 25), 25);
    EXPECT_EQ(plrScaleVolume(3, 0, 15), 0);
}

TEST(PlrTaskbar, MaximizedWindowsLeaveTheTaskbarReachable)
{
    struct Case {
        const char* what;
        PlrRectL monitor, work;
        int width, height;
        // clang-format off
    } cases[] = {
        {"40 pixels at the bottom", {0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 1920, 1040},
        {"auto-hidden: one pixel", {0, 0, 1920, 1080}, {0, 0, 1920, 1080}, 1920, 1079},
        {"one pixel strip on the left", {0, 0, 1920, 1080}, {1, 0, 1920, 1080}, 1919, 1080},
        {"60 pixels on the right", {0, 0, 1920, 1080}, {0, 0, 1860, 1080}, 1860, 1080},
    };
    // clang-format on
    for (const Case& c : cases) {
        int w = 1920, h = 1080;
        plrShrinkForTaskbar(c.monitor, c.work, 1.0, &w, &h);
        EXPECT_EQ(w, c.width) << c.what;
        EXPECT_EQ(h, c.height) << c.what;
    }
}

} // namespace
