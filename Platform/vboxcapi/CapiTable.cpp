// Stand-in of the hypervisor's C API library "VBoxCAPI.dll" (libVBoxCAPI.so): the function
// table of "VBoxGetCAPIFunctions" over the stand-in's machines, sessions and VM.
//
// Every operation the player asks for is appended to <records>/VBoxCAPI.log; every step can be
// made to fail (see capiFault): "load", "client" ("client=unregistered": the COM server
// counts as unregistered until the registrar stand-in has run with "-reg"), "hypervisor",
// "threadInit", "findMachine", "session", "lock", "mutableMachine", "console", "openMachine",
// "register", "setExtraData", "setCpuCount", "setMemorySize", "setHwVirt", "pageFusion",
// "adapter", "nat", "redirect=<index of the failing rule>", "detach", "attach", "openMedium",
// "saveSettings", "unregister", "deleteConfig", "powerUp", "powerUpProgress=<text>",
// "powerUpHm=<text>" (only while hardware virtualisation is on), "powerDown",
// "eventSource", "listener", "getEvent", "abort=<ms>", "stuck=<ms>".
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "Capi.h"

namespace fs = std::filesystem;

namespace
{

// The calling thread's pending error; given back when the thread ends.
struct PendingError {
    // Owns one reference, or is null when no error is pending.
    VboxErrorInfo* info = nullptr;
    ~PendingError() { capiRelease(info); }
};
// One slot per thread, so a failure in one thread does not replace the error another thread is
// about to fetch.
thread_local PendingError pending;

// A failed step: records it, leaves the error for pfnGetException and gives its code.
VboxResult fail(const std::string& step, VboxResult rc = VBOX_E_FAIL, const std::string& text = "")
{
    // Without a text the message names the step, for example "injected failure of lock".
    capiRecord({ "fail", step });
    capiSetError(rc, text.empty() ? "injected failure of " + step : text);
    return rc;
}

bool faulted(const char* step)
{
    return capiFault(step).has_value();
}

// A null id matches nothing.
bool sameGuid(const VboxGuid* a, const VboxGuid& b)
{
    return a && std::memcmp(a, &b, sizeof(VboxGuid)) == 0;
}

// Allocated with calloc to pair with the free in arrayFree. The extra slot gives an empty list a
// real allocation too, and ends the array with a null pointer. The references in objects pass to
// whoever receives the array.
template <typename T> T** newArray(const std::vector<T*>& objects)
{
    auto** array = static_cast<T**>(std::calloc(objects.size() + 1, sizeof(T*)));
    for (size_t i = 0; i < objects.size(); ++i)
        array[i] = objects[i];
    return array;
}

// The registrar stand-in has run with "-reg" (it records its starts).
bool comServerRegistered()
{
    const std::string records = capiRecordsDir();
    if (records.empty())
        return false;
    std::ifstream in(records + "/ZQ-ComRegistrar.log");
    for (std::string line; std::getline(in, line);)
        if (line == "-reg")
            return true;
    return false;
}

// ---- Client and threads

VboxResult clientInitialize(const char*, VboxClient** client)
{
    *client = nullptr;
    if (auto fault = capiFault("client")) {
        // A bare "client" or another value fails at each call. "unregistered" is checked anew each
        // time, so a retry succeeds once the registrar has run.
        if (*fault != "unregistered")
            return fail("client");
        if (!comServerRegistered())
            return fail("client", VBOX_E_CLASS_NOT_REGISTERED, "the COM server is not registered");
    }
    capiRecord({ "clientInitialize" });
    *client = new VboxClient();
    return VBOX_OK;
}

// Leaves a mark in the log; the client object is given back separately through release.
void clientUninitialize()
{
    capiRecord({ "clientUninitialize" });
}

VboxResult clientThreadInitialize()
{
    return faulted("threadInit") ? fail("threadInit") : VBOX_OK;
}

VboxResult clientThreadUninitialize()
{
    return VBOX_OK;
}

// ---- Strings

int utf16ToUtf8(const VboxUtf16* text, char** utf8)
{
    *utf8 = strdup(capiUtf8(text).c_str());
    // The text comes from strdup and has to go back through utf8Free.
    return *utf8 ? 0 : -1;
}

// Null is converted like an empty string. The result has to go back through utf16Free.
int utf8ToUtf16(const char* text, VboxUtf16** utf16)
{
    *utf16 = capiNewUtf16(text ? text : "");
    return *utf16 ? 0 : -1;
}

void utf16Free(VboxUtf16* text)
{
    std::free(text);
}

void utf8Free(char* text)
{
    std::free(text);
}

// ---- Errors and objects

VboxResult getException(void** error)
{
    *error = pending.info;
    // The reference moves to the caller, who must release it. Emptying the slot keeps it from
    // being released a second time at the next error, and makes a second call yield null, still
    // with VBOX_OK.
    pending.info = nullptr;
    return VBOX_OK;
}

// Drops the pending error unread; with none pending this changes nothing.
VboxResult clearException()
{
    capiRelease(pending.info);
    pending.info = nullptr;
    return VBOX_OK;
}

// Knows two interfaces, the state change event and the error info. A match carries a reference of
// its own, so the caller releases it in addition to the object passed in. An unknown id, a null
// object or an object of another type gives VBOX_E_INVALIDARG, without a pending error.
VboxResult queryInterface(void* object, const VboxGuid* iid, void** result)
{
    static const VboxGuid kStateChanged = VBOX_IID_STATE_CHANGED_EVENT;
    static const VboxGuid kErrorInfo = VBOX_IID_ERROR_INFO;
    *result = nullptr;
    auto* base = static_cast<CapiObject*>(object);
    if (sameGuid(iid, kStateChanged)) {
        // dynamic_cast tests the real type of the object, and gives null for a null object.
        auto* event = dynamic_cast<VboxStateChangedEvent*>(base);
        if (event && event->type == VBOX_EVENT_TYPE_STATE_CHANGED)
            *result = capiAddRef(event);
    } else if (sameGuid(iid, kErrorInfo)) {
        *result = capiAddRef(dynamic_cast<VboxErrorInfo*>(base));
    }
    return *result ? VBOX_OK : VBOX_E_INVALIDARG;
}

// ---- Client

VboxResult clientGetHypervisor(VboxClient*, VboxHypervisor** hv)
{
    *hv = nullptr;
    // Hypervisor objects hold no state: the machine list is read from disk by the functions that
    // need it, so separate objects show the same machines.
    if (faulted("hypervisor"))
        return fail("hypervisor");
    *hv = new VboxHypervisor();
    return VBOX_OK;
}

VboxResult clientGetSession(VboxClient*, VboxSession** session)
{
    *session = nullptr;
    // A new session is unlocked, with no data, VM or lock file, until lockMachine fills it.
    if (faulted("session"))
        return fail("session");
    *session = new VboxSession();
    return VBOX_OK;
}

// ---- Hypervisor

VboxMachine* newMachine(std::shared_ptr<CapiMachineData> data)
{
    auto* machine = new VboxMachine();
    machine->data = std::move(data);
    return machine;
}

VboxResult findMachine(VboxHypervisor*, const VboxUtf16* nameOrId, VboxMachine** machine)
{
    *machine = nullptr;
    std::string name = capiUtf8(nameOrId);
    if (faulted("findMachine"))
        return fail("findMachine");
    // Reads the machine from its file, so changes that a session has not saved yet do not show
    // here.
    auto data = capiFindMachine(name);
    if (!data)
        return fail("findMachine", VBOX_E_OBJECT_NOT_FOUND,
            "Could not find a registered machine named '" + name + "'");
    *machine = newMachine(data);
    return VBOX_OK;
}

// Reads a machine from its file without registering it. The reader's reason, such as the line of a
// parse error, becomes the text of the pending error.
VboxResult openMachine(VboxHypervisor*, const VboxUtf16* settingsFile, VboxMachine** machine)
{
    *machine = nullptr;
    std::string file = capiUtf8(settingsFile);
    if (faulted("openMachine"))
        return fail("openMachine");
    std::string error;
    auto data = capiReadMachine(file, &error);
    if (!data)
        return fail("openMachine", VBOX_E_IPRT_ERROR, error);
    *machine = newMachine(data);
    return VBOX_OK;
}

VboxResult registerMachine(VboxHypervisor*, VboxMachine* machine)
{
    if (faulted("register"))
        return fail("register");
    // A name or uuid may belong to one file only. The machine's own file is skipped, so
    // registering it again succeeds, and listed files that cannot be read do not stand in the way.
    for (const std::string& file : capiRegisteredFiles()) {
        auto known = capiReadMachine(file, nullptr);
        if (known && file != machine->data->file
            && (known->name == machine->data->name || known->uuid == machine->data->uuid))
            return fail("register", VBOX_E_INVALID_OBJECT_STATE,
                "A machine with the name or uuid of " + machine->data->file + " is already registered");
    }
    if (!capiRegisterFile(machine->data->file))
        return fail("register");
    capiRecord({ "registerMachine", machine->data->name, machine->data->file, machine->data->uuid });
    return VBOX_OK;
}

VboxResult openMedium(VboxHypervisor*, const VboxUtf16* location, uint32_t deviceType, uint32_t accessMode,
    int32_t forceNewId, VboxMedium** medium)
{
    *medium = nullptr;
    std::string path = capiUtf8(location);
    if (faulted("openMedium"))
        return fail("openMedium");
    if (deviceType != VBOX_DEVICE_TYPE_HARD_DISK || !fs::is_regular_file(path))
        return fail("openMedium", VBOX_E_OBJECT_NOT_FOUND, "Could not open the medium '" + path + "'");
    // accessMode and forceNewId go into the record and have no other effect.
    capiRecord({ "openMedium", path, std::to_string(accessMode), forceNewId ? "newId" : "keepId" });
    *medium = new VboxMedium();
    (*medium)->path = path;
    return VBOX_OK;
}

// Each machine in the array carries one reference for the caller. arrayFree gives back just the
// array, so the machines have to be released one by one.
VboxResult getMachines(VboxHypervisor*, VboxMachine*** machines, uint32_t* count)
{
    std::vector<VboxMachine*> list;
    for (const std::string& file : capiRegisteredFiles()) {
        auto data = capiReadMachine(file, nullptr);
        // A listed file that cannot be read still takes its place in the result. Its empty name is
        // what machineGetAccessible reports as not accessible.
        if (!data) {
            data = std::make_shared<CapiMachineData>();
            data->file = file; // not accessible: no name
        }
        list.push_back(newMachine(data));
    }
    *machines = newArray(list);
    *count = static_cast<uint32_t>(list.size());
    return VBOX_OK;
}

void arrayFree(void* array)
{
    std::free(array);
}

// ---- Session

VboxResult sessionUnlockMachine(VboxSession* session)
{
    // Unlocking twice is refused with a code alone: nothing is recorded and no pending error is
    // set.
    if (!session->data)
        return VBOX_E_INVALID_OBJECT_STATE;
    session->unlock();
    return VBOX_OK;
}

// The machine given out shares the session's data, so its setters change what the session holds.
// It also points back to the session, which is how settingAllowed tells it from one made by
// findMachine. That pointer holds no reference, so it does not keep the session alive.
VboxResult sessionGetMachine(VboxSession* session, VboxMachine** machine)
{
    *machine = nullptr;
    if (faulted("mutableMachine"))
        return fail("mutableMachine");
    if (!session->data)
        return fail("mutableMachine", VBOX_E_INVALID_OBJECT_STATE, "The session is not locked");
    *machine = newMachine(session->data);
    (*machine)->session = session;
    return VBOX_OK;
}

VboxResult sessionGetConsole(VboxSession* session, VboxConsole** console)
{
    *console = nullptr;
    if (faulted("console"))
        return fail("console");
    // lockMachine sets vm, so the session must be locked before its console is asked for. The
    // console shares the VM and keeps it after the session is unlocked.
    if (!session->vm)
        return fail("console", VBOX_E_INVALID_OBJECT_STATE, "The session is not locked");
    *console = new VboxConsole();
    (*console)->vm = session->vm;
    return VBOX_OK;
}

// ---- Machine

// Locks the machine to the session: an exclusive lock on "<machine file>.lock" that another
// session (of any process) cannot take while this one holds it.
VboxResult lockMachine(VboxMachine* machine, VboxSession* session, uint32_t lockType)
{
    if (faulted("lock"))
        return fail("lock");
    // A session holds one machine at a time; sessionUnlockMachine has to run before it can lock
    // again.
    if (session->data || lockType != VBOX_LOCK_TYPE_VM)
        return fail("lock", VBOX_E_INVALID_OBJECT_STATE, "The session is already locked");
    // A separate file is locked because saving replaces the machine file: a lock on that file
    // would stay with the replaced one, and another session could lock the new file.
    std::string lockFile = machine->data->file + ".lock";
    // O_CLOEXEC keeps programs started from this process from inheriting the descriptor, which
    // would hold the lock after the session closed it.
    int fd = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // LOCK_NB refuses at once instead of waiting. flock belongs to the open file, so a second
    // session in the same process, which opens the file itself, is refused as well.
    if (fd < 0 || flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // The file may be open although the lock failed; without this the descriptor would leak.
        if (fd >= 0)
            close(fd);
        return fail("lock", VBOX_E_INVALID_OBJECT_STATE, "The machine is locked by another session");
    }
    session->lockFd = fd;
    // A copy, so the machine passed in keeps its old values. The session's changes reach the file
    // through saveSettings.
    session->data = std::make_shared<CapiMachineData>(*machine->data);
    session->vm = capiVmFor(session->data);
    capiRecord({ "lockMachine", machine->data->name });
    return VBOX_OK;
}

VboxResult machineGetName(VboxMachine* machine, VboxUtf16** name)
{
    *name = capiNewUtf16(machine->data->name);
    return VBOX_OK;
}

VboxResult machineGetAccessible(VboxMachine* machine, int32_t* accessible)
{
    *accessible = !machine->data->name.empty();
    return VBOX_OK;
}

// A setting of the mutable machine: fails when injected or when the machine is not a
// session's, else records the change.
bool settingAllowed(VboxMachine* machine, const char* step, VboxResult* rc)
{
    if (faulted(step)) {
        *rc = fail(step);
        return false;
    }
    if (!machine->session) {
        *rc = fail(step, VBOX_E_INVALID_OBJECT_STATE, "The machine is not mutable");
        return false;
    }
    return true;
}

VboxResult setExtraData(VboxMachine* machine, const VboxUtf16* key, const VboxUtf16* value)
{
    VboxResult rc = VBOX_OK;
    if (!settingAllowed(machine, "setExtraData", &rc))
        return rc;
    // Held in memory until saveSettings. An empty or null value is stored as an empty entry; the
    // key is not removed.
    machine->data->extraData[capiUtf8(key)] = capiUtf8(value);
    capiRecord({ "setExtraData", machine->data->name, capiUtf8(key), capiUtf8(value) });
    return VBOX_OK;
}

VboxResult setCpuCount(VboxMachine* machine, uint32_t count)
{
    VboxResult rc = VBOX_OK;
    if (!settingAllowed(machine, "setCpuCount", &rc))
        return rc;
    // 1 to 64 are accepted; 0 and 65 are refused and leave the old count in place.
    if (count < 1 || count > 64)
        return fail("setCpuCount", VBOX_E_INVALIDARG, "Invalid processor count " + std::to_string(count));
    machine->data->cpuCount = count;
    capiRecord({ "setCpuCount", machine->data->name, std::to_string(count) });
    return VBOX_OK;
}

VboxResult setMemorySize(VboxMachine* machine, uint32_t megabytes)
{
    VboxResult rc = VBOX_OK;
    if (!settingAllowed(machine, "setMemorySize", &rc))
        return rc;
    // 4 is the smallest size accepted, and there is no upper limit here.
    if (megabytes < 4)
        return fail("setMemorySize", VBOX_E_INVALIDARG, "Invalid RAM size " + std::to_string(megabytes));
    machine->data->memoryMb = megabytes;
    capiRecord({ "setMemorySize", machine->data->name, std::to_string(megabytes) });
    return VBOX_OK;
}

VboxResult setHwVirtExProperty(VboxMachine* machine, uint32_t property, int32_t value)
{
    VboxResult rc = VBOX_OK;
    if (!settingAllowed(machine, "setHwVirt", &rc))
        return rc;
    if (property != VBOX_HW_VIRT_PROPERTY_ENABLED)
        return fail("setHwVirt", VBOX_E_INVALIDARG);
    // Every value but 0 switches it on. The setting is not part of the machine file, so it has to
    // be made again after the next lock.
    machine->data->hwVirt = value != 0;
    capiRecord({ "setHwVirt", machine->data->name, value ? "1" : "0" });
    return VBOX_OK;
}

VboxResult setPageFusionEnabled(VboxMachine* machine, int32_t enabled)
{
    VboxResult rc = VBOX_OK;
    if (!settingAllowed(machine, "pageFusion", &rc))
        return rc;
    // Like hwVirt, this stays in the session's data and is not saved to the file.
    machine->data->pageFusion = enabled != 0;
    capiRecord({ "setPageFusion", machine->data->name, enabled ? "1" : "0" });
    return VBOX_OK;
}

VboxResult getNetworkAdapter(VboxMachine* machine, uint32_t slot, VboxNetworkAdapter** adapter)
{
    *adapter = nullptr;
    if (faulted("adapter"))
        return fail("adapter");
    // Slot 0 is the one adapter there is. The object made below shares the machine's data, so
    // redirects added through it end up in the session's machine.
    if (slot != 0)
        return fail("adapter", VBOX_E_INVALIDARG, "No network adapter in slot " + std::to_string(slot));
    *adapter = new VboxNetworkAdapter();
    (*adapter)->data = machine->data;
    return VBOX_OK;
}

VboxResult detachDevice(VboxMachine* machine, const VboxUtf16* controller, int32_t port, int32_t device)
{
    if (faulted("detach"))
        return fail("detach");
    // Just the data disk's slot is modelled; another place and an empty slot give the same error.
    if (capiUtf8(controller) != "SATA" || port != 1 || device != 0 || machine->data->dataDisk.empty())
        return fail("detach", VBOX_E_OBJECT_NOT_FOUND, "No device attached there");
    // Recorded before the clear, which loses the path. The disk image itself stays untouched.
    capiRecord({ "detachDevice", machine->data->name, machine->data->resolve(machine->data->dataDisk) });
    machine->data->dataDisk.clear();
    return VBOX_OK;
}

// The slot must be empty, so a disk in place has to be detached first. The change reaches the
// machine file with saveSettings.
VboxResult attachDevice(VboxMachine* machine, const VboxUtf16* controller, int32_t port, int32_t device,
    uint32_t deviceType, VboxMedium* medium)
{
    if (faulted("attach"))
        return fail("attach");
    if (capiUtf8(controller) != "SATA" || port != 1 || device != 0 || deviceType != VBOX_DEVICE_TYPE_HARD_DISK
        || !medium || !machine->data->dataDisk.empty())
        return fail("attach", VBOX_E_INVALIDARG, "Cannot attach there");
    // Keeps the path and no reference, so the caller may release the medium afterwards.
    machine->data->dataDisk = medium->path;
    capiRecord({ "attachDevice", machine->data->name, medium->path });
    return VBOX_OK;
}

VboxResult getMediumAttachment(VboxMachine* machine, const VboxUtf16* controller, int32_t port,
    int32_t device, VboxMediumAttachment** attachment)
{
    *attachment = nullptr;
    // An empty slot is an ordinary answer here: it is not recorded as a failure and leaves the
    // pending error as it was.
    if (capiUtf8(controller) != "SATA" || port != 1 || device != 0 || machine->data->dataDisk.empty())
        return VBOX_E_OBJECT_NOT_FOUND;
    *attachment = new VboxMediumAttachment();
    (*attachment)->path = machine->data->resolve(machine->data->dataDisk);
    return VBOX_OK;
}

VboxResult saveSettings(VboxMachine* machine)
{
    if (faulted("saveSettings"))
        return fail("saveSettings");
    // Writes the data of the machine passed in. For a session's machine that is the changed copy,
    // for one from findMachine the values as they were read.
    if (!capiSaveMachine(*machine->data))
        return fail("saveSettings", VBOX_E_IPRT_ERROR, "Could not save " + machine->data->file);
    capiRecord({ "saveSettings", machine->data->name, machine->data->file });
    return VBOX_OK;
}

VboxResult unregisterMachine(VboxMachine* machine, uint32_t cleanupMode, VboxMedium*** media, uint32_t* count)
{
    *media = nullptr;
    *count = 0;
    if (faulted("unregister"))
        return fail("unregister");
    // The mode is tested first, so an unsupported one leaves the list untouched.
    if (cleanupMode != VBOX_CLEANUP_DETACH_ALL_RETURN_HARD_DISKS || !capiUnregisterFile(machine->data->file))
        return fail("unregister");
    // The data disk, if there is one, is handed out as a medium with one reference for the caller,
    // who can pass it on to deleteConfig. The machine file and the disk image stay in place.
    std::vector<VboxMedium*> disks;
    if (!machine->data->dataDisk.empty()) {
        auto* disk = new VboxMedium();
        disk->path = machine->data->resolve(machine->data->dataDisk);
        disks.push_back(disk);
    }
    capiRecord({ "unregisterMachine", machine->data->name });
    *media = newArray(disks);
    *count = static_cast<uint32_t>(disks.size());
    return VBOX_OK;
}

// Deletes the machine file, its backup, its lock file and the disk images of the given media.
// Errors of the single removals are ignored, so a file already gone is no failure. The caller
// keeps its references to the media.
VboxResult deleteConfig(VboxMachine* machine, VboxMedium** media, uint32_t count, VboxProgress** progress)
{
    *progress = nullptr;
    if (faulted("deleteConfig"))
        return fail("deleteConfig");
    std::error_code ec;
    fs::remove(machine->data->file, ec);
    fs::remove(machine->data->file + "-prev", ec);
    fs::remove(machine->data->file + ".lock", ec);
    for (uint32_t i = 0; i < count; ++i)
        fs::remove(media[i]->path, ec);
    // The work is done before the call returns, so the progress is handed out already complete.
    capiRecord({ "deleteConfig", machine->data->name, std::to_string(count) });
    *progress = new VboxProgress();
    (*progress)->complete(0);
    return VBOX_OK;
}

// ---- Console

VboxResult consolePowerUp(VboxConsole* console, VboxProgress** progress)
{
    *progress = nullptr;
    if (faulted("powerUp"))
        return fail("powerUp");
    std::string errorText;
    // Runs to its end inside this call. A power-up that fails here still returns VBOX_OK; its code
    // and text are found in the completed progress. The injected "powerUp" fault above differs: it
    // fails the call itself and gives no progress.
    int32_t rc = console->vm->powerUp(&errorText);
    *progress = new VboxProgress();
    (*progress)->complete(rc, errorText);
    return VBOX_OK;
}

VboxResult consolePowerDown(VboxConsole* console, VboxProgress** progress)
{
    *progress = nullptr;
    if (faulted("powerDown"))
        return fail("powerDown");
    // Unlike the power-up, the progress may still be open when the call returns; it completes when
    // the VM is off.
    auto* started = new VboxProgress();
    VboxResult rc = console->vm->powerDown(started);
    if (VBOX_FAILED(rc)) {
        // The progress was not handed out, so its one reference is dropped here.
        capiRelease(started);
        return fail("powerDown", rc, "The machine is not running");
    }
    *progress = started;
    return VBOX_OK;
}

VboxResult consoleGetEventSource(VboxConsole* console, VboxEventSource** source)
{
    *source = nullptr;
    if (faulted("eventSource"))
        return fail("eventSource");
    *source = capiAddRef(console->vm->events);
    return VBOX_OK;
}

VboxResult consoleGetState(VboxConsole* console, int32_t* state)
{
    // The VM's state can change on another thread, so it is read under the VM's lock.
    std::lock_guard lock(console->vm->lock);
    *state = console->vm->state;
    return VBOX_OK;
}

// ---- Network

VboxResult adapterGetNatEngine(VboxNetworkAdapter* adapter, VboxNatEngine** engine)
{
    *engine = nullptr;
    if (faulted("nat"))
        return fail("nat");
    *engine = new VboxNatEngine();
    (*engine)->data = adapter->data;
    return VBOX_OK;
}

VboxResult natAddRedirect(VboxNatEngine* engine, const VboxUtf16*, uint32_t protocol, const VboxUtf16* hostIp,
    uint16_t hostPort, const VboxUtf16*, uint16_t guestPort)
{
    // The count of rules so far is the index of the new one: with "redirect=2" the first two are
    // added and the third fails. The failed rule is not stored, so trying again fails too. A bare
    // "redirect" has the value "", which equals no index.
    if (auto index = capiFault("redirect"); index && std::to_string(engine->data->redirects.size()) == *index)
        return fail("redirect");
    if (protocol != VBOX_NAT_PROTOCOL_TCP)
        return fail("redirect", VBOX_E_INVALIDARG);
    CapiRedirect rule { capiUtf8(hostIp), hostPort, guestPort };
    // The rules are held in memory and are not written to the machine file.
    engine->data->redirects.push_back(rule);
    capiRecord({ "addRedirect", engine->data->name, rule.hostIp, std::to_string(hostPort),
        std::to_string(guestPort) });
    return VBOX_OK;
}

// ---- Media

VboxResult mediumGetName(VboxMedium* medium, VboxUtf16** name)
{
    *name = capiNewUtf16(fs::path(medium->path).filename().string());
    return VBOX_OK;
}

// Makes a new medium object at each call, so two results for the same disk differ as pointers and
// are released separately.
VboxResult attachmentGetMedium(VboxMediumAttachment* attachment, VboxMedium** medium)
{
    *medium = new VboxMedium();
    (*medium)->path = attachment->path;
    return VBOX_OK;
}

// ---- Progress

VboxResult progressWaitForCompletion(VboxProgress* progress, int32_t timeoutMs)
{
    std::unique_lock lock(progress->lock);
    // Tested before the wait starts and after each wake-up, so a progress completed earlier
    // returns at once and a spurious wake-up does not end the wait.
    auto done = [progress] { return progress->completed; };
    // A negative timeout waits without limit, 0 just looks.
    if (timeoutMs < 0)
        progress->changed.wait(lock, done);
    else
        progress->changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), done);
    // A timeout gives VBOX_OK as well, so the caller has to ask progressGetCompleted whether the
    // work is done.
    return VBOX_OK;
}

