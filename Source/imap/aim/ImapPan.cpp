// Pan: loading and behaviour.
#include "imap/aim/ImapPan.h"

#include <cmath>

#include "imap/ImapCfgRead.h"
#include "imap/ImapContext.h"
#include "imap/ImapLoadPrim.h"
#include "imap/ImapMotion.h"
#include "imap/ImapSeams.h"
#include "imap/ImapShared.h"
#include "imap/ImapTouch.h"
#include "imap/aim/ImapPanCurve.h"
#include "imap/host/ImapPointer.h"
#include "imap/key/ImapKeyOps.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

// Turns mouse and gamepad-stick movement into one touch dragged around a centre point, with side
// modes for looking around, firing and suspending. Keys, image detection, commands and the timer
// choose panState; start() and stop() then switch the touch, the cursor and raw input together.
// While a pan runs, pointer() hands each accepted move to move(), where motion() computes the
// touch point and needsRecentre() decides when the finger must go back to the centre. States that
// wait on time finish in handleTimer(), so they last until it is called.
XLOG_MODULE(XLOG_MOD_IMAP);

namespace
{

// Pan states.
enum : int32_t {
    kOff = 0,
    kPanning = 1,
    // The pan touch is already lifted here; the look-around touch goes down once the timer sees
    // kLookPressUs pass.
    kLookPressed = 2,
    kLooking = 3,
    kLookReleased = 4,
    kSuspended = 5,
    // Held only between the stop() and start() pair in pointer(), so that the cursor stays hidden
    // while the touch changes place.
    kFireSwitch = 6,
    kFirePanning = 7,
    // The pan touch is still down during this wait, but pointer() ignores moves until the state
    // changes.
    kImagesGone = 8,
    kImagesFound = 9,
    // The finger is up after a recentre; the first move at least kRecentreUpUs later puts it down
    // again.
    kRecentredUp = 10,
    kExclusiveWait = 11,
    kStartSwipe = 12,
};

// "Tweaks" bits.
constexpr int32_t kRecentreEvery200ms = 0x1;
constexpr int32_t kNoPositionRecentre = 0x2;
// Can be combined with kFloorY50: 0x404 confines the touch to x from 55 to 100 and y from 50 to
// 100 percent.
constexpr int32_t kFloorX55 = 0x4;
constexpr int32_t kThrottle8ms = 0x8;
constexpr int32_t kRecentreWideX = 0x10;
constexpr int32_t kSnap = 0x40;
constexpr int32_t kDriftRecentre = 0x80;
constexpr int32_t kFireMovesCentre = 0x100;
constexpr int32_t kImageWaits = 0x200;
constexpr int32_t kFloorY50 = 0x400;
constexpr int32_t kRecentreStaysUp = 0x800;
constexpr int32_t kDeadzonePush = 0x1000;
constexpr int32_t kDragLimits = 0x2000;
constexpr int32_t kFreeFireCurve = 0x4000;
constexpr int32_t kIdleTap = 0x8000;
constexpr int32_t kStartWithSwipe = 0x10000;

constexpr int64_t kThrottleUs = 8000;
constexpr int64_t kRecentreUpUs = 20000;
constexpr int64_t kLookResumeUs = 50000;
constexpr int64_t kLookPressUs = 100000;
constexpr int64_t kIdleTapUs = 100000;
constexpr int64_t kDriftUs = 200000;
constexpr int64_t kPeriodicUs = 200000;
constexpr int64_t kFoundWaitUs = 50000;
constexpr int64_t kGoneWaitUs = 500000;
// Pointer units added per stick report at a deflection of 1. The product is truncated to an
// integer, so a deflection below 0.05 adds nothing before acceleration.
constexpr int kStickUnits = 20;

// Zero counts as positive, so the factor is never 0.
double signOf(double v)
{
    return v < 0 ? -1 : 1;
}

} // namespace

// Acts only on the plain off and panning states. A pan that is suspended, looking around or
// waiting is left as it is, so deactivating does not cut those states short.
void ImapPanActivate(ImapPrimitive* primitive, bool active)
{
    XLOGD("Got %s activate %d\n", "ImapPanActivate", int(active));
    auto* pan = static_cast<ImapPanPrimitive*>(primitive);
    if (active && pan->panState == kOff)
        pan->start(kPanning, pan->startFlag);
    else if (!active && pan->panState == kPanning)
        pan->stop(kOff, pan->startFlag);
}

