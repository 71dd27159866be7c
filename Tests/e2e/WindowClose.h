// Windows of the player closed from outside the way window systems and tools close them.
#pragma once

#include <QString>

namespace e2e
{

// The window (an X window id as xdotool prints it) on $DISPLAY; false when the display cannot be
// opened or the id is not one.
// Asks the window manager to close it, as its close button does (it sends WM_DELETE_WINDOW).
bool closeByWindowManager(const QString& window);
// Destroys it, as some close commands do (xdotool's windowclose).
bool destroyWindow(const QString& window);

} // namespace e2e
