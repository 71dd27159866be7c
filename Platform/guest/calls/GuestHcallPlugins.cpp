// Adds the guest-call plug-ins: the "gcal" client first, so its request is pending before the
// "hcal" client's boot calls make the host send.
#include "calls/GuestGcall.h"
#include "calls/GuestHcall.h"

void guestSimAddCallPlugins(GuestSim& sim)
{
    auto hcall = std::make_unique<GuestHcallClient>();
    sim.addPlugin(std::make_unique<GuestGcallClient>(hcall.get()));
    sim.addPlugin(std::move(hcall));
}
