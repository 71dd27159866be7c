// The VirtualBox-derived back end: its hypervisor object and the machine it opens.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "vmmgr/Vmmgr.h"
#include "vmmgr/vbox/VmmgrGlue.h"
#include "vmmgr/vbox/VmmgrVboxPdm.h"

class VmmgrHypervisorVbox : public VmmgrHypervisor
{
public:
    // Ends the glue (hypervisor objects released, client uninitialised).
    ~VmmgrHypervisorVbox() override;
    std::string name() override { return "vbox"; }
    // Restores a missing machine file from its "-prev" backup, then opens the registered
    // machine of that name; throws VmmgrMachineOpenFailed.
    std::unique_ptr<VmmgrMachine> openMachine(std::string instance) override;
};

// One machine locked to this process. start, waitForFinish run on the core-service thread;
// stop on the stop path or its watchdog while waitForFinish blocks; setIrq on any thread.
class VmmgrMachineVbox : public VmmgrMachine
{
public:
    VmmgrMachineVbox(std::string instance, VmmgrGlue* glue);
    // Frees the glue session (unlocks the machine).
    ~VmmgrMachineVbox() override;
    void start() override;
    void stop() override;
    void waitForFinish() override;
    int setIrq(uint64_t deviceIndex, int32_t level) override;
    void* createGuestMemoryAperture(uint64_t, uint64_t, uint32_t) override { return nullptr; }
    void destroyGuestMemoryAperture(uint64_t, void*) override { }

private:
    void configureMachine(bool rawMode);
    void installDevices();
    // One power-on attempt; 0 or the glue's error with the hypervisor's text in errorText.
    int powerOn(std::string& errorText);
    void fallBackToRawMode();

    std::string instance_;
    VmmgrGlue* glue_;
    VmmgrVboxInterruptCallback interruptCallback_ = nullptr;
};

// Instance names that may appear in paths: letters, digits and "_", not empty.
bool vmmgrVboxIsValidInstanceName(const std::string& instance);
// <data directory>/Engine.
std::filesystem::path vmmgrVboxEngineDir();
// <data directory>/Engine/<instance>.
std::filesystem::path vmmgrVboxInstanceDir(const std::string& instance);
// <instance directory>/<instance>.vorp.
std::filesystem::path vmmgrVboxMachineFile(const std::string& instance);
// <install directory>/<file>, joined as paths.
std::filesystem::path vmmgrVboxInstallPath(const std::string& file);
