// The part of the Host Compute Service, Host Compute Network and Host Device Virtualization
// interfaces that the Hyper-V back end binds: the entry points by name, and the types and
// signatures of those it calls. The player binds these by name at run time; the platform's
// stand-ins (Platform/hcs) implement them against this header.
//
// Texts are UTF-16. Every text the platform returns (result documents, error records,
// properties) is allocated with malloc and released by the caller with free (the platform's
// task-memory allocator on this host). Results are HRESULTs: 0 is success.
#pragma once

#include <cstdint>

#include "xpl/Xguid.h"

using HRESULT = int32_t;
using HcWchar = char16_t;
using PCWSTR = const HcWchar*;
using PWSTR = HcWchar*;

// Results tested by value.
constexpr HRESULT kHcOk = 0;
// The cast is needed because the value does not fit a positive int32_t: 0x803B0001 becomes
// -2143617023. Failure codes have the top bit set, so a test for less than 0 catches them all.
constexpr HRESULT kHcNetworkNotFound = static_cast<HRESULT>(0x803B0001);
// Kept apart from the network code so that a caller can treat an endpoint that is already gone
// differently from a lost network.
constexpr HRESULT kHcEndpointNotFound = static_cast<HRESULT>(0x803B0002);
// Other results the stand-ins give.
constexpr HRESULT kHcFail = static_cast<HRESULT>(0x80004005);
constexpr HRESULT kHcNotImplemented = static_cast<HRESULT>(0x80004001);
// Codes starting 0x8007 wrap a Win32 error in the low 16 bits: 0x57 is 87, invalid parameter.
constexpr HRESULT kHcInvalidArgument = static_cast<HRESULT>(0x80070057);
constexpr HRESULT kHcAccessDenied = static_cast<HRESULT>(0x80070005);
constexpr HRESULT kHcFileNotFound = static_cast<HRESULT>(0x80070002);
// The same wrapping: 0x5B4 is 1460, the Win32 timeout error.
constexpr HRESULT kHcTimeout = static_cast<HRESULT>(0x800705B4);
// The 0xC037 codes come from the compute service itself; they are negative as an HRESULT too.
constexpr HRESULT kHcInvalidState = static_cast<HRESULT>(0xC0370105);
constexpr HRESULT kHcSystemExists = static_cast<HRESULT>(0xC037010F);
constexpr HRESULT kHcSystemNotFound = static_cast<HRESULT>(0xC037010E);

// ---- Host Compute Service ("ComputeCore.dll") ---------------------------------------------

struct HcsOperationHandle;
// The handle structs are declared but not defined here. Being distinct types, they let the
// compiler reject an operation handle where a system handle is expected, which void pointers would
// not.
struct HcsSystemHandle;
using HCS_OPERATION = HcsOperationHandle*;
using HCS_SYSTEM = HcsSystemHandle*;

using HCS_OPERATION_COMPLETION = void (*)(HCS_OPERATION operation, void* context);

// Event types the back end tests.
constexpr uint32_t kHcsEventSystemExited = 0x00000001;
// Reports the lost connection to the compute service, which is not the same as the machine's own
// exit.
constexpr uint32_t kHcsEventServiceDisconnect = 0x02000000;

// Shared with the platform in binary form, so the order and width of the fields must stay as they
// are.
struct HCS_EVENT {
    uint32_t Type;
    // Const text, unlike the PWSTR results that the caller frees; a handler that needs it after
    // returning must copy it.
    PCWSTR EventData;
    // Set for operation-completion events, which have to be asked for in the callback options;
    // kHcsEventOptionNone does not ask for them.
    HCS_OPERATION Operation;
};
using HCS_EVENT_CALLBACK = void (*)(const HCS_EVENT* event, void* context);
constexpr uint32_t kHcsEventOptionNone = 0;

// Waits without a limit.
constexpr uint32_t kHcsInfinite = 0xFFFFFFFF;

