// The guest's sound driver and the "tone" and "record" commands.
#include "drivers/GuestAud.h"
#include "GuestWait.h"
#include "drivers/GuestDeviceArea.h"

#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <sstream>

#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

// Plays and records sound through an area shared with the host, which holds a command record, a
// cause word, two period counters and two rings of periods. Commands are written to the record and
// announced by a doorbell write. play() and record() compare their own period count with the
// host's counter to decide whether to move another period or to wait, and onInterrupt() counts
// interrupts by cause and wakes them. probe() must have set shared_ before commands or streams can
// work; until then they are refused.
XLOG_MODULE(XLOG_MOD_VMMGR);

namespace
{

using namespace aud_layout;

// How long the guest waits for the host to return a period before it calls the device stuck.
constexpr std::chrono::milliseconds kPeriodWait = std::chrono::seconds(30);
constexpr uint32_t kMaxCommandMs = 60000;

// Rounds up to whole periods, at least one. At 48000 Hz with two 16-bit channels a millisecond is
// 192 bytes, so 1000 ms is 192000 bytes, or 47 periods of 4096. periodSize must not be zero.
uint32_t periodsFor(const PcmConfig& config, uint32_t milliseconds)
{
    const uint64_t bytesPerMs = uint64_t(config.rate) * config.channels * (config.bits / 8) / 1000;
    return uint32_t(
        std::max<uint64_t>(1, (bytesPerMs * milliseconds + config.periodSize - 1) / config.periodSize));
}

// The duration argument of a command, in milliseconds.
bool durationArg(const std::string& args, uint32_t fallback, uint32_t* ms)
{
    std::istringstream in(args);
    long long value = fallback;
    if (!args.empty() && !(in >> value))
        return false;
    // The value is parsed as a long long, so negative and oversized numbers arrive here intact and
    // are refused before the narrowing.
    if (value < 1 || value > kMaxCommandMs)
        return false;
    *ms = uint32_t(value);
    return true;
}

// At least 1, because callers divide by it.
uint32_t frameSize(const PcmConfig& config)
{
    return std::max<uint32_t>(1, config.channels * (config.bits / 8));
}

// One period of a 440 Hz sine at a fifth of full scale (16-bit samples; other widths get
// silence), continuing from frame firstFrame so periods join without a click.
void writeTone(const PcmConfig& config, uint8_t* period, uint64_t firstFrame)
{
    std::memset(period, 0, config.periodSize);
    if (config.bits != 16 || config.rate == 0)
        return;
    const uint32_t frames = config.periodSize / frameSize(config);
    for (uint32_t f = 0; f < frames; ++f) {
        // Wrapping the frame number at one second keeps t small, and does not break the wave
        // because 440 whole cycles fit in a second.
        const double t = double((firstFrame + f) % config.rate) / config.rate;
        const int16_t sample = int16_t(std::lround(std::sin(2 * 3.14159265358979 * 440 * t) * 6553));
        for (uint32_t c = 0; c < config.channels; ++c)
            std::memcpy(period + (uint64_t(f) * config.channels + c) * 2, &sample, 2);
    }
}

} // namespace

PcmConfig GuestAudDriver::defaultConfig()
{
    return PcmConfig { 48000, 16, 2, 4 * 0x1000, 0x1000, 4, 4 };
}

PcmConfig GuestAudDriver::recordConfig()
{
    // record() tolerates two periods fewer than the ring holds: 14 unread periods with these 16.
    PcmConfig config = defaultConfig();
    config.bufferSize = 16 * config.periodSize;
    return config;
}

void GuestAudDriver::attach(GuestSim& sim)
{
    sim_ = &sim;
    // Without the device no handler or command is registered, and boot() skips the probe.
    device_ = sim.findDevice(kVendorId, kDeviceId);
    if (!device_)
        return;
    sim.setIrqHandler(device_->index, [this] { onInterrupt(); });
    sim.addCommand("tone", [this](GuestSim&, const std::string& args) { return toneCommand(args); });
    sim.addCommand("record", [this](GuestSim&, const std::string& args) { return recordCommand(args); });
}

void GuestAudDriver::boot(GuestSim& sim)
{
    if (device_ && probe() != 0)
        sim.consoleWrite("wyraudio: probe failed\n");
}

