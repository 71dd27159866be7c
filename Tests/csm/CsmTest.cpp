// The sibling-instance monitor in one process: fake siblings are a status mutex held by a
// thread of the test and a real server recording what reaches it.
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "common/HangBound.h"
#include "common/LogCapture.h"
#include "common/TestUtil.h"
#include "conf/Conf.h"
#include "csm/CsmInternal.h"
#include "csm/client/CsmEnc.h"
#include "ipc/IpcClient.h"
#include "ipc/IpcServer.h"
#include "ipc/IpcTestServer.h"
#include "utl/Utl.h"

namespace
{

using ipctest::hex;
using ipctest::unhex;

// A sibling: its status mutex held by a thread of its own while "running", and its request
// server recording the state messages it receives.
class FakeSibling
{
public:
    explicit FakeSibling(std::string name)
        : name_(std::move(name))
    {
    }
    // The server goes first, while the mutex and packets its callback uses still exist. release()
    // then joins the holder, because destroying a joinable std::thread ends the process.
    ~FakeSibling()
    {
        stop();
        release();
    }

    void listen()
    {
        // The packet is copied with its length, so the zero bytes inside a message survive.
        ipcServerInit(&server_, utlObjectName("plr_" + name_),
            [this](QLocalSocket*, const char* packet, uint32_t packetLen, char*, uint32_t) {
                std::lock_guard lock(mutex_);
                packets_.emplace_back(packet, packetLen);
                cv_.notify_all();
                return true;
            });
        // A failed ASSERT leaves listen() only; the calling test runs on with the failure
        // recorded.
        ASSERT_TRUE(ipctest::waitListening(utlObjectName("plr_" + name_)));
    }
    void stop()
    {
        if (server_)
            ipcServerFini(server_);
        server_ = nullptr;
    }

    // Returns once the status mutex is really held, so a monitor started next can't look too
    // early. Call release() before holding again: assigning to holder_ while it is joinable ends
    // the process.
    void hold()
    {
        std::unique_lock lock(mutex_);
        holding_ = true;
        // release() leaves held_ true. Without this reset a second hold() would return before its
        // new thread has the status mutex.
        held_ = false;
        holder_ = std::thread([this] {
            XmutexNamed status;
            status.init(utlGlobalObjectName("plr_" + name_ + "_status"));
            status.lock();
            // Can be taken although hold() locked it first: hold() gives it up while it waits on
            // cv_.
            std::unique_lock inner(mutex_);
            held_ = true;
            cv_.notify_all();
            cv_.wait(inner, [this] { return !holding_; });
            status.unlock();
        });
        cv_.wait(lock, [this] { return held_; });
    }
    void release()
    {
        {
            // The lock ends with this block, before the join: the holder needs mutex_ to wake from
            // its wait, and joining with it held would deadlock. After the join the status mutex
            // is free, and a second release() does nothing.
            std::lock_guard lock(mutex_);
            holding_ = false;
        }
        cv_.notify_all();
        if (holder_.joinable())
            holder_.join();
    }

