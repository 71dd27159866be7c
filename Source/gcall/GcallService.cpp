// The "gcal" service: registration and the hand-over of the guest's pending request to encoders.
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "gcall/Gcall.h"
#include "gcall/GcallService.h"
#include "vmsg/Vmsg.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_GCALL);

namespace
{

// Created before main runs and kept for the life of the process. The mutex is a leaf: it is
// never held while the messaging device's lock is taken, so the two never nest.
//
// No pointer into guest memory is kept: an encoder builds its message in `staging` and the
// messaging device copies it into the guest's response area under its own lock, where a
// disconnect or a teardown cannot pull the area away in the middle.
struct GcallState {
    std::mutex mutex;
    std::condition_variable changed;
    // The messaging device the service was registered on; messages complete there.
    VmsgDevice* device = nullptr;
    int32_t cid = -1;
    // The guest has a request pending that no encoder holds.
    bool bufferAvailable = false;
    // An encoder holds `staging` from taking the guest's request until its send returned.
    bool staged = false;
    // A wait for the guest's request ran out: later ones fail at once until it posts again.
    bool requestOverdue = false;
    // The player stops: nobody waits for the guest to connect any more.
    bool channelWaitsCancelled = false;
    uint8_t staging[GCALL_MAX_MESSAGE];
};

// Never destroyed: a sender may still wait on it while the process exits.
// Any thread, under its mutex.
GcallState& gGcall = *new GcallState;

void forgetGuestLocked()
{
    gGcall.cid = -1;
    gGcall.bufferAvailable = false;
    gGcall.requestOverdue = false;
}

} // namespace

int gcallInit(VmsgDevice& device)
{
    // A fresh device (tests build several per process) starts without a guest request.
    {
        std::lock_guard<std::mutex> lock(gGcall.mutex);
        forgetGuestLocked();
        gGcall.device = &device;
    }
    gcallQueueRestart();
    vmsgRegisterService(
        device, GCALL_SERVICE_ID, GCALL_CHANNEL_COUNT, GCALL_REQUEST_SIZE, GCALL_RESPONSE_SIZE, nullptr,
        [](void*, int32_t cid) { gcallOnChannelConnect(cid); },
        [](void*, int32_t cid, uint8_t* request, uint32_t requestLength, uint8_t* response,
            uint32_t* responseLength) {
            return gcallOnGuestBuffer(cid, request, requestLength, response, responseLength);
        },
        [](void*, int32_t cid) { gcallOnChannelDisconnect(cid); });
    return 0;
}

void gcallOnChannelConnect(int32_t cid)
{
    {
        std::lock_guard<std::mutex> lock(gGcall.mutex);
        gGcall.cid = cid;
        gGcall.bufferAvailable = false; // a request of an earlier connection is void
        gGcall.requestOverdue = false;
    }
    gGcall.changed.notify_all();
}

void gcallOnChannelDisconnect(int32_t cid)
{
    {
        std::lock_guard<std::mutex> lock(gGcall.mutex);
        if (cid != gGcall.cid)
            return;
        forgetGuestLocked();
    }
    XLOGI("%s: cid %d gone; host-to-guest calls fail until the guest connects again", __func__, cid);
    gGcall.changed.notify_all();
}

int32_t gcallOnGuestBuffer(
    int32_t cid, uint8_t* request, uint32_t requestLength, uint8_t* response, uint32_t* responseLength)
{
    {
        std::lock_guard<std::mutex> lock(gGcall.mutex);
        gGcall.bufferAvailable = true;
        gGcall.requestOverdue = false;
    }
    gGcall.changed.notify_all();
    return 1; // pending until an encoder completes it
}

int gcallTakeBuffer(uint32_t size, uint8_t** buffer)
{
    *buffer = nullptr;
    if (size > GCALL_MAX_MESSAGE) {
        XLOGE("%s: message of %u bytes is larger than %u bytes, refused", __func__, size, GCALL_MAX_MESSAGE);
        return XERR_FBIG;
    }
    std::unique_lock<std::mutex> lock(gGcall.mutex);
    if (gGcall.cid < 0) {
        XLOGW("%s: the guest has not connected gcal, message dropped", __func__);
        return XERR_NOTCONN;
    }
    // The GUI thread sends too: never wait for the guest without a limit, and once the guest
    // let a wait run out, do not make every later message wait again.
    const auto limit = gGcall.requestOverdue ? std::chrono::milliseconds(0)
                                             : std::chrono::milliseconds(GCALL_BUFFER_WAIT_MS);
    gGcall.changed.wait_for(
        lock, limit, [] { return gGcall.cid < 0 || (gGcall.bufferAvailable && !gGcall.staged); });
    if (gGcall.cid < 0) {
        XLOGW("%s: the guest disconnected gcal, message dropped", __func__);
        return XERR_NOTCONN;
    }
    if (!gGcall.bufferAvailable || gGcall.staged) {
        if (!gGcall.requestOverdue)
            XLOGE("%s: the guest posted no request within %d ms, message dropped", __func__,
                GCALL_BUFFER_WAIT_MS);
        gGcall.requestOverdue = true;
        return XERR_TIMEDOUT;
    }
    gGcall.bufferAvailable = false;
    gGcall.staged = true;
    *buffer = gGcall.staging;
    return 0;
}

int gcallAwaitChannel(int limitMs)
{
    std::unique_lock<std::mutex> lock(gGcall.mutex);
    gGcall.changed.wait_for(lock, std::chrono::milliseconds(limitMs),
        [] { return gGcall.cid >= 0 || gGcall.channelWaitsCancelled; });
    if (gGcall.channelWaitsCancelled)
        return XERR_CANCELED;
    return gGcall.cid >= 0 ? 0 : XERR_TIMEDOUT;
}

void gcallCancelChannelWaits()
{
    {
        std::lock_guard<std::mutex> lock(gGcall.mutex);
        gGcall.channelWaitsCancelled = true;
    }
    gGcall.changed.notify_all();
}

void gcallResumeChannelWaits()
{
    std::lock_guard<std::mutex> lock(gGcall.mutex);
    gGcall.channelWaitsCancelled = false;
}

uint8_t* gcallGetEncBuffer(uint32_t size)
{
    uint8_t* buffer;
    gcallTakeBuffer(size, &buffer);
    return buffer;
}

int gcallSend(uint8_t* buffer, uint32_t size)
{
    int32_t cid;
    VmsgDevice* device;
    {
        std::lock_guard<std::mutex> lock(gGcall.mutex);
        if (buffer != gGcall.staging || !gGcall.staged)
            return XERR_INVAL; // not a buffer taken with gcallGetEncBuffer
        cid = gGcall.cid;
        device = gGcall.device;
    }
    int err = cid < 0 ? XERR_NOTCONN : vmsgCompleteRequestWith(*device, cid, buffer, size, VMSG_REQUEST_DONE);
    {
        std::lock_guard<std::mutex> lock(gGcall.mutex);
        gGcall.staged = false;
        // Not announced to the guest: its request is still pending, so the next message may
        // use it (once the guest acknowledges again). A request of a channel that went away
        // is gone with it.
        if (err == XERR_TIMEDOUT && cid == gGcall.cid)
            gGcall.bufferAvailable = true;
    }
    gGcall.changed.notify_all();
    return err;
}
