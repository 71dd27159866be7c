// The host keyboard as the product sees it: Windows virtual-key codes and PS/2 set-1 scan codes.
#pragma once

#include <cstdint>

// Set-1 scan code of a virtual-key code as a US keyboard produces it (the low byte only: the
// E0 prefix of extended keys is the caller's business). 0 for a code without a key. The guest
// reads these codes, so the table is a contract with it, not a host fact. Any thread.
uint32_t xkbdVirtualKeyToScanCode(uint32_t virtualKey);