    // Waits up to 10 s for count messages.
    std::vector<std::string> messages(size_t count)
    {
        // Flushed before mutex_ is taken, since the server's callback needs that mutex to record a
        // packet.
        csmSenderFlush(30000);
        std::unique_lock lock(mutex_);
        // A timeout isn't reported here: the caller gets what has arrived, fewer or more than
        // count, and must check the size.
        cv_.wait_for(lock, zqtest::hangBound(), [&] { return packets_.size() >= count; });
        return packets_;
    }
    // What arrived once every send so far has left and the server had a moment to read it.
    std::vector<std::string> settledMessages()
    {
        csmSenderFlush(30000);
        // A deliberate pause: the sibling's server reads each connection on its own time and tells
        // nobody that it has none left, so a message that wrongly went out shows within it.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        std::lock_guard lock(mutex_);
        return packets_;
    }
    void clear()
    {
        std::lock_guard lock(mutex_);
        packets_.clear();
    }

private:
    std::string name_;
    IpcServerThread* server_ = nullptr;
    std::thread holder_;
    // Guards holding_, held_ and packets_.
    std::mutex mutex_;
    // Shared by the wait for the holder, the holder's own wait and the wait for messages, hence
    // notify_all and a predicate at each wait.
    std::condition_variable cv_;
    // What the test asks of the holder thread; held_ is the thread's answer.
    bool holding_ = false;
    bool held_ = false;
    std::vector<std::string> packets_;
};

// The 4000 message a sender would write, built independently of the encoder.
std::string stateMessage(const std::string& instance, int32_t state, const std::string& extra)
{
    // Copies the host's byte order, which has to be little-endian to match the bytes spelled out
    // in the first test.
    auto u32 = [](uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    // Each count includes the NUL. "a" and "Stopped" have counts 2 and 8, so the arguments take 4
    // + 2 + 4 + 4 + 8 = 22 bytes.
    std::string args
        = u32(instance.size() + 1) + instance + '\0' + u32(state) + u32(extra.size() + 1) + extra + '\0';
    // The header is opcode, length of the whole packet and a zero word, 12 bytes in all: 22 bytes
    // of arguments make a length of 34.
    return u32(4000) + u32(12 + args.size()) + u32(0) + args;
}

struct Change {
    std::string instance;
    int32_t state;
    std::string extra;
};
std::mutex g_changesMutex;
std::vector<Change> g_changes;

void recordChange(std::string instance, int32_t state, std::string extra)
{
    std::lock_guard lock(g_changesMutex);
    g_changes.push_back({ instance, state, extra });
}

std::vector<Change> changes()
{
    // Hands out a copy, so a test reads its snapshot without the lock.
    std::lock_guard lock(g_changesMutex);
    return g_changes;
}

class Csm : public testing::Test
{
protected:
    // Three instances: with Nougat64 as the own one, Pie64 and Pie64_1 remain as siblings, in this
    // order.
    static constexpr const char* kConf = "wyr.instance.Nougat64.display_name=\"a\"\n"
                                         "wyr.instance.Pie64.display_name=\"b\"\n"
                                         "wyr.instance.Pie64_1.display_name=\"c\"\n";

    void SetUp() override
    {
        // Set before any sibling listens or the monitor starts. The fixture's siblings already
        // exist by now, but have only stored their names.
        setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
        zqtest::writeFile(conf(), kConf);
        ASSERT_EQ(confInit(conf(), false), 0);
        std::lock_guard lock(g_changesMutex);
        g_changes.clear();
    }
    // Runs before the fixture's members are destroyed, so the monitor is reset while its siblings
    // and their directory still exist.
    void TearDown() override { csmResetForTests(); }

    std::string conf() const { return runtime.file("tallowmers.conf"); }

    // Starts the monitor (without its thread) with Pie64 running and listening.
    void startWithPieRunning(const std::string& own = "Nougat64")
    {
        pie.hold();
        pie.listen();
        csmStart(own, false);
        // Set after csmStart, so changes() holds nothing that the start itself found.
        csmSetStateCallback(recordChange);
    }

    // Declared first and so destroyed last, after both siblings have closed their servers.
    zqtest::TempDir runtime;
    FakeSibling pie { "Pie64" };
    FakeSibling pie1 { "Pie64_1" };
};

TEST_F(Csm, TheMessageIsThirtyFourBytesForTheShortestNames)
{
    pie.listen();
    IpcClient client;
    ipcClientInit(&client, utlObjectName("plr_Pie64"));
    ASSERT_EQ(csmOnInstanceStateChangedRpc(&client, "a", 2, "Stopped"), 0);
    auto got = pie.messages(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(hex(got[0]),
        "A0 0F 00 00 22 00 00 00 00 00 00 00 02 00 00 00 61 00 02 00 00 00 08 00 00 00 "
        "53 74 6F 70 70 65 64 00");
    // Ties stateMessage() to the literal bytes above, so the later tests can rely on it for their
    // expectations.
    EXPECT_EQ(got[0], stateMessage("a", 2, "Stopped"));
}

TEST_F(Csm, DecodeReadsOnlyWithinThePacket)
{
    std::vector<Change> handled;
    csmSetMessageHandler([&](const std::string& i, int32_t s, const std::string& e) {
        handled.push_back({ i, s, e });
    });
    // recognised is csmDecode's return value: a packet with the right opcode counts as recognised
    // even if its arguments are malformed. handledOne says whether the handler was called.
    struct Row {
        const char* what;
        std::string packet;
        bool recognised;
        bool handledOne;
        const char* logged;
    };
    std::string good = stateMessage("Pie64", 3, "Source");
    std::string otherOpcode = good;
    // Bytes D0 07 read as 0x07D0, which is 2000.
    otherOpcode[0] = char(0xD0);
    otherOpcode[1] = char(0x07);
    std::string noNul = good;
    // Offset 17 is the name's NUL: 12 bytes of header, 4 of count, 5 letters of "Pie64".
    noNul[12 + 4 + 5] = 'X';
    std::string longCount = good;
    // A count of 127, where the 37-byte packet has only 21 bytes left after the count.
    longCount[12] = char(0x7F);
    std::string zeroCount = good;
    zeroCount[12] = 0;
    // clang-format off
    const Row rows[] = {
        { "too short", std::string("\xA0\x0F\x00", 3), false, false, "csmDecode: invalid bufferLen: 3" },
        { "another opcode", otherOpcode, false, false, "csmDecode: invalid opcode: 2000" },
        { "valid", good, true, true, "csmOnInstanceStateChanged (" },
        { "valid with bytes after", good + "junk", true, true, "csmOnInstanceStateChanged returning" },
        { "header only", good.substr(0, 12), true, false, "malformed state message of 12 bytes" },
        { "cut inside the state", good.substr(0, 12 + 10 + 2), true, false, "malformed" },
        { "name without its NUL", noNul, true, false, "string has no NUL at its end" },
        { "count past the end", longCount, true, false, "string runs past the packet" },
        { "count of zero", zeroCount, true, false, "string count is 0" },
    };
    // clang-format on
    for (const Row& row : rows) {
        handled.clear();
        // A new capture for each row, so a text logged for an earlier row can't satisfy this one.
        zqtest::LogCapture log;
        EXPECT_EQ(csmDecode(nullptr, row.packet.data(), row.packet.size(), nullptr, 0), row.recognised)
            << row.what;
        EXPECT_EQ(handled.size(), row.handledOne ? 1u : 0u) << row.what;
        EXPECT_TRUE(log.contains(row.logged)) << row.what << "\n" << log.text();
    }
    // The table's last row left handled empty, so the one entry expected below comes from this
    // call.
    csmDecode(nullptr, good.data(), good.size(), nullptr, 0);
    ASSERT_EQ(handled.size(), 1u);
    EXPECT_EQ(handled[0].instance, "Pie64");
    EXPECT_EQ(handled[0].state, 3);
    EXPECT_EQ(handled[0].extra, "Source");
}

TEST_F(Csm, StartFindsWhichConfiguredSiblingsRun)
{
    startWithPieRunning();
    auto states = csmGetInstanceStates();
    ASSERT_EQ(states.size(), 2u) << "every configured instance but this one";
    EXPECT_EQ(states[0], std::make_pair(std::string("Pie64"), CSM_STATE_RUNNING));
    EXPECT_EQ(states[1], std::make_pair(std::string("Pie64_1"), CSM_STATE_NOT_RUNNING));
}

TEST_F(Csm, BroadcastReachesRunningSiblingsWithTheCurrentExtraData)
{
    pie1.listen(); // listening, but its status mutex is free: not running
    startWithPieRunning();
    csmSetExtraData("Source");
    csmBroadcastState(CSM_STATE_READY);
    auto got = pie.messages(1);
    ASSERT_EQ(got.size(), 1u);
    // The literal 2 pins the number that CSM_STATE_READY has on the wire.
    EXPECT_EQ(got[0], stateMessage("Nougat64", 2, "Source"));
    EXPECT_TRUE(pie1.settledMessages().empty()) << "a sibling in state 4 is skipped";
}

TEST_F(Csm, AFirstMessageIsAnsweredLaterOnesOnlyReported)
{
    startWithPieRunning();
    csmSetExtraData("Stopped");
    csmOnInstanceStateChangedClbk("Pie64", CSM_STATE_STARTED, "Pie's data");
    auto got = pie.messages(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], stateMessage("Nougat64", CSM_STATE_STARTED, "Stopped"))
        << "answered with the own state";
    EXPECT_EQ(csmGetInstanceStates()[0].second, CSM_STATE_STARTED);
    // The same state and data again, to show that reporting doesn't depend on a difference.
    csmOnInstanceStateChangedClbk("Pie64", CSM_STATE_STARTED, "Pie's data");
    EXPECT_EQ(pie.settledMessages().size(), 1u) << "a sibling already heard is not answered again";
    auto seen = changes();
    ASSERT_EQ(seen.size(), 2u) << "but reported again, unchanged or not";
    EXPECT_EQ(seen[1].instance, "Pie64");
    EXPECT_EQ(seen[1].state, CSM_STATE_STARTED);
    EXPECT_EQ(seen[1].extra, "Pie's data");
}

TEST_F(Csm, WithoutAnOwnNameNothingIsSent)
{
    startWithPieRunning("");
    // With an own name this first message would be answered, as in the test above; here it is only
    // reported.
    csmOnInstanceStateChangedClbk("Pie64", CSM_STATE_READY, "x");
    EXPECT_TRUE(pie.settledMessages().empty());
    EXPECT_EQ(changes().size(), 1u);
}

TEST_F(Csm, AnInstanceCreatedLaterIsFollowedAfterTheConfigurationReloads)
{
    startWithPieRunning();
    FakeSibling late("Pie64_2");
    late.hold();
    late.listen();
    // Written after the start, so the monitor began without Pie64_2. The test neither reloads nor
    // scans: handling the message has to bring the new instance in.
    zqtest::writeFile(conf(), std::string(kConf) + "wyr.instance.Pie64_2.display_name=\"d\"\n");
    csmOnInstanceStateChangedClbk("Pie64_2", CSM_STATE_STARTED, "Stopped");
    auto states = csmGetInstanceStates();
    ASSERT_EQ(states.size(), 3u);
    EXPECT_EQ(states[2], std::make_pair(std::string("Pie64_2"), CSM_STATE_STARTED));
    EXPECT_EQ(late.messages(1).size(), 1u) << "and answered";
}

TEST_F(Csm, SendersOutsideTheConfigurationOrWithMalformedNamesAreRefused)
{
    startWithPieRunning();
    // "Unknown_9" is well formed but not configured, and "Nougat64" is configured but is this
    // instance itself; the others are malformed.
    const char* refused[] = { "Unknown_9", "../evil", "Pie64 1", "Pie64\n", "Nougat64", "" };
    for (const char* name : refused) {
        zqtest::LogCapture log;
        csmOnInstanceStateChangedClbk(name, CSM_STATE_STARTED, "x");
        EXPECT_TRUE(log.has(XLOG_LEVEL_E, "refusing a state message")) << name << "\n" << log.text();
    }
    // One character over the limit.
    std::string longName(kCsmMaxNameLen + 1, 'a');
    csmOnInstanceStateChangedClbk(longName, CSM_STATE_STARTED, "x");
    EXPECT_EQ(csmGetInstanceStates().size(), 2u);
    EXPECT_TRUE(changes().empty());
    zqtest::LogCapture log;
    // ESC [2J would clear a terminal that shows the log.
    csmOnInstanceStateChangedClbk("Evil\x1b[2J", 1, "x");
    EXPECT_FALSE(log.contains("\x1b")) << "a peer's text reaches the log printable";
}

TEST_F(Csm, TheScanFollowsSiblingsStartingAndEnding)
{
    startWithPieRunning();
    csmMonitorScan();
    EXPECT_TRUE(changes().empty()) << "nothing changed";
    // Only the status mutex is freed; the server still listens. The mutex alone decides whether a
    // sibling runs.
    pie.release();
    csmMonitorScan();
    // The second scan finds the sibling still ended and must not report it again.
    csmMonitorScan();
    auto seen = changes();
    ASSERT_EQ(seen.size(), 1u) << "one report for an ended sibling";
    EXPECT_EQ(seen[0].state, CSM_STATE_NOT_RUNNING);
    EXPECT_EQ(seen[0].extra, "Stopped") << "the own extra data";

    // It starts again with a new server: the monitor talks to the new one.
    pie.stop();
    pie.hold();
    pie.listen();
    // Drops what the old server recorded, so messages(1) below can be met only by a packet to the
    // new one.
    pie.clear();
    csmMonitorScan();
    ASSERT_EQ(changes().size(), 2u);
    EXPECT_EQ(changes()[1].state, CSM_STATE_RUNNING);
    csmBroadcastState(CSM_STATE_READY);
    EXPECT_EQ(pie.messages(1).size(), 1u);
}

TEST_F(Csm, TheMonitorThreadAnnouncesThePlayerOnStart)
{
    pie.hold();
    pie.listen();
    // Started directly because startWithPieRunning() leaves the thread out. Pie64 is held and
    // listening beforehand, so the announcement has a receiver.
    csmStart("Nougat64", true);
    auto got = pie.messages(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], stateMessage("Nougat64", CSM_STATE_STARTED, "Stopped"));
}

TEST_F(Csm, ADeadSiblingCostsTheCallerNothing)
{
    startWithPieRunning();
    pie.stop(); // its socket file goes, the status mutex is still held
    zqtest::LogCapture log;
    csmBroadcastState(CSM_STATE_STOPPING);
    // The failure is logged by the time the flush is over, not necessarily when the broadcast
    // returns, so the log is checked after it.
    csmSenderFlush(60000);
    EXPECT_TRUE(
        log.has(XLOG_LEVEL_E, "csmOnInstanceStateChangedRpc: ipcSendToServer command failed, opcode = 4000"));
    EXPECT_EQ(csmGetInstanceStates()[0].second, CSM_STATE_RUNNING) << "a failed send changes no state";
}

} // namespace
