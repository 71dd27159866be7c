// Rotate: loading and behaviour.
#include "imap/ctl/ImapRotate.h"

#include <cmath>

#include "imap/ImapCfgRead.h"
#include "imap/ImapContext.h"
#include "imap/ImapMotion.h"
#include "imap/ImapSeams.h"
#include "imap/ImapTouch.h"
#include "imap/key/ImapKeyOps.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

// Moves a touch around a circle while a direction key is held. handleKey starts the gesture in
// state 1, or in state 3 when exclusivity must be waited for; handleTimer moves it on to state 2
// and from then on sends positions and advances theta. Releases and leaving the mapping both go
// through exclusiveReset, which lifts the touches and returns to state 0.
XLOG_MODULE(XLOG_MOD_IMAP);

namespace
{

constexpr int32_t kNoCentreTouch = 0x1;
constexpr float kDegree = 3.14159265358979323846f / 180.0f;

// The lowest lifted slot other than the one given, or -1.
int32_t freeSlotBesides(int32_t taken)
{
    // A slot already chosen for the other touch can still read as lifted until its point is set,
    // so it has to be excluded by number; -1 excludes nothing.
    const ImapContext& ctx = imapCtx();
    for (int32_t i = 0; i < kImapTouchSlots; ++i) {
        if (i != taken && ctx.touchPoints[size_t(i)].x == kImapLifted)
            return i;
    }
    return -1;
}

} // namespace

void ImapRotatePrimitive::placeCentre()
{
    if (tweaks & kNoCentreTouch)
        return;
    // Set now, sent with the first position of the moving touch.
    centreSlot = freeSlotBesides(movingSlot);
    ImapTPSet(centreSlot, x, y, false);
}

void ImapRotatePrimitive::takeMovingSlot()
{
    // Taken when the touch first goes down, not at the press: a slot is only held once a point
    // is in it, so one chosen earlier could be given to another control meanwhile, and two
    // controls would then drag the same finger. Kept from then on until the keys are released.
    if (movingSlot < 0)
        movingSlot = freeSlotBesides(centreSlot);
}

int ImapRotatePrimitive::handleKey(ImapKeyCode code, int32_t pressed)
{
    if (!ImapPrimHasKey(this, code))
        return XERR_INVAL;
    XLOGD("Got Rotate with Key 0x%x ( OriginX %lf OriginY %lf ), Radius %lf, Key Pressed %d\n", code, x, y,
        radiusPx, pressed);
    const bool c = ImapAreKeysPressed(this, clockwise, code);
    const bool a = ImapAreKeysPressed(this, anticlockwise, code);
    if (c || a) {
        // Pressing the second direction during a gesture keeps the current angle and start time;
        // handleTimer reads the held keys itself.
        if (rotateState != 0)
            return 0;
        theta = startingAngle;
        pressUs = imapNowUs();
        if (exclusive) {
            imapExclusiveBegin(this);
            rotateState = 3;
            return 0;
        }
        placeCentre();
        rotateState = 1;
        return 0;
    }
    const bool broken = ImapOneKeyUp(this, clockwise, code) || ImapOneKeyUp(this, anticlockwise, code);
    if (broken && rotateState != 0)
        exclusiveReset();
    return 0;
}

void ImapRotatePrimitive::handleTimer(int32_t elapsedMs)
{
    if (rotateState == 0)
        return;
    if (rotateState == 3) {
        if (!imapExclusiveWaitDone(this))
            return;
        placeCentre();
        rotateState = 1;
        imapExclusiveTake(this);
        return;
    }
    const int64_t now = imapNowUs();
    lastActivityUs = now;
    if (rotateState == 1) {
        // pressUs dates from the key press, so time spent waiting for exclusivity counts towards
        // the activation time.
        if (now < pressUs + int64_t(activationTimeMs) * 1000)
            return;
        rotateState = 2;
    }
    const bool c = imapFieldHeld(clockwise);
    const bool a = imapFieldHeld(anticlockwise);
    // With both directions held the touch stays down where it is and theta does not change.
    if (c && a)
        return;
    const ImapContext& ctx = imapCtx();
    if (ctx.glWidth <= 0 || ctx.glHeight <= 0)
        return;
    const float angle = float(theta) * kDegree;
    // The pixel radius becomes a percentage of each axis, so the path is a circle in pixels. With
    // centre 50, 50, radius 96 and a 1920 by 1080 surface, angle 0 gives x 55 and y 50, while
    // angle 90 gives x 50 and y about 41.1.
    const double px = x + std::cos(angle) * radiusPx * 100 / ctx.glWidth;
    const double py = y - std::sin(angle) * radiusPx * 100 / ctx.glHeight;
    XLOGD("Updated Theta %lf, x %lf, y %lf\n", theta, px, py);
    takeMovingSlot();
    imapTouchMove(movingSlot, px, py);
    // Speed is in degrees per second: 60 over a 16 ms tick turns 0.96 degrees. Theta changes after
    // the position is sent, so the first position lies at the starting angle.
    const double turn = double(speed) / 1000 * elapsedMs;
    theta += c ? -turn : turn;
}

void ImapRotatePrimitive::exclusiveReset()
{
    if (!(tweaks & kNoCentreTouch))
        imapTouchLift(centreSlot);
    imapTouchLift(movingSlot);
    rotateState = 0;
}

void ImapRotatePrimitive::coordPairs(std::vector<ImapCoordPair>& pairs)
{
    pairs.push_back({ &x, &y, &xExpr, &yExpr, IMAP_PLACE_POSITION });
}

int imapRotateLoad(json_t* control, int64_t index, ImapPrimitivePtr& out)
{
    auto rotate = std::make_unique<ImapRotatePrimitive>();
    const ImapCfgRead r(control, index, rotate.get());
    int err = 0;
    if ((err = r.keyField("KeyClock", rotate->clockwise)) != 0
        || (err = r.keyField("KeyAntiClock", rotate->anticlockwise)) != 0
        || (err = r.number("X", rotate->x)) != 0 || (err = r.number("Y", rotate->y)) != 0
        || (err = r.number("XRadius", rotate->xRadius)) != 0
        || (err = r.number("StartingAngle", rotate->startingAngle)) != 0)
        return err;
    r.integer("Speed", rotate->speed);
    r.integer("ActivationTime", rotate->activationTimeMs);
    if ((err = r.text("XOverlayOffset", rotate->xOverlayOffset)) != 0
        || (err = r.text("YOverlayOffset", rotate->yOverlayOffset)) != 0
        || (err = r.position("XExpr", "YExpr", rotate->xExpr, rotate->yExpr)) != 0)
        return err;
    // The radius is given as a percentage of the width: 6 on a width of 1920 is 115.2 pixels.
    rotate->radiusPx = imapCtx().glWidth * rotate->xRadius / 100;
    out = std::move(rotate);
    return 0;
}
