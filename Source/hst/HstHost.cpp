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
#include <cstring>
#include <thread>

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
constexpr auto kDefaultReadyLimit = std::chrono::milliseconds(10000);

struct HstState {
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

    std::chrono::milliseconds readyInterval = kDefaultReadyInterval;
    std::chrono::milliseconds readyLimit = kDefaultReadyLimit;
};

HstState& state()
{
    static HstState s;
    return s;
}

uint8_t* controlArea()
{
    return static_cast<uint8_t*>(state().control);
}

uint32_t* controlWord(uint32_t byteOffset)
{
    return reinterpret_cast<uint32_t*>(controlArea() + byteOffset);
}

uint32_t loadWord(const uint32_t* word)
{
    return __atomic_load_n(word, __ATOMIC_ACQUIRE);
}

void storeWord(uint32_t* word, uint32_t value)
{
    __atomic_store_n(word, value, __ATOMIC_RELEASE);
}

uint32_t* entryWord(uint32_t cid, uint32_t field)
{
    return controlWord(cid * kEntrySize + field);
}

void setResult(uint32_t cid, int32_t result)
{
    storeWord(entryWord(cid, kEntryResult), uint32_t(result));
}

// Asks the render library until it is ready for the pipe, within the ready limit.
bool waitForPipeReady(uint32_t cid)
{
    HstState& s = state();
    const auto deadline = std::chrono::steady_clock::now() + s.readyLimit;
    for (;;) {
        bool (*isPipeReady)(int) = grGetApi()->isPipeReady;
        if (isPipeReady && isPipeReady(int(cid)))
            return true;
        if (std::chrono::steady_clock::now() + s.readyInterval > deadline)
            return false;
        std::this_thread::sleep_for(s.readyInterval);
    }
}

HstSocket* hstCreateSocket(uint32_t cid, uint8_t* slot)
{
    auto* pipe = new HstSocket;
    pipe->cid = cid;
    pipe->slotBase = slot;
    pipe->slotSize = slotSize(cid);
    return pipe;
}

int refuseOpen(uint32_t cid, const char* why)
{
    XLOGE("%s: cid %u refused: %s", "hstOpen", cid, why);
    setResult(cid, kResultFailed);
    return XERR_INVAL;
}

