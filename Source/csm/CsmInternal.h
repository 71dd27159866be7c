// The monitor's context and the pieces its threads share; for the module and its tests.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "csm/Csm.h"
#include "xpl/proc/XmutexNamed.h"

class IpcClient;

// Longest sibling name accepted from a state message, and most siblings followed.
constexpr size_t kCsmMaxNameLen = 128;
constexpr size_t kCsmMaxEntries = 256;

// One sibling. name and statusMutex never change after creation; state is guarded by the
// context's lock; client is created, replaced and used only on the sender thread.
struct CsmInstanceEntry {
    std::string name;
    int32_t state = CSM_STATE_RUNNING;
    std::string extraData; // as its last state message carried it; guarded by the lock
    XmutexNamed statusMutex;
    std::unique_ptr<IpcClient> client;
};

struct CsmContext {
    std::vector<std::unique_ptr<CsmInstanceEntry>> entries; // appended, never removed
    std::string ownName;
    int32_t ownState = CSM_STATE_STARTED;
    std::string extraData = "Stopped";
    std::recursive_mutex lock;
    CsmStateCallback stateCallback = nullptr;
};

// The process's context (never destroyed, so entry addresses stay valid).
CsmContext& csmCtx();

// Creates and appends the entry of a sibling, under the lock; its client is made on the
// sender thread.
CsmInstanceEntry* csmAddEntry(const std::string& name);
// Calls the callback when one is registered (the lock is held by the caller).
void csmNotify(const std::string& instance, int32_t state, const std::string& extraData);
// One pass of the monitor over the entries' status mutexes.
void csmMonitorScan();
// Starts the monitor thread (its first act is the broadcast of state 1).
void csmMonitorStart();
// Stops and joins the monitor thread, if it runs.
void csmMonitorStop();

// The sender thread: tasks run in posting order on one thread with an event loop.
void csmSenderPost(std::function<void()> task);
// (Re)creates the entry's client; runs on the sender thread.
void csmSenderResetClient(CsmInstanceEntry* entry);
// Waits until every task posted before the call ran; false after timeoutMs.
bool csmSenderFlush(int timeoutMs);
// Runs what is queued, then ends the thread (bounded by the transport's wait).
void csmSenderStop();

// Who handles a decoded message 4000; tests and the fuzz target record instead.
using CsmMessageHandler = std::function<void(const std::string&, int32_t, const std::string&)>;
void csmSetMessageHandler(CsmMessageHandler handler);

// csmInit without the monitor thread, and back to a fresh context, for tests.
int csmStart(std::string ownName, bool startMonitor);
void csmResetForTests();
