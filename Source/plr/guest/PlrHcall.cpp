// The front end's reactions to the guest's device-thread calls (properties, time zone, cursor),
// to the results of the settings the user changed, and to the guest's volume and input state.
#include <QDateTime>
#include <QGuiApplication>
#include <QInputMethod>
#include <QTimeZone>

#include <atomic>
#include <cstring>

#include "cld/Cld.h"
#include "conf/Conf.h"
#include "imap/Imap.h"
#include "kmm/Kmm.h"
#include "plr/core/PlrContext.h"
#include "plr/core/PlrGuiThread.h"
#include "plr/core/PlrMainWindowCall.h"
#include "plr/guest/PlrHcall.h"
#include "plr/guest/PlrHcallDevice.h"
#include "plr/guest/PlrHcallFrontEnd.h"
#include "plr/guest/PlrHcallInternal.h"
#include "plr/guest/PlrHcallTakeBack.h"
#include "plr/guest/PlrSettingsCalls.h"
#include "utl/UtlSafeNames.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_PLR);

namespace
{

// The time zone the guest gets when its buffer cannot take the host's id.
constexpr char kDefaultTimeZone[] = "Asia/Calcutta";
constexpr char kLatinImePrefix[] = "com.android.inputmethod.latin";
// The locale of the player's own texts, which it shows while no translation is loaded.
constexpr char kSourceLocale[] = "en-US";

// The input mapper's states while the guest has a text field focused or not.
constexpr int kImapKeyMapping = 2, kImapHostIme = 3, kImapGuestIme = 4;

// Whether the guest's input method is its Latin keyboard; the guest-call worker's own.
std::atomic<bool> gLatinImeActive { false };

} // namespace

AppcAppInfo plrHcallCachedApp(const std::string& package)
{
    AppcAppInfo app;
    if (AppcInstance* cache = appcGetInstance())
        cache->getApp(package, app);
    return app;
}

bool plrHcallIsPackageName(const char* function, const std::string& package)
{
    if (utlIsAndroidPackageName(package))
        return true;
    XLOGE("%s: refused: not a package name: '%s'", function, package.c_str());
    return false;
}

void plrHcallStoreBool(const char* key, bool value)
{
    int err = confSetBool(key, value);
    if (err == 0)
        err = confCommitKey(key);
    if (err != 0)
        XLOGE("%s: %s not stored, err = %d", __func__, key, err);
}

namespace
{

// The guest took the locale asked last: it is stored (alone, in one write), and the player
// speaks the locale the file then holds. A locale the file did not take is dropped, and the
// guest gets the stored one back. 0, or the commit's failure code.
int storeLocale()
{
    constexpr char kKey[] = "wyr.locale";
    QString asked;
    {
        PlrMainContext& ctx = plrCtx();
        std::lock_guard lock(ctx.locked.stateLock);
        asked = ctx.locked.playerLocale;
    }
    const int err
        = confCommitUnseenOrDrop({ kKey }, [&] { return confSetString(kKey, asked.toStdString()); });
    if (err != 0)
        XLOGE("locale %s not stored, err = %d: the player keeps the stored one", asked.toUtf8().constData(),
            err);
    const QString held = QString::fromStdString(confGetString(kKey));
    if (held != asked) {
        // Without a stored locale the player speaks the language of its own texts.
        plrTakeBackLocale(held.isEmpty() ? QString::fromLatin1(kSourceLocale) : held);
        return err;
    }
    PlrHcallFrontEnd frontEnd = plrHcallGetFrontEnd();
    frontEnd.removeTranslation();
    frontEnd.loadTranslations(asked);
    return 0;
}

} // namespace

// ---- Device-callback thread ------------------------------------------------------------------

int32_t plrGetPropsHcall(char* data, int32_t len, int32_t& length)
{
    int needed = 0;
    int err = confGetInstanceAllConfigs(data, len, &needed);
    length = needed;
    if (err != 0)
        return err;
    // Every answered property request means the guest's user space runs.
    PlrMainContext& ctx = plrCtx();
    std::lock_guard lock(ctx.locked.stateLock);
    if (ctx.locked.state != Stopping) {
        XLOGI("Player state: starting android");
        plrSetState(StartingAndroid);
    }
    return 0;
}

