// The camera device "wyrcamera": registers, the request queue, and the camera on the GUI thread.
//
// Contract with the guest driver (little-endian; cam/CamLayout.h holds the numbers):
//   BAR 0: 0x00 control (bit 0 interrupt enable, bit 1 streaming), 0x08 status (bit 0 frame
//   completed; the guest writes 0), 0x10 width, 0x18 height, 0x20 enqueue slot 0..3, 0x28 and
//   0x30 the guest addresses of the status and frame areas.
//   BAR 1: a u32 per slot, 1 once its frame is written. BAR 2: four 614400-byte YUYV slots.
// While streaming, the GUI thread captures a still image 30 times a second and converts it
// into the oldest slot the guest handed over. The line is held at control bit 0 AND status
// bit 0.
#include "cam/Cam.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>

#include "cam/CamLayout.h"
#include "cam/CamSource.h"
#include "vmmgr/VmmgrDeviceModel.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

// Emulates a PCI camera whose guest-visible memory is filled from a host camera. Register
// callbacks change the atomic registers, map the guest's areas and queue slots; switching
// streaming on or off posts the opening or closing of the camera to the GUI thread. There a timer
// asks for images, and each usable one is converted into the oldest queued slot, after which the
// slot's word, the status bit and the interrupt line are set in that order. The queue and the
// camera objects are shared by both sides under one lock. The guest has to map both areas and set
// streaming before it hands over slots.
XLOG_MODULE(XLOG_MOD_CAM);

namespace
{

using namespace cam_layout;

// One slot waiting for a frame. The pointers lead into the areas held by CamDevice and own
// nothing, so the queue must be emptied before either area is released or replaced.
struct CamRequest {
    uint8_t* frame;
    uint32_t size;
    uint32_t* statusWord;
    int slot;
};

} // namespace

struct CamDevice {
    // Null until camLibInit has run; the code that maps areas or sets the line checks for that.
    VmmgrMachine* machine = nullptr;
    int64_t deviceIndex = -1;
    void* statusArea = nullptr;
    void* frameArea = nullptr;
    // True when storeAddress created the area as an aperture. Only then does releaseArea destroy
    // it; otherwise it just forgets the pointer.
    bool statusIsAperture = false;
    bool frameIsAperture = false;

    // Atomic because the register callbacks and the GUI thread both use these registers without
    // taking the lock: completeCapture sets a status bit while the guest may be writing control.
    std::atomic<uint32_t> control { 0 };
    std::atomic<uint32_t> status { 0 };
    std::atomic<uint32_t> width { 0 };
    std::atomic<uint32_t> height { 0 };

    // Guards the queue, the camera objects and the capturing flag.
    std::recursive_mutex lock;
    std::deque<CamRequest> requests;
    std::unique_ptr<CamCamera> camera;
    std::unique_ptr<QTimer> timer;
    // Set as the last step of camOpenCamera, so it is false while a camera is still being set up,
    // even though camera is already non-null.
    bool capturing = false;
    // Format of the chosen viewfinder setting, not of the captured images; convertInto uses it to
    // decide whether rows are flipped.
    int viewfinderPixelFormat = CAM_FORMAT_INVALID;
};

namespace
{

// Runs f on the GUI thread, later.
template <typename F> void postToGui(F f)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
        XLOGE("no application object: the camera cannot be reached");
        return;
    }
    // Queued even if the caller is on the GUI thread, so f never runs inside the caller. Whatever
    // f refers to must still exist when the event loop reaches it.
    QMetaObject::invokeMethod(app, f, Qt::QueuedConnection);
}

void* mapArea(CamDevice& s, uint64_t address, uint32_t size)
{
    void* area
        = s.machine ? s.machine->createGuestMemoryAperture(uint64_t(s.deviceIndex), address, size) : nullptr;
    if (!area)
        XLOGE("%s: no aperture of %u bytes at 0x%llx", __func__, size, (unsigned long long)address);
    return area;
}

