// Who may talk to a server: the peer's user, read from the kernel for each accepted connection.
#pragma once

#include <cstdint>

constexpr uint32_t kIpcUnknownUid = UINT32_MAX;

// True when the process at the other end of the connected local socket `descriptor` runs
// as the allowed user. *peerUid gets the peer's user id, or kIpcUnknownUid when the kernel
// could not tell (which refuses the peer).
bool ipcPeerIsAllowed(intptr_t descriptor, uint32_t* peerUid);

// The user peers must run as: this process's effective user unless set. Tests set another
// to see a refusal without switching users. Returns the previous setting.
uint32_t ipcSetAllowedPeerUid(uint32_t uid);
// Back to this process's effective user.
void ipcResetAllowedPeerUid();
