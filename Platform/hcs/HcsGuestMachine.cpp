// The guest side of PCI over the device host: the firmware's and drivers' bring-up of every
// device instance (details, probed BARs, configuration space, MSI programming), the bus the
// guest simulator reaches the devices' registers through (BAR 0 only), MSI delivery, and
// guest-memory apertures as slices of the simulated RAM.
//
// What the host answers is checked as a strict guest does; a violation is recorded (and
// logged) and, during bring-up, fails the start of the compute system.
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "GuestSim.h"
#include "HcsService.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_VMMGR);

namespace
{

// Configuration space as the guest reads it.
constexpr uint32_t kConfigSize = 256;
constexpr uint32_t kCommand = 0x04;
constexpr uint32_t kStatusCapabilityList = 0x0010;
constexpr uint32_t kCommandMemoryAndBusMaster = 0x0006;
constexpr uint32_t kBar0 = 0x10;
constexpr uint32_t kBar1 = 0x14;
constexpr uint32_t kCapabilityPointer = 0x34;
constexpr uint8_t kCapabilityMsi = 0x05;
constexpr uint32_t kMsiControl64Bit = 0x0080;
constexpr uint32_t kMsiControlEnable = 0x0001;
constexpr int kMaxCapabilities = 48; // a capability list longer than this loops

// What the guest expects the device host to report for the one register BAR.
constexpr uint32_t kProbedBar0 = 0xFFFFF000;
constexpr uint32_t kProbedBar1 = 0xFFFFFFFF;

// Where the guest's firmware places BAR 0 and how its drivers program MSI.
constexpr uint64_t kMmioBase = 0xE0000000;
constexpr uint64_t kMsiAddress = 0xFEE00000;
constexpr uint32_t kMsiFirstVector = 0x30;

// Guest accesses the calling thread has in progress (device callbacks may access again).
thread_local int t_accessDepth = 0;

bool validAccessSize(uint32_t size)
{
    return size == 1 || size == 2 || size == 4 || size == 8;
}

} // namespace

// The guest's register and configuration accesses, through the device callbacks.
class HcsHdvBus : public GuestSimBus
{
public:
    explicit HcsHdvBus(std::vector<std::unique_ptr<HdvDeviceHandle>>& devices)
        : devices_(devices)
    {
    }

    int32_t mmioRead(uint64_t index, int64_t offset, void* value, uint32_t size) override
    {
        Access access(*this);
        if (!access.allowed())
            return XERR_NODEV;
        HdvDeviceHandle* d = registerAccess(index, offset, size);
        if (!d)
            return XERR_INVAL;
        HRESULT hr = d->callbacks.ReadInterceptedMemory(
            d->context, 0, static_cast<uint64_t>(offset), size, static_cast<uint8_t*>(value));
        return hr == kHcOk ? 0 : XERR_IO;
    }

    int32_t mmioWrite(uint64_t index, int64_t offset, const void* value, uint32_t size) override
    {
        Access access(*this);
        if (!access.allowed())
            return XERR_NODEV;
        HdvDeviceHandle* d = registerAccess(index, offset, size);
        if (!d)
            return XERR_INVAL;
        HRESULT hr = d->callbacks.WriteInterceptedMemory(
            d->context, 0, static_cast<uint64_t>(offset), size, static_cast<const uint8_t*>(value));
        return hr == kHcOk ? 0 : XERR_IO;
    }

    // The device host presents no port-I/O devices.
    int32_t portRead(uint16_t, uint32_t*, uint32_t) override { return XERR_INVAL; }
    int32_t portWrite(uint16_t, uint32_t, uint32_t) override { return XERR_INVAL; }

    int32_t pciConfigRead(uint64_t index, uint32_t offset, void* value, uint32_t size) override
    {
        Access access(*this);
        if (!access.allowed())
            return XERR_NODEV;
        if (index >= devices_.size() || offset > kConfigSize || size > kConfigSize - offset)
            return XERR_INVAL;
        HdvDeviceHandle& d = *devices_[index];
        auto* out = static_cast<uint8_t*>(value);
        for (uint32_t at = offset & ~3u; at < offset + size; at += 4) {
            uint32_t word = 0;
            if (d.callbacks.ReadConfigSpace(d.context, at, &word) != kHcOk)
                return XERR_IO;
            for (uint32_t b = 0; b < 4; ++b)
                if (at + b >= offset && at + b < offset + size)
                    out[at + b - offset] = static_cast<uint8_t>(word >> (8 * b));
        }
        return 0;
    }

