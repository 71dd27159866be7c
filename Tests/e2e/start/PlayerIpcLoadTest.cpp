// The player's IPC server under a hostile or stalled load: peers that read nothing, hold
// connections, use up the descriptors, and a guest that stops taking messages.
#include <gtest/gtest.h>

#include <QProcess>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <thread>

#include "E2eHarness.h"
#include "ipc/IpcClient.h"
#include "ipc/IpcPacket.h"
#include "plr/client/PlrEnc.h"

using namespace std::chrono_literals;
using e2e::GuestControl;
using e2e::PlayerEnv;

namespace
{

// A raw connection to the player's socket; -1 when it cannot be made.
int connectRaw(const std::string& path, bool nonBlocking = false)
{
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | (nonBlocking ? SOCK_NONBLOCK : 0), 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), std::min(path.size(), sizeof address.sun_path - 1));
    if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        fd = -1;
    }
    return fd;
}

// Whether the player answers a request for its window handle (8 reply bytes).
bool answersARequest(const std::string& path)
{
    IpcClient client;
    ipcClientInit(&client, path);
    IpcPacketBuilder packet(PLR_OP_BRING_TO_FRONT, 8);
    char reply[8];
    return ipcRequestReply(&client, packet.data(), packet.size(), reply, 8) == 0;
}

// The server notices closed peers on its own thread; until it has, a new peer may still find
// the cap reached.
// The server's accepting again is seen only by trying: asked again.
bool answersARequestSoon(const std::string& path)
{
    auto until = std::chrono::steady_clock::now() + zqtest::hangBound();
    while (!answersARequest(path)) {
        if (std::chrono::steady_clock::now() >= until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return true;
}

class PlayerIpcLoad : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(env.prepareDemo()); }
    void TearDown() override { env.shutDownIfRunning(player); }
    void start(int fdLimit = 0)
    {
        player = fdLimit ? env.startLimited({ "--instance", "Nougat64" }, fdLimit)
                         : env.start({ "--instance", "Nougat64" });
        ASSERT_TRUE(env.waitForLog("GUEST: init: boot completed")) << env.log();
        // Requests reach the player once its start-up is complete.
        ASSERT_TRUE(env.waitForLog("Initialization complete")) << env.log();
        ASSERT_TRUE(answersARequest(env.socketPath()));
    }
    // Opens up to count connections and keeps them; how many the kernel let through.
    std::vector<int> hold(int count)
    {
        std::vector<int> held;
        for (int i = 0; i < count; ++i) {
            int fd = connectRaw(env.socketPath());
            if (fd < 0)
                break;
            held.push_back(fd);
        }
        return held;
    }
    static void release(std::vector<int>& held)
    {
        for (int fd : held)
            close(fd);
        held.clear();
    }

    PlayerEnv env;
    std::unique_ptr<QProcess> player;
};

// This test process needs a descriptor per held connection.
bool allowDescriptors(rlim_t count)
{
    rlimit limit;
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return false;
    if (limit.rlim_cur >= count)
        return true;
    if (limit.rlim_max < count)
        return false;
    limit.rlim_cur = count;
    return setrlimit(RLIMIT_NOFILE, &limit) == 0;
}

} // namespace

