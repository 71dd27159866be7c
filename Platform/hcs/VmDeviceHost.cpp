// Stand-in of "VmDeviceHost.dll" (libVmDeviceHost.so): the device host of a compute system,
// its PCI device instances, their interrupts and guest-memory apertures.
#include "HcsExport.h"

namespace
{

// Tells whether a device's callback table can be used: the version must match and none of the ten
// callbacks tested here may be null. The test of the pointer itself comes first, so the short
// circuit keeps a null table from being read.
bool completeInterface(const HDV_PCI_DEVICE_INTERFACE* i)
{
    return i && i->Version == kHdvPciInterfaceVersion1 && i->Initialize && i->Teardown && i->SetConfiguration
        && i->GetDetails && i->Start && i->Stop && i->ReadConfigSpace && i->WriteConfigSpace
        && i->ReadInterceptedMemory && i->WriteInterceptedMemory;
}

} // namespace

// Hands out a heap-allocated handle that holds the system's guest; HdvTeardownDeviceHost deletes
// it. On each error path *deviceHost is left as it was.
HCS_EXPORT HRESULT HdvInitializeDeviceHost(HCS_SYSTEM computeSystem, HDV_HOST* deviceHost)
{
    hcsOpenServiceLog();
    if (!computeSystem || !deviceHost)
        return kHcInvalidArgument;
    // Recorded ahead of the fault and state checks, so a call that fails in either still leaves
    // its entry.
    hcsRecord({ "initDeviceHost", computeSystem->system->id() });
    if (auto fault = hcsFault("initDeviceHost"))
        return *fault;
    // Devices join a machine before it runs.
    if (!computeSystem->system->created())
        return kHcInvalidState;
    *deviceHost = new HdvHostHandle { computeSystem->system->guest() };
    return kHcOk;
}

HCS_EXPORT HRESULT HdvTeardownDeviceHost(HDV_HOST deviceHost)
{
    if (!deviceHost)
        return kHcInvalidArgument;
    hcsRecord({ "teardownDeviceHost" });
    // The machine is reached through the handle, so its devices go first and the handle is deleted
    // last. The caller must not use the handle afterwards.
    deviceHost->machine->teardownDevices();
    delete deviceHost;
    return kHcOk;
}

HCS_EXPORT HRESULT HdvCreateDeviceInstance(HDV_HOST deviceHost, uint32_t deviceType,
    const GUID* deviceClassId, const GUID* deviceInstanceId, const HDV_PCI_DEVICE_INTERFACE* deviceInterface,
    void* deviceContext, HDV_DEVICE* deviceHandle)
{
    // completeInterface also refuses a null deviceInterface, which must be ruled out before the
    // pointer is dereferenced for addDevice.
    if (!deviceHost || !deviceClassId || !deviceInstanceId || !deviceHandle || deviceType != kHdvDeviceTypePci
        || !completeInterface(deviceInterface))
        return kHcInvalidArgument;
    hcsRecord({ "createDevice", hcsGuidText(*deviceInstanceId) });
    if (auto fault = hcsFault("createDevice"))
        return *fault;
    return deviceHost->machine->addDevice(*deviceInstanceId, *deviceInterface, deviceContext, deviceHandle);
}

HCS_EXPORT HRESULT HdvDeliverGuestInterrupt(HDV_DEVICE device, uint64_t msiAddress, uint32_t msiData)
{
    if (!device)
        return kHcInvalidArgument;
    return device->machine->deliverInterrupt(device, msiAddress, msiData);
}

HCS_EXPORT HRESULT HdvCreateGuestMemoryAperture(HDV_DEVICE device, uint64_t guestPhysicalAddress,
    uint32_t byteCount, int32_t writeProtected, void** mappedAddress)
{
    if (!device || !mappedAddress)
        return kHcInvalidArgument;
    *mappedAddress = nullptr;
    // *mappedAddress is already null here, so a caller that meets the fault finds no stale address
    // in it.
    if (auto fault = hcsFault("createAperture"))
        return *fault;
    return device->machine->createAperture(device, guestPhysicalAddress, byteCount, mappedAddress);
}

HCS_EXPORT HRESULT HdvDestroyGuestMemoryAperture(HDV_DEVICE device, void* mappedAddress)
{
    if (!device)
        return kHcInvalidArgument;
    if (auto fault = hcsFault("destroyAperture"))
        return *fault;
    return device->machine->destroyAperture(device, mappedAddress);
}

HCS_UNUSED_ENTRY(HdvReadGuestMemory)
HCS_UNUSED_ENTRY(HdvRegisterDoorbell)
HCS_UNUSED_ENTRY(HdvUnregisterDoorbell)
HCS_UNUSED_ENTRY(HdvWriteGuestMemory)
