// The front end's reactions to the guest's boot and app calls: the app in front, installs,
// uninstalls, the installed-app list, the accounts and the sibling launcher. Guest-call worker.
#include <atomic>
#include <list>
#include <set>

#include "appc/Appc.h"
#include "bridge/client/Bridge.h"
#include "cld/Cld.h"
#include "conf/Conf.h"
#include "csm/Csm.h"
#include "dcrd/Dcrd.h"
#include "imap/Imap.h"
#include "kmm/Kmm.h"
#include "mns/Mns.h"
#include "plr/core/PlrContext.h"
#include "plr/core/PlrGuiThread.h"
#include "plr/core/PlrMainWindowCall.h"
#include "plr/guest/PlrHcall.h"
#include "plr/guest/PlrHcallFrontEnd.h"
#include "plr/guest/PlrHcallInternal.h"
#include "plr/promotions/PlrBootScreen.h"
#include "plr/promotions/PlrPromotions.h"
#include "utl/Utl.h"
#include "xpl/Xlog.h"
#include "xpl/time/Xtime.h"
#include "xpl/time/Xtimer.h"

XLOG_MODULE(XLOG_MOD_PLR);

namespace
{

std::atomic<bool> plrFirstAppDisplayedSent { false };

constexpr uint64_t kTrimAfterBoot = 1, kTrimAfterLaunch = 2;
constexpr int64_t kLaunchTrimDelaysSeconds[] = { 30, 60 };

// The first app in front that is none of these means the guest has booted.
bool isSystemPackage(const std::string& package)
{
    return package == "android" || package == "com.android.systemui" || package == "com.android.settings";
}

// Everything that waits for a usable guest, once it has booted (not in a warm-up start). GUI
// thread.
void onBootCompleted()
{
    PlrMainContext& ctx = plrCtx();
    // The boot screen's end shows the input window and gives it the focus (its watcher).
    plrCallMainWindow("fUiHideBootProgressBar", {});
    // The clipboard belongs to the GUI thread.
    plrPostToGui([] { plrHcallGetFrontEnd().sendClipboardToGuest(); });
    if (ctx.start.memOptMode & kTrimAfterBoot) {
        XLOGD("Trimming memory after boot completed");
        utlTrimMemory();
    }
    XLOGI("Initializing kmm ...");
    int err = kmmInit(ctx.objects.rootObject, plrForceRelayout);
    if (err != 0)
        XLOGE("FATAL: kmm init failed: err %d", err);
    // The start-up may have activated the app in front already, which the init forgot.
    plrActivatePackageInFront();
    int gamepad = confGetI32("wyr.enable_native_gamepad");
    ImapSetGamepadMode(gamepad == kPlrNativeGamepadAutomatic ? 0 : gamepad);
    plrPostToGui(plrForceRelayout);
    cldSendEngineBootStats("init", "");
    plrPromotionsOnBootCompleted();
    mnsPlayStartupMacro();
    csmBroadcastState(CSM_STATE_READY);
    dcrdInit();
    // The app in front was displayed before the presence existed.
    std::string package;
    {
        std::lock_guard lock(ctx.locked.stateLock);
        package = ctx.locked.currentPackage;
    }
    if (!package.empty())
        dcrdUpdateActivity(package);
}

void trimForLaunch(const std::string& package)
{
    XLOGD("Trimming memory for app launch: %s", package.c_str());
    utlTrimMemory();
    for (int64_t seconds : kLaunchTrimDelaysSeconds) {
        xtimerAdd(xtimeMsToUs(seconds * 1000), [package] {
            PlrMainContext& ctx = plrCtx();
            {
                std::lock_guard lock(ctx.locked.stateLock);
                if (ctx.locked.currentPackage != package)
                    return; // another app came to the front meanwhile
            }
            XLOGD("Trimming memory from timer thread for app launch: %s", package.c_str());
            utlTrimMemory();
        });
    }
}

// Once per package and process, the key that starts mouse panning is shown. The hint's text is
// made on the GUI thread, where the key names live; by then another app may be in front.
void showPanHintOnce(const std::string& package)
{
    static std::set<std::string> panHintCheckedPackages; // the guest-call worker only
    if (!panHintCheckedPackages.insert(package).second)
        return;
    plrPostToGui([package] {
        QString hint;
        if (kmmGetActivePackage() == package && kmmGetPanControlHint(&hint) && !hint.isEmpty())
            plrCallMainWindow("fUiShowPanControlTooltip", { hint });
    });
}

} // namespace

void plrForceRelayout()
{
    // Two layouts, the first one unit narrower, so the display surface is laid out afresh.
    PlrMainContext& ctx = plrCtx();
    PlrHcallFrontEnd frontEnd = plrHcallGetFrontEnd();
    ctx.gui.glContainerRight += 1;
    frontEnd.placeInputWindow();
    ctx.gui.glContainerRight -= 1;
    frontEnd.placeInputWindow();
}

