// Guest RAM handed to a device through its address register.
#include "drivers/GuestDeviceArea.h"

#include <algorithm>
#include <cstdio>

#include "xpl/Xlog.h"

// Provides a driver with memory it shares with its device, either by finding a memory BAR or by
// allocating guest RAM and writing its address into a register. Drivers look for the BAR first and
// turn to guest RAM when the lookup succeeds without one.
uint8_t* guestGiveArea(GuestSim& sim, const GuestSimDevice& device, uint64_t size, int64_t addressRegister)
{
    const uint64_t address = sim.ram().allocate(size);
    uint8_t* area = sim.ram().hostPointer(address, size);
    if (!area || sim.mmioWrite(device, addressRegister, address, 8) != 0)
        return nullptr;
    return area;
}

bool guestFindMemoryBar(GuestSim& sim, const GuestSimDevice& device, uint32_t barIndex, uint64_t minSize,
    bool exact, const char* driver, const GuestSimBar** bar)
{
    *bar = nullptr;
    const bool announced = std::any_of(
        device.bars.begin(), device.bars.end(), [](const GuestSimBar& b) { return !b.isRegisterBar; });
    // True with *bar still null tells the caller to use an address register; it is not a failure.
    if (!announced && !sim.options().mapMemoryBars)
        return true;
    const GuestSimBar* found = device.bar(barIndex);
    if (!found || found->isRegisterBar || found->size < minSize || (exact && found->size != minSize)) {
        char size[24];
        std::snprintf(size, sizeof size, "0x%llx", static_cast<unsigned long long>(minSize));
        sim.violation(xstrFmt("{}: BAR {} is not a memory BAR of {}{} bytes", driver, barIndex,
            exact ? "" : "at least ", size));
        return false;
    }
    *bar = found;
    return true;
}
