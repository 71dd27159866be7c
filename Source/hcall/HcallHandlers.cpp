// The guest-to-host call handlers: answered on the spot, only logged, or queued for the worker.
#include <chrono>
#include <string>

#include "cld/Cld.h"
#include "conf/Conf.h"
#include "hcall/HcallHandlers.h"
#include "plr/PlrHcall.h"
#include "xpl/Xlog.h"

// Carries out guest calls whose arguments are already decoded. Each handler logs its call first,
// then answers directly, stops at the log line, or hands the work to the guest-call worker through
// hcallQueueTask. The worker is a single thread, so queued work reaches the player in the order
// the guest called, while direct handlers run on the calling thread and may overtake it. For a
// queued call the returned 0 means only that the call was received, not that the work is done.
// String arguments must be non-null and NUL-terminated, since they are printed with %s or copied
// into std::string.
XLOG_MODULE(XLOG_MOD_HCALL);

// Queued handlers capture their string arguments as std::string: the request area they
// point into is reused by the guest's next request before the worker runs the task.

int32_t hcallGetPropsClbk(char* data, int32_t len, int32_t& length)
{
    XLOGI("%s : len = %d", __func__, len);
    // Goes out before the properties are fetched, so it does not depend on how that ends.
    cldSendEngineBootStats("kernel_boot_complete", "");
    // Not queued, because data and length are the caller's storage and have to be filled by the
    // time this returns.
    return plrGetPropsHcall(data, len, length);
}

int32_t hcallInitInputDebuggingStatusClbk(bool showTouches, bool showPointerLocation)
{
    XLOGI("%s : showTouches = %d showPointerLocation = %d", __func__, showTouches, showPointerLocation);
    // Only plain values are captured, so [=] copies them and the task keeps no tie to this call's
    // frame.
    hcallQueueTask([=] { plrInitInputDebuggingStatusHcall(showTouches, showPointerLocation); });
    return 0;
}

int32_t hcallInitImeStatusClbk(const char* imeName)
{
    XLOGI("%s : imeName = %s", __func__, imeName);
    // Ends in the same player function as hcallOnImeChangedClbk, so the first report of the input
    // method is treated just like a later change.
    hcallQueueTask([imeName = std::string(imeName)] { plrOnImeChangedHcall(imeName); });
    return 0;
}

// The maximum is passed on only here; hcallOnVolumeChangedClbk carries just mute and volume.
int32_t hcallInitVolumeClbk(bool mute, int32_t volume, int32_t maxVolume)
{
    XLOGI("%s : mute = %d, volume = %d, maxVolume = %d", __func__, mute, volume, maxVolume);
    hcallQueueTask([=] { plrInitVolume(mute, volume, maxVolume); });
    return 0;
}

// Runs on the calling thread, since both outputs live in the caller's storage.
int32_t hcallGetTimeInfoClbk(int64_t& msecs, char* tzbuf, int32_t tzlen)
{
    XLOGI("%s : tzlen = %d", __func__, tzlen);
    // The zone is fetched before the clock is read, so a slow lookup does not make msecs stale.
    plrGetTimeZoneHcall(tzbuf, tzlen);
    // Whole milliseconds since the Unix epoch in UTC; the cast cuts off the rest, so 1.2349 s
    // would give 1234.
    msecs = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now().time_since_epoch())
                .count();
    // The field need not hold a NUL when the guest gave too little room: print only its bytes.
    XLOGI("tzbuf = %.*s, msecsUTCFromEpoch = %ld", tzlen, tzbuf ? tzbuf : "", static_cast<long>(msecs));
    return 0;
}

int32_t hcallSyncInstalledAppsClbk(const char* jsonData)
{
    XLOGI("%s : jsonData = %s", __func__, jsonData);
    // The JSON is passed on unparsed; this layer does not look into it.
    hcallQueueTask([jsonData = std::string(jsonData)] { plrSyncInstalledAppsHcall(jsonData); });
    return 0;
}

