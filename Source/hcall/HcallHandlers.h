// The handlers of the 38 guest-to-host calls and the guest-call task queue they use.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Every handler runs on the device-callback thread with the messaging device's lock held.
// Strings point at NUL-terminated text inside the request area, which the next request
// reuses: a handler that needs one later copies it before it returns. Handlers that do
// more than a short lock-safe step queue their work and answer 0 at once.

// Queues work for the guest-call worker; tasks run one at a time in the order queued. False
// (logged) when HCALL_QUEUE_MAX tasks wait already or the service is stopped.
bool hcallQueueTask(std::function<void()> task);
// Saves an instance key for the guest: the value is remembered at once and one queued task
// stages every remembered value and commits them together, so a guest that repeats a call
// costs one commit, not one per call, and a stop that discards staged settings in between
// does not lose it.
void hcallQueueInstanceSave(const std::string& key, const std::string& value);
// Opens an http or https URL with the desktop's default handler; any other text is refused
// (logged). Through the opener below; false when refused or not opened.
bool hcallOpenWebUrl(const std::string& text);

// data is the props area, len its usable size (never more than the area), length the
// size the text needs including its NUL.
int32_t hcallGetPropsClbk(char* data, int32_t len, int32_t& length);
int32_t hcallInitInputDebuggingStatusClbk(bool showTouches, bool showPointerLocation);
int32_t hcallInitImeStatusClbk(const char* imeName);
int32_t hcallInitVolumeClbk(bool mute, int32_t volume, int32_t maxVolume);
// tzbuf holds tzlen bytes (never more than the area).
int32_t hcallGetTimeInfoClbk(int64_t& msecs, char* tzbuf, int32_t tzlen);
int32_t hcallSyncInstalledAppsClbk(const char* jsonData);
int32_t hcallOnOrientationChangedClbk(int32_t orientation);
int32_t hcallOnImeChangedClbk(const char* imeName);
int32_t hcallOnTextEditModeChangedClbk(bool isTextEditMode);
int32_t hcallOnActivityDisplayedClbk(const char* package, const char* activity);
int32_t hcallOnScreenshotSavedClbk(const char* filename);
int32_t hcallOnLocaleChangedClbk(const char* locale);
int32_t hcallOnAppInstalledClbk(const char* package, const char* activity, const char* appLabel,
    int32_t versionCode, const char* versionName, const char* iconFileName, const char* source,
    bool isUpdate);
int32_t hcallOnAppUninstalledClbk(const char* package);
int32_t hcallExportFilesClbk(const char* folder);
int32_t hcallStartImportFilesClbk();
int32_t hcallSetClipboardTextClbk(const char* text);
int32_t hcallOnVolumeChangedClbk(bool mute, int32_t volume);
int32_t hcallOnGoogleLoginCompletedClbk(const char* emailId);
int32_t hcallOnTallowmersLoginCompletedClbk(const char* emailId);
int32_t hcallSetAppConfigDbParamsClbk(const char* package, bool macrosDisabled, bool showFeedbackPopup,
    const char* mouseCursorStyle, bool nativeGamepad);
int32_t hcallGoogleAccountListUpdatedClbk(const char* emailId, int32_t action);
bool hcallIsAppLaunchAllowedClbk(const char* package);
int32_t hcallOnCursorLocationChangedClbk(int32_t x, int32_t y);
int32_t hcallOpenUrlClbk(const char* url);
int32_t hcallCreateDesktopShortcutClbk(const char* package);
int32_t hcallSetGoogleAdIdClbk(const char* googleAdId);
int32_t hcallLaunchQyvClbk();
int32_t hcallOnSetDeviceProfileCompletedClbk(int32_t status);
int32_t hcallOnSetLocaleCompletedClbk(int32_t status);
int32_t hcallOnRootDeviceCompletedClbk(int32_t status);
int32_t hcallOnEnableInputDebuggingCompletedClbk(int32_t status);
int32_t hcallOnInstallApkCompletedClbk(int32_t status, const char* apkFileName);
int32_t hcallOnUninstallAppCompletedClbk(int32_t status);
int32_t hcallOnLaunchActivityCompletedClbk(int32_t status);
int32_t hcallOnEnableAdbCompletedClbk(int32_t status);
int32_t hcallOnClearAppDataCompletedClbk(int32_t status);
int32_t hcallOnImportFilesCompletedClbk(int32_t status, const char* folder);
