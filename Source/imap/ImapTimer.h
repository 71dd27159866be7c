// The engine's 16 ms timer thread, which ticks only while something needs ticks.
#pragma once

#include <cstdint>

constexpr int kImapTimerStepMs = 16;

// Starts the thread (once); a thread that cannot be created throws std::system_error.
void imapTimerStart();
// Asks the thread to stop and joins it; nothing when it does not run. Not from a tick.
void imapTimerStop();

// One tick, then whether the next one is needed (imapTimerNeedsTicks), in one hold of the lock;
// when none is, the thread counts as idle from then on.
bool imapTimerTickAndLook();
// Engine lock held: whether the engine has work for the next tick: an enabled control loaded
// from a key-mapping file, a built-in one that moves or plays, a held key or a connected pad.
bool imapTimerNeedsTicks();
// Engine lock held, called by the last release of the lock on a thread: wakes the sleeping
// timer thread when the engine now needs ticks. Cheap while the thread ticks anyway.
void imapTimerNoteChange();
// Ticks run since the process started (for tests and the idle measurement).
uint64_t imapTimerTickCount();
// Whether the thread sleeps without a due tick.
bool imapTimerIdle();
