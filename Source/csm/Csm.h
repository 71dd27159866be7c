// The sibling-instance state monitor: which other instances run, and how far they have come.
//
// Threads: csmInit on the GUI thread; the monitor thread scans the siblings' status mutexes
// once a second; incoming state messages are handled on the IPC server thread; every send to
// a sibling runs on the monitor's own sender thread (an event loop), never under the monitor's
// lock, so a sibling that does not read costs the sender at most the transport's bounded wait.
// The state callback runs with the monitor's lock held, on the monitor or the IPC server thread.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class QLocalSocket;
class XmutexNamed;

enum CsmInstanceState : int32_t {
    CSM_STATE_RUNNING = 0, // status mutex held, no state message yet
    CSM_STATE_STARTED = 1,
    CSM_STATE_READY = 2,
    CSM_STATE_STOPPING = 3,
    CSM_STATE_NOT_RUNNING = 4, // status mutex free
};

// (sibling's instance name, its state, the extra data it last published or this player's own
// for a change the monitor found).
using CsmStateCallback = void (*)(std::string instance, int32_t state, std::string extraData);

// Stores the own name, creates an entry for every other configured instance and starts the
// monitor thread. 0.
int csmInit(std::string ownName);
// Stores the own state and sends it to every sibling not in state 4. Any thread.
void csmBroadcastState(int32_t state);
// The text the next state messages carry beside the state ("Stopped" at start). Any thread.
void csmSetExtraData(std::string text);
// The one callback of state changes (null: none); it is called at once for every sibling that
// has sent a state message, with that message's state and extra data. Any thread.
void csmSetStateCallback(CsmStateCallback callback);
// A copy of the siblings' names and states, in entry order. Any thread.
std::vector<std::pair<std::string, CsmInstanceState>> csmGetInstanceStates();
// True when the mutex is held elsewhere (or cannot be tested); a mutex that could be taken
// is released at once.
bool csmIsInstanceRunning(XmutexNamed& statusMutex);

// The decode function of message 4000 on the player's server: false for a packet too short
// for an opcode or another opcode; true once a 4000 packet was handled or refused.
bool csmDecode(QLocalSocket* socket, const char* packet, uint32_t packetLen, char* reply, uint32_t outLen);
// The handler of message 4000 (IPC server thread).
void csmOnInstanceStateChangedClbk(const std::string& instance, int32_t state, const std::string& extraData);