extern "C" {
// An operation tracks one asynchronous request: create it, pass it to a call, wait for its result,
// close it. With a null callback the caller learns of the completion by waiting; otherwise context
// is handed to the callback and must live until then.
HCS_OPERATION HcsCreateOperation(const void* context, HCS_OPERATION_COMPLETION callback);
void HcsCloseOperation(HCS_OPERATION operation);
// The answer is the outcome of the tracked request, or a timeout if it is still running after
// timeoutMs. A failed request can come with a document too, so release resultDocument whatever the
// answer.
HRESULT HcsWaitForOperationResult(HCS_OPERATION operation, uint32_t timeoutMs, PWSTR* resultDocument);
// A 0 here means the request was accepted; whether the system was created is known from the
// operation's result. The configuration is a JSON document, and the new handle comes back through
// computeSystem.
HRESULT HcsCreateComputeSystem(PCWSTR id, PCWSTR configuration, HCS_OPERATION operation,
    const void* securityDescriptor, HCS_SYSTEM* computeSystem);
// Gives up the handle, which is not a request to stop the machine; HcsTerminateComputeSystem is
// that request.
void HcsCloseComputeSystem(HCS_SYSTEM computeSystem);
// Asynchronous like the creation: the machine counts as started once the operation has completed
// with 0.
HRESULT HcsStartComputeSystem(HCS_SYSTEM computeSystem, HCS_OPERATION operation, PCWSTR options);
// A hard stop that does not ask the guest to shut down, so data the guest has not yet written to
// disk can be lost.
HRESULT HcsTerminateComputeSystem(HCS_SYSTEM computeSystem, HCS_OPERATION operation, PCWSTR options);
// There is no output parameter for the properties: they arrive as the result document of the
// operation.
HRESULT HcsGetComputeSystemProperties(
    HCS_SYSTEM computeSystem, HCS_OPERATION operation, PCWSTR propertyQuery);
// The callback runs on a platform thread, not the caller's, so what it shares with other threads
// needs locking. The object behind context has to stay alive for as long as events can still
// arrive.
HRESULT HcsSetComputeSystemCallback(
    HCS_SYSTEM computeSystem, uint32_t callbackOptions, const void* context, HCS_EVENT_CALLBACK callback);
}

// ---- Host Compute Network ("ComputeNetwork.dll") ------------------------------------------

struct HcnNetworkHandle;
struct HcnEndpointHandle;
using HCN_NETWORK = HcnNetworkHandle*;
using HCN_ENDPOINT = HcnEndpointHandle*;

extern "C" {
// The network calls take no operation: they finish before returning, and their HRESULT is the
// final outcome. On failure errorRecord may hold a JSON description for the caller to free.
HRESULT HcnCreateNetwork(const GUID* id, PCWSTR settings, HCN_NETWORK* network, PWSTR* errorRecord);
// Answers kHcNetworkNotFound when no network has this id, which lets a caller tell "create it
// first" from a real failure.
HRESULT HcnOpenNetwork(const GUID* id, HCN_NETWORK* network, PWSTR* errorRecord);
// Two texts can come back, the properties and the error record, and each is freed separately.
HRESULT HcnQueryNetworkProperties(HCN_NETWORK network, PCWSTR query, PWSTR* properties, PWSTR* errorRecord);
// Closes the handle; the network itself stays on the host and can be opened again by its id.
HRESULT HcnCloseNetwork(HCN_NETWORK network);
// The caller chooses the id. Keep it: HcnDeleteEndpoint finds the endpoint by this id and not by
// the handle.
HRESULT HcnCreateEndpoint(
    HCN_NETWORK network, const GUID* id, PCWSTR settings, HCN_ENDPOINT* endpoint, PWSTR* errorRecord);
HRESULT HcnQueryEndpointProperties(
    HCN_ENDPOINT endpoint, PCWSTR query, PWSTR* properties, PWSTR* errorRecord);
// Needs no open handle, so an endpoint left behind by an earlier process can be removed as long as
// its id is known.
HRESULT HcnDeleteEndpoint(const GUID* id, PWSTR* errorRecord);
// As with networks, closing the handle does not delete the endpoint.
HRESULT HcnCloseEndpoint(HCN_ENDPOINT endpoint);
}

// ---- Host Device Virtualization ("VmDeviceHost.dll") ----------------------------------------

struct HdvHostHandle;
struct HdvDeviceHandle;
using HDV_HOST = HdvHostHandle*;
using HDV_DEVICE = HdvDeviceHandle*;

constexpr uint32_t kHdvDeviceTypePci = 1;
// Goes into the Version field of HDV_PCI_DEVICE_INTERFACE and tells the platform which layout of
// the callback table to expect.
constexpr uint32_t kHdvPciInterfaceVersion1 = 1;
// A standard PCI device header has six 32-bit base address registers; a 64-bit BAR uses up two
// neighbouring ones.
constexpr uint32_t kHdvProbedBarCount = 6;

