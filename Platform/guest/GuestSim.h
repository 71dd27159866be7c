// The guest simulator: plays the guest side of the player's in-process devices over a simulated RAM.
//
// A hypervisor stand-in (or a test machine) attaches the simulator to a machine's device list
// and a bus, powers it on, forwards every setIrq to GuestSim::setIrq and answers guest-memory
// apertures from GuestSim::ram(). The simulator then enumerates the PCI devices, maps memory
// BARs into its RAM, boots like Android (console lines on the UART, the messaging driver,
// the input service, then the plug-ins' boot stages) and handles interrupts on its own
// thread. Everything it reads from the host is checked the way a strict guest driver would:
// a violation is logged at E ("GUEST VIOLATION: ...") and kept for the tests.
//
// Threads: the boot thread runs the scenario and the plug-ins' boot(); the interrupt thread
// runs every interrupt handler and messaging client callback; the control thread runs the
// control commands. Guest register accesses may come from any of them at once, as from
// several virtual processors. setIrq never blocks, so hosts may call it under their locks.
#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "GuestWait.h"
#include "vmmgr/Vmmgr.h"

class GuestSim;
class GuestSimControl;

// ---- Bus -------------------------------------------------------------------------------

// How the guest reaches the devices: each call performs one guest access the way the
// hypervisor would on its device-callback threads and returns the device callback's result
// (22 when no device serves the access).
class GuestSimBus
{
public:
    virtual ~GuestSimBus() = default;
    // An access inside the register BAR of the device at deviceIndex.
    virtual int32_t mmioRead(uint64_t deviceIndex, int64_t offset, void* value, uint32_t size) = 0;
    virtual int32_t mmioWrite(uint64_t deviceIndex, int64_t offset, const void* value, uint32_t size) = 0;
    virtual int32_t portRead(uint16_t port, uint32_t* value, uint32_t size) = 0;
    virtual int32_t portWrite(uint16_t port, uint32_t value, uint32_t size) = 0;
    // Reads the device's PCI configuration space.
    virtual int32_t pciConfigRead(uint64_t deviceIndex, uint32_t offset, void* value, uint32_t size) = 0;
};

// Calls the callbacks of a device list directly, on the calling thread.
class GuestSimDirectBus : public GuestSimBus
{
public:
    explicit GuestSimDirectBus(std::vector<VmmgrDevice>& devices)
        : devices_(devices)
    {
    }
    int32_t mmioRead(uint64_t deviceIndex, int64_t offset, void* value, uint32_t size) override;
    int32_t mmioWrite(uint64_t deviceIndex, int64_t offset, const void* value, uint32_t size) override;
    int32_t portRead(uint16_t port, uint32_t* value, uint32_t size) override;
    int32_t portWrite(uint16_t port, uint32_t value, uint32_t size) override;
    int32_t pciConfigRead(uint64_t deviceIndex, uint32_t offset, void* value, uint32_t size) override;

private:
    VmmgrDevice* portDevice(uint16_t port);
    std::vector<VmmgrDevice>& devices_;
};

// ---- Guest RAM -------------------------------------------------------------------------

// The guest's physical memory: one reserved block (pages are committed on first touch)
// starting at guest-physical kBase. Memory BARs and driver buffers are carved from it.
class GuestSimRam
{
public:
    static constexpr uint64_t kBase = 0x10000000;

    explicit GuestSimRam(uint64_t size);
    ~GuestSimRam();
    GuestSimRam(const GuestSimRam&) = delete;
    GuestSimRam& operator=(const GuestSimRam&) = delete;

    uint64_t size() const { return size_; }
    // Host address of [guestAddress, guestAddress + size), or null when any of it lies
    // outside the RAM.
    uint8_t* hostPointer(uint64_t guestAddress, uint64_t size) const;
    // Guest address of a host pointer into the RAM, or 0.
    uint64_t guestAddress(const void* host) const;
    // Reserves size bytes at a 4096-byte boundary; 0 when the RAM is exhausted.
    uint64_t allocate(uint64_t size);

private:
    uint8_t* base_ = nullptr;
    uint64_t size_ = 0;
    std::mutex mutex_;
    uint64_t next_ = 0;
};

