// Stopping and restarting the player, the silent log collector and the launcher notice.
#pragma once

#include <functional>
#include <string>

// What a stop needs of the rooms above: main hands these in before it takes the instance. Called
// on the GUI thread; a member left empty is skipped (a process that never took the instance or
// made the window has nothing to let go of or to save).
struct PlrStopHooks {
    // Lets go of the instance's hand-over locks, so that a successor may start.
    std::function<void()> releaseHandoverLocks;
    // Saves the window's position and size.
    std::function<void()> saveGeometry;
    // Stops the guest's sound playback on the player's sound device.
    std::function<void()> stopSound;
    // Tells the devices the machine is stopping (any thread): a device waiting for what only a
    // running player brings (the render library's readiness) gives up, so the guest can end.
    std::function<void()> machineStopping;
};
// Replaces the hooks; any thread.
void plrSetStopHooks(PlrStopHooks hooks);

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
