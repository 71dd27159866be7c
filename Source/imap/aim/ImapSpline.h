// Cubic splines, the grids of them that map a cursor offset to touch coordinates, and the
// reader of a grid's "bicubic data". Built while a configuration loads, read-only afterwards.
#pragma once

#include <map>
#include <vector>

struct ImapCubicKnot {
    double a = 0;
    double b = 0;
    double c = 0;
    double d = 0;
};

// Knot position -> coefficients; the value at x uses the knot equal to x, else the greatest
// knot below it (the first knot below the range, the last one beyond it).
using ImapCubicSpline = std::map<double, ImapCubicKnot>;

// Row splines and column splines under their keys.
struct ImapBicubicGrid {
    std::map<double, ImapCubicSpline> rows;
    std::map<double, ImapCubicSpline> columns;
};

// The natural cubic spline through (xs[i], ys[i]); fewer than two points or lists of unequal
// length log "Cannot find cubic spline because data is missing " and leave it without knots.
void setData(ImapCubicSpline& spline, const std::vector<double>& xs, const std::vector<double>& ys);
// The spline's value at x; 0 for a spline without knots (its users do not evaluate one).
double ImapSplineEval(const ImapCubicSpline& spline, double x);
// ox = the row spline chosen by y at x, oy = the column spline chosen by x at y. False (outputs
// unchanged) when the grid or a chosen spline is empty: an empty grid is never looked up.
bool ImapBicubicLookup(const ImapBicubicGrid& grid, double x, double y, double* ox, double* oy);
// Builds a spline from the lists and inserts it under key (an existing key is kept).
void ImapBicubicAddSpline(ImapBicubicGrid& grid, double key, const std::vector<double>& xs,
    const std::vector<double>& ys, bool row);

// A grid read from "bicubic data": rows n, columns m, then n x m points of four floats.
struct ImapBicubicData {
    int rows = 0;
    int columns = 0;
    std::vector<std::vector<double>> rowX, rowY, columnX, columnY;
    std::vector<double> rowKeys, columnKeys;
};
// False (logged) for a length that does not fit the format or the announced size.
bool ImapReadBicubicData(const float* values, int length, ImapBicubicData* out);
