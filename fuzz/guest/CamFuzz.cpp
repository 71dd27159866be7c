// A hostile guest driver against the camera device's registers.
//
// Input: a sequence of 10-byte operations: u8 kind, u8 size, u64 value.
//   kind % 8 picks the register (0x00 to 0x38 in steps of 8); kind bit 3 makes it a read.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "FuzzDevice.h"
#include "cam/Cam.h"
#include "cam/CamLayout.h"
#include "cam/CamSource.h"

namespace
{

using namespace cam_layout;

class FuzzMachine : public FuzzDeviceMachine
{
public:
    std::vector<uint8_t> status = std::vector<uint8_t>(kStatusAreaSize);
    std::vector<uint8_t> frames = std::vector<uint8_t>(kFrameAreaSize);

protected:
    void* aperture(uint32_t size) override
    {
        return size == kStatusAreaSize ? status.data() : size == kFrameAreaSize ? frames.data() : nullptr;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzSilenceLog();
    static std::unique_ptr<CamSource> source = camNewSyntheticSource();
    camSetSource(source.get());
    static FuzzMachine& machine = *new FuzzMachine;
    machine.devices.clear();
    CamDevicePtr device = camNewDevice();
    camLibInit(*device, machine);
    for (size_t at = 0; at + 10 <= size; at += 10) {
        const uint8_t kind = data[at];
        const uint32_t width = data[at + 1] % 9;
        uint64_t value;
        std::memcpy(&value, data + at + 2, 8);
        const int64_t offset = int64_t(kind % 8) * 8;
        if (kind & 8)
            camPciRead(*device, offset, &value, width);
        else
            camPciWrite(*device, offset, &value, width);
    }
    return 0;
}
