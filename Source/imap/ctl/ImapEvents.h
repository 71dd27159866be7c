// Recorded event lists (Raw "Events", KeyEvent "KeyDownEvents" and "KeyUpEvents"): reading them
// from a control and playing their touch frames and accelerometer readings. Engine lock held.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "imap/ImapCfgRead.h"
#include "imap/ImapPrimitive.h"

// The touches a played list holds.
struct ImapHeldTouches {
    std::array<int32_t, 16> slots;
    int32_t count = 0;
    ImapHeldTouches() { slots.fill(-1); }
    // Lifts every held touch (not sent).
    void lift();
};

// Reads the array under key into events: 0; 22 when it is absent (logged at E) or holds an
// element that is not an object; ImapLoadEvent's result for an event it refuses. A value that
// is not an array adds nothing. A touch frame keeps at most 16 points.
int imapReadEventList(const ImapCfgRead& reader, const char* key, std::vector<ImapEvent>& events);
// Replaces the held touches by the frame's points and sends once.
void imapPlayTouchFrame(const ImapEvent& event, ImapHeldTouches& held);
// Sends the accelerometer reading of a "Tilt" event.
void imapPlayTilt(const ImapEvent& event);
// Plays every "Touch" event of the list in order (each replacing the last one's touches). 0.
int ImapHandleEvents(const std::vector<ImapEvent>& events, ImapHeldTouches& held);
