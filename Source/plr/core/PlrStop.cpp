// Stopping and restarting the player, the power-down watchdog and the silent log collector.
#include "plr/core/PlrStop.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QQuickWindow>
#include <QThread>

#include <chrono>
#include <thread>

#include "bridge/client/Bridge.h"
#include "conf/Conf.h"
#include "csm/Csm.h"
#include "kmm/Kmm.h"
#include "plr/core/PlrContext.h"
#include "plr/core/PlrGuiThread.h"
#include "plr/core/PlrSeam.h"
#include "utl/Utl.h"
#include "vmmgr/Vmmgr.h"
#include "vmsg/VmsgInp.h"
#include "xpl/Xlog.h"
#include "xpl/proc/Xproc.h"
#include "xpl/proc/Xthr.h"

// Takes the player from its current state to Stopping and then ends the guest and the event loop
// by a route that depends on the state it left. plrStopPlayer makes the state change under
// stateLock on the caller's thread, then hands the old state to stopOnGuiThread, which does the
// window and guest work. A detached watchdog thread forces the machine off if it is still
// registered when the wait is over. The services of other layers come in through g_hooks, read as
// a copy at each use.
XLOG_MODULE(XLOG_MOD_PLR);

namespace
{

// Any thread: the seam locks itself.
PlrSeam<PlrStopHooks> g_hooks;

// Runs fn on the GUI thread: at once when already there (or without an application), queued
// otherwise, after the start-up.
template <typename Fn> void runOnGuiThread(Fn fn)
{
    // plrPostToGui drops its task without an application, so that case runs fn here, on the
    // caller's thread.
    if (!QCoreApplication::instance())
        fn();
    else
        plrPostToGui(std::move(fn));
}

// Powers the machine off; a failure is logged, never thrown into a watchdog or the GUI loop.
void stopMachine(VmmgrMachine& machine)
{
    // An exception that left the detached watchdog thread would end the process.
    try {
        machine.stop();
    } catch (const std::exception& e) {
        XLOGE("Forcing the VM off failed: %s", e.what());
    }
}

std::shared_ptr<VmmgrMachine> runningMachine()
{
    PlrMainContext& ctx = plrCtx();
    // The returned shared_ptr keeps the machine alive after the lock is released, so callers stop
    // it without holding stateLock. They must test for null.
    std::lock_guard lock(ctx.locked.stateLock);
    return ctx.locked.runningMachine;
}

void powerDownWatchdog()
{
    std::this_thread::sleep_for(std::chrono::seconds(kPlrPowerDownWatchdogSec));
    // A machine that went away during the sleep reads as null and nothing happens; one still there
    // after 20 seconds is powered off.
    if (std::shared_ptr<VmmgrMachine> machine = runningMachine()) {
        XLOGW("VM did not power down in %d seconds. Forcing power down...", kPlrPowerDownWatchdogSec);
        stopMachine(*machine);
    }
}

void closeWindows()
{
    PlrMainContext& ctx = plrCtx();
    // Without a main window the key-mapping editor and overlay are left alone too.
    if (!ctx.objects.mainWindow)
        return;
    kmmEditorClose();
    kmmOverlayShow(false);
    QMetaObject::invokeMethod(reinterpret_cast<QObject*>(ctx.objects.mainWindow), "fCloseMacroManagerWindow");
    QMetaObject::invokeMethod(reinterpret_cast<QObject*>(ctx.objects.mainWindow), "fCloseSyncWindow");
    if (ctx.gui.settingsWindow)
        QMetaObject::invokeMethod(ctx.gui.settingsWindow, "hide");
    ctx.objects.mainWindow->hide();
}

// The window and guest work of a stop, on the GUI thread.
void stopOnGuiThread(PlrState oldState)
{
    const PlrStopHooks hooks = g_hooks.get();
    XLOGI("Releasing takeover lock before stopping");
    if (hooks.releaseHandoverLocks)
        hooks.releaseHandoverLocks();
    XLOGI("Released takeover lock before stopping");
    csmBroadcastState(CSM_STATE_STOPPING);

    // The shared state already reads Stopping here, so the route is chosen by the state before it.
    // Stopping itself never arrives, because plrStopPlayer returns early for it.
    switch (oldState) {
    case Initializing:
        // The core-service thread sees Stopping and refuses to power on.
        QCoreApplication::quit();
        return;
    case StartingKernel:
    case StartingAndroid:
    case Ready:
        break;
    default:
        XLOGFE("{}: {}: Unexpected Player state: {}", "stopOnGuiThread", __LINE__, oldState);
        XPL_FATAL();
    }

    if (hooks.saveGeometry)
        hooks.saveGeometry();
    if (hooks.stopSound)
        hooks.stopSound();
    closeWindows();
    // Started before the guest is asked, so the wait also covers a guest that never answers, or a
    // direct power-off that failed.
    xthrStart("plr-stopwatch", powerDownWatchdog).detach();
    if (oldState == StartingKernel) {
        if (std::shared_ptr<VmmgrMachine> machine = runningMachine())
            stopMachine(*machine);
    } else {
        // From StartingAndroid on, the guest is asked through its input channel and has until the
        // watchdog's limit to go down.
        inpSendReset(plrCtx().start.input);
    }
}

} // namespace

void plrSetStopHooks(PlrStopHooks hooks)
{
    g_hooks.replace(std::move(hooks));
}

void plrStopPlayer(bool onlyIfHidden, const std::string& reason, bool discardConf)
{
    PlrMainContext& ctx = plrCtx();
    // Tested first, so a refused stop changes nothing, not even the configuration.
    if (onlyIfHidden && !ctx.shared.hidden)
        return;
    // Comes before the state test: a second call with discardConf still discards, although the
    // stop itself is already under way.
    if (discardConf)
        confDiscard();

    PlrState oldState;
    {
        // Test and change share one lock, so of two threads stopping at the same time one moves
        // the state and the other returns.
        std::lock_guard lock(ctx.locked.stateLock);
        oldState = ctx.locked.state;
        if (oldState == Stopping)
            return;
        XLOGFI("{}: reason {}, Player state: {} -> Player state: {}", "plrStopPlayer", reason, oldState,
            Stopping);
        plrSetState(Stopping);
    }
    // Runs on the caller's thread, after the lock is released and before the GUI work, so waiting
    // devices are told even while the GUI thread is busy.
    if (const PlrStopHooks hooks = g_hooks.get(); hooks.machineStopping)
        hooks.machineStopping();
    runOnGuiThread([oldState] { stopOnGuiThread(oldState); });
}

void plrRestartPlayer()
{
    // Set before the stop, which may run to its end inside the call when made on the GUI thread.
    // It stays set even if a stop was already under way.
    plrCtx().shared.restartRequested = true;
    plrStopPlayer(false, "", false);
}

void plrStartLogCollector()
{
    XLOGI("Sending problem report as one of the core service failed");
    // The first entry is the program's path in the install directory, the others are its
    // arguments.
    int err = xprocCreate(nullptr,
        { utlGetInstallDir() + "/ZQ-LogCollector.exe", "-instance=" + plrCtx().start.instanceName,
            "-bootFailure", "-dontBoot" });
    if (err != 0)
        XLOGE("%s: Failed to launch silent LogCollector for boot failure reporting: err %d",
            "plrStartLogCollector", err);
}

int plrNotifyInstanceConfigChanged()
{
    PlrMainContext& ctx = plrCtx();
    bridgeOnInstanceConfigurationChangedRpc(ctx.shared.bridgeClient, ctx.start.instanceName);
    return 0;
}
