// State: a key switches a named tag on and off ("Modifier": while held, "Toggle": each press),
// optionally after a delay. Record, loader and behaviour; engine lock held.
#pragma once

#include <jansson.h>

#include <deque>

#include "imap/ImapPrimitive.h"

class ImapStatePrimitive : public ImapPrimitive
{
public:
    ImapStatePrimitive()
        : ImapPrimitive(IMAP_PRIM_STATE)
    {
    }

    std::string name;
    ImapKeyCode key = 0;
    ImapKeyCode keyAlt1 = 0;
    std::string model = "Modifier";
    int32_t delayMs = 0;

    bool toggled = false;
    struct Change {
        ImapKeyCode code;
        bool pressed;
        int64_t atUs;
    };
    std::deque<Change> delayed;
    int64_t lastReplayedUs = 0;

    int handleKey(ImapKeyCode code, int32_t pressed) override { return handle(code, pressed, true); }
    void handleTimer(int32_t elapsedMs) override;

    // deferrable: a key from the dispatch, queued when a delay is set; the timer replays it.
    int handle(ImapKeyCode code, int32_t pressed, bool deferrable);
};

int imapStateLoad(json_t* control, int64_t index, ImapPrimitivePtr& out);
