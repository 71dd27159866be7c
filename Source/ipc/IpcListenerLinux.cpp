// The listening socket on this host: a Unix-domain stream socket in the per-user directory.
#include "ipc/IpcListener.h"

#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "ipc/IpcUnixAddressLinux.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_IPC);

namespace
{

// How soon accepting is tried again when not even the reserve descriptor could be had.
constexpr int kRetryMs = 200;

// Whether a server answers on the socket file at path.
bool somebodyListens(const sockaddr_un& address)
{
    int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0)
        return true; // cannot tell: leave the file alone
    bool answered = connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0
        || (errno != ECONNREFUSED && errno != ENOENT);
    ::close(probe);
    return answered;
}

uint64_t inodeOf(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 ? static_cast<uint64_t>(info.st_ino) : 0;
}

int openReserve()
{
    return open("/dev/null", O_RDONLY | O_CLOEXEC);
}

} // namespace

bool ipcFillUnixAddress(const std::string& path, sockaddr_un& address)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

IpcListener::IpcListener(std::function<void(intptr_t)> onAccepted)
    : onAccepted_(std::move(onAccepted))
{
}

IpcListener::~IpcListener()
{
    close();
}

int IpcListener::listen(const std::string& path)
{
    close();
    sockaddr_un address;
    if (!ipcFillUnixAddress(path, address)) {
        errorText_ = "socket path of " + std::to_string(path.size()) + " bytes is empty or too long";
        return XERR_NAMETOOLONG;
    }
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        int err = errno;
        errorText_ = std::string("socket: ") + std::strerror(err);
        return err;
    }
    int rc = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    if (rc != 0 && errno == EADDRINUSE && !somebodyListens(address)) {
        // A socket file left by a process that died: nobody is behind it.
        XLOGW("IpcServer removing the stale socket %s", path.c_str());
        unlink(path.c_str());
        rc = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
    if (rc != 0 || ::listen(fd, SOMAXCONN) != 0) {
        int err = errno;
        errorText_ = std::string(rc != 0 ? "bind: " : "listen: ") + std::strerror(err);
        ::close(fd);
        return err;
    }
    fd_ = fd;
    path_ = path;
    inode_ = inodeOf(path);
    reserveFd_ = openReserve();
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { acceptPending(); });
    retry_ = std::make_unique<QTimer>();
    retry_->setSingleShot(true);
    // Called once while descriptors are plentiful: the first calls on these objects must not
    // fall into the out-of-descriptors path (the sanitizers' type checks open files).
    notifier_->setEnabled(true);
    retry_->stop();
    QObject::connect(retry_.get(), &QTimer::timeout, [this] {
        if (reserveFd_ < 0)
            reserveFd_ = openReserve();
        notifier_->setEnabled(true);
        acceptPending();
    });
    return 0;
}

void IpcListener::close()
{
    notifier_.reset();
    retry_.reset();
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
        // A successor may already have put its own socket file there.
        if (inode_ != 0 && inodeOf(path_) == inode_)
            unlink(path_.c_str());
    }
    if (reserveFd_ >= 0) {
        ::close(reserveFd_);
        reserveFd_ = -1;
    }
}

void IpcListener::acceptPending()
{
    while (fd_ >= 0) {
        int connection = accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection >= 0) {
            if (exhausted_)
                XLOGW("IpcServer %s accepts connections again", path_.c_str());
            exhausted_ = false;
            onAccepted_(connection);
            continue;
        }
        switch (errno) {
        case EINTR:
        case ECONNABORTED:
            continue;
        case EAGAIN:
            return;
        case EMFILE:
        case ENFILE:
        case ENOBUFS:
        case ENOMEM:
            if (!refuseOneWithoutDescriptors())
                return;
            continue;
        default:
            XLOGE("IpcServer accept on %s failed: %s", path_.c_str(), std::strerror(errno));
            pauseAccepting();
            return;
        }
    }
}

// The pending connection stays in the backlog and keeps the socket readable: take it with
// the reserve descriptor and close it at once, so the peer learns at once and the event
// loop does not spin. False when accepting had to pause instead.
bool IpcListener::refuseOneWithoutDescriptors()
{
    if (!exhausted_)
        XLOGE("IpcServer %s: out of file descriptors (%s); refusing connections until some are free",
            path_.c_str(), std::strerror(errno));
    exhausted_ = true;
    if (reserveFd_ >= 0) {
        ::close(reserveFd_);
        reserveFd_ = -1;
        int connection = accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection >= 0)
            ::close(connection);
        reserveFd_ = openReserve();
        if (connection >= 0 && reserveFd_ >= 0)
            return true;
    }
    pauseAccepting();
    return false;
}

void IpcListener::pauseAccepting()
{
    if (!notifier_ || !retry_)
        return;
    notifier_->setEnabled(false);
    retry_->start(kRetryMs);
}

void ipcCloseDescriptor(intptr_t descriptor)
{
    if (descriptor >= 0)
        ::close(static_cast<int>(descriptor));
}
