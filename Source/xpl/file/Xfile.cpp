// File operations on POSIX descriptors: UTF-8 paths, XERR results, close-on-exec descriptors.
#include "xpl/file/Xfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <vector>

#include "xpl/Xerr.h"
#include "xpl/Xlog.h"
#include "xpl/file/XfileRegular.h"

// Wraps POSIX file calls behind handles and XERR results, covering data transfer, sizes, moves,
// copies, deletion and directories. Opening fills a handle with a descriptor and closing resets
// it; the handle functions check it before each system call and answer XERR_BADF when it is null
// or negative. The *Some calls do one transfer that may be short, and the full read and write loop
// over them until the whole length is done. Creating modes also make missing parent directories,
// which relies on the path helpers here.
XLOG_MODULE(XLOG_MOD_XFILE);

namespace
{

constexpr mode_t kNewFilePerms = 0666; // narrowed by the umask, like any program's files
constexpr mode_t kNewDirPerms = 0777;
constexpr int kChunk = INT_MAX; // the *Some calls move at most an int's worth at once

// Call this directly after the failing call, before another library call can overwrite errno.
int lastError()
{
    return xerrFromErrno(errno);
}

int openFlags(int mode)
{
    // Update differs from read-write in that it never creates a missing file. A mode without a
    // case of its own opens read-only.
    switch (mode) {
    case XFILE_MODE_READ_WRITE:
        return O_RDWR | O_CREAT;
    case XFILE_MODE_APPEND:
        return O_WRONLY | O_APPEND | O_CREAT; // the kernel puts every write whole at the end
    case XFILE_MODE_TRUNCATE:
        return O_RDWR | O_CREAT | O_TRUNC;
    case XFILE_MODE_UPDATE:
        return O_RDWR;
    default:
        return O_RDONLY;
    }
}

bool isOpenable(const XfileHandle* file)
{
    // Descriptor 0 is valid, so only negative values count as not open.
    return file && *file >= 0;
}

// The directory part of a path (before its last "/"), empty when it has none.
std::string directoryPart(const std::string& path)
{
    size_t slash = path.rfind('/');
    // "a/b/c" gives "a/b". A file directly under the root gives an empty result too, since the
    // root never needs creating.
    return (slash == std::string::npos || slash == 0) ? std::string() : path.substr(0, slash);
}

// Drops "." and empty pieces and resolves ".." against the pieces before it.
std::string normalise(const std::string& absolute)
{
    // Works on the text alone, without looking at symbolic links. "/a/./b//../c" keeps a, then b,
    // drops b at "..", then keeps c: "/a/c". The input must start with "/", because scanning
    // begins at index 1.
    std::vector<std::string> kept;
    size_t pos = 1;
    while (pos <= absolute.size()) {
        size_t slash = absolute.find('/', pos);
        if (slash == std::string::npos)
            slash = absolute.size();
        std::string piece = absolute.substr(pos, slash - pos);
        if (piece == "..") {
            // A ".." at the root stays at the root, as in the file system.
            if (!kept.empty())
                kept.pop_back();
        } else if (!piece.empty() && piece != ".") {
            kept.push_back(piece);
        }
        pos = slash + 1;
    }
    std::string out;
    for (const std::string& piece : kept)
        out += "/" + piece;
    return out.empty() ? "/" : out;
}

} // namespace

