// Keys as scan codes and native gamepad buttons and axes to the guest; each first sends the
// touches a batch holds back, so the guest sees input in the order it was asked for. Called with
// the engine lock held.
#pragma once

#include <cstdint>

#include "imap/key/ImapKeys.h"

// The scan code of a virtual key, with the E0 prefix (0xE000) for the engine's extended keys.
int32_t ImapVkToScanCode(ImapKeyCode code);
// Sends a keyboard key as scan-code bytes (0x80 added on release); codes 257 and up are not.
void ImapSendKeyToGuest(ImapKeyCode code, int32_t pressed);
// A gamepad key as a native gamepad button or D-pad axis event.
void ImapSendNativeGamepadKey(ImapKeyCode code, int32_t pressed);
// Triggers and sticks as native axis events; a resting axis is sent once.
void ImapSendNativeGamepadAnalog(int pad, uint8_t leftTrigger, uint8_t rightTrigger, int16_t leftX,
    int16_t leftY, int16_t rightX, int16_t rightY);
// Forgets the per-pad memory of the native axes (engine start).
void imapResetNativeAxes();