// Chooses the state for a fresh pan. With the swipe tweak the pan first passes through
// kStartSwipe, which handleTimer() turns into kPanning.
int32_t ImapPanPrimitive::resumeState() const
{
    return (tweaks & kStartWithSwipe) ? kStartSwipe : kPanning;
}

// Enters a state that has a touch down. The centre, the anchor and the carry are all set anew, so
// nothing from the previous pan shifts the new one. Asking for the current state only stores the
// flag, which is why callers wanting a real restart call stop() first; kLooking is exempt and does
// restart.
void ImapPanPrimitive::start(int32_t state, int32_t flag)
{
    if (panState == state && state != kLooking) {
        startFlag = flag;
        return;
    }
    ImapContext& ctx = imapCtx();
    imapHostRawInput(true);
    XLOGD("called %s with newState %d\n", "ImapPanStart", state);
    // Cursor movement must not act as a direct touch during a pan, so that mode is switched off
    // and any finger it still holds is lifted. stop() switches it back on when the cursor returns.
    ctx.mouseTouch = false;
    if (ctx.mouseTouchSlot >= 0)
        imapTouchLift(ctx.mouseTouchSlot);
    // cx and cy are the working centre in percent. Looking around and fire panning replace them
    // with their own point, and the later recentring code uses whichever was chosen here.
    cx = x;
    cy = y;
    if (state == kLooking) {
        cx = lookAroundX;
        cy = lookAroundY;
    } else if (state == kFirePanning) {
        cx = lButtonX;
        cy = lButtonY;
    }
    const int64_t now = imapNowUs();
    if (state == kStartSwipe)
        swipeStartUs = now;
    // The anchor is the centre in guest pixels: with a guest width of 1920 and cx 60, ax is 1152.
    // The shared pointer starts at the same spot, so the first offset measured from the anchor is
    // zero.
    ax = int32_t(ctx.guestWidth * cx / 100);
    ay = int32_t(ctx.guestHeight * cy / 100);
    carryX = carryY = 0;
    tx = cx;
    ty = cy;
    motionX = ax;
    motionY = ay;
    ctx.pointerX = ax;
    ctx.pointerY = ay;
    // Coming from kFireSwitch the cursor was never shown, so there is nothing to hide.
    if (panState != kFireSwitch)
        imapHostShowCursor(false);
    // A pan touch still down from an earlier state is replaced, not leaked.
    ImapTPFree(&panSlot);
    imapTouchAt(panSlot, cx, cy);
    panState = state;
    startFlag = flag;
}

// Lifts the pan touch and enters a state without one. The cursor comes back only for off,
// suspended and the fire switch; the look states leave it hidden because a pan is expected to
// follow. Stopping into the current state does nothing but store the flag.
void ImapPanPrimitive::stop(int32_t state, int32_t flag)
{
    if (panState == state) {
        startFlag = flag;
        return;
    }
    ImapContext& ctx = imapCtx();
    imapHostRawInput(false);
    // The flags were derived in handleKey() from the button that began a held pan. They are
    // cleared once sent, so a later stop() does not send them twice.
    if (holdToPan() && releaseFlags != 0) {
        imapHostSendMouse(releaseFlags, releaseMouseData);
        releaseFlags = releaseMouseData = 0;
    }
    XLOGD("called %s with newState %d\n", "ImapPanStop", state);
    if (state == kOff || state == kSuspended || state == kFireSwitch) {
        // The cursor goes to the middle of the window, or, for a held pan, to where it was before
        // the key went down. The anchor is relative to the window, hence glX and glY are added.
        int32_t anchorX = ctx.glWidth * 50 / 100, anchorY = ctx.glHeight * 50 / 100;
        ctx.pointerX = anchorX;
        ctx.pointerY = anchorY;
        if (holdToPan()) {
            anchorX = savedCursorX;
            anchorY = savedCursorY;
        }
        imapHostSetCursor(ctx.glX + anchorX, ctx.glY + anchorY);
        // The fire switch is followed at once by start(), so the cursor remains hidden and
        // clipped, and the fire touch is not lifted.
        if (state == kFireSwitch) {
            imapHostClipCursor(true);
            ctx.mouseTouch = true;
        } else {
            imapHostClipCursor(false);
            imapHostShowCursor(true);
            ctx.mouseTouch = true;
            imapTouchLift(fireSlot);
        }
    }
    imapTouchLift(panSlot);
    panState = state;
    startFlag = flag;
}

