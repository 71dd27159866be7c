// Entry points each hypervisor back end library defines; the VM manager reaches back ends only here.
#pragma once

#include <memory>
#include <string>

#include "vmmgr/Vmmgr.h"

// The VirtualBox-derived back end (Source/vmmgr/vbox).
// Start-up: sets the hypervisor home, loads the C API; 0, or throws VmmgrHypervisorInitFailed.
int vmmgrVboxInit();
std::unique_ptr<VmmgrHypervisor> vmmgrVboxNewHypervisor();
// Each throws VmmgrInstanceCreationFailed on failure.
void vmmgrVboxCreateInstance(
    const std::string& sourceInstance, const std::string& newInstance, bool fromOrigDisk);
void vmmgrVboxCreateInstanceForNewImage(const std::string& instance);
int vmmgrVboxDeleteInstance(const std::string& instance);
void vmmgrVboxCancelCloning();
int32_t vmmgrVboxCloningProgress();

// The Hyper-V back end (Source/vmmgr/hyperv).
// Binds the Host Compute platform libraries once per process (nothing else to initialise).
void vmmgrHypervInit();
std::unique_ptr<VmmgrHypervisor> vmmgrHypervNewHypervisor();
// Each makes the new instance's VM document (the flag is ignored here) or removes the
// instance's folder; throws the file system's or Boost.JSON's error, or
// VmmgrInstanceCreationFailed for a name that is not letters, digits and "_".
void vmmgrHypervCreateInstance(
    const std::string& sourceInstance, const std::string& newInstance, bool fromOrigDisk);
void vmmgrHypervCreateInstanceForNewImage(const std::string& instance);
void vmmgrHypervDeleteInstance(const std::string& instance);
