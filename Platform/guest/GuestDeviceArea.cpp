// Guest RAM handed to a device through its address register.
#include "GuestDeviceArea.h"

uint8_t* guestGiveArea(GuestSim& sim, const GuestSimDevice& device, uint64_t size, int64_t addressRegister)
{
    const uint64_t address = sim.ram().allocate(size);
    uint8_t* area = sim.ram().hostPointer(address, size);
    if (!area || sim.mmioWrite(device, addressRegister, address, 8) != 0)
        return nullptr;
    return area;
}
