// Register traffic of a hostile guest driver against the messaging device.
//
// Input: a sequence of 12-byte operations: u8 kind, u8 size, i16 offset, u64 value.
//   kind % 4 == 0: register write; 1: register read; 2: the guest writes the low 32 bits of
//   value into the shared area at offset (a channel header's lengths, for instance); 3: the
//   host sends a record (value bit 0 set) or completes a request on cid offset.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "FuzzDevice.h"
#include "vmsg/Vmsg.h"
#include "vmsg/VmsgInp.h"

namespace
{

// A machine whose BAR mapping and apertures are one plain buffer.
class FuzzMachine : public FuzzDeviceMachine
{
public:
    std::vector<uint8_t> shared;

protected:
    void* aperture(uint32_t) override { return shared.data(); }
};

uint32_t g_connected = 0;
void onConnect(void*, int32_t)
{
    ++g_connected;
}

int32_t onRequest(
    void*, int32_t, uint8_t* request, uint32_t length, uint8_t* response, uint32_t* responseLength)
{
    // Touch every byte the device claims is there.
    uint32_t sum = 0;
    for (uint32_t i = 0; i < length; ++i)
        sum += request[i];
    std::memcpy(response, &sum, sizeof sum);
    *responseLength = length % 2 ? 0x10000 : 4; // sometimes more than the area
    return int32_t(sum % 3);
}

void setUpDevice(VmsgDevice& device, InpService& inp, FuzzMachine& machine)
{
    vmsgSetGuestWaitLimit(device, std::chrono::milliseconds(0)); // the guest never answers here
    vmsgSetMachine(device, &machine);
    inpOpenChannel(inp, device);
    vmsgRegisterService(device, 0x6C616368, 2, 0x4000, 0x4000, nullptr, onConnect, onRequest);
    vmsgRegisterService(device, 0x6C616367, 1, 4096, 4096, nullptr, onConnect, onRequest);
    vmsgInitRegisteredServices(device);
    const VmmgrDeviceBar& bar = machine.devices.back().bars[1];
    machine.shared.assign(bar.size, 0);
    *bar.hostAddress = machine.shared.data();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool quiet = [] {
        fuzzSilenceLog();
        return true;
    }();
    (void)quiet;
    FuzzMachine machine;
    VmsgDevicePtr device = vmsgNewDevice();
    InpServicePtr inp = inpNewService();
    setUpDevice(*device, *inp, machine);
    for (size_t at = 0; at + 12 <= size; at += 12) {
        const uint8_t kind = data[at] % 4;
        const uint32_t width = data[at + 1] % 17;
        int16_t offset;
        uint64_t value;
        std::memcpy(&offset, data + at + 2, 2);
        std::memcpy(&value, data + at + 4, 8);
        uint8_t bytes[16] = {};
        std::memcpy(bytes, &value, 8);
        if (kind == 0) {
            vmsgPciWrite(*device, offset, bytes, width);
        } else if (kind == 1) {
            vmsgPciRead(*device, offset, bytes, width);
        } else if (kind == 2) {
            const size_t where = uint16_t(offset);
            if (where + 4 <= machine.shared.size())
                std::memcpy(machine.shared.data() + where, &value, 4);
        } else if (value & 1) {
            // The host keeps sending while the guest misbehaves.
            if (uint8_t* area = vmsgAcquireSendBuffer(*device, offset))
                vmsgSend(*device, offset, area);
        } else {
            vmsgCompleteRequest(*device, offset, (value >> 8) % 2 ? VMSG_REQUEST_FAILED : VMSG_REQUEST_DONE);
        }
    }
    vmsgTeardown(*device);
    return 0;
}
