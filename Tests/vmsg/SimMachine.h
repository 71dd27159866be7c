// A test machine: the device list runs against the guest simulator instead of a hypervisor.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "GuestSim.h"
#include "vmmgr/Vmmgr.h"
#include "vmsg/Vmsg.h"
#include "vmsg/VmsgInp.h"

class SimMachine : public VmmgrMachine
{
public:
    // apertures: whether createGuestMemoryAperture maps guest RAM (a bus without memory BARs)
    // or returns null like the VirtualBox-derived back end.
    explicit SimMachine(GuestSimOptions options, bool apertures = false)
        : guest_(std::make_unique<GuestSim>(std::move(options)))
        , sim(*guest_)
        , apertures_(apertures)
    {
    }
    // Ends the guest, which tears down the devices whose BARs it mapped. A machine derived from
    // this one that the devices' threads reach (an override they call, a hook onto its members)
    // calls destroyGuest in its own destructor: by the time this one runs, its part is gone.
    ~SimMachine() override { guest_.reset(); }

    // Ends the guest and frees its RAM, as a hypervisor at power-off; `sim` is gone after.
    void destroyGuest() { guest_.reset(); }

    void start() override
    {
        bus_ = std::make_unique<GuestSimDirectBus>(devices);
        sim.attach(devices, *bus_);
        sim.powerOn();
    }
    void stop() override { sim.powerOff(); }
    void waitForFinish() override
    {
        sim.waitForStage(GuestSimStage::PoweredOff, guestWaitLimit(std::chrono::seconds(30)));
    }
    int setIrq(uint64_t deviceIndex, int32_t level) override
    {
        const int result = sim.setIrq(deviceIndex, level);
        if (onSetIrq)
            onSetIrq(deviceIndex, level);
        return result;
    }
    void* createGuestMemoryAperture(uint64_t, uint64_t guestAddress, uint32_t size) override
    {
        ++aperturesCreated;
        return apertures_ ? sim.ram().hostPointer(guestAddress, size) : nullptr;
    }
    void destroyGuestMemoryAperture(uint64_t, void* hostAddress) override { destroyedAperture = hostAddress; }

private:
    std::unique_ptr<GuestSim> guest_;

public:
    // Runs after every line change, on the caller's thread (a test's look at the raiser).
    std::function<void(uint64_t deviceIndex, int32_t level)> onSetIrq;
    int aperturesCreated = 0;
    void* destroyedAperture = nullptr;
    GuestSim& sim;

private:
    std::unique_ptr<GuestSimDirectBus> bus_;
    bool apertures_;
};

// A test machine with a messaging device and an input service of its own, fresh for each
// machine; the test wires them (bootInputGuest does).
class SimVmsgMachine : public SimMachine
{
public:
    using SimMachine::SimMachine;
    // The guest's threads call the device: they end before it goes.
    ~SimVmsgMachine() override { destroyGuest(); }

    VmsgDevicePtr vmsg = vmsgNewDevice();
    InpServicePtr inp = inpNewService();
};

// Options of a simulator that a test drives by hand: no boot, no plug-ins, no socket.
inline GuestSimOptions manualGuest()
{
    GuestSimOptions options;
    options.boot = false;
    options.defaultPlugins = false;
    options.controlPath.clear();
    return options;
}

// A machine whose guest boots with the input client only (no socket, no other plug-ins), wired
// as the messaging device's machine with the input service; nothing else is registered.
inline std::unique_ptr<SimVmsgMachine> bootInputGuest(std::chrono::seconds limit = std::chrono::seconds(30))
{
    GuestSimOptions options;
    options.defaultPlugins = false;
    options.controlPath.clear();
    auto machine = std::make_unique<SimVmsgMachine>(options);
    machine->sim.addPlugin(guestSimNewInputPlugin());
    vmsgSetMachine(*machine->vmsg, machine.get());
    inpOpenChannel(*machine->inp, *machine->vmsg);
    vmsgInitRegisteredServices(*machine->vmsg);
    machine->start();
    machine->sim.waitForStage(GuestSimStage::Booted, limit);
    return machine;
}
