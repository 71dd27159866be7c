// Messages queued for the gcall worker: sent in order off the caller's thread, bounded, stopped.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "common/HangBound.h"
#include "common/LogCapture.h"
#include "common/WorkerGate.h"
#include "gcall/Gcall.h"
#include "gcall/GcallTestSupport.h"
#include "xpl/Xerr.h"

using namespace gcalltest;
using namespace std::chrono_literals;
using zqtest::LogCapture;

namespace
{

// Holds the gcall worker inside one queued send.
class WorkerGate : public zqtest::WorkerGate
{
public:
    WorkerGate()
        : zqtest::WorkerGate([](std::function<void()> task) {
            return gcallPost("gate", [task] {
                task();
                return 0;
            });
        })
    {
    }
};

// Returns once everything posted before has been sent (a full queue is retried for a while).
bool drainQueue()
{
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> drained = done->get_future();
    auto until = std::chrono::steady_clock::now() + zqtest::hangBound();
    while (!gcallPost("drain", [done] {
        done->set_value();
        return 0;
    })) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        // A full queue refuses the marker until its worker took one; nothing signals that.
        std::this_thread::sleep_for(10ms);
    }
    return drained.wait_for(zqtest::hangBound()) == std::future_status::ready;
}

} // namespace

TEST(GcallQueue, PostedMessagesReachTheGuestInOrder)
{
    FakeGuest guest;
    std::vector<size_t> areas;
    for (int fps : { 10, 20, 30 }) {
        areas.push_back(guest.post());
        ASSERT_TRUE(gcallPost("fps", [fps] { return gcallSetMaxFpsRpc(fps); }));
        ASSERT_TRUE(guest.completed(areas.back()));
    }
    EXPECT_EQ(guest.message(areas[0])[8], 10);
    EXPECT_EQ(guest.message(areas[1])[8], 20);
    EXPECT_EQ(guest.message(areas[2])[8], 30);
}

TEST(GcallQueue, AFullQueueRefusesAndAFailureIsLogged)
{
    FakeGuest guest;
    LogCapture log;
    {
        WorkerGate gate;
        for (size_t i = 0; i < GCALL_QUEUE_MAX; ++i)
            ASSERT_TRUE(gcallPost("filler", [] { return 0; })) << i;
        EXPECT_FALSE(gcallPost("one too many", [] { return 0; }));
        EXPECT_FALSE(gcallPost("and another", [] { return 0; }));
        EXPECT_EQ(log.count("dropping one too many and later ones"), 1);
    }
    ASSERT_TRUE(drainQueue());
    ASSERT_TRUE(gcallPost("screenshot", [] { return gcallTakeScreenshotRpc(); }));
    ASSERT_TRUE(drainQueue());
    EXPECT_EQ(log.count("gcallPost: screenshot failed: err 110"), 1);
}

TEST(GcallQueue, StopDropsWhatWaitsAndRefusesLaterPosts)
{
    FakeGuest guest;
    LogCapture log;
    std::atomic<int> ran { 0 };
    {
        WorkerGate gate;
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(gcallPost("late", [&ran] { return ++ran, 0; }));
        std::future<void> stopped = std::async(std::launch::async, [] { gcallQueueStop(); });
        // A deliberate pause: the stop waits for the message being sent and tells nothing of it;
        // one that wrongly does not wait returns within it.
        EXPECT_EQ(stopped.wait_for(200ms), std::future_status::timeout);
        gate.release();
        EXPECT_EQ(stopped.wait_for(zqtest::hangBound()), std::future_status::ready);
    }
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(log.count("dropping 3 messages that did not reach the guest"), 1);
    EXPECT_FALSE(gcallPost("after stop", [] { return 0; }));
    gcallQueueRestart();
    EXPECT_TRUE(drainQueue());
}

// A command handed over while the instance boots waits for the guest's driver instead of
// failing; what was posted after it keeps its place behind it.
TEST(GcallQueue, MessagesAwaitingTheGuestAreSentInOrderOnceItConnects)
{
    FakeGuest guest(false);
    LogCapture log;
    ASSERT_TRUE(gcallPostAwaitingGuest("url", [] { return gcallLaunchUrlRpc("https://a.example/"); }));
    ASSERT_TRUE(gcallPostAwaitingGuest("uninstall", [] { return gcallUninstallAppRpc("com.b"); }));
    ASSERT_TRUE(gcallPost("fps", [] { return gcallSetMaxFpsRpc(30); }));
    guest.connect();
    for (GcallOp opcode : { GCALL_OP_LAUNCH_URL, GCALL_OP_UNINSTALL_APP, GCALL_OP_SET_MAX_FPS }) {
        size_t area = guest.post();
        ASSERT_TRUE(guest.completed(area)) << log.text();
        std::vector<uint8_t> message = guest.message(area);
        ASSERT_GE(message.size(), 8u);
        EXPECT_EQ(message[0] | message[1] << 8, int(opcode));
    }
    EXPECT_FALSE(log.contains("failed")) << log.text();
}

// A stop ends the wait: the message being held and those behind it are refused, each named.
TEST(GcallQueue, AStopRefusesMessagesStillAwaitingTheGuest)
{
    FakeGuest guest(false);
    LogCapture log;
    std::atomic<int> sent { 0 };
    ASSERT_TRUE(gcallPostAwaitingGuest("held url", [&sent] { return ++sent, 0; }));
    ASSERT_TRUE(gcallPostAwaitingGuest("queued apk", [&sent] { return ++sent, 0; }));
    gcallQueueStop();
    EXPECT_EQ(sent, 0);
    EXPECT_TRUE(log.contains("held url refused: the player stop")) << log.text();
    EXPECT_TRUE(log.contains("queued apk refused: the player stop")) << log.text();
    gcallQueueRestart();
    guest.connect();
    EXPECT_TRUE(drainQueue());
    EXPECT_EQ(sent, 0);
}
