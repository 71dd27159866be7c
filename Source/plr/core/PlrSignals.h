// The termination signals of this host as stop requests of the player.
#pragma once

#include <functional>

// From here on SIGTERM, SIGINT and SIGHUP no longer end the process at once: each one calls
// onSignal with its name on the GUI thread, once its event loop runs. Called once, on the
// GUI thread, after the application object exists.
void plrHandleStopSignals(std::function<void(const char* signalName)> onSignal);