// Clearing previousImage makes an image that is still visible count as newly found at the next
// detection, so the pan can start again by itself.
void ImapPanPrimitive::stopAndForget()
{
    stop(kOff, 0);
    previousImage = false;
}

void ImapPanPrimitive::unload()
{
    if (enabled)
        stop(kOff, 0);
}

// Gives the mouse and cursor back to the host but keeps panState, because engineEnable() reads it
// to decide whether to resume.
void ImapPanPrimitive::engineDisable()
{
    if (panState == kOff)
        return;
    imapHostRawInput(false);
    if (releaseFlags != 0) {
        imapHostSendMouse(releaseFlags, releaseMouseData);
        releaseFlags = releaseMouseData = 0;
    }
    imapHostClipCursor(false);
    imapHostShowCursor(true);
    imapTouchLift(panSlot);
}

void ImapPanPrimitive::engineEnable()
{
    if (panState != kPanning)
        return;
    // start() returns early when the state is unchanged, so the state is set to off first to get
    // the touch and raw input back.
    panState = kOff;
    start(kPanning, startFlag);
}

// Interprets a key by the current state, so one key can mean different things. Keys of other
// primitives give XERR_INVAL; keys that belong here but have no meaning in this state are accepted
// without effect. The waiting, swipe and recentred-up states ignore keys.
int ImapPanPrimitive::handleKey(ImapKeyCode code, int32_t)
{
    if (!ImapPrimHasKey(this, code))
        return XERR_INVAL;
    const ImapContext& ctx = imapCtx();
    const auto downIn = [&](const ImapKeyField& field) {
        return ImapKeyInList(this, field, code) && ImapAreKeysPressed(this, field, code);
    };
    const auto brokenIn = [&](const ImapKeyField& field) {
        return ImapKeyInList(this, field, code) && ImapOneKeyUp(this, field, code);
    };
    switch (panState) {
    case kOff:
    case kFireSwitch:
        if (holdToPan()) {
            // Must be read before start() hides and moves the cursor, since stop() puts it back at
            // this position.
            savedCursorX = int32_t(ctx.mouseX);
            savedCursorY = int32_t(ctx.mouseY);
        }
        if (!downIn(startStop))
            break;
        // An exclusive pan puts down no touch yet; handleTimer() starts it when the exclusivity
        // wait is over.
        if (exclusive) {
            imapExclusiveBegin(this);
            panState = kExclusiveWait;
            break;
        }
        releaseFlags = releaseMouseData = 0;
        ImapMouseButtonToInputFlags(code, &releaseFlags, &releaseMouseData);
        start(resumeState(), startFlag);
        break;
    case kPanning:
    case kFirePanning:
        // A held pan ends as soon as one key of the combination is up, while a toggled pan ends on
        // the next full press.
        if (holdToPan() ? brokenIn(startStop) : downIn(startStop)) {
            stop(kOff, startFlag);
        } else if (downIn(lookAround)) {
            stop(kLookPressed, startFlag);
            lookPressUs = imapNowUs();
        } else if (downIn(suspend)) {
            stop(kSuspended, startFlag);
        }
        break;
    case kLookPressed:
    case kLooking:
        // Covers kLookPressed too, so a tap shorter than the look delay goes straight to the
        // release wait without a look-around touch.
        if (brokenIn(lookAround)) {
            stop(kLookReleased, startFlag);
            lookReleaseUs = imapNowUs();
        }
        break;
    case kLookReleased:
        if (downIn(startStop))
            stop(kOff, startFlag);
        else if (downIn(lookAround))
            start(kLooking, startFlag);
        break;
    case kSuspended:
        if (brokenIn(suspend))
            start(resumeState(), startFlag);
        break;
    default:
        break;
    }
    return 0;
}

