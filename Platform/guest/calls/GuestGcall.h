// The guest's "gcal" client: keeps a request pending, decodes and records each host message.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "GuestSim.h"

class GuestHcallClient;

// One argument of a host-to-guest message as the guest decoded it.
struct GuestGcallValue {
    enum Kind { I32, Bool, Str } kind = I32;
    int32_t i32 = 0; // also the bool, 0 or 1
    std::string str;
};

struct GuestGcallMessage {
    uint32_t op = 0;
    uint32_t length = 0;
    std::string name;
    std::vector<GuestGcallValue> args;
};

// Decodes one message of a response area of areaSize bytes as a strict driver: a known
// opcode, a length inside the area that its arguments fill exactly, counted texts ending in
// their only NUL, bool slots of 0 or 1 with three zero bytes. False with the reason in why.
bool guestGcallDecode(const uint8_t* area, uint32_t areaSize, GuestGcallMessage* message, std::string* why);
// The message as one JSON object: {"op", "name", "length", "args"}.
std::string guestGcallToJson(const GuestGcallMessage& message);

class GuestGcallClient : public GuestSimPlugin, public GuestVmsgClient
{
public:
    // hcall (may be null: nothing is answered) makes the guest's answers to the messages an
    // Android guest answers: a locale change is confirmed with call 30, status 0; a screenshot
    // is saved as a PNG in the shared folder (GuestSimOptions::sharedFolder) and reported with
    // call 11 and its guest path.
    explicit GuestGcallClient(GuestHcallClient* hcall = nullptr)
        : hcall_(hcall)
    {
    }
    std::string name() const override { return "gcal"; }
    // Adds the control commands "gcalls", "gcalls-clear" and "gcall-wait".
    void attach(GuestSim& sim) override;
    // Connects "gcal" and posts the first request.
    void boot(GuestSim& sim) override;
    void detach(GuestSim& sim) override;
    // A message arrived: decode, record, post the next request.
    void onRequestCompleted(const GuestVmsgChannel& channel, uint32_t status, const uint8_t* response,
        uint32_t responseLength) override;
    bool requestsStayPending() const override { return true; }

    std::vector<GuestGcallMessage> messages() const;
    // Blocks until at least count messages arrived since the last clear; false after the
    // timeout. *total (when given) is how many arrived by then.
    bool waitForMessages(uint64_t count, std::chrono::milliseconds timeout, uint64_t* total = nullptr);
    void clear();

private:
    void postRequest();
    void answer(uint32_t op);
    void answerScreenshot();

    GuestHcallClient* hcall_ = nullptr;
    GuestSim* sim_ = nullptr;
    GuestVmsgChannel channel_;
    std::atomic<bool> connected_ { false };
    mutable std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<GuestGcallMessage> messages_;
    uint64_t total_ = 0;
};