int32_t hcallOnOrientationChangedClbk(int32_t orientation)
{
    XLOGI("%s : orientation = %d", __func__, orientation);
    // Two quick turns of the screen reach the player in the order they happened, because tasks run
    // one at a time.
    hcallQueueTask([=] { plrOnOrientationChangedHcall(orientation); });
    return 0;
}

int32_t hcallOnImeChangedClbk(const char* imeName)
{
    XLOGI("%s : imeName = %s", __func__, imeName);
    hcallQueueTask([imeName = std::string(imeName)] { plrOnImeChangedHcall(imeName); });
    return 0;
}

int32_t hcallOnTextEditModeChangedClbk(bool isTextEditMode)
{
    XLOGI("%s : isTextEditMode = %d", __func__, isTextEditMode);
    hcallQueueTask([=] { plrOnTextEditModeChangedHcall(isTextEditMode); });
    return 0;
}

int32_t hcallOnActivityDisplayedClbk(const char* package, const char* activity)
{
    XLOGI("%s : package = %s activity = %s", __func__, package, activity);
    // Both strings are copied when the lambda is built, that is, before this handler returns.
    hcallQueueTask([package = std::string(package), activity = std::string(activity)] {
        plrOnActivityDisplayedHcall(package, activity);
    });
    return 0;
}

int32_t hcallOnScreenshotSavedClbk(const char* filename)
{
    XLOGI("%s : filename = %s", __func__, filename);
    hcallQueueTask([filename = std::string(filename)] { plrOnScreenshotSavedHcall(filename); });
    return 0;
}

// Ends at the log line: nothing is queued, so the string needs no copy.
int32_t hcallOnLocaleChangedClbk(const char* locale)
{
    XLOGI("%s : locale = %s", __func__, locale);
    return 0;
}

int32_t hcallOnAppInstalledClbk(const char* package, const char* activity, const char* appLabel,
    int32_t versionCode, const char* versionName, const char* iconFileName, const char* source, bool isUpdate)
{
    XLOGI("%s : package = %s activity = %s, appLabel = %s, versionCode = %d, versionName = %s, iconFileName "
          "= %s, "
          "source = %s, isUpdate = %d",
        __func__, package, activity, appLabel, versionCode, versionName, iconFileName, source, isUpdate);
    // The numbers and flags are captured by value next to the string copies. Install reaction and
    // desktop link share one task: as two tasks, other guest work could run between them, or the
    // second could be refused by a full queue.
    hcallQueueTask([package = std::string(package), activity = std::string(activity),
                       appLabel = std::string(appLabel), versionCode, versionName = std::string(versionName),
                       iconFileName = std::string(iconFileName), source = std::string(source), isUpdate] {
        plrOnAppInstalledHcall(
            package, activity, appLabel, versionCode, versionName, iconFileName, source, isUpdate);
        // Only after the install reaction has put the app (and its icon) into the app cache.
        if (!isUpdate && confGetBool("wyr.create_desktop_shortcuts"))
            plrCreateDesktopShortcut(package, appLabel, iconFileName);
    });
    return 0;
}

int32_t hcallOnAppUninstalledClbk(const char* package)
{
    XLOGI("%s : package = %s", __func__, package);
    // Shares the queue with hcallOnAppInstalledClbk, so an install followed by an uninstall of the
    // same package is handled in that order.
    hcallQueueTask([package = std::string(package)] { plrOnAppUninstalledHcall(package); });
    return 0;
}

int32_t hcallExportFilesClbk(const char* folder)
{
    XLOGI("%s : folder = %s", __func__, folder);
    hcallQueueTask([folder = std::string(folder)] { plrExportFilesHcall(folder); });
    return 0;
}

int32_t hcallStartImportFilesClbk()
{
    XLOGI("%s called", __func__);
    hcallQueueTask([] { plrStartImportFilesHcall(); });
    return 0;
}

