// The display layout's arithmetic: aspect rule, display rectangle, restored geometry, size rule,
// resize band and rotation.
#include "plr/window/PlrGeometry.h"

#include <algorithm>
#include <cmath>

#include "ui/Ui.h"

namespace
{

// The fraction of the available area a too large window is cut to.
constexpr double kScreenShare = 0.8;

} // namespace

// Both sides must be positive; a negative size gives 1 just as a zero one does.
// plrApplyOrientation feeds it the guest's two sides, swapped for odd orientations.
double plrSafeAspect(int width, int height)
{
    if (width <= 0 || height <= 0)
        return 1.0;
    // The quotient is taken in float and only then widened, so it equals the float that the
    // context stores as fbAspect.
    return double(float(width) / float(height));
}

int plrHeightForWidthWith(int width, const PlrInsets& i, double aspect, double dpr)
{
    // Written as a negated test so that a NaN aspect is replaced too; aspect <= 0 would let it
    // through.
    if (!(aspect > 0))
        aspect = 1.0;
    // The cast cuts off any fraction, whereas plrRestoredGeometry rounds the same function's
    // result.
    return int(uiWindowHeightForWidth(width, i.left, i.right, i.top, i.bottom, aspect, dpr));
}

int plrWidthForHeightWith(int height, const PlrInsets& i, double aspect, double dpr)
{
    if (!(aspect > 0))
        aspect = 1.0;
    return int(uiWindowWidthForHeight(height, i.left, i.right, i.top, i.bottom, aspect, dpr));
}

PlrRect plrDisplayRectFor(int winWidth, int winHeight, const PlrInsets& i, double aspect, double dpr,
    bool fitted, int screenWidth, int screenHeight)
{
    const int rL = int(std::lround(i.left * dpr)), rT = int(std::lround(i.top * dpr));
    const int rR = int(std::lround(i.right * dpr)), rB = int(std::lround(i.bottom * dpr));
    PlrRect r { rL, rT, winWidth - rR - rL, winHeight - rB - rT };
    // An unfitted window already has the display's shape through the size rule, so the area inside
    // the insets is the display.
    if (!fitted)
        return r;
    if (!(aspect > 0))
        aspect = 1.0;
    const float a = float(aspect);
    // Too tall for the aspect: the width stays and the height shrinks. An area of 1000 x 1000 at
    // aspect 2 becomes 500 high and moves down by 250.
    if (float(r.height) * a > float(r.width)) {
        int h = int(float(r.width) / a);
        r.y += (r.height - h) / 2;
        r.height = h;
    } else {
        // Too wide: a 1920 x 1040 area at 16:9 keeps its height, gets int(1848.9) = 1848 as width
        // and moves right by 36.
        int w = int(float(r.height) * a);
        r.x += (r.width - w) / 2;
        r.width = w;
    }
    // Only an exact match of both sides costs the row. It goes after the centring, so y does not
    // change.
    if (screenWidth == r.width && screenHeight == r.height)
        r.height -= 1;
    return r;
}

