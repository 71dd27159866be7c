// The client and the server thread over real local sockets: framing, replies, refusals, threads.
#include <gtest/gtest.h>

#include <QLocalSocket>

#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "common/HangBound.h"
#include "common/LogCapture.h"
#include "ipc/IpcClient.h"
#include "ipc/IpcName.h"
#include "ipc/IpcPacket.h"
#include "ipc/IpcPeerCred.h"
#include "ipc/IpcTestServer.h"

using ipctest::hex;
using ipctest::RecordingServer;

namespace
{

constexpr uint32_t kAnsweredOpcode = 77;

// Answers kAnsweredOpcode with the bytes 1, 2, 3, ... and recognises nothing else.
bool countingAnswer(const char* packet, uint32_t packetLen, char* reply, uint32_t outLen)
{
    if (ipcReadHeader(packet).opcode != kAnsweredOpcode)
        return false;
    for (uint32_t i = 0; i < outLen; ++i)
        reply[i] = char(i + 1);
    return true;
}

std::string packetBytes(uint32_t opcode, uint32_t outLen, const std::string& text)
{
    IpcPacketBuilder packet = ipcBuildPacket(opcode, outLen, text);
    return std::string(packet.data(), size_t(packet.size()));
}

// A raw connection for writing crafted bytes in pieces.
struct RawPeer {
    QLocalSocket socket;

    explicit RawPeer(const RecordingServer& server)
    {
        socket.connectToServer(QString::fromStdString(server.path()));
        EXPECT_TRUE(socket.waitForConnected(zqtest::hangBoundMs()));
    }
    void write(const std::string& bytes)
    {
        socket.write(bytes.data(), qint64(bytes.size()));
        while (socket.bytesToWrite() > 0)
            ASSERT_TRUE(socket.waitForBytesWritten(zqtest::hangBoundMs()));
        // The server reads each piece on its own: the next goes once it took this one.
        ASSERT_TRUE(takenByServer());
    }
    // True once the server read every byte sent (or closed the connection): nothing of them is
    // left in the socket's queue. The queue signals nothing when it empties: looked at again.
    bool takenByServer()
    {
        const auto end = std::chrono::steady_clock::now() + zqtest::hangBound();
        for (;;) {
            int queued = 0;
            if (ioctl(int(socket.socketDescriptor()), SIOCOUTQ, &queued) != 0 || queued == 0)
                return true;
            if (std::chrono::steady_clock::now() > end)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    std::string read(int len)
    {
        std::string out;
        while (int(out.size()) < len
            && (socket.bytesAvailable() > 0 || socket.waitForReadyRead(zqtest::hangBoundMs())))
            out += socket.read(len - int(out.size())).toStdString();
        return out;
    }
    bool closedByServer()
    {
        return socket.state() == QLocalSocket::UnconnectedState
            || socket.waitForDisconnected(zqtest::hangBoundMs());
    }
};

class IpcTransport : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(server.waitListening()); }
    void TearDown() override { ipcResetAllowedPeerUid(); }

    // Sends one packet over a fresh client.
    int sendOneWay(const std::string& bytes)
    {
        IpcClient client;
        ipcClientInit(&client, server.name());
        return ipcSendToServer(&client, bytes.data(), int32_t(bytes.size()), true);
    }

