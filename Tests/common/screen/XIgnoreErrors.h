// An Xlib error handler for requests that may be refused as windows come and go (header-only: the
// tests and the benchmarks link X11 themselves).
#pragma once

#include <X11/Xlib.h>

namespace zqtest
{

// Lets a refused request pass: a window that is gone is an answer, not a reason to end the program
// (Xlib's default handler). Installed only around the requests that may be refused.
inline int ignoreXError(Display*, XErrorEvent*)
{
    return 0;
}

} // namespace zqtest