VboxResult progressGetCompleted(VboxProgress* progress, int32_t* completed)
{
    std::lock_guard lock(progress->lock);
    *completed = progress->completed;
    return VBOX_OK;
}

VboxResult progressGetResultCode(VboxProgress* progress, int32_t* resultCode)
{
    // The code is 0 until the progress completes, so 0 means success just when completed is set
    // too.
    std::lock_guard lock(progress->lock);
    *resultCode = progress->resultCode;
    return VBOX_OK;
}

VboxResult progressGetErrorInfo(VboxProgress* progress, VboxErrorInfo** errorInfo)
{
    std::lock_guard lock(progress->lock);
    *errorInfo = nullptr;
    // Gives null with VBOX_OK for a success and for a progress that is still open.
    if (progress->resultCode == 0)
        return VBOX_OK;
    // Made new for the caller, who releases it; the progress keeps its own code and text.
    auto* info = new VboxErrorInfo();
    info->resultCode = progress->resultCode;
    info->component = "ConsoleWrap";
    info->text = progress->errorText;
    *errorInfo = info;
    return VBOX_OK;
}

// ---- Error info

VboxResult errorInfoGetResultCode(VboxErrorInfo* info, int32_t* resultCode)
{
    *resultCode = info->resultCode;
    return VBOX_OK;
}

