// The audio device "wyraudio" and the guest's audio playback.
#pragma once

class VmmgrMachine;

// Sets the module up and appends the audio device to the machine's device list
// (core-service thread, before start); throws VmmgrMachineDeviceInitFailed on failure.
void audLibInit(VmmgrMachine& machine);
// Stops the guest's audio playback (the player's stop path).
void audPlaybackStop();
