// Shared operations of the touch-moving controls.
#include "imap/ImapMotion.h"

#include <cmath>

#include "gcall/Gcall.h"
#include "imap/ImapContext.h"
#include "imap/ImapSeams.h"
#include "imap/ImapShared.h"
#include "imap/ImapTouch.h"
#include "imap/key/ImapKeyOps.h"
#include "xpl/Xlog.h"

// Turns requests of the touch controls into calls on touch slots, key state, front-end hooks and
// the accelerometer RPC. It keeps no state of its own: window sizes and orientation are read from
// the engine context at each call, and a touch lives in the caller's slot variable, which
// imapTouchAt fills, imapTouchMove reads and imapTouchLift clears.
XLOG_MODULE(XLOG_MOD_IMAP);

namespace
{

// One accelerometer unit to the guest's integer: truncated, and kept inside an int32.
int32_t toGuest(float value)
{
    const float scaled = value * 1000000.0f;
    // This test must precede the clamp: fmin and fmax ignore a NaN, so it would come out as a
    // limit instead of 0. 0.5 gives 500000, 3000 is cut to 2000000000, and an infinity gives 0.
    if (!std::isfinite(scaled))
        return 0;
    return int32_t(std::fmax(std::fmin(scaled, 2.0e9f), -2.0e9f));
}

} // namespace

void imapTouchAt(int32_t& slot, double x, double y)
{
    // A slot already held is reused, so a repeated call moves that touch instead of starting a
    // second one.
    if (slot < 0)
        slot = ImapTPAlloc();
    ImapTPSet(slot, x, y, false);
    ImapTPSend();
}

void imapTouchMove(int32_t slot, double x, double y)
{
    ImapTPSet(slot, x, y, false);
    ImapTPSend();
}

void imapTouchLift(int32_t& slot)
{
    ImapTPFree(&slot);
    ImapTPSend();
}

double imapAspect()
{
    const ImapContext& ctx = imapCtx();
    if (ctx.guestWidth <= 0 || ctx.guestHeight <= 0)
        return 1;
    const bool upright = ctx.orientation == 0 || ctx.orientation == 2;
    // The cast keeps the division from truncating: a 1920 by 1080 guest gives about 1.78 upright
    // and 0.5625 turned.
    return upright ? double(ctx.guestWidth) / ctx.guestHeight : double(ctx.guestHeight) / ctx.guestWidth;
}

bool imapGlPercent(double x, double y, double* px, double* py)
{
    const ImapContext& ctx = imapCtx();
    // Without a window size a pixel has no place in percent.
    if (ctx.glWidth <= 0 || ctx.glHeight <= 0)
        return false;
    *px = x * 100 / ctx.glWidth;
    *py = y * 100 / ctx.glHeight;
    return true;
}

bool imapListHeld(const ImapKeyList& list)
{
    // Without this an unbound key list would pass the loop and count as held.
    if (list.empty())
        return false;
    for (ImapKeyCode code : list) {
        if (!imapKeyHeld(code))
            return false;
    }
    return true;
}

bool imapFieldHeld(const ImapKeyField& field)
{
    return imapListHeld(field.main) || imapListHeld(field.alt1);
}

bool imapCodeHeld(ImapKeyCode code)
{
    return code != 0 && imapKeyHeld(code);
}

bool imapStepWithin(double& x, double& y, double toX, double toY, double speed, int32_t elapsedMs)
{
    double stepX = 0, stepY = 0, distance = 0;
    ImapStepToward(toX, toY, x, y, speed, elapsedMs, &stepX, &stepY, &distance);
    // Both axes are tested before either changes. From x 10 towards 12, a step of 3 is refused and
    // x stays 10, while a step of exactly 2 is taken and lands on the target.
    if (std::fabs(stepX) > std::fabs(toX - x) || std::fabs(stepY) > std::fabs(toY - y))
        return false;
    x += stepX;
    y += stepY;
    return true;
}

void imapExclusiveBegin(ImapPrimitive* primitive)
{
    ImapExclusiveReset(primitive);
    primitive->lastActivityUs = imapNowUs();
}

bool imapStickOf(int32_t stick, const ImapAnalog& analog, int* index, double* x, double* y)
{
    // Values 1 to 4 are the left sticks of pads 0 to 3 and 5 to 8 the right ones. Stick 6 matches
    // pad 1 with index 6 and the right values; on an event of pad 3 its index is 8.
    if (stick < 1 || stick > 8)
        return false;
    // Macro playback injects pad 3, which every stick control follows.
    if (analog.pad == 3)
        *index = stick <= 4 ? 4 : 8;
    else if (analog.pad == (stick - 1) % 4)
        *index = stick;
    else
        return false;
    *x = stick <= 4 ? analog.leftX : analog.rightX;
    *y = stick <= 4 ? analog.leftY : analog.rightY;
    return true;
}

void imapHostRawInput(bool on)
{
    if (auto hook = imapFrontEndHooks().enableRawMouseInput)
        hook(on);
}

void imapHostShowCursor(bool show)
{
    if (auto hook = imapFrontEndHooks().showCursor)
        hook(show);
}

void imapHostClipCursor(bool on)
{
    if (auto hook = imapFrontEndHooks().clipCursor)
        hook(on);
}

void imapHostSetCursor(int x, int y)
{
    if (auto hook = imapFrontEndHooks().setCursorPos)
        hook(x, y);
}

void imapSendAccelerometer(float x, float y, float z)
{
    float gx = x, gy = y;
    // Quarter turns swap the axes and negate one; z never changes. The vector (1, 0) becomes (0,
    // -1) in orientation 1 and (0, 1) in orientation 3.
    switch (imapCtx().orientation) {
    case 1:
        gx = y;
        gy = -x;
        break;
    case 2:
        gx = -x;
        gy = -y;
        break;
    case 3:
        gx = -y;
        gy = x;
        break;
    default:
        break;
    }
    if (int err = gcallSendAccelerometerDataRpc(toGuest(gx), toGuest(gy), toGuest(z)); err != 0)
        XLOGW("accelerometer reading not sent: err %d", err);
}
