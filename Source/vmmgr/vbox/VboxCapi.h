// The hypervisor's C API as the VirtualBox-derived back end uses it: the function table that
// "VBoxGetCAPIFunctions" hands out and the operations of the objects reached from it.
//
// Every object (client, hypervisor, session, machine, ...) is an opaque pointer owned by the
// caller once obtained and given back with `release`. Strings cross the API as zero-terminated
// UTF-16 allocated by the library: convert with pfnUtf8ToUtf16 / pfnUtf16ToUtf8 and free with
// pfnUtf16Free / pfnUtf8Free. Results are VboxResult: 0 success, negative (high bit set)
// failure. The table's operations may be called from any thread that initialised the client
// (the initialising thread, or one bracketed by pfnClientThreadInitialize/-Uninitialize).
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define VBOXCAPI_VERSION 0x40001u
#define VBOXCAPI_ENTRY_NAME "VBoxGetCAPIFunctions"

typedef int32_t VboxResult;
typedef uint16_t VboxUtf16;

#define VBOX_OK 0
#define VBOX_FAILED(rc) ((rc) < 0)
// The COM server of the hypervisor is not registered.
#define VBOX_E_CLASS_NOT_REGISTERED ((VboxResult)0x80040154u)
#define VBOX_E_FAIL ((VboxResult)0x80004005u)
#define VBOX_E_INVALIDARG ((VboxResult)0x80070057u)
#define VBOX_E_OBJECT_NOT_FOUND ((VboxResult)0x80BB0001u)
#define VBOX_E_INVALID_OBJECT_STATE ((VboxResult)0x80BB0007u)
#define VBOX_E_IPRT_ERROR ((VboxResult)0x80BB0005u)

typedef struct VboxGuid {
    uint32_t data1;
    uint16_t data2;
    uint16_t data3;
    uint8_t data4[8];
} VboxGuid;

// Opaque object types.
typedef struct VboxClient VboxClient;
typedef struct VboxHypervisor VboxHypervisor;
typedef struct VboxSession VboxSession;
typedef struct VboxMachine VboxMachine;
typedef struct VboxConsole VboxConsole;
typedef struct VboxNetworkAdapter VboxNetworkAdapter;
typedef struct VboxNatEngine VboxNatEngine;
typedef struct VboxMedium VboxMedium;
typedef struct VboxMediumAttachment VboxMediumAttachment;
typedef struct VboxProgress VboxProgress;
typedef struct VboxErrorInfo VboxErrorInfo;
typedef struct VboxEventSource VboxEventSource;
typedef struct VboxEventListener VboxEventListener;
typedef struct VboxEvent VboxEvent;
typedef struct VboxStateChangedEvent VboxStateChangedEvent;

// Fixed values of the API.
enum {
    VBOX_LOCK_TYPE_VM = 3, // the VM runs inside the locking process
    VBOX_DEVICE_TYPE_HARD_DISK = 3,
    VBOX_ACCESS_MODE_READ_ONLY = 1,
    VBOX_ACCESS_MODE_READ_WRITE = 2,
    VBOX_NAT_PROTOCOL_TCP = 1,
    VBOX_HW_VIRT_PROPERTY_ENABLED = 1,
    VBOX_CLEANUP_DETACH_ALL_RETURN_HARD_DISKS = 3,
    VBOX_EVENT_TYPE_FIRST_CONSOLE = 43, // console events are 43..59
    VBOX_EVENT_TYPE_LAST_CONSOLE = 59,
    VBOX_EVENT_TYPE_STATE_CHANGED = 46,
};

// Machine states as state-changed events report them.
enum {
    VBOX_STATE_NULL = 0,
    VBOX_STATE_POWERED_OFF = 1,
    VBOX_STATE_ABORTED = 4,
    VBOX_STATE_RUNNING = 5,
    VBOX_STATE_STUCK = 7,
    VBOX_STATE_STARTING = 10,
    VBOX_STATE_STOPPING = 11,
};

// {42F3338D-DA7D-400C-8914-831B48512B1A}: an event as a state-changed event.
#define VBOX_IID_STATE_CHANGED_EVENT                                                                         \
    {                                                                                                        \
        0x42F3338D, 0xDA7D, 0x400C,                                                                          \
        {                                                                                                    \
            0x89, 0x14, 0x83, 0x1B, 0x48, 0x51, 0x2B, 0x1A                                                   \
        }                                                                                                    \
    }
