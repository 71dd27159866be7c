// The Hyper-V machine: opening an instance's document, the order of the start, the exit wait,
// the forced stop and the release of the platform handles.
#include "vmmgr/hyperv/VmmgrHyperv.h"

#include "utl/Utl.h"
#include "vmmgr/VmmgrBackends.h"
#include "vmmgr/hyperv/VmmgrHypervOperation.h"
#include "xpl/Xlog.h"
#include "xpl/Xstr.h"

// Runs a Hyper-V machine from opening to release. openMachine binds the platform libraries, checks
// them and the instance name, and reads the VM document into a VmmgrMachineHyperv. start then
// builds the network, endpoint, compute system and device host in that order, and the destructor
// gives them back in reverse. The exit latch links the platform's event thread with waitForFinish
// and stop: it is counted down when the system ends, which wakes the waiter and turns a late stop
// into a no-op.
XLOG_MODULE(XLOG_MOD_VMMGR);

namespace fs = std::filesystem;

namespace
{

// A forced stop that the platform does not finish in this time is reported as failed.
constexpr uint32_t kTerminateTimeoutMs = 30000;

} // namespace

fs::path vmmgrHypervEngineDir()
{
    return fs::path(xstrWideToUtf8(utlDataDir())) / "Engine";
}

fs::path vmmgrHypervDocumentPath(const std::string& instance)
{
    return vmmgrHypervEngineDir() / instance / "HypervVm.json";
}

std::string vmmgrHypervImageName(const std::string& instance)
{
    // "Img_2" gives "Img"; without an underscore find returns npos and the whole name is kept.
    return xstrTrim(instance.substr(0, instance.find('_')));
}

std::unique_ptr<VmmgrHypervisor> vmmgrHypervNewHypervisor()
{
    return std::make_unique<VmmgrHypervisorHyperv>();
}

std::unique_ptr<VmmgrMachine> VmmgrHypervisorHyperv::openMachine(std::string instance)
{
    // Does nothing when vmmgrHypervInit has already bound the libraries. It must come before the
    // two checks below, which only read the result of the binding.
    vmmgrHypervBindPlatform();
    if (!vmmgrHypervPlatformLoaded())
        XPL_THROW(VmmgrHypervisorInitFailed());
    if (std::string missing = vmmgrHypervMissingEntry(); !missing.empty()) {
        XLOGFE("{}: the platform has no entry point {}", "openMachine", missing);
        XPL_THROW(VmmgrHypervisorInitFailed());
    }
    // Checked before the name becomes part of a file path.
    if (!utlIsValidInstanceName(instance)) {
        XLOGFE("{}: invalid instance name '{}'", "openMachine", instance);
        XPL_THROW(VmmgrMachineOpenFailed());
    }
    try {
        VmmgrHypervDocument document = VmmgrHypervDocument::read(vmmgrHypervDocumentPath(instance));
        return std::make_unique<VmmgrMachineHyperv>(instance, std::move(document));
    } catch (const std::exception& e) {
        // Whatever standard exception reading the document raises, the caller sees only
        // VmmgrMachineOpenFailed; the cause is in the log.
        XLOGFI("{}: Exception occured: {}", "openMachine", e.what());
        XPL_THROW(VmmgrMachineOpenFailed());
    }
}

VmmgrMachineHyperv::VmmgrMachineHyperv(std::string instance, VmmgrHypervDocument document)
    : vmDocument_(std::move(document))
    , instanceName_(std::move(instance))
{
}

VmmgrMachineHyperv::~VmmgrMachineHyperv()
{
    // The device host's teardown waits for the devices' threads.
    machineStopping();
    if (console_)
        console_->stop();
    releaseDeviceHost();
    // The members are destroyed only after this body, so the system is closed while exitLatch_,
    // the context of its callback, still exists.
    releaseComputeSystem();
    releaseEndpoint();
    releaseNetwork();
}

void VmmgrMachineHyperv::releaseDeviceHost()
{
    // The handle is cleared after the teardown, so a second call does nothing. The devices'
    // handles are cleared with it, so none outlives the host.
    if (deviceHost_)
        HC(HdvTeardownDeviceHost)(deviceHost_);
    deviceHost_ = nullptr;
    for (VmmgrDevice& device : devices)
        device.backendHandle = nullptr;
}

void VmmgrMachineHyperv::releaseComputeSystem()
{
    if (computeSystem_)
        HC(HcsCloseComputeSystem)(computeSystem_);
    computeSystem_ = nullptr;
}

