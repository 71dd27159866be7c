// MOBADpad: a right-button press makes the character walk toward the pointer by holding the
// game's movement joystick in that direction for as long as the walk takes. Record, loader and
// behaviour; engine lock held.
#pragma once

#include <jansson.h>

#include "imap/ImapPrimitive.h"

class ImapMobaDpadPrimitive : public ImapPrimitive
{
public:
    ImapMobaDpadPrimitive()
        : ImapPrimitive(IMAP_PRIM_MOBA_DPAD)
    {
    }

    double originX = 50, originY = 50;
    double x = 20, y = 80;
    double xRadius = 8;
    double charSpeed = 10;
    double dpadSpeed = 120;
    ImapKeyField cancel;
    ImapCoordExpr xExpr, yExpr, originXExpr, originYExpr;
    std::string xOverlayOffset, yOverlayOffset;

    int32_t dragState = 0; // 0 idle, 1 sliding, 2 at the target, 3 waiting for exclusivity
    int32_t touchSlot = -1;
    double touchX = 0, touchY = 0;
    double targetX = 0, targetY = 0;
    double keptX = 0, keptY = 0;
    int64_t walkEndUs = 0;
    int64_t lastPressUs = 0;
    bool releasePending = false;
    bool stopRequested = false;

    int handleKey(ImapKeyCode code, int32_t pressed) override;
    bool takesMouse() const override { return true; }
    int handleMouse(int32_t message, int32_t x, int32_t y, int32_t wheel) override;
    void handleTimer(int32_t elapsedMs) override;
    void exclusiveReset() override;
    void leaveMapping() override { exclusiveReset(); }
    void coordPairs(std::vector<ImapCoordPair>& pairs) override;

    // The joystick target on the rim in the pointer's direction seen from the character.
    void setTarget(double px, double py);
    void rightButtonDown(double px, double py);

private:
    void release();
};

int imapMobaDpadLoad(json_t* control, int64_t index, ImapPrimitivePtr& out);
