// The render pipe device "wyrpgaipc": registers, control area, slots, guest commands, interrupt.
//
// Contract with the guest driver (little-endian; hst/HstLayout.h holds the numbers):
//   BAR 0 registers, written by the guest:
//     0x00 u32 cid   run the command in the cid's control entry (1 open, 2 close, 3/4 serviced)
//     0x08 u32 cid   acknowledge the interrupt
//     0x10 u64       guest address of the control area (aperture of 0x1000, filled with 0xFF)
//     0x18 u64       guest address of the small slot of the cid in control word 0
//     0x20 u64       guest address of the big slot of the cid in control word 0
//   Control area: 16-byte entries (cmd, len, result, unused) per cid; 0x870 the cid of the
//   pipe whose interrupt was raised last.
// The host raises the interrupt for a pipe when the guest has to act on it and waits for the
// guest's command 3 or 4 on that pipe; at most one device interrupt is in flight.
//
// Locks: the table mutex guards the pipe table and is held while a command touches a pipe, so
// a pipe the library closes is never touched after it left the table; a pipe's mutex (taken
// inside the table mutex) guards its answer; the interrupt handshake has a lock of its own,
// never held with the others.
#include "hst/Hst.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <mutex>

#include "gr/Gr.h"
#include "hst/HstInternal.h"
#include "hst/HstSocketHost.h"
#include "vmmgr/VmmgrDeviceModel.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_HST);

namespace
{

using namespace hst_layout;

constexpr auto kDefaultReadyInterval = std::chrono::milliseconds(1000);

} // namespace

struct HstDevice {
    VmmgrMachine* machine = nullptr;
    int64_t deviceIndex = -1;

    // Host addresses of the control area and of each cid's slot (BAR 2 stores into slots[127]).
    void* control = nullptr;
    void* slots[kPipeCount] = {};
    bool controlIsAperture = false;
    bool slotIsAperture[kPipeCount] = {};

    std::mutex tableMutex;
    HstSocket* pipes[kPipeCount] = {};
    bool opening[kPipeCount] = {};

    VmmgrIrqHandshake irq;

    std::atomic<uint64_t> bytesSent { 0 };
    std::atomic<uint64_t> bytesReceived { 0 };
    std::atomic<uint64_t> commands { 0 };

    // An open asks the render library every interval until it is ready or the machine stops.
    std::chrono::milliseconds readyInterval = kDefaultReadyInterval;
    std::mutex readyMutex;
    std::condition_variable readyWake;
    bool stopping = false; // under readyMutex
};

namespace
{

uint32_t* controlWord(HstDevice& s, uint32_t byteOffset)
{
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s.control) + byteOffset);
}

uint32_t loadWord(const uint32_t* word)
{
    return __atomic_load_n(word, __ATOMIC_ACQUIRE);
}

void storeWord(uint32_t* word, uint32_t value)
{
    __atomic_store_n(word, value, __ATOMIC_RELEASE);
}

uint32_t* entryWord(HstDevice& s, uint32_t cid, uint32_t field)
{
    return controlWord(s, cid * kEntrySize + field);
}

void setResult(HstDevice& s, uint32_t cid, int32_t result)
{
    storeWord(entryWord(s, cid, kEntryResult), uint32_t(result));
}

// Asks the render library until it is ready for the pipe: the library gets ready once the
// window shows, which takes as long as the host needs. Only a stopping machine ends the wait.
bool waitForPipeReady(HstDevice& s, uint32_t cid)
{
    for (;;) {
        bool (*isPipeReady)(int) = grGetApi()->isPipeReady;
        if (isPipeReady && isPipeReady(int(cid)))
            return true;
        std::unique_lock<std::mutex> lock(s.readyMutex);
        if (s.readyWake.wait_for(lock, s.readyInterval, [&] { return s.stopping; }))
            return false;
    }
}

HstSocket* hstCreateSocket(HstDevice& s, uint32_t cid, uint8_t* slot)
{
    auto* pipe = new HstSocket;
    pipe->device = &s;
    pipe->cid = cid;
    pipe->slotBase = slot;
    pipe->slotSize = slotSize(cid);
    return pipe;
}

int refuseOpen(HstDevice& s, uint32_t cid, const char* why)
{
    XLOGE("%s: cid %u refused: %s", "hstOpen", cid, why);
    setResult(s, cid, kResultFailed);
    return XERR_INVAL;
}

