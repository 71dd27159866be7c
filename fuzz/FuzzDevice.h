// What the device fuzz targets share: a machine that only answers apertures, and silence.
#pragma once

#include <cstdint>

#include "common/IdleMachine.h"
#include "common/QuietLog.h"
#include "xpl/Xlog.h"

// A machine whose interrupts go nowhere; apertures come from aperture().
class FuzzDeviceMachine : public IdleMachine
{
public:
    void* createGuestMemoryAperture(uint64_t, uint64_t address, uint32_t size) override
    {
        // An odd address cannot be mapped, as on a back end without apertures.
        return (address & 1) ? nullptr : aperture(size);
    }

protected:
    virtual void* aperture(uint32_t size) = 0;
};

inline void fuzzSilenceLog()
{
    zqtest::silenceLog();
}
