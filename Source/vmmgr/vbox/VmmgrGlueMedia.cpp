// The glue's machine registration, data-disk operations, instance deletion and machine list.
#include "vmmgr/vbox/VmmgrGlue.h"

#include "vmmgr/vbox/VmmgrGlueInternal.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"
#include "xpl/Xstr.h"

// Registers and deletes machines, swaps their data disk and walks the list of registered machines.
// The disk operations share one fixed controller slot and come in two forms: those given an open
// VmmgrGlue act on its mutable machine, while vmmgrGlueCreateNewVmSwitchMedium opens and frees its
// own session around the change. The other operations go straight to the main object, so
// vmmgrGlueInit must have succeeded first. Arrays handed out by the API are owned here and end in
// releaseArray; names leave as copies for the caller to free.
XLOG_MODULE(XLOG_MOD_VMMGR);

namespace
{

// The data disk sits on the SATA controller, port 1, device 0.
constexpr const char* kDataController = "SATA";
constexpr int32_t kDataPort = 1;
constexpr int32_t kDataDevice = 0;

// Used as the fallback of vmmgrTakeUtf8, so after a failed conversion this text is returned in
// place of the name.
constexpr const char* kConversionFailed = "pfnUtf16ToUtf8 failed";

int detachDataDisk(VboxMachine* machine)
{
    VboxResult rc
        = vmmgrCapi().machineDetachDevice(machine, VmmgrUtf16(kDataController).get(), kDataPort, kDataDevice);
    if (VBOX_FAILED(rc)) {
        XLOGE("DetachDevice failed. rc = 0x%x\n", static_cast<unsigned>(rc));
        return -1;
    }
    return 0;
}

int attachDataDisk(VboxMachine* machine, VboxMedium* medium)
{
    VboxResult rc = vmmgrCapi().machineAttachDevice(machine, VmmgrUtf16(kDataController).get(), kDataPort,
        kDataDevice, VBOX_DEVICE_TYPE_HARD_DISK, medium);
    if (VBOX_FAILED(rc)) {
        XLOGE("AttachDevice failed. rc = 0x%x\n", static_cast<unsigned>(rc));
        return -1;
    }
    return 0;
}

// Switches the session's machine to the disk at path and saves its settings.
int switchMedium(VmmgrGlue* glue, const char* name, const char* path)
{
    // The old disk has to leave first, because the new one goes into the same port and device.
    if (detachDataDisk(glue->machine) != 0)
        return -1;
    VmmgrRef<VboxMedium> medium;
    if (vmmgrGlueOpenMedium(path, VBOX_ACCESS_MODE_READ_WRITE, false, "oldMedium", medium) != 0)
        return -1;
    if (attachDataDisk(glue->machine, medium.get()) != 0)
        return -1;
    // Reached only after both detach and attach succeeded, so a half-finished switch is not
    // written by this function.
    VboxResult rc = vmmgrCapi().machineSaveSettings(glue->machine);
    if (VBOX_FAILED(rc)) {
        XLOGE("SaveSettings failed for %s. rc = 0x%x\n", name, static_cast<unsigned>(rc));
        return -1;
    }
    return 0;
}

// Releases every object of an array the API handed out, then the array.
template <typename T> void releaseArray(T** objects, uint32_t count)
{
    // Each element carries its own reference, so freeing the array alone would leak the objects.
    // The elements go first, as they are read from the array.
    const VboxCapiFunctions& capi = vmmgrCapi();
    for (uint32_t i = 0; i < count; ++i)
        capi.release(objects[i]);
    capi.arrayFree(objects);
}

} // namespace

// Success also requires a non-null medium, so callers can use the reference without checking it
// again. Any reference already in medium is released by out() before the call.
int vmmgrGlueOpenMedium(
    const char* path, uint32_t accessMode, bool newId, const char* what, VmmgrRef<VboxMedium>& medium)
{
    VboxResult rc = vmmgrCapi().hypervisorOpenMedium(vmmgrGlueState().hypervisor, VmmgrUtf16(path).get(),
        VBOX_DEVICE_TYPE_HARD_DISK, accessMode, newId, medium.out());
    if (VBOX_FAILED(rc) || !medium) {
        XLOGE("OpenMedium failed for %s. rc = 0x%x. %s = %p\n", path, static_cast<unsigned>(rc), what,
            static_cast<void*>(medium.get()));
        return -1;
    }
    return 0;
}