int xfileOpen(XfileHandle* file, const std::string& path, int mode)
{
    if (!file)
        return XERR_INVAL;
    *file = XFILE_INVALID;
    int flags = openFlags(mode);
    // Only modes that may create the file create its directories, so a failed read or update open
    // leaves nothing behind.
    if (flags & O_CREAT) {
        std::string dir = directoryPart(path);
        if (!dir.empty() && xfileExists(dir) != 0)
            xfileMkdirs(dir); // not checked: the open below reports what is still wrong
    }
    int fd;
    do {
        fd = open(path.c_str(), flags | O_CLOEXEC, kNewFilePerms);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return lastError();
    *file = fd;
    return XERR_SUCCESS;
}

int xfileClose(XfileHandle* file)
{
    if (!isOpenable(file))
        return XERR_BADF;
    // The handle is cleared before close and stays cleared on failure. A second close then gives
    // XERR_BADF instead of closing a number the system may have handed out again.
    int fd = *file;
    *file = XFILE_INVALID;
    // Linux releases the descriptor even when close reports EINTR, so it is never retried.
    if (close(fd) != 0 && errno != EINTR)
        return lastError();
    return XERR_SUCCESS;
}

int xfileReadSome(XfileHandle* file, void* buffer, int length, uint64_t* bytesRead)
{
    // Zeroed before any check, so every failure reports a count of 0.
    if (bytesRead)
        *bytesRead = 0;
    if (!isOpenable(file))
        return XERR_BADF;
    if (length < 0 || (!buffer && length > 0))
        return XERR_INVAL;
    ssize_t got;
    do {
        got = read(*file, buffer, static_cast<size_t>(length));
    } while (got < 0 && errno == EINTR);
    if (got < 0)
        return lastError();
    // Success with 0 bytes for a positive length means the end of the file; fewer bytes than asked
    // is not an error.
    if (bytesRead)
        *bytesRead = static_cast<uint64_t>(got);
    return XERR_SUCCESS;
}

int xfileRead(XfileHandle* file, void* buffer, uint64_t length)
{
    auto at = static_cast<char*>(buffer);
    while (length > 0) {
        uint64_t got = 0;
        // The minimum is taken in 64 bits before narrowing: 3 GiB cast straight to int would turn
        // negative and be refused.
        int err = xfileReadSome(file, at, static_cast<int>(std::min<uint64_t>(length, kChunk)), &got);
        if (err)
            return err;
        if (got == 0)
            return XERR_NODATA; // the file ended before length bytes arrived
        at += got;
        length -= got;
    }
    return XERR_SUCCESS;
}

int xfileWriteSome(XfileHandle* file, const void* buffer, int length, uint64_t* bytesWritten)
{
    if (bytesWritten)
        *bytesWritten = 0;
    if (!isOpenable(file))
        return XERR_BADF;
    if (length < 0 || (!buffer && length > 0))
        return XERR_INVAL;
    ssize_t put;
    do {
        put = write(*file, buffer, static_cast<size_t>(length));
    } while (put < 0 && errno == EINTR);
    if (put < 0)
        return lastError();
    // A short write counts as success, so the caller must look at this count or use xfileWrite.
    if (bytesWritten)
        *bytesWritten = static_cast<uint64_t>(put);
    return XERR_SUCCESS;
}

int xfileWrite(XfileHandle* file, const void* buffer, uint64_t length)
{
    auto at = static_cast<const char*>(buffer);
    while (length > 0) {
        uint64_t put = 0;
        // After an error, the chunks already written stay in the file and the position has moved
        // past them.
        int err = xfileWriteSome(file, at, static_cast<int>(std::min<uint64_t>(length, kChunk)), &put);
        if (err)
            return err;
        if (put == 0)
            return XERR_IO; // no progress: stop instead of spinning
        at += put;
        length -= put;
    }
    return XERR_SUCCESS;
}

int xfileSeek(XfileHandle* file, int64_t offset, int origin, int64_t* newPosition)
{
    static constexpr int kWhence[] = { SEEK_SET, SEEK_CUR, SEEK_END };
    if (!isOpenable(file))
        return XERR_BADF;
    // origin indexes kWhence, so it must be checked first: 0 is the start, 1 the current position,
    // 2 the end.
    if (origin < 0 || origin > 2)
        return XERR_INVAL;
    off_t at = lseek(*file, static_cast<off_t>(offset), kWhence[origin]);
    if (at < 0)
        return lastError();
    if (newPosition)
        *newPosition = at;
    return XERR_SUCCESS;
}

int xfileGetSize(XfileHandle* file, int64_t* size)
{
    if (!isOpenable(file))
        return XERR_BADF;
    if (!size)
        return XERR_INVAL;
    struct stat st {
    };
    if (fstat(*file, &st) != 0)
        return lastError();
    *size = st.st_size;
    return XERR_SUCCESS;
}

int xfileReadAll(const std::string& path, std::string& bytes, int64_t maxBytes)
{
    XfileHandle file = XFILE_INVALID;
    int err = xfileOpen(&file, path, XFILE_MODE_READ);
    if (err != 0)
        return err;
    int64_t size = 0;
    err = xfileGetSize(&file, &size);
    // Checked before the resize, so maxBytes also bounds the memory taken. A file of exactly
    // maxBytes is accepted.
    if (err == 0 && (size < 0 || size > maxBytes))
        err = XERR_FBIG;
    if (err == 0) {
        bytes.resize(static_cast<size_t>(size));
        // The size was fixed above: bytes appended since then are not read, and a file that shrank
        // meanwhile gives XERR_NODATA.
        err = xfileRead(&file, bytes.data(), bytes.size());
    }
    // Runs on success and failure alike. Its result is dropped because nothing was written.
    xfileClose(&file);
    return err;
}

int xfileGetSizeByPath(const std::string& path, int64_t* size)
{
    if (!size)
        return XERR_INVAL;
    struct stat st {
    };
    if (stat(path.c_str(), &st) != 0)
        return lastError();
    *size = st.st_size;
    return XERR_SUCCESS;
}

int xfileExists(const std::string& path)
{
    struct stat st {
    };
    // Success is 0, so compare the result with 0 instead of using it as a truth value. stat
    // follows symbolic links, so a dangling link counts as missing, while a directory counts as
    // existing.
    return stat(path.c_str(), &st) == 0 ? XERR_SUCCESS : lastError();
}

int xfileDelete(const std::string& path)
{
    if (unlink(path.c_str()) == 0)
        return XERR_SUCCESS;
    int err = lastError();
    if (err != XERR_NOENT)
        return err;
    // A missing file is deleted already; a missing directory on the way is a failure.
    std::string dir = directoryPart(path);
    // Deleting "a/b" succeeds when a exists without b, and gives XERR_NOENT when a itself is
    // missing.
    return dir.empty() ? XERR_SUCCESS : xfileExists(dir);
}

int xfileFlush(const std::string& path)
{
    XfileHandle file = XFILE_INVALID;
    // Update mode gives a writable descriptor without creating a missing file.
    int err = xfileOpen(&file, path, XFILE_MODE_UPDATE);
    if (err)
        return err;
    err = fsync(file) == 0 ? XERR_SUCCESS : lastError();
    int closeErr = xfileClose(&file);
    // The fsync error wins over a close error, as it came first.
    return err ? err : closeErr;
}

// Makes a rename durable: the directory entry reaches the disk, not only the file's data.
static void syncParentDirectory(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    // "x" gives ".", "/x" gives "/" and "a/x" gives "a". directoryPart cannot serve here, since it
    // returns an empty string for the first two.
    std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failures here do not reach the caller, because the rename has already taken place.
    if (fd < 0)
        return;
    if (fsync(fd) != 0)
        XLOGW("Error in flushing directory %s to disk. Error = %d", dir.c_str(), errno);
    close(fd);
}

int xfileMove(const std::string& source, const std::string& destination)
{
    // The data is flushed before the rename, so that after a crash the new name does not stand for
    // unwritten contents. A failed flush is only logged and the move goes on.
    int err = xfileFlush(source);
    if (err)
        XLOGW("Error in flushing file %s to disk. Error = %d", source.c_str(), err);
    // An existing destination file is replaced in one step. Source and destination must be on the
    // same file system, or rename fails.
    if (rename(source.c_str(), destination.c_str()) != 0)
        return lastError();
    syncParentDirectory(destination);
    return XERR_SUCCESS;
}

int xfileCopy(const std::string& source, const std::string& destination)
{
    // Only a regular file is copied: a pipe or a device could block the copy or never end it.
    XfileHandle from = XFILE_INVALID;
    int err = xfileOpenRegular(&from, source, XFILE_ANY_SIZE);
    if (err)
        return err;
    err = xfileCopyOpen(&from, destination, XFILE_ANY_SIZE);
    xfileClose(&from);
    return err;
}

int xfileLink(const std::string& existing, const std::string& link)
{
    // The leading :: is needed because the parameter named link hides the POSIX function.
    return ::link(existing.c_str(), link.c_str()) == 0 ? XERR_SUCCESS : lastError();
}

int xfileMkdirs(const std::string& path)
{
    std::string full;
    int err = xfileGetFullPath(path, full);
    if (err)
        return err;
    // Walk every level of the normalised path; pieces are taken as they are (names may hold
    // blanks, so they are not trimmed).
    for (size_t end = full.find('/', 1);; end = full.find('/', end + 1)) {
        // For "/a/b" the probes are "/a" and then, with end at npos, the whole "/a/b". The search
        // starts at index 1 to skip the root slash.
        std::string probe = full.substr(0, end);
        // EEXIST is accepted because another thread or process may create the directory between
        // the check and mkdir. Levels made before a failure are left in place.
        if (probe.size() > 1 && xfileExists(probe) != 0 && mkdir(probe.c_str(), kNewDirPerms) != 0
            && errno != EEXIST)
            return lastError();
        if (end == std::string::npos)
            return XERR_SUCCESS;
    }
}

int xfileRmdir(const std::string& path)
{
    // The directory must be empty; contents are not removed.
    return rmdir(path.c_str()) == 0 ? XERR_SUCCESS : lastError();
}

int xfileGetFullPath(const std::string& path, std::string& fullPath)
{
    // A zero byte would cut the path short at the system call, so the call would act on another
    // path than the one given.
    if (path.empty() || path.find('\0') != std::string::npos)
        return XERR_INVAL;
    if (path[0] == '/') {
        fullPath = normalise(path);
        return XERR_SUCCESS;
    }
    std::vector<char> cwd(PATH_MAX);
    while (!getcwd(cwd.data(), cwd.size())) {
        // ERANGE means the buffer was too small, so it is doubled and tried again; other errors
        // end the call.
        if (errno != ERANGE)
            return lastError();
        cwd.resize(cwd.size() * 2);
    }
    fullPath = normalise(std::string(cwd.data()) + "/" + path);
    return XERR_SUCCESS;
}
