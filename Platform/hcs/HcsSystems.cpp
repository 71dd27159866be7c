// Compute systems: configuration checks, the serial port, start and terminate of the guest,
// properties, and the exit events with their callback.
#include <filesystem>

#include <boost/json/serialize.hpp>

#include "HcsService.h"
#include "xpl/proc/Xpipe.h"
#include "xpl/proc/Xthr.h"

namespace fs = std::filesystem;

namespace
{

// Guards the registry alone; each system has its own locks for its state. The entries are weak, so
// the registry does not keep a system alive and its life is decided by the holders of the shared
// pointer.
std::mutex registryLock;
std::map<std::string, std::weak_ptr<HcsComputeSystem>> systems;

// The member at path, or null when any step is missing or not an object.
const boost::json::value* find(const boost::json::value& root, std::initializer_list<const char*> path)
{
    // Walks one object member per key and never copies; the result points into root and is valid
    // only as long as root is unchanged. Array elements cannot be reached this way. An empty path
    // gives root itself.
    const boost::json::value* at = &root;
    for (const char* key : path) {
        const boost::json::object* object = at->if_object();
        if (!object)
            return nullptr;
        at = object->if_contains(key);
        if (!at)
            return nullptr;
    }
    return at;
}

// A missing member, a member of another type and an empty string all come back as "", so callers
// treat the three alike.
std::string stringAt(const boost::json::value& root, std::initializer_list<const char*> path)
{
    const boost::json::value* v = find(root, path);
    return v && v->is_string() ? std::string(v->get_string()) : std::string();
}

// The host path of the Plan 9 share the guest mounts as its shared folder (empty: none).
std::string sharedFolderPath(const boost::json::value& configuration)
{
    const boost::json::value* shares
        = find(configuration, { "VirtualMachine", "Devices", "Plan9", "Shares" });
    if (!shares || !shares->is_array())
        return {};
    // The first share with the matching name wins, even when its Path is missing and the result is
    // therefore empty.
    for (const boost::json::value& share : shares->get_array())
        if (stringAt(share, { "Name" }) == "WyrSharedFolder")
            return stringAt(share, { "Path" });
    return {};
}

} // namespace

std::shared_ptr<HcsComputeSystem> hcsRegisterSystem(
    const std::string& id, boost::json::value configuration, HRESULT* result)
{
    std::lock_guard lock(registryLock);
    // An entry whose system has already been destroyed no longer locks, so its id can be used
    // again without a call to hcsForgetSystem. The check and the insertion share one lock, so two
    // callers cannot both register the same id.
    if (systems[id].lock()) {
        *result = kHcSystemExists;
        return nullptr;
    }
    auto system = std::make_shared<HcsComputeSystem>(id, std::move(configuration));
    systems[id] = system;
    *result = kHcOk;
    return system;
}

// Drops only the registry entry. Holders of the system keep it working, and its id becomes free at
// once. An unknown id is ignored.
void hcsForgetSystem(const std::string& id)
{
    std::lock_guard lock(registryLock);
    systems.erase(id);
}

HcsComputeSystem::HcsComputeSystem(std::string id, boost::json::value configuration)
    : id_(std::move(id))
    , configuration_(std::move(configuration))
    , guest_(std::make_shared<HcsGuestMachine>())
{
}

HcsComputeSystem::~HcsComputeSystem()
{
    close();
}

// Leaves state_ alone, since a system is in the Created state from construction. Both numbers must
// be positive JSON integers: 2048 passes, while "2048", 2048.0 and 0 are refused.
HRESULT HcsComputeSystem::create(std::string* error)
{
    const boost::json::value* memory
        = find(configuration_, { "VirtualMachine", "ComputeTopology", "Memory", "SizeInMB" });
    const boost::json::value* cpus
        = find(configuration_, { "VirtualMachine", "ComputeTopology", "Processor", "Count" });
    if (!memory || !memory->is_int64() || memory->get_int64() <= 0 || !cpus || !cpus->is_int64()
        || cpus->get_int64() <= 0) {
        *error = "the configuration names no memory size or processor count";
        return kHcInvalidArgument;
    }
    std::string pipe
        = stringAt(configuration_, { "VirtualMachine", "Devices", "ComPorts", "0", "NamedPipe" });
    // The serial port is optional; without a pipe name serialPort_ stays null and console text is
    // dropped.
    if (!pipe.empty()) {
        serialPort_ = std::make_unique<XpipeServer>();
        int err = serialPort_->create(pipe);
        if (err != 0) {
            *error = "cannot create the serial port pipe " + pipe + ": err " + std::to_string(err);
            // Reset so that the console and monitor code, which test the pointer, do not use a
            // port that was not created.
            serialPort_.reset();
            return kHcInvalidArgument;
        }
    }
    return kHcOk;
}

