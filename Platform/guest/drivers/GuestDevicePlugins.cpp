// Adds the drivers of the devices that carry graphics, sound and the camera.
#include "drivers/GuestAud.h"
#include "drivers/GuestCam.h"
#include "drivers/GuestHst.h"

void guestSimAddDevicePlugins(GuestSim& sim)
{
    sim.addPlugin(std::make_unique<GuestHstDriver>());
    sim.addPlugin(std::make_unique<GuestAudDriver>());
    sim.addPlugin(std::make_unique<GuestCamDriver>());
}
