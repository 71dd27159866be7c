// EdgeScroll: while the host cursor rests at an edge of the render window, a touch is dragged
// from a point toward that edge, scrolling the game's view. Record, loader and behaviour;
// engine lock held.
#pragma once

#include <jansson.h>

#include "imap/ImapPrimitive.h"

class ImapEdgeScrollPrimitive : public ImapPrimitive
{
public:
    ImapEdgeScrollPrimitive()
        : ImapPrimitive(IMAP_PRIM_EDGE_SCROLL)
    {
    }

    double x = 50;
    double y = 50;
    double xActiveMargin = 3;
    double yActiveMargin = 3;
    double xVelocity = 100;
    double yVelocity = 100;
    int32_t resetDelayMs = 150;
    double speedUpFactor = 2;
    int32_t speedUpWaitTimeMs = 200;
    bool edgeScrollEnabled = true;

    // 0 idle, 1 dragging, 2 waiting to restart, 3 start requested, 4 releasing.
    int32_t edgeState = 0;
    int32_t touchSlot = -1;
    double targetX = 0, targetY = 0;
    double currentX = 0, currentY = 0;
    int64_t edgeTimeUs = 0;
    bool atEdge = false;
    int32_t releaseSteps = 0;

    bool takesMouse() const override { return true; }
    int handleMouse(int32_t message, int32_t x, int32_t y, int32_t wheel) override;
    void handleTimer(int32_t elapsedMs) override;

private:
    bool switchedOn() const;
    // The unit direction from the screen centre toward the target; false without one.
    bool direction(double* ux, double* uy) const;
};

int imapEdgeScrollLoad(json_t* control, int64_t index, ImapPrimitivePtr& out);
