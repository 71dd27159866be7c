// Swipe: loading and behaviour.
#include "imap/ctl/ImapSwipe.h"

#include <cmath>

#include "imap/ImapCfgRead.h"
#include "imap/ImapContext.h"
#include "imap/ImapMotion.h"
#include "imap/ImapSeams.h"
#include "imap/ImapTouch.h"
#include "imap/key/ImapKeyOps.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

// Drags one touch from a start point to an end point. handleKey puts the touch down, restarts it
// or ends it, and handleTimer moves it a step per tick from currentX and currentY. An exclusive
// swipe passes through state 4 first, where the timer puts the touch down once the wait is over.
// Hold decides whether the touch stays down after the last step, and KeyupStop whether a release
// cuts the movement short.
XLOG_MODULE(XLOG_MOD_IMAP);

namespace
{

constexpr double kArrived = 0.01;

} // namespace

void ImapSwipeActivate(ImapPrimitive* primitive, bool active)
{
    XLOGD("Got %s activate %d\n", "ImapSwipeActivate", int(active));
    if (!active)
        primitive->exclusiveReset();
}

void ImapSwipePrimitive::lift()
{
    imapTouchLift(touchSlot);
    swipeState = 0;
}

void ImapSwipePrimitive::exclusiveReset()
{
    // Releasing every key of both bindings with KeyupStop forced ends a running swipe.
    const bool configured = keyupStop;
    // Without this, a release would take state 2 merely to state 1 and leave state 1 running, so
    // the touch would go on moving after the reset.
    keyupStop = true;
    ImapContext& ctx = imapCtx();
    for (const ImapKeyList* list : { &key.main, &key.alt1 }) {
        for (ImapKeyCode code : *list) {
            // handleKey ignores its pressed argument and asks the key helpers, so the key is
            // marked up in the shared engine state before the call.
            ctx.pressedKeys[code] = false;
            handleKey(code, 0);
        }
    }
    keyupStop = configured;
    // A swipe still waiting for exclusivity holds no touch yet, but must not start later.
    if (swipeState == 4)
        lift();
}

int ImapSwipePrimitive::handleKey(ImapKeyCode code, int32_t)
{
    if (!ImapPrimHasKey(this, code))
        return XERR_INVAL;
    const bool down = ImapAreKeysPressed(this, key, code);
    const bool broken = ImapOneKeyUp(this, key, code);
    switch (swipeState) {
    case 0:
        if (!down)
            break;
        // The slot is taken when the touch goes down: one chosen while waiting for exclusivity
        // could be given to another control meanwhile.
        currentX = x1;
        currentY = y1;
        if (exclusive) {
            imapExclusiveBegin(this);
            swipeState = 4;
            break;
        }
        swipeState = hold ? 2 : 1;
        imapTouchAt(touchSlot, x1, y1);
        break;
    case 1:
        // A new press during the movement starts the swipe again from the start point.
        if (down) {
            imapTouchLift(touchSlot);
            currentX = x1;
            currentY = y1;
            imapTouchAt(touchSlot, x1, y1);
        } else if (broken && keyupStop) {
            lift();
        }
        break;
    case 2:
        if (down) {
            // Lifted for one record and put down again in the same slot.
            int32_t lifted = touchSlot;
            imapTouchLift(lifted);
            currentX = x1;
            currentY = y1;
            imapTouchMove(touchSlot, x1, y1);
        } else if (broken) {
            // Without KeyupStop the swipe carries on in state 1, so it lifts at the end instead of
            // holding there.
            if (keyupStop)
                lift();
            else
                swipeState = 1;
        }
        break;
    case 3:
        // The movement is over, so a release ends the hold whatever KeyupStop says.
        if (broken)
            lift();
        break;
    default:
        break;
    }
    return 0;
}

void ImapSwipePrimitive::handleTimer(int32_t elapsedMs)
{
    if (swipeState == 4) {
        if (!imapExclusiveWaitDone(this))
            return;
        // These still hold the start point stored at the key press.
        imapTouchAt(touchSlot, currentX, currentY);
        swipeState = hold ? 2 : 1;
        imapExclusiveTake(this);
        return;
    }
    if (swipeState != 1 && swipeState != 2)
        return;
    lastActivityUs = imapNowUs();
    if (std::hypot(x2 - currentX, y2 - currentY) < kArrived) {
        lift();
        return;
    }
    if (!imapStepWithin(currentX, currentY, x2, y2, speed, elapsedMs)) {
        // The step would overshoot: the touch ends at its last point, not at the end point.
        if (swipeState == 2)
            swipeState = 3;
        else
            lift();
        return;
    }
    imapTouchMove(touchSlot, currentX, currentY);
}

void ImapSwipePrimitive::coordPairs(std::vector<ImapCoordPair>& pairs)
{
    pairs.push_back({ &x1, &y1, &xExpr, &yExpr, IMAP_PLACE_POSITION });
}

void ImapSwipePrimitive::completePlacement(ImapControlPlacement&)
{
    // The end point is shifted by the distance the start moved since the last call: if x1 goes
    // from 50 to 60, an x2 of 30 becomes 40. Storing the new start below makes a repeated call add
    // nothing.
    x2 += x1 - placedX1;
    y2 += y1 - placedY1;
    placedX1 = x1;
    placedY1 = y1;
}

int imapSwipeLoad(json_t* control, int64_t index, ImapPrimitivePtr& out)
{
    auto swipe = std::make_unique<ImapSwipePrimitive>();
    swipe->onActivate = ImapSwipeActivate;
    const ImapCfgRead r(control, index, swipe.get());
    int err = 0;
    if ((err = r.number("X1", swipe->x1)) != 0 || (err = r.number("Y1", swipe->y1)) != 0
        || (err = r.number("X2", swipe->x2)) != 0 || (err = r.number("Y2", swipe->y2)) != 0
        || (err = r.keyField("Key", swipe->key)) != 0 || (err = r.number("Speed", swipe->speed)) != 0
        || (err = r.flag("KeyupStop", swipe->keyupStop)) != 0 || (err = r.flag("Hold", swipe->hold)) != 0
        || (err = r.text("XOverlayOffset", swipe->xOverlayOffset)) != 0
        || (err = r.text("YOverlayOffset", swipe->yOverlayOffset)) != 0
        || (err = r.position("XExpr", "YExpr", swipe->xExpr, swipe->yExpr)) != 0)
        return err;
    // The reference must match the loaded start. Left at its default of 50 with X1 at 20, the
    // first placement would shift x2 by -30 although nothing had moved.
    swipe->placedX1 = swipe->x1;
    swipe->placedY1 = swipe->y1;
    out = std::move(swipe);
    return 0;
}
