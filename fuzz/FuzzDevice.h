// What the device fuzz targets share: a machine that only answers apertures, and silence.
#pragma once

#include <cstdint>

#include "common/QuietLog.h"
#include "vmmgr/Vmmgr.h"
#include "xpl/Xlog.h"

// A machine whose interrupts go nowhere; apertures come from aperture().
class FuzzDeviceMachine : public VmmgrMachine
{
public:
    void start() override { }
    void stop() override { }
    void waitForFinish() override { }
    int setIrq(uint64_t, int32_t) override { return 0; }
    void* createGuestMemoryAperture(uint64_t, uint64_t address, uint32_t size) override
    {
        // An odd address cannot be mapped, as on a back end without apertures.
        return (address & 1) ? nullptr : aperture(size);
    }
    void destroyGuestMemoryAperture(uint64_t, void*) override { }

protected:
    virtual void* aperture(uint32_t size) = 0;
};

inline void fuzzSilenceLog()
{
    zqtest::silenceLog();
}
