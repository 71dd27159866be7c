// The device host: one platform device instance per PCI device of the machine, the callbacks
// through which the platform reaches their configuration space and register BAR, and the MSI
// interrupts and guest-memory apertures the devices ask for.
//
// Configuration space (a register format shared with the guest), as written before a device
// instance is created:
//   0x06 u16 status 0x0010 (capability list)   0x0A u8 sub-class 0x80   0x0B u8 class 0x08
//   0x34 u8 capabilities pointer 0x40
//   0x40 u8 MSI capability id 0x05, 0x42 u16 message control 0x0080 (64-bit, not enabled)
//   0x44 u32 MSI address low, 0x48 u32 address high, 0x4C u16 data (written by the guest)
// The callbacks run on platform threads, several at once for different devices, and take no
// lock: register accesses are serialised by each device. Configuration words are read and
// written whole, so an interrupt sent while the guest programs MSI sees old or new words.
#include <cstring>

#include "vmmgr/hyperv/VmmgrHyperv.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_VMMGR);

namespace
{

constexpr uint32_t kConfigStatus = 0x06;
constexpr uint32_t kConfigSubClass = 0x0A;
constexpr uint32_t kConfigBaseClass = 0x0B;
constexpr uint32_t kConfigCapabilities = 0x34;
constexpr uint32_t kConfigMsi = 0x40;
constexpr uint32_t kConfigMsiControl = 0x42;
constexpr uint32_t kConfigMsiAddressLow = 0x44;
constexpr uint32_t kConfigMsiAddressHigh = 0x48;
constexpr uint32_t kConfigMsiData = 0x4C;
constexpr uint32_t kConfigCommand = 0x04;
// Words at and above this offset are not kept.
constexpr uint32_t kConfigLimit = 252;

constexpr uint16_t kStatusCapabilityList = 0x0010;
constexpr uint8_t kSubClassOther = 0x80;
constexpr uint8_t kBaseClassSystemPeripheral = 0x08;
constexpr uint8_t kCapabilityMsi = 0x05;
constexpr uint16_t kMsiControl64Bit = 0x0080;
// MSI enable in the word at 0x40 (message control bit 0).
constexpr uint32_t kMsiEnableBit = 1u << 16;
constexpr uint16_t kSubsystemId = 0xFFFF;

constexpr uint64_t kMaxRegisterBar = 4096;
constexpr uint64_t kProbedRegisterBar = 0xFFFFFFFFFFFFF000ull;
// The longest single register access a device is handed.
constexpr uint64_t kMaxAccess = 64;

uint32_t* configWord(VmmgrDevice& device, uint32_t offset)
{
    return reinterpret_cast<uint32_t*>(device.pciConfig + (offset & ~3u));
}

uint32_t loadConfig(VmmgrDevice& device, uint32_t offset)
{
    return __atomic_load_n(configWord(device, offset), __ATOMIC_ACQUIRE);
}

void storeConfig(VmmgrDevice& device, uint32_t offset, uint32_t value)
{
    __atomic_store_n(configWord(device, offset), value, __ATOMIC_RELEASE);
}

template <typename T> void putConfig(VmmgrDevice& device, uint32_t offset, T value)
{
    std::memcpy(device.pciConfig + offset, &value, sizeof value);
}

template <typename T> T getConfig(const VmmgrDevice& device, uint32_t offset)
{
    T value;
    std::memcpy(&value, device.pciConfig + offset, sizeof value);
    return value;
}

VmmgrDevice& deviceOf(void* context)
{
    return *static_cast<VmmgrDevice*>(context);
}

// The device's register BAR when it has exactly one, of at most 4096 bytes; else null after
// logging why.
const VmmgrDeviceBar* registerBar(const char* caller, const VmmgrDevice& device)
{
    const VmmgrDeviceBar* found = nullptr;
    int count = 0;
    for (const VmmgrDeviceBar& bar : device.bars)
        if (bar.isRegisterBar) {
            found = &bar;
            ++count;
        }
    if (count != 1 || found->size > kMaxRegisterBar) {
        XLOGFE("{}: device {} needs one register BAR of at most 4096 bytes (has {}, size {})", caller,
            device.name, count, found ? found->size : 0);
        return nullptr;
    }
    return found;
}

HRESULT initialize(void* context)
{
    XLOGFI("{}", "initialize");
    return kHcOk;
}

void teardown(void* context)
{
    VmmgrDevice& device = deviceOf(context);
    XLOGFI("{}: for device {}", "teardown", device.name);
    if (device.teardownFn)
        device.teardownFn(device.context);
}

HRESULT setConfiguration(void* context, uint32_t count, const PCWSTR* values)
{
    XLOGFI("{}: for device {}", "setConfiguration", deviceOf(context).name);
    return kHcOk;
}

HRESULT getDetails(void* context, HDV_PCI_PNP_ID* pnpId, uint32_t probedBarsCount, uint32_t* probedBars)
{
    VmmgrDevice& device = deviceOf(context);
    XLOGFI("{}: probedBarsCount {}", "getDetails", probedBarsCount);
    if (!pnpId || !probedBars || probedBarsCount != kHdvProbedBarCount) {
        XLOGFE("{}: device {}: {} probed BARs asked for, 6 expected", "getDetails", device.name,
            probedBarsCount);
        return kHcInvalidArgument;
    }
    pnpId->VendorID = getConfig<uint16_t>(device, 0x00);
    pnpId->DeviceID = getConfig<uint16_t>(device, 0x02);
    pnpId->RevisionID = 0;
    pnpId->ProgIf = 0;
    pnpId->SubClass = device.pciConfig[kConfigSubClass];
    pnpId->BaseClass = device.pciConfig[kConfigBaseClass];
    pnpId->SubVendorID = pnpId->VendorID;
    pnpId->SubSystemID = kSubsystemId;
    std::memset(probedBars, 0, kHdvProbedBarCount * sizeof *probedBars);
    if (!registerBar("getDetails", device))
        return kHcInvalidArgument;
    // The register BAR is BAR 0 for the platform, whatever number the device gave it.
    probedBars[0] = static_cast<uint32_t>(kProbedRegisterBar);
    probedBars[1] = static_cast<uint32_t>(kProbedRegisterBar >> 32);
    return kHcOk;
}

HRESULT start(void* context)
{
    XLOGFI("{}: for device {}", "start", deviceOf(context).name);
    return kHcOk;
}

void stop(void* context) { }

HRESULT readConfigSpace(void* context, uint32_t offset, uint32_t* value)
{
    VmmgrDevice& device = deviceOf(context);
    XLOGFD("{}: for device {}, offset {}", "readConfigSpace", device.name, offset);
    *value = offset < kConfigLimit ? loadConfig(device, offset) : 0;
    return kHcOk;
}

HRESULT writeConfigSpace(void* context, uint32_t offset, uint32_t value)
{
    VmmgrDevice& device = deviceOf(context);
    XLOGFD("{}: for device {}, offset {}, value {}", "writeConfigSpace", device.name, offset, value);
    if (offset >= kConfigLimit)
        return kHcOk;
    // Command/status and the MSI header keep bits once set: the guest cannot clear the
    // capability bits or turn MSI off again.
    uint32_t old = loadConfig(device, offset);
    if (offset == kConfigCommand || offset == kConfigMsi)
        value |= old;
    storeConfig(device, offset, value);
    if (offset == kConfigMsi && !(old & kMsiEnableBit) && (value & kMsiEnableBit))
        XLOGFI("{}: device {}: MSI enabled, address {} data {}", "writeConfigSpace", device.name,
            uint64_t(loadConfig(device, kConfigMsiAddressHigh)) << 32
                | loadConfig(device, kConfigMsiAddressLow),
            loadConfig(device, kConfigMsiData) & 0xFFFF);
    return kHcOk;
}

// A register access the device refuses (or one outside BAR 0) fails the platform's call; it
// does not stop the process.
HRESULT interceptedAccess(const char* caller, VmmgrDevice& device, uint32_t barIndex, uint64_t offset,
    uint64_t length, bool write, uint8_t* bytes)
{
    XLOGFD("{}: for device {}, barIndex {}, offset {}, length {}", caller, device.name, barIndex, offset,
        length);
    VmmgrPciReadFn access = write ? device.pciWriteFn : device.pciReadFn;
    if (barIndex != 0 || length == 0 || length > kMaxAccess || offset > INT64_MAX || !access) {
        XLOGFE("{}: device {} refuses BAR {} offset {} length {}", caller, device.name, barIndex, offset,
            length);
        return kHcInvalidArgument;
    }
    if (access(device.context, static_cast<int64_t>(offset), bytes, static_cast<uint32_t>(length)) != 0) {
        XLOGFE("{} failed for device {}", write ? "pciWriteFn" : "pciReadFn", device.name);
        return kHcFail;
    }
    return kHcOk;
}

HRESULT readInterceptedMemory(
    void* context, uint32_t barIndex, uint64_t offset, uint64_t length, uint8_t* value)
{
    return interceptedAccess(
        "readInterceptedMemory", deviceOf(context), barIndex, offset, length, false, value);
}

HRESULT writeInterceptedMemory(
    void* context, uint32_t barIndex, uint64_t offset, uint64_t length, const uint8_t* value)
{
    // The device's callback takes writable bytes: it gets a copy.
    uint8_t bytes[kMaxAccess] = {};
    if (value && length <= kMaxAccess)
        std::memcpy(bytes, value, length);
    return interceptedAccess(
        "writeInterceptedMemory", deviceOf(context), barIndex, offset, length, true, bytes);
}

const HDV_PCI_DEVICE_INTERFACE kDeviceInterface = {
    kHdvPciInterfaceVersion1,
    initialize,
    teardown,
    setConfiguration,
    getDetails,
    start,
    stop,
    readConfigSpace,
    writeConfigSpace,
    readInterceptedMemory,
    writeInterceptedMemory,
};

} // namespace

