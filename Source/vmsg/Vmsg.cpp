// The messaging device "wyrvmsg": register callbacks, channel layout, interrupts and records.
//
// Contract with the guest driver (all values little-endian):
//   BAR 0, 64 bytes of registers, 8 bytes apart:
//     0  read  8  shared-area size (a narrower read gets its low-order bytes)
//     8  write 8  guest-physical address of the shared area (mapped through an aperture)
//    16  write 4  publish the channel count into shared word 0
//    24  write 4  connect to the service id written; answer in shared words 1-6
//    32  write 4  disconnect the cid written
//    40  write 4  acknowledge the interrupt: line low, shared word 7 = 0xFFFFFFFF
//    48  write 4  process the request on the cid written
//    56  write 4  release the host buffer of the cid written
//   BAR 1, the shared area: a 4096-byte header (words 0-7 above), one 12-byte channel
//   header per cid at 0x1000 (status, requestLength, responseLength), then per channel in
//   cid order its request and response areas, each rounded up to 4096 bytes.
//
// Locks: the request mutex runs the guest's requests one at a time, with connects and
// disconnects, and is taken before the device mutex; a service's request callback runs under it
// alone, so a sender of records (a key, a touch) never waits for the guest's calls. The device
// mutex guards the shared area's mapping, the pending and running flags and the interrupt
// handshake; a channel's mutex guards its busy flag and is never held with the others.
#include "vmsg/Vmsg.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "vmmgr/Vmmgr.h"
#include "vmmgr/VmmgrDeviceModel.h"
#include "vmsg/VmsgLayout.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_VMSG);

namespace
{

constexpr uint16_t kVendorId = 0xB574;
constexpr uint16_t kDeviceId = 0x1000;
constexpr uint64_t kRegisterBarSize = 64;

using namespace vmsg_layout;

struct VmsgService {
    uint32_t id;
    uint32_t channelCount;
    uint32_t requestSize;
    uint32_t responseSize;
    void* context;
    VmsgConnectFn onConnect;
    VmsgRequestFn onRequest;
    VmsgDisconnectFn onDisconnect;
};

struct VmsgChannel {
    const VmsgService* service = nullptr;
    std::atomic<bool> connected { false };
    uint32_t headerOffset = 0;
    uint32_t offset = 0; // of the request area; the response area follows it
    uint32_t responseOffset = 0;
    // The host's own copies: the request is read from the shared area once, and the
    // response length is checked before the guest sees it.
    std::vector<uint8_t> requestCopy;
    uint32_t responseLength = 0;
    // A request the service left pending and has not completed; under the device mutex.
    bool requestPending = false;
    // The service's callback runs for a request; under the device mutex. A completion waits
    // for it to end, so it never meets a request half-handled.
    bool requestRunning = false;
    std::mutex mutex;
    std::condition_variable cv;
    bool hostBufferBusy = false;
    // The guest let a wait run out: later senders fail at once until it releases again.
    bool releaseOverdue = false;
};

} // namespace

// One device's state; its locks are taken in the order the head of this file gives.
struct VmsgDevice {
    int64_t deviceIndex = -1;
    VmmgrMachine* machine = nullptr;
    uint8_t* shared = nullptr;
    bool interruptAcknowledged = true;
    // The guest let a wait run out: later raisers, and senders on a busy channel, fail at
    // once until it acknowledges. Atomic: senders read it under their channel lock only.
    std::atomic<bool> acknowledgeOverdue { false };
    std::mutex mutex;
    std::condition_variable cv;
    std::mutex requestMutex;
    std::condition_variable requestDone;
    std::vector<VmsgService> services;
    std::vector<std::unique_ptr<VmsgChannel>> channels;
    uint64_t sharedSize = 0;
    std::chrono::milliseconds waitLimit { 1000 };
    // Records acquired and not yet sent, and requests running: teardown waits for them before
    // it unmaps the area.
    int sendersInFlight = 0;
    std::condition_variable sendersDone;
};