int GuestAudDriver::probe()
{
    const GuestSimBar* bar = nullptr;
    if (!guestFindMemoryBar(*sim_, *device_, 1, kSharedSize, true, "wyraudio", &bar))
        return XERR_PROTO;
    // Uses the device's own memory when it is mapped, otherwise an area from guestGiveArea. A null
    // shared_ marks the driver as unusable for the other methods.
    shared_ = bar && bar->host ? bar->host : guestGiveArea(*sim_, *device_, kSharedSize, kRegSharedAddress);
    return shared_ ? 0 : XERR_IO;
}

void GuestAudDriver::onInterrupt()
{
    // Read before the acknowledgement, so nothing the host does after that write can change the
    // cause counted here.
    const uint32_t cause = guestLoadWord(shared_ + kCauseOffset);
    if (sim_->acknowledgeInterrupts.load())
        sim_->mmioWrite(*device_, kRegInterruptAck, 0, 4);
    {
        // The counts change under the mutex that waiters hold while testing them, so a wake-up
        // cannot fall between the test and the sleep.
        std::lock_guard<std::mutex> lock(mutex_);
        if (cause == kCausePlayback)
            ++playbackInterrupts_;
        else if (cause == kCauseCapture)
            ++captureInterrupts_;
        else
            sim_->violation(xstrFmt("wyraudio: interrupt cause {}", cause));
    }
    cv_.notify_all();
}

// length is what the host is told and paramBytes is what is copied; command() passes the same
// value for both, but a caller here may let them differ. The record must be complete before the
// doorbell write.
int GuestAudDriver::rawCommand(uint32_t code, uint32_t length, const void* params, uint32_t paramBytes)
{
    if (!shared_ || paramBytes > kCommandBlockSize)
        return XERR_INVAL;
    uint8_t* record = shared_ + kCommandOffset;
    guestStoreWord(record, code);
    guestStoreWord(record + 4, 0);
    guestStoreWord(record + 8, length);
    if (paramBytes)
        std::memcpy(record + kCommandHeaderSize, params, paramBytes);
    // The host copies the record before the write returns: the area is free again after it.
    return sim_->mmioWrite(*device_, kRegDoorbell, 1, 4);
}

int GuestAudDriver::command(uint32_t code, const void* params, uint32_t length)
{
    return rawCommand(code, length, params, length);
}

uint32_t GuestAudDriver::counter(uint32_t offset) const
{
    return shared_ ? guestLoadWord(shared_ + offset) : 0;
}

uint64_t GuestAudDriver::interrupts(uint32_t cause) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return cause == kCausePlayback ? playbackInterrupts_ : captureInterrupts_;
}

// Returns at once if the count has already passed seen, and false if it has not within the limit.
bool GuestAudDriver::waitForInterrupt(uint32_t cause, uint64_t seen, int limitMs)
{
    std::unique_lock<std::mutex> lock(mutex_);
    return cv_.wait_for(lock, std::chrono::milliseconds(limitMs),
        [&] { return (cause == kCausePlayback ? playbackInterrupts_ : captureInterrupts_) > seen; });
}

int GuestAudDriver::play(const PcmConfig& config, uint32_t periods, Result* result)
{
    if (!shared_)
        return XERR_NODEV;
    const uint32_t slots = config.bufferSize / config.periodSize;
    const uint64_t interruptsBefore = interrupts(kCausePlayback);
    // The host clears the counter when it runs the commands, later: clearing it first means
    // a count left by an earlier stream is never taken for this one's.
    guestStoreWord(shared_ + kPlaybackCounterOffset, 0);
    command(kCmdPlaybackInit, nullptr, 0);
    command(kCmdPlaybackConfig, &config, sizeof config);
    command(kCmdPlaybackStart, nullptr, 0);
    uint32_t written = 0;
    int err = 0;
    // Runs until all periods are written and the host has counted them all as played, so the stop
    // command does not cut off the tail.
    while (err == 0 && (written < periods || counter(kPlaybackCounterOffset) < periods)) {
        const uint32_t played = counter(kPlaybackCounterOffset);
        // A slot is free while fewer than slots periods are outstanding. With 4 slots, periods 0
        // to 3 go out at once; period 4 waits until the counter reaches 1 and then reuses slot 0.
        if (written < periods && written - played < slots) {
            writeTone(config, shared_ + kPlaybackRingOffset + uint64_t(written % slots) * config.periodSize,
                uint64_t(written) * (config.periodSize / frameSize(config)));
            const uint32_t params[2] = { config.periodSize, 0 };
            command(kCmdPlaybackStream, params, sizeof params);
            ++written;
            continue;
        }
        // A timeout alone is not an error: the interrupt may have been counted before the wait
        // began. The device is taken as stuck when the counter has not moved either.
        if (!waitForInterrupt(
                kCausePlayback, interrupts(kCausePlayback), int(guestWaitLimit(kPeriodWait).count()))
            && counter(kPlaybackCounterOffset) == played)
            err = XERR_TIMEDOUT;
    }
    // Sent after a timeout as well, and the result is filled in either way.
    command(kCmdPlaybackStop, nullptr, 0);
    if (result)
        *result = { written, counter(kPlaybackCounterOffset), interrupts(kCausePlayback) - interruptsBefore };
    return err;
}

