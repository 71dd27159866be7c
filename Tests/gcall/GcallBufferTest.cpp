// The hand-over of the guest's pending request: one message per request, bounded waits, and
// no message once the channel is gone.
#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "common/HangBound.h"
#include "common/LogCapture.h"
#include "gcall/Gcall.h"
#include "gcall/GcallTestSupport.h"
#include "vmsg/Vmsg.h"
#include "vmsg/VmsgInp.h"
#include "xpl/Xerr.h"

using namespace gcalltest;
using namespace std::chrono_literals;
using zqtest::LogCapture;

TEST(GcallBuffer, ASecondMessageWaitsForTheGuestsNextRequest)
{
    FakeGuest guest;
    size_t first = guest.post();
    EXPECT_EQ(gcallSetMaxFpsRpc(30), 0);
    std::future<int> second = std::async(std::launch::async, [] { return gcallSetMaxFpsRpc(60); });
    // A deliberate pause: nothing tells that the sender waits, and one that wrongly does not
    // returns within it.
    EXPECT_EQ(second.wait_for(200ms), std::future_status::timeout);
    size_t next = guest.post();
    EXPECT_EQ(second.get(), 0);
    EXPECT_EQ(guest.message(first), (std::vector<uint8_t> { 0xED, 0x03, 0, 0, 12, 0, 0, 0, 30, 0, 0, 0 }));
    EXPECT_EQ(guest.message(next), (std::vector<uint8_t> { 0xED, 0x03, 0, 0, 12, 0, 0, 0, 60, 0, 0, 0 }));
}

TEST(GcallBuffer, WithoutAGuestRequestSendersGiveUpUntilTheGuestPostsAgain)
{
    {
        FakeGuest notConnected(false);
        EXPECT_EQ(gcallTakeScreenshotRpc(), XERR_NOTCONN);
    }
    FakeGuest guest;
    LogCapture log;
    EXPECT_EQ(gcallTakeScreenshotRpc(), XERR_TIMEDOUT);
    // The guest let one wait run out: the next sender does not wait again, nor log again.
    EXPECT_EQ(gcallSynchronizeTimeRpc(), XERR_TIMEDOUT);
    EXPECT_EQ(log.count("posted no request within"), 1);
    size_t area = guest.post();
    EXPECT_EQ(gcallTakeScreenshotRpc(), 0);
    EXPECT_EQ(guest.message(area).size(), 8u);
}

TEST(GcallBuffer, AReconnectVoidsTheEarlierRequest)
{
    FakeGuest guest;
    guest.post();
    guest.disconnect();
    EXPECT_EQ(gcallSynchronizeTimeRpc(), XERR_NOTCONN);
}

TEST(GcallBuffer, MessagesAfterDisconnectOrPowerOffFailAndWriteNothing)
{
    for (bool powerOff : { false, true }) {
        SCOPED_TRACE(powerOff ? "power off" : "disconnect");
        FakeGuest guest;
        size_t area = guest.post();
        if (powerOff) {
            guest.powerOff();
        } else {
            guest.disconnect();
        }
        // The request's area belonged to the gone channel (or to freed guest memory).
        EXPECT_EQ(gcallLaunchUrlRpc("https://example.com"), XERR_NOTCONN);
        EXPECT_EQ(gcallSetVolumeRpc(true, 3), XERR_NOTCONN);
        if (!powerOff) {
            std::vector<uint8_t> bytes = guest.area(area);
            EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](uint8_t b) { return b == 0xEE; }));
        }
    }
}

TEST(GcallBuffer, ASenderWaitingForTheGuestFailsWhenTheChannelGoes)
{
    FakeGuest guest;
    guest.post();
    ASSERT_EQ(gcallTakeScreenshotRpc(), 0);
    // No new request yet: the next sender waits, and hears of the disconnect.
    std::future<int> waiting = std::async(std::launch::async, [] { return gcallTakeScreenshotRpc(); });
    // A deliberate pause: nothing tells that the sender waits, and one that wrongly does not
    // returns within it.
    ASSERT_EQ(waiting.wait_for(100ms), std::future_status::timeout);
    guest.disconnect();
    EXPECT_EQ(waiting.get(), XERR_NOTCONN);
}

TEST(GcallBuffer, ARequestIsNotLostWhileTheGuestIsNotAcknowledging)
{
    FakeGuest guest;
    vmsgSetGuestWaitLimit(guest.device(), 200ms);
    guest.connectInput();
    size_t area = guest.post();
    // Another channel's interrupt stays unacknowledged, so this completion cannot be raised.
    guest.sim().acknowledgeInterrupts = false;
    ASSERT_EQ(inpSendReset(guest.input()), 0);
    EXPECT_EQ(gcallSetMaxFpsRpc(30), XERR_TIMEDOUT);
    // Every interrupt raised so far has reached its handler: a completion raised wrongly is in.
    ASSERT_TRUE(guest.sim().waitForInterruptsHandled(zqtest::hangBound()));
    EXPECT_FALSE(guest.completedYet(area));

    // The guest takes its interrupts again: the request it still has pending carries the next message.
    guest.sim().acknowledgeInterrupts = true;
    guest.sim().serviceRaisedLines();
    ASSERT_TRUE(guest.waitInputRecords(1));
    EXPECT_EQ(gcallSetMaxFpsRpc(60), 0);
    EXPECT_EQ(guest.message(area), (std::vector<uint8_t> { 0xED, 0x03, 0, 0, 12, 0, 0, 0, 60, 0, 0, 0 }));
}