namespace
{

// Shared-area words are read and written by the guest at any time.
uint32_t* sharedWord(VmsgDevice& s, uint32_t byteOffset)
{
    return reinterpret_cast<uint32_t*>(s.shared + byteOffset);
}

void storeShared(VmsgDevice& s, uint32_t byteOffset, uint32_t value)
{
    __atomic_store_n(sharedWord(s, byteOffset), value, __ATOMIC_RELEASE);
}

uint32_t loadShared(VmsgDevice& s, uint32_t byteOffset)
{
    return __atomic_load_n(sharedWord(s, byteOffset), __ATOMIC_ACQUIRE);
}

void storeHeader(VmsgDevice& s, const VmsgChannel& channel, size_t word, uint32_t value)
{
    storeShared(s, channel.headerOffset + uint32_t(word * 4), value);
}

// The channel of a cid, or null (logged) when it lies outside the table.
VmsgChannel* channelOf(VmsgDevice& s, const char* caller, int64_t cid)
{
    if (cid < 0 || uint64_t(cid) >= s.channels.size()) {
        XLOGFE("{}: cid {} outside the channel table ({} channels)", caller, cid, s.channels.size());
        return nullptr;
    }
    return s.channels[size_t(cid)].get();
}

// Under the device mutex: waits (limited) until the guest acknowledged the previous
// interrupt. 0 when an interrupt for value may be raised now.
int awaitAcknowledge(VmsgDevice& s, std::unique_lock<std::mutex>& lock, uint32_t value)
{
    const auto limit = s.acknowledgeOverdue ? std::chrono::milliseconds(0) : s.waitLimit;
    if (!s.cv.wait_for(lock, limit, [&] { return s.interruptAcknowledged || !s.shared; })) {
        if (!s.acknowledgeOverdue)
            XLOGE("%s: the guest did not acknowledge the previous interrupt within %lld ms; "
                  "interrupt for %u not raised",
                __func__, (long long)s.waitLimit.count(), value);
        s.acknowledgeOverdue = true;
        return XERR_TIMEDOUT;
    }
    if (!s.shared || !s.machine) {
        XLOGE("%s: no shared area; interrupt for %u not raised", __func__, value);
        return XERR_NOTCONN;
    }
    return 0;
}

// Under the device mutex, after awaitAcknowledge: the interrupt for value is announced; the
// line goes up with raiseLine. Later raisers wait for its acknowledge from here on.
void announceInterrupt(VmsgDevice& s, uint32_t value)
{
    storeShared(s, kWordInterruptValue * 4, value);
    s.interruptAcknowledged = false;
}

void raiseLine(VmsgDevice& s)
{
    s.machine->setIrq(uint64_t(s.deviceIndex), 1);
}

// Under the device mutex, after awaitAcknowledge.
void raiseNow(VmsgDevice& s, uint32_t value)
{
    announceInterrupt(s, value);
    raiseLine(s);
}

int refuse(const char* what, int64_t offset, uint64_t value, uint32_t size)
{
    XLOGE("vmsgPciWrite: %s: offset %lld, value 0x%llx, size %u", what, (long long)offset,
        (unsigned long long)value, size);
    return XERR_INVAL;
}

void setSharedAddress(VmsgDevice& s, uint64_t address)
{
    void* mapped
        = s.machine->createGuestMemoryAperture(uint64_t(s.deviceIndex), address, uint32_t(s.sharedSize));
    std::lock_guard<std::mutex> lock(s.mutex);
    if (mapped)
        s.shared = static_cast<uint8_t*>(mapped);
    else
        XLOGI("%s: no aperture for 0x%llx; keeping the mapped shared area %p", __func__,
            (unsigned long long)address, static_cast<void*>(s.shared));
}

int connect(VmsgDevice& s, uint32_t serviceId)
{
    std::lock_guard<std::mutex> requestLock(s.requestMutex);
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.shared)
        return XERR_INVAL; // torn down meanwhile
    auto service = std::find_if(
        s.services.begin(), s.services.end(), [&](const VmsgService& svc) { return svc.id == serviceId; });
    if (service == s.services.end()) {
        XLOGE("%s: unknown service id 0x%08x", __func__, serviceId);
        return XERR_INVAL;
    }
    VmsgChannel* free = nullptr;
    int32_t cid = 0;
    for (; size_t(cid) < s.channels.size(); ++cid) {
        VmsgChannel& ch = *s.channels[size_t(cid)];
        if (ch.service == &*service && !ch.connected) {
            free = &ch;
            break;
        }
    }
    if (!free) {
        XLOGFE("{}: Unable to allocate cid for service {}", __func__, vmsgServiceIdToString(serviceId));
        return XERR_INVAL;
    }
    free->connected = true;
    if (service->onConnect)
        service->onConnect(service->context, cid);
    // The service knows its cid before the guest can read the answer.
    const uint32_t answer[6] = { uint32_t(cid), free->offset, free->responseOffset, service->requestSize,
        service->responseSize, free->headerOffset };
    for (size_t i = 0; i < 6; ++i)
        storeShared(s, uint32_t((kWordConnectCid + i) * 4), answer[i]);
    XLOGFI("{}:{}: service {}, cid {} connected", __func__, __LINE__, vmsgServiceIdToString(serviceId), cid);
    return 0;
}

