// The player window's placement beside the controls editor, and an editor window's place inside
// its screen, as computations tests can run.
#pragma once

#include <QRect>

// The player window's new geometry (device-independent pixels) for a window at `window` on a
// screen with that available geometry and pixel ratio (a ratio not above 0 counts as 1).
QRect kmmEditorWindowPlacement(const QRect& available, double dpr, const QRect& window);
// Where a window with that geometry goes to lie inside the available area: moved left and up by
// what it runs past the right and bottom, then right and down to the area's top left (a window
// larger than the area keeps its top left corner on it). Same coordinates in and out.
QRect kmmInsideArea(const QRect& available, const QRect& window);
