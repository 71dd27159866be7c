// Zoom (keys spread or pinch two touches) and MouseZoom (the wheel with a modifier spreads or
// pinches at the pointer). Records, loaders and behaviour; engine lock held.
#pragma once

#include <jansson.h>

#include "imap/ImapPrimitive.h"

class ImapZoomPrimitive : public ImapPrimitive
{
public:
    ImapZoomPrimitive()
        : ImapPrimitive(IMAP_PRIM_ZOOM)
    {
    }

    ImapKeyField keyIn, keyOut;
    ImapKeyCode modifier = 0, modifierAlt1 = 0;
    double x1 = 30, y1 = 50, x2 = 70, y2 = 50;
    double speed = 1;
    int32_t mode = 0;
    bool override = false;
    int32_t resetDelayMs = 75;
    double minDistance = 5;

    int32_t zoomState = 0; // 0 idle, 1 zooming, 2 waiting for exclusivity, 3 paused between strokes
    double t1x = 0, t1y = 0, t2x = 0, t2y = 0;
    int32_t slot1 = -1, slot2 = -1;
    double originX = 0, originY = 0;
    int64_t pauseUs = 0;

    int handleKey(ImapKeyCode code, int32_t pressed) override;
    void handleTimer(int32_t elapsedMs) override;
    bool needsTicks() const override { return !inbuilt || zoomState != 0; }
    void exclusiveReset() override;
    void leaveMapping() override { exclusiveReset(); }

    // Where the two touches start: at the configured points, or around the pointer.
    void placeTouches(bool reuseOrigin);

private:
    void putDown();
    void startStroke();
};

class ImapMouseZoomPrimitive : public ImapPrimitive
{
public:
    ImapMouseZoomPrimitive()
        : ImapPrimitive(IMAP_PRIM_MOUSE_ZOOM)
    {
    }

    ImapKeyCode modifier = 0, modifierAlt1 = 0;
    double speed = 40;
    bool override = false;
    double amplitude = 25;

    int32_t zoomState = 0; // 0 idle, 1 zooming, 2 waiting for exclusivity
    int32_t slot1 = -1, slot2 = -1;
    double x = 0, t1y = 0, t2y = 0;
    double targetY = 0;

    bool takesMouse() const override { return true; }
    int handleMouse(int32_t message, int32_t x, int32_t y, int32_t wheel) override;
    void handleTimer(int32_t elapsedMs) override;
    bool needsTicks() const override { return !inbuilt || zoomState != 0; }
    void exclusiveReset() override { end(); }
    void leaveMapping() override { end(); }

private:
    void end();
    void putDown();
};

int imapZoomLoad(json_t* control, int64_t index, ImapPrimitivePtr& out);
int imapMouseZoomLoad(json_t* control, int64_t index, ImapPrimitivePtr& out);
