// Senders of the player requests 2000-2021.
#include "plr/client/PlrEnc.h"

#include <cstring>

#include "ipc/IpcClient.h"
#include "ipc/IpcPacket.h"
#include "xpl/Xlog.h"

// Turns function calls into request packets for a running player. Every sender except
// plrBringToFrontRpc passes its opcode and arguments to sendOneWay, which builds the packet, sends
// it and logs a failure; plrBringToFrontRpc also waits for a fixed-size reply. Senders that return
// void drop the error code once it is logged, the others hand it to their caller. No state is kept
// here between calls, and debug lines on entry and return bracket the send in the log.
XLOG_MODULE(XLOG_MOD_PLR);

namespace
{

// Takes the caller's name as fn because __func__ in here would log "sendOneWay" for all of them.
// The argument types are deduced, so changing a sender's parameter type or order also changes what
// is handed to ipcBuildPacket, and the receiver has to change with it.
template <class... Args>
int sendOneWay(IpcClient* client, const char* fn, PlrOpcode opcode, const Args&... args)
{
    // The 0 is the reply length: nothing is read back, so success says only that the packet was
    // sent, not that the player acted on it.
    IpcPacketBuilder packet = ipcBuildPacket(opcode, 0, args...);
    int err = ipcSendToServer(client, packet.data(), packet.size(), true);
    if (err != 0)
        XLOGE("%s: ipcSendToServer command failed, opcode = %d", fn, int(opcode));
    return err;
}

} // namespace

// The flag travels with the request; whether the player is hidden is not tested on this side.
void plrRequestShutdownRpc(IpcClient* client, bool shutdownOnlyIfHidden)
{
    XLOGD("%s(%d)\n", __func__, shutdownOnlyIfHidden);
    sendOneWay(client, __func__, PLR_OP_REQUEST_SHUTDOWN, shutdownOnlyIfHidden);
    XLOGD("returning from %s(%d)\n", __func__, shutdownOnlyIfHidden);
}

// Unlike the one-way senders, this one announces a reply of kPlrBringToFrontReplyLen bytes in the
// packet and blocks until the reply is read or the exchange fails.
uint64_t plrBringToFrontRpc(IpcClient* client)
{
    XLOGD("%s()\n", __func__);
    IpcPacketBuilder packet(PLR_OP_BRING_TO_FRONT, kPlrBringToFrontReplyLen);
    char reply[kPlrBringToFrontReplyLen] = {};
    // Stays 0 unless the whole exchange succeeds, so a failure can't return a half-filled handle.
    uint64_t handle = 0;
    // Send and read are one operation so no other user of the client can come between them.
    int err = ipcRequestReply(client, packet.data(), packet.size(), reply, sizeof reply);
    // The 8 reply bytes are copied as they are, which fits the little-endian reply on a
    // little-endian host. On failure, -1 means the send failed and any other code is logged as a
    // failed read.
    if (err == 0)
        std::memcpy(&handle, reply, sizeof handle);
    else
        XLOGE("%s: %s command failed, opcode = %d", __func__,
            err == -1 ? "ipcSendToServer" : "ipcReadFromServer", int(PLR_OP_BRING_TO_FRONT));
    XLOGD("returning [%llu] from %s()\n", static_cast<unsigned long long>(handle), __func__);
    return handle;
}

void plrEnableEcoModeRpc(IpcClient* client, bool enable)
{
    XLOGD("%s(%d)\n", __func__, enable);
    sendOneWay(client, __func__, PLR_OP_ENABLE_ECO_MODE, enable);
    XLOGD("returning from %s(%d)\n", __func__, enable);
}

// Sends the wanted state, not a toggle, so repeating a call asks for the same result.
void plrMuteMediaRpc(IpcClient* client, bool mute)
{
    XLOGD("%s(%d)\n", __func__, mute);
    sendOneWay(client, __func__, PLR_OP_MUTE_MEDIA, mute);
    XLOGD("returning from %s(%d)\n", __func__, mute);
}

// Four values of one type: swapping two still compiles, so keep the order x, y, width, height.
// Nothing is range-checked before sending.
void plrResizeWindowRpc(IpcClient* client, int32_t x, int32_t y, int32_t width, int32_t height)
{
    XLOGD("%s(%d, %d, %d, %d)\n", __func__, x, y, width, height);
    sendOneWay(client, __func__, PLR_OP_RESIZE_WINDOW, x, y, width, height);
    XLOGD("returning from %s(%d, %d, %d, %d)\n", __func__, x, y, width, height);
}

int plrLaunchAppStoreRpc(IpcClient* client, const std::string& store, const std::string& package)
{
    XLOGD("%s(%s, %s)\n", __func__, store.c_str(), package.c_str());
    int err = sendOneWay(client, __func__, PLR_OP_LAUNCH_APP_STORE, store, package);
    XLOGD("returning from %s(%s, %s)\n", __func__, store.c_str(), package.c_str());
    return err;
}

// Has the same argument types as plrLaunchAppStoreRpc; only the opcode tells the receiver that the
// second string is a search text and not a package.
int plrLaunchAppStoreSearchRpc(IpcClient* client, const std::string& store, const std::string& query)
{
    XLOGD("%s(%s, %s)\n", __func__, store.c_str(), query.c_str());
    int err = sendOneWay(client, __func__, PLR_OP_LAUNCH_APP_STORE_SEARCH, store, query);
    XLOGD("returning from %s(%s, %s)\n", __func__, store.c_str(), query.c_str());
    return err;
}

int plrLaunchAppRpc(IpcClient* client, const std::string& package)
{
    XLOGD("%s(%s)\n", __func__, package.c_str());
    int err = sendOneWay(client, __func__, PLR_OP_LAUNCH_APP, package);
    XLOGD("returning from %s(%s)\n", __func__, package.c_str());
    return err;
}