// Clears both the pointer and the flag through the references, so a second call on the same area
// does nothing.
void releaseArea(CamDevice& s, void*& area, bool& isAperture)
{
    if (s.machine && area && isAperture)
        s.machine->destroyGuestMemoryAperture(uint64_t(s.deviceIndex), area);
    area = nullptr;
    isAperture = false;
}

// Handles both address registers. The new area is mapped before the old one is released, so a
// failed mapping leaves the old area and the queued requests in use.
int storeAddress(CamDevice& s, int64_t offset, const void* value, uint32_t size)
{
    if (size != 8) {
        XLOGE("%s: address register %ld written with %u bytes", __func__, long(offset), size);
        return XERR_INVAL;
    }
    uint64_t address;
    std::memcpy(&address, value, 8);
    std::lock_guard<std::recursive_mutex> lock(s.lock);
    const bool status = offset == kRegStatusAddress;
    void* area = mapArea(s, address, status ? kStatusAreaSize : kFrameAreaSize);
    if (!area)
        return XERR_INVAL;
    // Each request points into both areas, so replacing either one invalidates the whole queue.
    s.requests.clear(); // they point into the area being replaced
    if (status) {
        releaseArea(s, s.statusArea, s.statusIsAperture);
        s.statusArea = area;
        s.statusIsAperture = true;
    } else {
        releaseArea(s, s.frameArea, s.frameIsAperture);
        s.frameArea = area;
        s.frameIsAperture = true;
    }
    return 0;
}

uint32_t* statusWord(CamDevice& s, int slot)
{
    return static_cast<uint32_t*>(s.statusArea) + slot;
}

void completeCapture(CamDevice& s, const CamRequest& request)
{
    XLOGD("%s: Completing I/O for capture slot %d", "camCompleteCapture", request.slot);
    // The release store comes after the pixels are written, so a guest that reads 1 with acquire
    // ordering also sees the finished frame. Raising the line last means the word is already set
    // when the interrupt arrives.
    __atomic_store_n(request.statusWord, 1u, __ATOMIC_RELEASE);
    s.status |= kStatusFrameDone;
    camUpdateInterrupt(s);
}

// Converts the frame into the request's slot: at most 640 x 480 of it, whatever it measures.
bool convertInto(CamDevice& s, const CamRequest& request, const CamFrame& frame)
{
    if (!frame.bits)
        return false;
    // The frame is cropped, not scaled: of a 1280 x 720 image the first 640 pixels of the first
    // 480 rows are used. bytesPerLine still steps over the full input row, here at least 5120
    // bytes.
    const int width = std::min(frame.width, int(kMaxWidth));
    const int height = std::min(frame.height, int(kMaxHeight));
    const bool bottomUp = s.viewfinderPixelFormat == CAM_FORMAT_BGR24;
    camConvertToYuyv(frame.bits, width, height, request.frame, bottomUp, frame.bytesPerLine);
    completeCapture(s, request);
    return true;
}

} // namespace

// The deleter is a plain function because users of the header see CamDevice only as an incomplete
// type and could not delete it themselves.
CamDevicePtr camNewDevice()
{
    return CamDevicePtr(new CamDevice, [](CamDevice* device) { delete device; });
}

void camLibInit(CamDevice& s, VmmgrMachine& machine)
{
    VmmgrDevice device = vmmgrPciDevice<CamDevice, camPciRead, camPciWrite, camTeardown>(
        "wyrcamera", "Tallowmers Camera Device", kVendorId, kDeviceId, s);
    device.bars.push_back({ 0, true, kRegisterBarSize, nullptr, nullptr });
    // Both areas are still null here, so BARs 1 and 2 get the address of the pointer instead of
    // its value. The device must therefore stay at the same place in memory.
    device.bars.push_back({ 1, false, kStatusAreaSize, &s.statusArea, nullptr });
    device.bars.push_back({ 2, false, kFrameAreaSize, &s.frameArea, nullptr });
    s.deviceIndex = vmmgrAppendDevice(machine, std::move(device));
    s.machine = &machine;
}

