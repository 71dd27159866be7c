// The camera device "wyrcamera": the host's default camera as 640 x 480 YUYV frames for the guest.
//
// Threads: the hypervisor's device-callback threads run the register callbacks; every camera
// object is created, used and deleted on the GUI thread, reached through queued calls on the
// application object. One recursive lock guards the request queue and the camera objects.
//
// The guest is untrusted: slot numbers are checked, capture sizes are clamped to 640 x 480
// and a frame never passes its slot; bad accesses are logged and answered 22.
#pragma once

#include <cstdint>
#include <memory>

struct CamFrame;
class VmmgrMachine;

// One camera device: its machine, areas, registers, request queue and camera objects. Its
// owner makes it, hands it to camLibInit and keeps it while calls queued for the GUI thread
// may still reach it; the device's callbacks get it as their context.
struct CamDevice;
using CamDevicePtr = std::unique_ptr<CamDevice, void (*)(CamDevice*)>;

// A device as at process start: no machine, no areas, registers 0, no camera.
CamDevicePtr camNewDevice();

// Appends the camera device to the machine's device list (core-service thread, before start).
void camLibInit(CamDevice& device, VmmgrMachine& machine);

int32_t camPciRead(CamDevice& device, int64_t offset, void* value, uint32_t size);
int32_t camPciWrite(CamDevice& device, int64_t offset, void* value, uint32_t size);
// Releases areas taken through apertures; queued requests are dropped with them.
void camTeardown(CamDevice& device);

// Register work: always 0.
int camUpdateControlRegister(CamDevice& device, uint32_t value);
// Sets the line to (control bit 0) AND (status bit 0).
void camUpdateInterrupt(CamDevice& device);
// 0, or -1 for a slot outside 0..3 (or without mapped areas).
int camEnqueueBufferBySlot(CamDevice& device, int slot);
// -1 when the host has no camera, else 0 after posting the open to the GUI thread.
int camBeginCapture(CamDevice& device, int width, int height, int framesPerSecond);
void camEndCapture(CamDevice& device);

// GUI thread.
void camOpenCamera(CamDevice& device, int width, int height, int framesPerSecond);
int camStartCamera(CamDevice& device, int width, int height, int framesPerSecond);
void camCaptureTick(CamDevice& device);
void camOnImageAvailable(CamDevice& device, int id, const CamFrame& frame);
void camStopCamera(CamDevice& device);
void camCloseCamera(CamDevice& device);

// BGRx pixels (4 bytes each, rows inStride bytes apart; 0: 4 * width) to YUYV (2 * width
// bytes a row; an odd last pixel is left out). bottomUp writes input row i to output row
// height - 1 - i.
void camConvertToYuyv(
    const uint8_t* pixels, int width, int height, uint8_t* out, bool bottomUp, int inStride = 0);
void camConvertRowToYuyv(const uint8_t* row, int width, uint8_t* out);
