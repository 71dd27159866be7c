// Test support of the host-to-guest calls.
#include "gcall/GcallTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "gcall/Gcall.h"

namespace gcalltest {

FakeGuest::FakeGuest(bool connect)
{
    gcallInit();
    if (connect)
        gcallOnChannelConnect(kCid);
}

size_t FakeGuest::post()
{
    areas_.emplace_back(GCALL_RESPONSE_SIZE, 0xEE);
    uint8_t request[4] = {};
    uint32_t responseLength = 0;
    EXPECT_EQ(gcallOnGuestBuffer(kCid, request, sizeof request, areas_.back().data(), &responseLength), 1);
    return areas_.size() - 1;
}

std::vector<uint8_t> FakeGuest::message(size_t index) const
{
    const std::vector<uint8_t>& a = areas_.at(index);
    uint32_t length;
    memcpy(&length, a.data() + 4, 4);
    return {a.begin(), a.begin() + std::min<size_t>(length, a.size())};
}

std::vector<uint8_t> fromHex(const std::string& text)
{
    std::vector<uint8_t> bytes;
    std::istringstream words(text);
    std::string word;
    while (words >> word)
        bytes.push_back(static_cast<uint8_t>(std::stoul(word, nullptr, 16)));
    return bytes;
}

} // namespace gcalltest