// ---- Devices as the guest enumerated them -----------------------------------------------

struct GuestSimBar {
    uint32_t index = 0;
    bool isRegisterBar = false;
    uint64_t size = 0;
    uint64_t guestAddress = 0; // memory BARs mapped by the simulator; else 0
    uint8_t* host = nullptr; // host view of a mapped memory BAR
};

struct GuestSimDevice {
    uint64_t index = 0; // position in the machine's device list
    uint32_t type = VMMGR_DEVICE_PCI;
    std::string name;
    uint16_t vendorId = 0;
    uint16_t deviceId = 0;
    uint32_t ioPortBase = 0;
    uint32_t ioPortCount = 0;
    std::vector<GuestSimBar> bars;

    const GuestSimBar* bar(uint32_t barIndex) const;
};

// ---- Messaging device driver ------------------------------------------------------------

// One connected channel of the messaging device as the host's connect answer gave it. The
// pointers address the shared area in guest RAM.
struct GuestVmsgChannel {
    uint32_t serviceId = 0;
    uint32_t cid = 0;
    uint32_t requestOffset = 0;
    uint32_t responseOffset = 0;
    uint32_t requestSize = 0;
    uint32_t responseSize = 0;
    uint32_t headerOffset = 0;
    uint8_t* request = nullptr;
    uint8_t* response = nullptr;
    uint32_t* header = nullptr; // status, requestLength, responseLength
};

// Receives the interrupts raised for one channel; runs on the interrupt thread.
class GuestVmsgClient
{
public:
    virtual ~GuestVmsgClient() = default;
    // A host-to-guest record lies at the start of the response area (areaSize bytes). The
    // driver releases the area (register 56) after the return.
    virtual void onRecord(const GuestVmsgChannel& channel, const uint8_t* record, uint32_t areaSize) { }
    // A request that the host left pending (status 1) was completed; status and the response
    // are what the host wrote (responseLength already checked against the area).
    virtual void onRequestCompleted(
        const GuestVmsgChannel& channel, uint32_t status, const uint8_t* response, uint32_t responseLength)
    {
    }
    // True for a service that always leaves requests pending ("gcal"): the host may complete
    // one before the driver reads its status back, so a 0 read then still means pending.
    virtual bool requestsStayPending() const { return false; }
};

// The answer to a guest-to-host request.
struct GuestVmsgResponse {
    uint32_t status = 0; // 0 done, 1 pending, 2 failed
    std::vector<uint8_t> bytes; // the response (status 0), responseLength bytes
};

// ---- Input records -----------------------------------------------------------------------

// One input record as the guest received it, already checked.
struct GuestInpRecord {
    uint32_t type = 0; // 0 key, 1 text, 2 touch, 3 gamepad, 4 reset
    uint8_t scanCode = 0;
    std::string text;
    int32_t touch[32] = {};
    int32_t gamepad[4] = {}; // event, code, value, pad
    int64_t receivedUs = 0; // steady clock (xtimeSteadyUs) when the guest took the record
};

// ---- Plug-ins and control commands ------------------------------------------------------

// A guest-side component added to the simulator: a client of a messaging service, a driver
// of another device, or a set of control commands.
class GuestSimPlugin
{
public:
    virtual ~GuestSimPlugin() = default;
    virtual std::string name() const = 0;
    // After enumeration, before boot: find devices, add control commands.
    virtual void attach(GuestSim& sim) { }
    // One boot stage, on the boot thread, in plug-in order, after the messaging driver and
    // the input service are up. Should return within a few seconds.
    virtual void boot(GuestSim& sim) { }
    // When the simulator is destroyed, after its threads have ended.
    virtual void detach(GuestSim& sim) { }
};

// A control command's answer: sent as "ok <text>" or "err <text>" on one line.
struct GuestSimReply {
    bool ok = true;
    std::string text;
};
using GuestSimCommandFn = std::function<GuestSimReply(GuestSim& sim, const std::string& args)>;

// The input client: connects "inp" at boot and checks and keeps every record it receives.
std::unique_ptr<GuestSimPlugin> guestSimNewInputPlugin();
// Checks one input record as a strict driver does: true and the record, or false and what
// is wrong with it.
bool guestInpDecode(const uint8_t* bytes, uint32_t size, GuestInpRecord* record, std::string* problem);