    // The guest is off: waits for the accesses other threads still have in a device callback
    // and refuses every later one, so no device is reached once its stop begins (the guest's
    // own threads outside the simulator's, a control command or the display pipe, may still
    // try).
    void close()
    {
        std::unique_lock lock(gateMutex_);
        closed_ = true;
        gateIdle_.wait(lock, [this] { return inFlight_ <= t_accessDepth; });
    }

private:
    // One guest access through the gate; an access the calling thread makes from inside a
    // device callback (a close from there included) nests.
    class Access
    {
    public:
        explicit Access(HcsHdvBus& bus)
            : bus_(bus)
        {
            std::lock_guard lock(bus_.gateMutex_);
            allowed_ = !bus_.closed_;
            if (allowed_) {
                ++bus_.inFlight_;
                ++t_accessDepth;
            }
        }
        ~Access()
        {
            if (!allowed_)
                return;
            {
                std::lock_guard lock(bus_.gateMutex_);
                --bus_.inFlight_;
                --t_accessDepth;
            }
            bus_.gateIdle_.notify_all();
        }
        Access(const Access&) = delete;
        Access& operator=(const Access&) = delete;
        bool allowed() const { return allowed_; }

    private:
        HcsHdvBus& bus_;
        bool allowed_ = false;
    };

    // The device when [offset, offset + size) lies inside its BAR 0; a guest cannot reach
    // anything else.
    HdvDeviceHandle* registerAccess(uint64_t index, int64_t offset, uint32_t size)
    {
        if (index >= devices_.size() || offset < 0 || !validAccessSize(size))
            return nullptr;
        HdvDeviceHandle* d = devices_[index].get();
        if (!d->started || d->tornDown || static_cast<uint64_t>(offset) >= d->barSize
            || size > d->barSize - static_cast<uint64_t>(offset))
            return nullptr;
        return d;
    }

    std::vector<std::unique_ptr<HdvDeviceHandle>>& devices_;
    std::mutex gateMutex_;
    std::condition_variable gateIdle_;
    bool closed_ = false;
    int inFlight_ = 0;
};

HcsGuestMachine::HcsGuestMachine() = default;

HcsGuestMachine::~HcsGuestMachine()
{
    powerOff();
}

void HcsGuestMachine::violation(const std::string& text)
{
    XLOGE("GUEST VIOLATION: %s", text.c_str());
    hcsRecord({ "violation", text });
}

HRESULT HcsGuestMachine::addDevice(const GUID& instanceId, const HDV_PCI_DEVICE_INTERFACE& callbacks,
    void* context, HdvDeviceHandle** device)
{
    std::lock_guard lock(lock_);
    if (poweredOn_ || tornDown_)
        return kHcInvalidState;
    for (const auto& d : devices_)
        if (std::memcmp(&d->instanceId, &instanceId, sizeof instanceId) == 0)
            return kHcInvalidArgument;
    auto d = std::make_unique<HdvDeviceHandle>();
    d->machine = this;
    d->instanceId = instanceId;
    d->callbacks = callbacks;
    d->context = context;
    d->slot = devices_.size();
    *device = d.get();
    devices_.push_back(std::move(d));
    return kHcOk;
}

// The platform's part: initialise, configure, probe the BARs and start the device.
bool HcsGuestMachine::bringUp(HdvDeviceHandle& d, std::string* error)
{
    const std::string name = "device " + std::to_string(d.slot) + " (" + hcsGuidText(d.instanceId) + ")";
    if (HRESULT hr = d.callbacks.Initialize(d.context); hr != kHcOk) {
        *error = name + ": Initialize failed " + hcsHex(static_cast<uint32_t>(hr));
        return false;
    }
    if (HRESULT hr = d.callbacks.SetConfiguration(d.context, 0, nullptr); hr != kHcOk) {
        *error = name + ": SetConfiguration failed " + hcsHex(static_cast<uint32_t>(hr));
        return false;
    }
    HDV_PCI_PNP_ID pnp {};
    uint32_t bars[kHdvProbedBarCount];
    std::fill(std::begin(bars), std::end(bars), 0xA5A5A5A5u);
    if (HRESULT hr = d.callbacks.GetDetails(d.context, &pnp, kHdvProbedBarCount, bars); hr != kHcOk) {
        *error = name + ": GetDetails failed " + hcsHex(static_cast<uint32_t>(hr));
        return false;
    }
    if (bars[0] != kProbedBar0 || bars[1] != kProbedBar1 || bars[2] || bars[3] || bars[4] || bars[5]) {
        *error = name + ": probed BARs " + hcsHex(bars[0]) + " " + hcsHex(bars[1]) + " " + hcsHex(bars[2])
            + " ...; expected one 4096-byte register BAR";
        violation(*error);
        return false;
    }
    d.barSize = (~((uint64_t(bars[1]) << 32) | bars[0])) + 1;
    if (HRESULT hr = d.callbacks.Start(d.context); hr != kHcOk) {
        *error = name + ": Start failed " + hcsHex(static_cast<uint32_t>(hr));
        return false;
    }
    d.started = true;
    hcsRecord({ "deviceStarted", hcsGuidText(d.instanceId), hcsHex(pnp.VendorID), hcsHex(pnp.DeviceID) });
    if (!probeConfiguration(d, error))
        return false;
    // The identity reported to the platform must be the one in configuration space.
    uint32_t ids = 0;
    d.callbacks.ReadConfigSpace(d.context, 0, &ids);
    if (pnp.VendorID != (ids & 0xFFFF) || pnp.DeviceID != (ids >> 16) || pnp.SubVendorID != pnp.VendorID) {
        *error = name + ": reported identity " + hcsHex(pnp.VendorID) + ":" + hcsHex(pnp.DeviceID)
            + " differs from configuration space " + hcsHex(ids);
        violation(*error);
        return false;
    }
    return true;
}

