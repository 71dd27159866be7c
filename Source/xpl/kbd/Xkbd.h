// The host keyboard as the product sees it: Windows virtual-key codes and PS/2 set-1 scan codes.
#pragma once

#include <cstdint>
#include <string>

// Set-1 scan code of a virtual-key code as a US keyboard produces it (the low byte only: the
// E0 prefix of extended keys is the caller's business). 0 for a code without a key. The guest
// reads these codes, so the table is a contract with it, not a host fact. Any thread.
uint32_t xkbdVirtualKeyToScanCode(uint32_t virtualKey);

// ---- The host keyboard layout (XkbdLayout*.cpp) -------------------------------------------

// Text the current keyboard layout produces for a virtual key pressed with no modifier held
// (Num Lock counts as on, so keypad digits give digits): a letter key gives the key that types
// that letter, every other key its position on a US keyboard. A dead key gives its spacing
// character; a key without text gives "". The layout is read at every call, so a switch of
// layout shows at once. GUI thread (the layout source is not locked).
std::string xkbdVirtualKeyLayoutText(uint32_t virtualKey);

// Where the layout comes from: "" for the host's (the X server's keymap when a display is
// there, else the environment's XKB_DEFAULT_* names), or a fixed layout name such as "us" or
// "de" on the evdev rules, for tests. 0, or -1 when that layout does not compile (the previous
// choice stays).
int xkbdSelectLayout(const std::string& layout);

// Linux input key code (evdev, the X key code minus 8) of a virtual key's position on a US
// keyboard, and back. Left and right modifier keys map to the generic Shift, Ctrl and Alt
// codes on the way back. 0 when there is none.
uint32_t xkbdVirtualKeyToEvdev(uint32_t virtualKey);
uint32_t xkbdEvdevToVirtualKey(uint32_t evdevCode);
