// The VirtualBox-derived machine: configuration, device hand-over, power-on with the raw-mode
// fall-back, power-down, the wait for the VM's end and interrupts.
#include "vmmgr/vbox/VmmgrVbox.h"

#include "conf/Conf.h"
#include "utl/Utl.h"
#include "vmmgr/VmmgrSettings.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"
#include "xpl/Xstr.h"
#include "xpl/proc/Xlib.h"

// Turns an instance's settings into a configured VM, hands its devices to the service library and
// powers it on, with one retry in raw mode if the first attempt fails for a 32-bit image. start()
// drives these steps in a fixed order; stop(), waitForFinish() and setIrq() work on what it set
// up. They share the glue_ handle, which the retry closes and reopens, and the interrupt callback
// that the library fills in. Failures leave start(), stop() and waitForFinish() as exceptions,
// while setIrq() returns a code.
XLOG_MODULE(XLOG_MOD_VMMGR);

namespace
{

constexpr size_t kErrorTextSize = 512;
constexpr uint16_t kAdbGuestPort = 5555;
constexpr const char* kDriverService = "tallowmersdrv_qim";

// Power-on error texts that say the processor has no hardware virtualisation.
constexpr const char* kCpuNoHvm[] = { "VERR_VMX_NO_VMX", "VERR_SVM_NO_SVM" };
// Power-on error texts that say the firmware turned hardware virtualisation off.
constexpr const char* kBiosNoHvm[] = {
    "VERR_VMX_MSR_VMXON_DISABLED",
    "VERR_SVM_DISABLED",
    "VERR_VMX_MSR_ALL_VMX_DISABLED",
    "VERR_VMX_MSR_VMX_DISABLED",
    "VERR_VMX_INVALID_VXMON_PTR",
    "VERR_VMX_IN_VMX_ROOT_MODE",
};
// Power-on error texts that raw mode cannot mend either.
constexpr const char* kNoRetry[] = { "VERR_UNSUPPORTED_CPU", "VERR_VM_DRIVER_NOT_INSTALLED" };

template <size_t N> bool containsAny(const std::string& text, const char* const (&parts)[N])
{
    for (const char* part : parts)
        if (xstrContains(text, part))
            return true;
    return false;
}

// An image the catalogue does not know is treated as 64-bit: raw mode is never tried on it.
bool is64BitInstance(const std::string& instance)
{
    auto image = utlFindImageForInstance(instance);
    if (image == utlAndroidImages().end()) {
        XLOGFW("No Android image record for instance {}; treating it as 64-bit", instance);
        return true;
    }
    return image->is64Bit;
}

[[noreturn]] void throwNeedsPlusMode()
{
    XLOGE("Raw mode not supported for 64 bit guest instance");
    XPL_THROW(VmmgrMachineStartFailedNeedsPlusMode());
}

void publishRawMode(bool rawMode)
{
    confSetBool("wyr.status.raw_mode", rawMode);
    confCommit();
}

// The device service library, loaded once from the install directory and never unloaded.
VmmgrVboxPdmInitFn pdmInitFunction()
{
    // The static outlives the call, so the function pointer resolved from it stays usable; the
    // next call tries the load again while isLoaded() is still false.
    static Xlib library;
    if (!library.isLoaded())
        library.load(vmmgrVboxInstallPath(kVmmgrVboxPdmLibrary).string());
    return reinterpret_cast<VmmgrVboxPdmInitFn>(library.resolve(kVmmgrVboxPdmInitName));
}

} // namespace

// Takes over glue: the destructor frees it and the raw-mode retry may replace it, so the caller
// must not free it or go on using it.
VmmgrMachineVbox::VmmgrMachineVbox(std::string instance, VmmgrGlue* glue)
    : instance_(std::move(instance))
    , glue_(glue)
{
}

VmmgrMachineVbox::~VmmgrMachineVbox()
{
    vmmgrGlueFree(glue_);
}

void VmmgrMachineVbox::configureMachine(bool rawMode)
{
    int32_t cpus = vmmgrInstanceSetting(kVmmgrCpus);
    int32_t ram = vmmgrInstanceSetting(kVmmgrRamMb);
    XLOGFI("Trying to start, raw mode = {}", rawMode);
    if (vmmgrGlueSetHMForced(glue_, !rawMode) != 0)
        XPL_THROW(VmmgrMachineConfigurationFailed());
    // Raw mode gets one processor whatever the setting says: with 4 configured, cpuCount is 4
    // under hardware virtualisation and 1 in raw mode.
    uint32_t cpuCount = rawMode ? 1 : static_cast<uint32_t>(cpus);
    if (vmmgrGlueSetCPUCount(glue_, cpuCount) != 0)
        XPL_THROW(VmmgrMachineConfigurationFailed());
    if (vmmgrGlueSetMemorySize(glue_, static_cast<uint32_t>(ram)) != 0)
        XPL_THROW(VmmgrMachineConfigurationFailed());
    XLOGFI("Successfully set CPU {} and RAM {} MBs", cpuCount, ram);
    if (vmmgrGlueSetHwVirt(glue_, !rawMode) != 0)
        XPL_THROW(VmmgrMachineConfigurationFailed());

    bool remoteAccess = confGetBool("wyr.enable_adb_remote_access");
    uint16_t hostPort = static_cast<uint16_t>(confGetInstanceI32("status.adb_port"));
    VmmgrGlueForwardRule rule { hostPort, kAdbGuestPort };
    if (vmmgrGlueAddForwardPort(glue_, &rule, 1, remoteAccess) != 0)
        XPL_THROW(VmmgrMachineConfigurationFailed());
    XLOGFI("NAT forwarding applied up with remoteAccess {} adb hostPort {}", remoteAccess, hostPort);
    vmmgrGlueEnablePageFusion(glue_, confGetBool("wyr.enable_mem_dedup"));

    // These are the fixed addresses of VirtualBox's default NAT network, not values asked of the
    // VM, so they hold only while that network keeps its default range.
    confSetString("wyr.dns_server2", "10.0.2.3");
    confSetInstanceString("status.ip_guest_addr", "10.0.2.15");
    confSetInstanceString("status.ip_gateway_addr", "10.0.2.2");
    confSetInstanceI64("status.ip_addr_prefix_len", 24);
}

