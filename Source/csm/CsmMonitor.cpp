// The monitor thread: once a second it tests each sibling's status mutex, which a running
// player holds for its whole life, and reports the siblings that started or ended.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "csm/CsmInternal.h"
#include "xpl/Xlog.h"
#include "xpl/proc/Xthr.h"

XLOG_MODULE(XLOG_MOD_CSM);

namespace
{

constexpr auto kScanPeriod = std::chrono::seconds(1);

struct Monitor {
    std::mutex mutex;
    std::condition_variable wake;
    std::thread thread;
    bool stopping = false;
};

Monitor& monitor()
{
    static auto* m = new Monitor();
    return *m;
}

void csmMonitorLoop(Monitor& m)
{
    std::unique_lock lock(m.mutex);
    for (;;) {
        // The steady clock: a change of the wall clock neither skips nor doubles a scan.
        if (m.wake.wait_for(lock, kScanPeriod, [&] { return m.stopping; }))
            return;
        lock.unlock();
        csmMonitorScan();
        lock.lock();
    }
}

void csmMonitorThread()
{
    CsmContext& ctx = csmCtx();
    {
        // The state reached so far, read and sent under the lock so that a change made
        // meanwhile (the guest has booted) is neither undone nor lost: siblings must not take a
        // ready player for one that is still starting.
        std::lock_guard guard(ctx.lock);
        if (!ctx.ownName.empty())
            csmBroadcastState(ctx.ownState);
    }
    csmMonitorLoop(monitor());
}

} // namespace

void csmMonitorScan()
{
    CsmContext& ctx = csmCtx();
    std::lock_guard guard(ctx.lock);
    for (auto& entry : ctx.entries) {
        bool running = csmIsInstanceRunning(entry->statusMutex);
        if (running && entry->state == CSM_STATE_NOT_RUNNING) {
            XLOGI("%s: instance %s is running", "csmMonitorLoop", entry->name.c_str());
            entry->state = CSM_STATE_RUNNING;
            // A restarted sibling listens on a new server: talk to it over a new connection.
            CsmInstanceEntry* raw = entry.get();
            csmSenderPost([raw] { csmSenderResetClient(raw); });
            csmNotify(entry->name, CSM_STATE_RUNNING, ctx.extraData);
        } else if (!running && entry->state != CSM_STATE_NOT_RUNNING) {
            XLOGI("%s: instance %s is not running", "csmMonitorLoop", entry->name.c_str());
            entry->state = CSM_STATE_NOT_RUNNING;
            csmNotify(entry->name, CSM_STATE_NOT_RUNNING, ctx.extraData);
        }
    }
}

void csmMonitorStart()
{
    Monitor& m = monitor();
    std::lock_guard lock(m.mutex);
    if (m.thread.joinable())
        return;
    m.stopping = false;
    m.thread = xthrStart("csm-monitor", csmMonitorThread);
}

void csmMonitorStop()
{
    Monitor& m = monitor();
    std::thread thread;
    {
        std::lock_guard lock(m.mutex);
        m.stopping = true;
        thread.swap(m.thread);
    }
    m.wake.notify_all();
    if (thread.joinable())
        thread.join();
}