// bytes must not be null. It is emptied first, and after an error it holds the periods copied
// until then.
int GuestAudDriver::record(
    const PcmConfig& config, uint32_t periods, std::vector<uint8_t>* bytes, Result* result)
{
    if (!shared_)
        return XERR_NODEV;
    const uint32_t slots = config.bufferSize / config.periodSize;
    const uint64_t interruptsBefore = interrupts(kCauseCapture);
    bytes->clear();
    guestStoreWord(shared_ + kCaptureCounterOffset, 0);
    command(kCmdCaptureInit, nullptr, 0);
    command(kCmdCaptureConfig, &config, sizeof config);
    command(kCmdCaptureStart, nullptr, 0);
    uint32_t read = 0;
    int err = 0;
    while (err == 0 && read < periods) {
        const uint32_t filled = counter(kCaptureCounterOffset);
        // Two periods are in flight: one more than slots - 2 filled and unread is overwritten.
        if (filled - read > slots - 2) {
            err = XERR_OVERFLOW;
            break;
        }
        // Copies one period, then reloads the counter, so the overrun check above runs again
        // before the next copy.
        if (read < filled) {
            const uint8_t* period = shared_ + kCaptureRingOffset + uint64_t(read % slots) * config.periodSize;
            bytes->insert(bytes->end(), period, period + config.periodSize);
            ++read;
            continue;
        }
        if (!waitForInterrupt(
                kCauseCapture, interrupts(kCauseCapture), int(guestWaitLimit(kPeriodWait).count()))
            && counter(kCaptureCounterOffset) == filled)
            err = XERR_TIMEDOUT;
    }
    command(kCmdCaptureStop, nullptr, 0);
    if (result)
        *result = { read, counter(kCaptureCounterOffset), interrupts(kCauseCapture) - interruptsBefore };
    return err;
}

GuestSimReply GuestAudDriver::toneCommand(const std::string& args)
{
    uint32_t ms = 0;
    if (!shared_)
        return { false, "no sound device" };
    if (!durationArg(args, 1000, &ms))
        return { false, "usage: tone [MS] (1 to 60000)" };
    const PcmConfig config = defaultConfig();
    Result r;
    const int err = play(config, periodsFor(config, ms), &r);
    const std::string text
        = xstrFmt("played {} periods, counter {}, {} interrupts", r.periods, r.counter, r.interrupts);
    return { err == 0, err == 0 ? text : xstrFmt("{} (err {})", text, err) };
}

GuestSimReply GuestAudDriver::recordCommand(const std::string& args)
{
    uint32_t ms = 0;
    if (!shared_)
        return { false, "no sound device" };
    if (!durationArg(args, 100, &ms))
        return { false, "usage: record [MS] (1 to 60000)" };
    const PcmConfig config = recordConfig();
    std::vector<uint8_t> bytes;
    Result r;
    const int err = record(config, periodsFor(config, ms), &bytes, &r);
    const uLong crc = crc32(crc32(0, nullptr, 0), bytes.data(), uInt(bytes.size()));
    std::string first;
    // Shows up to eight samples, low byte first: 0x34, 0x12 gives 4660. The i + 1 test keeps an
    // odd last byte from being paired beyond the end.
    for (size_t i = 0; i + 1 < bytes.size() && i < 16; i += 2)
        first += xstrFmt(" {}", int16_t(bytes[i] | bytes[i + 1] << 8));
    const std::string text
        = xstrFmt("recorded {} bytes in {} periods, {} interrupts, crc32 {}, first samples{}", bytes.size(),
            r.periods, r.interrupts, crc, first);
    return { err == 0, err == 0 ? text : xstrFmt("{} (err {})", text, err) };
}
