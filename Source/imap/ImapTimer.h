// The engine's 16 ms timer thread.
#pragma once

constexpr int kImapTimerStepMs = 16;

// Starts the thread (once); a thread that cannot be created throws std::system_error.
void imapTimerStart();
// Asks the thread to stop and joins it; nothing when it does not run. Not from a tick.
void imapTimerStop();