    RecordingServer server { "transport", countingAnswer };
};

TEST_F(IpcTransport, OneWayPacketArrivesWhole)
{
    std::string bytes = packetBytes(2008, 0, "a");
    ASSERT_EQ(sendOneWay(bytes), 0);
    ASSERT_TRUE(server.waitForPackets(1));
    EXPECT_EQ(hex(server.packets()[0]), hex(bytes));
}

TEST_F(IpcTransport, ReplyHasExactlyOutLenBytes)
{
    const struct {
        uint32_t opcode;
        uint32_t outLen;
        const char* reply;
        // clang-format off
    } cases[] = {
        { kAnsweredOpcode, 8, "01 02 03 04 05 06 07 08" }, { kAnsweredOpcode, 1, "01" },
        { 5, 8, "00 00 00 00 00 00 00 00" }, // nobody recognised it: zeros, still 8 bytes
    };
    // clang-format on
    for (const auto& c : cases) {
        IpcClient client;
        ipcClientInit(&client, server.name());
        std::string bytes = packetBytes(c.opcode, c.outLen, "q");
        std::string reply(c.outLen, '\xEE');
        ASSERT_EQ(
            ipcRequestReply(&client, bytes.data(), int32_t(bytes.size()), reply.data(), int32_t(c.outLen)),
            0);
        EXPECT_EQ(hex(reply), c.reply) << c.opcode << "/" << c.outLen;
    }
}

TEST_F(IpcTransport, SplitSendAndReadOnTheClientThread)
{
    IpcClient client;
    ipcClientInit(&client, server.name());
    std::string bytes = packetBytes(kAnsweredOpcode, 4, "split");
    ASSERT_EQ(ipcSendToServer(&client, bytes.data(), int32_t(bytes.size()), false), 0);
    char reply[4] = {};
    ASSERT_EQ(ipcReadFromServer(&client, reply, 4), 0);
    EXPECT_EQ(hex(std::string(reply, 4)), "01 02 03 04");
    // The read disconnected; a second read has no connection.
    EXPECT_EQ(ipcReadFromServer(&client, reply, 4), -1);
}

TEST_F(IpcTransport, PacketInPiecesIsDecodedOnceAfterItsLastByte)
{
    std::string bytes = packetBytes(kAnsweredOpcode, 2, "pieces");
    RawPeer peer(server);
    peer.write(bytes.substr(0, 11)); // not even a header
    peer.write(bytes.substr(11, 1)); // header complete
    peer.write(bytes.substr(12, 3));
    EXPECT_TRUE(server.packets().empty());
    peer.write(bytes.substr(15));
    EXPECT_EQ(hex(peer.read(2)), "01 02");
    ASSERT_EQ(server.packets().size(), 1u);
    EXPECT_EQ(hex(server.packets()[0]), hex(bytes));
}

TEST_F(IpcTransport, PacketsArrivingTogetherAreAllDecodedInOrder)
{
    std::string first = packetBytes(1, 0, "first");
    std::string second = packetBytes(kAnsweredOpcode, 3, "second");
    std::string third = packetBytes(3, 0, "");
    RawPeer peer(server);
    peer.write(first + second + third);
    EXPECT_EQ(hex(peer.read(3)), "01 02 03");
    ASSERT_TRUE(server.waitForPackets(3));
    auto packets = server.packets();
    EXPECT_EQ(packets[0], first);
    EXPECT_EQ(packets[1], second);
    EXPECT_EQ(packets[2], third);
}

TEST_F(IpcTransport, BrokenHeadersCloseTheConnectionAndTheServerGoesOn)
{
    const struct {
        const char* what;
        uint32_t packetLen;
        uint32_t outLen;
        // clang-format off
    } cases[] = {
        { "packetLen 0", 0, 0 },
        { "packetLen below the header", 11, 0 },
        { "packetLen above 1 MiB", kIpcMaxPacketLen + 1, 0 },
        { "packetLen near 4 GiB", 0xFFFFFFFFu, 0 },
        { "outLen above 64 KiB", 16, kIpcMaxOutLen + 1 },
    };
    // clang-format on
    for (const auto& c : cases) {
        uint32_t header[3] = { kAnsweredOpcode, c.packetLen, c.outLen };
        RawPeer peer(server);
        peer.write(std::string(reinterpret_cast<const char*>(header), sizeof header) + std::string(4, 'x'));
        EXPECT_TRUE(peer.closedByServer()) << c.what;
        EXPECT_TRUE(server.packets().empty()) << c.what;
    }
    // The largest legal sizes still pass.
    std::string big = packetBytes(kAnsweredOpcode, kIpcMaxOutLen, std::string(kIpcMaxPacketLen - 17, 'b'));
    ASSERT_EQ(big.size(), kIpcMaxPacketLen);
    IpcClient client;
    ipcClientInit(&client, server.name());
    std::string reply(kIpcMaxOutLen, '\0');
    ASSERT_EQ(
        ipcRequestReply(&client, big.data(), int32_t(big.size()), reply.data(), int32_t(reply.size())), 0);
    EXPECT_EQ(reply[kIpcMaxOutLen - 1], char(kIpcMaxOutLen & 0xFF));
    ASSERT_EQ(server.packets().size(), 1u);
}

TEST_F(IpcTransport, PeerOfAnotherUserIsRefused)
{
    ipcSetAllowedPeerUid(getuid() + 1);
    IpcClient client;
    ipcClientInit(&client, server.name());
    std::string bytes = packetBytes(kAnsweredOpcode, 8, "x");
    char reply[8];
    EXPECT_NE(ipcRequestReply(&client, bytes.data(), int32_t(bytes.size()), reply, 8), 0);
    EXPECT_TRUE(server.packets().empty());

    ipcResetAllowedPeerUid();
    EXPECT_EQ(ipcRequestReply(&client, bytes.data(), int32_t(bytes.size()), reply, 8), 0);
}

TEST_F(IpcTransport, ClientRefusesBadSizesWithoutConnecting)
{
    IpcClient client;
    ipcClientInit(&client, server.name());
    char byte = 0;
    // clang-format off
    const int32_t sizes[] = { 0, -1, int32_t(kIpcMaxPacketLen) + 1 };
    for (int32_t len : sizes)
        EXPECT_EQ(ipcSendToServer(&client, &byte, len, true), -1) << len;
    EXPECT_EQ(ipcReadFromServer(&client, &byte, 1), -1); // not connected
    EXPECT_EQ(ipcReadFromServer(&client, &byte, 0), -1);
}

TEST(IpcClientAlone, NoServerFailsAtOnce)
{
    IpcClient client;
    ipcClientInit(&client, ipctest::uniqueName("absent"));
    std::string bytes = packetBytes(1, 0, "x");
    zqtest::LogCapture log;
    EXPECT_EQ(ipcSendToServer(&client, bytes.data(), int32_t(bytes.size()), true), -1);
    char reply[8];
    EXPECT_EQ(ipcRequestReply(&client, bytes.data(), int32_t(bytes.size()), reply, 8), -1);
    // Both refused by the connect itself, neither after the wait for a connection.
    EXPECT_EQ(log.count("Socket in unconnected state"), 2) << log.text();
    EXPECT_FALSE(log.contains("cannot connect to server")) << log.text();
}

TEST_F(IpcTransport, OtherThreadsUseASocketOfTheirOwn)
{
    IpcClient client; // its socket belongs to this thread
    ipcClientInit(&client, server.name());
    std::string oneWay = packetBytes(1, 0, "from a worker");
    std::string request = packetBytes(kAnsweredOpcode, 2, "reply to a worker");
    int sendErr = -9, keepOpenErr = -9, replyErr = -9;
    char reply[2] = {};
    std::thread worker([&] {
        sendErr = ipcSendToServer(&client, oneWay.data(), int32_t(oneWay.size()), true);
        keepOpenErr = ipcSendToServer(&client, oneWay.data(), int32_t(oneWay.size()), false);
        replyErr = ipcRequestReply(&client, request.data(), int32_t(request.size()), reply, 2);
    });
    // clang-format on
    worker.join();
    EXPECT_EQ(sendErr, 0);
    EXPECT_EQ(keepOpenErr, -1); // nobody could read that reply: refused
    EXPECT_EQ(replyErr, 0);
    EXPECT_EQ(hex(std::string(reply, 2)), "01 02");
    // The owner thread still uses its own socket.
    EXPECT_EQ(ipcSendToServer(&client, oneWay.data(), int32_t(oneWay.size()), true), 0);
    ASSERT_TRUE(server.waitForPackets(3));
}

TEST_F(IpcTransport, ConcurrentSendersAllArrive)
{
    IpcClient client;
    ipcClientInit(&client, server.name());
    constexpr int kThreads = 4;
    constexpr int kEach = 10;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                std::string bytes = packetBytes(1, 0, std::to_string(t) + ":" + std::to_string(i));
                EXPECT_EQ(ipcSendToServer(&client, bytes.data(), int32_t(bytes.size()), true), 0);
            }
        });
    for (auto& thread : threads)
        thread.join();
    EXPECT_TRUE(server.waitForPackets(kThreads * kEach));
}

