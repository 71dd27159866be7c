// The opener of files named from outside: regular files only, opened without blocking, capped.
#include "xpl/file/XfileRegular.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_XFILE);

namespace
{

constexpr size_t kReadChunk = kXfileProgressPiece;

int lastError()
{
    return xerrFromErrno(errno);
}

// 0 for a regular file of at most maxBytes bytes, else why it is refused.
int regularWithin(const struct stat& st, int64_t maxBytes)
{
    if (S_ISDIR(st.st_mode))
        return XERR_ISDIR;
    if (!S_ISREG(st.st_mode))
        return XERR_INVAL;
    return st.st_size < 0 || st.st_size > maxBytes ? XERR_FBIG : XERR_SUCCESS;
}

// One more than maxBytes where that fits: a read that gets it has seen the file grow past it.
size_t overLimit(int64_t maxBytes)
{
    return maxBytes < INT64_MAX ? static_cast<size_t>(maxBytes) + 1 : static_cast<size_t>(maxBytes);
}

int refuse(XfileHandle* file, int err)
{
    xfileClose(file);
    return err;
}

} // namespace

int xfileOpenRegular(XfileHandle* file, const std::string& path, int64_t maxBytes)
{
    if (!file)
        return XERR_INVAL;
    *file = XFILE_INVALID;
    // Looked at before the open, so a device is not even opened (opening some has effects).
    struct stat st {
    };
    if (stat(path.c_str(), &st) != 0)
        return lastError();
    if (int err = regularWithin(st, maxBytes))
        return err;
    // Non-blocking: should the name have become a pipe since, the open still returns at once.
    int fd;
    do {
        fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return lastError();
    *file = fd;
    if (fstat(fd, &st) != 0)
        return refuse(file, lastError());
    if (int err = regularWithin(st, maxBytes))
        return refuse(file, err);
    const int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return refuse(file, lastError());
    return XERR_SUCCESS;
}

int xfileReadRegular(
    const std::string& path, std::string& bytes, int64_t maxBytes, const XfileProgress& progress)
{
    XfileHandle file = XFILE_INVALID;
    int err = xfileOpenRegular(&file, path, maxBytes);
    if (err)
        return err;
    int64_t size = 0;
    err = xfileGetSize(&file, &size);
    // The buffer takes what the file holds and one byte that would show it grew; more only in
    // pieces, never the whole cap at once. Reserved, not filled: its pages are first touched piece
    // by piece as they come, so a large file's read tells its place from its start.
    const uint64_t known = static_cast<uint64_t>(std::max<int64_t>(size, 0));
    std::string read;
    read.reserve(static_cast<size_t>(known) + 1);
    std::string piece(kReadChunk, '\0');
    const size_t limit = overLimit(maxBytes);
    while (err == 0 && read.size() < limit) {
        uint64_t got = 0;
        const size_t want = std::min<size_t>(limit - read.size(), kReadChunk);
        err = xfileReadSome(&file, piece.data(), static_cast<int>(want), &got);
        if (err == 0 && got == 0)
            break;
        if (read.size() + got > read.capacity())
            read.reserve(std::min(read.size() + kReadChunk, limit));
        read.append(piece.data(), static_cast<size_t>(got));
        if (progress && got > 0)
            progress(read.size(), std::max<uint64_t>(read.size(), known));
    }
    const size_t have = read.size();
    xfileClose(&file);
    if (err == 0 && static_cast<int64_t>(have) > maxBytes)
        err = XERR_FBIG;
    if (err)
        return err;
    bytes = std::move(read);
    return XERR_SUCCESS;
}

int xfileLinkOpen(XfileHandle* file, const std::string& link)
{
    if (!file || *file < 0)
        return XERR_BADF;
    // The descriptor's entry in /proc names the open file itself, not the path it came from.
    const std::string self = "/proc/self/fd/" + std::to_string(*file);
    return linkat(AT_FDCWD, self.c_str(), AT_FDCWD, link.c_str(), AT_SYMLINK_FOLLOW) == 0 ? XERR_SUCCESS
                                                                                          : lastError();
}

int xfileCopyOpen(XfileHandle* file, const std::string& destination, int64_t maxBytes)
{
    if (!file || *file < 0)
        return XERR_BADF;
    struct stat st {
    };
    if (fstat(*file, &st) != 0)
        return lastError();
    XfileHandle to = open(destination.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 07777);
    if (to < 0)
        return lastError();
    std::string buffer(kReadChunk, '\0');
    int64_t copied = 0;
    int err = XERR_SUCCESS;
    for (;;) {
        uint64_t got = 0;
        err = xfileReadSome(file, buffer.data(), static_cast<int>(buffer.size()), &got);
        if (err || got == 0)
            break;
        copied += static_cast<int64_t>(got);
        if (copied > maxBytes) {
            err = XERR_FBIG;
            break;
        }
        if ((err = xfileWrite(&to, buffer.data(), got)) != 0)
            break;
    }
    const int closeErr = xfileClose(&to);
    if (!err)
        err = closeErr;
    if (err) {
        XLOGW("%s: %s not copied: err %d", __func__, destination.c_str(), err);
        unlink(destination.c_str()); // never leave a half copy behind
    }
    return err;
}