// Adds the guest-call plug-ins ("hcal" client, "gcal" decoder); defined with them in
// GuestHcall*.cpp / GuestGcall*.cpp.
void guestSimAddCallPlugins(GuestSim& sim);
// Adds the drivers of the render pipe, audio and camera devices (GuestDevicePlugins.cpp).
void guestSimAddDevicePlugins(GuestSim& sim);

// ---- Options -----------------------------------------------------------------------------

struct GuestSimOptions {
    // The control socket's path; empty: $WYR_GUEST_CONTROL; no socket when both are empty.
    std::string controlPath;
    // true: the simulator maps memory BARs into guest RAM (a VirtualBox-style bus); false:
    // drivers give the host a guest address through the device's register (Hyper-V style).
    bool mapMemoryBars = true;
    // Run the Android-like boot after power-on.
    bool boot = true;
    // Adds the default plug-ins (input records, guest calls) on attach.
    bool defaultPlugins = true;
    bool acknowledgeInterrupts = true; // false: interrupts are never acknowledged
    bool releaseHostBuffers = true; // false: host-to-guest areas are never released
    bool honourReset = true; // false: the input reset is recorded, then ignored
    uint64_t ramSize = 256ull << 20;
    // How long the boot takes before "boot completed", as a device's boot does (0: at once).
    uint32_t bootMs = 0;
    // The boot stops before "boot completed" until the control command "boot" lets it end, so a
    // test sees the player's boot screen as long as it needs it.
    bool holdBoot = false;
    // The host folder the hypervisor shares with the guest as its shared folder (empty: none);
    // the guest saves its screenshots there.
    std::string sharedFolder;

    // Defaults changed by $WYR_GUEST_OPTIONS, a comma list of: "no-ack", "no-release",
    // "ignore-reset", "no-boot", "no-plugins", "aperture" (mapMemoryBars false), "boot-ms=N",
    // "hold-boot".
    static GuestSimOptions fromEnvironment();
};

// ---- The simulator ------------------------------------------------------------------------

enum class GuestSimStage { Off, Console, Drivers, Services, Booted, PoweredOff };

class GuestSim
{
public:
    explicit GuestSim(GuestSimOptions options = GuestSimOptions::fromEnvironment());
    ~GuestSim();
    GuestSim(const GuestSim&) = delete;
    GuestSim& operator=(const GuestSim&) = delete;
    // The destructor powers off, then calls the teardownFn of every device whose memory BAR
    // it mapped (its RAM is about to go away).

    // -- Host side --
    // Before attach.
    void addPlugin(std::unique_ptr<GuestSimPlugin> plugin);
    // Enumerates the devices, maps memory BARs (storing their host address and calling the
    // mapped callback), attaches the plug-ins and opens the control socket. The device list
    // and the bus must outlive the simulator. 0, or an XERR code.
    int attach(std::vector<VmmgrDevice>& devices, GuestSimBus& bus);
    // Starts the interrupt thread and the boot. 0, or an XERR code.
    int powerOn();
    // Ends the guest's threads; returns when they have ended (called on a simulator thread,
    // that thread ends on its own). Idempotent; safe from several threads at once.
    void powerOff();
    // The interrupt line of a device; never blocks. Returns 0, 22 for an unknown device.
    int setIrq(uint64_t deviceIndex, int32_t level);
    // Called on a simulator thread when the guest shuts itself down. The handler may call
    // powerOff but must not destroy the simulator (do that from a thread of the host).
    void setPowerOffHandler(std::function<void()> handler);
    bool waitForStage(GuestSimStage stage, std::chrono::milliseconds timeout);
    GuestSimStage stage() const { return stage_.load(); }
    // False once power-off began; long plug-in work should stop then.
    bool running() const { return running_.load(); }

