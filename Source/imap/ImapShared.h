// Operations across all primitives or on the context as a whole: gamepad analog dispatch and
// reset, activation, raw touch points, the configuration version check and key statistics.
#pragma once

#include <jansson.h>

#include <cstdint>
#include <string>

#include "imap/ImapPrimitive.h"

// Offers stick and trigger values to the stick-driven primitives (or the guest in native
// mode). 2 before init; 0 in states 0 and 1; else the last primitive's result, 22 for none.
int ImapHandleGamepadAnalog(const ImapAnalog& analog);
// The gamepad turned into a mouse: stick-driven primitives let go.
void ImapResetGamepadPrimitives();
// Calls the activation callback of every enabled primitive that has one.
void ImapNotifyActivation(bool active);
// The first enabled Pan, or null.
ImapPrimitive* ImapFindActivePan();
// Points in render-window pixels (0x7FFFFFFF in either coordinate: no point) become touches
// in the lowest free slots, replacing the previous call's. 2 before init, else 0.
int ImapSetTouchPoints(const int32_t points[32]);
// 0 when "MetaData"."ParserVersion" is at least 14 (2 before init), else 22 (logged).
int ImapCheckParserVersion(json_t* root);
int ImapGetMinParserVersion();
int ImapGetParserVersion();
// Copies the key statistics out (the per-name counts as a JSON object text of at most
// size bytes with its NUL) and resets them.
void ImapDumpKeyStats(int32_t* presses, int32_t* consumed, int32_t* forwarded, int32_t* nativeGamepadUsed,
    char* text, size_t size);
// A backslash before every double quote and backslash.
std::string ImapEscapeJson(const std::string& text);
// The step from current toward target at speed (percent per second) over elapsed ms.
void ImapStepToward(double targetX, double targetY, double currentX, double currentY, double speed,
    int32_t elapsedMs, double* stepX, double* stepY, double* distance);
