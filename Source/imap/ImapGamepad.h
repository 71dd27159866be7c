// What the engine core needs of the gamepad module: start-up, the poll of every timer tick,
// detection on or off, and the processing of an injected pad state.
#pragma once

#include "imap/ImapContext.h"

void ImapGamepadInit();
// Called by every timer tick with the engine lock held.
void ImapGamepadPollState();
void ImapGamepadEnableDetection(bool on);
void ImapGamepadStartEnumThread();
// A new state of the pad slot (3 for macro playback, injected true).
void ImapGamepadProcessNewState(
    const ImapGamepadState& previous, const ImapGamepadState& next, int slot, bool injected);
