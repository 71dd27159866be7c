// Discord rich presence: what the instance shows in the user's Discord client, published
// through the Discord Game SDK while the setting "wyr.enable_discord_integration" is on
// (module DCRD).
//
// Threads: dcrdInit and dcrdUpdateActivity from the GUI thread or the guest-call worker; one
// callback thread pumps the SDK once a second. The recursive dcrd lock guards the core and
// every SDK call. At most one core and one callback thread exist at a time.
#pragma once

#include <chrono>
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

// How the callback thread waits for its next pump: until wake on the steady clock. Tests hand
// in their own wait to step the pump; nullptr restores the clock's.
using DcrdPumpWait = void (*)(std::chrono::steady_clock::time_point wake);
void dcrdSetPumpWait(DcrdPumpWait wait);
