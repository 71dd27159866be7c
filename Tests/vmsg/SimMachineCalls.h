// A test machine whose guest boots with the input client and the host-to-guest call client
// (accelerometer readings and other "gcal" messages), without a socket or other plug-ins.
#pragma once

#include "SimMachine.h"
#include "calls/GuestGcall.h"
#include "gcall/Gcall.h"

// The "gcal" client is kept in *calls for reading what the guest received.
inline std::unique_ptr<SimVmsgMachine> bootInputAndCallsGuest(
    GuestGcallClient** calls, std::chrono::seconds limit = std::chrono::seconds(30))
{
    GuestSimOptions options;
    options.defaultPlugins = false;
    options.controlPath.clear();
    auto machine = std::make_unique<SimVmsgMachine>(options);
    machine->sim.addPlugin(guestSimNewInputPlugin());
    auto client = std::make_unique<GuestGcallClient>();
    *calls = client.get();
    machine->sim.addPlugin(std::move(client));
    vmsgSetMachine(*machine->vmsg, machine.get());
    inpOpenChannel(*machine->inp, *machine->vmsg);
    gcallInit(*machine->vmsg);
    vmsgInitRegisteredServices(*machine->vmsg);
    machine->start();
    machine->sim.waitForStage(GuestSimStage::Booted, limit);
    return machine;
}
