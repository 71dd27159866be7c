// Test support of the host-to-guest calls: the guest's side of the pending request.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "GuestSim.h"

class SimVmsgMachine;
struct InpService;
struct VmsgDevice;

namespace gcalltest
{

// Plays the guest's driver of "gcal" on a real messaging device over the guest simulator:
// connects the service and posts requests whose response areas the host's messages fill.
class FakeGuest : public GuestVmsgClient
{
public:
    explicit FakeGuest(bool connect = true);
    ~FakeGuest() override;

    // Connects "gcal" (for a guest made without it).
    void connect();

    // Fills the response area with 0xEE and posts a request; the index of the message that
    // completes it.
    size_t post();
    // The response area as the completion of request index left it; while it is not
    // completed, the area as it is now.
    std::vector<uint8_t> area(size_t index);
    // The message at the start of an area, as long as its length field says (waits for its
    // completion; empty when none came).
    std::vector<uint8_t> message(size_t index);
    // Waits (up to the hang bound) until request index is completed.
    bool completed(size_t index);
    // Whether request index is completed now, without waiting.
    bool completedYet(size_t index);
    void disconnect();
    // Ends the guest and frees its RAM, as a power-off does.
    void powerOff();
    GuestSim& sim();
    // The messaging device "gcal" is registered on, and the input service beside it.
    VmsgDevice& device();
    InpService& input();
    // Connects the input service too (its records only count here).
    void connectInput();
    // Waits (up to the hang bound) until count input records arrived.
    bool waitInputRecords(size_t count);

    void onRecord(const GuestVmsgChannel& channel, const uint8_t* record, uint32_t areaSize) override;
    void onRequestCompleted(const GuestVmsgChannel& channel, uint32_t status, const uint8_t* response,
        uint32_t responseLength) override;
    bool requestsStayPending() const override { return true; }

private:
    std::unique_ptr<SimVmsgMachine> machine_;
    GuestVmsgChannel channel_;
    size_t posted_ = 0;
    bool guestGone_ = false;
    size_t records_ = 0;
    std::mutex mutex_;
    std::condition_variable cv_;
    std::vector<std::vector<uint8_t>> completions_;
};

std::vector<uint8_t> fromHex(const std::string& text);

} // namespace gcalltest