// Under the device mutex: the channel is free again and its service forgets what it kept.
void dropChannelLocked(VmsgChannel& ch, int32_t cid)
{
    const bool wasConnected = ch.connected.exchange(false);
    ch.requestPending = false;
    if (wasConnected && ch.service->onDisconnect)
        ch.service->onDisconnect(ch.service->context, cid);
}

// Wakes a sender waiting for the channel's area so it sees the channel gone. The channel
// mutex is taken only after the device mutex was released.
void wakeSenders(VmsgChannel& ch)
{
    {
        std::lock_guard<std::mutex> lock(ch.mutex);
    }
    ch.cv.notify_all();
}

int disconnect(VmsgDevice& s, uint32_t cid)
{
    VmsgChannel* ch = channelOf(s, __func__, cid);
    if (!ch)
        return XERR_INVAL;
    {
        std::lock_guard<std::mutex> requestLock(s.requestMutex);
        std::lock_guard<std::mutex> lock(s.mutex);
        dropChannelLocked(*ch, int32_t(cid));
    }
    wakeSenders(*ch);
    XLOGFI("{}:{}: service {}, cid {} disconnected", __func__, __LINE__,
        vmsgServiceIdToString(ch->service->id), cid);
    return 0;
}

int publishChannelCount(VmsgDevice& s)
{
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.shared)
        return XERR_INVAL; // torn down meanwhile
    storeShared(s, kWordChannelCount * 4, uint32_t(s.channels.size()));
    return 0;
}

void acknowledgeInterrupt(VmsgDevice& s)
{
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.machine->setIrq(uint64_t(s.deviceIndex), 0);
        if (s.shared)
            storeShared(s, kWordInterruptValue * 4, kInterruptNone);
        s.interruptAcknowledged = true;
        s.acknowledgeOverdue = false;
    }
    s.cv.notify_one();
}

// Under the device mutex: a request the channel may run now, or the reason it may not.
int admitRequest(const VmsgChannel& ch, uint32_t cid, uint32_t requestLength)
{
    const VmsgService& service = *ch.service;
    if (!ch.connected) {
        XLOGE("%s: cid %u is not connected", "processRequest", cid);
        return XERR_INVAL;
    }
    if (requestLength > service.requestSize) {
        XLOGE("%s: cid %u request length %u exceeds the request area (%u bytes)", "processRequest", cid,
            requestLength, service.requestSize);
        return XERR_INVAL;
    }
    if (!service.onRequest) {
        XLOGFE("{}: service {} takes no requests (cid {})", "processRequest",
            vmsgServiceIdToString(service.id), cid);
        return XERR_INVAL;
    }
    return 0;
}

// Runs the service's callback on the request in area (the mapping the request was admitted
// under, kept by teardown until the request ends) and writes the channel header. Under the
// request mutex only.
int32_t runRequest(VmsgChannel& ch, uint32_t cid, uint8_t* area, uint32_t requestLength)
{
    const VmsgService& service = *ch.service;
    uint8_t* request = ch.requestCopy.data();
    if (requestLength > 0)
        std::memcpy(request, area + ch.offset, requestLength);
    ch.responseLength = 0;
    int32_t status = service.onRequest(
        service.context, int32_t(cid), request, requestLength, area + ch.responseOffset, &ch.responseLength);
    if (ch.responseLength > service.responseSize) {
        XLOGE("%s: cid %u response length %u exceeds the response area (%u bytes)", "processRequest", cid,
            ch.responseLength, service.responseSize);
        ch.responseLength = 0;
        status = VMSG_REQUEST_FAILED;
    }
    auto* header = reinterpret_cast<uint32_t*>(area + ch.headerOffset);
    __atomic_store_n(&header[kHeaderResponseLength], ch.responseLength, __ATOMIC_RELEASE);
    __atomic_store_n(&header[kHeaderStatus], uint32_t(status), __ATOMIC_RELEASE);
    return status;
}

