// The guest's "hcal" client: packs guest-to-host calls the way the guest's driver does.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "GuestSim.h"

// One argument of a guest call. Out areas carry only their size in the request.
struct GuestHcallArg {
    enum Kind { I32, Bool, Str, OutText, OutI32, OutI64 } kind = I32;
    int32_t i32 = 0;
    std::string str;
    uint32_t outSize = 0;

    static GuestHcallArg integer(int32_t v) { return { I32, v, {}, 0 }; }
    static GuestHcallArg boolean(bool v) { return { Bool, v ? 1 : 0, {}, 0 }; }
    static GuestHcallArg text(std::string v) { return { Str, 0, std::move(v), 0 }; }
    static GuestHcallArg out(Kind kind, uint32_t size) { return { kind, 0, {}, size }; }
};

// What came back: the channel status, the result (call 23: its byte) and the out areas as
// the guest read them, in argument order: text areas up to their NUL, number areas.
struct GuestHcallAnswer {
    uint32_t status = 2;
    int32_t result = 0;
    std::vector<std::string> outTexts;
    std::vector<int64_t> outNumbers;
};

class GuestHcallClient : public GuestSimPlugin
{
public:
    std::string name() const override { return "hcal"; }
    // Adds the control commands "hcall", "hcall-raw" and "props".
    void attach(GuestSim& sim) override;
    // Connects both channels, then boots: the property request, the boot progress calls and
    // the launcher on screen.
    void boot(GuestSim& sim) override;

    // Packs and makes call op on channel 0 or 1. 0 and the answer, or an XERR code (not
    // connected, arguments that do not match the call, a request larger than the area).
    int call(GuestSim& sim, unsigned channel, int32_t op, const std::vector<GuestHcallArg>& args,
        GuestHcallAnswer* answer);
    // Sends raw request bytes (hostile-guest tests); the channel status, or -1 when not sent.
    int callRaw(GuestSim& sim, unsigned channel, const std::vector<uint8_t>& request);

private:
    int connect(GuestSim& sim);
    GuestSimReply commandCall(GuestSim& sim, const std::string& args);
    GuestSimReply commandRaw(GuestSim& sim, const std::string& args);
    void checkProps(GuestSim& sim, const GuestHcallAnswer& answer, uint32_t areaSize);
    // The property request on the first channel, as the boot makes it and checks the answer
    // (a violation when it fails); whether it was answered, with the answer's text.
    bool requestProps(GuestSim& sim, std::string* text);

    static constexpr unsigned kChannels = 2;
    std::mutex connectMutex_;
    bool connected_ = false;
    GuestVmsgChannel channels_[kChannels];
    // One request at a time per channel, as the driver's per-channel lock does.
    std::mutex channelMutex_[kChannels];
};
