// A hostile guest driver against the audio device's registers and command decoder, playing
// and recording through a null sound device that returns every buffer at once.
//
// Input: a sequence of 64-byte command records (u32 code, u32 reserved, u32 length, params),
// each preceded by one byte: bit 0 set rings the doorbell (the command thread runs it), else
// the decoder runs it directly; bit 1 acknowledges the interrupt; bit 2 writes the shared-area
// register with the record's last word as the address.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "FuzzDevice.h"
#include "aud/Aud.h"
#include "aud/AudInternal.h"
#include "aud/AudWave.h"

namespace
{

using namespace aud_layout;

class FuzzMachine : public FuzzDeviceMachine
{
public:
    std::vector<uint8_t> shared = std::vector<uint8_t>(kSharedSize);

protected:
    void* aperture(uint32_t size) override { return size == shared.size() ? shared.data() : nullptr; }
};

AudWave& fastNullDevice()
{
    static std::unique_ptr<AudWave> wave = [] {
        AudNullOptions options;
        options.realTime = false;
        options.outDevices = 2;
        options.inDevices = 2;
        return audWaveNewNull(options);
    }();
    return *wave;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzSilenceLog();
    audWaveSet(&fastNullDevice());
    // The device goes before the machine: its threads and sound devices end while the shared
    // area they use still exists.
    FuzzMachine machine;
    AudDevicePtr device = audNewDevice();
    AudDevice& d = *device;
    audSetGuestWaitLimit(d, std::chrono::milliseconds(0));
    audSetStopLimit(d, std::chrono::milliseconds(20));
    audLibInit(d, machine);
    *machine.devices.back().bars[1].hostAddress = machine.shared.data();
    constexpr size_t kOp = 1 + kCommandBlockSize;
    for (size_t at = 0; at + kOp <= size; at += kOp) {
        const uint8_t how = data[at];
        uint8_t* record = machine.shared.data() + kCommandOffset;
        std::memcpy(record, data + at + 1, kCommandBlockSize);
        uint64_t value = 0;
        if (how & 4) {
            std::memcpy(&value, record + kCommandBlockSize - 8, 8);
            audPciWrite(d, kRegSharedAddress, &value, 8);
        }
        if (how & 1) {
            audPciWrite(d, kRegDoorbell, &value, 4);
        } else {
            AudCommand command;
            std::memcpy(&command, record, sizeof command);
            if (command.length <= kMaxCommandParams) // what the doorbell lets through
                audHandleCommand(d, command);
        }
        if (how & 2)
            audPciWrite(d, kRegInterruptAck, &value, 4);
    }
    return 0;
}