bool HcsComputeSystem::created() const
{
    std::lock_guard lock(lock_);
    return state_ == State::Created;
}

// The kernel, the initial RAM disk and every attached disk must exist, as for a real VM.
std::string HcsComputeSystem::missingFile() const
{
    std::vector<std::string> files {
        stringAt(configuration_, { "VirtualMachine", "Chipset", "LinuxKernelDirect", "KernelFilePath" }),
        stringAt(configuration_, { "VirtualMachine", "Chipset", "LinuxKernelDirect", "InitRdPath" }),
    };
    // Disks are collected from every controller; a controller without an Attachments object adds
    // nothing. An attachment without a Path adds an empty string, which the loop below reports as
    // a file not named.
    if (const boost::json::value* scsi = find(configuration_, { "VirtualMachine", "Devices", "Scsi" });
        scsi && scsi->is_object())
        for (const auto& controller : scsi->get_object())
            if (const boost::json::value* attachments = find(controller.value(), { "Attachments" });
                attachments && attachments->is_object())
                for (const auto& attachment : attachments->get_object())
                    files.push_back(stringAt(attachment.value(), { "Path" }));
    // Returns the first file that fails, with the kernel and the RAM disk ahead of the disks. The
    // error_code overload makes an unreadable path count as missing instead of throwing.
    for (const std::string& file : files) {
        std::error_code ec;
        if (file.empty() || !fs::is_regular_file(file, ec))
            return file.empty() ? "(a file the configuration does not name)" : file;
    }
    return "";
}

// Checks the state and the files, powers the guest on, then hands its end over to the monitor
// thread. A failure at any step leaves the system in the Created state.
HRESULT HcsComputeSystem::start(std::string* error)
{
    {
        // Held only for the check. powerOn has to run without lock_, because the guestOff callback
        // takes it on a guest thread.
        std::lock_guard lock(lock_);
        if (state_ != State::Created) {
            *error = "the compute system is not in the created state";
            return kHcInvalidState;
        }
    }
    if (std::string missing = missingFile(); !missing.empty()) {
        *error = "The system cannot find the file specified: " + missing;
        return kHcFileNotFound;
    }
    // Uses its own lock, so guest output does not contend with state changes, and tests the port
    // because there may be none.
    auto console = [this](const std::string& text) {
        std::lock_guard lock(serialLock_);
        if (serialPort_)
            serialPort_->write(text);
    };
    // Only raises a flag and wakes the monitor. It runs on a guest thread, and powerOff ends the
    // guest's threads, so the power-off has to happen on another one.
    auto guestOff = [this] {
        std::lock_guard lock(lock_);
        guestOff_ = true;
        changed_.notify_all();
    };
    HRESULT result = guest_->powerOn(console, guestOff, sharedFolderPath(configuration_), error);
    if (result != kHcOk)
        return result;
    // The guest may already have shut down by now. That is not lost: guestOff_ stays set and the
    // monitor tests it before it sleeps. Holding the lock while starting the thread makes the
    // monitor wait until Running and monitor_ are both set.
    std::lock_guard lock(lock_);
    state_ = State::Running;
    monitor_ = xthrStart("sim-hcsmonitor", [this] { monitor(); });
    return kHcOk;
}

// Ends the guest when it shut itself down or was terminated, then reports the exit.
void HcsComputeSystem::monitor()
{
    std::unique_lock lock(lock_);
    changed_.wait(lock, [this] { return guestOff_ || terminateRequested_ || closing_; });
    // Decided under the lock before the guest is stopped. A request to terminate or close outranks
    // the guest's own shutdown: if guestOff_ and terminateRequested_ are both set, the exit is
    // "Forced"; guestOff_ alone gives "GracefulExit".
    std::string exitType = terminateRequested_ || closing_ ? "Forced" : "GracefulExit";
    // Released before powerOff, since a guest thread that is just reporting its shutdown needs
    // lock_ to finish, and powerOff ends those threads.
    lock.unlock();
    guest_->powerOff();
    {
        // Closed only after the guest is off, so that its last console lines still find the port
        // open.
        std::lock_guard serial(serialLock_);
        if (serialPort_)
            serialPort_->close();
    }
    lock.lock();
    // Wakes terminate, which waits for this state. The exit record and the callback follow, so
    // terminate can return before the callback has run.
    state_ = State::Stopped;
    changed_.notify_all();
    lock.unlock();
    hcsRecord({ "exited", id_, exitType });
    fireExit(exitType);
}

