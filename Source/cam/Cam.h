// The camera device "wyrcamera".
#pragma once

class VmmgrMachine;

// Appends the camera device to the machine's device list and remembers its index
// (core-service thread, before start).
void camLibInit(VmmgrMachine& machine);