int openPipe(HstDevice& s, uint32_t cid)
{
    uint8_t* slot;
    {
        std::lock_guard<std::mutex> lock(s.tableMutex);
        if (s.pipes[cid] || s.opening[cid])
            return refuseOpen(s, cid, "the pipe is already open");
        slot = static_cast<uint8_t*>(s.slots[cid]);
        if (!slot)
            return refuseOpen(s, cid, "no slot is mapped for it");
        s.opening[cid] = true;
    }
    const bool ready = waitForPipeReady(s, cid);
    HstSocket* pipe = ready ? hstCreateSocket(s, cid, slot) : nullptr;
    {
        // In the table before the library sees it: the library may close it at once.
        std::lock_guard<std::mutex> lock(s.tableMutex);
        s.opening[cid] = false;
        s.pipes[cid] = pipe;
    }
    if (!ready)
        return refuseOpen(s, cid, "the machine stops before the render library is ready for it");
    int (*onNewPipe)(HstSocketHost*) = grGetApi()->onNewPipe;
    HstSocketHost* connection = hstNewSocketHost(pipe);
    if (onNewPipe && onNewPipe(connection) == 0) {
        setResult(s, cid, kResultDone);
        return 0;
    }
    {
        std::lock_guard<std::mutex> lock(s.tableMutex);
        s.pipes[cid] = nullptr;
    }
    connection->close(); // never used: the guest is not interrupted
    return refuseOpen(s, cid, "the render library refused it");
}

void wake(HstSocket& pipe)
{
    {
        std::lock_guard<std::mutex> lock(pipe.mutex);
        pipe.dataReady = true;
    }
    pipe.cv.notify_one();
}

// The open pipe of cid; without one the command's result word becomes -1. Table lock held.
HstSocket* pipeForCommand(HstDevice& s, uint32_t cid)
{
    HstSocket* pipe = s.pipes[cid];
    if (!pipe)
        setResult(s, cid, kResultFailed);
    return pipe;
}

int closeFromGuest(HstDevice& s, uint32_t cid)
{
    std::lock_guard<std::mutex> lock(s.tableMutex);
    HstSocket* pipe = pipeForCommand(s, cid);
    if (!pipe)
        return 0;
    pipe->closedByGuest = true;
    wake(*pipe);
    s.pipes[cid] = nullptr; // the library still holds it and closes it
    setResult(s, cid, kResultDone);
    return 0;
}

int serviced(HstDevice& s, uint32_t cid, uint32_t length)
{
    std::lock_guard<std::mutex> lock(s.tableMutex);
    HstSocket* pipe = pipeForCommand(s, cid);
    if (!pipe)
        return 0;
    if (length > pipe->slotSize) {
        XLOGE("%s: cid %u length %u beyond its slot of %u bytes; refused", __func__, cid, length,
            pipe->slotSize);
        setResult(s, cid, kResultFailed);
        return XERR_INVAL;
    }
    {
        std::lock_guard<std::mutex> pipeLock(pipe->mutex);
        pipe->pendingLength = length;
        pipe->lengthWord = entryWord(s, cid, kEntryLen);
        pipe->dataReady = true;
    }
    pipe->cv.notify_one();
    setResult(s, cid, kResultDone);
    return 0;
}

int runCommand(HstDevice& s, uint32_t cid)
{
    if (!s.control) {
        XLOGE("%s: no control area; command for cid %u refused", __func__, cid);
        return XERR_INVAL;
    }
    if (cid >= kPipeCount) {
        XLOGE("%s: cid %u outside 0-%u; refused", __func__, cid, kPipeCount - 1);
        return XERR_INVAL;
    }
    const uint32_t cmd = loadWord(entryWord(s, cid, kEntryCmd));
    const uint32_t length = loadWord(entryWord(s, cid, kEntryLen));
    XLOGD("%s: cid %d, control %p, cmd %d, len %d", __func__, int(cid),
        static_cast<void*>(entryWord(s, cid, 0)), int(cmd), int(length));
    s.commands.fetch_add(1, std::memory_order_relaxed);
    switch (cmd) {
    case kCmdOpen:
        return openPipe(s, cid);
    case kCmdClose:
        return closeFromGuest(s, cid);
    case kCmdServiced:
    case kCmdServicedAlt:
        return serviced(s, cid, length);
    default:
        XLOGE("%s: Unknown command %d for cid %d", __func__, int(cmd), int(cid));
        return 0;
    }
}

void acknowledge(HstDevice& s, uint32_t cid)
{
    XLOGD("%s: Interrupt acknowledged for cid %d", __func__, int(cid));
    s.irq.acknowledge(s.machine, s.deviceIndex);
}

int mapControl(HstDevice& s, uint64_t address)
{
    void* area = s.machine->createGuestMemoryAperture(uint64_t(s.deviceIndex), address, kControlSize);
    if (!area) {
        XLOGE(
            "%s: no aperture for the control area at 0x%llx; refused", __func__, (unsigned long long)address);
        return XERR_INVAL;
    }
    std::memset(area, 0xFF, kControlSize);
    s.control = area;
    s.controlIsAperture = true;
    XLOGFI("Control Address {}", area);
    return 0;
}

