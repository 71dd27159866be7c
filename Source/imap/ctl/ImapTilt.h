// Tilt: direction keys tilt the virtual device; the angles grow at a constant speed up to a
// limit and reach the guest as accelerometer readings. Record, loader and behaviour; engine
// lock held.
#pragma once

#include <jansson.h>

#include "imap/ImapPrimitive.h"

class ImapTiltPrimitive : public ImapPrimitive
{
public:
    ImapTiltPrimitive()
        : ImapPrimitive(IMAP_PRIM_TILT)
    {
    }

    ImapKeyField left, right, down, up;
    double speed = 45;
    double maxAngle = 45;
    bool autoReset = true;

    bool xActive = false, yActive = false;
    double xAngle = 0, yAngle = 0;
    int32_t tiltState = 0; // 0 idle, 1 holding exclusivity, 2 waiting for it, 3 interrupted

    int handleKey(ImapKeyCode code, int32_t pressed) override;
    void handleTimer(int32_t elapsedMs) override;
    void exclusiveReset() override;
    void leaveMapping() override { exclusiveReset(); }
    void resetGamepad() override { exclusiveReset(); }
};

// Sends the accelerometer reading of the Tilt's two angles for the guest orientation.
void ImapTiltSendAccelerometer(const ImapTiltPrimitive& tilt);
int imapTiltLoad(json_t* control, int64_t index, ImapPrimitivePtr& out);
