// Tilt: loading and behaviour.
#include "imap/ctl/ImapTilt.h"

#include <cmath>

#include "imap/ImapCfgRead.h"
#include "imap/ImapMotion.h"
#include "imap/ImapSeams.h"
#include "imap/key/ImapKeyOps.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

// Held direction keys become two tilt angles, and the angles become accelerometer readings. Key
// events only settle which axes are active and start the claim for exclusivity; the angles grow in
// the timer handler, which sends a reading on each tick with an active axis. tiltState links the
// two: while it is 2, ticks do nothing but wait for the claim.
XLOG_MODULE(XLOG_MOD_IMAP);

namespace
{

constexpr float kDegree = 3.14159265358979323846f / 180.0f;

double advance(double angle, double step, double limit)
{
    // Passing the limit lands exactly on it with the sign kept: with limit 45, 44.5 + 0.9 gives 45
    // and -44.5 - 0.9 gives -45.
    const double next = angle + step;
    return std::fabs(next) < limit ? next : std::copysign(limit, next);
}

} // namespace

void ImapTiltSendAccelerometer(const ImapTiltPrimitive& tilt)
{
    const float ax = float(tilt.xAngle) * kDegree;
    const float ay = float(tilt.yAngle) * kDegree;
    // Both angles at 0 give the reading (0, 0, -1).
    const float c = std::cos(ax) * std::cos(ay);
    imapSendAccelerometer(std::sin(ax), std::sin(ay), -c);
}

int ImapTiltPrimitive::handleKey(ImapKeyCode code, int32_t pressed)
{
    if (!ImapPrimHasKey(this, code))
        return XERR_INVAL;
    XLOGD("Got Tilt with Key 0x%x, Speed %lf, Pressed %d\n", code, speed, pressed);
    const bool l = ImapAreKeysPressed(this, left, code);
    const bool r = ImapAreKeysPressed(this, right, code);
    const bool u = ImapAreKeysPressed(this, up, code);
    const bool d = ImapAreKeysPressed(this, down, code);
    // Opposite keys held together cancel out and leave the axis inactive.
    const bool newX = l != r;
    const bool newY = u != d;
    // Only the change from active to inactive recentres the axis; with autoReset off the angle
    // stays where it was.
    if (xActive && !newX && autoReset) {
        xAngle = 0;
        ImapTiltSendAccelerometer(*this);
    }
    if (yActive && !newY && autoReset) {
        yAngle = 0;
        ImapTiltSendAccelerometer(*this);
    }
    xActive = newX;
    yActive = newY;
    if (tiltState == 3) {
        tiltState = 0;
    } else if (exclusive) {
        imapExclusiveBegin(this);
        tiltState = 2;
    }
    return 0;
}

void ImapTiltPrimitive::handleTimer(int32_t elapsedMs)
{
    if (tiltState == 2) {
        if (imapExclusiveWaitDone(this)) {
            tiltState = 1;
            imapExclusiveTake(this);
        }
        return;
    }
    // At speed 45 a 20 ms tick moves the angle by 0.9.
    const double step = speed * elapsedMs / 1000;
    if (xActive)
        xAngle = advance(xAngle, imapFieldHeld(left) ? -step : step, maxAngle);
    if (yActive)
        yAngle = advance(yAngle, imapFieldHeld(down) ? -step : step, maxAngle);
    if (xActive || yActive)
        ImapTiltSendAccelerometer(*this);
}

void ImapTiltPrimitive::exclusiveReset()
{
    xActive = yActive = false;
    if (tiltState == 1 || tiltState == 2)
        tiltState = 3;
}

int imapTiltLoad(json_t* control, int64_t index, ImapPrimitivePtr& out)
{
    auto tilt = std::make_unique<ImapTiltPrimitive>();
    const ImapCfgRead r(control, index, tilt.get());
    int err = 0;
    if ((err = r.keyField("KeyLeft", tilt->left)) != 0 || (err = r.keyField("KeyRight", tilt->right)) != 0
        || (err = r.keyField("KeyDown", tilt->down)) != 0 || (err = r.keyField("KeyUp", tilt->up)) != 0
        || (err = r.number("MaxAngle", tilt->maxAngle)) != 0 || (err = r.number("Speed", tilt->speed)) != 0
        || (err = r.flag("AutoReset", tilt->autoReset)) != 0)
        return err;
    // The guest starts from a device lying flat.
    ImapTiltSendAccelerometer(*tilt);
    out = std::move(tilt);
    return 0;
}
