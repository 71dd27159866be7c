// Tap (a key combination holds one touch at a point) and TapRepeat (a key combination taps a
// point repeatedly): their records, loaders and behaviour. Called with the engine lock held.
#pragma once

#include <jansson.h>

#include "imap/ImapPrimitive.h"

class ImapTapPrimitive : public ImapPrimitive
{
public:
    ImapTapPrimitive()
        : ImapPrimitive(IMAP_PRIM_TAP)
    {
    }

    ImapKeyField key;
    double x = 50;
    double y = 50;
    ImapCoordExpr xExpr;
    ImapCoordExpr yExpr;
    std::string xOverlayOffset;
    std::string yOverlayOffset;
    int32_t touchSlot = -1;
    int32_t tapState = 0; // 0 idle, 1 touching, 2 waiting for exclusivity

    int handleKey(ImapKeyCode code, int32_t pressed) override;
    void handleTimer(int32_t elapsedMs) override;
    void exclusiveReset() override;
    // Mapping turned off while the key is held: the key's release will not come here.
    void leaveMapping() override;
    void coordPairs(std::vector<ImapCoordPair>& pairs) override;
};

class ImapTapRepeatPrimitive : public ImapPrimitive
{
public:
    ImapTapRepeatPrimitive()
        : ImapPrimitive(IMAP_PRIM_TAP_REPEAT)
    {
    }

    ImapKeyField key;
    double x = 50;
    double y = 50;
    int32_t count = 1;
    int32_t delayMs = 16;
    bool repeatUntilKeyUp = true;
    ImapCoordExpr xExpr;
    ImapCoordExpr yExpr;
    std::string xOverlayOffset;
    std::string yOverlayOffset;
    int32_t touchSlot = -1;
    int32_t repeatState = 0; // 0 touch up, 1 touch down, 2 waiting for exclusivity
    int32_t tapsLeft = 0;
    int64_t lastChangeUs = 0;

    int handleKey(ImapKeyCode code, int32_t pressed) override;
    void handleTimer(int32_t elapsedMs) override;
    void exclusiveReset() override;
    void leaveMapping() override;
    void coordPairs(std::vector<ImapCoordPair>& pairs) override;
};

// The activation callbacks: switching off lifts the touch and returns to idle.
void ImapTapActivate(ImapPrimitive* primitive, bool active);
void imapTapRepeatActivate(ImapPrimitive* primitive, bool active);

// The control-type table's loaders.
int imapTapLoad(json_t* control, int64_t index, ImapPrimitivePtr& out);
int imapTapRepeatLoad(json_t* control, int64_t index, ImapPrimitivePtr& out);
