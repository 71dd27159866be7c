// Scroll: the mouse wheel drags one touch vertically at the pointer. Record, loader and
// behaviour; engine lock held.
#pragma once

#include <jansson.h>

#include "imap/ImapPrimitive.h"

class ImapScrollPrimitive : public ImapPrimitive
{
public:
    ImapScrollPrimitive()
        : ImapPrimitive(IMAP_PRIM_SCROLL)
    {
    }

    double speed = 100;
    bool override = false;
    double amplitude = 20;

    int32_t scrollState = 0; // 0 idle, 1 dragging, 3 waiting for exclusivity
    int32_t touchSlot = -1;
    double x = 0;
    double currentY = 0, startY = 0, targetY = 0;

    bool takesMouse() const override { return true; }
    int handleMouse(int32_t message, int32_t x, int32_t y, int32_t wheel) override;
    void handleTimer(int32_t elapsedMs) override;
    bool needsTicks() const override { return !inbuilt || scrollState != 0; }
    void exclusiveReset() override;
};

int imapScrollLoad(json_t* control, int64_t index, ImapPrimitivePtr& out);