void VmmgrMachineVbox::installDevices()
{
    VmmgrVboxPdmInitFn pdmInit = pdmInitFunction();
    if (!pdmInit) {
        XLOGFE("Unable to load {} or find pdm init function", kVmmgrVboxPdmLibrary);
        XPL_THROW(VmmgrMachineStartFailed());
    }
    // The library keeps the address of devices for the VM's lifetime, so this object must neither
    // move nor die while the VM runs.
    if (pdmInit(xlogGetLogger(), &devices, &interruptCallback_) != 0)
        XPL_THROW(VmmgrMachineStartFailed());
}

int VmmgrMachineVbox::powerOn(std::string& errorText)
{
    char buffer[kErrorTextSize] = {};
    // The glue is offered 511 of the 512 zeroed bytes, so the last one stays a terminator even if
    // the text fills all the space offered.
    int err = vmmgrGlueStartVm(glue_, buffer, kErrorTextSize - 1);
    errorText = buffer;
    return err;
}

void VmmgrMachineVbox::fallBackToRawMode()
{
    vmmgrGlueFree(glue_);
    // Cleared at once, so a failed reopening does not leave a freed handle for the destructor,
    // stop() or waitForFinish() to use.
    glue_ = nullptr;
    if (vmmgrGlueOpenVm(instance_.c_str(), &glue_) != 0) {
        XLOGFE("{}: GlueOpenVm failed when retrying with fall back to raw mode", "start");
        XPL_THROW(VmmgrMachineStartFailed());
    }
    configureMachine(true);
    // Replaces the false that start() published before the first attempt.
    publishRawMode(true);
    std::string errorText;
    if (powerOn(errorText) != 0) {
        XLOGFE("{}: vmmgrGlueStartVm failed when retrying with fall back to raw mode, errStr {}", "start",
            errorText);
        XPL_THROW(VmmgrMachineStartFailed());
    }
}

void VmmgrMachineVbox::start()
{
    bool forceRawMode = confGetBool("wyr.force_raw_mode");
    bool is64Bit = is64BitInstance(instance_);
    // Refused before the VM is configured or the driver loaded, so nothing has to be undone.
    if (forceRawMode && is64Bit)
        throwNeedsPlusMode();

    configureMachine(forceRawMode);
    if (utlLoadDriver(kDriverService) != 0)
        XPL_THROW(VmmgrMachineDriverLoadFailed());
    bool ssse3 = utlIsSsse3Supported();
    confSetBool("wyr.status.ssse3_available", ssse3);
    XLOGFI("SSSE3 supported = {}", ssse3);
    publishRawMode(forceRawMode);
    installDevices();

    std::string errorText;
    if (powerOn(errorText) == 0)
        return;
    XLOGFW("GlueStartVM failed, forceRawMode {} errStr: {}", forceRawMode, errorText);
    // For the log only; the retry does not depend on it. A text with VERR_SVM_DISABLED gives
    // CpuHvm = true and BiosHvm = false.
    XLOGFI(
        "CpuHvm = {}, BiosHvm = {}", !containsAny(errorText, kCpuNoHvm), !containsAny(errorText, kBiosNoHvm));
    // A retry makes sense only if the failed attempt used hardware virtualisation, the image is
    // 32-bit and the error is not one that raw mode shares; the three checks rule out the other
    // cases in turn.
    if (forceRawMode)
        XPL_THROW(VmmgrMachineStartFailed());
    if (is64Bit)
        throwNeedsPlusMode();
    if (containsAny(errorText, kNoRetry)) {
        XLOGE("CPU not supported or driver not loaded");
        XPL_THROW(VmmgrMachineStartFailed());
    }
    fallBackToRawMode();
}

void VmmgrMachineVbox::stop()
{
    machineStopping();
    if (!glue_ || vmmgrGluePowerDownMachine(glue_) != 0)
        XPL_THROW(VmmgrMachineStopFailed());
}

void VmmgrMachineVbox::waitForFinish()
{
    // The callback captures this, so the machine must outlive the event loop.
    if (!glue_ || vmmgrGlueEventLoop(glue_, [this] { machineStopping(); }) != 0)
        XPL_THROW(VmmgrMachineWaitFailed());
}

int VmmgrMachineVbox::setIrq(uint64_t deviceIndex, int32_t level)
{
    // The callback is null until installDevices() succeeds. With 3 devices the valid indexes are 0
    // to 2; a device index of -1 converted to uint64_t becomes huge and is refused as well.
    if (!interruptCallback_ || deviceIndex >= devices.size()) {
        XLOGE("setIrq: device %llu has no interrupt (devices %zu, callback %p)",
            static_cast<unsigned long long>(deviceIndex), devices.size(),
            reinterpret_cast<void*>(interruptCallback_));
        return XERR_INVAL;
    }
    return interruptCallback_(devices[deviceIndex].backendHandle, level);
}