    // -- Guest side --
    GuestSimRam& ram() { return ram_; }
    GuestSimBus& bus() { return *bus_; }
    const GuestSimOptions& options() const { return options_; }
    const std::vector<GuestSimDevice>& devices() const { return devices_; }
    const GuestSimDevice* findDevice(const std::string& name) const;
    const GuestSimDevice* findDevice(uint16_t vendorId, uint16_t deviceId) const;
    // Register-BAR accesses of one device with the bus result checked (a failure is a
    // violation); 64-bit values carry narrower accesses in their low bytes.
    int32_t mmioRead(const GuestSimDevice& device, int64_t offset, uint64_t* value, uint32_t size);
    int32_t mmioWrite(const GuestSimDevice& device, int64_t offset, uint64_t value, uint32_t size);
    // Runs handler on the interrupt thread on every rising edge of the device's line. Set it
    // before powerOn (a plug-in's attach); a handler should not block for long.
    void setIrqHandler(uint64_t deviceIndex, std::function<void()> handler);
    int32_t irqLevel(uint64_t deviceIndex) const;
    // Runs the handlers of every line that is still high, as a driver does when it turns its
    // interrupt handling back on (control "option ack on").
    void serviceRaisedLines();
    // A barrier through the interrupt thread: returns once that thread has run the handlers of
    // every edge raised before the call, or has ended (true: nothing raised before is still to
    // be handled); false after the timeout. A test shows that an interrupt did not come by
    // waiting here, not by sleeping.
    bool waitForInterruptsHandled(
        std::chrono::milliseconds timeout = guestWaitLimit(std::chrono::seconds(30)));

    // Writes text to the serial console byte by byte (port 0x3F8, waiting for the transmit
    // holding register as a driver does), as one or more lines.
    void consoleWrite(const std::string& text);
    // Called for every console text written (the console hook).
    void setConsoleHook(std::function<void(const std::string& text)> hook);

    // The console text written so far (the newest lines).
    std::vector<std::string> consoleLines() const;

    // The messaging driver. Probes the device (size, shared area, channel count); the boot
    // does this before the plug-ins' boot stages. 0, or an XERR code.
    int vmsgProbe();
    // Connects a service: 0 and the channel, or an XERR code (the
    // host's answer failed the driver's checks). client may be null (send-only callers).
    int vmsgConnect(uint32_t serviceId, GuestVmsgClient* client, GuestVmsgChannel* channel);
    int vmsgDisconnect(uint32_t cid);
    // A guest-to-host request: writes it into the request area and its length into the
    // channel header, then the cid into register 48. A pending answer (status 1) arrives
    // later at the client's onRequestCompleted. 0, or an XERR code.
    int vmsgRequest(uint32_t cid, const void* request, uint32_t length, GuestVmsgResponse* out);
    // Raw access to the messaging device's registers (tests of hostile guests).
    int32_t vmsgWriteRegister(int64_t offset, uint64_t value, uint32_t size);
    const GuestSimDevice* vmsgDevice() const { return vmsg_; }
    uint8_t* vmsgSharedArea() const { return vmsgShared_; }
    uint64_t vmsgSharedSize() const { return vmsgSharedSize_; }

    // Input records that reached the guest (the newest kInputKeep are kept).
    static constexpr size_t kInputKeep = 4096;
    std::vector<GuestInpRecord> inputRecords() const;
    // What the guest's screen shows of its input: the touches of the last touch record (every
    // slot lifted before one) and the scan code of the last key (0 before one), since the last
    // clear; with the count of records it reflects. Kept as records arrive, so a reader that
    // follows every record does not copy the kept ones each time.
    struct InputShown {
        int32_t touch[32];
        uint32_t lastKey = 0;
        uint64_t records = 0;
        InputShown() { std::fill(std::begin(touch), std::end(touch), 0x7FFFFFFF); }
    };
    InputShown inputShown() const;
    uint64_t inputRecordCount() const { return inputCount_.load(std::memory_order_acquire); }
    // Blocks until at least count records arrived in total; false after the timeout.
    bool waitForInputRecords(uint64_t count, std::chrono::milliseconds timeout);
    // The same, and when the last record so far arrived (steady clock, ns since its epoch).
    bool waitForInputRecords(uint64_t count, std::chrono::milliseconds timeout, int64_t* lastArrivalNs);
    // For the simulator's own threads: waits, without a time limit, until the input area took
    // count records or stop() holds. stop is looked at again whenever wakeInputWaiters() runs
    // (powering off runs it), so set what it reads before calling that.
    void waitForInputRecordsOrStop(uint64_t count, const std::function<bool()>& stop);
    void wakeInputWaiters();
    void clearInputRecords();
    // Called by the input client (interrupt thread).
    void addInputRecord(const GuestInpRecord& record);

