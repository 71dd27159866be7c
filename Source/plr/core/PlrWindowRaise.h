// Raising another process's window by its native handle (the owner's window in a hand-over).
#pragma once

#include <cstdint>

// Tries to give the window the input focus (*foreground) and to put it above its siblings
// (*top); each is true only when the windowing system did it. Both false when there is no
// display, or the handle names no window on it.
void plrRaiseWindow(uint64_t handle, bool* foreground, bool* top);
