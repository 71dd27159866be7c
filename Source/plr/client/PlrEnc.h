// Senders of the player requests: each builds one packet and sends it to the client's server.
#pragma once

#include <cstdint>
#include <string>

#include "plr/client/PlrOps.h"

class IpcClient;

// Each connects, sends and disconnects; a failed send is logged and the request dropped (those
// answering int: 0 once written, else the failure).
// Called on any thread (IpcClient serialises its users).
void plrRequestShutdownRpc(IpcClient* client, bool shutdownOnlyIfHidden);
// The running player's main window handle, or 0 when the send or the reply failed.
uint64_t plrBringToFrontRpc(IpcClient* client);
void plrEnableEcoModeRpc(IpcClient* client, bool enable);
void plrMuteMediaRpc(IpcClient* client, bool mute);
void plrResizeWindowRpc(IpcClient* client, int32_t x, int32_t y, int32_t width, int32_t height);
int plrLaunchAppStoreRpc(IpcClient* client, const std::string& store, const std::string& package);
int plrLaunchAppStoreSearchRpc(IpcClient* client, const std::string& store, const std::string& query);
int plrLaunchAppRpc(IpcClient* client, const std::string& package);
int plrLaunchUrlRpc(IpcClient* client, const std::string& url);
int plrUninstallAppRpc(IpcClient* client, const std::string& package);
int plrInstallApkRpc(IpcClient* client, const std::string& apkFilePath);
void plrMnsSyncKeyEventRpc(IpcClient* client, int32_t key, bool down);
void plrMnsSyncMouseEventRpc(IpcClient* client, int32_t event, double x, double y, int32_t delta);
void plrMnsSyncImeEventRpc(IpcClient* client, const std::string& msg);
void plrMnsSyncUiEventRpc(IpcClient* client, int32_t event);
void plrMnsSyncStartRpc(IpcClient* client, const std::string& instance, const std::string& targets);
void plrMnsSyncStopRpc(IpcClient* client, const std::string& instance);
void plrOnConfChangedRpc(IpcClient* client);
void plrMnsOnAnyMacroChangedRpc(IpcClient* client);
void plrMnsSyncPauseResumeRpc(IpcClient* client);
void plrMnsSyncUiVolumeEventRpc(IpcClient* client, bool mute, int32_t level, int32_t maxLevel);
void plrLocaleChangedRpc(IpcClient* client, const std::string& locale);
