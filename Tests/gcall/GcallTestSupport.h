// Test support of the host-to-guest calls: the guest's side of the pending request.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gcalltest {

// Plays the guest's driver without a device: connects the service and posts requests whose
// response areas the encoders write into. Completing them reaches no device (the messaging
// device has no channels in these tests), which is fine for what the guest area receives.
class FakeGuest {
public:
    static constexpr int32_t kCid = 3;
    explicit FakeGuest(bool connect = true);
    // Posts a request with a fresh area filled with 0xEE (it never moves); the area's index.
    size_t post();
    const std::vector<uint8_t>& area(size_t index) const { return areas_.at(index); }
    // The message at the start of an area, as long as its length field says.
    std::vector<uint8_t> message(size_t index) const;

private:
    std::vector<std::vector<uint8_t>> areas_;
};

std::vector<uint8_t> fromHex(const std::string& text);

} // namespace gcalltest
