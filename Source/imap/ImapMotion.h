// Small operations the touch-moving controls share: a touch put down or lifted with its send,
// the screen aspect, window pixels in percent, held key lists, the host cursor and raw input,
// and the accelerometer reading. Called with the engine lock held.
#pragma once

#include <cstdint>

#include "imap/ImapPrimitive.h"

// Puts the touch at (x, y) and sends: a slot of -1 takes the lowest free one first.
void imapTouchAt(int32_t& slot, double x, double y);
// Sets the slot (a held one or -1) to (x, y) and sends.
void imapTouchMove(int32_t slot, double x, double y);
// Lifts the slot (when held) and sends; the slot becomes -1.
void imapTouchLift(int32_t& slot);
// Guest width over height in orientations 0 and 2, height over width in 1 and 3 (1 without a
// guest size): vertical distances in percent are scaled by it.
double imapAspect();
// Render-window pixels in percent of the window; false (outputs unchanged) without a size.
bool imapGlPercent(double x, double y, double* px, double* py);
// The list is not empty and every key of it is held.
bool imapListHeld(const ImapKeyList& list);
// The main list is held, or else the "_alt1" list (timer steps test both bindings).
bool imapFieldHeld(const ImapKeyField& field);
// The key code (0: unset) is held.
bool imapCodeHeld(ImapKeyCode code);
// A move of (toX, toY) from (x, y) at speed percent per second over elapsed ms: false when it
// would overshoot either axis (step stays untouched then), else true with the step added.
bool imapStepWithin(double& x, double& y, double toX, double toY, double speed, int32_t elapsedMs);
// A triggered exclusive control resets the other exclusive ones and starts its wait (the
// caller then enters its waiting state).
void imapExclusiveBegin(ImapPrimitive* primitive);
// The stick a control's "GamepadStick" (1-8) names, in a stick event: false when the event is
// another pad's; else the analog index the event uses (the injected pad 3 uses 4 or 8) and
// the stick's x and y.
bool imapStickOf(int32_t stick, const ImapAnalog& analog, int* index, double* x, double* y);
// The front end: raw input, cursor shown, cursor confined, cursor position (window pixels).
void imapHostRawInput(bool on);
void imapHostShowCursor(bool show);
void imapHostClipCursor(bool on);
void imapHostSetCursor(int x, int y);
// Sends the accelerometer reading (single precision, x 1 000 000, truncated) of the vector
// (x, y, z) in the device's frame, turned for the guest orientation as the guest expects.
void imapSendAccelerometer(float x, float y, float z);
