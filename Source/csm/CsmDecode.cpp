// Decoding of message 4000 on the player's server: every field is read inside the packet.
#include <cstring>

#include "csm/CsmInternal.h"
#include "csm/client/CsmEnc.h"
#include "ipc/IpcPacket.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_CSM);

namespace
{

CsmMessageHandler& handler()
{
    static CsmMessageHandler h;
    return h;
}

} // namespace

void csmSetMessageHandler(CsmMessageHandler h)
{
    handler() = std::move(h);
}

bool csmDecode(QLocalSocket* socket, const char* packet, uint32_t packetLen, char* reply, uint32_t outLen)
{
    if (packetLen < 8) {
        XLOGE("%s: invalid bufferLen: %d", __func__, int(packetLen));
        return false;
    }
    uint32_t opcode;
    std::memcpy(&opcode, packet, sizeof opcode);
    if (opcode != CSM_OP_ON_INSTANCE_STATE_CHANGED) {
        XLOGE("%s: invalid opcode: %d", __func__, int(opcode));
        return false;
    }
    IpcArgs args;
    const char* why = nullptr;
    if (!ipcUnpackArgs(packet, packetLen, "sis", args, &why)) {
        XLOGE("%s: malformed state message of %u bytes: %s", __func__, packetLen, why);
        return true;
    }
    XLOGD("csmOnInstanceStateChanged (%p(%u), %d, %p(%u))\n", static_cast<const void*>(args.str(0)),
        args.v[0].count, args.i32(1), static_cast<const void*>(args.str(2)), args.v[2].count);
    // The counted text may hold a NUL before its end; the name is what precedes it.
    std::string instance(args.str(0));
    std::string extraData(args.str(2));
    if (handler())
        handler()(instance, args.i32(1), extraData);
    else
        csmOnInstanceStateChangedClbk(instance, args.i32(1), extraData);
    XLOGD("csmOnInstanceStateChanged returning\n");
    return true;
}