// The text is a new copy that the caller gives back through utf16Free, as in errorInfoGetText.
VboxResult errorInfoGetComponent(VboxErrorInfo* info, VboxUtf16** component)
{
    *component = capiNewUtf16(info->component);
    return VBOX_OK;
}

VboxResult errorInfoGetText(VboxErrorInfo* info, VboxUtf16** text)
{
    *text = capiNewUtf16(info->text);
    return VBOX_OK;
}

// Errors are not chained, so a caller walking the list stops after the first.
VboxResult errorInfoGetNext(VboxErrorInfo*, VboxErrorInfo** next)
{
    *next = nullptr;
    return VBOX_OK;
}

// ---- Events

VboxResult createListener(VboxEventSource*, VboxEventListener** listener)
{
    *listener = nullptr;
    if (faulted("listener"))
        return fail("listener");
    *listener = new VboxEventListener();
    return VBOX_OK;
}

// The list of event types and the last argument are ignored, so the listener is not filtered by
// type. The source takes its own reference, and the caller may release the listener while it is
// registered. Registering twice makes two entries, which take two calls to remove.
VboxResult registerListener(
    VboxEventSource* source, VboxEventListener* listener, const int32_t*, uint32_t, int32_t)
{
    std::lock_guard lock(source->lock);
    source->listeners.push_back(capiAddRef(listener));
    return VBOX_OK;
}

