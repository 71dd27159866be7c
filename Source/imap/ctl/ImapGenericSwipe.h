// GenericSwipe: direction keys move one touch around a centre in small steps, and pairs of left
// clicks are recorded as calibration data, logged when the mode is switched off. Record, loader
// and behaviour; engine lock held.
#pragma once

#include <jansson.h>

#include "imap/ImapPrimitive.h"

class ImapGenericSwipePrimitive : public ImapPrimitive
{
public:
    ImapGenericSwipePrimitive()
        : ImapPrimitive(IMAP_PRIM_GENERIC_SWIPE)
    {
    }

    // Each main code followed by its "_alt1" code, in this order.
    enum Key { Activate, Deactivate, Left, Right, Up, Down, Diff1, Diff2, Diff3, KeyCount };
    ImapKeyCode codes[KeyCount][2] = {};
    double x = 50;
    double y = 50;

    int32_t swipeActive = 0;
    int32_t touchSlot = -1;
    double currentX = 0, currentY = 0;
    double step = 0.5;
    double heroX = 0, heroY = 0;
    struct Record {
        double touchDX, touchDY, clickDX, clickDY;
    };
    std::vector<Record> records;

    int handleKey(ImapKeyCode code, int32_t pressed) override;
    bool takesMouse() const override { return true; }
    int handleMouse(int32_t message, int32_t x, int32_t y, int32_t wheel) override;

    // The "ExtraData" text the calibration dump logs.
    std::string calibrationText() const;

private:
    bool held(Key which) const;
};

int imapGenericSwipeLoad(json_t* control, int64_t index, ImapPrimitivePtr& out);
