// The stream writer on this host: a Unix-domain stream socket, poll for room, an eventfd that
// wakes the poll when the writer is stopped.
#include "ipc/IpcStreamWriter.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "ipc/IpcUnixAddressLinux.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_IPC);

namespace
{

int64_t nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

IpcStreamWriter::IpcStreamWriter()
    : stopFd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    if (stopFd_ < 0)
        XLOGW("%s: no stop event (%s): writes are not woken by a stop", __func__, strerror(errno));
}

IpcStreamWriter::~IpcStreamWriter()
{
    disconnect();
    if (stopFd_ >= 0)
        close(stopFd_);
}

IpcStreamWriter::Result IpcStreamWriter::connect(const std::string& path, int waitMs)
{
    disconnect();
    sockaddr_un address;
    if (!ipcFillUnixAddress(path, address)) {
        XLOGE("%s: no socket address for \"%s\"", __func__, path.c_str());
        return Result::NoListener;
    }
    fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) {
        XLOGE("%s: socket: %s", __func__, strerror(errno));
        return Result::Busy;
    }
    // A blocking connect sleeps while the server's queue of new connections is full, at most
    // this long; the writes afterwards wait in poll.
    const timeval wait = { waitMs / 1000, (waitMs % 1000) * 1000 };
    setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    if (::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        const int error = errno;
        disconnect();
        if (error == EAGAIN || error == EINTR || error == ETIMEDOUT)
            return Result::Busy;
        if (error != ENOENT && error != ECONNREFUSED)
            XLOGW("%s: cannot connect to %s: %s", __func__, path.c_str(), strerror(error));
        return Result::NoListener;
    }
    fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) | O_NONBLOCK);
    return Result::Done;
}

IpcStreamWriter::Result IpcStreamWriter::writeAll(const char* data, size_t len)
{
    size_t written = 0;
    while (written < len) {
        if (fd_ < 0)
            return Result::NoListener;
        const ssize_t n = ::send(fd_, data + written, len - written, MSG_NOSIGNAL);
        if (n > 0) {
            written += size_t(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN) {
            disconnect(); // EPIPE, ECONNRESET: the peer closed its end
            return Result::NoListener;
        }
        if (!waitWritable()) {
            disconnect();
            return Result::Stopped;
        }
    }
    return Result::Done;
}

void IpcStreamWriter::disconnect()
{
    if (fd_ >= 0)
        close(fd_);
    fd_ = -1;
}

void IpcStreamWriter::stop(int graceMs)
{
    stopAtMs_.store(nowMs() + graceMs);
    const uint64_t one = 1;
    if (stopFd_ >= 0 && write(stopFd_, &one, sizeof one) < 0)
        XLOGW("%s: cannot wake the writer: %s", __func__, strerror(errno));
}

// Sleeps until the socket takes bytes again; false when stopped and the peer took nothing more
// within the grace.
bool IpcStreamWriter::waitWritable()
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