VboxResult unregisterListener(VboxEventSource* source, VboxEventListener* listener)
{
    std::lock_guard lock(source->lock);
    for (auto it = source->listeners.begin(); it != source->listeners.end(); ++it) {
        if (*it == listener) {
            // Erasing invalidates the iterator, so the loop must not go on after it. The entry
            // goes before its reference, so the list does not hold a pointer to a destroyed
            // listener.
            source->listeners.erase(it);
            capiRelease(listener);
            return VBOX_OK;
        }
    }
    return VBOX_E_OBJECT_NOT_FOUND;
}

// Takes the oldest event from the listener's queue; the source is not consulted. A timeout is no
// failure: the code is VBOX_OK and the event null, so callers have to test the pointer.
VboxResult getEvent(VboxEventSource*, VboxEventListener* listener, int32_t timeoutMs, VboxEvent** event)
{
    *event = nullptr;
    if (faulted("getEvent"))
        return fail("getEvent");
    std::unique_lock lock(listener->lock);
    auto arrived = [listener] { return !listener->queue.empty(); };
    if (timeoutMs < 0)
        listener->arrived.wait(lock, arrived);
    else if (!listener->arrived.wait_for(lock, std::chrono::milliseconds(timeoutMs), arrived))
        return VBOX_OK;
    *event = listener->queue.front();
    // The queue's reference passes to the caller, so the event is removed without a release.
    listener->queue.pop_front();
    return VBOX_OK;
}

