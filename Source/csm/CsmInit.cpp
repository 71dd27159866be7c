// Sibling-instance monitor until it is built: started, no siblings followed.
#include "csm/Csm.h"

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
    return false;
}
