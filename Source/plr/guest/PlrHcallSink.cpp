// The player's reactions to the guest's calls, handed to the guest-call service as its sink.
#include "plr/guest/PlrGameRules.h"
#include "plr/guest/PlrHcall.h"

// Builds a fresh table that binds each guest event or request named here to the player function
// handling it. Building it runs none of them and reads no player state; control reaches a handler
// only when the holder of the table calls its entry. The table goes back by value.
HcallSink plrHcallSink()
{
    HcallSink s;
    s.getProps = plrGetPropsHcall;
    s.getTimeZone = plrGetTimeZoneHcall;
    s.isAppLaunchAllowed = plrIsAppLaunchAllowed;
    s.onCursorLocationChanged = plrOnCursorLocationChangedHcall;
    s.initInputDebuggingStatus = plrInitInputDebuggingStatusHcall;
    s.onImeChanged = plrOnImeChangedHcall;
    s.initVolume = plrInitVolume;
    s.syncInstalledApps = plrSyncInstalledAppsHcall;
    s.onOrientationChanged = plrOnOrientationChangedHcall;
    s.onTextEditModeChanged = plrOnTextEditModeChangedHcall;
    s.onActivityDisplayed = plrOnActivityDisplayedHcall;
    s.onScreenshotSaved = plrOnScreenshotSavedHcall;
    s.onAppInstalled = plrOnAppInstalledHcall;
    // Takes package, label and icon name from the caller; if the label or the icon name is empty,
    // both come from the app cache.
    s.createInstalledAppShortcut = plrCreateDesktopShortcut;
    s.onAppUninstalled = plrOnAppUninstalledHcall;
    s.exportFiles = plrExportFilesHcall;
    s.startImportFiles = plrStartImportFilesHcall;
    s.setClipboardText = plrSetClipboardTextHcall;
    s.onVolumeChanged = plrOnVolumeChangedHcall;
    s.onGoogleLoginCompleted = plrOnGoogleLoginCompletedHcall;
    s.setAppConfigDbParams = plrSetAppConfigDbParamsHcall;
    s.googleAccountListUpdated = plrGoogleAccountListUpdatedHcall;
    // Takes the package alone: label and icon name are looked up in the app cache, then passed to
    // the function bound to createInstalledAppShortcut, so both entries share its checks.
    s.createDesktopShortcut = plrCreateDesktopShortcutHcall;
    s.launchQyv = plrLaunchQyvHcall;
    s.onSetDeviceProfileCompleted = plrOnSetDeviceProfileCompletedHcall;
    s.onSetLocaleCompleted = plrOnSetLocaleCompletedHcall;
    s.onRootDeviceCompleted = plrOnRootDeviceCompletedHcall;
    s.onEnableInputDebuggingCompleted = plrOnEnableInputDebuggingCompletedHcall;
    s.onInstallApkCompleted = plrOnInstallApkCompletedHcall;
    s.onEnableAdbCompleted = plrOnEnableAdbCompletedHcall;
    s.onClearAppDataCompleted = plrOnClearAppDataCompletedHcall;
    s.onImportFilesCompleted = plrOnImportFilesCompletedHcall;
    return s;
}
