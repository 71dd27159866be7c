// FreeLook: while a key combination holds it, the mouse (or four direction keys) steers a touch
// on the game's look-around area; at the screen edge the touch is put down again at its start.
// Record, loader and behaviour; engine lock held.
#pragma once

#include <jansson.h>

#include "imap/ImapPrimitive.h"

class ImapFreeLookPrimitive : public ImapPrimitive
{
public:
    ImapFreeLookPrimitive()
        : ImapPrimitive(IMAP_PRIM_FREE_LOOK)
    {
    }

    double x = 0;
    double y = 0;
    ImapKeyField key, left, right, up, down;
    int32_t deviceType = 0; // 1 mouse, 0 keys, other: nothing
    double sensitivity = 0.3;
    double speed = 50;
    bool mouseAcceleration = false;
    int32_t delayMs = 25;
    ImapCoordExpr xExpr, yExpr;
    std::string xOverlayOffset, yOverlayOffset;

    int32_t touchSlot = -1; // taken when the touch goes down; -1 while the look waits
    int32_t lookState = 0; // 0 off, 1 touching, 2 waiting to touch again, 3 waiting for exclusivity
    double carryX = 0, carryY = 0;
    double currentX = 0, currentY = 0;
    int32_t anchorX = 0, anchorY = 0;
    int32_t savedCursorX = 0, savedCursorY = 0;
    int64_t retouchUs = 0;
    uint32_t releaseFlags = 0, releaseMouseData = 0;

    int handleKey(ImapKeyCode code, int32_t pressed) override;
    bool takesMouse() const override { return true; }
    int handleMouse(int32_t message, int32_t x, int32_t y, int32_t wheel) override;
    void handleTimer(int32_t elapsedMs) override;
    void exclusiveReset() override;
    void coordPairs(std::vector<ImapCoordPair>& pairs) override;

private:
    void mouseLookKey(ImapKeyCode code);
    void startMouseLook(ImapKeyCode code);
    void endMouseLook();
    void keyLookKey(ImapKeyCode code);
    // The look touch reached (x, y) beyond the screen: lift it and start over at the point.
    // False when it waits for "Delay" first.
    bool recentre(double& posX, double& posY);
    void touchAfterExclusivity();
};

int imapFreeLookLoad(json_t* control, int64_t index, ImapPrimitivePtr& out);