// Everything here is in device-independent pixels, which is why the aspect functions get a ratio
// of 1.0. Only the height is saved; the width comes from the current aspect.
PlrRect plrRestoredGeometry(const PlrSavedGeometry& saved, const PlrRect& a, const PlrInsets& i, int fbWidth,
    int fbHeight, double aspect, int minimumWidth)
{
    auto widthFor = [&](int h) {
        return int(std::lround(
            uiWindowWidthForHeight(h, i.left, i.right, i.top, i.bottom, aspect > 0 ? aspect : 1.0, 1.0)));
    };
    auto heightFor = [&](int w) {
        return int(std::lround(
            uiWindowHeightForWidth(w, i.left, i.right, i.top, i.bottom, aspect > 0 ? aspect : 1.0, 1.0)));
    };
    auto centre = [&](PlrRect& r) {
        r.x = a.x + (a.width - r.width) / 2;
        r.y = a.y + (a.height - r.height) / 2;
    };
    PlrRect r;
    // A height of 0 or below other than "never saved" is no usable size either.
    if (saved.height <= 0) {
        r.width = i.left + i.right + fbWidth;
        r.height = i.top + i.bottom + fbHeight;
        // A 1080 high window on a 1080 high area exceeds 864, so it becomes 864 high and its width
        // is derived again.
        if (r.height > int(std::lround(kScreenShare * a.height))) {
            r.height = int(std::lround(kScreenShare * a.height));
            r.width = widthFor(r.height);
        }
        // Tests the width left by the height cut, so on a narrow area both cuts can apply, the
        // width having the last word.
        if (r.width >= int(std::lround(kScreenShare * a.width))) {
            r.width = int(std::lround(kScreenShare * a.width));
            r.height = heightFor(r.width);
        }
        centre(r);
        return r;
    }
    const int gw = int(std::roundf(float(saved.height) * float(aspect)));
    r.width = i.left + i.right + gw;
    r.height = i.top + i.bottom + saved.height;
    // The saved position is that of the display, relative to the available area. Taking off the
    // insets gives the window's corner, the reverse of plrSaveGeometry.
    r.x = a.x + saved.x - i.left;
    r.y = a.y + saved.y - i.top;
    // A saved size is cut only once it fills the area; the window is then centred and its saved
    // position dropped.
    if (r.width >= a.width) {
        r.width = int(kScreenShare * a.width);
        r.height = heightFor(r.width);
        centre(r);
    }
    if (r.height >= a.height) {
        r.height = int(kScreenShare * a.height);
        r.width = widthFor(r.height);
        centre(r);
    }
    // Comes after the cuts, so the minimum width wins over them.
    if (r.width < minimumWidth) {
        r.width = minimumWidth;
        r.height = heightFor(minimumWidth);
    }
    // Pulls the window back onto the area: x 1500 with width 600 on a 1920 wide area at 0 becomes
    // 1320.
    r.x = std::min(a.x + a.width - r.width, std::max(a.x, r.x));
    r.y = std::min(a.y + a.height - r.height, std::max(a.y, r.y));
    return r;
}

void plrSizeRuleFor(int* width, int* height, bool widthDriven, int minimumWidthPhysical, const PlrInsets& i,
    double aspect, double dpr)
{
    if (widthDriven)
        *height = plrHeightForWidthWith(*width, i, aspect, dpr);
    else
        *width = plrWidthForHeightWith(*height, i, aspect, dpr);
    // The minimum overrides the driving side: even a height-driven resize gets its height from the
    // minimum width here.
    if (*width < minimumWidthPhysical) {
        *width = minimumWidthPhysical;
        *height = plrHeightForWidthWith(*width, i, aspect, dpr);
    }
}

int plrHitTestFor(int x, int y, int left, int top, int right, int bottom, int border, bool* widthDriven)
{
    // The bands are half-open: with left 100, right 900 and border 8 they cover x 100 to 107 and
    // 892 to 899.
    const bool onLeft = left <= x && x < left + border;
    const bool onRight = right - border <= x && x < right;
    const bool onTop = top <= y && y < top + border;
    const bool onBottom = bottom - border <= y && y < bottom;
    struct Hit {
        bool test;
        int code;
        bool byWidth;
    };
    // clang-format off
    const Hit hits[] = {
        {onTop && onLeft, 13, true},  {onTop && onRight, 14, true}, {onBottom && onRight, 17, true},
        {onBottom && onLeft, 16, true}, {onLeft, 10, true},         {onTop, 12, false},
        {onRight, 11, true},          {onBottom, 15, false},
    };
    // clang-format on
    for (const Hit& hit : hits) {
        // The first match wins, so the corners must stand before the edges: a corner point passes
        // both edge tests as well. The codes are those plrStartSystemResize turns into edges.
        if (hit.test) {
            *widthDriven = hit.byWidth;
            return hit.code;
        }
    }
    // A miss leaves widthDriven as the caller set it.
    return 0;
}

int plrRotatedLeft(int left, int right, int newWidth, int screenX, int screenWidthPhysical)
{
    // Halves the change in width: from 100 to 1380 with a new width of 405 gives 100 + 875 / 2 =
    // 537.
    int result = left + (right - newWidth - left) / 2;
    if (result < screenX)
        result = screenX;
    // A left edge of 1700 with width 400 on a 1920 wide screen at 0 is 180 too far right and moves
    // to 1520.
    const double excess = double(result + newWidth) - double(screenX + screenWidthPhysical);
    if (excess > 0)
        result = int(result - excess);
    return result;
}
