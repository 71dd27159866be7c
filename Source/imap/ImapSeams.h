// What the engine takes from outside and tests replace: the clock, the random source, the
// timer thread, host input (releasing host mouse buttons) and the front end's hooks.
//
// Setters are meant for start-up and tests (before imapLibInit or between tests); the
// getters may be called from any thread.
#pragma once

#include <cstdint>
#include <vector>

struct ImapControlPlacement;

// Microseconds of the engine clock; only differences mean anything.
using ImapClockFn = int64_t (*)();
// nullptr restores the steady clock.
void imapSetClock(ImapClockFn clock);
int64_t imapNowUs();

// The engine's pseudo-random source (the shake sequence); seeded from the host at start.
void imapSeedRandom(uint32_t seed);
// A non-negative draw.
int32_t imapRandom();

// Whether imapLibInit starts the 16 ms timer thread (tests drive imapTimerTick instead).
void imapSetTimerThreadEnabled(bool enabled);
bool imapTimerThreadEnabled();

// Host input in the SendInput shape: mouse flags (kImapMouse*Up, and the matching downs)
// and the X button in mouseData. The default sends through XTest when a display exists.
using ImapHostMouseFn = void (*)(uint32_t flags, uint32_t mouseData);
// nullptr restores the host's own.
void imapSetHostMouseInput(ImapHostMouseFn send);
void imapHostSendMouse(uint32_t flags, uint32_t mouseData);
// The XTest sender itself; does nothing (one log line) without a display.
void imapXTestSendMouse(uint32_t flags, uint32_t mouseData);

// The host cursor in screen pixels (the gamepad's pointer mode). The default reads and moves
// the X server's pointer when a display exists; nullptr restores it.
using ImapHostCursorGetFn = bool (*)(int* x, int* y);
using ImapHostCursorSetFn = void (*)(int x, int y);
void imapSetHostCursor(ImapHostCursorGetFn get, ImapHostCursorSetFn set);
// False (x, y unchanged) when the position cannot be read.
bool imapHostGetScreenCursor(int* x, int* y);
void imapHostSetScreenCursor(int x, int y);
bool imapX11GetCursor(int* x, int* y);
void imapX11SetCursor(int x, int y);

// Hooks the front end and the key-mapping layer register; each may be null (not called).
struct ImapFrontEndHooks {
    // Shows or hides the host cursor (posted to the GUI thread by the front end).
    void (*showCursor)(bool show) = nullptr;
    // The placements of the loaded controls changed; the key overlay rebuilds from them.
    void (*requestOverlayRefresh)(const std::vector<ImapControlPlacement>& placements) = nullptr;
    // A gamepad key while the key-mapping editor listens (imapSetGamepadButtonForward).
    void (*gamepadKey)(const char* name, bool pressed) = nullptr;
    // The set of connected pads changed (called on the timer thread, engine lock held).
    void (*gamepadConnectionChanged)(bool anyConnected) = nullptr;
    // Raw mouse input on or off, the cursor confined to the input window or free, and the host
    // cursor put at input-window pixels (the looking and panning controls).
    void (*enableRawMouseInput)(bool on) = nullptr;
    void (*clipCursor)(bool on) = nullptr;
    void (*setCursorPos)(int x, int y) = nullptr;
};
// Any thread; the getter returns a copy, so a hook set meanwhile never tears a read.
void imapSetFrontEndHooks(const ImapFrontEndHooks& hooks);
ImapFrontEndHooks imapFrontEndHooks();
// The names of the hooks left null.
std::vector<const char*> imapFrontEndHooksUnset(const ImapFrontEndHooks& hooks);

// The macro recorder's taps that gamepad input of real pads goes through (called with the
// engine lock held, which is taken before the recorder's). Without them keys go straight to
// imapHandleKey and analog values are not recorded.
struct ImapMacroHooks {
    void (*keyTap)(int code, bool down) = nullptr;
    void (*recordGamepadAnalog)(uint32_t packetNumber, uint16_t buttons, uint8_t leftTrigger,
        uint8_t rightTrigger, int16_t leftX, int16_t leftY, int16_t rightX, int16_t rightY)
        = nullptr;
};
void imapSetMacroHooks(const ImapMacroHooks& hooks);
ImapMacroHooks imapMacroHooks();