// The guest's part: find the MSI capability, enable memory decoding, place BAR 0 and
// program and enable MSI, reading every write back.
bool HcsGuestMachine::probeConfiguration(HdvDeviceHandle& d, std::string* error)
{
    const std::string name = "device " + std::to_string(d.slot);
    auto read = [&](uint32_t offset) {
        uint32_t value = 0;
        d.callbacks.ReadConfigSpace(d.context, offset, &value);
        return value;
    };
    auto write
        = [&](uint32_t offset, uint32_t value) { d.callbacks.WriteConfigSpace(d.context, offset, value); };
    auto fail = [&](const std::string& what) {
        *error = name + ": " + what;
        violation(*error);
        return false;
    };

    uint32_t ids = read(0);
    if ((ids & 0xFFFF) == 0xFFFF || (ids & 0xFFFF) == 0)
        return fail("no vendor id in configuration space (" + hcsHex(ids) + ")");
    if (!((read(kCommand) >> 16) & kStatusCapabilityList))
        return fail("status shows no capability list");
    uint32_t msi = 0;
    uint32_t at = read(kCapabilityPointer) & 0xFC;
    for (int i = 0; at && i < kMaxCapabilities; ++i) {
        if (at < 0x40 || at > kConfigSize - 16)
            return fail("capability pointer " + hcsHex(at) + " outside the capability area");
        uint32_t header = read(at);
        if ((header & 0xFF) == kCapabilityMsi) {
            msi = at;
            break;
        }
        at = (header >> 8) & 0xFC;
    }
    if (!msi)
        return fail("no MSI capability");
    if (!((read(msi) >> 16) & kMsiControl64Bit))
        return fail("MSI capability without 64-bit addresses");

    write(kCommand, kCommandMemoryAndBusMaster);
    if ((read(kCommand) & kCommandMemoryAndBusMaster) != kCommandMemoryAndBusMaster)
        return fail("command register does not keep memory and bus-master enable");
    write(kBar0, static_cast<uint32_t>(kMmioBase + d.slot * d.barSize));
    write(kBar1, 0);

    d.msiAddress = kMsiAddress;
    d.msiData = kMsiFirstVector + static_cast<uint32_t>(d.slot);
    write(msi + 4, static_cast<uint32_t>(d.msiAddress));
    write(msi + 8, static_cast<uint32_t>(d.msiAddress >> 32));
    write(msi + 12, d.msiData);
    if (read(msi + 4) != static_cast<uint32_t>(d.msiAddress) || read(msi + 8) != 0
        || (read(msi + 12) & 0xFFFF) != d.msiData)
        return fail("MSI address or data does not read back");
    write(msi, read(msi) | (kMsiControlEnable << 16));
    uint32_t control = read(msi);
    if ((control & 0xFF) != kCapabilityMsi || !((control >> 16) & kMsiControlEnable)
        || !((control >> 16) & kMsiControl64Bit))
        return fail("MSI enable does not read back (" + hcsHex(control) + ")");
    d.msiEnabled = true;
    return true;
}