// Only control and status can be read, 4 bytes at a time. On a refused read value is left
// untouched.
int32_t camPciRead(CamDevice& s, int64_t offset, void* value, uint32_t size)
{
    if (size != 4 || !value) {
        XLOGW("%s: Cannot read %d bytes at iomem offset %ld", __func__, int(size), long(offset));
        return XERR_INVAL;
    }
    uint32_t v;
    switch (offset) {
    case kRegControl:
        v = s.control;
        break;
    case kRegStatus:
        v = s.status;
        break;
    default:
        XLOGW("Cannot read iomem offset %ld", long(offset));
        return XERR_INVAL;
    }
    std::memcpy(value, &v, 4);
    return 0;
}

int32_t camPciWrite(CamDevice& s, int64_t offset, void* value, uint32_t size)
{
    if (!value || (size != 4 && size != 8)) {
        XLOGE("%s: write of %u bytes at offset %ld refused", __func__, size, long(offset));
        return XERR_INVAL;
    }
    uint32_t v;
    // Takes the first 4 bytes even of an 8-byte write, which is enough for the 32-bit registers.
    // The address registers ignore v and read all 8 bytes in storeAddress.
    std::memcpy(&v, value, 4);
    switch (offset) {
    case kRegControl:
        return camUpdateControlRegister(s, v);
    case kRegStatus:
        // The guest's value replaces the whole register. Writing 0 clears the frame bit, and the
        // update that follows drops the line.
        s.status = v;
        camUpdateInterrupt(s);
        return 0;
    case kRegWidth:
        // Takes effect at the next start of streaming, since camUpdateControlRegister reads width
        // and height only when the streaming bit goes from 0 to 1.
        s.width = v;
        XLOGW("Capture width set as %u", v);
        return 0;
    case kRegHeight:
        s.height = v;
        XLOGW("Capture Height set as %u", v);
        return 0;
    case kRegEnqueue: {
        const int err = camEnqueueBufferBySlot(s, int32_t(v));
        if (err != 0) {
            XLOGW("Cannot enqueue capture buffer: %d", err);
            return XERR_INVAL;
        }
        return 0;
    }
    case kRegStatusAddress:
    case kRegFrameAddress:
        return storeAddress(s, offset, value, size);
    default:
        XLOGE("Cannot write IOMEM offset %ld", long(offset));
        return XERR_INVAL;
    }
}

void camTeardown(CamDevice& s)
{
    std::lock_guard<std::recursive_mutex> lock(s.lock);
    s.requests.clear(); // their memory goes now
    releaseArea(s, s.statusArea, s.statusIsAperture);
    releaseArea(s, s.frameArea, s.frameIsAperture);
}

// Acts on changes of the streaming bit only; writing 3 over 3 starts nothing. With old 0 and value
// 3 on a host without a camera, the bit is cleared again and the guest reads back 1.
int camUpdateControlRegister(CamDevice& s, uint32_t value)
{
    XLOGD("%s: %d: value %u\n", __func__, __LINE__, value);
    const uint32_t old = s.control;
    if (!(old & kControlStreaming) && (value & kControlStreaming)) {
        XLOGI("Camera has started streaming");
        if (camBeginCapture(s, int(s.width.load()), int(s.height.load()), kFramesPerSecond) != 0)
            value &= ~kControlStreaming; // the guest reads streaming off: no camera
    } else if ((old & kControlStreaming) && !(value & kControlStreaming)) {
        XLOGI("Camera has stopped streaming");
        camEndCapture(s);
    }
    s.control = value;
    return 0;
}

// The line is a level, not a pulse: with control 3 and status 1 it stays at 1 until the guest
// clears the status bit. Control 2 with status 1 gives 0.
void camUpdateInterrupt(CamDevice& s)
{
    const int level = (s.control & kControlInterruptEnable) && (s.status & kStatusFrameDone) ? 1 : 0;
    if (s.machine)
        s.machine->setIrq(uint64_t(s.deviceIndex), level);
}