// Calls the registered callback once, without holding lock_, so that the callback can itself ask
// for properties or the state. With no callback set the event is dropped; one registered later
// does not receive it.
void HcsComputeSystem::fireExit(const std::string& exitType)
{
    std::unique_lock lock(lock_);
    HCS_EVENT_CALLBACK callback = callback_;
    const void* context = callbackContext_;
    if (!callback)
        return;
    // Counted before the lock is released, so that close can see a callback in progress and wait
    // for it.
    ++callbacksRunning_;
    lock.unlock();
    boost::json::object data;
    data["ExitType"] = exitType;
    PWSTR text = hcsNewText(boost::json::serialize(data));
    HCS_EVENT event { kHcsEventSystemExited, text, nullptr };
    callback(&event, const_cast<void*>(context));
    // The event text belongs to this method and is gone after the callback returns; a callback
    // that needs it longer must copy it.
    std::free(text);
    lock.lock();
    --callbacksRunning_;
    changed_.notify_all();
}

HRESULT HcsComputeSystem::terminate(std::string* error)
{
    std::unique_lock lock(lock_);
    // Refuses a system that was never started or has already stopped, where no monitor would end
    // the wait below. A guest that shut itself down but is not yet marked Stopped is still
    // accepted.
    if (state_ != State::Running) {
        *error = "the compute system is not running";
        return kHcInvalidState;
    }
    terminateRequested_ = true;
    changed_.notify_all();
    // The monitor thread does the work and sets Stopped. The wait releases lock_, which the
    // monitor needs to get there.
    changed_.wait(lock, [this] { return state_ == State::Stopped; });
    return kHcOk;
}

// State is added to every successful reply, so an empty type list yields just that. One unknown
// type discards the whole reply, and the returned text is then an error record, which the caller
// tells apart by *result.
std::string HcsComputeSystem::properties(const std::vector<std::string>& types, HRESULT* result)
{
    boost::json::object properties;
    std::lock_guard lock(lock_);
    for (const std::string& type : types) {
        if (type == "Memory") {
            // Reports the configured size unchanged, not a measured one: SizeInMB 2048 gives
            // AssignedMemory 2048.
            const boost::json::value* size
                = find(configuration_, { "VirtualMachine", "ComputeTopology", "Memory", "SizeInMB" });
            properties["Memory"] = boost::json::object { { "VirtualMachineMemory",
                boost::json::object { { "AssignedMemory", size ? *size : boost::json::value(0) } } } };
        } else if (type == "Statistics") {
            properties["Statistics"] = boost::json::object { { "Uptime100ns", 0 } };
        } else if (type == "GuestConnection") {
            properties["GuestConnection"] = boost::json::object { { "ProtocolVersion", 0 } };
        } else {
            *result = kHcInvalidArgument;
            return hcsErrorRecord(*result, "unknown property type " + type);
        }
    }
    properties["State"] = state_ == State::Running ? "Running"
        : state_ == State::Created                 ? "Created"
                                                   : "Stopped";
    *result = kHcOk;
    return boost::json::serialize(properties);
}

// Callback and context change together under the lock, and fireExit copies both under it, so a
// call never pairs one registration's callback with another's context.
void HcsComputeSystem::setCallback(HCS_EVENT_CALLBACK callback, const void* context)
{
    std::lock_guard lock(lock_);
    callback_ = callback;
    callbackContext_ = context;
}

// Can be called again, as the destructor does after an explicit close: the thread is then no
// longer joinable and the port is already null. It joins the monitor, so it must not be called
// from the exit callback, which runs on that thread.
void HcsComputeSystem::close()
{
    {
        std::unique_lock lock(lock_);
        closing_ = true;
        // Wakes a monitor still waiting on a running guest, which then ends it as "Forced".
        // Without this the join below would not return.
        changed_.notify_all();
    }
    if (monitor_.joinable())
        monitor_.join();
    // Covers a system that has no monitor because it was never started; after a monitored exit it
    // has nothing left to do.
    guest_->powerOff();
    std::unique_lock lock(lock_);
    // Cleared only after the join, so the exit event caused by closing still reaches the callback.
    callback_ = nullptr;
    changed_.wait(lock, [this] { return callbacksRunning_ == 0; });
    lock.unlock();
    // Taken after lock_ is released, so the two locks are not nested here. The port goes last,
    // when the guest that writes to it has ended.
    std::lock_guard serial(serialLock_);
    serialPort_.reset();
}