HRESULT HcsGuestMachine::powerOn(std::function<void(const std::string&)> console,
    std::function<void()> guestOff, const std::string& sharedFolder, std::string* error)
{
    std::lock_guard lock(lock_);
    if (poweredOn_ || tornDown_) {
        *error = "the guest was powered on before";
        return kHcInvalidState;
    }
    poweredOn_ = true;
    for (auto& d : devices_)
        if (!bringUp(*d, error))
            return kHcFail;

    // The devices as the guest enumerated them: PCI functions with one register BAR each and
    // no memory BAR (shared memory travels through apertures).
    guestView_.clear();
    for (auto& d : devices_) {
        VmmgrDevice view;
        view.type = VMMGR_DEVICE_PCI;
        for (uint32_t at = 0; at < kConfigSize; at += 4) {
            uint32_t word = 0;
            d->callbacks.ReadConfigSpace(d->context, at, &word);
            std::memcpy(view.pciConfig + at, &word, 4);
        }
        // A guest knows its devices by their vendor and device ids only.
        uint16_t ids[2];
        std::memcpy(ids, view.pciConfig, sizeof ids);
        char name[16];
        std::snprintf(name, sizeof name, "%04x:%04x", ids[0], ids[1]);
        view.name = name;
        view.bars.push_back({ 0, true, d->barSize, nullptr, nullptr });
        guestView_.push_back(std::move(view));
    }

    GuestSimOptions options = GuestSimOptions::fromEnvironment();
    options.mapMemoryBars = false;
    options.sharedFolder = sharedFolder;
    bus_ = std::make_unique<HcsHdvBus>(devices_);
    sim_ = std::make_unique<GuestSim>(options);
    sim_->setConsoleHook(std::move(console));
    sim_->setPowerOffHandler(std::move(guestOff));
    if (int err = sim_->attach(guestView_, *bus_); err != 0) {
        *error = "the guest cannot attach to its devices: err " + std::to_string(err);
        return kHcFail;
    }
    if (int err = sim_->powerOn(); err != 0) {
        *error = "the guest cannot power on: err " + std::to_string(err);
        return kHcFail;
    }
    return kHcOk;
}

bool HcsGuestMachine::running() const
{
    std::lock_guard lock(lock_);
    return sim_ && !stopped_;
}

void HcsGuestMachine::powerOff()
{
    GuestSim* sim = nullptr;
    HcsHdvBus* bus = nullptr;
    {
        std::lock_guard lock(lock_);
        if (stopped_ || !poweredOn_)
            return;
        stopped_ = true;
        sim = sim_.get();
        bus = bus_.get();
    }
    // Without the lock: the guest's threads may be inside device callbacks that raise
    // interrupts or map memory.
    if (sim)
        sim->powerOff();
    if (bus)
        bus->close();
    for (auto& d : devices_)
        if (d->started)
            d->callbacks.Stop(d->context);
}

void HcsGuestMachine::teardownDevices()
{
    powerOff();
    std::vector<HdvDeviceHandle*> devices;
    {
        std::lock_guard lock(lock_);
        if (tornDown_)
            return;
        tornDown_ = true;
        for (auto& d : devices_)
            devices.push_back(d.get());
    }
    // Without the lock: a device releases its apertures from its teardown callback.
    for (HdvDeviceHandle* d : devices) {
        d->callbacks.Teardown(d->context);
        std::lock_guard lock(lock_);
        d->tornDown = true;
        for (const auto& [host, area] : d->apertures)
            hcsRecord({ "apertureLeaked", hcsGuidText(d->instanceId), hcsHex(area.first),
                std::to_string(area.second) });
    }
}

HRESULT HcsGuestMachine::deliverInterrupt(HdvDeviceHandle* d, uint64_t address, uint32_t data)
{
    std::lock_guard lock(lock_);
    if (d->tornDown)
        return kHcInvalidState;
    if (!d->msiEnabled || address != d->msiAddress || (data & 0xFFFF) != d->msiData) {
        violation(xstrFmt("device {}: interrupt to address {} data {}, but MSI is {} with address {} data {}",
            d->slot, hcsHex(address), hcsHex(data), d->msiEnabled ? "enabled" : "disabled",
            hcsHex(d->msiAddress), hcsHex(d->msiData)));
        return kHcOk; // a message the guest did not ask for is lost
    }
    if (!d->interrupted.exchange(true))
        hcsRecord({ "msi", hcsGuidText(d->instanceId), hcsHex(address), hcsHex(data) });
    if (sim_ && !stopped_) {
        // A message-signalled interrupt is an edge.
        sim_->setIrq(d->slot, 1);
        sim_->setIrq(d->slot, 0);
    }
    return kHcOk;
}

HRESULT HcsGuestMachine::createAperture(
    HdvDeviceHandle* d, uint64_t guestAddress, uint32_t size, void** mapped)
{
    std::lock_guard lock(lock_);
    if (d->tornDown || !sim_ || stopped_)
        return kHcInvalidState;
    uint8_t* host = size ? sim_->ram().hostPointer(guestAddress, size) : nullptr;
    if (!host)
        return kHcInvalidArgument;
    d->apertures[host] = { guestAddress, size };
    hcsRecord({ "aperture", hcsGuidText(d->instanceId), hcsHex(guestAddress), std::to_string(size) });
    *mapped = host;
    return kHcOk;
}

HRESULT HcsGuestMachine::destroyAperture(HdvDeviceHandle* d, void* mapped)
{
    std::lock_guard lock(lock_);
    if (d->apertures.erase(mapped) == 0)
        return kHcInvalidArgument;
    return kHcOk;
}