// Passed to the platform in binary form. The fields need no padding: the ids take bytes 0 to 3,
// revision and class bytes 4 to 7, the subsystem ids 8 to 11, 12 bytes in all.
struct HDV_PCI_PNP_ID {
    uint16_t VendorID;
    uint16_t DeviceID;
    // Revision, ProgIf, SubClass and BaseClass follow the order of configuration space bytes 0x08
    // to 0x0B.
    uint8_t RevisionID;
    uint8_t ProgIf;
    uint8_t SubClass;
    uint8_t BaseClass;
    uint16_t SubVendorID;
    uint16_t SubSystemID;
};

// The device's callbacks; context is the one given to HdvCreateDeviceInstance.
struct HDV_PCI_DEVICE_INTERFACE {
    // Four bytes of padding follow on a 64-bit build, since the function pointers are 8-byte
    // aligned. The platform calls through this table by position, so reordering members would make
    // it call the wrong function.
    uint32_t Version;
    HRESULT (*Initialize)(void* context);
    // Returns nothing, so a failure while cleaning up cannot be reported to the platform.
    void (*Teardown)(void* context);
    HRESULT (*SetConfiguration)(void* context, uint32_t count, const PCWSTR* values);
    // clang-format off
    HRESULT (*GetDetails)(void* context, HDV_PCI_PNP_ID* pnpId, uint32_t probedBarsCount,
        uint32_t* probedBars);
    // clang-format on
    HRESULT (*Start)(void* context);
    void (*Stop)(void* context);
    // Configuration space is read in 32-bit units, lowest byte first: with vendor 0x1234 and
    // device 0x5678, offset 0 yields 0x56781234.
    HRESULT (*ReadConfigSpace)(void* context, uint32_t offset, uint32_t* value);
    // The value covers the full 32 bits at offset, so a device must keep its read-only bits, such
    // as the ids, from being overwritten.
    HRESULT (*WriteConfigSpace)(void* context, uint32_t offset, uint32_t value);
    // clang-format off
    HRESULT (*ReadInterceptedMemory)(void* context, uint32_t barIndex, uint64_t offset,
        uint64_t length, uint8_t* value);
    // As for reads, offset counts from the start of the BAR numbered barIndex, not from a guest
    // physical address. Exactly length bytes are valid at value.
    HRESULT (*WriteInterceptedMemory)(void* context, uint32_t barIndex, uint64_t offset,
        uint64_t length, const uint8_t* value);
    // clang-format on
};

extern "C" {
// Ties device emulation in this process to one compute system, so the system must have been
// created first. The returned host handle is needed to create each device.
HRESULT HdvInitializeDeviceHost(HCS_SYSTEM computeSystem, HDV_HOST* deviceHost);
// Devices created on this host stop working with it, so their handles must not be used for
// interrupts or apertures afterwards.
HRESULT HdvTeardownDeviceHost(HDV_HOST deviceHost);
// The class id names the kind of device and the instance id one particular device: two devices of
// a kind may share the first but need different instance ids. deviceContext is handed back in each
// callback, so it must outlive the device.
HRESULT HdvCreateDeviceInstance(HDV_HOST deviceHost, uint32_t deviceType, const GUID* deviceClassId,
    const GUID* deviceInstanceId, const HDV_PCI_DEVICE_INTERFACE* deviceInterface, void* deviceContext,
    HDV_DEVICE* deviceHandle);
// Interrupts are message-signalled: address and data are the pair the guest programmed into the
// device's MSI registers, so there is nothing sensible to deliver before the guest has set them.
HRESULT HdvDeliverGuestInterrupt(HDV_DEVICE device, uint64_t msiAddress, uint32_t msiData);
// Maps guest memory into this process, so reads and writes through mappedAddress reach the guest
// directly without a copy. byteCount is 32 bits wide, which keeps a single aperture below 4 GiB.
// Pass non-zero writeProtected for a read-only view.
HRESULT HdvCreateGuestMemoryAperture(HDV_DEVICE device, uint64_t guestPhysicalAddress, uint32_t byteCount,
    int32_t writeProtected, void** mappedAddress);
// Takes the address that the creating call returned, not a pointer inside the aperture; pointers
// into the range are invalid afterwards.
HRESULT HdvDestroyGuestMemoryAperture(HDV_DEVICE device, void* mappedAddress);
}

