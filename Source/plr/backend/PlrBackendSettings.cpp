// The player backend's slots that reach the running guest, the render library or the input
// mapper at once: orientation, frame rates and eco mode, graphics options, adb, root and input
// debugging, the device profile, the locale, app launches, key mapping, gamepads and the cursor.
#include "plr/backend/PlrBackendSettings.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <thread>

#include "cld/Cld.h"
#include "conf/Conf.h"
#include "gcall/Gcall.h"
#include "gr/Gr.h"
#include "imap/Imap.h"
#include "imap/host/ImapGamepad.h"
#include "kmm/Kmm.h"
#include "plr/backend/PlrBackend.h"
#include "plr/core/PlrContext.h"
#include "plr/core/PlrGuiThread.h"
#include "plr/core/PlrMainWindowCall.h"
#include "plr/guest/PlrHcallDevice.h"
#include "plr/guest/PlrSettingsCalls.h"
#include "plr/window/PlrUi.h"
#include "plr/window/input/PlrInputWindow.h"
#include "utl/Utl.h"
#include "utl/UtlJsonParse.h"
#include "xpl/Xlog.h"
#include "xpl/proc/Xthr.h"

XLOG_MODULE(XLOG_MOD_PLR);

// Guest calls from these slots are queued (gcallPost): QML and the IPC thread never wait for
// the guest.
namespace
{

// The device profile list is an object holding two lists of flat entries (profiles and
// carriers). Some hundreds of entries are real; the limits hold 8192 with room for fields added
// beside the ones shown.
constexpr XjsonLimits kDeviceProfileJsonLimits { 8, 8192 + 64, 8192 * 32 + 1024 };

void sendMaxFps(int fps)
{
    gcallPost("setMaxFps", [fps] { return gcallSetMaxFpsRpc(fps); });
}

void sendVolume(bool mute, int level)
{
    gcallPost("setVolume", [mute, level] { return gcallSetVolumeRpc(mute, level); });
}

void launchActivity(std::string package, std::string activity)
{
    gcallPost("launchActivity", [package = std::move(package), activity = std::move(activity)] {
        return gcallLaunchActivityRpc(package, activity);
    });
}

// The render library's slot, or null while no library is loaded.
template <typename Slot> Slot renderSlot(Slot GrApi::*slot)
{
    GrApi* api = grGetApi();
    return api ? api->*slot : nullptr;
}

// Stores the eco-mode frame rate. When the file does not take it, the change is dropped (the
// stored rate stays the rate in use) and the user is told: false.
bool storeEcoModeFps(int fps)
{
    // The rate alone is written: what else is staged is not the eco-mode switch's to store.
    const std::string key = confInstancePropKey("eco_mode_max_fps");
    const int err = confCommitUnseenOrDrop({ key }, [&] { return confSetI32(key, fps); });
    if (err != 0) {
        XLOGE("eco-mode frame rate %d not stored, err = %d", fps, err);
        plrCallMainWindow("fTellNotSaved", { err });
        return false;
    }
    return true;
}

// The automatic mode follows the preference of the app in front.
int effectiveGamepadMode(int mode)
{
    return mode == kPlrNativeGamepadAutomatic ? int(plrCtx().shared.nativeGamepadMode) : mode;
}

} // namespace

// ---- Orientation and the window --------------------------------------------------------

void PlrBackend::onRotateClicked()
{
    int orientation = plrCtx().shared.orientation == 0 ? 1 : 0;
    plrApplyOrientation(orientation);
    XLOGD("Orientation : %d", orientation & 1);
    gcallPost(__func__, [orientation] { return gcallSetPreferredOrientationRpc(orientation & 1); });
}

void PlrBackend::shake()
{
    imapShake();
    xthrStart("plr-shake", plrShakeWindow).detach();
}

void PlrBackend::setMouseCursor(const QString& cursorStyle)
{
    plrSetCustomMouseCursor(cursorStyle.toStdString());
}

