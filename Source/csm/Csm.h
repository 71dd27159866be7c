// The sibling-instance state monitor as the player core calls it.
#pragma once

#include <cstdint>
#include <string>

class QLocalSocket;

enum CsmInstanceState : int {
    CSM_STATE_RUNNING = 0,
    CSM_STATE_STARTED = 1,
    CSM_STATE_READY = 2,
    CSM_STATE_STOPPING = 3,
    CSM_STATE_NOT_RUNNING = 4,
};

// Starts the monitor of the other instances; 0 on success.
int csmInit(const std::string& ownInstance);
// Stores the own state and sends it to every running sibling.
void csmBroadcastState(CsmInstanceState state);

// Decodes the sibling-state message (4000) on the player's server; false for any other opcode.
bool csmDecode(QLocalSocket* socket, const char* packet, uint32_t packetLen, char* reply, uint32_t outLen);