// ---- Every entry point bound, per library in binding order ---------------------------------
// Entry points not declared above are bound and never called.

#define HOSTCOMPUTE_CORE_ENTRIES(X)                                                                          \
    X(HcsCreateOperation)                                                                                    \
    X(HcsCloseOperation)                                                                                     \
    X(HcsGetOperationContext)                                                                                \
    X(HcsSetOperationContext)                                                                                \
    X(HcsGetComputeSystemFromOperation)                                                                      \
    X(HcsGetProcessFromOperation)                                                                            \
    X(HcsGetOperationType)                                                                                   \
    X(HcsGetOperationId)                                                                                     \
    X(HcsGetOperationResult)                                                                                 \
    X(HcsGetOperationResultAndProcessInfo)                                                                   \
    X(HcsWaitForOperationResult)                                                                             \
    X(HcsWaitForOperationResultAndProcessInfo)                                                               \
    X(HcsSetOperationCallback)                                                                               \
    X(HcsCancelOperation)                                                                                    \
    X(HcsCreateComputeSystem)                                                                                \
    X(HcsOpenComputeSystem)                                                                                  \
    X(HcsCloseComputeSystem)                                                                                 \
    X(HcsStartComputeSystem)                                                                                 \
    X(HcsShutDownComputeSystem)                                                                              \
    X(HcsTerminateComputeSystem)                                                                             \
    X(HcsCrashComputeSystem)                                                                                 \
    X(HcsPauseComputeSystem)                                                                                 \
    X(HcsResumeComputeSystem)                                                                                \
    X(HcsSaveComputeSystem)                                                                                  \
    X(HcsGetComputeSystemProperties)                                                                         \
    X(HcsModifyComputeSystem)                                                                                \
    X(HcsSetComputeSystemCallback)                                                                           \
    X(HcsEnumerateComputeSystems)

// X is applied to each name in turn, so one list can produce both pointers and name strings in the
// same order. HcnModifyNetwork and others here have no declaration above, so an X that uses
// decltype on the name would not compile for them.
#define HOSTCOMPUTE_NETWORK_ENTRIES(X)                                                                       \
    X(HcnEnumerateNetworks)                                                                                  \
    X(HcnCreateNetwork)                                                                                      \
    X(HcnOpenNetwork)                                                                                        \
    X(HcnModifyNetwork)                                                                                      \
    X(HcnQueryNetworkProperties)                                                                             \
    X(HcnDeleteNetwork)                                                                                      \
    X(HcnCloseNetwork)                                                                                       \
    X(HcnEnumerateEndpoints)                                                                                 \
    X(HcnCreateEndpoint)                                                                                     \
    X(HcnOpenEndpoint)                                                                                       \
    X(HcnModifyEndpoint)                                                                                     \
    X(HcnQueryEndpointProperties)                                                                            \
    X(HcnDeleteEndpoint)                                                                                     \
    X(HcnCloseEndpoint)

// The same scheme, with HdvReadGuestMemory, HdvWriteGuestMemory and the doorbell calls among the
// undeclared names. A new entry needs a backslash on the line before it, or the list ends early.
#define HOSTCOMPUTE_DEVICE_ENTRIES(X)                                                                        \
    X(HdvCreateDeviceInstance)                                                                               \
    X(HdvCreateGuestMemoryAperture)                                                                          \
    X(HdvDeliverGuestInterrupt)                                                                              \
    X(HdvDestroyGuestMemoryAperture)                                                                         \
    X(HdvInitializeDeviceHost)                                                                               \
    X(HdvReadGuestMemory)                                                                                    \
    X(HdvRegisterDoorbell)                                                                                   \
    X(HdvTeardownDeviceHost)                                                                                 \
    X(HdvUnregisterDoorbell)                                                                                 \
    X(HdvWriteGuestMemory)

// Plain char, unlike the UTF-16 texts of the interfaces, so loading needs a call that takes narrow
// names.
constexpr const char* kHostComputeCoreLibrary = "ComputeCore.dll";
constexpr const char* kHostComputeNetworkLibrary = "ComputeNetwork.dll";
// Belongs to HOSTCOMPUTE_DEVICE_ENTRIES; looking those names up in one of the other two libraries
// would fail.
constexpr const char* kHostComputeDeviceLibrary = "VmDeviceHost.dll";
