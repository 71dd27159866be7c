// The sync queues over real local sockets: a target that stops reading, one that is not there,
// one that ends and comes back, and the end of the queues while a target hangs.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "common/LogCapture.h"
#include "ipc/IpcName.h"
#include "ipc/IpcPacket.h"
#include "mns/sync/MnsSync.h"
#include "plr/client/PlrOps.h"
#include "utl/Utl.h"

namespace
{

// The player's server of one instance, reduced to its socket: accepts when told, decodes the
// sync requests it reads into lines.
class FakeInstance
{
public:
    explicit FakeInstance(const std::string& instance)
        : path_(ipcSocketPath(utlObjectName("plr_" + instance)))
    {
    }
    ~FakeInstance() { end(); }

    void listen()
    {
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        ASSERT_LT(path_.size(), sizeof address.sun_path);
        std::memcpy(address.sun_path, path_.c_str(), path_.size());
        unlink(path_.c_str());
        listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ASSERT_GE(listener_, 0);
        ASSERT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0)
            << strerror(errno);
        ASSERT_EQ(::listen(listener_, 16), 0);
    }
    // Takes the next connection, waiting for it.
    void accept()
    {
        closeConnection();
        connection_ = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        ASSERT_GE(connection_, 0) << strerror(errno);
    }
    // Connections made besides those taken (none waits: the listener does not block).
    int waitingConnections()
    {
        fcntl(listener_, F_SETFL, fcntl(listener_, F_GETFL) | O_NONBLOCK);
        int count = 0;
        for (int fd; (fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0; ++count)
            close(fd);
        return count;
    }
    // Reads count whole requests from the taken connection.
    std::vector<std::string> read(size_t count)
    {
        std::vector<std::string> lines;
        while (lines.size() < count) {
            char header[kIpcHeaderSize];
            if (!readExactly(header, sizeof header))
                break;
            const IpcPacketHeader h = ipcReadHeader(header);
            std::vector<char> packet(h.packetLen);
            std::memcpy(packet.data(), header, sizeof header);
            if (h.packetLen < kIpcHeaderSize
                || !readExactly(packet.data() + kIpcHeaderSize, h.packetLen - kIpcHeaderSize))
                break;
            lines.push_back(describe(h.opcode, packet));
        }
        return lines;
    }
    void closeConnection()
    {
        if (connection_ >= 0)
            close(connection_);
        connection_ = -1;
    }
    // The instance ends: nobody serves the name.
    void end()
    {
        closeConnection();
        if (listener_ >= 0) {
            close(listener_);
            unlink(path_.c_str());
        }
        listener_ = -1;
    }

private:
    bool readExactly(char* to, size_t len)
    {
        for (size_t got = 0; got < len;) {
            const ssize_t n = recv(connection_, to + got, len - got, 0);
            if (n <= 0)
                return false;
            got += size_t(n);
        }
        return true;
    }
    static std::string describe(uint32_t opcode, const std::vector<char>& packet)
    {
        IpcArgs args;
        const char* why = nullptr;
        const auto unpack = [&](const char* signature) {
            return ipcUnpackArgs(packet.data(), uint32_t(packet.size()), signature, args, &why);
        };
        switch (opcode) {
        case PLR_OP_MNS_SYNC_START:
            return unpack("ss") ? std::string("start ") + args.str(0) + " [" + args.str(1) + "]" : why;
        case PLR_OP_MNS_SYNC_KEY_EVENT:
            return unpack("ib") ? "key " + std::to_string(args.i32(0)) + (args.b(1) ? " down" : " up") : why;
        case PLR_OP_MNS_SYNC_MOUSE_EVENT:
            return unpack("iddi") ? "mouse " + std::to_string(args.i32(0)) + " at "
                    + std::to_string(int(args.f64(1))) + "," + std::to_string(int(args.f64(2)))
                                  : why;
        default:
            return "opcode " + std::to_string(opcode);
        }
    }

    std::string path_;
    int listener_ = -1;
    int connection_ = -1;
};

MnsSyncMessage key(int code, bool down)
{
    MnsSyncMessage m;
    m.kind = MnsSyncMessage::Key;
    m.a = code;
    m.b = down ? 1 : 0;
    return m;
}

std::string keyLine(int code, bool down)
{
    return "key " + std::to_string(code) + (down ? " down" : " up");
}

class MnsSyncSocket : public testing::Test
{
protected:
    void SetUp() override
    {
        mnsSyncResetForTests();
        mnsSyncSetTransport(nullptr);
    }
    void TearDown() override { mnsSyncResetForTests(); }

