// Dpad: loading and behaviour.
#include "imap/ctl/ImapDpad.h"

#include <algorithm>
#include <cmath>

#include "imap/ImapCfgRead.h"
#include "imap/ImapContext.h"
#include "imap/ImapLoadPrim.h"
#include "imap/ImapMotion.h"
#include "imap/ImapSeams.h"
#include "imap/ImapTouch.h"
#include "imap/key/ImapKeyOps.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

// Turns direction keys or a gamepad stick into a held touch that walks across the screen. Both
// inputs first set the dead-zone offset, then let touchState decide whether the touch goes down,
// waits or lifts, and then set a target. handleTimer does the rest: it ends the waits, moves the
// touch toward the target and carries out postponed releases. The stick path also shares per-stick
// rest flags and times through the context, which are kept apart from the state of the dpad
// itself.
XLOG_MODULE(XLOG_MOD_IMAP);

namespace
{

// A new touch within this time of the last release waits for the timer: games read a lift and
// a press closer together as nothing.
constexpr int64_t kRetouchUs = 50000;
// An idle dpad starts from the stick again only after the stick has been at rest this long, 100
// ms.
constexpr int64_t kStickRestUs = 100000;
// Closer to the target than this counts as arrived, and no further move is sent.
constexpr double kArrived = 0.01;
constexpr double kSqrt2 = 1.4142135623730951;

// Opposite keys held together cancel out: 1 - 1 gives 0, the same as neither.
int dir(bool plus, bool minus)
{
    return int(plus) - int(minus);
}

} // namespace

// Activation needs no work. Deactivation clears the held state of the direction keys and speed
// modifiers before letting go of the touch. A modifier code of 0 means none is configured and is
// skipped.
void ImapDpadActivate(ImapPrimitive* primitive, bool active)
{
    XLOGD("Got %s activate %d\n", "ImapDpadActivate", int(active));
    if (active)
        return;
    auto* dpad = static_cast<ImapDpadPrimitive*>(primitive);
    for (const ImapKeyField* field : { &dpad->up, &dpad->down, &dpad->left, &dpad->right })
        ImapClearPrimKeys(*field);
    ImapContext& ctx = imapCtx();
    for (ImapKeyCode code :
        { dpad->speedModifier1, dpad->speedModifier1Alt1, dpad->speedModifier2, dpad->speedModifier2Alt1 }) {
        if (code != 0)
            ctx.pressedKeys[code] = false;
    }
    dpad->resetGamepad();
}

void ImapDpadPrimitive::resetGamepad()
{
    ImapContext& ctx = imapCtx();
    // The range check guards the index into the per-stick arrays. Marking the stick as released
    // now makes a stick that is still tilted wait out kStickRestUs before it can start an idle
    // dpad.
    if (gamepadStick >= 1 && gamepadStick <= 8) {
        ctx.dpadReleased[size_t(gamepadStick)] = true;
        ctx.dpadReleaseTime[size_t(gamepadStick)] = imapNowUs();
    }
    letGo();
}

void ImapDpadPrimitive::letGo()
{
    // State 1 has not put a touch down yet, so there is nothing to lift and no expiry time to
    // respect.
    if (dpadState == 1)
        dpadState = 0;
    else
        release(false);
}

void ImapDpadPrimitive::leaveMapping()
{
    resetGamepad();
}

// Picks the reach from the held modifiers; the first modifier wins when both are down. It is read
// when a target is set, not on each tick, so a change takes effect with the next key or stick
// event that sets one.
double ImapDpadPrimitive::radius() const
{
    if (imapCodeHeld(speedModifier1) || imapCodeHeld(speedModifier1Alt1))
        return xRadius1;
    if (imapCodeHeld(speedModifier2) || imapCodeHeld(speedModifier2Alt1))
        return xRadius2;
    return xRadius;
}

void ImapDpadPrimitive::release(bool force)
{
    if (dpadState == 0)
        return;
    const int64_t now = imapNowUs();
    // Too early to lift: the request is kept and handleTimer forces it later. With an expiry time
    // of 200 ms and a key let go after 50 ms, the touch stays down until the first tick past 200
    // ms.
    if (!force && now < touchDownUs + int64_t(expiryTimeMs) * 1000) {
        releasePending = true;
        return;
    }
    imapTouchLift(touchSlot);
    dpadState = 0;
    // Starts the kRetouchUs gap that touchState and handleTimer check before the next touch.
    lastReleaseUs = now;
    releasePending = false;
    // With the direction forgotten, the next press counts as a change and gets the dead-zone jump
    // again if that tweak is on.
    lastDirX = lastDirY = 0;
}

void ImapDpadPrimitive::startMoving(int64_t now)
{
    touchDownUs = now;
    // An activation time of 0 skips the slower first phase and goes straight to full speed.
    dpadState = activationTimeMs != 0 ? 2 : 3;
}

