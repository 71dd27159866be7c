// The glue over the hypervisor's C API: UTF-8 in, plain results out, every failure logged.
//
// Results: 0 success, -1 failure unless an operation says otherwise. No locks: the module
// state is written only by vmmgrGlueInit and vmmgrGlueTerm (core-service thread); a
// VmmgrGlue is used by one caller at a time, except that vmmgrGluePowerDownMachine and
// vmmgrGluePowerDownNoWait may run on another thread while vmmgrGlueEventLoop waits.
#pragma once

#include <cstdint>
#include <functional>

#include "vmmgr/vbox/VboxCapi.h"

// One open machine session.
struct VmmgrGlue {
    VboxConsole* console = nullptr;
    VboxMachine* machine = nullptr; // the session's mutable machine
    VboxSession* session = nullptr; // holds the machine's lock
};

struct VmmgrGlueForwardRule {
    uint16_t hostPort;
    uint16_t guestPort;
};

struct VmmgrGlueVmListIterator {
    VboxMachine** machines = nullptr;
    uint32_t count = 0;
    int32_t index = -1;
};

// Loads the C API from $VBOX_APP_HOME and makes the client and the main object; on failure
// nothing but the loaded library is left behind. Runs the registrar once when the hypervisor's
// COM server is not registered.
int vmmgrGlueInit();
void vmmgrGlueTerm();
int vmmgrGlueThreadInit();
void vmmgrGlueThreadUninit();

int vmmgrGlueOpenVm(const char* name, VmmgrGlue** glue);
void vmmgrGlueFree(VmmgrGlue* glue);
int vmmgrGlueSetHMForced(VmmgrGlue* glue, bool forced);
int vmmgrGlueSetCPUCount(VmmgrGlue* glue, uint32_t count);
int vmmgrGlueSetMemorySize(VmmgrGlue* glue, uint32_t megabytes);
int vmmgrGlueSetHwVirt(VmmgrGlue* glue, bool enabled);
int vmmgrGlueEnablePageFusion(VmmgrGlue* glue, bool enabled);
int vmmgrGlueAddForwardPort(
    VmmgrGlue* glue, const VmmgrGlueForwardRule* rules, int32_t count, bool remoteAccess);
// On a failed power-on whose progress carries an error, errorText receives at most size
// bytes of the hypervisor's text (the caller's buffer is size + 1 zeroed bytes).
int vmmgrGlueStartVm(VmmgrGlue* glue, char* errorText, uint32_t size);
// Powers the machine down and waits for it; a machine that is already off counts as done.
int vmmgrGluePowerDownMachine(VmmgrGlue* glue);
// The hypervisor's result code unchanged (negative on failure).
int vmmgrGluePowerDownNoWait(VmmgrGlue* glue);
// Blocks until the machine is powered off, aborted or stuck (a stuck machine is powered off
// first); 0 then. -1 when the listener cannot be set up, or when event waits keep failing
// (the machine is then powered down and waited for: it has ended when this returns).
// stopping runs when the machine starts to power off (whoever began it) and before the loop
// powers it down itself: the devices' threads the power-down waits for may wait on its caller.
int vmmgrGlueEventLoop(VmmgrGlue* glue, const std::function<void()>& stopping);

int vmmgrGlueRegisterVmByFileName(const char* path);
int vmmgrGlueCreateNewVmSwitchMedium(const char* name, const char* newDiskPath);
int vmmgrGlueSetId(const char* diskPath);
int vmmgrGlueDeleteInstance(const char* name);
int vmmgrGlueAttachDataDisk(VmmgrGlue* glue, const char* diskPath);
int vmmgrGlueDetachDataDisk(VmmgrGlue* glue);
int vmmgrGlueSaveSettings(VmmgrGlue* glue);
// A copy owned by the caller (free with xmemFree), null on failure.
char* vmmgrGlueGetVmDataDiskName(VmmgrGlue* glue);

int vmmgrGlueInitVmListIterator(VmmgrGlueVmListIterator** iterator);
// 0 with *name (caller frees with xmemFree; null for a null machine), XERR_NOENT at the end,
// XERR_ACCES for a machine that is not accessible.
int vmmgrGlueGetNextVmName(VmmgrGlueVmListIterator* iterator, char** name);
void vmmgrGlueFreeVmListIterator(VmmgrGlueVmListIterator* iterator);

int vmmgrWaitForCompletion(VboxProgress* progress);
void vmmgrPrintDetailedErrorInfo(VboxResult rc);

// Starts "ZQ-ComRegistrar.exe -reg" elevated from the install directory and waits for it.
int vmmgrGlueRunComRegistrar();

// The C binding's loader (VmmgrCapiLoader.cpp): the function table of the library in
// $VBOX_APP_HOME, or null. The library stays loaded for the life of the process.
const VboxCapiFunctions* vmmgrCapiLoad();
// The machine-state name the event loop logs.
const char* vmmgrGlueStateName(int32_t state);
