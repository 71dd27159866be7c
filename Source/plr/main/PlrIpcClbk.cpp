// Handlers of the player requests: each logs the request and hands it to the subsystem that acts on it.
#include "plr/main/PlrIpcClbk.h"

#include <functional>
#include <mutex>

#include "appc/Appc.h"
#include "conf/Conf.h"
#include "gcall/Gcall.h"
#include "imap/Imap.h"
#include "ipc/IpcPacket.h"
#include "mns/Mns.h"
#include "mns/sync/MnsSync.h"
#include "plr/backend/PlrBackend.h"
#include "plr/client/PlrOps.h"
#include "plr/core/PlrContext.h"
#include "plr/core/PlrStop.h"
#include "plr/guest/PlrFiles.h"
#include "plr/guest/PlrGameRules.h"
#include "plr/window/PlrFrontEnd.h"
#include "plr/window/PlrUi.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_PLR);

namespace
{

constexpr const char* kPlayStore = "com.android.vending";
constexpr const char* kPlayStoreActivity = "com.android.vending.AssetBrowserActivity";

void logGuestCallResult(const char* handler, const char* call, int err)
{
    if (err != 0)
        XLOGE("%s: %s failed, err = %d [%s]", handler, call, err, xerrToString(err).c_str());
}

// Requests are served one at a time on the server thread, and a guest that does not take
// its messages would hold every other peer up: the message waits in the gcall queue instead.
// A second start hands its command over while the instance may still boot, so the message
// also waits there for the guest's driver to connect. Strings are copied: the packet is gone
// when the handler returns.
void sendToGuest(const char* handler, std::function<int()> send)
{
    gcallPostAwaitingGuest(handler, std::move(send));
}

bool hiddenOrStopping()
{
    PlrMainContext& ctx = plrCtx();
    std::lock_guard lock(ctx.locked.stateLock);
    return ctx.shared.hidden || ctx.locked.state == Stopping;
}

} // namespace

uint64_t plrIpcDispatch(uint32_t opcode, const IpcArgs& a)
{
    switch (opcode) {
    case PLR_OP_REQUEST_SHUTDOWN:
        plrRequestShutdownClbk(a.b(0));
        break;
    case PLR_OP_BRING_TO_FRONT:
        return plrBringToFrontClbk();
    case PLR_OP_ENABLE_ECO_MODE:
        plrEnableEcoModeClbk(a.b(0));
        break;
    case PLR_OP_MUTE_MEDIA:
        plrMuteMediaClbk(a.b(0));
        break;
    case PLR_OP_RESIZE_WINDOW:
        plrResizeWindowClbk(a.i32(0), a.i32(1), a.i32(2), a.i32(3));
        break;
    case PLR_OP_LAUNCH_APP_STORE:
        plrLaunchAppStoreClbk(a.str(0), a.str(1));
        break;
    case PLR_OP_LAUNCH_APP_STORE_SEARCH:
        plrLaunchAppStoreSearchClbk(a.str(0), a.str(1));
        break;
    case PLR_OP_LAUNCH_APP:
        plrLaunchAppClbk(a.str(0));
        break;
    case PLR_OP_LAUNCH_URL:
        plrLaunchUrlClbk(a.str(0));
        break;
    case PLR_OP_UNINSTALL_APP:
        plrUninstallAppClbk(a.str(0));
        break;
    case PLR_OP_INSTALL_APK:
        plrInstallApkClbk(a.str(0));
        break;
    case PLR_OP_MNS_SYNC_KEY_EVENT:
        plrMnsSyncKeyEventClbk(a.i32(0), a.b(1));
        break;
    case PLR_OP_MNS_SYNC_MOUSE_EVENT:
        plrMnsSyncMouseEventClbk(a.i32(0), a.f64(1), a.f64(2), a.i32(3));
        break;
    case PLR_OP_MNS_SYNC_IME_EVENT:
        plrMnsSyncImeEventClbk(a.str(0));
        break;
    case PLR_OP_MNS_SYNC_UI_EVENT:
        plrMnsSyncUiEventClbk(a.i32(0));
        break;
    case PLR_OP_MNS_SYNC_START:
        plrMnsSyncStartClbk(a.str(0), a.str(1));
        break;
    case PLR_OP_MNS_SYNC_STOP:
        plrMnsSyncStopClbk(a.str(0));
        break;
    case PLR_OP_ON_CONF_CHANGED:
        plrOnConfChangedClbk();
        break;
    case PLR_OP_MNS_ON_ANY_MACRO_CHANGED:
        plrMnsOnAnyMacroChangedClbk();
        break;
    case PLR_OP_MNS_SYNC_PAUSE_RESUME:
        plrMnsSyncPauseResumeClbk();
        break;
    case PLR_OP_MNS_SYNC_UI_VOLUME_EVENT:
        plrMnsSyncUiVolumeEventClbk(a.b(0), a.i32(1), a.i32(2));
        break;
    case PLR_OP_LOCALE_CHANGED:
        plrLocaleChangedClbk(a.str(0));
        break;
    default:
        XPL_FATAL(); // plrDecode only dispatches opcodes of its table
    }
    return 0;
}

