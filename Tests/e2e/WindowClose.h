// Windows of the player closed from outside the way window systems and tools close them.
#pragma once

#include <QString>

namespace e2e
{

// The window (an X window id as xdotool prints it) on $DISPLAY; false when the display cannot be
// opened or the id is not one.
// Asks it to close (WM_DELETE_WINDOW), as a window manager's close button does.
bool askToClose(const QString& window);
// Destroys it, as some close commands do (xdotool's windowclose).
bool destroyWindow(const QString& window);

} // namespace e2e