int processRequest(VmsgDevice& s, uint32_t cid)
{
    VmsgChannel* ch = channelOf(s, __func__, cid);
    if (!ch)
        return XERR_INVAL;
    std::lock_guard<std::mutex> requestLock(s.requestMutex);
    uint8_t* area = nullptr;
    uint32_t requestLength = 0;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        if (!s.shared)
            return XERR_INVAL; // torn down meanwhile
        // Read once: the guest may change the shared area while the service works.
        requestLength = loadShared(s, ch->headerOffset + uint32_t(kHeaderRequestLength * 4));
        if (const int err = admitRequest(*ch, cid, requestLength)) {
            storeHeader(s, *ch, kHeaderStatus, uint32_t(VMSG_REQUEST_FAILED));
            return err;
        }
        area = s.shared;
        ch->requestRunning = true;
        ++s.sendersInFlight;
    }
    const int32_t status = runRequest(*ch, cid, area, requestLength);
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        // A teardown meanwhile dropped the channel: nothing stays pending.
        ch->requestPending = status == VMSG_REQUEST_PENDING && ch->connected && s.shared;
        ch->requestRunning = false;
        if (--s.sendersInFlight == 0)
            s.sendersDone.notify_all();
    }
    s.requestDone.notify_all();
    XLOGFI("{}:{}: service {}, cid {} processed request, status {}", __func__, __LINE__,
        vmsgServiceIdToString(ch->service->id), cid, status);
    return 0;
}

int releaseHostBuffer(VmsgDevice& s, uint32_t cid)
{
    VmsgChannel* ch = channelOf(s, __func__, cid);
    if (!ch)
        return XERR_INVAL;
    {
        std::lock_guard<std::mutex> lock(ch->mutex);
        ch->hostBufferBusy = false;
        ch->releaseOverdue = false;
    }
    ch->cv.notify_one();
    return 0;
}

} // namespace

VmsgDevicePtr vmsgNewDevice()
{
    return VmsgDevicePtr(new VmsgDevice, [](VmsgDevice* device) { delete device; });
}

void vmsgSetMachine(VmsgDevice& s, VmmgrMachine* machine)
{
    s.machine = machine;
}

void vmsgRegisterService(VmsgDevice& s, uint32_t id, uint32_t channelCount, uint32_t requestSize,
    uint32_t responseSize, void* context, VmsgConnectFn onConnect, VmsgRequestFn onRequest,
    VmsgDisconnectFn onDisconnect)
{
    XPL_ASSERT(s.channels.empty());
    s.services.push_back(
        { id, channelCount, requestSize, responseSize, context, onConnect, onRequest, onDisconnect });
}

void vmsgInitRegisteredServices(VmsgDevice& s)
{
    XPL_ASSERT(s.machine && s.channels.empty());
    size_t n = 0;
    for (const VmsgService& svc : s.services)
        n += svc.channelCount;
    uint64_t offset = kChannelHeadersOffset + roundUpPage(uint64_t(kChannelHeaderSize) * n);
    for (const VmsgService& svc : s.services) {
        for (uint32_t i = 0; i < svc.channelCount; ++i) {
            auto ch = std::make_unique<VmsgChannel>();
            ch->service = &svc;
            ch->headerOffset = uint32_t(kChannelHeadersOffset + kChannelHeaderSize * s.channels.size());
            ch->offset = uint32_t(std::min(offset, kMaxSharedSize));
            offset += roundUpPage(svc.requestSize);
            ch->responseOffset = uint32_t(std::min(offset, kMaxSharedSize));
            offset += roundUpPage(svc.responseSize);
            ch->requestCopy.resize(svc.requestSize);
            s.channels.push_back(std::move(ch));
        }
    }
    if (offset > kMaxSharedSize)
        XPL_FATAL();
    s.sharedSize = offset;

    VmmgrDevice device = vmmgrPciDevice<VmsgDevice, vmsgPciRead, vmsgPciWrite, vmsgTeardown>(
        "wyrvmsg", "Tallowmers Virtual Messaging Device", kVendorId, kDeviceId, s);
    device.bars.push_back({ 0, true, kRegisterBarSize, nullptr, nullptr });
    device.bars.push_back({ 1, false, s.sharedSize, reinterpret_cast<void**>(&s.shared), nullptr });
    s.deviceIndex = vmmgrAppendDevice(*s.machine, std::move(device));
}

