// The guest's serial console: the transmit side of a 16550-style UART at ports 0x3F8-0x3FF
// whose completed lines are logged as "GUEST: ...". Nothing is ever sent to the guest.
#pragma once

#include <cstddef>
#include <cstdint>

class VmmgrMachine;

constexpr uint16_t kSerPortBase = 0x3F8;
constexpr uint32_t kSerPortCount = 8;
// A line longer than this is logged in pieces of this many bytes.
constexpr size_t kSerMaxLine = 1024;

// Appends the UART's port-I/O device record to the machine's device list (core-service
// thread, before start). The UART never interrupts, so its index is not kept.
void serLibInit(VmmgrMachine* machine);

// The device's port callbacks. The UART state is not locked: the back end delivers this
// device's accesses one at a time. 0 = handled, 22 (XERR_INVAL) = not handled.
int32_t serPortRead(uint16_t port, uint32_t* value, uint32_t size);
int32_t serPortWrite(uint16_t port, uint32_t value, uint32_t size);
