// The sibling-state message 4000: its opcode and its sender.
#pragma once

#include <cstdint>
#include <string>

class IpcClient;

constexpr uint32_t CSM_OP_ON_INSTANCE_STATE_CHANGED = 4000;

// Tells one sibling (the client's server) the sender's instance name, state and extra data;
// one-way, with a disconnect after the write. A failed send is logged and dropped. Returns 0
// or -1 as the send did.
int csmOnInstanceStateChangedRpc(
    IpcClient* client, const std::string& instance, int32_t state, const std::string& extraData);