int ImapPanPrimitive::handleMouse(int32_t message, int32_t px, int32_t py, int32_t)
{
    return pointer(message, px, py, sensitivity);
}

// Shared entry for mouse and stick, which differ only in the sensitivity they pass. States outside
// the list below swallow the event and return 0.
int ImapPanPrimitive::pointer(int32_t message, int32_t px, int32_t py, double sensitivityNow)
{
    if (!imapCtx().initialized)
        return XERR_NOENT;
    if (panState != kPanning && panState != kLooking && panState != kLookReleased && panState != kFirePanning
        && panState != kRecentredUp)
        return 0;
    // A fire finger that is already down is not placed again, so repeated down messages keep the
    // same touch.
    if (message == IMAP_MOUSE_LEFT_DOWN && fireSlot == -1) {
        if (tweaks & kFireMovesCentre) {
            // The pan finger itself is lifted and put down on the fire point, so a single touch
            // both fires and aims. Releasing the button makes the same change back to the pan
            // centre.
            stop(kFireSwitch, startFlag);
            start(kFirePanning, startFlag);
        } else {
            imapTouchAt(fireSlot, lButtonX, lButtonY);
        }
    } else if (message == IMAP_MOUSE_LEFT_UP) {
        if (tweaks & kFireMovesCentre) {
            stop(kFireSwitch, startFlag);
            start(resumeState(), startFlag);
        } else {
            imapTouchLift(fireSlot);
        }
    } else if (message == IMAP_MOUSE_MOVE) {
        const int64_t now = imapNowUs();
        // A skipped move loses no distance when positions accumulate, because move() measures from
        // the anchor and not from the last event.
        if ((tweaks & kThrottle8ms) && now - lastMoveUs < kThrottleUs)
            return 0;
        if (panState == kLookReleased) {
            // Moves within 50 ms of the look-around release are dropped. The first later one puts
            // the finger back at the pan centre but is not itself applied.
            if (now - lookReleaseUs > kLookResumeUs)
                start(kPanning, startFlag);
            return 0;
        }
        move(px, py, sensitivityNow);
    }
    return 0;
}

// Converts a scaled offset into a touch point in percent. On the linear path t is in guest pixels
// and carryX in percent: with cx 50, width 1920, t 192 and no carry, x becomes 60. On the curve
// path carryX is in the units of t instead, and the curve is read on the absolute value and
// mirrored. m already arrives in percent.
void ImapPanPrimitive::motion(double t, double m, double* nx, double* ny) const
{
    const ImapContext& ctx = imapCtx();
    const double width = ctx.guestWidth > 0 ? ctx.guestWidth : 1;
    *ny = cy + carryY + m;
    if ((tweaks & kFreeFireCurve) && ctx.freeFireFlag && !curve.empty())
        *nx = cx + signOf(t + carryX) * ImapSplineEval(curve, std::fabs(t + carryX)) / width * 100;
    else
        *nx = cx + t / width * 100 + carryX;
}

