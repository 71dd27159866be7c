// What the tests of other modules may look at inside the input mapper: its loaded controls and
// images, its lock and a few state fields. The engine's context stays the input mapper's own;
// this header is the one door to it from outside Tests/imap.
#pragma once

#include <vector>

#include "imap/Imap.h"
#include "imap/ImapContext.h"
#include "imap/ctl/ImapTap.h"

namespace imapprobe
{

// The loaded controls in load order; call with the engine lock held.
inline const std::vector<ImapPrimitivePtr>& loadedControls()
{
    return imapCtx().primitives;
}

// The loaded images in load order; call with the engine lock held.
inline const std::vector<ImgdImage*>& loadedImages()
{
    return imapCtx().images;
}

// The x of the first loaded control when it is a Tap, else -1. Takes the engine lock.
inline double firstTapX()
{
    imapLock();
    const auto& controls = imapCtx().primitives;
    auto* tap = controls.empty() ? nullptr : dynamic_cast<ImapTapPrimitive*>(controls.front().get());
    const double x = tap ? tap->x : -1;
    imapUnlock();
    return x;
}

// Whether nobody holds the engine lock at this moment (it is taken and given back at once).
inline bool engineLockFree()
{
    if (!imapCtx().lock.try_lock())
        return false;
    imapUnlock();
    return true;
}

inline int32_t resumeState()
{
    return imapCtx().resumeState.load();
}

inline bool gamepadDetection()
{
    return imapCtx().gamepadDetection.load();
}

// Forgets which gamepad mode the mapper was told, as if it had not been told yet.
inline void forgetRequestedGamepadMode()
{
    imapCtx().requestedGamepadMode = -1;
}

} // namespace imapprobe
