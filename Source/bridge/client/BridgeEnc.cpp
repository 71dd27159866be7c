// Launcher-bridge encoders until the bridge messages are built: logged, not sent.
#include "bridge/client/Bridge.h"

#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_BRIDGE);

int bridgeOnInstanceConfigurationChangedRpc(IpcClient* client, const std::string& instanceName)
{
    XLOGI("%s: launcher bridge messages are not built yet (instance %s)", __func__, instanceName.c_str());
    return 0;
}