int32_t vmsgPciRead(VmsgDevice& s, int64_t offset, void* value, uint32_t size)
{
    if (offset != kRegSharedSize || !value || (size != 1 && size != 2 && size != 4 && size != 8)) {
        XLOGE("%s: invalid read: offset %lld, size %u", __func__, (long long)offset, size);
        return XERR_INVAL;
    }
    std::memcpy(value, &s.sharedSize, size); // little-endian: the low-order bytes
    return 0;
}

int32_t vmsgPciWrite(VmsgDevice& s, int64_t offset, void* value, uint32_t size)
{
    if (!value || (size != 4 && size != 8))
        return refuse("invalid width", offset, 0, size);
    uint64_t v = 0;
    std::memcpy(&v, value, size);
    if (offset % 8 != 0)
        return refuse("misaligned register", offset, v, size);
    if (offset <= kRegSharedSize || offset > kRegReleaseHostBuffer)
        return refuse("no such register", offset, v, size);
    if (offset == kRegSharedAddress) {
        if (size != 8)
            return refuse("invalid width", offset, v, size);
        setSharedAddress(s, v);
        return 0;
    }
    if (size != 4)
        return refuse("invalid width", offset, v, size);
    if (!s.shared)
        return refuse("shared area not mapped", offset, v, size);
    const uint32_t v32 = uint32_t(v);
    switch (offset) {
    case kRegChannelCount:
        return publishChannelCount(s);
    case kRegConnect:
        return connect(s, v32);
    case kRegDisconnect:
        return disconnect(s, v32);
    case kRegInterruptAck:
        acknowledgeInterrupt(s);
        return 0;
    case kRegProcessRequest:
        return processRequest(s, v32);
    case kRegReleaseHostBuffer:
        return releaseHostBuffer(s, v32);
    default:
        return refuse("no such register", offset, v, size);
    }
}

void vmsgTeardown(VmsgDevice& s)
{
    uint8_t* shared = nullptr;
    {
        std::unique_lock<std::mutex> lock(s.mutex);
        std::swap(shared, s.shared);
        for (size_t cid = 0; cid < s.channels.size(); ++cid)
            dropChannelLocked(*s.channels[cid], int32_t(cid));
        s.cv.notify_all(); // raisers waiting for an acknowledge give up now
        if (!s.sendersDone.wait_for(lock, s.waitLimit, [&] { return s.sendersInFlight == 0; }))
            XLOGE("%s: %d host-to-guest records still being written after %lld ms", __func__,
                s.sendersInFlight, (long long)s.waitLimit.count());
    }
    for (auto& ch : s.channels)
        wakeSenders(*ch);
    if (s.machine && shared)
        s.machine->destroyGuestMemoryAperture(uint64_t(s.deviceIndex), shared);
}

int vmsgCompleteRequest(VmsgDevice& s, int32_t cid, int32_t status)
{
    return vmsgCompleteRequestWith(s, cid, nullptr, 0, status);
}

