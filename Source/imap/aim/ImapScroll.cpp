// Scroll: loading and behaviour.
#include "imap/aim/ImapScroll.h"

#include <algorithm>
#include <cmath>

#include "imap/ImapCfgRead.h"
#include "imap/ImapContext.h"
#include "imap/ImapMotion.h"
#include "imap/ImapSeams.h"
#include "imap/ImapTouch.h"
#include "imap/key/ImapKeyOps.h"
#include "xpl/Xlog.h"

// Turns wheel messages into a vertical one-finger drag. handleMouse works out where the drag
// starts and ends, in percent of the screen, then puts the touch down or begins the wait for
// exclusivity. handleTimer finishes that wait, moves the touch towards targetY and lifts it. A
// notch during a drag changes only the target, so the same touch carries on.
XLOG_MODULE(XLOG_MOD_IMAP);

namespace
{

constexpr double kNotch = 120;
constexpr double kMinAmplitude = 5;
constexpr double kArrived = 0.01;

ImapKeyCode ctrlCode()
{
    static const ImapKeyCode code = [] {
        int found = 0;
        ImapKeyNameToCode("Ctrl", &found);
        return found;
    }();
    return code;
}

} // namespace

int ImapScrollPrimitive::handleMouse(int32_t message, int32_t mx, int32_t my, int32_t wheel)
{
    ImapContext& ctx = imapCtx();
    if (message != IMAP_MOUSE_WHEEL || ctx.mouseZoomActive)
        return 0;
    if (imapKeyHeld(ctrlCode())) {
        // Ctrl with the wheel belongs to MouseZoom.
        if (scrollState == 1)
            exclusiveReset();
        return 0;
    }
    double px = 0, py = 0;
    if (!imapGlPercent(mx, my, &px, &py))
        return 0;
    // One notch of 120 is worth amplitude percent: with 20, a wheel of -240 gives 40. A small
    // fraction of a notch still drags by 5.
    const double a = std::clamp(std::fabs(wheel / kNotch) * amplitude, kMinAmplitude, 100.0);
    const double base = scrollState == 1 ? currentY : py;
    if (wheel <= 0) {
        startY = base;
        targetY = base - a;
        // Too little room below base, so the start shifts to fit the full stroke: base 30 with a
        // 40 runs from 40 to 0. A touch already down keeps its place, as startY only serves a new
        // one.
        if (a > base) {
            startY = a;
            targetY = 0;
        }
    } else {
        startY = base;
        targetY = base + a;
        if (base > 100 - a) {
            startY = 100 - a;
            targetY = 100;
        }
    }
    if (scrollState != 0)
        return 0;
    // The slot is taken when the touch goes down: one chosen while waiting for exclusivity could
    // be given to another control meanwhile.
    x = px;
    currentY = startY;
    if (exclusive) {
        imapExclusiveBegin(this);
        scrollState = 3;
        return 0;
    }
    imapTouchAt(touchSlot, x, startY);
    scrollState = 1;
    return 0;
}

void ImapScrollPrimitive::handleTimer(int32_t elapsedMs)
{
    if (scrollState == 0)
        return;
    lastActivityUs = imapNowUs();
    if (scrollState == 3) {
        if (!imapExclusiveWaitDone(this))
            return;
        imapTouchAt(touchSlot, x, currentY);
        scrollState = 1;
        imapExclusiveTake(this);
        return;
    }
    const double remaining = std::fabs(targetY - currentY);
    // Speed is in percent per second: 100 over 16 ms moves 1.6. The test keeps a zero distance out
    // of the division.
    const double step = remaining > 0 ? (targetY - currentY) / remaining * speed * elapsedMs / 1000 : 0;
    // A step that would pass the target is dropped, and the touch lifts where it is.
    if (remaining < kArrived || std::fabs(step) > remaining) {
        scrollState = 0;
        ImapTPFree(&touchSlot);
    } else {
        currentY += step;
        ImapTPSet(touchSlot, x, currentY, false);
    }
    ImapTPSend();
}

void ImapScrollPrimitive::exclusiveReset()
{
    scrollState = 0;
    imapTouchLift(touchSlot);
}

int imapScrollLoad(json_t* control, int64_t index, ImapPrimitivePtr& out)
{
    auto scroll = std::make_unique<ImapScrollPrimitive>();
    const ImapCfgRead r(control, index, scroll.get());
    int err = 0;
    if ((err = r.number("Speed", scroll->speed)) != 0 || (err = r.flag("Override", scroll->override)) != 0
        || (err = r.number("Amplitude", scroll->amplitude)) != 0)
        return err;
    // Only ever raised here: a control without Override leaves an earlier one's setting alone.
    if (scroll->override)
        imapCtx().scrollOverride = true;
    out = std::move(scroll);
    return 0;
}