void VmmgrMachineHyperv::releaseEndpoint()
{
    if (endpoint_)
        HC(HcnCloseEndpoint)(endpoint_);
    endpoint_ = nullptr;
}

void VmmgrMachineHyperv::releaseNetwork()
{
    if (network_)
        HC(HcnCloseNetwork)(network_);
    network_ = nullptr;
}

// The order matters: the endpoint is created in network_, and the callback and the start need
// computeSystem_. A failing step throws and skips the rest; handles obtained so far stay in their
// members until a release method closes them.
void VmmgrMachineHyperv::start()
{
    configureMachineJson();
    configureHcnNetwork();
    configureHcnEndpoint();
    configureHcsSystem();
    configureHdvHost();
    registerExitCallback();
    startComputeSystem();
}

// Registered before the start, so an exit that comes at once still ends the wait. The devices
// hear of the exit first: the device host's teardown after the wait waits for their threads.
void VmmgrMachineHyperv::registerExitCallback()
{
    exitLatch_ = std::make_unique<VmmgrHypervExitLatch>([this] { machineStopping(); });
    // The platform gets a raw pointer to the latch, which stays owned by exitLatch_.
    HRESULT result = HC(HcsSetComputeSystemCallback)(
        computeSystem_, kHcsEventOptionNone, exitLatch_.get(), vmmgrHypervOnSystemEvent);
    if (result != kHcOk) {
        XLOGFE("{}: HcsSetComputeSystemCallback failed: result {}", "start", result);
        XPL_THROW(VmmgrMachineStartFailed());
    }
}

void VmmgrMachineHyperv::startComputeSystem()
{
    VmmgrHypervOperation operation;
    if (!operation) {
        XLOGFE("{}: HcsCreateOperation failed", "start");
        XPL_THROW(VmmgrMachineStartFailed());
    }
    // kHcOk here means only that the request was accepted; whether the system started is the
    // result of the operation waited for below.
    HRESULT result = HC(HcsStartComputeSystem)(computeSystem_, operation.handle(), nullptr);
    if (result != kHcOk) {
        XLOGFE("{}: HcsStartComputeSystem failed: result {}", "start", result);
        XPL_THROW(VmmgrMachineStartFailed());
    }
    std::string resultDocument;
    result = operation.wait(kHcsInfinite, &resultDocument);
    if (result != kHcOk) {
        XLOGFE("{}: Wait for operation result for compute start failed: result {} errStr {}", "start", result,
            resultDocument);
        XPL_THROW(VmmgrMachineStartFailed());
    }
}

void VmmgrMachineHyperv::stop()
{
    // Without a compute system, or after its exit event, there is nothing to stop and the call
    // succeeds.
    if (!computeSystem_ || (exitLatch_ && exitLatch_->ended()))
        return;
    XLOGFI("{}: terminating compute system {}_qim", "stop", instanceName_);
    // Runs before the terminate request. The latch's count down and the destructor call it as
    // well, so machineStopping has to bear repeated calls.
    machineStopping();
    VmmgrHypervOperation operation;
    if (!operation) {
        XLOGFE("{}: HcsCreateOperation failed", "stop");
        XPL_THROW(VmmgrMachineStopFailed());
    }
    HRESULT result = HC(HcsTerminateComputeSystem)(computeSystem_, operation.handle(), nullptr);
    std::string resultDocument;
    // A refused request is not waited for; its result goes straight to the check below.
    if (result == kHcOk)
        result = operation.wait(kTerminateTimeoutMs, &resultDocument);
    // A system that exited meanwhile has nothing left to terminate.
    if (result != kHcOk && !(exitLatch_ && exitLatch_->ended())) {
        XLOGFE("{}: HcsTerminateComputeSystem failed: result {} errStr {}", "stop", result, resultDocument);
        XPL_THROW(VmmgrMachineStopFailed());
    }
}

void VmmgrMachineHyperv::waitForFinish()
{
    // The latch exists only once start has reached registerExitCallback; before that no event
    // could ever end the wait.
    if (!exitLatch_) {
        XLOGFE("{}: the machine was not started", "waitForFinish");
        XPL_THROW(VmmgrMachineWaitFailed());
    }
    exitLatch_->wait();
}

void vmmgrHypervInit()
{
    vmmgrHypervBindPlatform();
}