int mapSlot(HstDevice& s, uint64_t address, bool big)
{
    if (!s.control) {
        XLOGE("%s: no control area; slot request refused", __func__);
        return XERR_INVAL;
    }
    const int32_t cid = int32_t(loadWord(controlWord(s, 0)));
    const bool inRange = big ? cid >= int32_t(kSmallPipeCount) && cid < int32_t(kPipeCount)
                             : cid >= 0 && cid < int32_t(kSmallPipeCount);
    if (!inRange) {
        XLOGE("%s: cid %d has no %s slot; refused", __func__, cid, big ? "big" : "small");
        return XERR_INVAL;
    }
    void* area
        = s.machine->createGuestMemoryAperture(uint64_t(s.deviceIndex), address, slotSize(uint32_t(cid)));
    if (!area) {
        XLOGE("%s: no aperture for the slot of cid %d at 0x%llx; refused", __func__, cid,
            (unsigned long long)address);
        return XERR_INVAL;
    }
    {
        std::lock_guard<std::mutex> lock(s.tableMutex);
        void* old = s.slots[cid];
        if (old && s.slotIsAperture[cid] && !s.pipes[cid])
            s.machine->destroyGuestMemoryAperture(uint64_t(s.deviceIndex), old);
        if (s.pipes[cid]) {
            // An open pipe keeps the slot it was opened with.
            s.machine->destroyGuestMemoryAperture(uint64_t(s.deviceIndex), area);
            XLOGE("%s: cid %d is open; its slot is not replaced", __func__, cid);
            return XERR_INVAL;
        }
        s.slots[cid] = area;
        s.slotIsAperture[cid] = true;
    }
    XLOGFI(big ? "{}: Creating Big size aperture for cid {}, Aperture address {}"
               : "{}: Creating Small size aperture for cid {}, Aperture address {}",
        __func__, cid, area);
    storeWord(controlWord(s, 0), kSlotMapped);
    return 0;
}

uint64_t valueOf(const void* value, uint32_t size)
{
    uint64_t v = 0;
    std::memcpy(&v, value, size);
    return v;
}

} // namespace

HstDevicePtr hstNewDevice()
{
    return HstDevicePtr(new HstDevice, [](HstDevice* device) { delete device; });
}

void hstLibInit(HstDevice& s, VmmgrMachine& machine)
{
    VmmgrDevice device = vmmgrPciDevice<HstDevice, hstPciRead, hstPciWrite, hstTeardown>(
        "wyrpgaipc", "Tallowmers HST Device", kVendorId, kDeviceId, s);
    VmmgrBarMappedFn mapped = [](void* context, uint32_t barIndex, void** hostAddress) {
        hstSetShmemAddress(*static_cast<HstDevice*>(context), barIndex, hostAddress);
    };
    device.bars.push_back({ 0, true, kRegisterBarSize, nullptr, nullptr });
    device.bars.push_back({ 1, false, kControlBarSize, &s.control, mapped });
    device.bars.push_back({ 2, false, kBigBarSize, &s.slots[kSmallPipeCount], mapped });
    s.deviceIndex = vmmgrAppendDevice(machine, std::move(device));
    s.machine = &machine;
}

int32_t hstPciRead(HstDevice&, int64_t offset, void* value, uint32_t size)
{
    XLOGW("%s: Unexpected read. Offset %lld, pVal %p, size %u", __func__, (long long)offset, value, size);
    return XERR_INVAL;
}

int32_t hstPciWrite(HstDevice& s, int64_t offset, void* value, uint32_t size)
{
    XLOGD("%s: offset %lld, pVal %p, size %u", __func__, (long long)offset, value, size);
    if (!value || (size != 4 && size != 8)) {
        XLOGE("%s: write of %u bytes at offset %lld refused", __func__, size, (long long)offset);
        return XERR_INVAL;
    }
    const uint64_t v = valueOf(value, size);
    switch (offset) {
    case kRegCommand:
        return runCommand(s, uint32_t(v));
    case kRegInterruptAck:
        acknowledge(s, uint32_t(v));
        return 0;
    case kRegControlAddress:
    case kRegSmallSlotAddress:
    case kRegBigSlotAddress:
        if (size != 8) {
            XLOGE("%s: address register %lld written with %u bytes; refused", __func__, (long long)offset,
                size);
            return XERR_INVAL;
        }
        if (offset == kRegControlAddress)
            return mapControl(s, v);
        return mapSlot(s, v, offset == kRegBigSlotAddress);
    default:
        XLOGE("%s: Cannot write IOMEM. Unknown offset %ld", __func__, long(offset));
        return 0;
    }
}

