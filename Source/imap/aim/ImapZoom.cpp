// Zoom and MouseZoom: loading and behaviour.
#include "imap/aim/ImapZoom.h"

#include <algorithm>
#include <cmath>

#include "imap/ImapCfgRead.h"
#include "imap/ImapContext.h"
#include "imap/ImapMotion.h"
#include "imap/ImapSeams.h"
#include "imap/ImapTouch.h"
#include "imap/key/ImapKeyOps.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

// Drives two-finger zoom gestures, one from keys and one from the wheel with a modifier held. In
// both, an input event chooses the start points and either puts the touches down or begins waiting
// for exclusivity; handleTimer finishes the wait and then moves the touches in opposite
// directions. zoomState links the two: 0 idle, 1 moving, 2 waiting for exclusivity, 3 a key zoom
// paused between strokes. Key zoom can start new strokes while its key stays held. Wheel zoom
// makes one stroke towards targetY and sets mouseZoomActive, which keeps Scroll off the wheel
// meanwhile.
XLOG_MODULE(XLOG_MOD_IMAP);

namespace
{

constexpr int32_t kAroundPointer = 0x1;
constexpr double kNotch = 120;
constexpr double kArrived = 0.01;
constexpr double kClosest = 10;

int sign(double v)
{
    return (v > 0) - (v < 0);
}

// Both touches down in the lowest free slots, each taken as it is set, and one send.
void putDownPair(int32_t& slot1, double x1, double y1, int32_t& slot2, double x2, double y2)
{
    slot1 = ImapTPAlloc();
    ImapTPSet(slot1, x1, y1, false);
    slot2 = ImapTPAlloc();
    ImapTPSet(slot2, x2, y2, false);
    ImapTPSend();
}

void liftPair(int32_t& slot1, int32_t& slot2)
{
    ImapTPFree(&slot1);
    ImapTPFree(&slot2);
    ImapTPSend();
}

} // namespace

void ImapZoomPrimitive::placeTouches(bool reuseOrigin)
{
    const bool aroundPointer = tweaks & kAroundPointer;
    // A restarted stroke keeps the first origin, so it stays in place even if the pointer has
    // moved since.
    if (aroundPointer && !reuseOrigin)
        imapGlPercent(imapCtx().mouseX, imapCtx().mouseY, &originX, &originY);
    if (!aroundPointer || !(originX > 5 && originX < 95 && originY > 5 && originY < 95)) {
        t1x = x1;
        t1y = y1;
        t2x = x2;
        t2y = y2;
        return;
    }
    const double hx = std::fabs(x1 - x2) / 2, hy = std::fabs(y1 - y2) / 2;
    t1x = originX - hx;
    t1y = originY - hy;
    t2x = originX + hx;
    t2y = originY + hy;
    // A pair that would cross an edge gets fixed positions 20 apart on that axis. With x1 30 and
    // x2 70, hx is 20; an origin x of 15 would put t1x at -5, so the pair goes to 5 and 25.
    if (originX - hx < 0) {
        t1x = 5;
        t2x = 25;
    } else if (originX + hx > 100) {
        t1x = 75;
        t2x = 95;
    } else if (originY - hy < 0) {
        t1y = 5;
        t2y = 25;
    } else if (originY + hy > 100) {
        t1y = 75;
        t2y = 95;
    }
}

void ImapZoomPrimitive::putDown()
{
    putDownPair(slot1, t1x, t1y, slot2, t2x, t2y);
}

void ImapZoomPrimitive::startStroke()
{
    placeTouches(true);
    putDown();
    zoomState = 1;
}

int ImapZoomPrimitive::handleKey(ImapKeyCode code, int32_t pressed)
{
    if (!ImapPrimHasKey(this, code))
        return XERR_INVAL;
    XLOGD("Got ZOOM with Key 0x%x ( X1 %lf Y1 %lf ),  (X2 %1f Y2 %1f ) Key Pressed %d\n", code, x1, y1, x2,
        y2, pressed);
    const bool i = ImapAreKeysPressed(this, keyIn, code);
    const bool o = ImapAreKeysPressed(this, keyOut, code);
    // With neither modifier configured none is needed; otherwise one of the two must be held.
    const bool modifierOk
        = (modifier == 0 && modifierAlt1 == 0) || imapCodeHeld(modifier) || imapCodeHeld(modifierAlt1);
    if (modifierOk && (i || o)) {
        if (zoomState != 0)
            return 0;
        zoomState = 1;
        placeTouches(false);
        if (exclusive) {
            imapExclusiveBegin(this);
            zoomState = 2;
            return 0;
        }
        putDown();
    } else if (zoomState == 1 || zoomState == 3) {
        zoomState = 0;
        liftPair(slot1, slot2);
    }
    return 0;
}

