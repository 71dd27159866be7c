// A hostile guest driver against the render pipe device, with a render library that takes
// every pipe and reads and writes through it without ever waiting for the guest.
//
// Input: a sequence of 13-byte operations: u8 kind, u32 a, u64 b.
//   kind % 8 == 0: the guest writes cmd a and len b into the control entry of cid a >> 8
//   1: register 0x00 (run the command of cid a); 2: register 0x08 (acknowledge)
//   3: register 0x10 with address b (map the control area)
//   4/5: control word 0 = a, then register 0x18/0x20 with address b (map a slot)
//   6: the library peeks a % 0x80000 bytes with a 1 us limit on its second or fourth pipe
//   7: the library allocates a % 0x500000 bytes on its first or third pipe, or frees its
//      buffers (nothing is flushed: that would wait for the guest)
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "FuzzDevice.h"
#include "gr/Gr.h"
#include "hst/Hst.h"
#include "hst/HstLayout.h"
#include "hst/HstSocketHost.h"

namespace
{

using namespace hst_layout;

// Apertures come from one arena, until it is used up.
class FuzzMachine : public FuzzDeviceMachine
{
public:
    FuzzMachine()
        : arena(kBigSlotSize * 3)
    {
    }
    std::vector<uint8_t> arena;
    size_t used = 0;
    uint8_t* control = nullptr; // the latest control area

protected:
    void* aperture(uint32_t size) override
    {
        if (size > arena.size() - used)
            return nullptr;
        uint8_t* area = arena.data() + used;
        used += size;
        if (size == kControlSize)
            control = area;
        return area;
    }
};

std::vector<HstSocketHost*> g_pipes;

bool ready(int)
{
    return true;
}

int takePipe(HstSocketHost* pipe)
{
    if (g_pipes.size() >= 4)
        return -1; // the library refuses some
    g_pipes.push_back(pipe);
    return 0;
}

void write(HstDevice& device, int64_t offset, uint64_t value, uint32_t size)
{
    hstPciWrite(device, offset, &value, size);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzSilenceLog();
    // One arena for the process, as clearing megabytes per input would cost more than the input.
    static FuzzMachine& machine = *new FuzzMachine;
    machine.devices.clear();
    machine.used = 0;
    machine.control = nullptr;
    HstDevicePtr device = hstNewDevice();
    hstSetGuestWaitLimit(*device, std::chrono::milliseconds(0));
    hstStopWaiting(*device); // an open asks the library once and never waits
    *grGetApi() = GrApi {};
    grGetApi()->isPipeReady = ready;
    grGetApi()->onNewPipe = takePipe;
    hstLibInit(*device, machine);
    for (size_t at = 0; at + 13 <= size; at += 13) {
        const uint8_t kind = data[at];
        uint32_t a;
        uint64_t b;
        std::memcpy(&a, data + at + 1, 4);
        std::memcpy(&b, data + at + 5, 8);
        uint8_t* control = machine.control;
        switch (kind % 8) {
        case 0:
            if (control) {
                const uint32_t cid = (a >> 8) % kPipeCount;
                std::memcpy(control + cid * kEntrySize + kEntryCmd, &a, 4);
                std::memcpy(control + cid * kEntrySize + kEntryLen, &b, 4);
            }
            break;
        case 1:
            write(*device, kRegCommand, a, 4);
            break;
        case 2:
            write(*device, kRegInterruptAck, a, 4);
            break;
        case 3:
            write(*device, kRegControlAddress, b, 8);
            break;
        case 4:
        case 5:
            if (control)
                std::memcpy(control, &a, 4);
            write(*device, kind % 8 == 4 ? kRegSmallSlotAddress : kRegBigSlotAddress, b, 8);
            break;
        case 6:
            // Peeks only on the second and fourth pipe: a peek first flushes what was
            // allocated, and that waits for a guest answer this guest never gives.
            if (g_pipes.size() >= 2) {
                void* out = nullptr;
                g_pipes[1 + 2 * ((a >> 24) % (g_pipes.size() / 2))]->peekTimed(int(a % 0x80000), &out, 1);
            }
            break;
        case 7:
            if (!g_pipes.empty()) {
                HstSocketHost* pipe = g_pipes[2 * ((a >> 24) % ((g_pipes.size() + 1) / 2))];
                if (b & 1) {
                    pipe->freeRecvBuffer();
                    pipe->freeSendBuffer();
                } else if (void* room = pipe->alloc(int(a % 0x500000))) {
                    std::memset(room, 0x5A, a % 0x500000);
                }
            }
            break;
        }
    }
    for (HstSocketHost* pipe : g_pipes)
        pipe->close();
    g_pipes.clear();
    hstTeardown(*device);
    return 0;
}
