// The hand-over of the guest's pending request: one message per request, bounded waits.
#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "gcall/Gcall.h"
#include "gcall/GcallTestSupport.h"
#include "xpl/Xerr.h"

using namespace gcalltest;
using namespace std::chrono_literals;

TEST(GcallBuffer, ASecondMessageWaitsForTheGuestsNextRequest)
{
    FakeGuest guest;
    size_t first = guest.post();
    gcallSetMaxFpsRpc(30);
    std::future<int> second = std::async(std::launch::async, [] { return gcallSetMaxFpsRpc(60); });
    EXPECT_EQ(second.wait_for(200ms), std::future_status::timeout);
    size_t next = guest.post();
    ASSERT_EQ(second.wait_for(2s), std::future_status::ready);
    EXPECT_EQ(guest.message(first), (std::vector<uint8_t>{0xED, 0x03, 0, 0, 12, 0, 0, 0, 30, 0, 0, 0}));
    EXPECT_EQ(guest.message(next), (std::vector<uint8_t>{0xED, 0x03, 0, 0, 12, 0, 0, 0, 60, 0, 0, 0}));
}

TEST(GcallBuffer, WithoutAGuestRequestTheSenderGivesUp)
{
    {
        FakeGuest notConnected(false);
        EXPECT_EQ(gcallTakeScreenshotRpc(), XERR_NOTCONN);
    }
    FakeGuest guest;
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(gcallTakeScreenshotRpc(), XERR_TIMEDOUT);
    auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, std::chrono::milliseconds(GCALL_BUFFER_WAIT_MS));
    EXPECT_LT(waited, std::chrono::milliseconds(GCALL_BUFFER_WAIT_MS + 2000));
}

TEST(GcallBuffer, AReconnectVoidsTheEarlierRequest)
{
    FakeGuest guest;
    guest.post();
    gcallOnChannelConnect(FakeGuest::kCid);
    size_t fresh = guest.post();
    gcallSynchronizeTimeRpc();
    EXPECT_EQ(guest.message(fresh).size(), 8u);
}
