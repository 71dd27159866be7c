// Dpad: four direction keys (or a gamepad stick) hold a touch on a virtual joystick and walk
// it from the centre toward the direction. Record, loader and behaviour; engine lock held.
#pragma once

#include <jansson.h>

#include "imap/ImapPrimitive.h"

class ImapDpadPrimitive : public ImapPrimitive
{
public:
    ImapDpadPrimitive()
        : ImapPrimitive(IMAP_PRIM_DPAD)
    {
    }

    ImapKeyField up, down, left, right;
    ImapKeyCode speedModifier1 = 0, speedModifier1Alt1 = 0;
    ImapKeyCode speedModifier2 = 0, speedModifier2Alt1 = 0;
    int32_t gamepadStick = 0;
    double x = 20;
    double y = 80;
    double xRadius = 8;
    double xRadius1 = 10;
    double xRadius2 = 12;
    double deadzoneRadius = 0;
    double speed = 200;
    double activationSpeed = 0;
    int32_t activationTimeMs = 70;
    int32_t expiryTimeMs = 0;
    ImapCoordExpr xExpr, yExpr;
    std::string xOverlayOffset, yOverlayOffset;

    // 0 idle, 1 waiting to touch, 2 activation phase, 3 moving, 4 arrived, 5 waiting for
    // exclusivity.
    int32_t dpadState = 0;
    int32_t touchSlot = -1;
    double currentX = 0, currentY = 0;
    double targetX = 0, targetY = 0;
    double deadzoneOffsetX = 0, deadzoneOffsetY = 0;
    int64_t lastReleaseUs = 0;
    int64_t touchDownUs = 0;
    bool releasePending = false;
    int32_t lastDirX = 0, lastDirY = 0;

    int handleKey(ImapKeyCode code, int32_t pressed) override;
    bool takesGamepadAnalog() const override { return gamepadStick != 0; }
    int handleGamepadAnalog(const ImapAnalog& analog) override;
    void handleTimer(int32_t elapsedMs) override;
    void exclusiveReset() override { letGo(); }
    void leaveMapping() override;
    void resetGamepad() override;
    void coordPairs(std::vector<ImapCoordPair>& pairs) override;

    // Lifts the touch (after the expiry time at the earliest, unless forced).
    void release(bool force);
    // Let go as on leaving the mapping state: a pending touch is forgotten, a held one lifted
    // once its expiry time allows.
    void letGo();

private:
    // The touch-state step shared by keys and stick: true when the event is done with.
    bool touchState(bool active);
    double radius() const;
    void startMoving(int64_t now);
};

void ImapDpadActivate(ImapPrimitive* primitive, bool active);
int imapDpadLoad(json_t* control, int64_t index, ImapPrimitivePtr& out);
