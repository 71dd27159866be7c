// The simulator's life: attachment and enumeration, interrupt lines, boot, records and findings.
#include "GuestSim.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "GuestSimControl.h"
#include "GuestVmsgRegs.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"
#include "xpl/proc/Xthr.h"

// Drives the guest from attachment to power-off. attach lists the devices, places their memory
// BARs in guest RAM and lets the plug-ins register handlers; powerOn then starts the interrupt and
// boot threads. Hosts raise lines through setIrq, which counts rising edges and bumps a sequence
// number, and the interrupt thread wakes on that number and runs the handlers. Waiters for stages,
// input and handled interrupts sleep on condition variables, each with its own mutex. Power-off
// clears running_, wakes the sleepers and joins the threads, and the destructor then detaches the
// plug-ins and tears the devices down while the RAM still exists.
XLOG_MODULE(XLOG_MOD_VMMGR);

namespace
{

constexpr size_t kViolationsKeep = 1000;
// How long the interrupt thread spins before it sleeps: keeps the record path short
// without burning a core while the guest is idle.
constexpr auto kIrqSpin = std::chrono::microseconds(50);

} // namespace

// Looks up by BAR number, not by position: a device with BARs 0 and 2 has no entry for 1.
const GuestSimBar* GuestSimDevice::bar(uint32_t barIndex) const
{
    for (const GuestSimBar& b : bars) {
        if (b.index == barIndex)
            return &b;
    }
    return nullptr;
}

// Words are applied from left to right, empty ones are skipped and unknown ones only logged. The
// number follows the 8 characters of "boot-ms=": "boot-ms=1500" gives 1500, "boot-ms=900000" is
// cut to 600000, and text without digits gives 0.
GuestSimOptions GuestSimOptions::fromEnvironment()
{
    GuestSimOptions options;
    const char* list = std::getenv("WYR_GUEST_OPTIONS");
    std::stringstream in(list ? list : "");
    std::string word;
    while (std::getline(in, word, ',')) {
        if (word == "no-ack")
            options.acknowledgeInterrupts = false;
        else if (word == "no-release")
            options.releaseHostBuffers = false;
        else if (word == "ignore-reset")
            options.honourReset = false;
        else if (word == "no-boot")
            options.boot = false;
        else if (word == "no-plugins")
            options.defaultPlugins = false;
        else if (word == "aperture")
            options.mapMemoryBars = false;
        else if (word == "hold-boot")
            options.holdBoot = true;
        else if (word.rfind("boot-ms=", 0) == 0)
            options.bootMs = uint32_t(std::min(600000ul, std::strtoul(word.c_str() + 8, nullptr, 10)));
        else if (!word.empty())
            XLOGW("guestsim: unknown option %s in WYR_GUEST_OPTIONS", word.c_str());
    }
    return options;
}

GuestSim::GuestSim(GuestSimOptions options)
    : options_(std::move(options))
    , ram_(options_.ramSize)
{
    // Copied into atomics because these switches can change while the guest runs; options_ keeps
    // the starting values.
    acknowledgeInterrupts = options_.acknowledgeInterrupts;
    releaseHostBuffers = options_.releaseHostBuffers;
    honourReset = options_.honourReset;
    input_.reserve(kInputKeep);
    control_ = std::make_unique<GuestSimControl>(*this);
    addBuiltinCommands();
}

GuestSim::~GuestSim()
{
    powerOff();
    // Joins a thread that powerOff could not join from inside the simulator. Destroying the
    // simulator from one of its own threads is a programming error.
    const auto self = std::this_thread::get_id();
    XPL_ASSERT(irqThread_.get_id() != self && bootThread_.get_id() != self);
    if (irqThread_.joinable())
        irqThread_.join();
    if (bootThread_.joinable())
        bootThread_.join();
    control_->stop();
    for (auto& plugin : plugins_)
        plugin->detach(*this);
    tearDownMappedDevices();
}

// The guest RAM goes away with the simulator: devices that hold a pointer into it (a mapped
// memory BAR) are torn down first, as a hypervisor does at power-off, so that they stop
// using it.
void GuestSim::tearDownMappedDevices()
{
    if (!deviceList_)
        return;
    for (const GuestSimDevice& d : devices_) {
        // The messaging driver may instead have handed the device an address in guest RAM.
        const bool mapped = std::any_of(d.bars.begin(), d.bars.end(), [](const GuestSimBar& b) {
            return b.host != nullptr;
        }) || (&d == vmsg_ && vmsgShared_);
        VmmgrDevice& record = (*deviceList_)[d.index];
        if (mapped && record.teardownFn) {
            XLOGI("guestsim: tearing down %s", d.name.c_str());
            record.teardownFn(record.context);
        }
    }
}