// Callers must set the dead-zone offset first, since a new touch starts there. For an active input
// the result is false even while the touch is still waiting, so the caller goes on to set the
// target and handleTimer finds it ready once the touch is down.
bool ImapDpadPrimitive::touchState(bool active)
{
    const int64_t now = imapNowUs();
    switch (dpadState) {
    case 1:
        if (active)
            return false;
        // Let go before the touch went down: the press is dropped without a touch.
        dpadState = 0;
        return true;
    case 0:
        if (!active)
            return true;
        if (exclusive) {
            // No slot yet: it is taken when the touch goes down after the wait, so that no
            // other control is given the same one meanwhile.
            ImapExclusiveReset(this);
            touchDownUs = now;
            currentX = x + deadzoneOffsetX;
            currentY = y + deadzoneOffsetY;
            lastActivityUs = now;
            dpadState = 5;
        } else if (now - lastReleaseUs > kRetouchUs) {
            currentX = x + deadzoneOffsetX;
            currentY = y + deadzoneOffsetY;
            imapTouchAt(touchSlot, currentX, currentY);
            startMoving(now);
        } else {
            dpadState = 1;
        }
        return false;
    default:
        if (!active) {
            release(false);
            return true;
        }
        // The event may bring a new target, so an arrived touch has to start moving again.
        if (dpadState == 4)
            dpadState = 3;
        return false;
    }
}

int ImapDpadPrimitive::handleKey(ImapKeyCode code, int32_t pressed)
{
    if (!ImapPrimHasKey(this, code))
        return XERR_INVAL;
    XLOGD("Got DPAD with Key 0x%x X %lf Y %lf Key Pressed %d\n", code, x, y, pressed);
    const bool l = ImapAreKeysPressed(this, left, code);
    const bool r = ImapAreKeysPressed(this, right, code);
    const bool u = ImapAreKeysPressed(this, up, code);
    const bool d = ImapAreKeysPressed(this, down, code);
    const int dirX = dir(r, l);
    const int dirY = dir(d, u);
    // Screen y grows downward, so up is negative: a dead zone of 2 with right and up held gives
    // the offset 2, -2.
    deadzoneOffsetX = deadzoneRadius * dirX;
    deadzoneOffsetY = deadzoneRadius * dirY;
    if (touchState(l || r || u || d))
        return 0;
    if ((tweaks & 0x2) && (dirX != lastDirX || dirY != lastDirY)) {
        // The touch jumps to the dead-zone edge of the new direction, nudged off the axis.
        currentX = x + deadzoneOffsetX;
        currentY = y + deadzoneOffsetY;
        if (dirX != 0 && dirY == 0)
            currentY -= 0.028;
        if (dirY != 0 && dirX == 0)
            currentX -= 0.029;
        imapTouchMove(touchSlot, currentX, currentY);
        lastDirX = dirX;
        lastDirY = dirY;
    }
    double vx = dirX * radius();
    // The radius is in horizontal units; the aspect factor converts it for the vertical axis.
    double vy = dirY * radius() * imapAspect();
    // Keeps a diagonal as long as a straight push. With a radius of 8 and an aspect of 1.5, right
    // and down give 8 / 1.414 = 5.66 across and 12 / 1.414 = 8.49 down.
    if (dirX != 0 && dirY != 0) {
        vx /= kSqrt2;
        vy /= kSqrt2;
    }
    targetX = x + vx;
    targetY = y + vy;
    return 0;
}

int ImapDpadPrimitive::handleGamepadAnalog(const ImapAnalog& analog)
{
    if (gamepadStick == 0)
        return XERR_INVAL;
    int index = 0;
    double fx = 0, fy = 0;
    if (!imapStickOf(gamepadStick, analog, &index, &fx, &fy))
        return 0;
    ImapContext& ctx = imapCtx();
    const int64_t now = imapNowUs();
    bool active = true;
    if (fx != 0 || fy != 0) {
        // A dpad that is idle while the stick is tilted starts only if the stick came to rest
        // earlier and stayed there for kStickRestUs. One that is already in use follows the stick
        // without this check.
        if (dpadState == 0
            && (!ctx.dpadReleased[size_t(index)] || now - ctx.dpadReleaseTime[size_t(index)] < kStickRestUs))
            return 0;
        // Also when it starts: a flick that comes to rest in its next event must lift the touch.
        ctx.dpadReleased[size_t(index)] = false;
    } else {
        // Repeated rest readings are dropped, so the release time stays that of the first one and
        // the rest period is not extended.
        if (ctx.dpadReleased[size_t(index)])
            return 0;
        ctx.dpadReleased[size_t(index)] = true;
        ctx.dpadReleaseTime[size_t(index)] = now;
        active = false;
    }
    deadzoneOffsetX = deadzoneRadius * fx;
    // The stick's y is positive upward and the screen's downward, hence the minus here and in the
    // target below.
    deadzoneOffsetY = -deadzoneRadius * fy;
    if (touchState(active))
        return 0;
    // Keeps the target on the screen: a centre at 95 with radius 8 and full tilt would give 103
    // and becomes 100.
    targetX = std::clamp(x + radius() * fx, 0.0, 100.0);
    targetY = std::clamp(y - radius() * fy * imapAspect(), 0.0, 100.0);
    return 0;
}

