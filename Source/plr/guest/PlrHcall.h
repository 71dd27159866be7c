// The front end's reactions to guest-to-host calls, and the sink that hands them to the
// guest-call service.
#pragma once

#include <cstdint>
#include <string>

#include "hcall/Hcall.h"

// The player's reactions as the guest-call service's sink; handed in before the service starts.
HcallSink plrHcallSink();

// Device-callback thread, messaging-device lock held: these never send to the guest and
// never wait for the GUI thread.

// Writes the guest's property text with its NUL into data (len bytes usable) and its size
// into length; 27 with only length set when len is too small, else 0.
int32_t plrGetPropsHcall(char* data, int32_t len, int32_t& length);
// Fills all tzlen bytes of tzbuf with the host's time-zone id and NUL padding.
void plrGetTimeZoneHcall(char* tzbuf, int32_t tzlen);
// Game-rule test before a launch; false after the rule's popup. Defined with the front end's
// other launch checks (it also serves player requests and the command line).
bool plrIsAppLaunchAllowed(const std::string& package);
// Only posts to the GUI thread.
void plrOnCursorLocationChangedHcall(int32_t x, int32_t y);

// Guest-call worker thread: may send to the guest and post to the GUI thread.
void plrLaunchQyvHcall();
void plrOnActivityDisplayedHcall(const std::string& package, const std::string& activity);
// Makes the key mapping of the app in front active (when the player is ready), for an app the
// guest showed before the input mapper started. A display reported meanwhile activates its own
// package; the one in front at the end is active whichever comes last. Any thread.
void plrActivatePackageInFront();
void plrOnAppInstalledHcall(const std::string& package, const std::string& activity,
    const std::string& appLabel, int32_t versionCode, const std::string& versionName,
    const std::string& iconFileName, const std::string& source, bool isUpdate);
void plrOnAppUninstalledHcall(const std::string& package);
void plrSyncInstalledAppsHcall(const std::string& jsonData);
void plrCreateDesktopShortcutHcall(const std::string& package);
void plrCreateDesktopShortcut(
    const std::string& package, const std::string& appName, const std::string& iconFileName);
// The folder the desktop links are written to (the user's desktop). Any thread.
std::string plrDesktopLinkFolder();
void plrOnGoogleLoginCompletedHcall(const std::string& emailId);
void plrGoogleAccountListUpdatedHcall(const std::string& emailId, int32_t action);
void plrInitInputDebuggingStatusHcall(bool showTouches, bool showPointerLocation);
void plrOnImeChangedHcall(const std::string& imeName);
void plrInitVolume(bool mute, int32_t volume, int32_t maxVolume);
void plrOnOrientationChangedHcall(int32_t orientation);
void plrOnTextEditModeChangedHcall(bool isTextEditMode);
void plrOnScreenshotSavedHcall(const std::string& filename);
void plrExportFilesHcall(const std::string& folder);
void plrStartImportFilesHcall();
void plrSetClipboardTextHcall(const std::string& text);
void plrOnVolumeChangedHcall(bool mute, int32_t volume);
void plrSetAppConfigDbParamsHcall(const std::string& package, bool macrosDisabled, bool showFeedbackPopup,
    const std::string& mouseCursorStyle, bool nativeGamepad);
void plrOnSetDeviceProfileCompletedHcall(int32_t status);
void plrOnSetLocaleCompletedHcall(int32_t status);
void plrOnRootDeviceCompletedHcall(int32_t status);
void plrOnEnableInputDebuggingCompletedHcall(int32_t status);
void plrOnInstallApkCompletedHcall(int32_t status, const std::string& apkFileName);
void plrOnEnableAdbCompletedHcall(int32_t status);
void plrOnClearAppDataCompletedHcall(int32_t status);
void plrOnImportFilesCompletedHcall(int32_t status, const std::string& folder);

// GUI thread: lays the display out twice, the first time one unit narrower, so the surface the
// key-mapping overlay draws on is placed afresh.
void plrForceRelayout();
