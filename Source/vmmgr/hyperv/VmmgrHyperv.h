// The Hyper-V back end: its hypervisor object, the machine built around an instance's VM
// document, and the instance paths it uses.
#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "vmmgr/Vmmgr.h"
#include "vmmgr/hyperv/HostCompute.h"
#include "vmmgr/hyperv/VmmgrHypervDocument.h"
#include "vmmgr/hyperv/VmmgrHypervPlatform.h"

class VmmgrHypervConsole;

class VmmgrHypervisorHyperv : public VmmgrHypervisor
{
public:
    std::string name() override { return "hyperv"; }
    // Throws VmmgrHypervisorInitFailed when a platform library or an entry point the back end
    // calls is missing, VmmgrMachineOpenFailed when the instance's document cannot be read.
    std::unique_ptr<VmmgrMachine> openMachine(std::string instance) override;
};

// One instance's VM. openMachine, start and waitForFinish run on the core-service thread;
// stop on the stop path or its watchdog while waitForFinish blocks; setIrq and the aperture
// operations on any thread (device callbacks, senders). The device list must not change
// after start: each record is its device's callback context.
class VmmgrMachineHyperv : public VmmgrMachine
{
public:
    VmmgrMachineHyperv(std::string instance, VmmgrHypervDocument document);
    // Releases, where set: the device host, the compute system, the endpoint, the network.
    ~VmmgrMachineHyperv() override;

    // Document, network, endpoint, compute system, device host, then the start itself.
    // Throws VmmgrMachineStartFailed, VmmgrMachineStartOpenNetworkFailed, or Boost.JSON's
    // error for a document without a member the start reads or writes.
    void start() override;
    // Terminates the compute system (a guest that ignores the shutdown request ends too);
    // throws VmmgrMachineStopFailed. Does nothing before start.
    void stop() override;
    // Returns when the compute system has exited or the service went away; throws
    // VmmgrMachineWaitFailed before start.
    void waitForFinish() override;
    int setIrq(uint64_t deviceIndex, int32_t level) override;
    void* createGuestMemoryAperture(uint64_t deviceIndex, uint64_t guestAddress, uint32_t size) override;
    void destroyGuestMemoryAperture(uint64_t deviceIndex, void* hostAddress) override;

    // The steps of start, in their order (public for the tests of each step).
    void configureMachineJson();
    void configureHcnNetwork();
    void configureHcnEndpoint();
    void configureHcsSystem();
    void configureHdvHost();

    const VmmgrHypervDocument& document() const { return vmDocument_; }
    HCS_SYSTEM computeSystem() const { return computeSystem_; }

private:
    void createDeviceInstance(VmmgrDevice& device, HDV_HOST deviceHost, const std::string& emulatorId);
    void startConsoleReader();
    void registerExitCallback();
    void startComputeSystem();
    void releaseDeviceHost();
    void releaseComputeSystem();
    void releaseEndpoint();
    void releaseNetwork();
    // The device's platform handle, or null after logging.
    HDV_DEVICE deviceHandle(const char* caller, uint64_t deviceIndex);

    VmmgrHypervDocument vmDocument_;
    std::string instanceName_;
    HCN_NETWORK network_ = nullptr;
    HCN_ENDPOINT endpoint_ = nullptr;
    HCS_SYSTEM computeSystem_ = nullptr;
    HDV_HOST deviceHost_ = nullptr;
    // Outlives the compute system's handle, so a late exit event never meets a freed latch.
    std::unique_ptr<VmmgrHypervExitLatch> exitLatch_;
    // Shared with the serial-console reader, which must end with its machine.
    std::shared_ptr<VmmgrHypervConsole> console_;
};

std::unique_ptr<VmmgrHypervisor> vmmgrHypervNewHypervisor();

// <data directory>/Engine.
std::filesystem::path vmmgrHypervEngineDir();
// <data directory>/Engine/<instance>/HypervVm.json.
std::filesystem::path vmmgrHypervDocumentPath(const std::string& instance);
// The instance's image: its name up to the first "_", trimmed of white space.
std::string vmmgrHypervImageName(const std::string& instance);

// The callbacks every device instance is created with (context: its VmmgrDevice record).
const HDV_PCI_DEVICE_INTERFACE& vmmgrHypervDeviceInterface();

// The serial-console reader of one machine start: a detached thread that logs each non-empty
// line of the pipe as "[GUEST]: ..." until the pipe ends or the machine stops it.
class VmmgrHypervConsole
{
public:
    static std::shared_ptr<VmmgrHypervConsole> start(const std::string& pipeName);
    // Asks the reader to end and waits for it a short while (it polls the pipe).
    void stop();

private:
    void read(const std::string& pipeName);

    std::atomic<bool> stopping_ { false };
    std::mutex mutex_;
    std::condition_variable ended_;
    bool finished_ = false;
};

// How the endpoint looks from the host, read from its properties text: the policies first,
// the addresses only when a port was found. Throws Boost.JSON's errors for a text that is not
// JSON or a member of the wrong type, and std::out_of_range for a missing member.
struct VmmgrHypervEndpointInfo {
    int64_t adbPort = -1; // the external port of the last NAT policy for internal port 5555
    std::string dnsServer; // the first entry of DNSServerList
    std::string ipAddress;
    std::string gatewayAddress;
    int64_t prefixLength = 0;
};
VmmgrHypervEndpointInfo vmmgrHypervReadEndpoint(const std::string& properties);

// The members of a VM document the device host reads: the "EmulatorId" of each "FlexibleIov"
// member in order, and the named pipe of the first COM port ("" when it has none). Throw
// Boost.JSON's errors for a member that is missing or of another type.
std::vector<std::string> vmmgrHypervEmulatorIds(boost::json::value& document);
std::string vmmgrHypervSerialPipe(boost::json::value& document);

// Sets every instance-specific member of a VM document (owner, memory, processors, kernel,
// initial RAM disk, serial pipe, disks, shared folders). Throws Boost.JSON's errors for a
// member that is missing or of another type, leaving the document partly edited.
void vmmgrHypervFillDocument(
    boost::json::value& document, const std::string& instance, int64_t cpus, int64_t ramMb);