std::vector<std::string> vmmgrHypervEmulatorIds(boost::json::value& document)
{
    // The members' names play no part, only their order.
    std::vector<std::string> ids;
    for (const auto& slot :
        vmmgrHypervMember(document, { "HcsSystem", "VirtualMachine", "Devices", "FlexibleIov" }).as_object())
        ids.emplace_back(slot.value().as_object().at("EmulatorId").as_string());
    return ids;
}

std::string vmmgrHypervSerialPipe(boost::json::value& document)
{
    const boost::json::object& ports
        = vmmgrHypervMember(document, { "HcsSystem", "VirtualMachine", "Devices", "ComPorts" }).as_object();
    return ports.empty() ? std::string()
                         : std::string(ports.begin()->value().as_object().at("NamedPipe").as_string());
}

const HDV_PCI_DEVICE_INTERFACE& vmmgrHypervDeviceInterface()
{
    return kDeviceInterface;
}

void VmmgrMachineHyperv::configureHdvHost()
{
    const char* step = "configureHdvHost";
    releaseDeviceHost();
    HRESULT result = HC(HdvInitializeDeviceHost)(computeSystem_, &deviceHost_);
    if (result != kHcOk) {
        deviceHost_ = nullptr;
        XLOGE("%s: HdvInitializeDeviceHost failed, result %X", step, static_cast<unsigned>(result));
        XPL_THROW(VmmgrMachineStartFailed());
    }
    std::vector<std::string> emulatorIds = vmmgrHypervEmulatorIds(vmDocument_.root());
    auto emulatorId = emulatorIds.begin();
    for (VmmgrDevice& device : devices) {
        if (device.type != VMMGR_DEVICE_PCI)
            continue;
        // The document comes with the product's data files: a short one fails the start.
        if (emulatorId == emulatorIds.end()) {
            XLOGFE("{}: FlexibleIov has fewer members than the machine has PCI devices (at {})", step,
                device.name);
            XPL_THROW(VmmgrMachineStartFailed());
        }
        createDeviceInstance(device, deviceHost_, *emulatorId++);
    }
    startConsoleReader();
}

