// Stopping and restarting the player, the silent log collector and the launcher notice.
#pragma once

#include <string>

// The one orderly way out: moves the player to Stopping (once), frees the instance for a
// successor and asks the guest to shut down (or powers the VM off while the kernel boots).
// Callable from any thread; the window work runs on the GUI thread.
void plrStopPlayer(bool onlyIfHidden, const std::string& reason, bool discardConf);
// Sets restartRequested and stops; main relaunches the player with the same arguments.
void plrRestartPlayer();
// Starts "ZQ-LogCollector.exe" with the boot-failure arguments; failures are only logged.
void plrStartLogCollector();
// Tells the launcher that this instance's configuration changed; the send's result.
int plrNotifyInstanceConfigChanged();

// Seconds the power-down watchdog waits before it forces the VM off.
constexpr int kPlrPowerDownWatchdogSec = 20;
