// What the guest's device drivers share: handing a device an area of guest RAM through its
// address register (a bus without memory BARs), and 32-bit words the host reads and writes
// while the guest runs.
#pragma once

#include <cstdint>

#include "GuestSim.h"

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
