// The audio device "wyraudio": guest playback and capture through the host's sound devices.
//
// Threads: the hypervisor's device-callback threads run the register callbacks (the doorbell
// only queues); one command thread runs the guest's commands in doorbell order; one playback
// and one capture thread raise the interrupts when the sound device returns periods. The
// selection calls and audPlaybackStop may come from any thread; they are serialised with the
// commands of their direction.
//
// The guest is untrusted: command lengths, ring and period sizes and stream sizes are checked
// before use and a bad one is logged and refused. No thread waits for the guest longer than
// the guest wait limit (1 s), nor for the sound device longer than the stop limit (2 s).
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

class VmmgrMachine;

// One audio device: its registers, shared area, interrupt handshake, command queue, the
// playback and capture engines, their block slab and the device's three threads
// ("aud-command", "aud-playback", "aud-capture"), which it starts when it is made. Its
// destruction stops and joins them and closes the sound devices its engines opened. Its owner
// keeps it while the machine may call it; the machine's teardown of the device lets go of the
// shared area, so the device may outlive the machine and its memory. The device's callbacks
// get it as their context.
struct AudDevice;
using AudDevicePtr = std::unique_ptr<AudDevice, void (*)(AudDevice*)>;

// A device as at process start: no machine, no shared area, no sound device open.
AudDevicePtr audNewDevice();

// Appends the audio device to the machine's device list (core-service thread, before start);
// throws VmmgrMachineDeviceInitFailed on failure.
void audLibInit(AudDevice& device, VmmgrMachine& machine);

// Register callbacks of BAR 0: reads always answer 22; writes 0 (unknown offsets are logged).
int32_t audPciRead(AudDevice& device, int64_t offset, void* value, uint32_t size);
int32_t audPciWrite(AudDevice& device, int64_t offset, void* value, uint32_t size);
// The machine ends (the back end's thread, the guest stopped, its memory still there): both
// directions stop and close their sound devices (each within the stop limit), queued commands
// are dropped, the shared area is let go (an aperture released), and from then on nothing of
// the device touches it or raises the machine's interrupt. Idempotent.
void audTeardown(AudDevice& device);

// Stops the guest's playback (also the player's stop path). 0, or 19 without a playback device.
int audPlaybackStop(AudDevice& device);
// The playback (capture) device id: an index among the host's devices, or -1 for the
// system's default. An open device is replaced at once, the old one closed.
void audPlaybackSetDeviceId(AudDevice& device, int deviceId);
void audCaptureSetDeviceId(AudDevice& device, int deviceId);
// The device id last selected (AUD_WAVE_MAPPER until one is).
int audPlaybackGetDeviceId(AudDevice& device);
int audCaptureGetDeviceId(AudDevice& device);

// The XERR code of a WinMM-style result (AudWave.h).
int audMmErrToXerr(uint32_t result);

// Test seams. How long an interrupt raiser waits for the guest's acknowledge (1 s by
// default; after one runs out, later raises fail at once until the guest acknowledges).
void audSetGuestWaitLimit(AudDevice& device, std::chrono::milliseconds limit);
// How long a stop waits for the sound device to return its buffers before it resets the
// device (2 s by default).
void audSetStopLimit(AudDevice& device, std::chrono::milliseconds limit);
// Called on the command thread after each command with its code (null: none).
void audSetCommandObserver(AudDevice& device, void (*observer)(uint32_t code));