int camEnqueueBufferBySlot(CamDevice& s, int slot)
{
    XLOGD("%s -> %d", __func__, slot);
    if (slot < 0 || slot >= int(kSlotCount)) {
        XLOGE("Invalid capture buffer slot %d", slot);
        return -1;
    }
    // With streaming off the slot is accepted but not queued, and its status word stays as it was.
    if (!(s.control & kControlStreaming))
        return 0;
    std::lock_guard<std::recursive_mutex> lock(s.lock);
    if (!s.statusArea || !s.frameArea) {
        XLOGE("%s: slot %d: the status and frame areas are not mapped", __func__, slot);
        return -1;
    }
    uint32_t* word = statusWord(s, slot);
    // Cleared before the request is queued, so a 1 left from an earlier frame cannot be taken for
    // the new one.
    __atomic_store_n(word, 0u, __ATOMIC_RELEASE);
    XLOGD("Enqueue buffer for slot %d", slot);
    // Slot 2 starts at 2 * 614400 = 1228800 bytes into the frame area. A slot handed over twice is
    // queued twice.
    s.requests.push_back(
        { static_cast<uint8_t*>(s.frameArea) + uint64_t(kSlotSize) * slot, kSlotSize, word, slot });
    return 0;
}

int camBeginCapture(CamDevice& device, int width, int height, int framesPerSecond)
{
    XLOGD("%s called with width %d height %d", __func__, width, height);
    // Asked on the calling thread, which cameraCount allows, so that a missing camera can be
    // reported to the guest at once.
    if (camSource().cameraCount() == 0)
        return -1;
    // A slot holds 640 x 480: larger sizes are asked of the camera as that.
    const int w = std::clamp(width, 0, int(kMaxWidth));
    const int h = std::clamp(height, 0, int(kMaxHeight));
    postToGui([&device, w, h, framesPerSecond] { camOpenCamera(device, w, h, framesPerSecond); });
    return 0;
}

void camEndCapture(CamDevice& device)
{
    XLOGD("%s called", __func__);
    postToGui([&device] { camCloseCamera(device); });
}

// Opens and configures the camera, then starts the timer. The lock is recursive because
// camStartCamera takes it again while it is held here.
void camOpenCamera(CamDevice& s, int width, int height, int framesPerSecond)
{
    std::lock_guard<std::recursive_mutex> lock(s.lock);
    if (s.camera)
        return; // already open: streaming went off and on before the close ran
    s.camera = camSource().openDefault();
    bool ok = s.camera != nullptr;
    if (ok) {
        // The callbacks are set before the camera starts, so errors during start-up already reach
        // the log.
        s.camera->onCameraError
            = [](const QString& error) { XLOGE("Camera Error %s", error.toUtf8().constData()); };
        s.camera->onCaptureError = [](const QString& error) {
            XLOGE("Image capture failed error %s", error.toUtf8().constData());
        };
        s.camera->onImage = [&s](int id, const CamFrame& frame) { camOnImageAvailable(s, id, frame); };
        // The order is fixed: selecting still capture creates the object that the
        // capture-to-buffer step works on, and the camera is started only after both.
        if (!s.camera->selectStillCapture()) {
            XLOGE("Capture Mode is not supported!");
            ok = false;
        } else if (!s.camera->selectCaptureToBuffer()) {
            XLOGE("Camera captureToBuffer is not supported!");
            ok = false;
        } else if (camStartCamera(s, width, height, framesPerSecond) != 0) {
            ok = false;
        }
    }
    if (!ok) {
        s.camera.reset();
        return;
    }
    s.timer = std::make_unique<QTimer>();
    // The timer is made on the GUI thread and so fires there. The connection ends when the timer
    // is deleted.
    QObject::connect(s.timer.get(), &QTimer::timeout, [&s] { camCaptureTick(s); });
    // 1000 / 30 gives 33 ms, slightly more than 30 ticks a second. The lower bound of 1 prevents a
    // division by zero.
    s.timer->start(1000 / std::max(1, framesPerSecond));
    s.capturing = true;
}