void GuestSim::addPlugin(std::unique_ptr<GuestSimPlugin> plugin)
{
    plugins_.push_back(std::move(plugin));
}

// The order matters: the lines need the device count, and handlers can only be set once the lines
// exist, so both come before any plug-in is attached. vmsg_ points into devices_, which must not
// be changed afterwards.
int GuestSim::attach(std::vector<VmmgrDevice>& devices, GuestSimBus& bus)
{
    bus_ = &bus;
    deviceList_ = &devices;
    enumerate(devices);
    lineCount_ = devices.size();
    lines_ = std::make_unique<Line[]>(lineCount_);
    vmsg_ = findDevice(guest_vmsg::kVendorId, guest_vmsg::kDeviceId);
    if (vmsg_)
        setIrqHandler(vmsg_->index, [this] { vmsgInterrupt(); });

    if (options_.defaultPlugins) {
        // Plug-ins added by the host are set aside so that the defaults come first in the list,
        // and so attach first.
        std::vector<std::unique_ptr<GuestSimPlugin>> added = std::move(plugins_);
        plugins_.clear();
        plugins_.push_back(guestSimNewInputPlugin());
        guestSimAddCallPlugins(*this);
        guestSimAddDevicePlugins(*this);
        for (auto& plugin : added)
            plugins_.push_back(std::move(plugin));
    }
    for (auto& plugin : plugins_)
        plugin->attach(*this);

    std::string path = options_.controlPath;
    if (path.empty()) {
        const char* env = std::getenv("WYR_GUEST_CONTROL");
        path = env ? env : "";
    }
    return path.empty() ? 0 : control_->listen(path);
}

void GuestSim::enumerate(std::vector<VmmgrDevice>& devices)
{
    devices_.clear();
    for (size_t i = 0; i < devices.size(); ++i) {
        VmmgrDevice& record = devices[i];
        GuestSimDevice d;
        d.index = i;
        d.type = record.type;
        d.name = record.name;
        d.ioPortBase = record.ioPortBase;
        d.ioPortCount = record.ioPortCount;
        // Asks whether port 0x3F8 lies in the device's range. The first comparison keeps the
        // unsigned subtraction from wrapping. Base 0x3F8 with 8 ports gives 0 < 8, a match; base
        // 0x3F0 with 8 ports gives 8 < 8, no match.
        if (d.type == VMMGR_DEVICE_PORT_IO && d.ioPortBase <= 0x3F8 && 0x3F8 - d.ioPortBase < d.ioPortCount)
            hasUart_ = true;
        if (d.type == VMMGR_DEVICE_PCI) {
            // PCI configuration space starts with the 16-bit vendor id, followed by the 16-bit
            // device id. A device whose read fails is reported but stays in the list, so that list
            // positions keep matching the machine's.
            uint16_t ids[2] = {};
            if (bus_->pciConfigRead(i, 0, ids, sizeof ids) != 0)
                violation(xstrFmt("PCI configuration of device {} ({}) cannot be read", i, d.name));
            d.vendorId = ids[0];
            d.deviceId = ids[1];
        }
        for (const VmmgrDeviceBar& b : record.bars) {
            GuestSimBar bar { b.index, b.isRegisterBar, b.size, 0, nullptr };
            // PCI numbers its BARs 0 to 5. A higher number is reported, but the BAR is still
            // added.
            if (b.index > 5)
                violation(xstrFmt("device {} has BAR number {}", d.name, b.index));
            if (!b.isRegisterBar && options_.mapMemoryBars) {
                bar.guestAddress = ram_.allocate(b.size);
                // Also catches exhausted RAM: allocate then returns 0, which lies below the start
                // of guest RAM, so the host pointer is null.
                bar.host = ram_.hostPointer(bar.guestAddress, b.size);
                if (!bar.host) {
                    XLOGE("guestsim: no guest RAM for BAR %u of %s (%llu bytes)", b.index, d.name.c_str(),
                        (unsigned long long)b.size);
                } else {
                    // Stored before the mapped callback runs, which is handed the same location.
                    if (b.hostAddress)
                        *b.hostAddress = bar.host;
                    if (b.onMappedFn)
                        b.onMappedFn(record.context, b.index, b.hostAddress);
                }
            }
            d.bars.push_back(bar);
        }
        XLOGI("guestsim: device %zu %s [%04x:%04x]", i, d.name.c_str(), d.vendorId, d.deviceId);
        devices_.push_back(std::move(d));
    }
}