// Decides whether the finger must return to the centre before reaching this point. Position rules
// come first, and the floor tweaks take precedence over the wide rule, which takes precedence over
// the plain screen edges. The drift, periodic and drag-limit rules apply to kPanning alone.
// Updates the drift sample, so it is not a pure test.
bool ImapPanPrimitive::needsRecentre(double nx, double ny, int32_t px, int32_t py, int64_t now)
{
    const ImapContext& ctx = imapCtx();
    bool needed = false;
    if (tweaks & (kFloorX55 | kFloorY50)) {
        const double floorX = (tweaks & kFloorX55) ? 55 : 0;
        const double floorY = (tweaks & kFloorY50) ? 50 : 0;
        needed = nx > 100 || nx < floorX || ny < floorY || ny > 100;
    } else if (tweaks & kRecentreWideX) {
        // Allows 1.2 times the wider side, horizontally only: cx 60 permits a distance of 72, and
        // cx 30 permits 84. The point may therefore pass the screen edge.
        needed = std::fabs(nx - cx) > 1.2 * (cx > 50 ? cx : 100 - cx);
    } else if (!(tweaks & kNoPositionRecentre)) {
        needed = nx < 0 || nx > 100 || ny < 0 || ny > 100;
    }
    if (panState != kPanning)
        return needed;
    if ((tweaks & kDriftRecentre) && now - driftUs > kDriftUs) {
        const bool drifted = std::fabs(nx - cx) > 10 || std::fabs(ny - cy) > 10;
        // Recentres when the touch sits more than 10 percent off centre while the pointer has
        // moved under 50 units, both axes added, since the reference position. This catches a
        // resting finger that has little room left on one side.
        if (drifted && std::abs(px - driftX) + std::abs(py - driftY) < 50) {
            needed = true;
            driftX = ax;
            driftY = ay;
        } else {
            driftX = px;
            driftY = py;
        }
        driftUs = now;
    }
    if ((tweaks & kRecentreEvery200ms) && now - lastRecentreUs >= kPeriodicUs)
        needed = true;
    if (tweaks & kDragLimits) {
        const double w = ctx.guestWidth > 0 ? ctx.guestWidth : 1,
                     h = ctx.guestHeight > 0 ? ctx.guestHeight : 1;
        // The limits are given in guest pixels and compared in percent: a left limit of 192 at
        // width 1920 recentres beyond 10 percent left of the centre.
        needed = needed || cx - nx > left / w * 100 || nx - cx > right / w * 100 || cy - ny > top / h * 100
            || ny - cy > bottom / h * 100;
    }
    return needed;
}

// Moves the pan touch for an absolute pointer position. When the point is out of bounds the finger
// is lifted and set down at the centre, and the carry is adjusted so that the view continues from
// the last sent point without a jump.
void ImapPanPrimitive::move(int32_t px, int32_t py, double sensitivityNow)
{
    const ImapContext& ctx = imapCtx();
    const int64_t now = imapNowUs();
    const double height = ctx.guestHeight > 0 ? ctx.guestHeight : 1;
    const double t = double(px - ax) * sensitivityNow;
    const double m = double(py - ay) / height * sensitivityNow * sensitivityRatioY * 100;
    double nx = 0, ny = 0;
    motion(t, m, &nx, &ny);
    if (panState == kRecentredUp) {
        if (now - lastRecentreUs >= kRecentreUpUs) {
            imapTouchAt(panSlot, cx, cy);
            panState = kPanning;
        }
        return;
    }
    if (needsRecentre(nx, ny, px, py, now)) {
        if (panState == kLooking) {
            // Looking around never recentres: the touch stays at its last point.
            nx = tx;
            ny = ty;
        } else {
            imapTouchLift(panSlot);
            // Subtracts the distance already dragged. With cx 50, the last point at 99 and the
            // next at 101, a carry of 0 becomes -49, so the same offset now gives 52: the 2
            // percent step that did not fit is made from the centre. For the curve, the last sent
            // offset becomes its new zero.
            carryX = (tweaks & kFreeFireCurve) ? -motionX : carryX - (tx - cx);
            carryY = carryY - (ty - cy);
            lastRecentreUs = now;
            // Takes precedence over the swipe and the deadzone push, since it returns before
            // either is reached.
            if (tweaks & kRecentreStaysUp) {
                panState = kRecentredUp;
                return;
            }
            if (tweaks & kStartWithSwipe) {
                // start() clears the carry just computed, so after the swipe the drag begins
                // afresh.
                start(kStartSwipe, startFlag);
                return;
            }
            imapTouchAt(panSlot, cx, cy);
            const double dx = t - motionX, dy = m - motionY;
            const double d = std::hypot(dx, dy);
            const double ux = d > 0 ? dx / d : 0, uy = d > 0 ? dy / d : 0;
            // Adds deadzoneRadius to the carry in the direction of the latest motion, so the next
            // move starts that far from the centre. At width 1920, a radius of 19.2 straight to
            // the right adds 1 percent. This move's own step is not sent now; the next one
            // includes it.
            if (tweaks & kDeadzonePush) {
                const double w = ctx.guestWidth > 0 ? ctx.guestWidth : 1;
                carryX += (tweaks & kFreeFireCurve) ? ux * deadzoneRadius : ux * deadzoneRadius / w * 100;
                carryY += uy * deadzoneRadius / height * 100;
                motionX = t;
                motionY = m;
                return;
            }
            motion(t, m, &nx, &ny);
        }
    }
    tx = nx;
    ty = ny;
    ImapTPSet(panSlot, nx, ny, (tweaks & kSnap) != 0);
    ImapTPSend();
    lastMoveUs = now;
    motionX = t;
    motionY = m;
}