// The reader gets the pipe's name and a stop flag, never the machine itself.
void VmmgrMachineHyperv::startConsoleReader()
{
    if (console_)
        console_->stop();
    std::string pipe = vmmgrHypervSerialPipe(vmDocument_.root());
    if (pipe.empty()) {
        XLOGFW("{}: the VM document names no serial port; the guest console is not read", "configureHdvHost");
        return;
    }
    console_ = VmmgrHypervConsole::start(pipe);
}

void VmmgrMachineHyperv::createDeviceInstance(
    VmmgrDevice& device, HDV_HOST deviceHost, const std::string& emulatorId)
{
    const char* step = "createDeviceInstance";
    // Whole configuration words are read and written atomically.
    XPL_ASSERT(reinterpret_cast<uintptr_t>(device.pciConfig) % alignof(uint32_t) == 0);
    if (!registerBar(step, device))
        XPL_THROW(VmmgrMachineStartFailed());
    putConfig<uint16_t>(device, kConfigStatus, kStatusCapabilityList);
    device.pciConfig[kConfigSubClass] = kSubClassOther;
    device.pciConfig[kConfigBaseClass] = kBaseClassSystemPeripheral;
    device.pciConfig[kConfigCapabilities] = kConfigMsi;
    device.pciConfig[kConfigMsi] = kCapabilityMsi;
    putConfig<uint16_t>(device, kConfigMsiControl, kMsiControl64Bit);

    GUID id {};
    if (vmmgrHypervUuidFromString(emulatorId, &id) != 0) {
        XLOGFE("{}: Failed to parse Device guid for {}: {}", step, device.name, emulatorId);
        XPL_THROW(VmmgrMachineStartFailed());
    }
    HDV_DEVICE handle = nullptr;
    HRESULT result = HC(HdvCreateDeviceInstance)(
        deviceHost, kHdvDeviceTypePci, &id, &id, &kDeviceInterface, &device, &handle);
    if (result != kHcOk) {
        XLOGE("%s: Failed to create device instance for device %s, result %X", step, device.name.c_str(),
            static_cast<unsigned>(result));
        XPL_THROW(VmmgrMachineStartFailed());
    }
    device.backendHandle = handle;
    XLOGFI("{}: device {} is emulator {}", step, device.name, emulatorId);
    XLOGFI("{}: Successfully exiting", step);
}