int vmsgCompleteRequestWith(VmsgDevice& s, int32_t cid, const void* response, uint32_t length, int32_t status)
{
    XPL_ASSERT(status != VMSG_REQUEST_PENDING);
    VmsgChannel* ch = channelOf(s, __func__, cid);
    if (!ch)
        return XERR_INVAL;
    if (length > ch->service->responseSize) {
        XLOGE("%s: cid %d response of %u bytes exceeds the response area (%u bytes)", __func__, cid, length,
            ch->service->responseSize);
        return XERR_MSGSIZE;
    }
    std::unique_lock<std::mutex> lock(s.mutex);
    // The guest's request may still be in its service's hands (a service hands it on before
    // it returns): its pending state is known once the callback ended.
    if (!s.requestDone.wait_for(lock, s.waitLimit, [&] { return !ch->requestRunning; })) {
        XLOGE("%s: cid %d: the request's callback still runs after %lld ms", __func__, cid,
            (long long)s.waitLimit.count());
        return XERR_TIMEDOUT;
    }
    if (!s.shared || !ch->connected) {
        XLOGE("%s: cid %d is not connected (or the device is torn down)", __func__, cid);
        return XERR_NOTCONN;
    }
    if (!ch->requestPending) {
        XLOGE("%s: cid %d has no request pending", __func__, cid);
        return XERR_INVAL;
    }
    // Nothing is written before the guest can take the interrupt: a completion that cannot
    // be announced leaves the request pending and its area as it was.
    if (const int err = awaitAcknowledge(s, lock, uint32_t(cid)))
        return err;
    if (!ch->connected || !ch->requestPending) {
        XLOGE("%s: cid %d was disconnected while waiting", __func__, cid);
        return XERR_NOTCONN;
    }
    uint32_t responseLength = ch->responseLength;
    if (response) {
        std::memcpy(s.shared + ch->responseOffset, response, length);
        responseLength = length;
    }
    if (responseLength > ch->service->responseSize) {
        XLOGE("%s: cid %d response length %u exceeds the response area (%u bytes)", __func__, cid,
            responseLength, ch->service->responseSize);
        responseLength = 0;
        status = VMSG_REQUEST_FAILED;
    }
    storeHeader(s, *ch, kHeaderResponseLength, responseLength);
    storeHeader(s, *ch, kHeaderStatus, uint32_t(status));
    ch->requestPending = false;
    XLOGFI("{}: service {}, cid {} completing request, status {}", __func__,
        vmsgServiceIdToString(ch->service->id), cid, status);
    raiseNow(s, uint32_t(cid));
    return 0;
}

uint8_t* vmsgAcquireSendBuffer(VmsgDevice& s, int32_t cid)
{
    if (cid < 0)
        return nullptr;
    VmsgChannel* ch = channelOf(s, __func__, cid);
    if (!ch)
        return nullptr;
    {
        std::unique_lock<std::mutex> lock(ch->mutex);
        if (!ch->connected)
            return nullptr;
        const bool overdue = ch->releaseOverdue || s.acknowledgeOverdue.load();
        const auto limit = overdue ? std::chrono::milliseconds(0) : s.waitLimit;
        if (!ch->cv.wait_for(lock, limit, [&] { return !ch->hostBufferBusy || !ch->connected; })) {
            if (!overdue)
                XLOGE("%s: the guest did not release cid %d within %lld ms", __func__, cid,
                    (long long)s.waitLimit.count());
            ch->releaseOverdue = true;
            return nullptr;
        }
        if (!ch->connected)
            return nullptr;
        ch->hostBufferBusy = true;
    }
    // The shared area is read under the device lock, which teardown holds while it clears
    // it; the record counts as in flight until vmsgSend.
    uint8_t* area = nullptr;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.shared && ch->connected) {
            area = s.shared + ch->responseOffset;
            ++s.sendersInFlight;
        }
    }
    if (!area) {
        {
            std::lock_guard<std::mutex> lock(ch->mutex);
            ch->hostBufferBusy = false;
        }
        ch->cv.notify_one();
    }
    return area;
}

int vmsgSend(VmsgDevice& s, int32_t cid, const void* buffer)
{
    VmsgChannel* ch = channelOf(s, __func__, cid);
    if (!ch)
        return XERR_INVAL;
    int err;
    {
        std::unique_lock<std::mutex> lock(s.mutex);
        err = awaitAcknowledge(s, lock, uint32_t(cid));
        if (err == 0)
            announceInterrupt(s, uint32_t(cid));
    }
    // The line goes up outside the device mutex: the guest's interrupt thread, woken by it,
    // acknowledges at once and must not find the mutex still held by this sender. The record
    // stays in flight until then, so teardown cannot take the area from under the interrupt.
    if (err == 0)
        raiseLine(s);
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.sendersInFlight > 0 && --s.sendersInFlight == 0)
            s.sendersDone.notify_all();
    }
    if (err != 0) {
        // Never announced: the area is still the host's.
        {
            std::lock_guard<std::mutex> lock(ch->mutex);
            ch->hostBufferBusy = false;
        }
        ch->cv.notify_one();
    }
    return err;
}

std::string vmsgServiceIdToString(uint32_t id)
{
    std::string text;
    for (int i = 0; i < 4; ++i) {
        const char c = char((id >> (8 * i)) & 0xFF);
        if (c == 0)
            break;
        text += c;
    }
    return text;
}

void vmsgSetGuestWaitLimit(VmsgDevice& s, std::chrono::milliseconds limit)
{
    s.waitLimit = limit;
}
