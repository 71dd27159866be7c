// What the window system shows of a player window where its client has not drawn yet.
#pragma once

#include <QColor>

class QWindow;

// Has the window system fill the parts of the window that it newly shows (the window grew, or
// something over it went) with colour at once, instead of leaving there whatever the screen or
// the window manager's frame showed until the window's next picture. Creates the native window
// when it has none yet; nothing where the window system has no such fill. GUI thread.
void plrSetWindowGround(QWindow* window, const QColor& colour);
