// The contract with the device service library "ZQ-Vdes-Service.dll": it receives the
// machine's device list by address and hands back the interrupt callback.
#pragma once

#include <cstdint>
#include <vector>

#include "vmmgr/Vmmgr.h"
#include "xpl/Xlog.h"

// Raises (1) or lowers (0) the interrupt of the device whose backendHandle the library set.
// May be called from any thread; 0, or an XERR code.
using VmmgrVboxInterruptCallback = int32_t (*)(void* backendHandle, int32_t level);

// The library's export "vmmgrVboxPdmInit": makes every device of the list known to the
// hypervisor for the coming power-on, keeps the list's address for the VM's lifetime, sets
// each device's backendHandle, fills the interrupt callback and logs through the logger.
// 0 on success. When the VM powers down (any end: the guest's, a power-down, an abort), the
// library calls teardownFn of every device whose memory BAR it mapped, once, after the guest
// stopped and before the guest's memory goes, and before the VM reports its end.
using VmmgrVboxPdmInitFn = int (*)(
    XlogLogger* logger, std::vector<VmmgrDevice>* devices, VmmgrVboxInterruptCallback* interruptCallbackOut);

constexpr const char* kVmmgrVboxPdmLibrary = "ZQ-Vdes-Service.dll";
constexpr const char* kVmmgrVboxPdmInitName = "vmmgrVboxPdmInit";
