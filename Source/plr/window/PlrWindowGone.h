// Windows of the player that another program destroyed under it.
#pragma once

// Installs, once, the watch for windows of the player whose native window another program
// destroyed (a window system's "close" that destroys instead of asking): such a window is
// closed as if the user had closed it, so that its owner forgets it and can open it again.
// GUI thread.
void plrWatchWindowsGone();