void plrGetTimeZoneHcall(char* tzbuf, int32_t tzlen)
{
    if (!tzbuf || tzlen <= 0)
        return;
    memset(tzbuf, 0, static_cast<size_t>(tzlen));
    const QByteArray id = QDateTime::currentDateTime().timeZone().id();
    const int32_t n = id.size() + 1;
    if (id.isEmpty() || n > tzlen) {
        if (id.isEmpty())
            XLOGW("%s: the host's time zone has no id, returning  default timeZoneID", __func__);
        else
            XLOGW("len = %d is greater than tzlen = %d, returning  default timeZoneID", n, tzlen);
        // Only a whole default: a cut name would be a different (or no) zone.
        if (tzlen >= static_cast<int32_t>(sizeof kDefaultTimeZone))
            memcpy(tzbuf, kDefaultTimeZone, sizeof kDefaultTimeZone);
        else
            XLOGW("%s: tzlen = %d cannot hold the default either: left empty", __func__, tzlen);
        return;
    }
    memcpy(tzbuf, id.constData(), static_cast<size_t>(n));
    XLOGI("tzbuf = %s, len = %d, timeZoneID = %s", tzbuf, n, id.constData());
}

void plrOnCursorLocationChangedHcall(int32_t x, int32_t y)
{
    plrPostToGui([x, y] { plrHcallGetFrontEnd().moveImeCandidateWindow(x, y); });
}

// ---- Results of the settings sent to the guest --------------------------------------------

void plrOnRootDeviceCompletedHcall(int32_t status)
{
    plrOnRootAccessAnswered(status);
}

void plrOnSetDeviceProfileCompletedHcall(int32_t status)
{
    plrOnDeviceProfileAnswered(status);
}

void plrOnClearAppDataCompletedHcall(int32_t status)
{
    plrCallSettingsPage("advanceSetting", "fOnAppDataCleared", { status });
}

void plrOnEnableAdbCompletedHcall(int32_t status)
{
    constexpr char kKey[] = "wyr.enable_adb_access";
    if (plrTakeBackAnswered(PlrTakeBack::Adb)) {
        XLOGI("%s: status %d for the stored adb access given back", __func__, status);
        return;
    }
    // The setting follows what the guest did, never what was only asked; what the file does
    // not take, the guest gives up again and the page shows as stored.
    int err = 0;
    if (status == 0) {
        const bool enabled = plrCtx().shared.adbAccessEnabled;
        err = confCommitUnseenOrDrop({ kKey }, [&] { return confSetBool(kKey, enabled); });
        if (err != 0) {
            XLOGE("%s: %d not stored, err = %d", __func__, int(enabled), err);
            plrTakeBackAdb(confGetBool(kKey));
        }
    }
    plrCallSettingsWindow("fAdvanceSettingChangedClbk", { status, err == 0, err });
}

void plrOnEnableInputDebuggingCompletedHcall(int32_t status)
{
    // Input debugging is no setting of the file.
    plrCallSettingsWindow("fAdvanceSettingChangedClbk", { status, true, 0 });
}

void plrInitInputDebuggingStatusHcall(bool showTouches, bool showPointerLocation)
{
    PlrMainContext& ctx = plrCtx();
    ctx.shared.showTouchPoints = showTouches;
    ctx.shared.showPointerLocation = showPointerLocation;
}

void plrOnSetLocaleCompletedHcall(int32_t status)
{
    if (plrTakeBackAnswered(PlrTakeBack::Locale)) {
        XLOGI("%s: status %d for the stored locale given back", __func__, status);
        return;
    }
    int err = 0;
    if (status != 0) {
        // A locale staged for the request (the launcher's) goes with it; nothing else staged does.
        XLOGI("Locale refused by the guest (status %d): the stored one stays", status);
        confDiscardKey("wyr.locale");
    } else {
        err = storeLocale();
    }
    plrCallSettingsWindow("fReloadSettingComboboxes");
    plrCallSettingsWindow("fPreferenceSettingChangedClbk", { status, err == 0, err });
}

