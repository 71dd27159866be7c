// The guest's messaging-device driver: probe, connect, requests, interrupts and record release.
//
// Registers and shared-area words as the device defines them; every answer the host writes
// into the shared area is checked before the driver uses it.
#include <cstdio>
#include <cstring>

#include "GuestSim.h"
#include "GuestVmsgRegs.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

// Drives the messaging device through its registers and a memory area shared with the host.
// vmsgProbe must succeed first: it finds the area and sizes the slot table, one slot per channel.
// vmsgConnect fills a slot, and vmsgRequest then either returns the host's answer at once or
// leaves the request pending. vmsgInterrupt delivers late answers and host records to the slot's
// client. vmsgMutex_ guards the slots and is free while clients are called back, so they may send
// requests from there.
XLOG_MODULE(XLOG_MOD_VMMGR);

namespace
{

using namespace guest_vmsg;

// Acquire order: once the driver has seen this word, it also sees what the host wrote before
// storing it with release. The offset must be a multiple of 4.
uint32_t loadWord(const uint8_t* shared, uint64_t byteOffset)
{
    return __atomic_load_n(reinterpret_cast<const uint32_t*>(shared + byteOffset), __ATOMIC_ACQUIRE);
}

void storeWord(uint8_t* shared, uint64_t byteOffset, uint32_t value)
{
    __atomic_store_n(reinterpret_cast<uint32_t*>(shared + byteOffset), value, __ATOMIC_RELEASE);
}

std::string hex(uint64_t value)
{
    char text[24];
    std::snprintf(text, sizeof text, "0x%llx", (unsigned long long)value);
    return text;
}

} // namespace

// Order matters: read the size, give the host an address if no BAR is mapped, then have it publish
// the channel count. The members are set only after every check has passed, so a failed probe
// leaves them as they were.
int GuestSim::vmsgProbe()
{
    if (!vmsg_) {
        XLOGE("guestsim: no messaging device");
        return XERR_NODEV;
    }
    uint64_t size = 0;
    if (mmioRead(*vmsg_, kRegSharedSize, &size, 8) != 0)
        return XERR_IO;
    const GuestSimBar* bar = vmsg_->bar(1);
    // A bus without memory BARs (Hyper-V style) announces no BAR 1: the size register alone
    // says how much guest memory the driver hands the device.
    const bool barMatches = bar ? !bar->isRegisterBar && bar->size == size : !options_.mapMemoryBars;
    // Two pages are the least that can work, as the channel headers start on the second one.
    if (!barMatches || size % kPageBytes != 0 || size < 2 * kPageBytes || size > kLargestSharedArea) {
        violation(
            xstrFmt("wyrvmsg: shared-area size {} does not match BAR 1 ({})", size, bar ? bar->size : 0));
        return XERR_PROTO;
    }
    uint8_t* shared = bar ? bar->host : nullptr;
    if (!shared) {
        // No mapped BAR: hand the host a guest address, as on a bus without memory BARs.
        const uint64_t address = ram_.allocate(size);
        shared = ram_.hostPointer(address, size);
        if (!shared)
            return XERR_NOMEM;
        if (mmioWrite(*vmsg_, kRegSharedAddress, address, 8) != 0)
            return XERR_IO;
    }
    // The value written is of no use here; the write makes the host store the count, which is read
    // from the shared area right after.
    if (mmioWrite(*vmsg_, kRegChannelCount, 0, 4) != 0)
        return XERR_IO;
    const uint32_t count = loadWord(shared, kOffChannelCount);
    // The headers must end before the area does, leaving room for requests and responses. 342
    // channels take 4104 bytes, so two pages: the headers end at 0x3000 and a size of 0x3000 is
    // still refused.
    if (count == 0 || kChannelHeaders + pageAlign(uint64_t(count) * kChannelHeaderBytes) >= size) {
        violation(xstrFmt("wyrvmsg: channel count {} does not fit a shared area of {}", count, size));
        return XERR_PROTO;
    }
    std::lock_guard<std::mutex> lock(vmsgMutex_);
    vmsgShared_ = shared;
    vmsgSharedSize_ = size;
    vmsgChannelCount_ = count;
    vmsgSlots_.assign(count, VmsgSlot {});
    XLOGI("guestsim: wyrvmsg shared area %llu bytes, %u channels", (unsigned long long)size, count);
    return 0;
}

