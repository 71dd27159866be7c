// Sender of the sibling-state message 4000.
#include "csm/client/CsmEnc.h"

#include "ipc/IpcClient.h"
#include "ipc/IpcPacket.h"
#include "xpl/Xlog.h"

// Packs an instance's name, state and extra data into one IPC packet and sends it once over the
// client the caller supplies.
XLOG_MODULE(XLOG_MOD_CSM);

int csmOnInstanceStateChangedRpc(
    IpcClient* client, const std::string& instance, int32_t state, const std::string& extraData)
{
    XLOGD("%s(%s, %d, %s)\n", __func__, instance.c_str(), state, extraData.c_str());
    IpcPacketBuilder packet = ipcBuildPacket(CSM_OP_ON_INSTANCE_STATE_CHANGED, 0, instance, state, extraData);
    int err = ipcSendToServer(client, packet.data(), packet.size(), true);
    // No retry follows: the error is logged with the opcode, and the caller still gets it.
    if (err != 0)
        XLOGE("%s: ipcSendToServer command failed, opcode = %d", __func__,
            int(CSM_OP_ON_INSTANCE_STATE_CHANGED));
    XLOGD("returning from %s(%s, %d, %s)\n", __func__, instance.c_str(), state, extraData.c_str());
    return err;
}