int camStartCamera(CamDevice& s, int width, int height, int framesPerSecond)
{
    std::lock_guard<std::recursive_mutex> lock(s.lock);
    // The camera is started before its settings are queried, because Qt lists viewfinder settings
    // only for a loaded camera.
    s.camera->start();
    const QSize resolution(width, height);
    std::vector<CamCamera::ViewfinderSetting> settings = s.camera->viewfinderSettings(resolution);
    if (settings.empty()) {
        XLOGE("No supported camera settings available for fps %d, resolution %d x %d", framesPerSecond, width,
            height);
        settings = s.camera->viewfinderSettings(resolution);
        if (settings.empty()) {
            XLOGE("No camera viewfinder supports resolution of 640*480!");
        } else {
            XLOGI("Supported view finder settings with resolution of 640*480 ->");
            for (const auto& setting : settings)
                XLOGI("Max frame rate: %d, Min frame rate: %d, Pixel format: %d", int(setting.maxFrameRate),
                    int(setting.minFrameRate), setting.pixelFormat);
        }
        return -1;
    }
    // The first setting listed wins; frame rates are not compared with the requested one.
    const CamCamera::ViewfinderSetting& chosen = settings.front();
    XLOGI("Selected camera Setting: Max frame rate %d, Min frame rate %d, Pixel format %d",
        int(chosen.maxFrameRate), int(chosen.minFrameRate), chosen.pixelFormat);
    s.viewfinderPixelFormat = chosen.pixelFormat;
    s.camera->applyViewfinderSetting(chosen, resolution);
    return 0;
}

void camCaptureTick(CamDevice& s)
{
    std::lock_guard<std::recursive_mutex> lock(s.lock);
    if (s.camera)
        s.camera->capture();
}

void camOnImageAvailable(CamDevice& s, int id, const CamFrame& frame)
{
    std::lock_guard<std::recursive_mutex> lock(s.lock);
    // Drops images that arrive before the open has finished.
    if (!s.capturing)
        return;
    XLOGD("%s: frame height %d width %d format %d", __func__, frame.height, frame.width, frame.pixelFormat);
    // The converter reads 4 bytes per pixel with blue first, so any other layout would be misread.
    if (frame.pixelFormat != CAM_FORMAT_ARGB32 && frame.pixelFormat != CAM_FORMAT_RGB32) {
        XLOGE("Unsupported camera format %d, stopping camera", frame.pixelFormat);
        camStopCamera(s);
        return;
    }
    if (s.requests.empty())
        return; // no slot handed over: the frame is dropped
    // Copied, because pop_front destroys the queue's element.
    const CamRequest request = s.requests.front();
    s.requests.pop_front();
    // A frame that cannot be read still uses up its request.
    if (!convertInto(s, request, frame))
        XLOGW("%s: frame %d could not be read; slot %d stays empty", __func__, id, request.slot);
}

// Stops the timer and camera but keeps the objects. camOnImageAvailable calls this from inside the
// camera's own onImage, so deleting the camera here would destroy the callback that is running.
// capturing stays true, which lets camCloseCamera clean up later.
void camStopCamera(CamDevice& s)
{
    std::lock_guard<std::recursive_mutex> lock(s.lock);
    XLOGD("%s called", __func__);
    if (s.timer)
        s.timer->stop();
    if (s.camera)
        s.camera->stop();
}

void camCloseCamera(CamDevice& s)
{
    std::lock_guard<std::recursive_mutex> lock(s.lock);
    // A failed open has already deleted its camera, so there is nothing to do then.
    if (!s.capturing)
        return;
    s.timer.reset();
    s.camera.reset();
    s.capturing = false;
}
