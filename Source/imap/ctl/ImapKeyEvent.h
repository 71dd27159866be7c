// KeyEvent: a key combination plays one recorded list of touch events when it goes down and
// another when it goes up; each list's touches stay down for "HoldTime". Record, loader and
// behaviour; engine lock held.
#pragma once

#include <jansson.h>

#include "imap/ImapPrimitive.h"
#include "imap/ctl/ImapEvents.h"

class ImapKeyEventPrimitive : public ImapPrimitive
{
public:
    ImapKeyEventPrimitive()
        : ImapPrimitive(IMAP_PRIM_KEY_EVENT)
    {
    }

    ImapKeyField key;
    std::vector<ImapEvent> keyDownEvents;
    std::vector<ImapEvent> keyUpEvents;
    int32_t holdTimeMs = 50;

    int64_t pressUs = 0, releaseUs = 0;
    int32_t eventState = 0; // 0 nothing held, 1 key-down touches, 2 key-up touches
    ImapHeldTouches held;

    int handleKey(ImapKeyCode code, int32_t pressed) override;
    void handleTimer(int32_t elapsedMs) override;
};

int imapKeyEventLoad(json_t* control, int64_t index, ImapPrimitivePtr& out);