// Nothing waits for events to be processed, so there is nothing to do. The caller still has to
// release the event.
VboxResult eventProcessed(VboxEventSource*, VboxEventListener*, VboxEvent*)
{
    return VBOX_OK;
}

VboxResult eventGetType(VboxEvent* event, int32_t* type)
{
    *type = event->type;
    return VBOX_OK;
}

// Takes the event as queryInterface returns it, which has checked its type.
VboxResult stateChangedEventGetState(VboxStateChangedEvent* event, int32_t* state)
{
    *state = event->state;
    return VBOX_OK;
}

// The entries are matched by position, so their order must be that of the fields of
// VboxCapiFunctions. Several share a signature, such as capiRelease and arrayFree, and swapping
// those would compile without a warning.
const VboxCapiFunctions kTable = {
    VBOXCAPI_VERSION,
    clientInitialize,
    clientUninitialize,
    clientThreadInitialize,
    clientThreadUninitialize,
    utf16ToUtf8,
    utf8ToUtf16,
    utf16Free,
    utf8Free,
    getException,
    clearException,
    capiRelease,
    queryInterface,
    clientGetHypervisor,
    clientGetSession,
    findMachine,
    openMachine,
    registerMachine,
    openMedium,
    getMachines,
    arrayFree,
    sessionUnlockMachine,
    sessionGetMachine,
    sessionGetConsole,
    lockMachine,
    machineGetName,
    machineGetAccessible,
    setExtraData,
    setCpuCount,
    setMemorySize,
    setHwVirtExProperty,
    setPageFusionEnabled,
    getNetworkAdapter,
    detachDevice,
    attachDevice,
    getMediumAttachment,
    saveSettings,
    unregisterMachine,
    deleteConfig,
    consolePowerUp,
    consolePowerDown,
    consoleGetEventSource,
    consoleGetState,
    adapterGetNatEngine,
    natAddRedirect,
    mediumGetName,
    attachmentGetMedium,
    progressWaitForCompletion,
    progressGetCompleted,
    progressGetResultCode,
    progressGetErrorInfo,
    errorInfoGetResultCode,
    errorInfoGetComponent,
    errorInfoGetText,
    errorInfoGetNext,
    createListener,
    registerListener,
    unregisterListener,
    getEvent,
    eventProcessed,
    eventGetType,
    stateChangedEventGetState,
};

} // namespace

