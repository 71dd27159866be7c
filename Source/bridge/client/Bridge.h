// Launcher-bridge messages as the player core sends them.
#pragma once

#include <string>

class IpcClient;

// Message 3006: the instance's configuration changed. The send's result.
int bridgeOnInstanceConfigurationChangedRpc(IpcClient* client, const std::string& instanceName);
