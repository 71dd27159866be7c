// Test support of the host-to-guest calls.
#include "gcall/GcallTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "common/HangBound.h"
#include "gcall/Gcall.h"
#include "vmsg/SimMachine.h"
#include "vmsg/Vmsg.h"
#include "vmsg/VmsgInp.h"

namespace gcalltest
{

// The host side is set up on the device before the guest starts and probes it. With connect false
// the channel stays unopened, so connect() must come before post().
FakeGuest::FakeGuest(bool connect)
{
    machine_ = std::make_unique<SimVmsgMachine>(manualGuest());
    vmsgSetMachine(device(), machine_.get());
    inpOpenChannel(input(), device());
    gcallInit(device());
    vmsgInitRegisteredServices(device());
    machine_->start();
    EXPECT_EQ(sim().vmsgProbe(), 0);
    if (connect)
        this->connect();
}

void FakeGuest::connect()
{
    EXPECT_EQ(sim().vmsgConnect(GCALL_SERVICE_ID, this, &channel_), 0);
}

FakeGuest::~FakeGuest()
{
    // The message after << runs only when the check fails, so front() is not called on an empty
    // list.
    if (machine_ && !guestGone_)
        EXPECT_TRUE(machine_->sim.violations().empty()) << machine_->sim.violations().front();
    // Reset here because the members declared after machine_ would otherwise be destroyed first,
    // and a late callback would use a dead mutex_ or cv_.
    machine_.reset();
}

GuestSim& FakeGuest::sim()
{
    return machine_->sim;
}

VmsgDevice& FakeGuest::device()
{
    return *machine_->vmsg;
}

InpService& FakeGuest::input()
{
    return *machine_->inp;
}

size_t FakeGuest::post()
{
    // Filled before the request goes out, since the host may write its message as soon as it has
    // one.
    std::memset(channel_.response, 0xEE, channel_.responseSize);
    const uint32_t word = 0;
    GuestVmsgResponse response;
    EXPECT_EQ(sim().vmsgRequest(channel_.cid, &word, sizeof word, &response), 0);
    EXPECT_EQ(response.status, 1u);
    return posted_++;
}

void FakeGuest::onRequestCompleted(
    const GuestVmsgChannel& channel, uint32_t status, const uint8_t* response, uint32_t responseLength)
{
    EXPECT_EQ(status, 0u);
    std::lock_guard<std::mutex> lock(mutex_);
    // Keeps a copy of the whole area, because the next post() refills the same buffer.
    completions_.emplace_back(channel.response, channel.response + channel.responseSize);
    cv_.notify_all();
}

bool FakeGuest::completed(size_t index)
{
    std::unique_lock<std::mutex> lock(mutex_);
    // Index 0 needs one completion, index 2 needs three; a completion that came before the call
    // counts too.
    return cv_.wait_for(lock, zqtest::hangBound(), [&] { return completions_.size() > index; });
}

bool FakeGuest::completedYet(size_t index)
{
    std::lock_guard<std::mutex> lock(mutex_);
    return completions_.size() > index;
}

std::vector<uint8_t> FakeGuest::area(size_t index)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (completions_.size() > index)
            return completions_[index];
    }
    return std::vector<uint8_t>(channel_.response, channel_.response + channel_.responseSize);
}

std::vector<uint8_t> FakeGuest::message(size_t index)
{
    if (!completed(index))
        return {};
    std::vector<uint8_t> a = area(index);
    uint32_t length;
    // The length counts from the start of the area: 12 gives 12 bytes, and an untouched 0xEEEEEEEE
    // is cut to the area's size.
    memcpy(&length, a.data() + 4, 4);
    return { a.begin(), a.begin() + std::min<size_t>(length, a.size()) };
}

void FakeGuest::disconnect()
{
    EXPECT_EQ(sim().vmsgDisconnect(channel_.cid), 0);
}

void FakeGuest::powerOff()
{
    machine_->destroyGuest();
    guestGone_ = true;
}

void FakeGuest::connectInput()
{
    GuestVmsgChannel input;
    EXPECT_EQ(sim().vmsgConnect(0x00706E69, this, &input), 0);
}

void FakeGuest::onRecord(const GuestVmsgChannel&, const uint8_t*, uint32_t)
{
    std::lock_guard<std::mutex> lock(mutex_);
    ++records_;
    cv_.notify_all();
}

bool FakeGuest::waitInputRecords(size_t count)
{
    std::unique_lock<std::mutex> lock(mutex_);
    // Counts records since construction, not since the last wait.
    return cv_.wait_for(lock, zqtest::hangBound(), [&] { return records_ >= count; });
}

std::vector<uint8_t> fromHex(const std::string& text)
{
    std::vector<uint8_t> bytes;
    std::istringstream words(text);
    std::string word;
    // "0a ff" gives 10 and 255; a word that is not hex makes stoul throw.
    while (words >> word)
        bytes.push_back(static_cast<uint8_t>(std::stoul(word, nullptr, 16)));
    return bytes;
}

} // namespace gcalltest
