// EdgeScroll: loading and behaviour.
#include "imap/aim/ImapEdgeScroll.h"

#include <cmath>

#include "imap/ImapCfgRead.h"
#include "imap/ImapContext.h"
#include "imap/ImapMotion.h"
#include "imap/ImapSeams.h"
#include "imap/ImapTouch.h"
#include "xpl/Xlog.h"

// Turns a cursor resting in the window's margin into a repeated drag of one touch. handleMouse
// only records whether the cursor is at an edge, the mirrored target and the time. handleTimer
// does the touching and steps edgeState from a requested start through dragging, a pause and a
// restart to the release. Both work on atEdge, the target and edgeTimeUs, so a tick acts on what
// the last mouse message left there.
XLOG_MODULE(XLOG_MOD_IMAP);

namespace
{

constexpr double kReleaseStep = 0.5;
constexpr int32_t kReleaseSteps = 2;

// Passing -1 as own makes every held slot count, which is how handleTimer asks for an empty screen
// before it starts a drag.
bool otherSlotHeld(int32_t own)
{
    const ImapContext& ctx = imapCtx();
    for (int i = 0; i < kImapTouchSlots; ++i) {
        if (i != own && ctx.touchPoints[size_t(i)].x != kImapLifted)
            return true;
    }
    return false;
}

} // namespace

bool ImapEdgeScrollPrimitive::switchedOn() const
{
    return imapCtx().scrollOnEdge && edgeScrollEnabled;
}

bool ImapEdgeScrollPrimitive::direction(double* ux, double* uy) const
{
    const double dx = targetX - 50, dy = targetY - 50;
    const double length = std::hypot(dx, dy);
    // Written as a negation so that a NaN length is refused along with zero, before the division.
    if (!(length > 0))
        return false;
    *ux = dx / length;
    *uy = dy / length;
    return true;
}

int ImapEdgeScrollPrimitive::handleMouse(int32_t, int32_t mx, int32_t my, int32_t)
{
    double px = 0, py = 0;
    if (!switchedOn() || !imapGlPercent(mx, my, &px, &py))
        return 0;
    const bool edge
        = px < xActiveMargin || px > 100 - xActiveMargin || py < yActiveMargin || py > 100 - yActiveMargin;
    atEdge = edge;
    if (!edge)
        return 0;
    // Only an idle control asks for a start; a drag, pause or release under way keeps its state.
    if (edgeState == 0)
        edgeState = 3;
    // Mirrored through the centre: a cursor at 99 gives target 1, so the touch is dragged left
    // while the cursor is at the right edge.
    targetX = 100 - px;
    targetY = 100 - py;
    // Each move inside the margin restarts this clock, which both the speed-up and the pause
    // before a restart are measured from.
    edgeTimeUs = imapNowUs();
    return 0;
}

void ImapEdgeScrollPrimitive::handleTimer(int32_t elapsedMs)
{
    if (edgeState == 0)
        return;
    ImapContext& ctx = imapCtx();
    if (ctx.state == IMAP_STATE_OFF) {
        if (touchSlot >= 0)
            imapTouchLift(touchSlot);
        return;
    }
    const int64_t now = imapNowUs();
    if (edgeState == 2 && now - edgeTimeUs < int64_t(resetDelayMs) * 1000)
        return;
    double ux = 0, uy = 0;
    const bool hasDirection = direction(&ux, &uy);
    if (edgeState == 4) {
        // Steps 0, 1 and 2 each move the touch half a percent further, and the fourth tick lifts
        // it.
        if (releaseSteps > kReleaseSteps) {
            imapTouchLift(touchSlot);
            releaseSteps = 0;
            edgeState = 0;
            return;
        }
        if (hasDirection) {
            currentX += ux * kReleaseStep;
            currentY += uy * kReleaseStep;
        }
        ++releaseSteps;
        imapTouchMove(touchSlot, currentX, currentY);
        return;
    }
    if (touchSlot >= 0 && otherSlotHeld(touchSlot)) {
        // Another touch went down: give way and start again once the screen is free.
        imapTouchLift(touchSlot);
        edgeState = 3;
    }
    if (ctx.freeLookState == 0 && (edgeState == 2 || edgeState == 3)) {
        if (otherSlotHeld(-1))
            return;
        currentX = x;
        currentY = y;
        imapTouchAt(touchSlot, currentX, currentY);
        edgeState = 1;
    }
    double factor = elapsedMs / 1000.0;
    // With velocity 100 a 16 ms tick moves 1.6 percent; once speedUpWaitTimeMs has passed, a
    // factor of 2 makes that 3.2.
    if (now - edgeTimeUs > int64_t(speedUpWaitTimeMs) * 1000)
        factor *= speedUpFactor;
    const double stepX = hasDirection ? ux * xVelocity * factor : 0;
    const double stepY = hasDirection ? uy * yVelocity * factor : 0;
    if (!atEdge || !switchedOn()) {
        edgeState = 4;
        return;
    }
    // The touch has used up the screen, so it is lifted and waits resetDelayMs in state 2 before
    // it goes down at (x, y) again.
    if (currentX <= 0 || currentX >= 100 || currentY <= 0 || currentY >= 100) {
        imapTouchLift(touchSlot);
        currentX = x;
        currentY = y;
        edgeState = 2;
        edgeTimeUs = now;
        return;
    }
    currentX += stepX;
    currentY += stepY;
    imapTouchMove(touchSlot, currentX, currentY);
}

int imapEdgeScrollLoad(json_t* control, int64_t index, ImapPrimitivePtr& out)
{
    auto edge = std::make_unique<ImapEdgeScrollPrimitive>();
    const ImapCfgRead r(control, index, edge.get());
    int err = 0;
    if ((err = r.number("XVelocity", edge->xVelocity)) != 0
        || (err = r.number("YVelocity", edge->yVelocity)) != 0
        || (err = r.number("XActiveMargin", edge->xActiveMargin)) != 0
        || (err = r.number("YActiveMargin", edge->yActiveMargin)) != 0)
        return err;
    r.integer("ResetDelay", edge->resetDelayMs);
    if ((err = r.number("SpeedUpFactor", edge->speedUpFactor)) != 0)
        return err;
    r.integer("SpeedUpWaitTime", edge->speedUpWaitTimeMs);
    if ((err = r.number("X", edge->x)) != 0 || (err = r.number("Y", edge->y)) != 0
        || (err = r.flag("EdgeScrollEnabled", edge->edgeScrollEnabled)) != 0)
        return err;
    out = std::move(edge);
    return 0;
}
