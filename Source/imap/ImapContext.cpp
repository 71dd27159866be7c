// The engine's one context and the primitive type names.
#include "imap/ImapContext.h"

#include "imap/ImapTimer.h"

ImapContext& imapCtx()
{
    // Never destroyed: the timer thread and late callers may still reach it during exit.
    static ImapContext* const context = new ImapContext();
    return *context;
}

InpService* imapGuestInput()
{
    ImapContext& ctx = imapCtx();
    return ctx.guestInputHeld ? nullptr : ctx.input;
}

namespace
{
thread_local int t_lockDepth = 0;
} // namespace

void ImapEngineLock::lock()
{
    mutex_.lock();
    ++t_lockDepth;
}

bool ImapEngineLock::try_lock()
{
    if (!mutex_.try_lock())
        return false;
    ++t_lockDepth;
    return true;
}

void ImapEngineLock::unlock()
{
    if (--t_lockDepth == 0)
        imapTimerNoteChange(); // still under the lock: it reads what the holder changed
    mutex_.unlock();
}

namespace
{
// Built before main, before any thread starts, so the first caller never races its construction.
[[maybe_unused]] ImapContext& kContextAtStart = imapCtx();
} // namespace

const char* ImapGetPrimTypeName(int type)
{
    switch (type) {
    case IMAP_PRIM_ALIAS:
        return "ALIAS";
    case IMAP_PRIM_TAP:
        return "TAP";
    case IMAP_PRIM_TAP_REPEAT:
        return "TAPREPEAT";
    case IMAP_PRIM_SWIPE:
        return "SWIPE";
    case IMAP_PRIM_SCROLL:
        return "SCROLL";
    case IMAP_PRIM_DPAD:
        return "DPAD";
    case IMAP_PRIM_PAN:
        return "PAN";
    case IMAP_PRIM_PAN_AUTO_DISABLE:
        return "PAN_AUTO_DISABLE";
    case IMAP_PRIM_ROTATE:
        return "ROTATE";
    case IMAP_PRIM_ZOOM:
        return "ZOOM";
    case IMAP_PRIM_TILT:
        return "TILT";
    case IMAP_PRIM_MOBA_DPAD:
        return "MOBADPAD";
    case IMAP_PRIM_MOBA_SKILL:
        return "MOBASKILL";
    case IMAP_PRIM_RAW:
        return "RAW";
    case IMAP_PRIM_KEY_INPUT:
        return "KEYINPUT";
    case IMAP_PRIM_SEND_ORIGINAL_KEYS:
        return "SEND_ORIGINAL_KEYS";
    case IMAP_PRIM_DONT_FORWARD_KEYS:
        return "DONT_FORWARD_KEYS";
    case IMAP_PRIM_COMBO:
        return "COMBO";
    case IMAP_PRIM_KEY_EVENT:
        return "KEYEVENT";
    case IMAP_PRIM_FREE_LOOK:
        return "FREELOOK";
    case IMAP_PRIM_STATE:
        return "STATE";
    case IMAP_PRIM_SCRIPT:
        return "SCRIPT";
    default:
        return "";
    }
}