int openPipe(uint32_t cid)
{
    HstState& s = state();
    uint8_t* slot;
    {
        std::lock_guard<std::mutex> lock(s.tableMutex);
        if (s.pipes[cid] || s.opening[cid])
            return refuseOpen(cid, "the pipe is already open");
        slot = static_cast<uint8_t*>(s.slots[cid]);
        if (!slot)
            return refuseOpen(cid, "no slot is mapped for it");
        s.opening[cid] = true;
    }
    const bool ready = waitForPipeReady(cid);
    HstSocket* pipe = ready ? hstCreateSocket(cid, slot) : nullptr;
    {
        // In the table before the library sees it: the library may close it at once.
        std::lock_guard<std::mutex> lock(s.tableMutex);
        s.opening[cid] = false;
        s.pipes[cid] = pipe;
    }
    if (!ready)
        return refuseOpen(cid, "the render library is not ready for it");
    int (*onNewPipe)(HstSocketHost*) = grGetApi()->onNewPipe;
    HstSocketHost* connection = hstNewSocketHost(pipe);
    if (onNewPipe && onNewPipe(connection) == 0) {
        setResult(cid, kResultDone);
        return 0;
    }
    {
        std::lock_guard<std::mutex> lock(s.tableMutex);
        s.pipes[cid] = nullptr;
    }
    connection->close(); // never used: the guest is not interrupted
    return refuseOpen(cid, "the render library refused it");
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
HstSocket* pipeForCommand(uint32_t cid)
{
    HstSocket* pipe = state().pipes[cid];
    if (!pipe)
        setResult(cid, kResultFailed);
    return pipe;
}

int closeFromGuest(uint32_t cid)
{
    HstState& s = state();
    std::lock_guard<std::mutex> lock(s.tableMutex);
    HstSocket* pipe = pipeForCommand(cid);
    if (!pipe)
        return 0;
    pipe->closedByGuest = true;
    wake(*pipe);
    s.pipes[cid] = nullptr; // the library still holds it and closes it
    setResult(cid, kResultDone);
    return 0;
}

int serviced(uint32_t cid, uint32_t length)
{
    HstState& s = state();
    std::lock_guard<std::mutex> lock(s.tableMutex);
    HstSocket* pipe = pipeForCommand(cid);
    if (!pipe)
        return 0;
    if (length > pipe->slotSize) {
        XLOGE("%s: cid %u length %u beyond its slot of %u bytes; refused", __func__, cid, length,
            pipe->slotSize);
        setResult(cid, kResultFailed);
        return XERR_INVAL;
    }
    {
        std::lock_guard<std::mutex> pipeLock(pipe->mutex);
        pipe->pendingLength = length;
        pipe->lengthWord = entryWord(cid, kEntryLen);
        pipe->dataReady = true;
    }
    pipe->cv.notify_one();
    setResult(cid, kResultDone);
    return 0;
}

int runCommand(uint32_t cid)
{
    HstState& s = state();
    if (!s.control) {
        XLOGE("%s: no control area; command for cid %u refused", __func__, cid);
        return XERR_INVAL;
    }
    if (cid >= kPipeCount) {
        XLOGE("%s: cid %u outside 0-%u; refused", __func__, cid, kPipeCount - 1);
        return XERR_INVAL;
    }
    const uint32_t cmd = loadWord(entryWord(cid, kEntryCmd));
    const uint32_t length = loadWord(entryWord(cid, kEntryLen));
    XLOGD("%s: cid %d, control %p, cmd %d, len %d", __func__, int(cid), static_cast<void*>(entryWord(cid, 0)),
        int(cmd), int(length));
    s.commands.fetch_add(1, std::memory_order_relaxed);
    switch (cmd) {
    case kCmdOpen:
        return openPipe(cid);
    case kCmdClose:
        return closeFromGuest(cid);
    case kCmdServiced:
    case kCmdServicedAlt:
        return serviced(cid, length);
    default:
        XLOGE("%s: Unknown command %d for cid %d", __func__, int(cmd), int(cid));
        return 0;
    }
}

void acknowledge(uint32_t cid)
{
    HstState& s = state();
    XLOGD("%s: Interrupt acknowledged for cid %d", __func__, int(cid));
    s.irq.acknowledge(s.machine, s.deviceIndex);
}

int mapControl(uint64_t address)
{
    HstState& s = state();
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

int mapSlot(uint64_t address, bool big)
{
    HstState& s = state();
    if (!s.control) {
        XLOGE("%s: no control area; slot request refused", __func__);
        return XERR_INVAL;
    }
    const int32_t cid = int32_t(loadWord(controlWord(0)));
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
    storeWord(controlWord(0), kSlotMapped);
    return 0;
}

uint64_t valueOf(const void* value, uint32_t size)
{
    uint64_t v = 0;
    std::memcpy(&v, value, size);
    return v;
}

} // namespace

void hstLibInit(VmmgrMachine& machine)
{
    HstState& s = state();
    VmmgrDevice device = vmmgrPciDevice(
        "wyrpgaipc", "Tallowmers HST Device", kVendorId, kDeviceId,
        [](void*, int64_t offset, void* value, uint32_t size) { return hstPciRead(offset, value, size); },
        [](void*, int64_t offset, void* value, uint32_t size) { return hstPciWrite(offset, value, size); },
        [](void*) { hstTeardown(); }, nullptr);
    VmmgrBarMappedFn mapped
        = [](void*, uint32_t barIndex, void** hostAddress) { hstSetShmemAddress(barIndex, hostAddress); };
    device.bars.push_back({ 0, true, kRegisterBarSize, nullptr, nullptr });
    device.bars.push_back({ 1, false, kControlBarSize, &s.control, mapped });
    device.bars.push_back({ 2, false, kBigBarSize, &s.slots[kSmallPipeCount], mapped });
    s.deviceIndex = vmmgrAppendDevice(machine, std::move(device));
    s.machine = &machine;
}

int32_t hstPciRead(int64_t offset, void* value, uint32_t size)
{
    XLOGW("%s: Unexpected read. Offset %lld, pVal %p, size %u", __func__, (long long)offset, value, size);
    return XERR_INVAL;
}

int32_t hstPciWrite(int64_t offset, void* value, uint32_t size)
{
    XLOGD("%s: offset %lld, pVal %p, size %u", __func__, (long long)offset, value, size);
    if (!value || (size != 4 && size != 8)) {
        XLOGE("%s: write of %u bytes at offset %lld refused", __func__, size, (long long)offset);
        return XERR_INVAL;
    }
    const uint64_t v = valueOf(value, size);
    switch (offset) {
    case kRegCommand:
        return runCommand(uint32_t(v));
    case kRegInterruptAck:
        acknowledge(uint32_t(v));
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
            return mapControl(v);
        return mapSlot(v, offset == kRegBigSlotAddress);
    default:
        XLOGE("%s: Cannot write IOMEM. Unknown offset %ld", __func__, long(offset));
        return 0;
    }
}

void hstSetShmemAddress(uint32_t barIndex, void** hostAddress)
{
    HstState& s = state();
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

void hstTeardown()
{
    HstState& s = state();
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
    HstState& s = state();
    if (pipe.closedByGuest)
        return XERR_CONNRESET;
    if (pipe.interruptOutstanding)
        return 0;
    XLOGD("%s: %d: Raising interrupt for cid %d", __func__, __LINE__, int(pipe.cid));
    const int err = s.irq.raise(s.machine, s.deviceIndex, xstrFmt("cid {}", pipe.cid), [&] {
        if (!s.control || pipe.closedByGuest)
            return int(XERR_CONNRESET); // torn down meanwhile
        storeWord(controlWord(kInterruptCidOffset), pipe.cid);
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
    HstState& s = state();
    std::lock_guard<std::mutex> lock(s.tableMutex);
    if (pipe.cid < kPipeCount && s.pipes[pipe.cid] == &pipe)
        s.pipes[pipe.cid] = nullptr;
}

void hstCountSent(uint64_t bytes)
{
    state().bytesSent.fetch_add(bytes, std::memory_order_relaxed);
}

void hstCountReceived(uint64_t bytes)
{
    state().bytesReceived.fetch_add(bytes, std::memory_order_relaxed);
}

void hstReadStats(uint64_t* bytesSent, uint64_t* bytesReceived, uint64_t* commands)
{
    HstState& s = state();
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

void hstSetGuestWaitLimit(std::chrono::milliseconds limit)
{
    state().irq.setWaitLimit(limit);
}

void hstSetPipeReadyPolicy(std::chrono::milliseconds interval, std::chrono::milliseconds limit)
{
    state().readyInterval = interval;
    state().readyLimit = limit;
}

void hstResetState()
{
    HstState& s = state();
    s.irq.reset();
    std::lock_guard<std::mutex> lock(s.tableMutex);
    s.machine = nullptr;
    s.deviceIndex = -1;
    s.control = nullptr;
    s.controlIsAperture = false;
    std::fill(std::begin(s.slots), std::end(s.slots), nullptr);
    std::fill(std::begin(s.slotIsAperture), std::end(s.slotIsAperture), false);
    std::fill(std::begin(s.pipes), std::end(s.pipes), nullptr);
    std::fill(std::begin(s.opening), std::end(s.opening), false);
    s.bytesSent = 0;
    s.bytesReceived = 0;
    s.commands = 0;
    s.readyInterval = kDefaultReadyInterval;
    s.readyLimit = kDefaultReadyLimit;
}
