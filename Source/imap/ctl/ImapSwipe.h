// Swipe: a key combination drags one touch from a start point to an end point at a constant
// speed. Record, loader and behaviour; engine lock held.
#pragma once

#include <jansson.h>

#include "imap/ImapPrimitive.h"

class ImapSwipePrimitive : public ImapPrimitive
{
public:
    ImapSwipePrimitive()
        : ImapPrimitive(IMAP_PRIM_SWIPE)
    {
    }

    ImapKeyField key;
    double x1 = 50, y1 = 70;
    double x2 = 50, y2 = 30;
    double speed = 200;
    bool hold = false;
    bool keyupStop = false;
    ImapCoordExpr xExpr, yExpr;
    std::string xOverlayOffset, yOverlayOffset;

    // 0 idle, 1 swiping, 2 swiping with hold, 3 holding at the end, 4 waiting for exclusivity.
    int32_t swipeState = 0;
    int32_t touchSlot = -1;
    double currentX = 0, currentY = 0;

    int handleKey(ImapKeyCode code, int32_t pressed) override;
    void handleTimer(int32_t elapsedMs) override;
    void exclusiveReset() override;
    void leaveMapping() override { exclusiveReset(); }
    void coordPairs(std::vector<ImapCoordPair>& pairs) override;
    // The end point moves by as much as the start point followed an image.
    void completePlacement(ImapControlPlacement& placement) override;
    double placedX1 = 50, placedY1 = 70;

private:
    void lift();
};

void ImapSwipeActivate(ImapPrimitive* primitive, bool active);
int imapSwipeLoad(json_t* control, int64_t index, ImapPrimitivePtr& out);
