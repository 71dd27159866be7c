// The simulated host compute service behind the three platform stand-ins ("ComputeCore.dll",
// "ComputeNetwork.dll", "VmDeviceHost.dll"): one shared library they all link, so compute
// systems, networks and device hosts live in one place as they do in the real service.
//
// A compute system runs the guest simulator instead of a VM. Its PCI devices are the device
// instances created through the device host: the simulated guest probes them, programs their
// MSI through configuration space, reaches their registers only through BAR 0 and is handed
// guest-memory apertures as slices of its RAM. The serial port named in the configuration is a
// FIFO (Xpipe) the guest's console lines are written to.
//
// Every call is recorded in <records>/HostCompute.log (tab-separated) and every step can be
// told to fail: $WYR_HCS_FAIL or <records>/HostCompute.fail holds "step" or "step=HRESULT"
// items, comma-separated. <records> is the stand-ins' records folder (standinRecordsDir,
// Platform/programs/StandinRecord.h): never the install folder; without one nothing is recorded.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <boost/json/value.hpp>

#include "vmmgr/Vmmgr.h"
#include "vmmgr/hyperv/HostCompute.h"

class GuestSim;
class XpipeServer;

// ---- Records, faults, texts -----------------------------------------------------------------

// The stand-ins' records folder; empty when there is none.
std::string hcsRecordsDir();
void hcsRecord(const std::vector<std::string>& fields);
// The injected result of a step: nullopt when the step is not told to fail; the given HRESULT,
// else fallback.
std::optional<HRESULT> hcsFault(const std::string& step, HRESULT fallback = kHcFail);
std::string hcsUtf8(PCWSTR text);
// A malloc'd UTF-16 copy (the caller frees it), or null for an empty text.
PWSTR hcsNewText(const std::string& text);
// Stores a new text in *out when out is not null.
void hcsGiveText(PWSTR* out, const std::string& text);
std::string hcsGuidText(const GUID& guid);
std::string hcsHex(uint64_t value);
// A JSON error record as the platform gives it.
std::string hcsErrorRecord(HRESULT result, const std::string& message);

// ---- Operations -----------------------------------------------------------------------------

struct HcsOperationHandle {
    std::mutex lock;
    std::condition_variable changed;
    bool started = false;
    bool done = false;
    HRESULT result = kHcOk;
    std::string document;
    std::thread worker;

    // Starts a call on this operation; false while an earlier call has not completed.
    bool begin();
    void complete(HRESULT result, const std::string& document = "");
    // Runs work on a platform thread; its result completes the operation.
    void runAsync(std::function<HRESULT(std::string* document)> work);
};

// ---- Device host: the guest side of PCI -----------------------------------------------------

class HcsGuestMachine;

// One device instance as the platform knows it.
struct HdvDeviceHandle {
    HcsGuestMachine* machine = nullptr;
    GUID instanceId {};
    HDV_PCI_DEVICE_INTERFACE callbacks {};
    void* context = nullptr;
    uint64_t slot = 0; // the guest's device index
    // Guest-side state, set while the guest brings the device up.
    uint64_t barSize = 0;
    bool started = false;
    bool tornDown = false;
    bool msiEnabled = false;
    uint64_t msiAddress = 0;
    uint32_t msiData = 0;
    std::atomic<bool> interrupted { false };
    std::map<void*, std::pair<uint64_t, uint32_t>> apertures; // host address -> guest address, size
};

// The guest of one compute system: its devices, its RAM and the simulator running on them.
class HcsGuestMachine
{
public:
    HcsGuestMachine();
    ~HcsGuestMachine();

    // Device host side.
    HRESULT addDevice(const GUID& instanceId, const HDV_PCI_DEVICE_INTERFACE& callbacks, void* context,
        HdvDeviceHandle** device);
    HRESULT deliverInterrupt(HdvDeviceHandle* device, uint64_t address, uint32_t data);
    HRESULT createAperture(HdvDeviceHandle* device, uint64_t guestAddress, uint32_t size, void** mapped);
    HRESULT destroyAperture(HdvDeviceHandle* device, void* mapped);
    // Powers the guest off and gives every device its teardown callback (once).
    void teardownDevices();

    // Compute system side. Brings the devices up as the guest's firmware and drivers do and
    // boots the simulator; console receives what the guest writes to its serial port,
    // guestOff is called (on a guest thread) when the guest shuts itself down; sharedFolder is
    // the host folder shared with the guest as its shared folder (empty: none). kHcOk, or a
    // failure with its reason in *error.
    HRESULT powerOn(std::function<void(const std::string&)> console, std::function<void()> guestOff,
        const std::string& sharedFolder, std::string* error);
    // Ends the guest's threads and stops the devices; idempotent.
    void powerOff();
    bool running() const;

private:
    bool bringUp(HdvDeviceHandle& device, std::string* error);
    bool probeConfiguration(HdvDeviceHandle& device, std::string* error);
    void violation(const std::string& text);

    mutable std::mutex lock_;
    std::vector<std::unique_ptr<HdvDeviceHandle>> devices_;
    std::vector<VmmgrDevice> guestView_; // the devices as the guest enumerated them
    std::unique_ptr<class HcsHdvBus> bus_;
    std::unique_ptr<GuestSim> sim_;
    bool poweredOn_ = false;
    bool stopped_ = false;
    bool tornDown_ = false;
};

struct HdvHostHandle {
    std::shared_ptr<HcsGuestMachine> machine;
};

// ---- Compute systems ------------------------------------------------------------------------

class HcsComputeSystem
{
public:
    HcsComputeSystem(std::string id, boost::json::value configuration);
    ~HcsComputeSystem();

    // Checks the configuration and opens its serial port. kHcOk or a failure with its reason.
    HRESULT create(std::string* error);
    HRESULT start(std::string* error);
    // Asks the running guest to end at once; returns when it has ended.
    HRESULT terminate(std::string* error);
    std::string properties(const std::vector<std::string>& types, HRESULT* result);
    void setCallback(HCS_EVENT_CALLBACK callback, const void* context);
    // No callback runs after this returns; the guest is ended.
    void close();

    const std::string& id() const { return id_; }
    std::shared_ptr<HcsGuestMachine> guest() const { return guest_; }
    bool created() const;

private:
    void monitor();
    void fireExit(const std::string& exitType);
    std::string missingFile() const;

    std::string id_;
    boost::json::value configuration_;
    std::shared_ptr<HcsGuestMachine> guest_;
    std::unique_ptr<XpipeServer> serialPort_;
    std::mutex serialLock_;

    mutable std::mutex lock_;
    std::condition_variable changed_;
    enum class State { Created, Running, Stopped } state_ = State::Created;
    bool guestOff_ = false;
    bool terminateRequested_ = false;
    bool closing_ = false;
    HCS_EVENT_CALLBACK callback_ = nullptr;
    const void* callbackContext_ = nullptr;
    int callbacksRunning_ = 0;
    std::thread monitor_;
};

struct HcsSystemHandle {
    std::shared_ptr<HcsComputeSystem> system;
};

// Registry of the compute systems by id (a second system of one id is refused).
std::shared_ptr<HcsComputeSystem> hcsRegisterSystem(
    const std::string& id, boost::json::value configuration, HRESULT* result);
void hcsForgetSystem(const std::string& id);
