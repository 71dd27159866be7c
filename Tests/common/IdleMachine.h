// A machine that runs nothing, for a device driven by hand: its interrupts go nowhere and it
// makes no apertures; the device list is all it holds.
#pragma once

#include <cstdint>

#include "vmmgr/Vmmgr.h"

class IdleMachine : public VmmgrMachine
{
public:
    void start() override { }
    void stop() override { }
    void waitForFinish() override { }
    int setIrq(uint64_t, int32_t) override { return 0; }
    void* createGuestMemoryAperture(uint64_t, uint64_t, uint32_t) override { return nullptr; }
    void destroyGuestMemoryAperture(uint64_t, void*) override { }
};
