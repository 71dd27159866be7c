// The stream writer against a peer the test plays with a bare socket: connects that find nobody,
// a peer that reads, one that never reads (only a stop ends the write), one that closes.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <future>
#include <string>
#include <thread>

#include "common/HangBound.h"
#include "common/TestUtil.h"
#include "ipc/IpcStreamWriter.h"
#include "xpl/proc/Xthr.h"

namespace
{

using Result = IpcStreamWriter::Result;

// Far more than the socket buffers of both ends hold.
const std::string kLarge(8 << 20, 'x');

// The peer: a socket bound at path, listening (or only bound when listening is false).
class Peer
{
public:
    Peer(const std::string& path, bool listening)
    {
        fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        EXPECT_EQ(bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        if (listening)
            EXPECT_EQ(listen(fd_, 4), 0);
    }
    ~Peer()
    {
        closeConnection();
        close(fd_);
    }
    int acceptOne()
    {
        connection_ = accept(fd_, nullptr, nullptr);
        return connection_;
    }
    void closeConnection()
    {
        if (connection_ >= 0)
            close(connection_);
        connection_ = -1;
    }

private:
    int fd_ = -1;
    int connection_ = -1;
};

class IpcStreamWriterTest : public testing::Test
{
protected:
    std::string path(const char* name) const { return dir_.path() + "/" + name; }
    zqtest::TempDir dir_;
};

TEST_F(IpcStreamWriterTest, ConnectFindsNobodyWhereNobodyListens)
{
    Peer boundOnly(path("bound"), false);
    struct Case {
        std::string path;
        const char* what;
    };
    const Case cases[] = {
        { path("missing"), "no socket file" },
        { path("bound"), "a socket nobody listens on" },
        { "/" + std::string(200, 'p'), "a path too long for an address" },
        { "", "no path" },
    };
    for (const Case& c : cases) {
        IpcStreamWriter writer;
        EXPECT_EQ(writer.connect(c.path, 1000), Result::NoListener) << c.what;
        EXPECT_FALSE(writer.connected()) << c.what;
    }
}

TEST_F(IpcStreamWriterTest, EveryByteReachesAPeerThatReads)
{
    Peer peer(path("reads"), true);
    IpcStreamWriter writer;
    ASSERT_EQ(writer.connect(path("reads"), 1000), Result::Done);
    const int connection = peer.acceptOne();
    ASSERT_GE(connection, 0);
    std::string received;
    std::thread reader = xthrStart("ipc-test-read", [&] {
        char buffer[65536];
        while (received.size() < kLarge.size()) {
            const ssize_t n = read(connection, buffer, sizeof buffer);
            if (n <= 0)
                return;
            received.append(buffer, size_t(n));
        }
    });
    EXPECT_EQ(writer.writeAll(kLarge.data(), kLarge.size()), Result::Done);
    reader.join();
    EXPECT_TRUE(received == kLarge) << received.size() << " of " << kLarge.size() << " bytes arrived";
}

TEST_F(IpcStreamWriterTest, OnlyAStopEndsAWriteToAPeerThatNeverReads)
{
    Peer peer(path("stuck"), true);
    IpcStreamWriter writer;
    ASSERT_EQ(writer.connect(path("stuck"), 1000), Result::Done);
    ASSERT_GE(peer.acceptOne(), 0);
    std::promise<Result> result;
    std::future<Result> written = result.get_future();
    std::thread sender = xthrStart(
        "ipc-test-send", [&] { result.set_value(writer.writeAll(kLarge.data(), kLarge.size())); });
    // Whether the stop comes before the write sleeps or while it does, the write ends.
    writer.stop(0);
    const bool ended = written.wait_for(zqtest::hangBound()) == std::future_status::ready;
    EXPECT_TRUE(ended) << "the stop did not end the write";
    if (!ended) {
        peer.closeConnection(); // lets the write end, so the thread can be joined
        written.wait();
    }
    sender.join();
    EXPECT_EQ(written.get(), Result::Stopped);
    EXPECT_FALSE(writer.connected()) << "the rest of the packet could never follow on that connection";
}

TEST_F(IpcStreamWriterTest, APeerThatClosesItsEndIsNoListener)
{
    Peer peer(path("closes"), true);
    IpcStreamWriter writer;
    ASSERT_EQ(writer.connect(path("closes"), 1000), Result::Done);
    ASSERT_GE(peer.acceptOne(), 0);
    peer.closeConnection();
    EXPECT_EQ(writer.writeAll(kLarge.data(), kLarge.size()), Result::NoListener);
    EXPECT_FALSE(writer.connected());
    EXPECT_EQ(writer.writeAll("x", 1), Result::NoListener) << "a dropped connection is not written to";
}

} // namespace
