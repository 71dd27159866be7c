// The monitor's context: start-up, the sibling entries and the state the player publishes.
#include <QCoreApplication>

#include "conf/Conf.h"
#include "csm/CsmInternal.h"
#include "ipc/IpcClient.h"
#include "utl/Utl.h"
#include "xpl/Xlog.h"

// Holds the sibling entries and the state this player publishes, all behind one recursive lock.
// csmStart fills the entries from the configuration before the monitor thread begins to scan them.
// Work on an entry's client is posted to the sender thread, and the exit routine ends the monitor
// before that sender.
XLOG_MODULE(XLOG_MOD_CSM);

namespace
{

// GUI thread: csmStart runs at start-up.
bool g_shutdownRegistered = false;

// Sends of the last moments (the broadcast of Stopping) still leave before the process ends.
void shutdownAtExit()
{
    // The monitor goes first because its scans post to the sender; once it is joined, it can add
    // no task behind the sender's last ones.
    csmMonitorStop();
    csmSenderStop();
}

} // namespace

CsmContext& csmCtx()
{
    static auto* ctx = new CsmContext();
    return *ctx;
}

CsmInstanceEntry* csmAddEntry(const std::string& name)
{
    CsmContext& ctx = csmCtx();
    // Recursive, as csmStart already holds this lock when it calls here.
    std::lock_guard guard(ctx.lock);
    auto entry = std::make_unique<CsmInstanceEntry>();
    entry->name = name;
    entry->state = CSM_STATE_RUNNING;
    entry->statusMutex.init(utlGlobalObjectName("plr_" + name + "_status"));
    CsmInstanceEntry* raw = entry.get();
    // Posted before the entry can be found by others, so the client is made ahead of any send to
    // it. The raw pointer stays good when the vector grows, since only the unique_ptr moves.
    csmSenderPost([raw] { csmSenderResetClient(raw); });
    if (!csmIsInstanceRunning(raw->statusMutex))
        raw->state = CSM_STATE_NOT_RUNNING;
    ctx.entries.push_back(std::move(entry));
    return raw;
}

void csmNotify(const std::string& instance, int32_t state, const std::string& extraData)
{
    CsmContext& ctx = csmCtx();
    if (ctx.stateCallback)
        ctx.stateCallback(instance, state, extraData);
}

int csmStart(std::string ownName, bool startMonitor)
{
    CsmContext& ctx = csmCtx();
    {
        // Held over the whole loop, so a sibling's message cannot add an entry the loop is about
        // to add. Existing entries are not looked for, so a repeated start needs csmResetForTests
        // first.
        std::lock_guard guard(ctx.lock);
        ctx.ownName = std::move(ownName);
        for (const std::string& name : confGetInstanceNames())
            if (name != ctx.ownName)
                csmAddEntry(name);
    }
    // Without an application object nothing is registered and the flag stays false, so a later
    // start can still do it.
    if (!g_shutdownRegistered && QCoreApplication::instance()) {
        qAddPostRoutine(shutdownAtExit);
        g_shutdownRegistered = true;
    }
    if (startMonitor)
        csmMonitorStart();
    return 0;
}

int csmInit(std::string ownName)
{
    return csmStart(std::move(ownName), true);
}

void csmSetExtraData(std::string text)
{
    CsmContext& ctx = csmCtx();
    std::lock_guard guard(ctx.lock);
    ctx.extraData = std::move(text);
}

void csmSetStateCallback(CsmStateCallback callback)
{
    CsmContext& ctx = csmCtx();
    std::lock_guard guard(ctx.lock);
    // Registering and replaying under one lock keeps a state change from slipping in between.
    ctx.stateCallback = callback;
    // Siblings that spoke before the callback came are reported to it now, as they spoke.
    if (callback)
        for (const auto& entry : ctx.entries)
            if (entry->state != CSM_STATE_RUNNING && entry->state != CSM_STATE_NOT_RUNNING)
                callback(entry->name, entry->state, entry->extraData);
}

std::vector<std::pair<std::string, CsmInstanceState>> csmGetInstanceStates()
{
    CsmContext& ctx = csmCtx();
    std::lock_guard guard(ctx.lock);
    std::vector<std::pair<std::string, CsmInstanceState>> states;
    states.reserve(ctx.entries.size());
    for (const auto& entry : ctx.entries)
        states.emplace_back(entry->name, static_cast<CsmInstanceState>(entry->state));
    return states;
}

bool csmIsInstanceRunning(XmutexNamed& statusMutex)
{
    if (!statusMutex.try_lock())
        return true;
    statusMutex.unlock();
    return false;
}

void csmResetForTests()
{
    // Called without the context's lock: a scan needs that lock, so joining the thread while
    // holding it could deadlock.
    csmMonitorStop();
    csmSenderFlush(60000);
    CsmContext& ctx = csmCtx();
    std::vector<std::unique_ptr<CsmInstanceEntry>> dropped;
    {
        std::lock_guard guard(ctx.lock);
        dropped.swap(ctx.entries);
        ctx.ownName.clear();
        ctx.ownState = CSM_STATE_STARTED;
        ctx.extraData = "Stopped";
        ctx.stateCallback = nullptr;
    }
    csmSetMessageHandler(nullptr);
    // Clients belong to the sender thread; they are dropped there.
    for (auto& entry : dropped) {
        // Released to a raw pointer because std::function needs a copyable callable. The deletion
        // queues behind earlier tasks that may still use the entry.
        CsmInstanceEntry* raw = entry.release();
        csmSenderPost([raw] { delete raw; });
    }
    csmSenderFlush(60000);
}
