// What the hypervisor stand-in asks of the device service library when it powers a machine
// on and off (the player's side is vmmgr/vbox/VmmgrVboxPdm.h).
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// The hypervisor's side of a running machine.
typedef struct VdesHostOps {
    void* context;
    // The guest shut itself down. Called on a guest thread: the hypervisor must not call
    // vdesPowerDown from inside it.
    void (*guestPoweredOff)(void* context);
    // The host folder the machine shares with the guest as "SharedFolder" (null: none).
    const char* sharedFolder;
} VdesHostOps;

// Attaches the guest simulator to the device list that vmmgrVboxPdmInit received and powers
// it on. 0, or an XERR code (XERR_NODEV when no device list was handed over). host must stay
// valid until vdesPowerDown returns.
typedef int (*VdesPowerUpFn)(const VdesHostOps* host);
// Powers the guest off and detaches it; returns when its threads have ended. Idempotent.
typedef void (*VdesPowerDownFn)(void);

#define VDES_POWER_UP_NAME "vdesPowerUp"
#define VDES_POWER_DOWN_NAME "vdesPowerDown"

#ifdef __cplusplus
}
#endif
