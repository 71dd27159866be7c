// The messaging device "wyrvmsg": services, channels and the register callbacks the guest drives.
//
// Threads: the hypervisor's device-callback threads run vmsgPciRead/vmsgPciWrite; any player
// thread may call vmsgAcquireSendBuffer, vmsgSend and vmsgCompleteRequest. The guest's requests
// run one at a time under the device's request lock, outside the device lock: records are sent
// while a service works on a request. A completion waits for the request's callback to end, so
// a service must never complete on this device from its own callback. The channel lock and the
// device lock are never held together.
//
// The guest is untrusted: every register access it makes is checked; a bad one is logged at
// E and answered with 22 (XERR_INVAL), and the process goes on. No host thread waits for the
// guest longer than the guest wait limit (1 second); once a wait has run out, later ones fail
// at once until the guest acknowledges (or releases) again, so a stalled guest costs one
// limit, not one per event.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

class VmmgrMachine;

// One messaging device: its machine, services, channels, shared area and interrupt handshake.
// Its owner makes it, registers the services on it and keeps it while the machine may call it
// and services may complete or send on it; the device's callbacks get it as their context.
struct VmsgDevice;
using VmsgDevicePtr = std::unique_ptr<VmsgDevice, void (*)(VmsgDevice*)>;

// A device as at process start: no machine, no services, no channels, the default wait limit.
VmsgDevicePtr vmsgNewDevice();

// Channel-header status of the last request on a channel.
enum VmsgRequestStatus : int32_t {
    VMSG_REQUEST_DONE = 0,
    VMSG_REQUEST_PENDING = 1,
    VMSG_REQUEST_FAILED = 2,
};

// A service's callbacks get the context it registered with.
// Called on a device-callback thread, under the device lock, when the guest connects cid.
using VmsgConnectFn = void (*)(void* context, int32_t cid);
// Called under the request lock (not the device lock) for a guest request. request holds
// requestLength bytes (already checked against the service's request size); the service writes
// at most its response size into response and the length into *responseLength. A service that returns
// VMSG_REQUEST_PENDING may keep both pointers until it calls vmsgCompleteRequest.
using VmsgRequestFn = int32_t (*)(void* context, int32_t cid, uint8_t* request, uint32_t requestLength,
    uint8_t* response, uint32_t* responseLength);

// Called under the device lock when cid stops being connected: the guest disconnected it, or
// the device was torn down. Pointers the service kept from onRequest are void from here on.
using VmsgDisconnectFn = void (*)(void* context, int32_t cid);

void vmsgSetMachine(VmsgDevice& device, VmmgrMachine* machine);
// Only before vmsgInitRegisteredServices. id: four ASCII characters, the first in the low byte.
// The callbacks get context (the service's own state; it must outlive the device's use).
void vmsgRegisterService(VmsgDevice& device, uint32_t id, uint32_t channelCount, uint32_t requestSize,
    uint32_t responseSize, void* context, VmsgConnectFn onConnect, VmsgRequestFn onRequest,
    VmsgDisconnectFn onDisconnect = nullptr);
// Builds the channel table and the shared-area layout and appends the device to the machine.
void vmsgInitRegisteredServices(VmsgDevice& device);

// Completes a pending request: status into the channel header, then an interrupt with the
// cid. 0; 22 for a cid outside the table or a channel with no request pending; 107
// (XERR_NOTCONN) when the channel is not connected or the device is torn down; 110
// (XERR_TIMEDOUT) when the guest did not acknowledge the previous interrupt in time (the
// request then stays pending and nothing was written). Status 1 is a programming error.
int vmsgCompleteRequest(VmsgDevice& device, int32_t cid, int32_t status);
// The same, first copying length bytes of response into the request's response area under
// the device lock, so no pointer into guest memory is used after a disconnect or teardown.
// 90 (XERR_MSGSIZE) when length exceeds the service's response size.
int vmsgCompleteRequestWith(
    VmsgDevice& device, int32_t cid, const void* response, uint32_t length, int32_t status);
// The channel's response area reserved for one host-to-guest record, or null: a negative
// cid, a cid outside the table, a channel that is not connected, a device torn down, or a
// guest that did not release the previous record within the wait limit. Every non-null
// result must be followed by vmsgSend: teardown waits (at most the guest wait limit) for
// the record being written before it unmaps the area.
uint8_t* vmsgAcquireSendBuffer(VmsgDevice& device, int32_t cid);
// Posts the record written into the acquired area with an interrupt. 0, or 110 when the
// guest did not acknowledge the previous interrupt in time, 107 when the device was torn
// down meanwhile (the area is then free again).
int vmsgSend(VmsgDevice& device, int32_t cid, const void* buffer);

// Register callbacks of BAR 0.
int32_t vmsgPciRead(VmsgDevice& device, int64_t offset, void* value, uint32_t size);
int32_t vmsgPciWrite(VmsgDevice& device, int64_t offset, void* value, uint32_t size);
// Releases the shared-area aperture; called by the back end when it tears the device down.
// Every connected channel is disconnected first (its service hears of it), and a record
// being written is waited for.
void vmsgTeardown(VmsgDevice& device);

// The id's bytes up to the first zero byte (at most four).
std::string vmsgServiceIdToString(uint32_t id);

// How long a host thread waits for the guest (acknowledge, buffer release); 1 s by default.
void vmsgSetGuestWaitLimit(VmsgDevice& device, std::chrono::milliseconds limit);
