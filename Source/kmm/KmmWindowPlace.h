// The player window's placement beside the controls editor, as a computation tests can run.
#pragma once

#include <QRect>

// The player window's new geometry (device-independent pixels) for a window at `window` on a
// screen with that available geometry and pixel ratio (a ratio not above 0 counts as 1).
QRect kmmEditorWindowPlacement(const QRect& available, double dpr, const QRect& window);