// Runs with vmsgMutex_ held by vmsgConnect and changes no slot. Only the first problem found is
// reported.
int GuestSim::vmsgCheckConnectAnswer(uint32_t serviceId, const GuestVmsgChannel& ch)
{
    const uint64_t areas = kChannelHeaders + pageAlign(uint64_t(vmsgChannelCount_) * kChannelHeaderBytes);
    // Computed in 64 bits, so large 32-bit offsets and sizes from the host cannot wrap past the
    // checks. A request area at 0x2000 with 5000 bytes ends at 0x4000, where the response area
    // must start; with 0 bytes both start at 0x2000.
    const uint64_t requestEnd = uint64_t(ch.requestOffset) + pageAlign(ch.requestSize);
    const uint64_t responseEnd = uint64_t(ch.responseOffset) + pageAlign(ch.responseSize);
    std::string problem;
    // Comes first because the next test uses the cid as an index into the slots.
    if (ch.cid >= vmsgChannelCount_)
        problem = "cid outside the channel table";
    else if (vmsgSlots_[ch.cid].connected)
        problem = "cid already connected";
    else if (ch.headerOffset != kChannelHeaders + kChannelHeaderBytes * ch.cid)
        problem = "channel header offset";
    else if (ch.requestOffset % kPageBytes != 0 || ch.requestOffset < areas)
        problem = "request area offset";
    else if (ch.responseOffset != requestEnd)
        problem = "response area does not follow the request area";
    else if (responseEnd > vmsgSharedSize_)
        problem = "response area beyond the shared area";
    for (uint32_t cid = 0; problem.empty() && cid < vmsgChannelCount_; ++cid) {
        const VmsgSlot& other = vmsgSlots_[cid];
        if (!other.connected)
            continue;
        const uint64_t otherEnd
            = uint64_t(other.channel.responseOffset) + pageAlign(other.channel.responseSize);
        // Ranges are half open: an area that starts exactly where another channel's ends does not
        // overlap it.
        if (ch.requestOffset < otherEnd && other.channel.requestOffset < responseEnd)
            problem = xstrFmt("areas overlap those of cid {}", cid);
    }
    if (problem.empty())
        return 0;
    violation(xstrFmt("wyrvmsg: connect answer for service {}: {} (cid {}, header {}, "
                      "request {}+{}, response {}+{})",
        hex(serviceId), problem, ch.cid, hex(ch.headerOffset), hex(ch.requestOffset), ch.requestSize,
        hex(ch.responseOffset), ch.responseSize));
    return XERR_PROTO;
}

// Returns 0, the host's own error or that of the answer check. The slot keeps the client for later
// callbacks, so the client must outlive the connection; out may be null.
int GuestSim::vmsgConnect(uint32_t serviceId, GuestVmsgClient* client, GuestVmsgChannel* out)
{
    // One connect at a time: the answer words are shared by all connects.
    std::lock_guard<std::mutex> lock(vmsgMutex_);
    if (!vmsgShared_)
        return XERR_NODEV;
    const int32_t rc = bus_->mmioWrite(vmsg_->index, kRegConnect, &serviceId, 4);
    if (rc != 0)
        return rc;
    GuestVmsgChannel ch;
    ch.serviceId = serviceId;
    ch.cid = loadWord(vmsgShared_, kOffConnectCid);
    ch.requestOffset = loadWord(vmsgShared_, kOffConnectRequestOffset);
    ch.responseOffset = loadWord(vmsgShared_, kOffConnectResponseOffset);
    ch.requestSize = loadWord(vmsgShared_, kOffConnectRequestSize);
    ch.responseSize = loadWord(vmsgShared_, kOffConnectResponseSize);
    ch.headerOffset = loadWord(vmsgShared_, kOffConnectHeaderOffset);
    if (const int err = vmsgCheckConnectAnswer(serviceId, ch))
        return err;
    // Pointers are formed only now that the offsets are known to lie inside the shared area.
    ch.request = vmsgShared_ + ch.requestOffset;
    ch.response = vmsgShared_ + ch.responseOffset;
    ch.header = reinterpret_cast<uint32_t*>(vmsgShared_ + ch.headerOffset);
    VmsgSlot& slot = vmsgSlots_[ch.cid];
    slot.connected = true;
    slot.pending = false;
    slot.channel = ch;
    slot.client = client;
    if (out)
        *out = ch;
    return 0;
}

int GuestSim::vmsgDisconnect(uint32_t cid)
{
    std::lock_guard<std::mutex> lock(vmsgMutex_);
    if (!vmsgShared_ || cid >= vmsgChannelCount_)
        return XERR_INVAL;
    const int32_t rc = bus_->mmioWrite(vmsg_->index, kRegDisconnect, &cid, 4);
    // The slot is freed only if the host agreed. From then on requests on this cid are refused and
    // the host may hand it out again.
    if (rc == 0)
        vmsgSlots_[cid].connected = false;
    return rc;
}