TEST_F(PlayerIpcLoad, APeerThatReadsNoRepliesCostsNoMemoryAndHoldsNobodyUp)
{
    start();
    // A deliberate pause: the player settles after its start, so what it holds then is the
    // baseline the load is measured against.
    std::this_thread::sleep_for(1s);
    long idle = e2e::rssKb(player->processId());
    int peer = connectRaw(env.socketPath(), true);
    ASSERT_GE(peer, 0);
    // 100,000 headers, each asking for the largest reply; the peer never reads.
    std::string headers;
    for (int i = 0; i < 100000; ++i) {
        uint32_t header[3] = { 0x7777, kIpcHeaderSize, kIpcMaxOutLen };
        headers.append(reinterpret_cast<const char*>(header), sizeof header);
    }
    // Sent until the player says it stopped reading this peer (or took everything).
    const std::string stopped = "reply bytes unread; not reading its requests until it does";
    size_t sent = 0;
    auto until = std::chrono::steady_clock::now() + zqtest::hangBound();
    while (sent < headers.size() && env.log().find(stopped) == std::string::npos
        && std::chrono::steady_clock::now() < until) {
        ssize_t n = send(peer, headers.data() + sent, headers.size() - sent, MSG_NOSIGNAL);
        if (n > 0)
            sent += size_t(n);
        else
            // A full socket buffer: written again once the player had a moment to read.
            std::this_thread::sleep_for(10ms);
    }
    EXPECT_TRUE(answersARequest(env.socketPath())); // another peer is still served
    long loaded = e2e::rssKb(player->processId());
    EXPECT_LT(loaded - idle, 16 * 1024) << "idle " << idle << " KiB, loaded " << loaded << " KiB";
    EXPECT_TRUE(env.waitForLog(stopped));
    close(peer);
}

TEST_F(PlayerIpcLoad, HeldConnectionsLeaveTheServerListening)
{
    if (!allowDescriptors(2200))
        GTEST_SKIP() << "this host allows fewer than 2200 open files";
    start();
    std::vector<int> held = hold(2000);
    EXPECT_EQ(held.size(), 2000u); // the kernel accepts them; the player refuses those above its cap
    EXPECT_TRUE(env.waitForLog("connections to wyr_plr_Nougat64_qim are open; refusing new ones"));
    EXPECT_TRUE(std::filesystem::exists(env.socketPath()));
    release(held);
    EXPECT_TRUE(answersARequestSoon(env.socketPath()));
}

TEST_F(PlayerIpcLoad, OutOfDescriptorsTheServerRefusesAndRecovers)
{
    if (!allowDescriptors(600))
        GTEST_SKIP() << "this host allows fewer than 600 open files";
    start(100); // fewer descriptors than the server's own connection cap
    // The render library serves the guest's display pipe on a thread it starts when the guest
    // opens the pipe, which may come after the boot. Under the sanitizers that start checks
    // types through a probe that needs a descriptor of its own: the exhaustion below must not
    // take it away, so it waits until the pipe is served.
    ASSERT_TRUE(env.waitForLog("render pipe: connection \"display\" accepted")) << env.log();
    // The window's own reactions to the boot (the boot screen's end, the key overlay and the
    // editor's components) open QML files on the GUI thread: they come first as well.
    ASSERT_TRUE(env.waitForLog("Boot screen: progress bar hidden")) << env.log();
    ASSERT_TRUE(env.waitForLog("kmmEditorInit:")) << env.log();
    std::vector<int> held = hold(300);
    EXPECT_TRUE(env.waitForLog("out of file descriptors")) << env.log();
    EXPECT_TRUE(std::filesystem::exists(env.socketPath()));
    release(held);
    EXPECT_TRUE(answersARequestSoon(env.socketPath())) << env.log();
    EXPECT_TRUE(env.waitForLog("accepts connections again")) << env.log();
}

TEST_F(PlayerIpcLoad, AGuestThatStopsTakingMessagesHoldsNoPeerUp)
{
    start();
    GuestControl guest(env);
    ASSERT_EQ(guest.command("option ack off"), "ok ack off");
    IpcClient client;
    ipcClientInit(&client, env.socketPath());
    for (int i = 0; i < 30; ++i)
        plrLaunchUrlRpc(&client, "https://stalled.example/" + std::to_string(i));
    // Served on a thread that waits for nobody: the answer comes well within the client's wait.
    EXPECT_TRUE(answersARequest(env.socketPath()));
    ASSERT_TRUE(env.waitForLog("gcallPost: plrLaunchUrlClbk failed")) << env.log();

    // Once the guest takes its interrupts again, messages reach it again.
    ASSERT_EQ(guest.command("option ack on"), "ok ack on");
    ASSERT_EQ(plrLaunchUrlRpc(&client, "https://after.example/"), 0);
    EXPECT_TRUE(guest.gcallsHold("https://after.example/")) << env.log();
}