int32_t hcallSetClipboardTextClbk(const char* text)
{
    XLOGI("%s : is called", __func__); // the guest's clipboard text stays out of the log
    // The task owns the only copy made here, and it is dropped with the task.
    hcallQueueTask([text = std::string(text)] { plrSetClipboardTextHcall(text); });
    return 0;
}

int32_t hcallOnVolumeChangedClbk(bool mute, int32_t volume)
{
    XLOGI("%s : mute = %d, volume = %d", __func__, mute, volume);
    hcallQueueTask([=] { plrOnVolumeChangedHcall(mute, volume); });
    return 0;
}

int32_t hcallOnGoogleLoginCompletedClbk(const char* emailId)
{
    // The log gets the masked form, while the task below gets the full address. The masked string
    // is a temporary, so its c_str() is good only within this statement.
    XLOGI("%s : emailId = %s", __func__, cldMaskForLog(emailId).c_str());
    hcallQueueTask([emailId = std::string(emailId)] { plrOnGoogleLoginCompletedHcall(emailId); });
    return 0;
}

int32_t hcallOnTallowmersLoginCompletedClbk(const char* emailId)
{
    XLOGI("%s : emailId = %s", __func__, cldMaskForLog(emailId).c_str());
    // Goes to the cld statistics rather than to a plr function, unlike the Google login above.
    hcallQueueTask([emailId = std::string(emailId)] { cldSendTallowmersLoginCompletedStats(emailId); });
    return 0;
}

int32_t hcallSetAppConfigDbParamsClbk(const char* package, bool macrosDisabled, bool showFeedbackPopup,
    const char* mouseCursorStyle, bool nativeGamepad)
{
    XLOGI("%s : package = %s, macrosDisabled = %d, showFeedbackPopup = %d, mouseCursorStyle = %s, "
          "nativeGamepad = %d",
        __func__, package, macrosDisabled, showFeedbackPopup, mouseCursorStyle, nativeGamepad);
    // The names inside the lambda are the captured copies, not the parameters, so the pointers are
    // not touched once the handler has returned.
    hcallQueueTask([package = std::string(package), macrosDisabled, showFeedbackPopup,
                       mouseCursorStyle = std::string(mouseCursorStyle), nativeGamepad] {
        plrSetAppConfigDbParamsHcall(
            package, macrosDisabled, showFeedbackPopup, mouseCursorStyle, nativeGamepad);
    });
    return 0;
}

int32_t hcallGoogleAccountListUpdatedClbk(const char* emailId, int32_t action)
{
    // Only the address is masked; the action number is logged as it came.
    XLOGI("%s : emailId = %s, action = %d", __func__, cldMaskForLog(emailId).c_str(), action);
    hcallQueueTask(
        [emailId = std::string(emailId), action] { plrGoogleAccountListUpdatedHcall(emailId, action); });
    return 0;
}

// Returns the verdict itself instead of a status, so it cannot be queued: the guest needs the
// answer in this very call.
bool hcallIsAppLaunchAllowedClbk(const char* package)
{
    XLOGI("%s : package = %s", __func__, package);
    return plrIsAppLaunchAllowed(package);
}

int32_t hcallOnCursorLocationChangedClbk(int32_t x, int32_t y)
{
    XLOGI("%s : x = %d, y = %d", __func__, x, y);
    // Called directly, so cursor moves take no place in the bounded task queue, but they are not
    // ordered against the queued calls either.
    plrOnCursorLocationChangedHcall(x, y);
    return 0;
}

int32_t hcallOpenUrlClbk(const char* url)
{
    XLOGI("%s : url = %s", __func__, url);
    // The address is checked on the worker, inside hcallOpenWebUrl. The guest therefore gets 0
    // even for one that is refused later, such as an address with the scheme file.
    hcallQueueTask([url = std::string(url)] { hcallOpenWebUrl(url); });
    return 0;
}