void plrRequestShutdownClbk(bool shutdownOnlyIfHidden)
{
    XLOGI("%s: shutdownOnlyIfHidden = %d", __func__, shutdownOnlyIfHidden);
    plrStopPlayer(shutdownOnlyIfHidden, "Close_by_MIM", true);
}

uint64_t plrBringToFrontClbk()
{
    XLOGI("%s called", __func__);
    return plrBringCurrentWindowToFront();
}

// The eco-mode and mute callees read and write the window's state: they run on the GUI thread.
void plrEnableEcoModeClbk(bool enable)
{
    XLOGI("%s: enable = %d", __func__, enable);
    plrPostToGui([enable] { plrEnableEcoMode(enable); });
}

void plrMuteMediaClbk(bool mute)
{
    XLOGI("%s: mute = %d", __func__, mute);
    plrPostToGui([mute] { plrSetMute(mute); });
}

void plrResizeWindowClbk(int32_t x, int32_t y, int32_t width, int32_t height)
{
    XLOGI("%s: x = %d, y = %d, width = %d, height = %d", __func__, x, y, width, height);
    if (hiddenOrStopping()) {
        XLOGFI("Ignore {} function call  as Player is hidden or stopping", __func__);
        return;
    }
    plrResizeWindow(x, y, width, height);
}

void plrLaunchAppStoreClbk(const char* store, const char* package)
{
    XLOGI("%s: package = %s, store = %s", __func__, package, store);
    if (!plrIsAppInstallAllowed(package)) {
        XLOGI("App %s not allowed to install as GRM is set for the same.", package);
        return;
    }
    sendToGuest(__func__, [store = std::string(store), package = std::string(package)] {
        return gcallLaunchAppStoreRpc(store, package);
    });
}

void plrLaunchAppStoreSearchClbk(const char* store, const char* query)
{
    XLOGI("%s: store = %s, query = %s", __func__, store, query);
    sendToGuest(__func__, [store = std::string(store), query = std::string(query)] {
        return gcallLaunchAppStoreSearchRpc(store, query);
    });
}

void plrLaunchAppClbk(const char* package)
{
    XLOGI("%s: package = %s", __func__, package);
    // The game rules and the app cache are asked on the queue's worker, just before the send.
    sendToGuest(__func__, [package = std::string(package)] {
        plrLaunchPackage(package);
        return 0;
    });
}

