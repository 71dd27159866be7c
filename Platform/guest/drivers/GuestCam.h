// The guest's camera driver: capture size, streaming, slots handed to the host and the frames
// it completes, in the order they complete.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "GuestSim.h"

class GuestCamDriver : public GuestSimPlugin
{
public:
    std::string name() const override { return "wyrcamera"; }
    void attach(GuestSim& sim) override;
    void boot(GuestSim& sim) override;

    // Finds the status and frame areas (mapped BARs, else apertures through 0x28 and 0x30).
    int probe();
    // Sets the capture size and turns streaming (with interrupts) on: 0, or 19 (XERR_NODEV)
    // when the control register reads streaming off afterwards (the host has no camera).
    int startStreaming(uint32_t width, uint32_t height);
    int stopStreaming();
    int enqueue(int32_t slot);
    // Waits (bounded) until count slots completed in total; false on timeout.
    bool waitForFrames(size_t count, int limitMs);
    // The slots in the order their frames completed.
    std::vector<int> completed() const;
    const uint8_t* frame(int slot) const;
    uint32_t statusWord(int slot) const;
    uint32_t readRegister(int64_t offset);

private:
    void onInterrupt();
    GuestSimReply frameCommand(const std::string& args);

    GuestSim* sim_ = nullptr;
    const GuestSimDevice* device_ = nullptr;
    uint8_t* status_ = nullptr;
    uint8_t* frames_ = nullptr;
    mutable std::mutex mutex_;
    std::condition_variable cv_;
    std::vector<bool> pending_; // handed over, not completed yet
    std::vector<int> completed_;
};