HDV_DEVICE VmmgrMachineHyperv::deviceHandle(const char* caller, uint64_t deviceIndex)
{
    if (deviceIndex >= devices.size() || !devices[deviceIndex].backendHandle) {
        XLOGFE("{}: device {} has no device instance (devices {})", caller, deviceIndex, devices.size());
        return nullptr;
    }
    return static_cast<HDV_DEVICE>(devices[deviceIndex].backendHandle);
}

int VmmgrMachineHyperv::setIrq(uint64_t deviceIndex, int32_t level)
{
    // A message-signalled interrupt has no level to lower.
    if (level == 0)
        return 0;
    HDV_DEVICE handle = deviceHandle("setIrq", deviceIndex);
    if (!handle)
        return XERR_INVAL;
    VmmgrDevice& device = devices[deviceIndex];
    uint64_t address = uint64_t(loadConfig(device, kConfigMsiAddressHigh)) << 32
        | loadConfig(device, kConfigMsiAddressLow);
    uint32_t data = loadConfig(device, kConfigMsiData) & 0xFFFF;
    HC(HdvDeliverGuestInterrupt)(handle, address, data);
    return 0;
}

void* VmmgrMachineHyperv::createGuestMemoryAperture(
    uint64_t deviceIndex, uint64_t guestAddress, uint32_t size)
{
    HDV_DEVICE handle = deviceHandle("createGuestMemoryAperture", deviceIndex);
    if (!handle)
        return nullptr;
    void* mapped = nullptr;
    HRESULT result = HC(HdvCreateGuestMemoryAperture)(handle, guestAddress, size, 0, &mapped);
    if (result < 0) {
        XLOGFE("{}: failed to create guest memory aperture, result {}", "createGuestMemoryAperture", result);
        return nullptr;
    }
    return mapped;
}

void VmmgrMachineHyperv::destroyGuestMemoryAperture(uint64_t deviceIndex, void* hostAddress)
{
    // A device that never mapped its area has nothing to release.
    if (!hostAddress)
        return;
    HDV_DEVICE handle = deviceHandle("destroyGuestMemoryAperture", deviceIndex);
    if (!handle)
        return;
    HRESULT result = HC(HdvDestroyGuestMemoryAperture)(handle, hostAddress);
    if (result < 0)
        XLOGE("Failed in HdvDestroyGuestMemoryAperture device %s addr %p: (hr=%X)",
            devices[deviceIndex].name.c_str(), hostAddress, static_cast<unsigned>(result));
}