    // A name of this test's own, so parallel runs do not meet.
    const std::string name = "SyncLink" + std::to_string(getpid());
    FakeInstance target { name };
};

// More requests than the socket holds, so the sender waits on it.
constexpr int kPastTheSocketBuffer = 3000;
static_assert(kPastTheSocketBuffer < int(kMnsSyncMaxQueued), "below the point where events are dropped");

TEST_F(MnsSyncSocket, AStoppedTargetGetsEverythingInOrderOverOneConnectionWhenItReadsAgain)
{
    target.listen(); // listens, but neither takes the connection nor reads
    MnsSyncMessage start;
    start.kind = MnsSyncMessage::Start;
    start.text = "A";
    start.targets = name;
    mnsSyncPost(name, start);
    std::vector<std::string> expected { "start A [" + name + "]" };
    for (int i = 0; i < kPastTheSocketBuffer; ++i) {
        mnsSyncPost(name, key(i % 200, i % 2 == 0)); // never waits for the target
        expected.push_back(keyLine(i % 200, i % 2 == 0));
    }
    EXPECT_FALSE(mnsSyncFlush(0)); // the socket cannot hold it all

    target.accept();
    EXPECT_EQ(target.read(expected.size()), expected);
    EXPECT_TRUE(mnsSyncFlush(10000));
    EXPECT_EQ(target.waitingConnections(), 0); // one connection carried it all

    mnsSyncPost(name, key(5, true));
    EXPECT_EQ(target.read(1), std::vector<std::string> { keyLine(5, true) });
    EXPECT_EQ(target.waitingConnections(), 0);
}

TEST_F(MnsSyncSocket, ATargetThatEndsLosesWhatComesMeanwhileAndGetsWhatFollowsItsReturn)
{
    target.listen();
    mnsSyncPost(name, key(30, true));
    target.accept();
    EXPECT_EQ(target.read(1), std::vector<std::string> { keyLine(30, true) });
    ASSERT_TRUE(mnsSyncFlush(10000));

    zqtest::LogCapture log;
    target.end();
    for (int i = 0; i < 3; ++i)
        mnsSyncPost(name, key(31, i % 2 == 0));
    EXPECT_TRUE(mnsSyncFlush(10000)); // drained, not stuck
    EXPECT_EQ(log.count("does not listen"), 1) << log.text();

    // Back again (a new process under the same name): a new connection takes what follows.
    target.listen();
    MnsSyncMessage click;
    click.kind = MnsSyncMessage::Mouse;
    click.a = 513;
    click.x = 40;
    click.y = 60;
    mnsSyncPost(name, click);
    target.accept();
    EXPECT_EQ(target.read(1), std::vector<std::string> { "mouse 513 at 40,60" });
    EXPECT_TRUE(mnsSyncFlush(10000));
    EXPECT_EQ(log.count("does not listen"), 1) << log.text();
}

TEST_F(MnsSyncSocket, TheQueuesEndWithinTheGraceWhileATargetHangs)
{
    target.listen();
    for (int i = 0; i < kPastTheSocketBuffer; ++i)
        mnsSyncPost(name, key(7, i % 2 == 0));
    EXPECT_FALSE(mnsSyncFlush(0));
    zqtest::LogCapture log;
    mnsSyncStopQueues(); // returns although the target never reads
    EXPECT_EQ(log.count("took nothing before the sync queues ended"), 1) << log.text();
    EXPECT_TRUE(mnsSyncFlush(0));
}

// An instance that lives but takes no connection until told to: every send is Busy until then.
struct BusyTransport : MnsSyncTransport {
    std::mutex mutex;
    std::condition_variable attempted;
    bool accepting = false;
    int attempts = 0;
    std::vector<std::string> sent;

    struct Link : MnsSyncLink {
        BusyTransport& transport;
        explicit Link(BusyTransport& transport)
            : transport(transport)
        {
        }
        Result send(const MnsSyncMessage& m) override
        {
            std::lock_guard lock(transport.mutex);
            ++transport.attempts;
            transport.attempted.notify_all();
            if (!transport.accepting)
                return Result::Busy;
            transport.sent.push_back(keyLine(m.a, m.b != 0));
            return Result::Sent;
        }
        void stop() override { }
    };
    std::unique_ptr<MnsSyncLink> open(const std::string&) override { return std::make_unique<Link>(*this); }
    void accept()
    {
        std::lock_guard lock(mutex);
        accepting = true;
    }
    void waitForAttempts(int count)
    {
        std::unique_lock lock(mutex);
        attempted.wait(lock, [&] { return attempts >= count; });
    }
};

class MnsSyncBusy : public testing::Test
{
protected:
    void SetUp() override
    {
        mnsSyncResetForTests();
        mnsSyncSetTransport(&transport);
    }
    void TearDown() override
    {
        mnsSyncResetForTests();
        mnsSyncSetTransport(nullptr);
    }
    BusyTransport transport;
};

TEST_F(MnsSyncBusy, ATargetThatTakesNoConnectionIsAskedAgainAndGetsEverythingInOrder)
{
    std::vector<std::string> expected;
    for (int i = 0; i < 20; ++i) {
        mnsSyncPost("B", key(i, i % 2 == 0));
        expected.push_back(keyLine(i, i % 2 == 0));
    }
    transport.waitForAttempts(2); // the first message was refused once and asked again
    transport.accept();
    ASSERT_TRUE(mnsSyncFlush(10000));
    EXPECT_EQ(transport.sent, expected);
}

TEST_F(MnsSyncBusy, TheQueuesEndWhileATargetTakesNoConnection)
{
    for (int i = 0; i < 5; ++i)
        mnsSyncPost("B", key(i, true));
    transport.waitForAttempts(1);
    zqtest::LogCapture log;
    mnsSyncStopQueues(); // the back-off's sleep ends at once
    EXPECT_EQ(log.count("took nothing before the sync queues ended"), 1) << log.text();
    EXPECT_TRUE(transport.sent.empty());
}

} // namespace
