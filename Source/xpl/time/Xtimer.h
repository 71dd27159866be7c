// The process-wide timer service: run a function once after a delay on one timer thread.
#pragma once

#include <cstdint>
#include <functional>

// Runs function (not empty) once on the timer thread, no earlier than delayUs after the call.
// Functions run one after another in due order; equal due times in the order added. Any
// thread may call it, also a timer function. Due times are on the steady clock, so changes
// of the wall clock never move pending timers. The first call starts the timer thread, which
// lives until the process exits; timers still pending then never run. Returns 0; a thread
// that cannot start throws std::system_error.
int xtimerAdd(int64_t delayUs, std::function<void()> function);

// Test seam: the clock due times are read from, in microseconds (null: the steady clock).
// The timer thread re-reads it at every wake-up; setting it wakes the thread.
using XtimerClock = int64_t (*)();
void xtimerSetClock(XtimerClock clock);