    // Strict-driver findings: logged at E and kept.
    void violation(const std::string& text);
    std::vector<std::string> violations() const;

    // Control commands (also served on the control socket, one line each way).
    void addCommand(const std::string& name, GuestSimCommandFn fn);
    GuestSimReply runCommand(const std::string& line);
    std::string controlPath() const;

    // Runtime switches (control command "option").
    std::atomic<bool> acknowledgeInterrupts { true };
    std::atomic<bool> releaseHostBuffers { true };
    std::atomic<bool> honourReset { true };
    // Set by the control command "boot": a held boot ends.
    std::atomic<bool> bootReleased { false };

    // The guest shuts itself down (input reset, control "poweroff"): stage PoweredOff, the
    // power-off handler.
    void shutdownFromGuest();

private:
    void enumerate(std::vector<VmmgrDevice>& devices);
    void interruptLoop();
    void passBarrier(uint64_t ticket);
    void bootLoop();
    void setStage(GuestSimStage stage);
    void addBuiltinCommands();
    void tearDownMappedDevices();
    void vmsgInterrupt();
    int vmsgCheckConnectAnswer(uint32_t serviceId, const GuestVmsgChannel& ch);

    GuestSimOptions options_;
    GuestSimRam ram_;
    GuestSimBus* bus_ = nullptr;
    std::vector<VmmgrDevice>* deviceList_ = nullptr;
    std::vector<GuestSimDevice> devices_;
    std::vector<std::unique_ptr<GuestSimPlugin>> plugins_;
    std::unique_ptr<GuestSimControl> control_;

    // Interrupt lines: one level per device, rising edges counted for the interrupt thread.
    struct Line {
        std::atomic<int32_t> level { 0 };
        std::atomic<uint32_t> edges { 0 };
        uint32_t handled = 0;
        std::function<void()> handler;
    };
    std::unique_ptr<Line[]> lines_;
    size_t lineCount_ = 0;
    std::atomic<uint32_t> irqSequence_ { 0 }; // futex word of the interrupt thread
    std::atomic<bool> running_ { false };
    // Barrier tickets: asked by waiters, passed by the interrupt thread after a full pass.
    std::atomic<uint64_t> barrierAsked_ { 0 };
    uint64_t barrierPassed_ = 0; // under barrierMutex_
    bool irqThreadDone_ = true; // under barrierMutex_: no interrupt thread runs
    std::mutex barrierMutex_;
    std::condition_variable barrierCv_;
    std::thread irqThread_;
    std::thread bootThread_;
    std::mutex powerMutex_;
    bool poweredOn_ = false;

    std::atomic<GuestSimStage> stage_ { GuestSimStage::Off };
    mutable std::mutex stageMutex_;
    std::condition_variable stageCv_;
    std::function<void()> powerOffHandler_;
    std::function<void(const std::string&)> consoleHook_;
    mutable std::mutex consoleMutex_;
    std::vector<std::string> console_;
    bool hasUart_ = false;

    // Messaging driver state.
    const GuestSimDevice* vmsg_ = nullptr;
    uint8_t* vmsgShared_ = nullptr;
    uint64_t vmsgSharedSize_ = 0;
    uint32_t vmsgChannelCount_ = 0;
    mutable std::mutex vmsgMutex_;
    struct VmsgSlot {
        bool connected = false;
        bool pending = false; // a request left pending waits for its completion interrupt
        GuestVmsgChannel channel;
        GuestVmsgClient* client = nullptr;
    };
    std::vector<VmsgSlot> vmsgSlots_;

    mutable std::mutex inputMutex_;
    std::condition_variable inputCv_;
    std::vector<GuestInpRecord> input_;
    size_t inputHead_ = 0; // ring position once kInputKeep records are held
    std::atomic<uint64_t> inputCount_ { 0 };
    int64_t lastInputNs_ = 0; // arrival of the last record, under inputMutex_
    InputShown inputShown_; // under inputMutex_

    mutable std::mutex violationMutex_;
    std::vector<std::string> violations_;
};