int32_t hcallCreateDesktopShortcutClbk(const char* package)
{
    XLOGI("%s : package = %s", __func__, package);
    // Only the package is known here, whereas the link made after an install is given the label
    // and icon file name too.
    hcallQueueTask([package = std::string(package)] { plrCreateDesktopShortcutHcall(package); });
    return 0;
}

// Uses the save queue instead of a task of its own: three calls in a row before the worker gets to
// them leave one remembered value, the last, and one queued save.
int32_t hcallSetGoogleAdIdClbk(const char* googleAdId)
{
    XLOGI("%s : googleAdId = %s", __func__, cldMaskForLog(googleAdId).c_str());
    // A commit writes the file under a cross-process mutex: not under the device lock.
    hcallQueueInstanceSave("android_google_ad_id", googleAdId);
    return 0;
}

int32_t hcallLaunchQyvClbk()
{
    XLOGI("%s called", __func__);
    // Reads the registry and starts a program: not under the device lock.
    hcallQueueTask([] { plrLaunchQyvHcall(); });
    return 0;
}

int32_t hcallOnSetDeviceProfileCompletedClbk(int32_t status)
{
    XLOGI("%s : status = %d", __func__, status);
    // The status is handed on as received; this layer gives its values no meaning. The same holds
    // for the other handlers that report a completion.
    hcallQueueTask([=] { plrOnSetDeviceProfileCompletedHcall(status); });
    return 0;
}

int32_t hcallOnSetLocaleCompletedClbk(int32_t status)
{
    XLOGI("%s : status = %d", __func__, status);
    hcallQueueTask([=] { plrOnSetLocaleCompletedHcall(status); });
    return 0;
}

int32_t hcallOnRootDeviceCompletedClbk(int32_t status)
{
    XLOGI("%s : status = %d", __func__, status);
    hcallQueueTask([=] { plrOnRootDeviceCompletedHcall(status); });
    return 0;
}

int32_t hcallOnEnableInputDebuggingCompletedClbk(int32_t status)
{
    XLOGI("%s : status = %d", __func__, status);
    hcallQueueTask([=] { plrOnEnableInputDebuggingCompletedHcall(status); });
    return 0;
}

int32_t hcallOnInstallApkCompletedClbk(int32_t status, const char* apkFileName)
{
    XLOGI("%s : status = %d, apkFileName = %s", __func__, status, apkFileName);
    // The number is copied as it is, the file name into a string of the task's own.
    hcallQueueTask([status, apkFileName = std::string(apkFileName)] {
        plrOnInstallApkCompletedHcall(status, apkFileName);
    });
    return 0;
}

// The status goes no further than the log; no player function hears of it.
int32_t hcallOnUninstallAppCompletedClbk(int32_t status)
{
    XLOGI("%s : status = %d", __func__, status);
    return 0;
}

// Log only, like hcallOnUninstallAppCompletedClbk.
int32_t hcallOnLaunchActivityCompletedClbk(int32_t status)
{
    XLOGI("%s : status = %d", __func__, status);
    return 0;
}

int32_t hcallOnEnableAdbCompletedClbk(int32_t status)
{
    XLOGI("%s : status = %d", __func__, status);
    hcallQueueTask([=] { plrOnEnableAdbCompletedHcall(status); });
    return 0;
}

int32_t hcallOnClearAppDataCompletedClbk(int32_t status)
{
    XLOGI("%s : status = %d", __func__, status);
    // Queued like the other completions, so it cannot overtake work from earlier guest calls that
    // still waits.
    hcallQueueTask([=] { plrOnClearAppDataCompletedHcall(status); });
    return 0;
}

int32_t hcallOnImportFilesCompletedClbk(int32_t status, const char* folder)
{
    XLOGI("%s : status = %d folder = %s", __func__, status, folder);
    // The folder is copied before the request area can be reused; the guest has its 0 whether or
    // not the task has run.
    hcallQueueTask(
        [status, folder = std::string(folder)] { plrOnImportFilesCompletedHcall(status, folder); });
    return 0;
}