// {F964331F-3B7F-4AF7-94FE-6C017CA442A2}: an error object as the hypervisor's error info.
#define VBOX_IID_ERROR_INFO                                                                                  \
    {                                                                                                        \
        0xF964331F, 0x3B7F, 0x4AF7,                                                                          \
        {                                                                                                    \
            0x94, 0xFE, 0x6C, 0x01, 0x7C, 0xA4, 0x42, 0xA2                                                   \
        }                                                                                                    \
    }

typedef struct VboxCapiFunctions {
    uint32_t version; // VBOXCAPI_VERSION

    // ---- Client and threads
    // clientIid null: the default client interface.
    VboxResult (*pfnClientInitialize)(const char* clientIid, VboxClient** client);
    void (*pfnClientUninitialize)(void);
    VboxResult (*pfnClientThreadInitialize)(void);
    VboxResult (*pfnClientThreadUninitialize)(void);

    // ---- Strings
    int (*pfnUtf16ToUtf8)(const VboxUtf16* text, char** utf8);
    int (*pfnUtf8ToUtf16)(const char* text, VboxUtf16** utf16);
    void (*pfnUtf16Free)(VboxUtf16* text);
    void (*pfnUtf8Free)(char* text);

    // ---- Pending error of the calling thread (an object that answers VBOX_IID_ERROR_INFO)
    VboxResult (*pfnGetException)(void** error);
    VboxResult (*pfnClearException)(void);

    // ---- Every object
    // Gives one reference back; null is accepted.
    void (*release)(void* object);
    VboxResult (*queryInterface)(void* object, const VboxGuid* iid, void** result);

    // ---- Client
    VboxResult (*clientGetHypervisor)(VboxClient* client, VboxHypervisor** hypervisor);
    VboxResult (*clientGetSession)(VboxClient* client, VboxSession** session);

    // ---- Hypervisor (the main object)
    VboxResult (*hypervisorFindMachine)(VboxHypervisor* hv, const VboxUtf16* nameOrId, VboxMachine** machine);
    VboxResult (*hypervisorOpenMachine)(
        VboxHypervisor* hv, const VboxUtf16* settingsFile, VboxMachine** machine);
    VboxResult (*hypervisorRegisterMachine)(VboxHypervisor* hv, VboxMachine* machine);
    VboxResult (*hypervisorOpenMedium)(VboxHypervisor* hv, const VboxUtf16* location, uint32_t deviceType,
        uint32_t accessMode, int32_t forceNewId, VboxMedium** medium);
    // *machines is an array of *count objects, freed with arrayFree after each is released.
    VboxResult (*hypervisorGetMachines)(VboxHypervisor* hv, VboxMachine*** machines, uint32_t* count);
    void (*arrayFree)(void* array);

    // ---- Session
    VboxResult (*sessionUnlockMachine)(VboxSession* session);
    VboxResult (*sessionGetMachine)(VboxSession* session, VboxMachine** machine);
    VboxResult (*sessionGetConsole)(VboxSession* session, VboxConsole** console);

    // ---- Machine
    VboxResult (*machineLockMachine)(VboxMachine* machine, VboxSession* session, uint32_t lockType);
    VboxResult (*machineGetName)(VboxMachine* machine, VboxUtf16** name);
    VboxResult (*machineGetAccessible)(VboxMachine* machine, int32_t* accessible);
    VboxResult (*machineSetExtraData)(VboxMachine* machine, const VboxUtf16* key, const VboxUtf16* value);
    VboxResult (*machineSetCpuCount)(VboxMachine* machine, uint32_t count);
    VboxResult (*machineSetMemorySize)(VboxMachine* machine, uint32_t megabytes);
    VboxResult (*machineSetHwVirtExProperty)(VboxMachine* machine, uint32_t property, int32_t value);
    VboxResult (*machineSetPageFusionEnabled)(VboxMachine* machine, int32_t enabled);
    VboxResult (*machineGetNetworkAdapter)(VboxMachine* machine, uint32_t slot, VboxNetworkAdapter** adapter);
    VboxResult (*machineDetachDevice)(
        VboxMachine* machine, const VboxUtf16* controller, int32_t port, int32_t device);
    VboxResult (*machineAttachDevice)(VboxMachine* machine, const VboxUtf16* controller, int32_t port,
        int32_t device, uint32_t deviceType, VboxMedium* medium);
    VboxResult (*machineGetMediumAttachment)(VboxMachine* machine, const VboxUtf16* controller, int32_t port,
        int32_t device, VboxMediumAttachment** attachment);
    VboxResult (*machineSaveSettings)(VboxMachine* machine);
    // *media receives the hard disks the machine hands back (array of *count, see arrayFree).
    VboxResult (*machineUnregister)(
        VboxMachine* machine, uint32_t cleanupMode, VboxMedium*** media, uint32_t* count);
    VboxResult (*machineDeleteConfig)(
        VboxMachine* machine, VboxMedium** media, uint32_t count, VboxProgress** progress);

    // ---- Console
    VboxResult (*consolePowerUp)(VboxConsole* console, VboxProgress** progress);
    VboxResult (*consolePowerDown)(VboxConsole* console, VboxProgress** progress);
    VboxResult (*consoleGetEventSource)(VboxConsole* console, VboxEventSource** source);
    VboxResult (*consoleGetState)(VboxConsole* console, int32_t* state);

    // ---- Network
    VboxResult (*adapterGetNatEngine)(VboxNetworkAdapter* adapter, VboxNatEngine** engine);
    VboxResult (*natAddRedirect)(VboxNatEngine* engine, const VboxUtf16* name, uint32_t protocol,
        const VboxUtf16* hostIp, uint16_t hostPort, const VboxUtf16* guestIp, uint16_t guestPort);

    // ---- Media
    VboxResult (*mediumGetName)(VboxMedium* medium, VboxUtf16** name);
    VboxResult (*attachmentGetMedium)(VboxMediumAttachment* attachment, VboxMedium** medium);

    // ---- Progress (timeoutMs -1: without limit)
    VboxResult (*progressWaitForCompletion)(VboxProgress* progress, int32_t timeoutMs);
    VboxResult (*progressGetCompleted)(VboxProgress* progress, int32_t* completed);
    VboxResult (*progressGetResultCode)(VboxProgress* progress, int32_t* resultCode);
    VboxResult (*progressGetErrorInfo)(VboxProgress* progress, VboxErrorInfo** errorInfo);

    // ---- Error info (a chain)
    VboxResult (*errorInfoGetResultCode)(VboxErrorInfo* info, int32_t* resultCode);
    VboxResult (*errorInfoGetComponent)(VboxErrorInfo* info, VboxUtf16** component);
    VboxResult (*errorInfoGetText)(VboxErrorInfo* info, VboxUtf16** text);
    // *next is null at the end of the chain.
    VboxResult (*errorInfoGetNext)(VboxErrorInfo* info, VboxErrorInfo** next);

    // ---- Events (timeoutMs -1: without limit; *event null when none arrived in time)
    VboxResult (*eventSourceCreateListener)(VboxEventSource* source, VboxEventListener** listener);
    VboxResult (*eventSourceRegisterListener)(VboxEventSource* source, VboxEventListener* listener,
        const int32_t* types, uint32_t typeCount, int32_t active);
    VboxResult (*eventSourceUnregisterListener)(VboxEventSource* source, VboxEventListener* listener);
    VboxResult (*eventSourceGetEvent)(
        VboxEventSource* source, VboxEventListener* listener, int32_t timeoutMs, VboxEvent** event);
    VboxResult (*eventSourceEventProcessed)(
        VboxEventSource* source, VboxEventListener* listener, VboxEvent* event);
    VboxResult (*eventGetType)(VboxEvent* event, int32_t* type);
    VboxResult (*stateChangedEventGetState)(VboxStateChangedEvent* event, int32_t* state);
} VboxCapiFunctions;

// The library's one entry point: the table for the requested version, null when the library
// does not provide that version.
typedef const VboxCapiFunctions* (*VboxGetCapiFunctionsFn)(unsigned version);

#ifdef __cplusplus
}
#endif
