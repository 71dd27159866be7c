// Named pipes over FIFOs: the path mapping, the writing end that owns the FIFO, the reader.
#include "xpl/proc/Xpipe.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "xpl/Xerr.h"
#include "xpl/Xlog.h"
#include "xpl/proc/Xhost.h"

// Maps pipe names to FIFO files below the user's runtime directory and moves bytes through them
// without ever waiting in an open or a write. XpipeServer makes the FIFO and removes it in close,
// while XpipeReader only opens one that is already there. Each object holds a single descriptor,
// -1 when closed, and create and open first close what it held, so an object can be used again.
XLOG_MODULE(XLOG_MOD_XFILE);

namespace
{

constexpr const char kPipePrefix[] = "\\\\.\\pipe\\";
constexpr const char kPipeSubdir[] = "/pipe";

// Dots inside a name are harmless because "/" is refused; only the whole names "." and ".." would
// mean a directory.
bool plainPipeName(const std::string& name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'
            || c == '-' || c == '.';
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

std::string xpipePath(const std::string& pipeName)
{
    const std::string prefix = kPipePrefix;
    if (pipeName.compare(0, prefix.size(), prefix) != 0)
        return "";
    std::string name = pipeName.substr(prefix.size());
    if (!plainPipeName(name))
        return "";
    std::string dir = xplUserRuntimeDir();
    return dir.empty() ? "" : dir + kPipeSubdir + "/" + name;
}

XpipeServer::~XpipeServer()
{
    close();
}

int XpipeServer::create(const std::string& pipeName)
{
    close();
    std::string path = xpipePath(pipeName);
    if (path.empty())
        return XERR_INVAL;
    std::string dir = path.substr(0, path.rfind('/'));
    // Only this last level is made, so the runtime directory itself must already exist; EEXIST is
    // the usual result after the first pipe.
    if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
        return xerrFromErrno(errno);
    // mkfifo fails on a name that exists, so a leftover has to go first.
    unlink(path.c_str());
    if (mkfifo(path.c_str(), 0600) != 0)
        return xerrFromErrno(errno);
    // Read-write: the open never waits for a reader, and readers see no end of the pipe
    // while this end lives.
    fd_ = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    // path_ is not set yet, so a later close would not remove the FIFO; it must be unlinked here.
    if (fd_ < 0) {
        int err = xerrFromErrno(errno);
        unlink(path.c_str());
        return err;
    }
    path_ = path;
    return 0;
}

int XpipeServer::write(const std::string& bytes)
{
    if (fd_ < 0)
        return XERR_BADF;
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        // Bytes written in earlier rounds stay in the pipe: if 4096 of 10000 bytes fit and the
        // next write gives EAGAIN, a reader still gets those 4096.
        if (n < 0)
            return errno == EAGAIN ? XERR_AGAIN : xerrFromErrno(errno);
        done += static_cast<size_t>(n);
    }
    return 0;
}

void XpipeServer::close()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!path_.empty())
        unlink(path_.c_str());
    path_.clear();
}

XpipeReader::~XpipeReader()
{
    close();
}

int XpipeReader::open(const std::string& pipeName)
{
    close();
    std::string path = xpipePath(pipeName);
    if (path.empty())
        return XERR_INVAL;
    struct stat st;
    if (stat(path.c_str(), &st) != 0)
        return xerrFromErrno(errno);
    // Checked before the open, so a plain file or directory at that path is refused instead of
    // read.
    if (!S_ISFIFO(st.st_mode))
        return XERR_INVAL;
    // O_NONBLOCK lets a read-only open of a FIFO return even when no writer has it open.
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    return fd_ < 0 ? xerrFromErrno(errno) : 0;
}

int XpipeReader::read(char* buffer, size_t size, int timeoutMs, size_t* got)
{
    *got = 0;
    if (fd_ < 0)
        return XERR_BADF;
    pollfd pfd { fd_, POLLIN, 0 };
    int rc = poll(&pfd, 1, timeoutMs);
    // A signal during the wait is reported as a time-out, possibly early, so the caller just calls
    // again.
    if (rc < 0)
        return errno == EINTR ? XERR_TIMEDOUT : xerrFromErrno(errno);
    if (rc == 0)
        return XERR_TIMEDOUT;
    ssize_t n = ::read(fd_, buffer, size);
    if (n < 0)
        return errno == EAGAIN || errno == EINTR ? XERR_TIMEDOUT : xerrFromErrno(errno);
    // A read of 0 bytes means that no writer has the FIFO open. size must be above 0, or an empty
    // request would look the same.
    if (n == 0)
        return XERR_PIPE;
    *got = static_cast<size_t>(n);
    return 0;
}

void XpipeReader::close()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}
