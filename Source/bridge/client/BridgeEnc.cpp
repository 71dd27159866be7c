// Senders of the launcher-bridge messages 3000-3008.
#include "bridge/client/Bridge.h"

#include "ipc/IpcClient.h"
#include "ipc/IpcPacket.h"
#include "xpl/Xlog.h"

// Turns launcher notifications into packets and hands them to the IPC client. Each exported
// function takes the same path: a debug record of its arguments, one call to sendOneWay, then a
// second record. sendOneWay is the one place that builds, sends and reports failure. Nothing is
// kept between calls.
XLOG_MODULE(XLOG_MOD_BRIDGE);

namespace
{

// The order and types of args are what ipcBuildPacket receives, so swapping two arguments in a
// caller changes the packet even where it still compiles. fn is passed in because __func__ in here
// would name sendOneWay instead of the message.
template <class... Args>
void sendOneWay(IpcClient* client, const char* fn, BridgeOpcode opcode, const Args&... args)
{
    IpcPacketBuilder packet = ipcBuildPacket(opcode, 0, args...);
    // The result ends here: the callers return void, so their "returning from" record appears
    // after a failed send too.
    if (ipcSendToServer(client, packet.data(), packet.size(), true) != 0)
        XLOGE("%s: ipcSendToServer command failed, opcode = %d", fn, int(opcode));
}

} // namespace

void bridgeOnAppInstalledRpc(IpcClient* client, const std::string& instance, const std::string& package,
    const std::string& activity, const std::string& appLabel, int32_t versionCode,
    const std::string& versionName, const std::string& iconFileName, bool isUpdate)
{
    XLOGD("%s(%s, %s, %s, %s, %d, %s, %s, %d)\n", __func__, instance.c_str(), package.c_str(),
        activity.c_str(), appLabel.c_str(), versionCode, versionName.c_str(), iconFileName.c_str(), isUpdate);
    // versionCode goes in as int32_t and isUpdate as bool, both deduced from the parameters.
    // Changing a parameter's type therefore also changes what is packed.
    sendOneWay(client, __func__, BRIDGE_OP_ON_APP_INSTALLED, instance, package, activity, appLabel,
        versionCode, versionName, iconFileName, isUpdate);
    XLOGD("returning from %s(%s, %s, %s, %s, %d, %s, %s, %d)\n", __func__, instance.c_str(), package.c_str(),
        activity.c_str(), appLabel.c_str(), versionCode, versionName.c_str(), iconFileName.c_str(), isUpdate);
}

void bridgeOnAppUninstalledRpc(IpcClient* client, const std::string& instance, const std::string& package)
{
    XLOGD("%s(%s, %s)\n", __func__, instance.c_str(), package.c_str());
    sendOneWay(client, __func__, BRIDGE_OP_ON_APP_UNINSTALLED, instance, package);
    XLOGD("returning from %s(%s, %s)\n", __func__, instance.c_str(), package.c_str());
}

void bridgeOnApkInstallCompletedRpc(
    IpcClient* client, const std::string& instance, int32_t status, const std::string& apkFileName)
{
    XLOGD("%s(%s, %d, %s)\n", __func__, instance.c_str(), status, apkFileName.c_str());
    // status sits between the two strings here, while bridgeOnCreateInstanceCompletedRpc puts it
    // first.
    sendOneWay(client, __func__, BRIDGE_OP_ON_APK_INSTALL_COMPLETED, instance, status, apkFileName);
    XLOGD("returning from %s(%s, %d, %s)\n", __func__, instance.c_str(), status, apkFileName.c_str());
}

void bridgeOnInstanceListUpdatedRpc(IpcClient* client)
{
    XLOGD("%s()\n", __func__);
    // With no further arguments the pack is empty, and the packet is built from the opcode and
    // outLen alone.
    sendOneWay(client, __func__, BRIDGE_OP_ON_INSTANCE_LIST_UPDATED);
    XLOGD("returning from %s()\n", __func__);
}

void bridgeInstallImageProgressRpc(
    IpcClient* client, const std::string& imageName, int32_t state, double progress)
{
    XLOGD("%s(%s, %d, %lf)\n", __func__, imageName.c_str(), state, progress);
    // state and progress are passed on as given, with no range check or clamping.
    sendOneWay(client, __func__, BRIDGE_OP_INSTALL_IMAGE_PROGRESS, imageName, state, progress);
    XLOGD("returning from %s(%s, %d, %lf)\n", __func__, imageName.c_str(), state, progress);
}

void bridgeOnCreateInstanceCompletedRpc(IpcClient* client, int32_t status, const std::string& instance)
{
    XLOGD("%s(%d, %s)\n", __func__, status, instance.c_str());
    // The status comes before the instance name, unlike the other messages that carry an instance.
    sendOneWay(client, __func__, BRIDGE_OP_ON_CREATE_INSTANCE_COMPLETED, status, instance);
    XLOGD("returning from %s(%d, %s)\n", __func__, status, instance.c_str());
}

void bridgeOnInstanceConfigurationChangedRpc(IpcClient* client, const std::string& instance)
{
    XLOGD("%s(%s)\n", __func__, instance.c_str());
    sendOneWay(client, __func__, BRIDGE_OP_ON_INSTANCE_CONFIGURATION_CHANGED, instance);
    XLOGD("returning from %s(%s)\n", __func__, instance.c_str());
}

void bridgeOnAppDisplayedRpc(IpcClient* client, const std::string& instance, const std::string& package)
{
    XLOGD("%s(%s, %s)\n", __func__, instance.c_str(), package.c_str());
    sendOneWay(client, __func__, BRIDGE_OP_ON_APP_DISPLAYED, instance, package);
    XLOGD("returning from %s(%s, %s)\n", __func__, instance.c_str(), package.c_str());
}

void bridgeOnAccountListUpdatedRpc(
    IpcClient* client, const std::string& instance, const std::string& emailId, int32_t action)
{
    XLOGD("%s(%s, %s, %d)\n", __func__, instance.c_str(), emailId.c_str(), action);
    // action is forwarded without being interpreted.
    sendOneWay(client, __func__, BRIDGE_OP_ON_ACCOUNT_LIST_UPDATED, instance, emailId, action);
    XLOGD("returning from %s(%s, %s, %d)\n", __func__, instance.c_str(), emailId.c_str(), action);
}