int ImapPanPrimitive::handleGamepadAnalog(const ImapAnalog& analog)
{
    if (gamepadStick == 0)
        return XERR_INVAL;
    int index = 0;
    double sx = 0, sy = 0;
    if (!imapStickOf(gamepadStick, analog, &index, &sx, &sy))
        return 0;
    ImapContext& ctx = imapCtx();
    // Stores the time of the first centred report only, so repeated zero reports do not push the
    // release time forward.
    if (sx == 0 && sy == 0) {
        if (!ctx.dpadReleased[size_t(index)]) {
            ctx.dpadReleased[size_t(index)] = true;
            ctx.dpadReleaseTime[size_t(index)] = imapNowUs();
        }
        return 0;
    }
    if (panState == kOff || panState == kSuspended || panState == kFireSwitch) {
        ctx.dpadReleased[size_t(index)] = false;
        return 0;
    }
    // The vertical axis is negated because stick up is positive while screen y grows downward.
    int32_t dx = int32_t(sx * kStickUnits), dy = int32_t(-sy * kStickUnits);
    if (ctx.mouseAcceleration) {
        int32_t pointerDx = 0, pointerDy = 0;
        ImapGetPointerFromMouseData(dx, &pointerDx);
        XLOGD("Gamepad deltaX %d, pointer deltaX %d", dx, pointerDx);
        ImapGetPointerFromMouseData(dy, &pointerDy);
        XLOGD("Gamepad deltaY %d, pointer deltaY %d", dy, pointerDy);
        dx = pointerDx;
        dy = pointerDy;
    }
    // The stick gives a rate, whereas pointer() expects a position, so the steps are summed in the
    // shared pointer that start() set to the anchor.
    ctx.pointerX += dx;
    ctx.pointerY += dy;
    pointer(IMAP_MOUSE_MOVE, ctx.pointerX, ctx.pointerY, gamepadSensitivity);
    return 0;
}

void ImapPanPrimitive::handleTimer(int32_t elapsedMs)
{
    const int64_t now = imapNowUs();
    switch (panState) {
    case kExclusiveWait:
        if (imapExclusiveWaitDone(this)) {
            start(kPanning, startFlag);
            imapExclusiveTake(this);
        }
        return;
    case kStartSwipe: {
        // Moves right for the first half of activationTimeMs and back left for the second. At
        // speed 100 a 10 ms tick moves 1 percent. Uneven ticks may not cancel out, so the end sets
        // x to the centre exactly. An activation time of 0 ends the swipe on the first tick.
        const double e = elapsedMs / 1000.0 * speed;
        const int64_t since = now - swipeStartUs;
        if (since < int64_t(activationTimeMs) * 1000 / 2) {
            tx += e;
        } else if (since < int64_t(activationTimeMs) * 1000) {
            tx -= e;
        } else {
            tx = cx;
            panState = kPanning;
        }
        imapTouchMove(panSlot, tx, ty);
        return;
    }
    case kPanning:
        // After 100 ms without a move, a second finger taps the centre while the pan finger stays
        // where it is. Resetting lastMoveUs spaces further taps by the same interval.
        if ((tweaks & kIdleTap) && now - lastMoveUs > kIdleTapUs && (tx != cx || ty != cy)) {
            int32_t tap = -1;
            imapTouchAt(tap, cx, cy);
            imapTouchLift(tap);
            lastMoveUs = now;
        }
        return;
    case kLookPressed:
        lastActivityUs = now;
        if (now - lookPressUs > kLookPressUs)
            start(kLooking, startFlag);
        return;
    case kImagesFound:
        lastActivityUs = now;
        if (now - waitStartUs > kFoundWaitUs) {
            XLOGI("Transitioning to state active...");
            start(kPanning, startFlag);
        }
        return;
    case kImagesGone:
        lastActivityUs = now;
        if (now - waitStartUs > kGoneWaitUs) {
            XLOGI("Transitioning to state inactive...");
            stop(kOff, startFlag);
        }
        return;
    default:
        return;
    }
}

