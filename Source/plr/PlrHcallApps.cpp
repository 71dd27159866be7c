// The front end's reactions to the guest's app calls as far as the app cache, the cloud, the
// boot promotions, rich presence and key mapping take part: installs, uninstalls, the installed-app list,
// the app in front, the Google login and the first orientation change. Guest-call worker.
#include <QCoreApplication>
#include <QMetaObject>

#include <atomic>
#include <list>

#include "appc/Appc.h"
#include "cld/Cld.h"
#include "conf/Conf.h"
#include "dcrd/Dcrd.h"
#include "imap/Imap.h"
#include "kmm/Kmm.h"
#include "plr/PlrContext.h"
#include "plr/PlrHcall.h"
#include "plr/PlrPromotions.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_PLR);

namespace {

std::atomic<bool> plrFirstAppDisplayedSent{ false };
std::atomic<bool> plrOrientationStatSent{ false };

// The first app in front that is none of these means the guest has booted.
bool isSystemPackage(const std::string& package)
{
    return package == "android" || package == "com.android.systemui" || package == "com.android.settings";
}

// The cached record of the package; an empty label and version -1 when it is not cached.
AppcAppInfo cachedApp(const std::string& package)
{
    AppcAppInfo app;
    if (AppcInstance* cache = appcGetInstance())
        cache->getApp(package, app);
    return app;
}

// The boot-completed steps of these modules, in their order among the front end's.
void onBootCompleted()
{
    cldSendEngineBootStats("init", "");
    plrPromotionsOnBootCompleted();
    dcrdInit();
    // The boot screen ends. Posted to the GUI thread, which reads the window there: the guest may
    // get this far before the window exists, and then the task runs once start-up has made it.
    if (QCoreApplication* app = QCoreApplication::instance()) {
        QMetaObject::invokeMethod(
            app,
            [] {
                if (QObject* window = plrCtx().rootObject)
                    QMetaObject::invokeMethod(window, "fUiHideBootProgressBar");
            },
            Qt::QueuedConnection);
    }
}

} // namespace

void plrOnActivityDisplayedHcall(const std::string& package, const std::string& activity)
{
    if (!plrFirstAppDisplayedSent.exchange(true))
        cldSendEngineBootStats("first_app_displayed", package);
    PlrMainContext& ctx = plrCtx();
    bool bootCompleted = false;
    {
        std::lock_guard lock(ctx.stateLock);
        if (package == ctx.currentPackage)
            return;
        ctx.currentPackage = package;
        if (ctx.state == StartingAndroid && !isSystemPackage(package)) {
            XLOGI("Player state: ready");
            plrSetState(Ready);
            // A warm-up start stops here: nothing is shown or reported as a user's boot.
            bootCompleted = !ctx.warmup;
        }
    }
    if (bootCompleted)
        onBootCompleted();
    if (plrGetState() == Ready && !ctx.warmup) {
        // The displayed app's key mapping becomes the active one.
        imapLock();
        kmmSetActivePackage(package);
        imapUnlock();
        dcrdUpdateActivity(package);
    }
    AppcAppInfo app = cachedApp(package);
    cldSendAppClickStats(app.appLabel, package, app.versionCode);
}

void plrOnAppInstalledHcall(const std::string& package, const std::string& activity, const std::string& appLabel,
                            int32_t versionCode, const std::string& versionName, const std::string& iconFileName,
                            const std::string& source, bool isUpdate)
{
    if (AppcInstance* cache = appcGetInstance())
        cache->addPackage(package, activity, appLabel, versionCode, versionName, iconFileName);
    cldSendAppInstallStats(appLabel, package, versionCode, source, isUpdate);
}

void plrOnAppUninstalledHcall(const std::string& package)
{
    AppcAppInfo app = cachedApp(package);
    if (AppcInstance* cache = appcGetInstance())
        cache->removePackage(package);
    cldSendAppUninstallStats(app.appLabel, package, app.versionCode);
}

void plrSyncInstalledAppsHcall(const std::string& jsonData)
{
    if (AppcInstance* cache = appcGetInstance())
        cache->syncInstalledApps(jsonData);
}

void plrOnGoogleLoginCompletedHcall(const std::string& emailId)
{
    std::list<std::string> images = confGetList("wyr.installed_images");
    if (!images.empty() && images.front() == plrCtx().instanceName) {
        // Only the account key: other staged changes are not this reaction's to write.
        if (confSetString("wyr.tallowmers_account_id", emailId) == 0)
            confCommitKey("wyr.tallowmers_account_id");
    }
    cldSendGoogleLoginCompletedStats(emailId);
}

void plrOnOrientationChangedHcall(int32_t orientation)
{
    if (!plrOrientationStatSent.exchange(true))
        cldSendEngineBootStats("orientation_changed_hcall_received", "");
}