int plrLaunchUrlRpc(IpcClient* client, const std::string& url)
{
    XLOGD("%s(%s)\n", __func__, url.c_str());
    int err = sendOneWay(client, __func__, PLR_OP_LAUNCH_URL, url);
    XLOGD("returning from %s(%s)\n", __func__, url.c_str());
    return err;
}

// A result of 0 comes back before the outcome of the uninstall is known.
int plrUninstallAppRpc(IpcClient* client, const std::string& package)
{
    XLOGD("%s(%s)\n", __func__, package.c_str());
    int err = sendOneWay(client, __func__, PLR_OP_UNINSTALL_APP, package);
    XLOGD("returning from %s(%s)\n", __func__, package.c_str());
    return err;
}

// The packet carries the file's path, not its content, so the file must still exist when the
// receiver opens it.
int plrInstallApkRpc(IpcClient* client, const std::string& apkFilePath)
{
    XLOGD("%s(%s)\n", __func__, apkFilePath.c_str());
    int err = sendOneWay(client, __func__, PLR_OP_INSTALL_APK, apkFilePath);
    XLOGD("returning from %s(%s)\n", __func__, apkFilePath.c_str());
    return err;
}

void plrMnsSyncKeyEventRpc(IpcClient* client, int32_t key, bool down)
{
    XLOGD("%s(%d, %d)\n", __func__, key, down);
    sendOneWay(client, __func__, PLR_OP_MNS_SYNC_KEY_EVENT, key, down);
    XLOGD("returning from %s(%d, %d)\n", __func__, key, down);
}

// The coordinates go out as doubles, without rounding or scaling here.
void plrMnsSyncMouseEventRpc(IpcClient* client, int32_t event, double x, double y, int32_t delta)
{
    XLOGD("%s(%d, %lf, %lf, %d)\n", __func__, event, x, y, delta);
    sendOneWay(client, __func__, PLR_OP_MNS_SYNC_MOUSE_EVENT, event, x, y, delta);
    XLOGD("returning from %s(%d, %lf, %lf, %d)\n", __func__, event, x, y, delta);
}

void plrMnsSyncImeEventRpc(IpcClient* client, const std::string& msg)
{
    // Typed text may be private: the log shows only its length.
    XLOGD("%s(%zu bytes)\n", __func__, msg.size());
    sendOneWay(client, __func__, PLR_OP_MNS_SYNC_IME_EVENT, msg);
    XLOGD("returning from %s\n", __func__);
}

void plrMnsSyncUiEventRpc(IpcClient* client, int32_t event)
{
    XLOGD("%s(%d)\n", __func__, event);
    sendOneWay(client, __func__, PLR_OP_MNS_SYNC_UI_EVENT, event);
    XLOGD("returning from %s(%d)\n", __func__, event);
}

// The targets are forwarded as one string, neither split nor checked; plrMnsSyncStopRpc later
// names only the instance.
void plrMnsSyncStartRpc(IpcClient* client, const std::string& instance, const std::string& targets)
{
    XLOGD("%s(%s, %s)\n", __func__, instance.c_str(), targets.c_str());
    sendOneWay(client, __func__, PLR_OP_MNS_SYNC_START, instance, targets);
    XLOGD("returning from %s(%s, %s)\n", __func__, instance.c_str(), targets.c_str());
}

void plrMnsSyncStopRpc(IpcClient* client, const std::string& instance)
{
    XLOGD("%s(%s)\n", __func__, instance.c_str());
    sendOneWay(client, __func__, PLR_OP_MNS_SYNC_STOP, instance);
    XLOGD("returning from %s(%s)\n", __func__, instance.c_str());
}

// Sends the opcode without arguments, so the request does not say which setting changed.
void plrOnConfChangedRpc(IpcClient* client)
{
    XLOGD("%s()\n", __func__);
    sendOneWay(client, __func__, PLR_OP_ON_CONF_CHANGED);
    XLOGD("returning from %s()\n", __func__);
}

void plrMnsOnAnyMacroChangedRpc(IpcClient* client)
{
    XLOGD("%s()\n", __func__);
    sendOneWay(client, __func__, PLR_OP_MNS_ON_ANY_MACRO_CHANGED);
    XLOGD("returning from %s()\n", __func__);
}

// One opcode serves both pausing and resuming and carries no argument, so a caller can't state
// which of the two it wants.
void plrMnsSyncPauseResumeRpc(IpcClient* client)
{
    XLOGD("%s()\n", __func__);
    sendOneWay(client, __func__, PLR_OP_MNS_SYNC_PAUSE_RESUME);
    XLOGD("returning from %s()\n", __func__);
}

// The level is sent together with its maximum, since a level such as 7 means little without
// knowing whether the top is 15.
void plrMnsSyncUiVolumeEventRpc(IpcClient* client, bool mute, int32_t level, int32_t maxLevel)
{
    XLOGD("%s(%d, %d, %d)\n", __func__, mute, level, maxLevel);
    sendOneWay(client, __func__, PLR_OP_MNS_SYNC_UI_VOLUME_EVENT, mute, level, maxLevel);
    XLOGD("returning from %s(%d, %d, %d)\n", __func__, mute, level, maxLevel);
}

void plrLocaleChangedRpc(IpcClient* client, const std::string& locale)
{
    XLOGD("%s(%s)\n", __func__, locale.c_str());
    sendOneWay(client, __func__, PLR_OP_LOCALE_CHANGED, locale);
    XLOGD("returning from %s(%s)\n", __func__, locale.c_str());
}
