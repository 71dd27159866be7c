// MOBADpad: loading and behaviour.
#include "imap/aim/ImapMobaDpad.h"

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

// Walks a character by holding a joystick touch toward the clicked point. A right-button press
// sets the target on the joystick's rim and the time the walk will end; handleTimer then slides
// the touch there and, after a short click, lifts it when that time has passed. While the button
// is held, mouse moves turn the joystick. The control registers itself in mobaDpadCapture, through
// which a skill can set stopRequested to cut a clicked walk short.
XLOG_MODULE(XLOG_MOD_IMAP);

namespace
{

// A press up to this long, 200 ms, counts as a click; a longer one is a held button.
constexpr int64_t kClickUs = 200000;
constexpr double kArrived = 0.01;
// A walk never lasts longer than a day; the product stays inside the clock's range.
constexpr double kMaxWalkMs = 86400000;

} // namespace

// Distance does not matter, only direction. With the origin at (50, 50), a pointer at (80, 90) is
// 30 and 40 away, 50 in all; a joystick at (20, 80) with radius 8 then gets x = 20 + 0.6 * 8 =
// 24.8 and, at aspect 1, y = 80 + 0.8 * 8 = 86.4.
void ImapMobaDpadPrimitive::setTarget(double px, double py)
{
    const double m = std::hypot(px - originX, py - originY);
    if (!(m > 0)) {
        // A click on the character itself points nowhere: the joystick stays centred.
        targetX = x;
        targetY = y;
        return;
    }
    const double sx = px >= originX ? 1 : -1;
    const double sy = py >= originY ? 1 : -1;
    targetX = x + std::fabs(px - originX) / m * sx * xRadius;
    targetY = y + std::fabs(py - originY) / m * sy * xRadius * imapAspect();
}

void ImapMobaDpadPrimitive::rightButtonDown(double px, double py)
{
    setTarget(px, py);
    const double d = std::hypot(px - originX, py - originY);
    // Distance in percent over charSpeed in percent per second: 50 at speed 10 is a walk of 5000
    // ms. The cap also keeps the int conversions below in range.
    const double walkMs = std::fmin(d * 1000 / charSpeed, kMaxWalkMs);
    XLOGD("MOBA: Got Dpad expiry duration of %d ms", int(walkMs));
    const int64_t now = imapNowUs();
    walkEndUs = now + int64_t(walkMs) * 1000;
    lastPressUs = now;
}

void ImapMobaDpadPrimitive::release()
{
    imapTouchLift(touchSlot);
    dragState = 0;
    ImapContext& ctx = imapCtx();
    // Another control may have taken the capture since, so it is cleared only when it is still
    // this one.
    if (ctx.mobaDpadCapture == this)
        ctx.mobaDpadCapture = nullptr;
}

int ImapMobaDpadPrimitive::handleMouse(int32_t message, int32_t mx, int32_t my, int32_t)
{
    ImapContext& ctx = imapCtx();
    double px = 0, py = 0;
    if (!imapGlPercent(mx, my, &px, &py))
        return 0;
    const int64_t now = imapNowUs();
    switch (dragState) {
    case 0:
        if (message != IMAP_MOUSE_RIGHT_DOWN)
            break;
        // The slot is taken when the touch goes down: one chosen while waiting for exclusivity
        // could be given to another control meanwhile.
        touchX = x;
        touchY = y;
        // A stop asked for during an earlier walk must not end this one.
        stopRequested = false;
        ctx.mobaDpadCapture = this;
        if (exclusive) {
            // The press is only stored for now. handleTimer replays it once exclusivity is
            // reached, so the walk time counts from the touch going down.
            keptX = px;
            keptY = py;
            imapExclusiveBegin(this);
            dragState = 3;
            break;
        }
        imapTouchAt(touchSlot, x, y);
        rightButtonDown(px, py);
        dragState = 1;
        break;
    case 1:
    case 2:
        if (message == IMAP_MOUSE_RIGHT_UP) {
            // A click lets the character walk the whole way; a held button walks while held.
            if (now - lastPressUs <= kClickUs && walkEndUs > now)
                releasePending = true;
            else
                release();
        } else if (message == IMAP_MOUSE_RIGHT_DOWN) {
            // A new press during a walk replaces target and end time without lifting: the touch
            // slides on from where it is.
            rightButtonDown(px, py);
            releasePending = false;
            dragState = 1;
        } else if (message == IMAP_MOUSE_MOVE && ctx.rightDown) {
            // Moves change the direction but not walkEndUs. In state 1 the timer slides to the new
            // target; in state 2 the touch has already arrived and jumps with the pointer.
            setTarget(px, py);
            if (dragState == 2) {
                touchX = targetX;
                touchY = targetY;
                imapTouchMove(touchSlot, touchX, touchY);
            }
        }
        break;
    default:
        break;
    }
    return 0;
}

