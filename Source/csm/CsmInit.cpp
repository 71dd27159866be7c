// Sibling-instance monitor until it is built: started, no siblings followed.
#include "csm/Csm.h"

#include <cstring>

#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_CSM);

int csmInit(const std::string& ownInstance)
{
    XLOGD("%s: no sibling monitor in this build (%s)", __func__, ownInstance.c_str());
    return 0;
}

void csmBroadcastState(CsmInstanceState state) {}

bool csmDecode(QLocalSocket* socket, const char* packet, uint32_t packetLen, char* reply, uint32_t outLen)
{
    if (packetLen < 8) {
        XLOGE("%s: invalid bufferLen: %d", __func__, int(packetLen));
        return false;
    }
    uint32_t opcode;
    std::memcpy(&opcode, packet, sizeof opcode);
    if (opcode != 4000) {
        XLOGE("%s: invalid opcode: %d", __func__, int(opcode));
        return false;
    }
    XLOGI("%s: no sibling monitor in this build; state message dropped", __func__);
    return true;
}

bool csmDecode(QLocalSocket* socket, const char* packet, uint32_t packetLen, char* reply, uint32_t outLen)
{
    return false;
}