int vmmgrGlueRegisterVmByFileName(const char* path)
{
    const VboxCapiFunctions& capi = vmmgrCapi();
    VboxHypervisor* hv = vmmgrGlueState().hypervisor;
    VmmgrRef<VboxMachine> machine;
    VboxResult rc = capi.hypervisorOpenMachine(hv, VmmgrUtf16(path).get(), machine.out());
    if (VBOX_FAILED(rc) || !machine) {
        XLOGE("Failed to open machine %s. rc = 0x%x\n", path, static_cast<unsigned>(rc));
        return -1;
    }
    // Opening only reads the machine from its settings file; it can be found by name once it is
    // registered.
    rc = capi.hypervisorRegisterMachine(hv, machine.get());
    if (VBOX_FAILED(rc)) {
        XLOGE("Failed to register VM %s. rc = 0x%x\n", path, static_cast<unsigned>(rc));
        return -1;
    }
    return 0;
}

int vmmgrGlueCreateNewVmSwitchMedium(const char* name, const char* newDiskPath)
{
    VmmgrGlue* glue = nullptr;
    int err = vmmgrGlueOpenVm(name, &glue);
    if (err != 0)
        return err;
    // The result is kept so that the session is unlocked and freed whether or not the switch
    // worked.
    int result = switchMedium(glue, name, newDiskPath);
    vmmgrGlueFree(glue);
    return result;
}

// The work is done by the newId argument: opening the disk with true gives it a fresh UUID. The
// medium reference is dropped on return.
int vmmgrGlueSetId(const char* diskPath)
{
    VmmgrRef<VboxMedium> medium;
    return vmmgrGlueOpenMedium(diskPath, VBOX_ACCESS_MODE_READ_WRITE, true, "oldMedium", medium);
}

// Unregisters the machine, then deletes its configuration together with the hard disks that
// unregistering detached and returned. The second step needs the first one's media list, and the
// deletion runs asynchronously, so the result is that of waiting for its progress object.
int vmmgrGlueDeleteInstance(const char* name)
{
    const VboxCapiFunctions& capi = vmmgrCapi();
    VmmgrRef<VboxMachine> machine;
    if (vmmgrGlueFindMachine(name, machine) != 0)
        return -1;
    VboxMedium** media = nullptr;
    uint32_t count = 0;
    VboxResult rc
        = capi.machineUnregister(machine.get(), VBOX_CLEANUP_DETACH_ALL_RETURN_HARD_DISKS, &media, &count);
    if (VBOX_FAILED(rc)) {
        XLOGE("Unregister failed for %s. rc = 0x%x\n", name, static_cast<unsigned>(rc));
        vmmgrPrintDetailedErrorInfo(rc);
        return -1;
    }
    VmmgrRef<VboxProgress> progress;
    rc = capi.machineDeleteConfig(machine.get(), media, count, progress.out());
    // Released after the delete call has taken the list but before its result is checked, so the
    // failure path does not leak it.
    releaseArray(media, count);
    if (VBOX_FAILED(rc) || !progress) {
        XLOGE("DelteConfig failed for %s. rc = 0x%x\n", name, static_cast<unsigned>(rc));
        return -1;
    }
    return vmmgrWaitForCompletion(progress.get());
}

int vmmgrGlueAttachDataDisk(VmmgrGlue* glue, const char* diskPath)
{
    VmmgrRef<VboxMedium> medium;
    // Opened read-only here, whereas switchMedium opens its disk read-write.
    if (vmmgrGlueOpenMedium(diskPath, VBOX_ACCESS_MODE_READ_ONLY, false, "medium", medium) != 0)
        return -1;
    return attachDataDisk(glue->machine, medium.get());
}