// Works once per simulator: poweredOn_ is not reset by powerOff, so a second call returns
// XERR_INVAL, as does a call before attach.
int GuestSim::powerOn()
{
    std::lock_guard<std::mutex> lock(powerMutex_);
    if (poweredOn_ || !bus_)
        return XERR_INVAL;
    poweredOn_ = true;
    // Set before the threads start, since the interrupt loop would otherwise end on its first
    // check.
    running_ = true;
    {
        std::lock_guard<std::mutex> lock(barrierMutex_);
        // Cleared before the thread starts, or a barrier asked right after powerOn would count as
        // passed at once.
        irqThreadDone_ = false;
    }
    irqThread_ = xthrStart("sim-guestirq", [this] { interruptLoop(); });
    if (options_.boot)
        bootThread_ = xthrStart("sim-guestboot", [this] { bootLoop(); });
    return 0;
}

void GuestSim::powerOff()
{
    running_ = false;
    wakeInputWaiters();
    // The number has to change, not just be notified: the interrupt thread's atomic wait returns
    // only on a new value. running_ is already false by then, so the woken thread leaves its loop.
    irqSequence_.fetch_add(1, std::memory_order_release);
    irqSequence_.notify_all();
    // Joined outside the lock: a thread being joined may itself call powerOff (through the
    // power-off handler). A simulator thread cannot join itself; the destructor does that.
    std::thread irq;
    // Each handle is moved out under the lock, so when several callers race, only one of them
    // joins a given thread.
    std::thread boot;
    bool wasOn;
    {
        std::lock_guard<std::mutex> lock(powerMutex_);
        const auto self = std::this_thread::get_id();
        if (irqThread_.get_id() != self)
            irq = std::move(irqThread_);
        if (bootThread_.get_id() != self)
            boot = std::move(bootThread_);
        // A simulator that was never powered on keeps its stage.
        wasOn = poweredOn_;
    }
    if (irq.joinable())
        irq.join();
    if (boot.joinable())
        boot.join();
    if (wasOn)
        setStage(GuestSimStage::PoweredOff);
}

// Runs on a simulator thread, so it joins nothing; that is left to powerOff or the destructor. The
// stage is set before the handler runs, so the handler already sees PoweredOff.
void GuestSim::shutdownFromGuest()
{
    XLOGI("guestsim: the guest shuts down");
    running_ = false;
    wakeInputWaiters();
    setStage(GuestSimStage::PoweredOff);
    if (powerOffHandler_)
        powerOffHandler_();
}

void GuestSim::setPowerOffHandler(std::function<void()> handler)
{
    powerOffHandler_ = std::move(handler);
}

// stage_ is atomic, yet it is written under the mutex: otherwise a change between a waiter's check
// and its sleep would be missed.
void GuestSim::setStage(GuestSimStage stage)
{
    {
        std::lock_guard<std::mutex> lock(stageMutex_);
        // PoweredOff is final.
        if (stage_.load() == GuestSimStage::PoweredOff)
            return;
        stage_ = stage;
    }
    stageCv_.notify_all();
}

// Compares by the order of the enum, so a later stage also satisfies the wait. Waiting for Booted
// returns true as well when the guest has powered off, so callers that care must check stage().
bool GuestSim::waitForStage(GuestSimStage stage, std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> lock(stageMutex_);
    return stageCv_.wait_for(lock, timeout, [&] { return stage_.load() >= stage; });
}

// Only a change from low to high counts: the levels 1, 1, 0, 1 make two edges. The exchange lets
// just one of two simultaneous raises count. Before attach there are no lines, so any index is
// refused.
int GuestSim::setIrq(uint64_t deviceIndex, int32_t level)
{
    if (deviceIndex >= lineCount_)
        return XERR_INVAL;
    Line& line = lines_[deviceIndex];
    const int32_t previous = line.level.exchange(level ? 1 : 0, std::memory_order_acq_rel);
    if (level && previous && vmsg_ && deviceIndex == vmsg_->index)
        violation("messaging interrupt raised while the line is still high");
    if (level && !previous) {
        // The edge is counted before the sequence moves, so a thread that sees the new sequence
        // also sees the edge.
        line.edges.fetch_add(1, std::memory_order_release);
        irqSequence_.fetch_add(1, std::memory_order_release);
        irqSequence_.notify_one();
    }
    return 0;
}

// Adds an edge to each line that is high without touching its level, so the interrupt thread
// treats it as newly raised.
void GuestSim::serviceRaisedLines()
{
    for (size_t i = 0; i < lineCount_; ++i) {
        if (lines_[i].level.load(std::memory_order_acquire) != 0)
            lines_[i].edges.fetch_add(1, std::memory_order_release);
    }
    irqSequence_.fetch_add(1, std::memory_order_release);
    irqSequence_.notify_one();
}

