// The guest's camera driver and the "frame" command.
#include "drivers/GuestCam.h"
#include "GuestWait.h"
#include "drivers/GuestDeviceArea.h"

#include <zlib.h>

#include <chrono>
#include <sstream>

#include "cam/CamLayout.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

// Drives the camera through its registers and two shared areas, one of status words and one of
// frame slots. Control starts in probe(), which finds both areas; after that streaming is switched
// on, slots are handed over by number, and the interrupt handler moves finished slots from
// pending_ to completed_, where waiters see them through cv_. mutex_ guards both lists and is not
// held during register access. The "frame" command runs the whole sequence once and reports a
// checksum of the slot.
XLOG_MODULE(XLOG_MOD_VMMGR);

namespace
{

using namespace cam_layout;

// How long the "frame" command waits for the host's frame before it calls the camera stuck.
constexpr std::chrono::milliseconds kFrameWait = std::chrono::seconds(30);

} // namespace

void GuestCamDriver::attach(GuestSim& sim)
{
    sim_ = &sim;
    device_ = sim.findDevice(kVendorId, kDeviceId);
    pending_.assign(kSlotCount, false);
    if (!device_)
        return;
    sim.setIrqHandler(device_->index, [this] { onInterrupt(); });
    sim.addCommand("frame", [this](GuestSim&, const std::string& args) { return frameCommand(args); });
}

void GuestCamDriver::boot(GuestSim& sim)
{
    if (device_ && probe() != 0)
        sim.consoleWrite("wyrcamera: probe failed\n");
}

int GuestCamDriver::probe()
{
    const GuestSimBar* statusBar = nullptr;
    const GuestSimBar* frameBar = nullptr;
    if (!guestFindMemoryBar(*sim_, *device_, 1, kStatusAreaSize, true, "wyrcamera", &statusBar)
        || !guestFindMemoryBar(*sim_, *device_, 2, kFrameAreaSize, true, "wyrcamera", &frameBar))
        return XERR_PROTO;
    // A null BAR after a successful lookup means the bus announces none, so the area is taken from
    // guest RAM and its address given to the device instead.
    status_ = statusBar && statusBar->host
        ? statusBar->host
        : guestGiveArea(*sim_, *device_, kStatusAreaSize, kRegStatusAddress);
    frames_ = frameBar && frameBar->host ? frameBar->host
                                         : guestGiveArea(*sim_, *device_, kFrameAreaSize, kRegFrameAddress);
    return status_ && frames_ ? 0 : XERR_IO;
}

uint32_t GuestCamDriver::readRegister(int64_t offset)
{
    uint64_t value = 0;
    sim_->mmioRead(*device_, offset, &value, 4);
    return uint32_t(value);
}

int GuestCamDriver::startStreaming(uint32_t width, uint32_t height)
{
    {
        // Emptied before streaming goes on: waitForFrames() counts from the start of the list, so
        // a slot left from an earlier run would end the wait at once.
        std::lock_guard<std::mutex> lock(mutex_);
        completed_.clear();
        pending_.assign(kSlotCount, false);
    }
    sim_->mmioWrite(*device_, kRegWidth, width, 4);
    sim_->mmioWrite(*device_, kRegHeight, height, 4);
    sim_->mmioWrite(*device_, kRegControl, kControlInterruptEnable | kControlStreaming, 4);
    return readRegister(kRegControl) & kControlStreaming ? 0 : XERR_NODEV;
}

int GuestCamDriver::stopStreaming()
{
    return sim_->mmioWrite(*device_, kRegControl, 0, 4);
}

int GuestCamDriver::enqueue(int32_t slot)
{
    {
        // Marked pending before the register write, because the host may complete the slot as soon
        // as it has the number, and the handler passes over slots that are not pending. A number
        // out of range still reaches the device but is not tracked.
        std::lock_guard<std::mutex> lock(mutex_);
        if (slot >= 0 && slot < int(kSlotCount))
            pending_[size_t(slot)] = true;
    }
    return sim_->mmioWrite(*device_, kRegEnqueue, uint32_t(slot), 4);
}

// A completed frame: the guest writes 0 to the status register (the line goes low), then takes
// every slot handed over whose status word reads 1. A frame completed after that raises the
// line again.
void GuestCamDriver::onInterrupt()
{
    if (!(readRegister(kRegStatus) & kStatusFrameDone))
        sim_->violation("wyrcamera: interrupt without a completed frame");
    if (sim_->acknowledgeInterrupts.load())
        sim_->mmioWrite(*device_, kRegStatus, 0, 4);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (int slot = 0; slot < int(kSlotCount); ++slot) {
            // A status word may go on reading 1 after its frame was taken; the pending flag keeps
            // that slot from being listed twice.
            if (pending_[size_t(slot)] && statusWord(slot) == 1) {
                pending_[size_t(slot)] = false;
                completed_.push_back(slot);
            }
        }
    }
    cv_.notify_all();
}

bool GuestCamDriver::waitForFrames(size_t count, int limitMs)
{
    std::unique_lock<std::mutex> lock(mutex_);
    return cv_.wait_for(lock, std::chrono::milliseconds(limitMs), [&] { return completed_.size() >= count; });
}

std::vector<int> GuestCamDriver::completed() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return completed_;
}

const uint8_t* GuestCamDriver::frame(int slot) const
{
    // The slot is not checked here: callers pass 0 to kSlotCount - 1.
    return frames_ ? frames_ + uint64_t(kSlotSize) * uint32_t(slot) : nullptr;
}

uint32_t GuestCamDriver::statusWord(int slot) const
{
    return status_ ? guestLoadWord(status_ + 4 * slot) : 0;
}

GuestSimReply GuestCamDriver::frameCommand(const std::string& args)
{
    if (!frames_)
        return { false, "no camera device" };
    std::istringstream in(args);
    int slot = 0;
    // An empty argument selects slot 0; otherwise the text must begin with a number in range.
    if (!args.empty() && (!(in >> slot) || slot < 0 || slot >= int(kSlotCount)))
        return { false, "usage: frame [SLOT] (0 to 3)" };
    if (startStreaming(kMaxWidth, kMaxHeight) != 0) {
        // Also takes back the interrupt enable bit that startStreaming() wrote together with the
        // streaming bit.
        stopStreaming();
        return { false, "the camera is not available" };
    }
    enqueue(slot);
    const std::chrono::milliseconds limit = guestWaitLimit(kFrameWait);
    // Waiting for one frame is enough, since startStreaming() emptied the list and a single slot
    // was handed over.
    const bool done = waitForFrames(1, int(limit.count()));
    stopStreaming();
    if (!done)
        return { false, xstrFmt("no frame within {} seconds", limit.count() / 1000) };
    const uint8_t* bytes = frame(slot);
    const uLong crc = crc32(crc32(0, nullptr, 0), bytes, kSlotSize);
    return { true,
        xstrFmt("frame {}x{} in slot {}, crc32 {}, first YUYV {} {} {} {}", kMaxWidth, kMaxHeight, slot, crc,
            int(bytes[0]), int(bytes[1]), int(bytes[2]), int(bytes[3])) };
}