int vmmgrGlueDetachDataDisk(VmmgrGlue* glue)
{
    return detachDataDisk(glue->machine);
}

// Writes the pending changes of the session's mutable machine, such as an attached or detached
// data disk. It returns -1 without logging, so a caller that wants a message must write it.
int vmmgrGlueSaveSettings(VmmgrGlue* glue)
{
    return VBOX_FAILED(vmmgrCapi().machineSaveSettings(glue->machine)) ? -1 : 0;
}

// Follows the slot's attachment to its medium and then to the medium's name; an empty slot gives
// null.
char* vmmgrGlueGetVmDataDiskName(VmmgrGlue* glue)
{
    const VboxCapiFunctions& capi = vmmgrCapi();
    VmmgrRef<VboxMediumAttachment> attachment;
    VboxResult rc = capi.machineGetMediumAttachment(
        glue->machine, VmmgrUtf16(kDataController).get(), kDataPort, kDataDevice, attachment.out());
    if (VBOX_FAILED(rc) || !attachment) {
        XLOGE("Failed to get SATA(1,0) attachment. rc = 0x%x. medium = %p\n", static_cast<unsigned>(rc),
            static_cast<void*>(attachment.get()));
        return nullptr;
    }
    VmmgrRef<VboxMedium> medium;
    rc = capi.attachmentGetMedium(attachment.get(), medium.out());
    if (VBOX_FAILED(rc) || !medium) {
        XLOGE("Failed to get SATA(1,0) medium. rc = 0x%x. medium = %p\n", static_cast<unsigned>(rc),
            static_cast<void*>(medium.get()));
        return nullptr;
    }
    VboxUtf16* name = nullptr;
    rc = capi.mediumGetName(medium.get(), &name);
    if (VBOX_FAILED(rc))
        return nullptr;
    // The temporary string dies with this statement, so the caller gets its own duplicate.
    return xstrDup(vmmgrTakeUtf8(name, kConversionFailed).c_str());
}

int vmmgrGlueInitVmListIterator(VmmgrGlueVmListIterator** iterator)
{
    *iterator = nullptr;
    auto* it = new VmmgrGlueVmListIterator();
    VboxResult rc = vmmgrCapi().hypervisorGetMachines(vmmgrGlueState().hypervisor, &it->machines, &it->count);
    if (VBOX_FAILED(rc)) {
        XLOGE("could not get list of machines");
        // The iterator is deleted directly because a failed call has handed out no list to
        // release.
        delete it;
        return -1;
    }
    *iterator = it;
    return 0;
}

int vmmgrGlueGetNextVmName(VmmgrGlueVmListIterator* iterator, char** name)
{
    *name = nullptr;
    // The index starts at -1 and names the machine last returned. With a count of 2, calls return
    // machines 0 and 1, then 1 + 1 >= 2 gives XERR_NOENT; an empty list ends on the first call.
    if (iterator->index + 1 >= static_cast<int64_t>(iterator->count))
        return XERR_NOENT;
    // The index moves on before the machine is examined, so after XERR_ACCES the caller can simply
    // call again to get the next one.
    VboxMachine* machine = iterator->machines[++iterator->index];
    if (!machine)
        return 0;
    const VboxCapiFunctions& capi = vmmgrCapi();
    int32_t accessible = 0;
    if (VBOX_FAILED(capi.machineGetAccessible(machine, &accessible)) || !accessible)
        return XERR_ACCES;
    VboxUtf16* text = nullptr;
    capi.machineGetName(machine, &text);
    *name = xstrDup(vmmgrTakeUtf8(text, kConversionFailed).c_str());
    return 0;
}

void vmmgrGlueFreeVmListIterator(VmmgrGlueVmListIterator* iterator)
{
    if (!iterator)
        return;
    // The iterator owns the whole list, so the machines stay referenced until here, however far
    // the walk got.
    releaseArray(iterator->machines, iterator->count);
    delete iterator;
}
