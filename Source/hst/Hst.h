// The render pipe device "wyrpgaipc".
#pragma once

class VmmgrMachine;

// Appends the render pipe device to the machine's device list and remembers its index
// (core-service thread, before start).
void hstLibInit(VmmgrMachine& machine);