// Reacts to changes in the image condition, not to its level, so a pan the user stopped is not
// restarted while the same image stays visible. The last value is recorded even for a disabled
// pan, so enabling it later does not replay an old change.
void ImapPanImgDetect(ImapPrimitive* primitive, const char* const*, int)
{
    const ImapContext& ctx = imapCtx();
    auto* pan = static_cast<ImapPanPrimitive*>(primitive);
    if (ctx.state != IMAP_STATE_MAPPING || pan->imageDetectionOff)
        return;
    const bool current = pan->startConditionMet;
    const bool previous = pan->previousImage;
    pan->previousImage = current;
    if (!pan->enabled || current == previous)
        return;
    if (current) {
        // Only the wait is noted here; handleTimer() starts the pan after 50 ms. If the image
        // vanishes before that, the last branch below returns to off.
        if (pan->panState == kOff && (pan->tweaks & kImageWaits)) {
            XLOGI("Transitioning to state active wait...");
            pan->panState = kImagesFound;
            pan->waitStartUs = imapNowUs();
        } else {
            // start() would ignore a request for kPanning while already panning, so stopping first
            // forces a fresh touch at the centre. This also ends a kImagesGone wait when the image
            // returns in time.
            pan->stop(kOff, pan->startFlag);
            pan->start(kPanning, pan->startFlag);
        }
    } else if (pan->panState == kPanning && (pan->tweaks & kImageWaits)) {
        XLOGI("Transitioning to state inactive wait...");
        pan->panState = kImagesGone;
        pan->waitStartUs = imapNowUs();
    } else {
        pan->stop(kOff, pan->startFlag);
    }
}

void ImapPanHandleCmd(const std::string& keyword)
{
    ImapContext& ctx = imapCtx();
    ImapLockGuard lock(ctx.lock);
    auto* pan = static_cast<ImapPanPrimitive*>(ImapFindActivePan());
    if (!pan) {
        XLOGI("No pan config active or available!");
        return;
    }
    // Both decisions are taken before the state changes, so one toggle cannot start the pan and
    // stop it again. Any state other than off counts as on, including the waits.
    const bool enter = keyword == "entershoot" || (keyword == "toggleshoot" && pan->panState == kOff);
    const bool exit = keyword == "exitshoot" || (keyword == "toggleshoot" && pan->panState != kOff);
    if (enter && pan->panState == kOff)
        pan->start((pan->tweaks & kStartWithSwipe) ? kStartSwipe : kPanning, pan->startFlag);
    else if (exit && pan->panState != kOff)
        pan->stop(kOff, pan->startFlag);
}

// Hands out the addresses of the members themselves, so the pairs are valid only while this
// primitive exists.
void ImapPanPrimitive::coordPairs(std::vector<ImapCoordPair>& pairs)
{
    pairs.push_back({ &x, &y, &xExpr, &yExpr, IMAP_PLACE_POSITION });
    pairs.push_back({ &lButtonX, &lButtonY, &lButtonXExpr, &lButtonYExpr, IMAP_PLACE_SHOOT });
    pairs.push_back(
        { &lookAroundX, &lookAroundY, &lookAroundXExpr, &lookAroundYExpr, IMAP_PLACE_LOOK_AROUND });
}

void ImapPanPrimitive::completePlacement(ImapControlPlacement& placement)
{
    const auto& tags = imapCtx().activeTags;
    placement.shootShown = ImapEvalCondition(lButtonShowOnOverlay.get(), tags);
    placement.lookAroundShown = ImapEvalCondition(lookAroundShowOnOverlay.get(), tags);
}