// ---- Volume --------------------------------------------------------------------------------

void plrInitVolume(bool mute, int32_t volume, int32_t maxVolume)
{
    XLOGI("%s: mute: %d, volume: %d, maxVolume: %d", "plrInitVolume", mute, volume, maxVolume);
    // The volume steps start from this level until the guest reports another.
    PlrMainContext& ctx = plrCtx();
    ctx.shared.maxVolume = maxVolume;
    ctx.shared.muted = mute;
    ctx.shared.volume = volume;
    plrCallMainWindowChild("sidebar", "fInitVolume", { mute, volume, maxVolume });
}

void plrOnVolumeChangedHcall(bool mute, int32_t volume)
{
    PlrMainContext& ctx = plrCtx();
    ctx.shared.muted = mute;
    ctx.shared.volume = volume;
    plrCallMainWindowChild("sidebar", "fVolumeChangedCb", { mute, volume });
    // Unmuting one instance ends the mute-all-instances mode.
    if (!mute && confGetBool("wyr.mute_all_instances"))
        plrHcallStoreBool("wyr.mute_all_instances", false);
}

// ---- Input ---------------------------------------------------------------------------------

void plrOnImeChangedHcall(const std::string& imeName)
{
    gLatinImeActive = imeName.rfind(kLatinImePrefix, 0) == 0;
}

void plrOnTextEditModeChangedHcall(bool isTextEditMode)
{
    int state = kImapKeyMapping;
    if (isTextEditMode)
        state = gLatinImeActive ? kImapHostIme : kImapGuestIme;
    imapSetState(state);
    // The input window answers the input method by the mapper's state: it asks again.
    plrPostToGui([isTextEditMode] {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QGuiApplication::inputMethod()->update(Qt::ImEnabled);
        kmmOverlayShow(!isTextEditMode);
    });
}

void plrSetClipboardTextHcall(const std::string& text)
{
    const QString value = QString::fromUtf8(text.data(), static_cast<int>(text.size()));
    plrPostToGui([value] { plrHcallGetFrontEnd().setHostClipboardText(value); });
}

void plrSetAppConfigDbParamsHcall(const std::string& package, bool macrosDisabled, bool showFeedbackPopup,
    const std::string& mouseCursorStyle, bool nativeGamepad)
{
    PlrMainContext& ctx = plrCtx();
    ctx.shared.nativeGamepadMode = nativeGamepad ? 1 : 0;
    if (confGetI32("wyr.enable_native_gamepad") == kPlrNativeGamepadAutomatic)
        ImapSetGamepadMode(nativeGamepad ? 1 : 0);
    plrCallMainWindowChild("sidebar", "fUpdateMacroBtnEnabled", { !macrosDisabled });
    AppcAppInfo app = plrHcallCachedApp(package);
    plrCallMainWindowChild("topbar", "fShowFeedbackPopup",
        { QString::fromStdString(package), QString::fromStdString(app.appLabel), showFeedbackPopup });
    // The style is read and the cursor set on the GUI thread, which owns both.
    plrPostToGui([mouseCursorStyle] {
        plrCtx().gui.cursorStyle = mouseCursorStyle;
        plrHcallGetFrontEnd().setCustomMouseCursor(mouseCursorStyle);
    });
}

// ---- Orientation ---------------------------------------------------------------------------

void plrOnOrientationChangedHcall(int32_t orientation)
{
    static std::atomic<bool> statSent { false };
    if (!statSent.exchange(true))
        cldSendEngineBootStats("orientation_changed_hcall_received", "");
    // The window is turned on the GUI thread, which owns it.
    if (orientation != plrCtx().shared.orientation)
        plrPostToGui([orientation] { plrHcallGetFrontEnd().applyOrientation(orientation); });
}
