// Launcher-bridge messages: what a player tells the launcher about its instance.
#pragma once

#include <cstdint>
#include <string>

#include "bridge/client/BridgeOps.h"

class IpcClient;

// Each builds one packet (outLen 0), sends it to the client's server with a disconnect after
// the write and returns; nothing waits for an answer. A failed send (no launcher running, a
// wait ran out) is logged and the message dropped. Any thread: a thread that does not own
// the client's socket sends over a connection of its own.
void bridgeOnAppInstalledRpc(IpcClient* client, const std::string& instance, const std::string& package,
    const std::string& activity, const std::string& appLabel, int32_t versionCode,
    const std::string& versionName, const std::string& iconFileName, bool isUpdate);
void bridgeOnAppUninstalledRpc(IpcClient* client, const std::string& instance, const std::string& package);
// status is the guest's (-1 failure).
void bridgeOnApkInstallCompletedRpc(
    IpcClient* client, const std::string& instance, int32_t status, const std::string& apkFileName);
void bridgeOnInstanceListUpdatedRpc(IpcClient* client);
void bridgeInstallImageProgressRpc(
    IpcClient* client, const std::string& imageName, int32_t state, double progress);
void bridgeOnCreateInstanceCompletedRpc(IpcClient* client, int32_t status, const std::string& instance);
void bridgeOnInstanceConfigurationChangedRpc(IpcClient* client, const std::string& instance);
void bridgeOnAppDisplayedRpc(IpcClient* client, const std::string& instance, const std::string& package);
void bridgeOnAccountListUpdatedRpc(
    IpcClient* client, const std::string& instance, const std::string& emailId, int32_t action);