// ---- Render library ----------------------------------------------------------------------

QString PlrBackend::getGraphicsRendererName()
{
    auto name = renderSlot(&GrApi::rendererName);
    return name ? QString::fromUtf8(name()) : QString();
}

int PlrBackend::getPgaIsHwAstcSupported()
{
    auto supported = renderSlot(&GrApi::isHwAstcSupported);
    return supported && supported() ? 1 : 0;
}

void PlrBackend::setPgaAstcConfig(const QString& astcDecoding)
{
    if (auto setMode = renderSlot(&GrApi::setAstcDecodingMode))
        setMode(astcDecoding.toLocal8Bit().constData());
}

void PlrBackend::enableFpsDisplay(bool enable)
{
    if (auto show = renderSlot(&GrApi::enableFpsDisplay))
        show(enable);
    confSetInstanceBool("enable_fps_display", enable);
}

void PlrBackend::enableVsync(bool enable)
{
    if (auto vsync = renderSlot(&GrApi::enableVsync))
        vsync(enable);
    confSetInstanceBool("enable_vsync", enable);
}

bool PlrBackend::isGraphicsEngineSupported(const QString& vmName, const QString& graphicsEngine)
{
    auto image = utlFindImageForInstance(vmName.toStdString());
    if (image == utlAndroidImages().end())
        return false;
    const std::vector<std::string>& engines = image->supportedGraphicsEngines;
    return std::find(engines.begin(), engines.end(), graphicsEngine.toStdString()) != engines.end();
}

// ---- Frame rates and eco mode ----------------------------------------------------------

void PlrBackend::enableHighFps(bool enable)
{
    confSetInstanceBool("enable_high_fps", enable);
}

void PlrBackend::setMaxFps(int fps)
{
    confSetInstanceI32("max_fps", fps);
    sendMaxFps(fps);
}

bool PlrBackend::setEcoModeMaxFps(int ecoModeFps)
{
    const bool stored = storeEcoModeFps(ecoModeFps);
    sendMaxFps(confGetInstanceI32("eco_mode_max_fps"));
    return stored;
}

int PlrBackend::getEcoModeMaxFps()
{
    return confGetInstanceI32("eco_mode_max_fps");
}

// Eco mode mutes the guest only when it was not muted already, and unmutes only a guest it
// muted itself: a user who muted before eco mode stays muted after it.
bool PlrBackend::enableEcoMode(bool enable, int fps)
{
    PlrMainContext& ctx = plrCtx();
    bool stored = true;
    if (enable) {
        if (!ctx.shared.muted) {
            sendVolume(true, ctx.shared.volume);
            ctx.gui.ecoModeMutedGuest = true;
        }
        stored = storeEcoModeFps(fps);
        sendMaxFps(confGetInstanceI32("eco_mode_max_fps"));
    } else {
        if (ctx.gui.ecoModeMutedGuest && ctx.shared.muted)
            sendVolume(false, ctx.shared.volume);
        ctx.gui.ecoModeMutedGuest = false;
        sendMaxFps(confGetInstanceI32("max_fps"));
    }
    ctx.gui.ecoModeEnabled = enable;
    return stored;
}

// ---- Guest settings ----------------------------------------------------------------------

void PlrBackend::enableAdbAccess(bool enable)
{
    plrCtx().shared.adbAccessEnabled = enable;
    gcallPost(__func__, [enable] { return gcallEnableAdbRpc(enable); });
}

void PlrBackend::setEnableRootAccess(bool enable)
{
    plrAskRootAccess(enable);
}

bool PlrBackend::getRootAccessEnabled()
{
    return confGetBool("wyr.feature.rooting");
}

void PlrBackend::setEnableInputDebugging(bool showTouchPoints, bool showPointerLocation)
{
    PlrMainContext& ctx = plrCtx();
    ctx.shared.showTouchPoints = showTouchPoints;
    ctx.shared.showPointerLocation = showPointerLocation;
    gcallPost(__func__, [showTouchPoints, showPointerLocation] {
        return gcallEnableInputDebuggingRpc(showTouchPoints, showPointerLocation);
    });
}

