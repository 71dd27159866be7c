// The "hcal" service: its registration, its channel callbacks and the guest-call task pool.
#include <atomic>
#include <mutex>

#include "hcall/Hcall.h"
#include "hcall/HcallHandlers.h"
#include "vmsg/Vmsg.h"
#include "xpl/Xlog.h"
#include "xpl/Xthr.h"

XLOG_MODULE(XLOG_MOD_HCALL);

namespace {

// Created before main runs and never destroyed: its detached worker waits on the pool for
// the life of the process, also while static objects are torn down at exit. One worker, so
// queued guest calls run strictly in the order the guest made them.
XthrPool& gHcallPool = *new XthrPool;
std::once_flag gHcallPoolStarted;
// Only remembered: every request is answered before its callback returns.
std::atomic<int32_t> gHcallLastCid{-1};

} // namespace

void hcallQueueTask(std::function<void()> task)
{
    xthrPoolAddTask(gHcallPool, std::move(task));
}

int hcallServiceStart()
{
    // Exactly one worker even when a second device registers the service again (tests).
    std::call_once(gHcallPoolStarted, [] { xthrPoolStart(gHcallPool, 1); });
    vmsgRegisterService(HCALL_SERVICE_ID, HCALL_CHANNEL_COUNT, HCALL_REQUEST_SIZE, HCALL_RESPONSE_SIZE,
                        hcallOnChannelConnect, hcallOnChannelRequest);
    return 0;
}

void hcallServiceStop()
{
    xthrPoolShutdown(gHcallPool);
}

void hcallOnChannelConnect(int32_t cid)
{
    gHcallLastCid = cid;
}

int32_t hcallOnChannelRequest(int32_t cid, uint8_t* request, uint32_t requestLength, uint8_t* response,
                              uint32_t* responseLength)
{
    // The guest-written lengths are not trusted: the decoder checks against the real areas.
    return hcallDecode(request, HCALL_REQUEST_SIZE, response, HCALL_RESPONSE_SIZE) ? 0 : 2;
}
