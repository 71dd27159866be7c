// What the guest's device drivers share: finding a device's memory BARs, handing a device an
// area of guest RAM through its address register (a bus without memory BARs), and 32-bit words
// the host reads and writes while the guest runs.
#pragma once

#include <cstdint>

#include "GuestSim.h"

// The memory BAR barIndex of at least minSize bytes (exactly, when exact) in *bar, or null
// where the bus announces no memory BAR for the device: a Hyper-V device shows the guest its
// register BAR only, and its driver hands every shared area over through a register. False
// (a violation naming driver) when a bus that maps memory BARs left the device without them,
// or the BAR is missing, a register BAR, or of the wrong size.
bool guestFindMemoryBar(GuestSim& sim, const GuestSimDevice& device, uint32_t barIndex, uint64_t minSize,
    bool exact, const char* driver, const GuestSimBar** bar);

// Allocates size bytes of guest RAM and writes their guest address (8 bytes) into the
// device's register: the host view of the area, or null (a refused write is a violation).
uint8_t* guestGiveArea(GuestSim& sim, const GuestSimDevice& device, uint64_t size, int64_t addressRegister);

inline uint32_t guestLoadWord(const uint8_t* p)
{
    return __atomic_load_n(reinterpret_cast<const uint32_t*>(p), __ATOMIC_ACQUIRE);
}

inline void guestStoreWord(uint8_t* p, uint32_t value)
{
    __atomic_store_n(reinterpret_cast<uint32_t*>(p), value, __ATOMIC_RELEASE);
}