int ImapMobaDpadPrimitive::handleKey(ImapKeyCode code, int32_t pressed)
{
    if (!ImapPrimHasKey(this, code))
        return XERR_INVAL;
    const bool accepts
        = ImapSoleKeyFree(cancel.main, code, pressed) || ImapSoleKeyFree(cancel.alt1, code, pressed);
    // The cancel key lifts the joystick at once, without waiting for the end of the walk.
    if (accepts && ImapKeyInList(this, cancel, code) && ImapAreKeysPressed(this, cancel, code))
        release();
    return 0;
}

void ImapMobaDpadPrimitive::handleTimer(int32_t elapsedMs)
{
    const int64_t now = imapNowUs();
    if (dragState == 3) {
        if (!imapExclusiveWaitDone(this))
            return;
        imapTouchAt(touchSlot, touchX, touchY);
        rightButtonDown(keptX, keptY);
        dragState = 1;
        imapExclusiveTake(this);
        return;
    }
    if (dragState != 0)
        lastActivityUs = now;
    // Both conditions apply only after a click has left releasePending set, so a stop request does
    // not lift the joystick while the button is still held.
    if (releasePending && (stopRequested || walkEndUs < now)) {
        if (dragState != 0) {
            XLOGD("MOBA: Timer Expired...releasing TP");
            release();
        }
        releasePending = false;
        return;
    }
    if (dragState != 1)
        return;
    if (std::hypot(targetX - touchX, targetY - touchY) >= kArrived) {
        // True means the target is still out of reach for this tick; otherwise the touch is set
        // exactly on it and state 2 follows.
        if (imapStepWithin(touchX, touchY, targetX, targetY, dpadSpeed, elapsedMs)) {
            imapTouchMove(touchSlot, touchX, touchY);
            return;
        }
        touchX = targetX;
        touchY = targetY;
        imapTouchMove(touchSlot, touchX, touchY);
    }
    dragState = 2;
}

void ImapMobaDpadPrimitive::exclusiveReset()
{
    release();
    // Without this a later tick would still treat the dropped walk as waiting for its release.
    releasePending = false;
}

void ImapMobaDpadPrimitive::coordPairs(std::vector<ImapCoordPair>& pairs)
{
    pairs.push_back({ &x, &y, &xExpr, &yExpr, IMAP_PLACE_POSITION });
    // The origin is where the character stands, not a place that is touched, hence its own kind of
    // pair.
    pairs.push_back({ &originX, &originY, &originXExpr, &originYExpr, IMAP_PLACE_NONE });
}

int imapMobaDpadLoad(json_t* control, int64_t index, ImapPrimitivePtr& out)
{
    auto dpad = std::make_unique<ImapMobaDpadPrimitive>();
    const ImapCfgRead r(control, index, dpad.get());
    int err = 0;
    if ((err = imapReadWideX(r, dpad->x)) != 0 || (err = r.number("Y", dpad->y)) != 0
        || (err = r.number("XRadius", dpad->xRadius)) != 0
        || (err = r.number("CharSpeed", dpad->charSpeed)) != 0
        || (err = r.number("DpadSpeed", dpad->dpadSpeed)) != 0
        || (err = r.number("OriginX", dpad->originX)) != 0 || (err = r.number("OriginY", dpad->originY)) != 0
        || (err = r.keyField("KeyCancel", dpad->cancel)) != 0
        || (err = r.text("XOverlayOffset", dpad->xOverlayOffset)) != 0
        || (err = r.text("YOverlayOffset", dpad->yOverlayOffset)) != 0
        || (err = r.position("XExpr", "YExpr", dpad->xExpr, dpad->yExpr)) != 0
        || (err = r.position("OriginXExpr", "OriginYExpr", dpad->originXExpr, dpad->originYExpr)) != 0)
        return err;
    imapUnplacedPoint(r, "OriginX", dpad->originX, dpad->originY, 50, 50);
    // The walk time is divided by this speed. The negated test also catches NaN, and the control
    // is skipped instead of being loaded with it.
    if (!(dpad->charSpeed > 0) || !std::isfinite(dpad->charSpeed)) {
        XLOGE("CharSpeed %lf at index %d: a walk needs a speed above 0...rejecting control!", dpad->charSpeed,
            int(index));
        return kImapSkipControl;
    }
    out = std::move(dpad);
    return 0;
}