void ImapZoomPrimitive::handleTimer(int32_t elapsedMs)
{
    if (zoomState == 0)
        return;
    const int64_t now = imapNowUs();
    lastActivityUs = now;
    if (zoomState == 2) {
        if (imapExclusiveWaitDone(this)) {
            putDown();
            zoomState = 1;
            imapExclusiveTake(this);
        }
        return;
    }
    const bool i = imapFieldHeld(keyIn);
    const bool o = imapFieldHeld(keyOut);
    // Both directions held together freeze the gesture: nothing moves, and a pause does not end,
    // until one is released.
    if (i && o)
        return;
    if (!i && !o) {
        XLOGE("BUG: %s: Both keyOut and keyIn keys are up for Zoom!", "ImapZoomHandleTimer");
        return;
    }
    if (zoomState == 3) {
        if (now > pauseUs + int64_t(resetDelayMs) * 1000)
            startStroke();
        return;
    }
    // Mode 1 steps by a share of the configured distance, so the speed is constant. Otherwise the
    // share is of the current distance, so the touches speed up as they spread and slow down as
    // they close.
    const double dx = mode == 1 ? x2 - x1 : t2x - t1x;
    const double dy = mode == 1 ? y2 - y1 : t2y - t1y;
    // Only a pinch pauses at the minimum distance: a spread only grows the distance. An axis on
    // which the start points lie closer than the minimum already does not count: every stroke
    // would pause at once and the pinch never move.
    const bool xCounts = std::fabs(x2 - x1) >= minDistance;
    const bool yCounts = std::fabs(y2 - y1) >= minDistance;
    const bool tooClose = (xCounts && dx != 0 && std::fabs(dx) < minDistance)
        || (yCounts && dy != 0 && std::fabs(dy) < minDistance);
    // Cannot hold in mode 1: there dx and dy are the configured distances, and an axis that counts
    // has at least minDistance.
    if (o && tooClose) {
        zoomState = 3;
        pauseUs = now;
        liftPair(slot1, slot2);
        return;
    }
    // Each touch moves by l and k, so the distance changes by twice that. At speed 1 over 10 ms, a
    // dx of 40 gives l 0.4 when spreading and -0.4 when pinching.
    const double h = (i ? 1 : -1) * speed * elapsedMs / 1000;
    const double l = h * dx, k = h * dy;
    // A new stroke starts when the next step would bring an axis to half its configured distance
    // or less. With x1 30 and x2 70, half is 20: at 20.6 apart and l -0.4, 20.6 - 0.8 - 20 is
    // negative and the sign flips. An axis with equal start points compares 0 with 0 and has no
    // say.
    if (mode != 0
        && (sign(t2x - t1x + 2 * l - (x2 - x1) * 0.5) != sign(t2x - t1x)
            || sign(t2y - t1y + 2 * k - (y2 - y1) * 0.5) != sign(t2y - t1y))) {
        liftPair(slot1, slot2);
        startStroke();
        return;
    }
    t1x -= l;
    t2x += l;
    t1y -= k;
    t2y += k;
    ImapTPSet(slot1, t1x, t1y, false);
    ImapTPSet(slot2, t2x, t2y, false);
    ImapTPSend();
}

void ImapZoomPrimitive::exclusiveReset()
{
    zoomState = 0;
    liftPair(slot1, slot2);
}

void ImapMouseZoomPrimitive::end()
{
    zoomState = 0;
    imapCtx().mouseZoomActive = false;
    liftPair(slot1, slot2);
}

void ImapMouseZoomPrimitive::putDown()
{
    putDownPair(slot1, x, t1y, slot2, x, t2y);
    imapCtx().mouseZoomActive = true;
    zoomState = 1;
}

