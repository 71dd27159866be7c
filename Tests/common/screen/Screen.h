// The X screen as the user sees it: grabs of the root window, where a window shows, and the checks
// that a window was drawn there.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <string>

namespace zqtest
{

// Where the X server of $DISPLAY shows a window (its id) on the screen: its own area, without the
// window manager's frame, in root coordinates. A toolkit's idea of a window's place can lag
// behind the window manager's moves; this is the place the screen shows. Null when the window or
// the display is gone.
QRect windowOnScreen(unsigned long window);

// Where the X server stacks the top-level window that holds window (an id, a window manager's
// frame round it counts as it), among the root window's children: 0 at the bottom, higher above;
// -1 when the window or the display is gone.
int stackingPlace(unsigned long window);

// The root window of $DISPLAY in RGB32: what the user sees, whichever windows are on top; a null
// image when the display cannot be opened.
QImage grabScreen();

// Whether area of after shows a drawn window: neither one colour all over (an undrawn window is
// black or empty) nor what before showed there (a window mapped but never painted keeps the
// picture under it). When not, *why says which.
bool drawn(const QImage& before, const QImage& after, const QRect& area, std::string* why);

// Whether area of after shows a window drawn over what before showed there, as a user sees it:
// most of its pixels differ from before and few are black (a window mapped but not painted keeps
// the picture under it or is black). When not, *why says which.
bool drawnOver(const QImage& before, const QImage& after, const QRect& area, std::string* why);

// The share of the pixels of area (inside both pictures) that after shows in another colour than
// before.
double changedShare(const QImage& before, const QImage& after, const QRect& area);

// The share of the pixels of area that are near black.
double blackShare(const QImage& image, const QRect& area);

// The share of near-black pixels in a band of that width just inside area's edges: a see-through
// margin drawn where no compositor runs.
double blackFrameShare(const QImage& image, const QRect& area, int width);

// How many pixels of area have colour (within a small tolerance per channel).
int countColour(const QImage& image, const QRect& area, QColor colour);

} // namespace zqtest
