// Raw: a key plays a recorded timeline of touch frames and accelerometer readings (also the
// inbuilt shake and orientation sequences). Record, loader and behaviour; engine lock held.
#pragma once

#include <jansson.h>

#include "imap/ImapPrimitive.h"
#include "imap/ctl/ImapEvents.h"

class ImapRawPrimitive : public ImapPrimitive
{
public:
    ImapRawPrimitive()
        : ImapPrimitive(IMAP_PRIM_RAW)
    {
    }

    ImapKeyField key;
    std::vector<ImapEvent> events;

    bool playing = false;
    int64_t startUs = 0;
    size_t current = 0;
    ImapHeldTouches held;

    int handleKey(ImapKeyCode code, int32_t pressed) override;
    void handleTimer(int32_t elapsedMs) override;
    bool needsTicks() const override { return !inbuilt || playing; }
    void play() override;
};

int imapRawLoad(json_t* control, int64_t index, ImapPrimitivePtr& out);