// A return of 0 means the host took the request, not that it is done: status 0 comes with the
// response bytes, 1 means the client's onRequestCompleted follows, and 2 comes without bytes. When
// an error is returned, out is left untouched.
int GuestSim::vmsgRequest(uint32_t cid, const void* request, uint32_t length, GuestVmsgResponse* out)
{
    GuestVmsgChannel ch;
    bool staysPending = false;
    {
        std::lock_guard<std::mutex> lock(vmsgMutex_);
        if (!vmsgShared_ || cid >= vmsgChannelCount_ || !vmsgSlots_[cid].connected)
            return XERR_INVAL;
        ch = vmsgSlots_[cid].channel;
        if (length > ch.requestSize)
            return XERR_MSGSIZE;
        // Set before the write: the host may complete a pending request at once.
        vmsgSlots_[cid].pending = true;
        staysPending = vmsgSlots_[cid].client && vmsgSlots_[cid].client->requestsStayPending();
    }
    if (length > 0)
        std::memcpy(ch.request, request, length);
    // The bytes and their length must be in place before the register write, which is what makes
    // the host look at them.
    storeWord(vmsgShared_, ch.headerOffset + kHdrRequestLength, length);
    const int32_t rc = bus_->mmioWrite(vmsg_->index, kRegProcessRequest, &cid, 4);
    uint32_t status = loadWord(vmsgShared_, ch.headerOffset + kHdrStatus);
    // The host can complete such a request before this line reads the status. Taking that 0 as an
    // immediate answer would clear pending, and the interrupt would then pass the response to
    // onRecord as if it were a record.
    if (rc == 0 && staysPending && status == 0)
        status = 1; // already completed: its interrupt is on its way
    // Only status 1 keeps the mark, which vmsgInterrupt needs to recognise the completion.
    if (rc != 0 || status != 1) {
        std::lock_guard<std::mutex> lock(vmsgMutex_);
        vmsgSlots_[cid].pending = false;
    }
    if (rc != 0)
        return rc;
    if (status > 2) {
        violation(xstrFmt("wyrvmsg: cid {} request status {}", cid, status));
        return XERR_PROTO;
    }
    out->status = status;
    out->bytes.clear();
    if (status == 0) {
        const uint32_t responseLength = loadWord(vmsgShared_, ch.headerOffset + kHdrResponseLength);
        // The length is the host's word, so it is checked before it bounds the copy.
        if (responseLength > ch.responseSize) {
            violation(xstrFmt("wyrvmsg: cid {} response length {} beyond its area of {}", cid, responseLength,
                ch.responseSize));
            return XERR_PROTO;
        }
        out->bytes.assign(ch.response, ch.response + responseLength);
    }
    return 0;
}

// Passes any offset, value and size on to the bus without the driver's usual checks.
int32_t GuestSim::vmsgWriteRegister(int64_t offset, uint64_t value, uint32_t size)
{
    if (!vmsg_)
        return XERR_NODEV;
    return bus_->mmioWrite(vmsg_->index, offset, &value, size);
}

// On the interrupt thread, for every rising edge of the messaging device's line.
void GuestSim::vmsgInterrupt()
{
    if (!vmsgShared_) {
        violation("wyrvmsg: interrupt before the driver probed the device");
        return;
    }
    // Must be read before the acknowledge, which resets this word.
    const uint32_t cid = loadWord(vmsgShared_, kOffInterruptValue);
    if (!acknowledgeInterrupts.load())
        return;
    mmioWrite(*vmsg_, kRegInterruptAck, 0, 4);
    // Another channel's interrupt may be raised right after the acknowledge (a host-to-guest call
    // completing while an input record waits); only the value just acknowledged must be gone.
    if (loadWord(vmsgShared_, kOffInterruptValue) == cid)
        violation("wyrvmsg: acknowledge did not reset the interrupt value");

    VmsgSlot slot;
    {
        std::lock_guard<std::mutex> lock(vmsgMutex_);
        // Also catches kInterruptNone, which is above any channel count that fits the area.
        if (cid >= vmsgChannelCount_ || !vmsgSlots_[cid].connected) {
            violation(xstrFmt("wyrvmsg: interrupt value {} is no connected channel", cid));
            return;
        }
        // The copy keeps pending as it was before the next line clears it. It is used after the
        // lock is gone, because a client that sends its next request from the callback takes the
        // same mutex in vmsgRequest.
        slot = vmsgSlots_[cid];
        vmsgSlots_[cid].pending = false;
    }
    const GuestVmsgChannel& ch = slot.channel;
    // A pending request makes this interrupt its completion; without one the host has placed a
    // record of its own in the response area.
    if (slot.pending) {
        const uint32_t status = loadWord(vmsgShared_, ch.headerOffset + kHdrStatus);
        const uint32_t length = loadWord(vmsgShared_, ch.headerOffset + kHdrResponseLength);
        if (status != 0 && status != 2) {
            violation(xstrFmt("wyrvmsg: cid {} completed with status {}", cid, status));
            return;
        }
        if (length > ch.responseSize) {
            violation(xstrFmt(
                "wyrvmsg: cid {} completed with response length {} beyond {}", cid, length, ch.responseSize));
            return;
        }
        if (slot.client)
            slot.client->onRequestCompleted(ch, status, ch.response, length);
        // Completions need no release; the register below is for records alone.
        return;
    }
    if (slot.client)
        slot.client->onRecord(ch, ch.response, ch.responseSize);
    else
        violation(xstrFmt("wyrvmsg: record on cid {}, which has no reader", cid));
    // Comes after onRecord, which still reads the response area that this write gives back to the
    // host.
    if (releaseHostBuffers.load())
        mmioWrite(*vmsg_, kRegReleaseHostBuffer, cid, 4);
}