// Takes the next ticket and bumps the sequence so that even an idle interrupt thread makes another
// pass. With 4 tickets asked so far the caller gets 5 and waits until barrierPassed_ reaches 5.
bool GuestSim::waitForInterruptsHandled(std::chrono::milliseconds timeout)
{
    const uint64_t ticket = barrierAsked_.fetch_add(1, std::memory_order_acq_rel) + 1;
    irqSequence_.fetch_add(1, std::memory_order_release);
    irqSequence_.notify_one();
    std::unique_lock<std::mutex> lock(barrierMutex_);
    // irqThreadDone_ is also true before powerOn, so the wait then returns true at once.
    return barrierCv_.wait_for(lock, timeout, [&] { return barrierPassed_ >= ticket || irqThreadDone_; });
}

void GuestSim::passBarrier(uint64_t ticket)
{
    {
        std::lock_guard<std::mutex> lock(barrierMutex_);
        // Most passes bring no new ticket; they leave here without waking anybody.
        if (ticket <= barrierPassed_)
            return;
        barrierPassed_ = ticket;
    }
    barrierCv_.notify_all();
}

int32_t GuestSim::irqLevel(uint64_t deviceIndex) const
{
    return deviceIndex < lineCount_ ? lines_[deviceIndex].level.load() : 0;
}

void GuestSim::setIrqHandler(uint64_t deviceIndex, std::function<void()> handler)
{
    if (deviceIndex < lineCount_)
        lines_[deviceIndex].handler = std::move(handler);
}

// Sleeps on irqSequence_, read before the lines are looked at. An interrupt raised during the pass
// changes it, so the wait at the end returns at once instead of sleeping through it.
void GuestSim::interruptLoop()
{
    while (running_.load()) {
        const uint32_t seen = irqSequence_.load(std::memory_order_acquire);
        // Read before the lines: every edge raised before a ticket was asked is seen below.
        const uint64_t ticket = barrierAsked_.load(std::memory_order_acquire);
        for (size_t i = 0; i < lineCount_; ++i) {
            Line& line = lines_[i];
            const uint32_t edges = line.edges.load(std::memory_order_acquire);
            // Edges that pile up between passes are merged: with handled at 1 and edges at 3 the
            // handler runs once and handled becomes 3. Handlers must therefore take all the work
            // they find. Testing for inequality keeps this right when the counter wraps.
            if (edges != line.handled) {
                // Noted before the handler runs, so an edge raised meanwhile gets a pass of its
                // own.
                line.handled = edges;
                if (line.handler)
                    line.handler();
            }
        }
        passBarrier(ticket);
        const auto spinUntil = std::chrono::steady_clock::now() + kIrqSpin;
        while (irqSequence_.load(std::memory_order_acquire) == seen
            && std::chrono::steady_clock::now() < spinUntil) { }
        irqSequence_.wait(seen, std::memory_order_acquire);
    }
    // Nothing more is handled: every barrier is passed.
    {
        std::lock_guard<std::mutex> lock(barrierMutex_);
        irqThreadDone_ = true;
    }
    barrierCv_.notify_all();
}

const GuestSimDevice* GuestSim::findDevice(const std::string& name) const
{
    for (const GuestSimDevice& d : devices_) {
        if (d.name == name)
            return &d;
    }
    return nullptr;
}

// Other device types keep ids of 0, so they are left out of the comparison.
const GuestSimDevice* GuestSim::findDevice(uint16_t vendorId, uint16_t deviceId) const
{
    for (const GuestSimDevice& d : devices_) {
        if (d.type == VMMGR_DEVICE_PCI && d.vendorId == vendorId && d.deviceId == deviceId)
            return &d;
    }
    return nullptr;
}

// The value is cleared first because a narrow access fills only its low bytes: a 4-byte read of
// 0x12345678 yields 0x0000000012345678.
int32_t GuestSim::mmioRead(const GuestSimDevice& device, int64_t offset, uint64_t* value, uint32_t size)
{
    *value = 0;
    const int32_t rc = bus_->mmioRead(device.index, offset, value, size);
    // Once the guest is off its bus may refuse what its last threads still try.
    if (rc != 0 && running())
        violation(xstrFmt("{}: read of register {} (size {}) refused: {}", device.name, offset, size, rc));
    return rc;
}

int32_t GuestSim::mmioWrite(const GuestSimDevice& device, int64_t offset, uint64_t value, uint32_t size)
{
    const int32_t rc = bus_->mmioWrite(device.index, offset, &value, size);
    if (rc != 0 && running())
        violation(xstrFmt(
            "{}: write of {} to register {} (size {}) refused: {}", device.name, value, offset, size, rc));
    return rc;
}

