// Discord rich presence: what the instance shows in the user's Discord client, published
// through the Discord Game SDK while the setting "wyr.enable_discord_integration" is on
// (module DCRD).
//
// Threads: dcrdInit and dcrdUpdateActivity from the GUI thread or the guest-call worker; one
// callback thread pumps the SDK once a second. The recursive dcrd lock guards the core and
// every SDK call. At most one core and one callback thread exist at a time.
#pragma once

#include <cstdint>
#include <string>

// Starts presence when the setting is on (a running presence keeps its core); when it is off,
// a running presence clears its activity and ends within about a second.
void dcrdInit();
// Publishes the activity for the package in front; nothing while presence is off.
void dcrdUpdateActivity(const std::string& package);
// The body of the callback thread that dcrdInit starts.
void dcrdCallbackThread();
// True while a core exists.
bool dcrdIsRunning();

// The clocks of presence: the wall clock stamps an activity's start (the client shows the time
// played from it), the steady clock times the pump. Tests hand in their own; null restores the
// real ones. Set it while no callback thread runs, and keep it until none does.
struct DcrdClock {
    virtual ~DcrdClock() = default;
    // Milliseconds since 1970 (UTC).
    virtual int64_t wallMs() = 0;
    // Steady milliseconds; only differences mean anything.
    virtual int64_t steadyMs() = 0;
    // The callback thread's wait for its next pump: returns once steadyMs() reaches dueMs.
    virtual void waitUntil(int64_t dueMs) = 0;
};
void dcrdSetClock(DcrdClock* clock);
