// Handlers of the player requests 2000-2021, called by plrDecode on the IPC server thread.
#pragma once

#include <cstdint>
#include <string>

struct IpcArgs;

// Calls the handler of opcode with its decoded arguments (signatures as in plrDecode);
// returns the handler's reply value, 0 for requests without one.
uint64_t plrIpcDispatch(uint32_t opcode, const IpcArgs& args);

// Strings point at NUL-terminated text inside the packet, valid only during the call.
void plrRequestShutdownClbk(bool shutdownOnlyIfHidden);
uint64_t plrBringToFrontClbk();
void plrEnableEcoModeClbk(bool enable);
void plrMuteMediaClbk(bool mute);
void plrResizeWindowClbk(int32_t x, int32_t y, int32_t width, int32_t height);
void plrLaunchAppStoreClbk(const char* store, const char* package);
void plrLaunchAppStoreSearchClbk(const char* store, const char* query);
void plrLaunchAppClbk(const char* package);
void plrLaunchUrlClbk(const char* url);
void plrUninstallAppClbk(const char* package);
void plrInstallApkClbk(const char* apkFilePath);
void plrMnsSyncKeyEventClbk(int32_t key, bool down);
void plrMnsSyncMouseEventClbk(int32_t event, double x, double y, int32_t delta);
void plrMnsSyncImeEventClbk(const char* msg);
void plrMnsSyncUiEventClbk(int32_t event);
void plrMnsSyncStartClbk(const char* instance, const char* targets);
void plrMnsSyncStopClbk(const char* instance);
void plrOnConfChangedClbk();
void plrMnsOnAnyMacroChangedClbk();
void plrMnsSyncPauseResumeClbk();
void plrMnsSyncUiVolumeEventClbk(bool mute, int32_t level, int32_t maxLevel);
void plrLocaleChangedClbk(const char* locale);

// Launches a package's activity in the guest after the game rules allowed it: the store's
// browser for "com.android.vending", else the activity in the instance's app cache.
// Any thread but the device-callback thread (it waits for the guest).
void plrLaunchPackage(const std::string& package);