void hstSetShmemAddress(HstDevice& s, uint32_t barIndex, void** hostAddress)
{
    uint8_t* start = hostAddress ? static_cast<uint8_t*>(*hostAddress) : nullptr;
    if (!start)
        return;
    if (barIndex == 1) {
        XLOGFI("{}: Control area mapped at {}", __func__, static_cast<void*>(start));
        std::lock_guard<std::mutex> lock(s.tableMutex);
        s.control = start;
        s.controlIsAperture = false;
        for (uint32_t k = 0; k < kSmallPipeCount; ++k) {
            s.slots[k] = start + uint64_t(kSmallSlotSize) * (k + 1);
            s.slotIsAperture[k] = false;
            XLOGFI("{}: Small Slot [{}], mapped at {}", __func__, k, s.slots[k]);
        }
    } else if (barIndex == 2) {
        std::lock_guard<std::mutex> lock(s.tableMutex);
        for (uint32_t j = 0; j < kBigPipeCount; ++j) {
            s.slots[kSmallPipeCount + j] = start + uint64_t(kBigSlotSize) * j;
            s.slotIsAperture[kSmallPipeCount + j] = false;
            XLOGFI("{}: Big Slot [{}], mapped at {}", __func__, j, s.slots[kSmallPipeCount + j]);
        }
    }
}

void hstTeardown(HstDevice& s)
{
    std::lock_guard<std::mutex> lock(s.tableMutex);
    for (HstSocket*& pipe : s.pipes) {
        if (!pipe)
            continue;
        pipe->closedByGuest = true; // the guest and its memory are going away
        wake(*pipe);
        pipe = nullptr;
    }
    if (s.machine && s.control && s.controlIsAperture)
        s.machine->destroyGuestMemoryAperture(uint64_t(s.deviceIndex), s.control);
    s.control = nullptr;
    for (uint32_t cid = 0; cid < kPipeCount; ++cid) {
        if (s.machine && s.slots[cid] && s.slotIsAperture[cid])
            s.machine->destroyGuestMemoryAperture(uint64_t(s.deviceIndex), s.slots[cid]);
        s.slots[cid] = nullptr;
        s.slotIsAperture[cid] = false;
    }
}

int hstRaiseInterruptAcked(HstSocket& pipe)
{
    HstDevice& s = *pipe.device;
    if (pipe.closedByGuest)
        return XERR_CONNRESET;
    if (pipe.interruptOutstanding)
        return 0;
    XLOGD("%s: %d: Raising interrupt for cid %d", __func__, __LINE__, int(pipe.cid));
    const int err = s.irq.raise(s.machine, s.deviceIndex, xstrFmt("cid {}", pipe.cid), [&] {
        if (!s.control || pipe.closedByGuest)
            return int(XERR_CONNRESET); // torn down meanwhile
        storeWord(controlWord(s, kInterruptCidOffset), pipe.cid);
        return 0;
    });
    if (err == XERR_INVAL)
        return XERR_CONNRESET; // no machine any more
    if (err == 0)
        pipe.interruptOutstanding = true;
    return err;
}

void hstForgetPipe(HstSocket& pipe)
{
    HstDevice& s = *pipe.device;
    std::lock_guard<std::mutex> lock(s.tableMutex);
    if (pipe.cid < kPipeCount && s.pipes[pipe.cid] == &pipe)
        s.pipes[pipe.cid] = nullptr;
}

void hstCountSent(HstDevice& device, uint64_t bytes)
{
    device.bytesSent.fetch_add(bytes, std::memory_order_relaxed);
}

void hstCountReceived(HstDevice& device, uint64_t bytes)
{
    device.bytesReceived.fetch_add(bytes, std::memory_order_relaxed);
}

void hstReadStats(HstDevice& s, uint64_t* bytesSent, uint64_t* bytesReceived, uint64_t* commands)
{
    if (bytesSent)
        *bytesSent = s.bytesSent.load(std::memory_order_relaxed);
    if (bytesReceived)
        *bytesReceived = s.bytesReceived.load(std::memory_order_relaxed);
    if (commands)
        *commands = s.commands.exchange(0, std::memory_order_relaxed);
}

void hstStoreLength(uint32_t* word, uint32_t value)
{
    storeWord(word, value);
}

void hstSetGuestWaitLimit(HstDevice& device, std::chrono::milliseconds limit)
{
    device.irq.setWaitLimit(limit);
}

void hstSetPipeReadyInterval(HstDevice& device, std::chrono::milliseconds interval)
{
    device.readyInterval = interval;
}

void hstStopWaiting(HstDevice& device)
{
    {
        std::lock_guard<std::mutex> lock(device.readyMutex);
        device.stopping = true;
    }
    device.readyWake.notify_all();
}
