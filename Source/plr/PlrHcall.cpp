// The front end's reactions to guest calls until the front end exists: each only logs that it
// was reached; the guest's property request is already answered from the configuration.
#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>

#include <cstring>

#include "conf/Conf.h"
#include "plr/PlrContext.h"
#include "plr/PlrHcall.h"
#include "xpl/Xlog.h"

// Answers guest calls where there is no front end to act on them. The property request does real
// work: it fills the guest's buffer from the instance's configuration and, on success, moves the
// player to StartingAndroid under the state lock. The time zone request hands back a cleared
// buffer. The remaining calls log their name at debug level and drop their arguments.
XLOG_MODULE(XLOG_MOD_PLR);

namespace {

// Callers pass their own __func__, so the log line names the guest call that was reached and not
// this helper.
void plrNotInThisBuild(const char* function)
{
    XLOGD("%s: no front end in this build", function);
}

} // namespace

int32_t plrGetPropsHcall(char* data, int32_t len, int32_t& length)
{
    int needed = 0;
    int err = confGetInstanceAllConfigs(data, len, &needed);
    // Set before the error check, so a failed call also hands the caller the size the
    // configuration reported, or 0 if it reported none.
    length = needed;
    if (err != 0)
        return err;
    // Every answered property request means the guest's user space runs.
    PlrMainContext& ctx = plrCtx();
    // The test and the change share one hold of the lock; otherwise a stop set under the same lock
    // could come between them and be overwritten.
    std::lock_guard lock(ctx.stateLock);
    // Stopping alone is kept. A request that arrives in Ready puts the state back to
    // StartingAndroid.
    if (ctx.state != Stopping) {
        XLOGI("Player state: starting android");
        plrSetState(StartingAndroid);
    }
    return 0;
}

void plrGetTimeZoneHcall(char* tzbuf, int32_t tzlen)
{
    plrNotInThisBuild(__func__);
    // The whole buffer is cleared, so the guest reads an empty string and not leftover bytes. A
    // negative length must not get through: cast to size_t it would become a huge count.
    if (tzlen > 0)
        memset(tzbuf, 0, static_cast<size_t>(tzlen));
}

void plrOnCursorLocationChangedHcall(int32_t x, int32_t y) { plrNotInThisBuild(__func__); }
void plrLaunchQyvHcall() { plrNotInThisBuild(__func__); }
void plrCreateDesktopShortcutHcall(const std::string& package) { plrNotInThisBuild(__func__); }
void plrCreateDesktopShortcut(const std::string& package, const std::string& appName,
                              const std::string& iconFileName)
{
    plrNotInThisBuild(__func__);
}
void plrGoogleAccountListUpdatedHcall(const std::string& emailId, int32_t action) { plrNotInThisBuild(__func__); }
void plrInitInputDebuggingStatusHcall(bool showTouches, bool showPointerLocation) { plrNotInThisBuild(__func__); }
void plrOnImeChangedHcall(const std::string& imeName) { plrNotInThisBuild(__func__); }
void plrInitVolume(bool mute, int32_t volume, int32_t maxVolume) { plrNotInThisBuild(__func__); }
void plrOnTextEditModeChangedHcall(bool isTextEditMode) { plrNotInThisBuild(__func__); }
void plrOnScreenshotSavedHcall(const std::string& filename) { plrNotInThisBuild(__func__); }
void plrExportFilesHcall(const std::string& folder) { plrNotInThisBuild(__func__); }
void plrStartImportFilesHcall() { plrNotInThisBuild(__func__); }
void plrSetClipboardTextHcall(const std::string& text) { plrNotInThisBuild(__func__); }
void plrOnVolumeChangedHcall(bool mute, int32_t volume) { plrNotInThisBuild(__func__); }
void plrSetAppConfigDbParamsHcall(const std::string& package, bool macrosDisabled, bool showFeedbackPopup,
                                  const std::string& mouseCursorStyle, bool nativeGamepad)
{
    plrNotInThisBuild(__func__);
}
void plrOnSetDeviceProfileCompletedHcall(int32_t status) { plrNotInThisBuild(__func__); }
void plrOnSetLocaleCompletedHcall(int32_t status) { plrNotInThisBuild(__func__); }
void plrOnRootDeviceCompletedHcall(int32_t status) { plrNotInThisBuild(__func__); }
void plrOnEnableInputDebuggingCompletedHcall(int32_t status) { plrNotInThisBuild(__func__); }
void plrOnInstallApkCompletedHcall(int32_t status, const std::string& apkFileName) { plrNotInThisBuild(__func__); }
void plrOnEnableAdbCompletedHcall(int32_t status) { plrNotInThisBuild(__func__); }
void plrOnClearAppDataCompletedHcall(int32_t status) { plrNotInThisBuild(__func__); }
void plrOnImportFilesCompletedHcall(int32_t status, const std::string& folder) { plrNotInThisBuild(__func__); }