// Returns the records oldest first. Once the ring is full, inputHead_ is the oldest slot: at 3 the
// result is slots 3 to 4095, then 0 to 2. Until then it is 0 and the second part is empty.
std::vector<GuestInpRecord> GuestSim::inputRecords() const
{
    std::lock_guard<std::mutex> lock(inputMutex_);
    std::vector<GuestInpRecord> ordered(input_.begin() + long(inputHead_), input_.end());
    ordered.insert(ordered.end(), input_.begin(), input_.begin() + long(inputHead_));
    return ordered;
}

void GuestSim::addInputRecord(const GuestInpRecord& record)
{
    {
        std::lock_guard<std::mutex> lock(inputMutex_);
        if (input_.size() < kInputKeep) {
            input_.push_back(record);
        } else {
            input_[inputHead_] = record;
            inputHead_ = (inputHead_ + 1) % kInputKeep;
        }
        // Only touch and key records change what is shown; the other types just raise the count.
        if (record.type == 2)
            std::memcpy(inputShown_.touch, record.touch, sizeof inputShown_.touch);
        else if (record.type == 0)
            inputShown_.lastKey = record.scanCode;
        // One more than inputCount_, which is raised only after the record and its arrival time
        // are in place.
        inputShown_.records = inputCount_.load(std::memory_order_relaxed) + 1;
        lastInputNs_ = std::chrono::duration_cast<std::chrono::nanoseconds>(
            std::chrono::steady_clock::now().time_since_epoch())
                           .count();
        inputCount_.fetch_add(1, std::memory_order_release);
    }
    inputCv_.notify_all();
}

bool GuestSim::waitForInputRecords(uint64_t count, std::chrono::milliseconds timeout)
{
    int64_t ignored = 0;
    return waitForInputRecords(count, timeout, &ignored);
}

// The arrival time is filled in after a timeout too, and is 0 if nothing ever arrived. It is read
// under the same lock as the count, so it belongs to the newest record.
bool GuestSim::waitForInputRecords(uint64_t count, std::chrono::milliseconds timeout, int64_t* lastArrivalNs)
{
    std::unique_lock<std::mutex> lock(inputMutex_);
    const bool arrived = inputCv_.wait_for(lock, timeout, [&] { return inputCount_.load() >= count; });
    *lastArrivalNs = lastInputNs_;
    return arrived;
}

// stop() is called with inputMutex_ held, so it must not call methods that take that mutex, such
// as inputRecords() or inputShown().
void GuestSim::waitForInputRecordsOrStop(uint64_t count, const std::function<bool()>& stop)
{
    std::unique_lock<std::mutex> lock(inputMutex_);
    inputCv_.wait(lock, [&] { return inputCount_.load() >= count || stop(); });
}

void GuestSim::wakeInputWaiters()
{
    {
        // Taken so that a waiter between its look at stop() and its sleep is not missed.
        std::lock_guard<std::mutex> lock(inputMutex_);
    }
    inputCv_.notify_all();
}

// Forgets the records but not how many came: inputCount_ goes on, so counts passed to the waiting
// methods remain totals since the start. inputHead_ must return to 0 because the emptied buffer is
// filled by appending again.
void GuestSim::clearInputRecords()
{
    std::lock_guard<std::mutex> lock(inputMutex_);
    input_.clear();
    inputHead_ = 0;
    const uint64_t records = inputShown_.records;
    inputShown_ = InputShown();
    inputShown_.records = records;
}

GuestSim::InputShown GuestSim::inputShown() const
{
    std::lock_guard<std::mutex> lock(inputMutex_);
    return inputShown_;
}

// Past the limit the text is still logged but no longer kept, so the list holds the first 1000
// findings, which are closest to the cause.
void GuestSim::violation(const std::string& text)
{
    XLOGE("GUEST VIOLATION: %s", text.c_str());
    std::lock_guard<std::mutex> lock(violationMutex_);
    if (violations_.size() < kViolationsKeep)
        violations_.push_back(text);
}

std::vector<std::string> GuestSim::violations() const
{
    std::lock_guard<std::mutex> lock(violationMutex_);
    return violations_;
}

// Works from construction on, before attach opens the socket.
void GuestSim::addCommand(const std::string& name, GuestSimCommandFn fn)
{
    control_->add(name, std::move(fn));
}

GuestSimReply GuestSim::runCommand(const std::string& line)
{
    return control_->run(line);
}

std::string GuestSim::controlPath() const
{
    return control_->path();
}