void capiSetError(int32_t resultCode, const std::string& text)
{
    // A new error replaces an unread one, so the slot holds just the latest failure of the thread.
    capiRelease(pending.info);
    pending.info = new VboxErrorInfo();
    pending.info->resultCode = resultCode;
    pending.info->component = "VirtualMachine";
    pending.info->text = text;
}

// Runs on sessionUnlockMachine and again in the destructor, so it has to work on a session that is
// already unlocked.
void VboxSession::unlock()
{
    // Closing the descriptor gives up the flock, and the machine can then be locked by another
    // session. Setting it to -1 afterwards keeps a second call from closing a number that may
    // belong to another file by then.
    if (lockFd >= 0)
        close(lockFd);
    lockFd = -1;
    // Null data marks the session as unlocked, so lockMachine accepts it again. Machines and
    // consoles handed out earlier keep their own shares of the data and the VM.
    data.reset();
    vm.reset();
}

// Exported under its plain C name so that it can be looked up in the loaded library. Null tells
// the caller that the library cannot be used, because of the "load" fault or a version that
// differs from the table's. The table is static, and the caller must not free it.
extern "C" __attribute__((visibility("default"))) const VboxCapiFunctions* VBoxGetCAPIFunctions(
    unsigned version)
{
    if (faulted("load") || version != VBOXCAPI_VERSION)
        return nullptr;
    return &kTable;
}