// Builds a pan from its JSON control. The first failing field ends the load with its error, and
// out is assigned only at the end, so a partly read pan is destroyed and the caller's pointer is
// unchanged.
int imapPanLoad(json_t* control, int64_t index, ImapPrimitivePtr& out)
{
    auto pan = std::make_unique<ImapPanPrimitive>();
    const ImapCfgRead r(control, index, pan.get());
    int err = 0;
    if ((err = r.number("X", pan->x)) != 0 || (err = r.number("Y", pan->y)) != 0
        || (err = r.number("Sensitivity", pan->sensitivity)) != 0
        || (err = r.number("SensitivityRatioY", pan->sensitivityRatioY)) != 0
        || (err = r.keyField("KeyStartStop", pan->startStop)) != 0
        || (err = r.keyField("KeySuspend", pan->suspend)) != 0
        || (err = r.keyField("KeyLookAround", pan->lookAround)) != 0
        || (err = r.number("LButtonX", pan->lButtonX)) != 0
        || (err = r.number("LButtonY", pan->lButtonY)) != 0
        || (err = r.number("LookAroundX", pan->lookAroundX)) != 0
        || (err = r.number("LookAroundY", pan->lookAroundY)) != 0
        || (err = r.number("DeadzoneRadius", pan->deadzoneRadius)) != 0
        || (err = r.number("Left", pan->left)) != 0 || (err = r.number("Right", pan->right)) != 0
        || (err = r.number("Top", pan->top)) != 0 || (err = r.number("Bottom", pan->bottom)) != 0
        || (err = r.flag("AutoDisable", pan->autoDisable)) != 0
        || (err = r.flag("MouseAcceleration", pan->mouseAcceleration)) != 0
        || (err = r.analog("GamepadStick", pan->gamepadStick)) != 0
        || (err = r.number("GamepadSensitivity", pan->gamepadSensitivity)) != 0
        || (err = r.number("speed", pan->speed)) != 0)
        return err;
    imapUnplacedPoint(r, "LButtonX", pan->lButtonX, pan->lButtonY, 70, 30);
    double activation = pan->activationTimeMs;
    if ((err = r.number("activationTimeMs", activation)) != 0)
        return err;
    // Read as a double so the range can be checked before the cast: 250.7 becomes 250, while NaN,
    // infinity or a magnitude of 1e9 and more becomes 0.
    pan->activationTimeMs
        = std::isfinite(activation) && std::fabs(activation) < 1e9 ? int32_t(activation) : 0;
    ImapCoordExpr lookShow, fireShow;
    if ((err = r.text("XOverlayOffset", pan->xOverlayOffset)) != 0
        || (err = r.text("YOverlayOffset", pan->yOverlayOffset)) != 0
        || (err = r.position("XExpr", "YExpr", pan->xExpr, pan->yExpr)) != 0
        || (err = r.text("LButtonXOverlayOffset", pan->lButtonXOverlayOffset)) != 0
        || (err = r.text("LButtonYOverlayOffset", pan->lButtonYOverlayOffset)) != 0
        || (err = r.position("LButtonXExpr", "LButtonYExpr", pan->lButtonXExpr, pan->lButtonYExpr)) != 0
        || (err = r.text("LookAroundXOverlayOffset", pan->lookAroundXOverlayOffset)) != 0
        || (err = r.text("LookAroundYOverlayOffset", pan->lookAroundYOverlayOffset)) != 0
        || (err
               = r.position("LookAroundXExpr", "LookAroundYExpr", pan->lookAroundXExpr, pan->lookAroundYExpr))
            != 0
        || (err = r.expr("LookAroundShowOnOverlayExpr", lookShow)) != 0
        || (err = r.expr("LButtonShowOnOverlayExpr", fireShow)) != 0)
        return err;
    pan->lookAroundShowOnOverlay = std::move(lookShow.tree);
    pan->lButtonShowOnOverlay = std::move(fireShow.tree);
    ImapContext& ctx = imapCtx();
    // Without this flag the curve stays empty, and motion() uses the linear formula even if the
    // curve tweak is set.
    if (ctx.freeFireFlag) {
        imapPanCurveKnots(pan->curveX, pan->curveY);
        setData(pan->curve, pan->curveX, pan->curveY);
    }
    // This setting is shared through the context, so the pan loaded last decides it.
    ctx.mouseAcceleration = pan->mouseAcceleration;
    pan->imageDetectionOff = ctx.imageDetectionOff;
    pan->onImageDetect = ImapPanImgDetect;
    pan->onActivate = ImapPanActivate;
    out = std::move(pan);
    return 0;
}