// A socket file left by a server that died without cleaning up.
void leaveStaleSocket(const std::string& path)
{
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr = {};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    close(fd);
}

TEST(IpcServerStart, ReplacesAStaleSocketFile)
{
    std::string name = ipctest::uniqueName("stale");
    leaveStaleSocket(ipcSocketPath(name));
    IpcServerThread* thread = nullptr;
    ipcServerInit(&thread, name, [](QLocalSocket*, const char*, uint32_t, char*, uint32_t) { return true; });
    IpcClient client;
    ipcClientInit(&client, name);
    std::string bytes = packetBytes(1, 0, "x");
    // The server listens once ipcServerInit returned.
    EXPECT_EQ(ipcSendToServer(&client, bytes.data(), int32_t(bytes.size()), true), 0);
    ipcServerFini(thread);
}

TEST_F(IpcTransport, APeerThatDoesNotReadItsRepliesIsNotReadFromUntilItDoes)
{
    constexpr int kRequests = 2000;
    constexpr uint32_t kReply = 4096; // 8 MB of replies in all
    std::string requests;
    for (int i = 0; i < kRequests; ++i)
        requests += packetBytes(kAnsweredOpcode, kReply, "");
    RawPeer peer(server);
    peer.socket.write(requests.data(), qint64(requests.size()));
    // The peer's writes go out while it reads nothing back (they fit in the socket's buffer).
    while (peer.socket.bytesToWrite() > 0)
        ASSERT_TRUE(peer.socket.waitForBytesWritten(zqtest::hangBoundMs()));
    // A deliberate pause: a server that wrongly keeps answering decodes more within it.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    size_t decoded = server.packets().size();
    EXPECT_LT(decoded, size_t(kRequests / 4)) << "the server kept answering a peer that reads nothing";

    // Once it reads, the server goes on with its requests.
    std::string replies = peer.read(int(kRequests * kReply));
    EXPECT_EQ(replies.size(), size_t(kRequests) * kReply);
    EXPECT_TRUE(server.waitForPackets(size_t(kRequests) + 0));
}

