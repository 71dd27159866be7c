// Inside the gcall module: taking the guest's buffer with the reason it failed.
#pragma once

#include <cstdint>

// Like gcallGetEncBuffer, with the failure as an XERR code (0 and *buffer set on success).
int gcallTakeBuffer(uint32_t size, uint8_t** buffer);
// Waits until the guest's driver has connected "gcal": 0, XERR_TIMEDOUT after limitMs, or
// XERR_CANCELED once gcallCancelChannelWaits ran (until gcallResumeChannelWaits).
int gcallAwaitChannel(int limitMs);
// Ends every wait of gcallAwaitChannel at once (the player stops); later waits too.
void gcallCancelChannelWaits();
void gcallResumeChannelWaits();
