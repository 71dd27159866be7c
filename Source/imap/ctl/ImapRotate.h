// Rotate: while a clockwise or anticlockwise key is held a touch circles around a centre
// (optionally with a second touch held at the centre). Record, loader and behaviour; engine
// lock held.
#pragma once

#include <jansson.h>

#include "imap/ImapPrimitive.h"

class ImapRotatePrimitive : public ImapPrimitive
{
public:
    ImapRotatePrimitive()
        : ImapPrimitive(IMAP_PRIM_ROTATE)
    {
    }

    ImapKeyField clockwise, anticlockwise;
    double x = 0;
    double y = 0;
    double xRadius = 6;
    int32_t speed = 60;
    int32_t activationTimeMs = 0;
    double startingAngle = 90;
    ImapCoordExpr xExpr, yExpr;
    std::string xOverlayOffset, yOverlayOffset;

    int32_t rotateState = 0; // 0 idle, 1 activating, 2 rotating, 3 waiting for exclusivity
    int32_t movingSlot = -1; // taken by the first position, held until the release
    int32_t centreSlot = -1;
    double theta = 0;
    double radiusPx = 0;
    int64_t pressUs = 0;

    int handleKey(ImapKeyCode code, int32_t pressed) override;
    void handleTimer(int32_t elapsedMs) override;
    void exclusiveReset() override;
    void leaveMapping() override { exclusiveReset(); }
    void coordPairs(std::vector<ImapCoordPair>& pairs) override;

private:
    void placeCentre();
    void takeMovingSlot();
};

int imapRotateLoad(json_t* control, int64_t index, ImapPrimitivePtr& out);
