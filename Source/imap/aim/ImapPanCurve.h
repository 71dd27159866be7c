// The fixed horizontal acceleration curve of the Pan control for the one game family that needs
// it: 81 knots, pointer units to guest pixels.
#pragma once

#include <vector>

// The curve's knots (ascending) and values.
void imapPanCurveKnots(std::vector<double>& xs, std::vector<double>& ys);
