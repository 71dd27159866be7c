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

namespace {

// Created before main runs and kept for the life of the process. The mutex is a leaf: it is
// never held while the messaging device's lock is taken, so the two never nest.
struct GcallState {
    std::mutex mutex;
    std::condition_variable bufferPosted;
    int32_t cid = -1;
    uint8_t* guestBuffer = nullptr;
    bool bufferAvailable = false;
};

// Never destroyed: a sender may still wait on it while the process exits.
GcallState& gGcall = *new GcallState;

} // namespace

int gcallInit()
{
    // A fresh device (tests build several per process) starts without a guest buffer.
    {
        std::lock_guard<std::mutex> lock(gGcall.mutex);
        gGcall.cid = -1;
        gGcall.guestBuffer = nullptr;
        gGcall.bufferAvailable = false;
    }
    vmsgRegisterService(GCALL_SERVICE_ID, GCALL_CHANNEL_COUNT, GCALL_REQUEST_SIZE, GCALL_RESPONSE_SIZE,
                        gcallOnChannelConnect, gcallOnGuestBuffer);
    return 0;
}

void gcallOnChannelConnect(int32_t cid)
{
    std::lock_guard<std::mutex> lock(gGcall.mutex);
    gGcall.cid = cid;
    gGcall.bufferAvailable = false; // a request of an earlier connection is void
}

int32_t gcallOnGuestBuffer(int32_t cid, uint8_t* request, uint32_t requestLength, uint8_t* response,
                           uint32_t* responseLength)
{
    {
        std::lock_guard<std::mutex> lock(gGcall.mutex);
        gGcall.guestBuffer = response;
        gGcall.bufferAvailable = true;
    }
    gGcall.bufferPosted.notify_one();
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
    // The GUI thread sends too: never wait for the guest without a limit.
    if (!gGcall.bufferPosted.wait_for(lock, std::chrono::milliseconds(GCALL_BUFFER_WAIT_MS),
                                      [] { return gGcall.bufferAvailable; })) {
        XLOGE("%s: the guest posted no request within %d ms, message dropped", __func__, GCALL_BUFFER_WAIT_MS);
        return XERR_TIMEDOUT;
    }
    gGcall.bufferAvailable = false;
    *buffer = gGcall.guestBuffer;
    return 0;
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
    {
        std::lock_guard<std::mutex> lock(gGcall.mutex);
        cid = gGcall.cid;
    }
    return vmsgCompleteRequest(cid, 0);
}
