// The installation a machine back end's tests run in: a data directory, the build's bin directory
// as install directory (the stand-ins bound from there), the configuration, and the records and
// faults of the back end's hypervisor stand-in. What differs between the back ends is data.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testing
{
class Environment;
}

namespace vmmgrtest
{

// A back end's installation.
struct MachineBackend {
    // The data directory's name below the test's temporary directory.
    const char* dataDirName;
    // The hypervisor stand-in whose records and faults the tests read and write.
    const char* standin;
    // The stand-in's fault variable, cleared so that no fault comes from the caller's environment.
    const char* faultVariable;
    // A runtime directory of the process's own, for a back end whose serial pipes are named after
    // instances: test processes running side by side each keep theirs apart.
    bool ownRuntimeDir;
    // The ADB port selectInstance records as the instance's status, where the back end reads the
    // port the player chose; 0 where the back end records one itself.
    int32_t statusAdbPort;
    // The back end's own part, once the directories and the configuration are in place.
    void (*setUp)();
};

// Registers the installation as the program's global test environment, set up before its first
// test and removed after the last; called once, from a static initializer.
testing::Environment* addMachineEnvironment(const MachineBackend& backend);

std::string dataDir();
// <data directory>/Engine/<instance>.
std::string instanceDir(const std::string& instance);

// Selects the instance in the configuration (cpus 2, ram 1024, adb_port 5555).
void selectInstance(const std::string& instance);

// The stand-in's record lines since clearRecords, split at tabs; those whose first field is op.
std::vector<std::vector<std::string>> records();
std::vector<std::vector<std::string>> records(const std::string& op);
std::string recordText();
void clearRecords();
// Injects stand-in faults ("step" or "step=value", comma separated) until clearFaults.
void setFaults(const std::string& faults);
void clearFaults();

// The simulated guest of a machine started while one lives listens on a control socket of its
// own (the environment's WYR_GUEST_CONTROL): the test speaks to it as a person does with
// tools/guestctl.
class GuestControlScope
{
public:
    GuestControlScope();
    ~GuestControlScope();
    GuestControlScope(const GuestControlScope&) = delete;
    GuestControlScope& operator=(const GuestControlScope&) = delete;
    // The guest's reply to one command line ("ok ..." or "err ..."); "" when it did not answer.
    std::string command(const std::string& line) const;
};

} // namespace vmmgrtest