bool PlrBackend::getShowGuestTouchPoints()
{
    return plrCtx().shared.showTouchPoints;
}

bool PlrBackend::getShowGuestPointerLocation()
{
    return plrCtx().shared.showPointerLocation;
}

void PlrBackend::setPlayerLocale(const QString& locale)
{
    PlrMainContext& ctx = plrCtx();
    {
        std::lock_guard lock(ctx.locked.stateLock);
        ctx.locked.playerLocale = locale;
    }
    gcallPost(__func__, [text = locale.toStdString()] { return gcallSetLocaleRpc(text); });
}

void PlrBackend::clearAppData(const QString& packageList)
{
    gcallPost(__func__, [list = packageList.toStdString()] { return gcallClearAppDataRpc(list); });
}

// ---- Device profile ----------------------------------------------------------------------

void PlrBackend::setDeviceProfile(const QString& pcode, const QString& caSelector)
{
    plrAskDeviceProfile(pcode.toStdString(), caSelector.toStdString());
}

void PlrBackend::getDeviceProfileList()
{
    if (cldGetDeviceProfileListAsync(plrOnDeviceProfileListReply) != 0)
        plrOnDeviceProfileListReply(-1, QByteArray());
}

void plrOnDeviceProfileListReply(int status, const QByteArray& body)
{
    if (status != 0) {
        XLOGE("device profile list: request failed, status %d", status);
        plrCallSettingsPage("deviceProfile", "fDeviceProfileReceiveFailed", {});
        return;
    }
    // The page parses the answer again: one that does not fit is not handed to it either.
    const QJsonDocument document
        = utlJsonParseWithin(body, kDeviceProfileJsonLimits, kXlogModule, "device profile list");
    if (!document.isObject() || !document.object().value(QStringLiteral("success")).toBool()) {
        XLOGE("device profile list: the cloud reported no success");
        plrCallSettingsPage("deviceProfile", "fDeviceProfileReceiveFailed", {});
        return;
    }
    plrCallSettingsPage("deviceProfile", "fSetDeviceProfile", { QString::fromUtf8(body) });
}

// ---- App launches ------------------------------------------------------------------------

void PlrBackend::launchApp(std::string pkgName, std::string activity)
{
    launchActivity(std::move(pkgName), std::move(activity));
}

void PlrBackend::openLocationProvider()
{
    launchActivity("com.location.provider", "com.location.provider.MapsActivity");
}

void PlrBackend::openMediaManager()
{
    launchActivity("com.tallowmers.filemanager", "com.tallowmers.filemanager.MainActivity");
}

// ---- Key mapping and gamepads ------------------------------------------------------------

void PlrBackend::setKeyMappingState(bool enable)
{
    imapSetResumeState(enable ? IMAP_STATE_MAPPING : IMAP_STATE_PASS_THROUGH);
    kmmSetKeyMappingEnabled(enable);
}

bool PlrBackend::toggleKeymappingState()
{
    const bool enabled = kmmIsKeyMappingEnabled();
    imapSetState(enabled ? IMAP_STATE_PASS_THROUGH : IMAP_STATE_MAPPING);
    kmmSetKeyMappingEnabled(!enabled);
    return !enabled;
}

void PlrBackend::plrGamepadDetectionToggle(bool enable)
{
    ImapGamepadEnableDetection(enable);
    const int mode = effectiveGamepadMode(confGetI32("wyr.enable_native_gamepad"));
    if (enable)
        ImapSetGamepadMode(mode);
}

void PlrBackend::plrSetNativeGamepadMode(int nativeGamepadMode)
{
    const int mode = effectiveGamepadMode(nativeGamepadMode);
    if (confGetBool("wyr.enable_gamepad_detection"))
        ImapSetGamepadMode(mode);
}
