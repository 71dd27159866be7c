// The connection a sync queue keeps to one instance: the player requests written to the
// instance's local socket, one connection for as long as it serves, sleeping on the socket while
// the instance does not read.
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "ipc/IpcName.h"
#include "ipc/IpcPacket.h"
#include "mns/MnsSync.h"
#include "plr/client/PlrOps.h"
#include "utl/Utl.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_MNS);

namespace
{

// How long one connect may wait for room in the instance's queue of new connections.
constexpr int kConnectWaitMs = 1000;

IpcPacketBuilder packetOf(const MnsSyncMessage& m)
{
    switch (m.kind) {
    case MnsSyncMessage::Start:
        return ipcBuildPacket(PLR_OP_MNS_SYNC_START, 0, m.text, m.targets);
    case MnsSyncMessage::Stop:
        return ipcBuildPacket(PLR_OP_MNS_SYNC_STOP, 0, m.text);
    case MnsSyncMessage::PauseResume:
        return ipcBuildPacket(PLR_OP_MNS_SYNC_PAUSE_RESUME, 0);
    case MnsSyncMessage::Key:
        return ipcBuildPacket(PLR_OP_MNS_SYNC_KEY_EVENT, 0, m.a, m.b != 0);
    case MnsSyncMessage::Mouse:
        return ipcBuildPacket(PLR_OP_MNS_SYNC_MOUSE_EVENT, 0, m.a, m.x, m.y, m.b);
    case MnsSyncMessage::Ime:
        return ipcBuildPacket(PLR_OP_MNS_SYNC_IME_EVENT, 0, m.text);
    case MnsSyncMessage::Ui:
        return ipcBuildPacket(PLR_OP_MNS_SYNC_UI_EVENT, 0, m.a);
    case MnsSyncMessage::Volume:
        return ipcBuildPacket(PLR_OP_MNS_SYNC_UI_VOLUME_EVENT, 0, m.flag, m.a, m.b);
    case MnsSyncMessage::ReleaseHeld:
        break;
    }
    return IpcPacketBuilder(0, 0);
}

int64_t nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

class SocketLink : public MnsSyncLink
{
public:
    explicit SocketLink(const std::string& instance)
        : name_("plr_" + instance)
        , path_(ipcSocketPath(utlObjectName(name_)))
        , stopFd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
    {
    }
    ~SocketLink() override
    {
        disconnect();
        if (stopFd_ >= 0)
            close(stopFd_);
    }

    Result send(const MnsSyncMessage& message) override
    {
        if (message.kind == MnsSyncMessage::ReleaseHeld)
            return Result::Sent;
        const IpcPacketBuilder packet = packetOf(message);
        // A connection the instance closed (it ended, or refused it) fails the first write;
        // the whole packet then goes over a new one, since the instance dropped the part it had.
        for (int attempt = 0;; ++attempt) {
            if (fd_ < 0) {
                const Result connected = connectToInstance();
                if (connected != Result::Sent)
                    return connected;
            }
            const Result written = writeAll(packet.data(), size_t(packet.size()));
            if (written != Result::NoListener || attempt == 1)
                return written;
        }
    }

    void stop() override
    {
        stopAtMs_.store(nowMs() + kMnsSyncStopGraceMs);
        const uint64_t one = 1;
        if (stopFd_ >= 0 && write(stopFd_, &one, sizeof one) < 0)
            XLOGW("mnsSyncLink: cannot wake the sender of %s: %s", name_.c_str(), strerror(errno));
    }

private:
    void disconnect()
    {
        if (fd_ >= 0)
            close(fd_);
        fd_ = -1;
    }

    Result connectToInstance()
    {
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        if (path_.empty() || path_.size() >= sizeof address.sun_path) {
            XLOGE("mnsSyncLink: no socket path for %s", name_.c_str());
            return Result::NoListener;
        }
        std::memcpy(address.sun_path, path_.c_str(), path_.size());
        fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd_ < 0) {
            XLOGE("mnsSyncLink: socket: %s", strerror(errno));
            return Result::Busy;
        }
        // A blocking connect sleeps while the instance's queue of new connections is full, at
        // most this long; the writes afterwards wait in poll.
        const timeval wait = { kConnectWaitMs / 1000, (kConnectWaitMs % 1000) * 1000 };
        setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
        if (connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            const int error = errno;
            disconnect();
            if (error == EAGAIN || error == EINTR || error == ETIMEDOUT)
                return Result::Busy;
            if (error != ENOENT && error != ECONNREFUSED)
                XLOGW("mnsSyncLink: cannot connect to %s: %s", name_.c_str(), strerror(error));
            return Result::NoListener;
        }
        fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) | O_NONBLOCK);
        return Result::Sent;
    }

    Result writeAll(const char* data, size_t len)
    {
        size_t written = 0;
        while (written < len) {
            const ssize_t n = ::send(fd_, data + written, len - written, MSG_NOSIGNAL);
            if (n > 0) {
                written += size_t(n);
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && errno != EAGAIN) {
                disconnect(); // EPIPE, ECONNRESET: the instance closed its end
                return Result::NoListener;
            }
            if (!waitWritable()) {
                disconnect(); // the rest of the packet will never follow on this connection
                return Result::Stopping;
            }
        }
        return Result::Sent;
    }

    // Sleeps until the socket takes bytes again; false when the queues end and the instance took
    // nothing more within the grace.
    bool waitWritable()
    {
        for (;;) {
            const int64_t stopAt = stopAtMs_.load();
            pollfd fds[2] = { { fd_, POLLOUT, 0 }, { stopFd_, POLLIN, 0 } };
            // Before a stop: no time-out, the stop's event wakes the wait. After it: the socket
            // alone, for what is left of the grace.
            const int count = stopAt == 0 && stopFd_ >= 0 ? 2 : 1;
            const int timeout = stopAt == 0 ? -1 : int(std::max<int64_t>(stopAt - nowMs(), 0));
            const int ready = poll(fds, nfds_t(count), timeout);
            if (ready < 0 && errno != EINTR)
                return false;
            if (ready > 0 && fds[0].revents != 0)
                return true; // writable, or an error the next send reports
            if (stopAt != 0 && ready == 0)
                return false;
        }
    }

    const std::string name_;
    const std::string path_;
    const int stopFd_;
    int fd_ = -1;
    std::atomic<int64_t> stopAtMs_ { 0 };
};

} // namespace

std::unique_ptr<MnsSyncLink> mnsSyncOpenSocketLink(const std::string& instance)
{
    return std::make_unique<SocketLink>(instance);
}