void plrLaunchPackage(const std::string& package)
{
    if (!plrIsAppLaunchAllowed(package)) {
        XLOGI("AppLaunch not allowed for package %s", package.c_str());
        return;
    }
    std::string activity;
    if (package == kPlayStore) {
        activity = kPlayStoreActivity;
    } else {
        AppcInstance* cache = appcGetInstance();
        AppcAppInfo app;
        if (!cache || cache->getApp(package, app) != 0) {
            XLOGE("Launchable Activity not found for package %s in appc", package.c_str());
            return;
        }
        activity = app.activity;
    }
    logGuestCallResult(__func__, "gcallLaunchActivityRpc", gcallLaunchActivityRpc(package, activity));
}

void plrLaunchUrlClbk(const char* url)
{
    XLOGI("%s: url = %s", __func__, url);
    sendToGuest(__func__, [url = std::string(url)] { return gcallLaunchUrlRpc(url); });
}

void plrUninstallAppClbk(const char* package)
{
    XLOGI("%s: package = %s", __func__, package);
    sendToGuest(__func__, [package = std::string(package)] { return gcallUninstallAppRpc(package); });
}

void plrInstallApkClbk(const char* apkFilePath)
{
    XLOGI("%s: apkFilePath = %s", __func__, apkFilePath);
    // Staged once the guest can be told, in the order of the other handed-over commands.
    sendToGuest(__func__, [path = std::string(apkFilePath)] {
        plrInstallApk(path);
        return 0;
    });
}

// Mirrored input goes straight into the input mapper, not through the macro tap, so it is
// neither recorded nor mirrored again.
void plrMnsSyncKeyEventClbk(int32_t key, bool down)
{
    XLOGI("%s: key = %d, down = %d", __func__, key, down);
    imapHandleKey(key, down);
}

void plrMnsSyncMouseEventClbk(int32_t event, double x, double y, int32_t delta)
{
    XLOGI("%s: event = %d, x = %lf, y = %lf, delta = %d", __func__, event, x, y, delta);
    imapHandleEventMouse(1, event, float(x), float(y), delta);
}

void plrMnsSyncImeEventClbk(const char* msg)
{
    // Typed text may be private: the log shows only its length.
    XLOGI("%s: msg = %s", __func__, mnsSyncMaskText(msg).c_str());
    imapHandleImeText(msg);
}

void plrMnsSyncUiEventClbk(int32_t event)
{
    XLOGI("%s: event = %d", __func__, event);
    plrInjectUiEvent(event);
}

// The names come from a peer: mnsOnSyncStart and mnsOnSyncStop check them before any log
// line or table entry shows them.
void plrMnsSyncStartClbk(const char* instance, const char* targets)
{
    XLOGI("%s called", __func__);
    mnsOnSyncStart(instance, targets);
}

void plrMnsSyncStopClbk(const char* instance)
{
    XLOGI("%s called", __func__);
    mnsOnSyncStop(instance);
}

void plrOnConfChangedClbk()
{
    XLOGI("%s", __func__);
    confReload();
    plrReloadWindowTitle();
    mnsOnConfChanged();
}

void plrMnsOnAnyMacroChangedClbk()
{
    XLOGI("%s", __func__);
    mnsOnAnyMacroChanged();
}

void plrMnsSyncPauseResumeClbk()
{
    XLOGI("%s", __func__);
    mnsOnSyncPauseResume();
}

void plrMnsSyncUiVolumeEventClbk(bool mute, int32_t level, int32_t maxLevel)
{
    XLOGI("%s: mute = %d, level = %d, maxLevel = %d", __func__, mute, level, maxLevel);
    plrInjectUiVolumeSetEvent(mute, level, maxLevel);
}

void plrLocaleChangedClbk(const char* locale)
{
    XLOGI("%s: locale = %s", __func__, locale);
    // Staged only; the settings window or the next commit writes it.
    int err = confSetString("wyr.locale", locale);
    if (err != 0) {
        XLOGE("%s: locale refused, err = %d [%s]", __func__, err, xerrToString(err).c_str());
        return;
    }
    if (PlrBackend* backend = plrCtx().objects.plrBackend)
        backend->setPlayerLocale(QString::fromUtf8(locale));
}