void ImapDpadPrimitive::handleTimer(int32_t elapsedMs)
{
    const int64_t now = imapNowUs();
    if (dpadState == 5) {
        if (!imapExclusiveWaitDone(this))
            return;
        // Passes on the time of the press, so the activation and expiry times include the wait for
        // exclusivity.
        startMoving(touchDownUs);
        imapTouchAt(touchSlot, currentX, currentY);
        imapExclusiveTake(this);
        return;
    }
    if (dpadState == 0)
        return;
    lastActivityUs = now;
    if (dpadState == 1) {
        if (now - lastReleaseUs <= kRetouchUs)
            return;
        // After the retouch wait the touch starts at the centre itself, without the dead-zone
        // offset that an immediate touch gets.
        currentX = x;
        currentY = y;
        imapTouchAt(touchSlot, currentX, currentY);
        startMoving(now);
        return;
    }
    // Checked before any movement, so a touch whose release is due is lifted instead of moved once
    // more.
    if (releasePending && touchDownUs + int64_t(expiryTimeMs) * 1000 < now) {
        release(true);
        return;
    }
    if (dpadState == 2 && touchDownUs + int64_t(activationTimeMs) * 1000 < now)
        dpadState = 3;
    // State 4 rests here with the touch held until an event sets a new target or releases it.
    if (dpadState != 2 && dpadState != 3)
        return;
    const double speedNow = dpadState == 2 ? activationSpeed : speed;
    if (std::hypot(targetX - currentX, targetY - currentY) < kArrived) {
        dpadState = 4;
        return;
    }
    // With the default activationSpeed of 0 the touch stays where it went down for the activation
    // time, then moves at speed.
    if (speedNow == 0)
        return;
    const double nudge = (tweaks & 0x1) ? 0.001 : 0;
    // While the step falls short of the target the touch advances, with a tiny offset if tweak 0x1
    // is set. Otherwise it is put exactly on the target, so it cannot overshoot.
    if (imapStepWithin(currentX, currentY, targetX, targetY, speedNow, elapsedMs)) {
        currentX += nudge;
        currentY += nudge;
    } else {
        currentX = targetX;
        currentY = targetY;
        dpadState = 4;
    }
    imapTouchMove(touchSlot, currentX, currentY);
}

void ImapDpadPrimitive::coordPairs(std::vector<ImapCoordPair>& pairs)
{
    pairs.push_back({ &x, &y, &xExpr, &yExpr, IMAP_PLACE_POSITION });
}

int imapDpadLoad(json_t* control, int64_t index, ImapPrimitivePtr& out)
{
    auto dpad = std::make_unique<ImapDpadPrimitive>();
    const ImapCfgRead r(control, index, dpad.get());
    int err = 0;
    if ((err = imapReadWideX(r, dpad->x)) != 0 || (err = r.number("Y", dpad->y)) != 0
        || (err = r.number("XRadius", dpad->xRadius)) != 0
        || (err = r.number("XRadius1", dpad->xRadius1)) != 0
        || (err = r.number("XRadius2", dpad->xRadius2)) != 0
        || (err = r.number("DeadzoneRadius", dpad->deadzoneRadius)) != 0
        || (err = r.keyField("KeyUp", dpad->up)) != 0 || (err = r.keyField("KeyDown", dpad->down)) != 0
        || (err = r.keyField("KeyLeft", dpad->left)) != 0 || (err = r.keyField("KeyRight", dpad->right)) != 0
        || (err = r.keyCode("KeySpeedModifier1", dpad->speedModifier1)) != 0
        || (err = r.keyCode("KeySpeedModifier1_alt1", dpad->speedModifier1Alt1)) != 0
        || (err = r.keyCode("KeySpeedModifier2", dpad->speedModifier2)) != 0
        || (err = r.keyCode("KeySpeedModifier2_alt1", dpad->speedModifier2Alt1)) != 0
        || (err = r.number("Speed", dpad->speed)) != 0
        || (err = r.number("ActivationSpeed", dpad->activationSpeed)) != 0)
        return err;
    // The results of these two reads are not checked, so they cannot fail the load.
    r.integer("ActivationTime", dpad->activationTimeMs);
    r.integer("DpadExpiryTime", dpad->expiryTimeMs);
    if ((err = r.analog("GamepadStick", dpad->gamepadStick)) != 0
        || (err = r.text("XOverlayOffset", dpad->xOverlayOffset)) != 0
        || (err = r.text("YOverlayOffset", dpad->yOverlayOffset)) != 0
        || (err = r.position("XExpr", "YExpr", dpad->xExpr, dpad->yExpr)) != 0)
        return err;
    // The hook casts its argument to a dpad, so it must be set on dpad records only.
    dpad->onActivate = ImapDpadActivate;
    out = std::move(dpad);
    return 0;
}
