// The "hcal" service: its registration, its channel callbacks, the player's sink and the
// guest-call task pool.
#include <atomic>
#include <map>
#include <memory>
#include <mutex>

#include "conf/Conf.h"
#include "hcall/Hcall.h"
#include "hcall/HcallHandlers.h"
#include "vmsg/Vmsg.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"
#include "xpl/proc/Xthr.h"

XLOG_MODULE(XLOG_MOD_HCALL);

namespace
{

// The guest-call worker: one thread, so queued guest calls run strictly in the order the
// guest made them. The mutex guards everything but the pool (which has its own) and is never
// held while a task runs.
struct HcallWorker {
    std::mutex mutex;
    XthrPool pool;
    bool started = false;
    bool accepting = false;
    size_t queued = 0;
    bool fullLogged = false;
    bool stoppedLogged = false;
    // Instance keys to save with their latest values; one queued save serves them all.
    std::map<std::string, std::string> pendingSaves;
    bool saveQueued = false;
};

// Never destroyed: hcallServiceStop ends the worker before main returns, and a guest call
// that still arrives afterwards finds the service closed rather than a destroyed object.
// Any thread queues and the hcall-worker thread runs, under its mutex.
HcallWorker& gWorker = *new HcallWorker;
// Only remembered: every request is answered before its callback returns.
std::atomic<int32_t> gHcallLastCid { -1 };

// The sink is swapped whole; a call that already holds the previous one finishes with it.
struct HcallSinkSlot {
    std::mutex mutex;
    std::shared_ptr<const HcallSink> sink = std::make_shared<const HcallSink>();
};
// Never destroyed, like the worker: guest work may still run while the process ends.
// Any thread, under its mutex.
HcallSinkSlot& gSinkSlot = *new HcallSinkSlot;

void taskFinished()
{
    std::lock_guard<std::mutex> lock(gWorker.mutex);
    --gWorker.queued;
}

// With gWorker.mutex held.
bool queueLocked(std::function<void()> task)
{
    if (!gWorker.accepting) {
        if (!gWorker.stoppedLogged)
            XLOGW("%s: the guest-call service is stopped; dropping guest work", "hcallQueueTask");
        gWorker.stoppedLogged = true;
        return false;
    }
    if (gWorker.queued >= HCALL_QUEUE_MAX) {
        if (!gWorker.fullLogged)
            XLOGE("%s: %zu guest calls wait for the worker; dropping this one and later ones until it "
                  "catches up",
                "hcallQueueTask", gWorker.queued);
        gWorker.fullLogged = true;
        return false;
    }
    gWorker.fullLogged = false;
    ++gWorker.queued;
    xthrPoolAddTask(gWorker.pool, [task = std::move(task)] {
        task();
        taskFinished();
    });
    return true;
}

// Stages every pending save and commits once: one file write for all changes staged before it.
void runPendingSaves()
{
    std::map<std::string, std::string> saves;
    {
        std::lock_guard<std::mutex> lock(gWorker.mutex);
        saves.swap(gWorker.pendingSaves);
        gWorker.saveQueued = false;
    }
    // A stop that discards staged settings may come between staging and the commit (from
    // the IPC thread): what did not reach the file is staged and committed again.
    constexpr int kAttempts = 3;
    for (int attempt = 0; attempt < kAttempts && !saves.empty(); ++attempt) {
        bool staged = false;
        for (auto it = saves.begin(); it != saves.end();) {
            int err = confSetInstanceString(it->first, it->second);
            if (err != 0) {
                XLOGE("%s: %s refused: err %d [%s]", __func__, it->first.c_str(), err,
                    xerrToString(err).c_str());
                it = saves.erase(it);
                continue;
            }
            // The guest was told it is stored: a failed commit leaves it for the next one.
            confKeepStagedInstance(it->first);
            staged = true;
            ++it;
        }
        if (!staged || confCommit() != 0)
            return;
        std::erase_if(
            saves, [](const auto& save) { return confGetInstanceString(save.first) == save.second; });
    }
}

} // namespace

HcallSink hcallSetSink(HcallSink sink)
{
    auto next = std::make_shared<const HcallSink>(std::move(sink));
    std::lock_guard<std::mutex> lock(gSinkSlot.mutex);
    HcallSink previous = *gSinkSlot.sink;
    gSinkSlot.sink = std::move(next);
    return previous;
}

std::shared_ptr<const HcallSink> hcallCurrentSink()
{
    std::lock_guard<std::mutex> lock(gSinkSlot.mutex);
    return gSinkSlot.sink;
}

bool hcallQueueTask(std::function<void()> task)
{
    std::lock_guard<std::mutex> lock(gWorker.mutex);
    return queueLocked(std::move(task));
}

void hcallQueueInstanceSave(const std::string& key, const std::string& value)
{
    std::lock_guard<std::mutex> lock(gWorker.mutex);
    gWorker.pendingSaves[key] = value;
    if (gWorker.saveQueued)
        return; // the save already queued takes this value too
    gWorker.saveQueued = queueLocked(runPendingSaves);
}

int hcallServiceStart(VmsgDevice& device)
{
    {
        std::lock_guard<std::mutex> lock(gWorker.mutex);
        if (!gWorker.started)
            xthrPoolStart(gWorker.pool, 1, "hcall-worker");
        gWorker.started = true;
        gWorker.accepting = true;
        gWorker.stoppedLogged = false;
    }
    // Every request is answered before its callback returns: the service never needs the
    // device again.
    vmsgRegisterService(
        device, HCALL_SERVICE_ID, HCALL_CHANNEL_COUNT, HCALL_REQUEST_SIZE, HCALL_RESPONSE_SIZE, nullptr,
        [](void*, int32_t cid) { hcallOnChannelConnect(cid); },
        [](void*, int32_t cid, uint8_t* request, uint32_t requestLength, uint8_t* response,
            uint32_t* responseLength) {
            return hcallOnChannelRequest(cid, request, requestLength, response, responseLength);
        });
    return 0;
}

void hcallServiceStop()
{
    {
        std::lock_guard<std::mutex> lock(gWorker.mutex);
        if (!gWorker.started)
            return;
        gWorker.accepting = false;
    }
    XLOGI("%s: running the guest work still queued", __func__);
    xthrPoolShutdown(gWorker.pool);
    // A save that found the queue full is still waiting here.
    runPendingSaves();
    // What the guest was told is stored but no commit could write yet gets a last chance.
    if (int err = confCommitKept(); err != 0)
        XLOGE("%s: the guest's settings could not be stored, err = %d", __func__, err);
    std::lock_guard<std::mutex> lock(gWorker.mutex);
    gWorker.started = false;
    XLOGI("%s: guest-call worker stopped", __func__);
}

void hcallOnChannelConnect(int32_t cid)
{
    gHcallLastCid = cid;
}

int32_t hcallOnChannelRequest(
    int32_t cid, uint8_t* request, uint32_t requestLength, uint8_t* response, uint32_t* responseLength)
{
    // The request is what the guest wrote this time; bytes past it belong to an earlier one.
    if (requestLength > HCALL_REQUEST_SIZE) {
        XLOGE("%s: request length %u exceeds the request area", __func__, requestLength);
        return 2;
    }
    return hcallDecode(request, requestLength, response, HCALL_RESPONSE_SIZE) ? 0 : 2;
}
