// Natural cubic splines, spline grids and the bicubic data reader.
#include "imap/aim/ImapSpline.h"

#include <algorithm>
#include <cmath>

#include "xpl/Xlog.h"

// Builds natural cubic splines and looks values up in grids of them. setData turns points into
// coefficients per knot, ImapSplineEval evaluates the cubic of the chosen knot, and
// ImapBicubicLookup does so once along a row and once along a column. ImapReadBicubicData only
// unpacks a flat array into point lists and keys; building splines from them is left to its
// caller.
XLOG_MODULE(XLOG_MOD_IMAP);

namespace
{

// The entry whose key equals the value, else the greatest key below it; the first entry below
// the range.
template <typename Map> typename Map::const_iterator chooseEntry(const Map& map, double value)
{
    // An empty map gives end(), so callers test for empty before they dereference. With keys 0, 10
    // and 20, the value 19 picks 10 and -5 picks 0.
    auto it = map.upper_bound(value);
    if (it == map.begin())
        return it;
    return std::prev(it);
}

// Bicubic dimensions beyond this are not a calibration grid.
constexpr double kMaxGridSide = 4096;

} // namespace

void setData(ImapCubicSpline& spline, const std::vector<double>& xs, const std::vector<double>& ys)
{
    if (xs.size() != ys.size() || xs.size() < 2) {
        XLOGI("Cannot find cubic spline because data is missing ");
        return;
    }
    // xs must ascend strictly, because equal neighbours make h zero and h is a divisor. The spline
    // should come in empty, because emplace keeps a knot that already exists.
    const size_t n = xs.size() - 1;
    std::vector<double> h(n), delta(n), l(n + 1), mu(n + 1), z(n + 1), c(n + 1), b(n), d(n);
    for (size_t i = 0; i < n; ++i) {
        h[i] = xs[i + 1] - xs[i];
        delta[i] = ys[i + 1] - ys[i];
    }
    l[0] = 1;
    mu[0] = 0;
    z[0] = 0;
    // Forward pass of the tridiagonal system for c, half the second derivative at each knot, which
    // is zero at both ends. For (0,0), (1,1), (2,0) the middle knot gets l 4, mu 0.25 and z -1.5;
    // the backward pass then gives it c -1.5, b 0 and d 0.5.
    for (size_t i = 1; i < n; ++i) {
        l[i] = 2 * (xs[i + 1] - xs[i - 1]) - h[i - 1] * mu[i - 1];
        mu[i] = h[i] / l[i];
        z[i] = (3 * (delta[i] / h[i] - delta[i - 1] / h[i - 1]) - h[i - 1] * z[i - 1]) / l[i];
    }
    c[n] = 0;
    for (size_t k = n; k-- > 0;) {
        c[k] = z[k] - mu[k] * c[k + 1];
        b[k] = delta[k] / h[k] - h[k] * (c[k + 1] + 2 * c[k]) / 3;
        d[k] = (c[k + 1] - c[k]) / (3 * h[k]);
        spline.emplace(xs[k], ImapCubicKnot { ys[k], b[k], c[k], d[k] });
    }
    // The last knot starts no segment and borrows the previous coefficients, so beyond it that
    // segment's shape repeats from the last point.
    spline.emplace(xs[n], ImapCubicKnot { ys[n], b[n - 1], c[n - 1], d[n - 1] });
}

double ImapSplineEval(const ImapCubicSpline& spline, double x)
{
    if (spline.empty())
        return 0;
    const auto it = chooseEntry(spline, x);
    const double t = x - it->first;
    const ImapCubicKnot& k = it->second;
    return k.a + k.b * t + k.c * t * t + k.d * t * t * t;
}

bool ImapBicubicLookup(const ImapBicubicGrid& grid, double x, double y, double* ox, double* oy)
{
    if (grid.rows.empty() || grid.columns.empty())
        return false;
    const ImapCubicSpline& row = chooseEntry(grid.rows, y)->second;
    const ImapCubicSpline& column = chooseEntry(grid.columns, x)->second;
    // A spline can be empty under a valid key: ImapBicubicAddSpline stores it even when setData
    // rejected the lists.
    if (row.empty() || column.empty())
        return false;
    *ox = ImapSplineEval(row, x);
    *oy = ImapSplineEval(column, y);
    XLOGD("XValue->%f", *ox);
    XLOGD("YValue->%f", *oy);
    return true;
}

void ImapBicubicAddSpline(
    ImapBicubicGrid& grid, double key, const std::vector<double>& xs, const std::vector<double>& ys, bool row)
{
    ImapCubicSpline spline;
    setData(spline, xs, ys);
    (row ? grid.rows : grid.columns).emplace(key, std::move(spline));
}

bool ImapReadBicubicData(const float* values, int length, ImapBicubicData* out)
{
    // Passing this means at least two floats, so both counts can be read: a length of 1 leaves
    // remainder -1.
    if (length <= 0 || (length - 2) % 4 != 0) {
        XLOGE("Incorrect bicubic data format");
        return false;
    }
    const double rows = values[0];
    const double columns = values[1];
    // Both counts must be sizes before they are turned into integers.
    if (!std::isfinite(rows) || !std::isfinite(columns) || rows < 0 || columns < 0 || rows > kMaxGridSide
        || columns > kMaxGridSide) {
        XLOGE("Not enough bicubic data");
        return false;
    }
    const int n = int(rows);
    const int m = int(columns);
    if (int64_t(n) * m * 4 + 2 != length) {
        XLOGE("Not enough bicubic data");
        return false;
    }
    ImapBicubicData data;
    data.rows = n;
    data.columns = m;
    data.rowX.assign(size_t(n), {});
    data.rowY.assign(size_t(n), {});
    data.columnX.assign(size_t(m), {});
    data.columnY.assign(size_t(m), {});
    data.rowKeys.assign(size_t(n), -100);
    data.columnKeys.assign(size_t(m), -100);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < m; ++j) {
            // Points lie row by row: in a 2 by 3 grid, point (1, 2) starts at 2 + 4 * 5 = 22. Each
            // gives its row the pair p[2], p[0] and its column the pair p[3], p[1]; the keys are
            // the largest p[3] of a row and p[2] of a column.
            const float* p = values + 2 + 4 * (size_t(i) * size_t(m) + size_t(j));
            data.rowX[size_t(i)].push_back(p[2]);
            data.rowY[size_t(i)].push_back(p[0]);
            data.rowKeys[size_t(i)] = std::max<double>(data.rowKeys[size_t(i)], p[3]);
            data.columnX[size_t(j)].push_back(p[3]);
            data.columnY[size_t(j)].push_back(p[1]);
            data.columnKeys[size_t(j)] = std::max<double>(data.columnKeys[size_t(j)], p[2]);
        }
    }
    *out = std::move(data);
    return true;
}