void plrOnActivityDisplayedHcall(const std::string& package, const std::string& activity)
{
    // The package names key-mapping files and reaches the launcher and the cloud.
    if (!plrHcallIsPackageName(__func__, package))
        return;
    if (!plrFirstAppDisplayedSent.exchange(true))
        cldSendEngineBootStats("first_app_displayed", package);
    PlrMainContext& ctx = plrCtx();
    bool bootCompleted = false;
    {
        std::unique_lock lock(ctx.locked.stateLock);
        if (package == ctx.locked.currentPackage)
            return;
        ctx.locked.currentPackage = package;
        if (ctx.locked.state == StartingAndroid && !isSystemPackage(package)) {
            XLOGI("Player state: ready");
            plrSetState(Ready);
            if (confGetBool("wyr.status.raw_mode"))
                plrCallMainWindow("fUpdateForRawMode", {});
            PlrHcallFrontEnd frontEnd = plrHcallGetFrontEnd();
            frontEnd.performCommandLineAction(false);
            if (ctx.start.warmup) {
                XLOGI("In warmup mode: Stopping player.");
                frontEnd.stopPlayer(false, "", false);
            } else {
                bootCompleted = true;
            }
        }
    }
    // On the GUI thread, after the start-up: it uses the window and the modules the start-up
    // makes, while the guest may boot before they exist.
    if (bootCompleted)
        plrPostToGui(onBootCompleted);
    if (plrGetState() == Ready) {
        // The displayed app's key mapping becomes the active one; it reads the files without the
        // engine lock, so that lock is not held here.
        kmmSetActivePackage(package);
        showPanHintOnce(package);
        if (ctx.start.memOptMode & kTrimAfterLaunch)
            trimForLaunch(package);
        if (ctx.shared.bridgeClient)
            bridgeOnAppDisplayedRpc(ctx.shared.bridgeClient, ctx.start.instanceName, package);
        dcrdUpdateActivity(package);
    }
    AppcAppInfo app = plrHcallCachedApp(package);
    cldSendAppClickStats(app.appLabel, package, app.versionCode);
}

void plrOnAppInstalledHcall(const std::string& package, const std::string& activity,
    const std::string& appLabel, int32_t versionCode, const std::string& versionName,
    const std::string& iconFileName, const std::string& source, bool isUpdate)
{
    if (!plrHcallIsPackageName(__func__, package))
        return;
    if (AppcInstance* cache = appcGetInstance())
        cache->addPackage(package, activity, appLabel, versionCode, versionName, iconFileName);
    PlrMainContext& ctx = plrCtx();
    if (ctx.shared.bridgeClient)
        bridgeOnAppInstalledRpc(ctx.shared.bridgeClient, ctx.start.instanceName, package, activity, appLabel,
            versionCode, versionName, iconFileName, isUpdate);
    cldSendAppInstallStats(appLabel, package, versionCode, source, isUpdate);
    kmmFetchCfgForPackage(package);
}

void plrOnAppUninstalledHcall(const std::string& package)
{
    if (!plrHcallIsPackageName(__func__, package))
        return;
    AppcAppInfo app = plrHcallCachedApp(package);
    if (AppcInstance* cache = appcGetInstance())
        cache->removePackage(package);
    PlrMainContext& ctx = plrCtx();
    if (ctx.shared.bridgeClient)
        bridgeOnAppUninstalledRpc(ctx.shared.bridgeClient, ctx.start.instanceName, package);
    cldSendAppUninstallStats(app.appLabel, package, app.versionCode);
    plrRemoveDesktopShortcuts(package);
}

void plrSyncInstalledAppsHcall(const std::string& jsonData)
{
    if (AppcInstance* cache = appcGetInstance())
        cache->syncInstalledApps(jsonData);
}

void plrOnGoogleLoginCompletedHcall(const std::string& emailId)
{
    if (plrHcallIsFirstInstalledInstance()) {
        // Only the account key: other staged changes are not this reaction's to write.
        if (confSetString("wyr.tallowmers_account_id", emailId) == 0)
            confCommitKey("wyr.tallowmers_account_id");
    }
    cldSendGoogleLoginCompletedStats(emailId);
}

void plrGoogleAccountListUpdatedHcall(const std::string& emailId, int32_t action)
{
    PlrMainContext& ctx = plrCtx();
    if (ctx.shared.bridgeClient)
        bridgeOnAccountListUpdatedRpc(ctx.shared.bridgeClient, ctx.start.instanceName, emailId, action);
}

void plrLaunchQyvHcall()
{
    if (!confGetBool("wyr.show_qyv_launch_intro_popup")) {
        plrHcallGetFrontEnd().launchCompanionLauncher();
        return;
    }
    // The intro window offers the launch itself, and only once: the guest's request is used up
    // only when the window really showed.
    plrPostToGui([] {
        if (plrHcallGetFrontEnd().openLaunchIntro())
            plrHcallStoreBool("wyr.show_qyv_launch_intro_popup", false);
        else
            XLOGW("plrLaunchQyvHcall: the launcher's intro window did not show");
    });
}

bool plrHcallIsFirstInstalledInstance()
{
    std::list<std::string> images = confGetList("wyr.installed_images");
    return !images.empty() && images.front() == plrCtx().start.instanceName;
}

void plrActivatePackageInFront()
{
    PlrMainContext& ctx = plrCtx();
    std::string activated;
    for (;;) {
        std::string package;
        {
            std::lock_guard lock(ctx.locked.stateLock);
            if (ctx.locked.state != Ready)
                return;
            package = ctx.locked.currentPackage;
        }
        // Read again after each activation: an app displayed in between may have been
        // activated before this one.
        if (package.empty() || package == activated)
            return;
        imapLock();
        kmmSetActivePackage(package);
        imapUnlock();
        activated = package;
    }
}
