// The guest's sound driver: commands through the doorbell, periods through the rings, and the
// playback and capture interrupts with their period counters.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "GuestSim.h"
#include "aud/AudLayout.h"

class GuestAudDriver : public GuestSimPlugin
{
public:
    // 48 kHz, 16 bits, 2 channels in four periods of 1024 frames.
    static aud_layout::PcmConfig defaultConfig();
    // The same in sixteen periods: the guest may fall behind by more than a period or two
    // before the host fills a period it has not read yet.
    static aud_layout::PcmConfig recordConfig();

    struct Result {
        uint32_t periods = 0; // periods written (playback) or read (capture)
        uint32_t counter = 0; // the host's period counter at the end
        uint64_t interrupts = 0; // interrupts of the direction's cause
    };

    std::string name() const override { return "wyraudio"; }
    void attach(GuestSim& sim) override;
    void boot(GuestSim& sim) override;

    // Finds the shared area (mapped BAR, else an aperture through register 0x20). 0 or XERR.
    int probe();
    // Writes a command record and rings the doorbell.
    int command(uint32_t code, const void* params, uint32_t length);
    // Raw command record with any length word (tests of hostile guests).
    int rawCommand(uint32_t code, uint32_t length, const void* params, uint32_t paramBytes);
    // Plays periods periods of a 440 Hz tone: init, config, start, the periods as the host
    // returns them, stop. 0, or 110 when the host stopped returning periods.
    int play(const aud_layout::PcmConfig& config, uint32_t periods, Result* result);
    // Records periods periods: init, config, start, read each period the host filled, stop.
    // 75 (XERR_OVERFLOW) when the guest fell so far behind that the host refilled a period
    // before it was read.
    int record(
        const aud_layout::PcmConfig& config, uint32_t periods, std::vector<uint8_t>* bytes, Result* result);

    uint8_t* shared() const { return shared_; }
    uint32_t counter(uint32_t offset) const;
    uint64_t interrupts(uint32_t cause) const;
    // Blocks until the count of interrupts of cause exceeds seen, at most limitMs.
    bool waitForInterrupt(uint32_t cause, uint64_t seen, int limitMs);

private:
    void onInterrupt();
    GuestSimReply toneCommand(const std::string& args);
    GuestSimReply recordCommand(const std::string& args);

    GuestSim* sim_ = nullptr;
    const GuestSimDevice* device_ = nullptr;
    uint8_t* shared_ = nullptr;
    mutable std::mutex mutex_;
    std::condition_variable cv_;
    uint64_t playbackInterrupts_ = 0;
    uint64_t captureInterrupts_ = 0;
};