int ImapMouseZoomPrimitive::handleMouse(int32_t message, int32_t mx, int32_t my, int32_t wheel)
{
    double px = 0, py = 0;
    if (message != IMAP_MOUSE_WHEEL || !imapGlPercent(mx, my, &px, &py))
        return 0;
    // Both touches move by g, hence the half: one notch with amplitude 20 gives g 10 and changes
    // the distance by 20.
    const double g = std::min(std::fabs(wheel / kNotch) * amplitude, 100.0) / 2;
    // During a zoom the new target counts from where the first touch is now, not from the old
    // target: at 65 on the way to 70, another notch with g 10 sets 75.
    double b1 = t1y, b2 = t2y;
    if (zoomState == 0) {
        // Spreading starts 20 apart, above the kClosest limit that would end it on the first tick.
        // Near an edge fixed positions keep both touches on the screen: a pointer at 95 would
        // otherwise ask for 105.
        if (wheel > 0) {
            b1 = py + 10;
            b2 = py - 10;
            if (py > 80) {
                b1 = 90;
                b2 = 70;
            } else if (py < 20) {
                b1 = 30;
                b2 = 10;
            }
        } else {
            b1 = 88;
            b2 = 12;
        }
    }
    const double target = wheel > 0 ? std::min(b1 + g, 100.0) : std::max(b1 - g, 0.0);
    const bool held = imapCodeHeld(modifier) || imapCodeHeld(modifierAlt1);
    if (held) {
        targetY = target;
        if (zoomState != 0)
            return 0;
        x = px;
        t1y = b1;
        t2y = b2;
        if (exclusive) {
            imapExclusiveBegin(this);
            zoomState = 2;
            return 0;
        }
        putDown();
    } else if (zoomState == 1) {
        end();
        XLOGI("Enabling mouse scroll...");
    }
    return 0;
}

void ImapMouseZoomPrimitive::handleTimer(int32_t elapsedMs)
{
    if (zoomState == 0)
        return;
    lastActivityUs = imapNowUs();
    if (zoomState == 2) {
        if (imapExclusiveWaitDone(this)) {
            putDown();
            imapExclusiveTake(this);
        }
        return;
    }
    const double remaining = std::fabs(targetY - t1y);
    // Arrival is tested before the division below, which needs a distance above zero. Releasing
    // the modifier ends the zoom here without another wheel message.
    if (remaining < kArrived || !(imapCodeHeld(modifier) || imapCodeHeld(modifierAlt1))) {
        end();
        return;
    }
    const double step = (targetY - t1y) / remaining * speed * elapsedMs / 1000;
    // t1y and t2y move as mirror images, so without the kClosest limit a long pinch could make the
    // touches cross.
    if (std::fabs(step) > remaining || std::fabs(t1y - t2y) < kClosest) {
        end();
        return;
    }
    t1y += step;
    t2y -= step;
    ImapTPSet(slot1, x, t1y, false);
    ImapTPSet(slot2, x, t2y, false);
    ImapTPSend();
}

int imapZoomLoad(json_t* control, int64_t index, ImapPrimitivePtr& out)
{
    auto zoom = std::make_unique<ImapZoomPrimitive>();
    const ImapCfgRead r(control, index, zoom.get());
    int err = 0;
    if ((err = r.keyField("KeyIn", zoom->keyIn)) != 0 || (err = r.keyField("KeyOut", zoom->keyOut)) != 0
        || (err = r.keyCode("KeyModifier", zoom->modifier)) != 0
        || (err = r.keyCode("KeyModifier_alt1", zoom->modifierAlt1)) != 0
        || (err = r.number("X1", zoom->x1)) != 0 || (err = r.number("Y1", zoom->y1)) != 0
        || (err = r.number("X2", zoom->x2)) != 0 || (err = r.number("Y2", zoom->y2)) != 0
        || (err = r.number("Speed", zoom->speed)) != 0
        || (err = r.number("MinDistance", zoom->minDistance)) != 0)
        return err;
    // The results of these two reads are not checked, so unlike the other values they cannot make
    // loading fail.
    r.integer("Mode", zoom->mode);
    r.integer("ResetDelay", zoom->resetDelayMs);
    if ((err = r.flag("Override", zoom->override)) != 0)
        return err;
    if (zoom->override)
        imapCtx().zoomOverride = true;
    out = std::move(zoom);
    return 0;
}

int imapMouseZoomLoad(json_t* control, int64_t index, ImapPrimitivePtr& out)
{
    auto zoom = std::make_unique<ImapMouseZoomPrimitive>();
    const ImapCfgRead r(control, index, zoom.get());
    int err = 0;
    if ((err = r.keyCode("KeyModifier", zoom->modifier)) != 0
        || (err = r.keyCode("KeyModifier_alt1", zoom->modifierAlt1)) != 0
        || (err = r.number("Speed", zoom->speed)) != 0 || (err = r.flag("Override", zoom->override)) != 0
        || (err = r.number("Amplitude", zoom->amplitude)) != 0)
        return err;
    // Raised only after every value has been read, so a control that fails to load does not touch
    // the shared flag.
    if (zoom->override)
        imapCtx().mouseZoomOverride = true;
    out = std::move(zoom);
    return 0;
}
