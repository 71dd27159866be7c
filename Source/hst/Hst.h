// The render pipe device "wyrpgaipc": the guest's graphics command streams to the render library.
//
// Threads: the hypervisor's device-callback threads run hstPciRead/hstPciWrite and the BAR
// mapped callback; the render library's threads use the connections (HstSocketHost.h). An
// open blocks its device-callback thread until the render library is ready for the pipe, or
// until the machine is stopping (hstStopWaiting).
//
// The guest is untrusted: a cid outside 0-134, a command for a pipe that is not open, an open
// of a pipe that is already open or has no slot, and a length word beyond the pipe's slot are
// logged and refused (result word -1, the register write answers 22); the process goes on.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

class VmmgrMachine;

// One render pipe device: its machine, areas, pipe table, interrupt handshake, statistics and
// limits. Its owner makes it, hands it to hstLibInit and keeps it while the render library
// may still hold one of its pipes; the device's callbacks get it as their context.
struct HstDevice;
using HstDevicePtr = std::unique_ptr<HstDevice, void (*)(HstDevice*)>;

// A device as at process start: no machine, no areas, no pipes, the default limits.
HstDevicePtr hstNewDevice();

// Appends the render pipe device to the machine's device list and remembers its index
// (core-service thread, before start).
void hstLibInit(HstDevice& device, VmmgrMachine& machine);

// Register callbacks of BAR 0: reads always answer 22; writes 0, or 22 for a refused command.
int32_t hstPciRead(HstDevice& device, int64_t offset, void* value, uint32_t size);
int32_t hstPciWrite(HstDevice& device, int64_t offset, void* value, uint32_t size);
// The mapped callback of BARs 1 and 2.
void hstSetShmemAddress(HstDevice& device, uint32_t barIndex, void** hostAddress);
// Releases the areas taken through apertures and ends every open pipe (its waits answer 104).
void hstTeardown(HstDevice& device);

// How long a render thread waits for the guest to acknowledge the previous interrupt; 1 s by
// default. Once a wait has run out, later raises fail at once until the guest acknowledges.
void hstSetGuestWaitLimit(HstDevice& device, std::chrono::milliseconds limit);
// How often an open asks the render library whether it is ready (1 s by default).
void hstSetPipeReadyInterval(HstDevice& device, std::chrono::milliseconds interval);
// The machine is stopping (any thread): an open waiting for the render library gives up at
// once, and later opens ask the library once without waiting.
void hstStopWaiting(HstDevice& device);
