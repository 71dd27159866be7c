// The hypervisor stand-in's object model: the API objects behind the opaque pointers, the
// registered machines, the running VM, faults and records.
#pragma once

#include <QDomDocument>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Platform/vdes/VdesHost.h"
#include "vmmgr/vbox/VboxCapi.h"

// ---- Objects ---------------------------------------------------------------------------
// Every API object derives from CapiObject (its only base, at the start of the object) and
// is reference counted; release gives one reference back.

struct CapiObject {
    std::atomic<int> refs { 1 };
    virtual ~CapiObject() = default;
};

template <typename T> T* capiAddRef(T* object)
{
    if (object)
        object->refs.fetch_add(1);
    return object;
}
void capiRelease(void* object);

struct CapiMachineData;
struct CapiVm;

struct VboxClient : CapiObject {
};
struct VboxHypervisor : CapiObject {
};

struct VboxErrorInfo : CapiObject {
    int32_t resultCode = 0;
    std::string component;
    std::string text;
};

struct VboxProgress : CapiObject {
    std::mutex lock;
    std::condition_variable changed;
    bool completed = false;
    int32_t resultCode = 0;
    std::string errorText;
    void complete(int32_t result, const std::string& text = "");
};

struct VboxMedium : CapiObject {
    std::string path;
};

struct VboxMediumAttachment : CapiObject {
    std::string path;
};

struct VboxEvent : CapiObject {
    int32_t type = 0;
    int32_t state = 0;
};
struct VboxStateChangedEvent : VboxEvent {
};

struct VboxEventListener : CapiObject {
    std::mutex lock;
    std::condition_variable arrived;
    std::deque<VboxEvent*> queue; // each holds one reference
    ~VboxEventListener() override;
};

struct VboxEventSource : CapiObject {
    std::mutex lock;
    std::vector<VboxEventListener*> listeners; // each holds one reference
    void fire(int32_t type, int32_t state);
    ~VboxEventSource() override;
};

struct VboxSession;

// A machine as the API hands it out: the registered one, or a session's mutable copy.
struct VboxMachine : CapiObject {
    std::shared_ptr<CapiMachineData> data;
    VboxSession* session = nullptr; // the session whose mutable machine this is (not owned)
};

struct VboxConsole : CapiObject {
    std::shared_ptr<CapiVm> vm;
};

struct VboxNetworkAdapter : CapiObject {
    std::shared_ptr<CapiMachineData> data;
};
struct VboxNatEngine : CapiObject {
    std::shared_ptr<CapiMachineData> data;
};

struct VboxSession : CapiObject {
    std::shared_ptr<CapiMachineData> data; // the locked machine, else null
    int lockFd = -1; // flock on the machine file's lock file
    std::shared_ptr<CapiVm> vm;
    void unlock();
    ~VboxSession() override { unlock(); }
};

// ---- Machines ------------------------------------------------------------------------------

struct CapiRedirect {
    std::string hostIp;
    uint16_t hostPort = 0;
    uint16_t guestPort = 0;
};

// One machine: what its file says plus the settings a session changed.
struct CapiMachineData {
    std::string file; // absolute path of the machine file
    std::string name;
    std::string uuid;
    std::map<std::string, std::string> extraData;
    uint32_t cpuCount = 1;
    uint32_t memoryMb = 0;
    bool hwVirt = true;
    bool pageFusion = false;
    std::string dataDisk; // SATA port 1 device 0; empty when detached
    std::vector<CapiRedirect> redirects;
    std::map<std::string, std::string> sharedFolders; // name -> host path

    // The directory of the machine file.
    std::string directory() const;
    // A disk location of the file resolved against the machine's directory.
    std::string resolve(const std::string& location) const;
};

// Reads a machine file; null (and the reason) when it cannot be read.
std::shared_ptr<CapiMachineData> capiReadMachine(const std::string& file, std::string* error);
// Writes the machine's identity, settings and data disk into its file; the old file is kept
// as "<file>-prev". false on failure.
bool capiSaveMachine(const CapiMachineData& machine);

// The registered machines of this user, kept in a list file shared by every process.
std::vector<std::string> capiRegisteredFiles();
bool capiRegisterFile(const std::string& file);
bool capiUnregisterFile(const std::string& file);
// The registered machine of that name (or uuid), read from its file; null when none.
std::shared_ptr<CapiMachineData> capiFindMachine(const std::string& nameOrId);

// ---- The running VM ----------------------------------------------------------------------

// One machine's VM in this process, shared by the consoles of its sessions.
struct CapiVm {
    std::string name;
    std::shared_ptr<CapiMachineData> data;
    VboxEventSource* events = nullptr; // owned (one reference)

    std::mutex lock;
    std::condition_variable wake;
    int32_t state = VBOX_STATE_POWERED_OFF;
    bool guestOff = false;
    bool powerDownRequested = false;
    std::vector<VboxProgress*> powerDownWaiters; // each holds one reference
    std::thread monitor;
    VdesHostOps host {}; // handed to the device service library
    std::string sharedFolder; // host's shared folder path while powered up
    VdesPowerDownFn devicePowerDown = nullptr; // set by a power-up

    // Powers on: the power-up's result and, on failure, the hypervisor's error text.
    int32_t powerUp(std::string* errorText);
    // Starts the power-down; progress completes when the VM is off.
    int32_t powerDown(VboxProgress* progress);
    ~CapiVm();

private:
    void setState(int32_t newState);
    void runMonitor();
    void finishPowerDown(int32_t endState);
};

// The VM of a machine in this process (one per machine name).
std::shared_ptr<CapiVm> capiVmFor(const std::shared_ptr<CapiMachineData>& data);

// ---- Faults and records --------------------------------------------------------------------

// The fault injected for a step: WYR_VBOX_FAIL or the file <records>/VBoxCAPI.fail, a list of
// "step" or "step=value" separated by commas or line ends. The value ("" without one), or
// nothing when the step is not to fail.
std::optional<std::string> capiFault(const std::string& step);
// The directory of the stand-in records (standinRecordsDir, Platform/programs/StandinRecord.h);
// empty when there is none: nothing is recorded then.
std::string capiRecordsDir();
// Appends one tab-separated line to <records>/VBoxCAPI.log.
void capiRecord(const std::vector<std::string>& fields);

// Sets the calling thread's pending error (read through pfnGetException).
void capiSetError(int32_t resultCode, const std::string& text);

// UTF-16 helpers.
std::string capiUtf8(const VboxUtf16* text);
VboxUtf16* capiNewUtf16(const std::string& text);