TEST_F(IpcTransport, ConnectionsAboveTheCapAreRefusedUntilOneCloses)
{
    // The listening probe of SetUp may still count while the first ones arrive: every held
    // connection but one must get through, and once they are in, the next one is refused.
    zqtest::LogCapture log;
    std::vector<std::unique_ptr<RawPeer>> held;
    for (int i = 0; i < kIpcMaxConnections; ++i) {
        held.push_back(std::make_unique<RawPeer>(server));
        held.back()->write(packetBytes(1, 0, "held " + std::to_string(i)));
    }
    ASSERT_TRUE(server.waitForPackets(size_t(kIpcMaxConnections) - 1));
    RawPeer refused(server);
    EXPECT_TRUE(refused.closedByServer());
    const size_t before = server.packets().size();
    held.clear();
    // The server has let go of every connection it took (their room is free once it did).
    using Records = std::vector<zqtest::LogCapture::Record>;
    ASSERT_TRUE(log.waitUntil([](const Records& records) {
        return zqtest::LogCapture::count(records, "ipcDestroyConnection called")
            >= zqtest::LogCapture::count(records, "New connection received");
    })) << log.text();
    EXPECT_EQ(sendOneWay(packetBytes(1, 0, "after")), 0);
    EXPECT_TRUE(server.waitForPackets(before + 1));
}

TEST_F(IpcTransport, UnfinishedPacketsOfAllPeersAreBounded)
{
    // Peers that each announce the largest packet and send all of it but its last byte.
    std::string almost = packetBytes(kAnsweredOpcode, 0, std::string(kIpcMaxPacketLen - 17, 'p'));
    almost.pop_back();
    const size_t fit = kIpcMaxPartialBytes / almost.size();
    std::vector<std::unique_ptr<RawPeer>> peers;
    for (size_t i = 0; i < fit; ++i) {
        peers.push_back(std::make_unique<RawPeer>(server));
        peers.back()->write(almost);
    }
    RawPeer oneTooMany(server);
    oneTooMany.socket.write(almost.data(), qint64(almost.size()));
    while (oneTooMany.socket.bytesToWrite() > 0
        && oneTooMany.socket.waitForBytesWritten(zqtest::hangBoundMs())) { }
    EXPECT_TRUE(oneTooMany.closedByServer());
    for (auto& p : peers)
        EXPECT_EQ(p->socket.state(), QLocalSocket::ConnectedState);
    // A peer that finishes its packet is served, and the room it held is free again.
    peers.front()->write(std::string(1, 'p'));
    ASSERT_TRUE(server.waitForPackets(1));
    RawPeer next(server);
    next.write(almost + "p");
    EXPECT_TRUE(server.waitForPackets(2));
}

TEST(IpcClientAlone, WaitingForAServerThatStartsLate)
{
    std::string name = ipctest::uniqueName("late");
    IpcClient client;
    ipcClientInit(&client, name);
    EXPECT_FALSE(ipcWaitForServer(&client, 200));
    IpcServerThread* thread = nullptr;
    std::thread starter([&] {
        // A deliberate pause: the server starts late, after the client began to wait.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ipcServerInit(
            &thread, name, [](QLocalSocket*, const char*, uint32_t, char*, uint32_t) { return true; });
    });
    EXPECT_TRUE(ipcWaitForServer(&client, 10000));
    starter.join();
    ipcServerFini(thread);
}

TEST(IpcServerStart, SecondServerOnALiveNameDoesNotStealIt)
{
    RecordingServer first("live");
    ASSERT_TRUE(first.waitListening());
    IpcServerThread* second = nullptr;
    ipcServerInit(
        &second, first.name(), [](QLocalSocket*, const char*, uint32_t, char*, uint32_t) { return true; });
    ASSERT_TRUE(second->wait(5000)); // its listen failed and the thread ended
    ipcServerFini(second);

    IpcClient client;
    ipcClientInit(&client, first.name());
    std::string bytes = packetBytes(1, 0, "x");
    ASSERT_EQ(ipcSendToServer(&client, bytes.data(), int32_t(bytes.size()), true), 0);
    EXPECT_TRUE(first.waitForPackets(1));
}

} // namespace
