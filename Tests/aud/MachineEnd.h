// How a test machine ends on a bus without memory BARs, as the back end that hands out
// apertures ends one: the guest stops, every device is torn down, and only then may the
// guest's memory go.
#pragma once

#include "SimMachine.h"

namespace audtest
{

// The simulator tears down only the devices whose memory BARs it mapped; a device that took
// its shared area as an aperture needs this before the machine is destroyed.
inline void endTearingDownEveryDevice(SimMachine& machine)
{
    machine.stop();
    for (VmmgrDevice& device : machine.devices)
        if (device.teardownFn)
            device.teardownFn(device.context);
}

} // namespace audtest
