// Peer credentials of an accepted local socket, from the kernel (SO_PEERCRED).
#include "ipc/IpcPeerCred.h"

#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

#include <atomic>

namespace
{

// Matches the kernel's record of a socket peer's user against one process-wide atomic setting,
// where -1, outside the uint32_t range, means the current effective user, looked up at each check.
constexpr int64_t kOwnUid = -1;
std::atomic<int64_t> g_allowedUid { kOwnUid };

uint32_t allowedUid()
{
    int64_t uid = g_allowedUid.load();
    return uid == kOwnUid ? static_cast<uint32_t>(geteuid()) : static_cast<uint32_t>(uid);
}

} // namespace

bool ipcPeerIsAllowed(intptr_t descriptor, uint32_t* peerUid)
{
    struct ucred cred = {};
    socklen_t len = sizeof cred;
    if (descriptor < 0 || getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0
        || len != sizeof cred) {
        *peerUid = kIpcUnknownUid;
        return false;
    }
    *peerUid = cred.uid;
    return cred.uid == allowedUid();
}

uint32_t ipcSetAllowedPeerUid(uint32_t uid)
{
    // With no override this yields the effective uid itself, so passing it back later pins that
    // uid; only ipcResetAllowedPeerUid() restores the lookup.
    uint32_t previous = allowedUid();
    g_allowedUid.store(uid);
    return previous;
}

void ipcResetAllowedPeerUid()
{
    g_allowedUid.store(kOwnUid);
}
