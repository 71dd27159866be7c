// Replacing a file whole through a synced temporary file and a rename.
#include "xpl/file/XfileReplace.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_XFILE);

namespace
{

// The file a write of path replaces: path itself, or the file at the end of its chain of
// symbolic links (followed one link at a time, so a link to a file not yet made works too).
int writeTarget(const std::string& path, std::string* target)
{
    constexpr int kMaxLinks = 40; // what the kernel follows before it gives up (ELOOP)
    std::filesystem::path at = path;
    for (int links = 0;; ++links) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(at, ec))) {
            *target = at.string();
            return XERR_SUCCESS;
        }
        if (links == kMaxLinks)
            return XERR_LOOP;
        std::filesystem::path next = std::filesystem::read_symlink(at, ec);
        if (ec)
            return xerrFromErrno(ec.value());
        at = next.is_absolute() ? next : at.parent_path() / next;
    }
}

// Written in pieces, so that progress hears of a large file while it goes.
int writeAll(int fd, std::string_view bytes, const XfileProgress& progress)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, std::min(bytes.size() - done, kXfileProgressPiece));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return xerrFromErrno(errno);
        done += static_cast<size_t>(n);
        if (progress)
            progress(done, bytes.size());
    }
    return XERR_SUCCESS;
}

// Makes the rename itself durable; a failure here leaves a complete file either way.
void syncDirectory(const std::string& file)
{
    const std::filesystem::path dir = std::filesystem::path(file).parent_path();
    const int fd = open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    if (fsync(fd) != 0)
        XLOGW("xfileReplace: the folder of %s was not synced, err = %d", file.c_str(), errno);
    close(fd);
}

// The temporary file's contents, complete and on the disk; the descriptor is closed either way.
int fillTemp(int fd, const struct stat* existing, std::string_view bytes, const XfileProgress& progress,
    const char** step, XfileReplaceStep* at)
{
    int err = XERR_SUCCESS;
    *at = XfileReplaceStep::Write;
    if (existing && fchmod(fd, existing->st_mode & 07777) != 0) {
        *step = "set the mode of";
        err = xerrFromErrno(errno);
    } else if ((err = writeAll(fd, bytes, progress)) != 0) {
        *step = "write";
    } else if (*at = XfileReplaceStep::Commit; fsync(fd) != 0) {
        *step = "sync";
        err = xerrFromErrno(errno);
    }
    // close reports a write the file system could not keep (a network file system's quota).
    if (close(fd) != 0 && err == XERR_SUCCESS) {
        *step = "close";
        err = xerrFromErrno(errno);
    }
    return err;
}

// Counts the temporary names this process made; any thread.
std::atomic<unsigned> g_tempCount { 0 };

// An unnamed file in the folder of target, open for writing; -1 with errno when none is made.
int openUnnamedBeside(const std::string& target)
{
    const std::filesystem::path dir = std::filesystem::path(target).parent_path();
    return open(dir.empty() ? "." : dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
}

// Gives the whole unnamed file of fd the name target: linked there at once when no file has it,
// else linked under a temporary name renamed over it.
int nameUnnamed(int fd, const std::string& target, bool replacing, const char** step)
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    *step = "name";
    if (!replacing) {
        if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return XERR_SUCCESS;
        if (errno != EEXIST)
            return xerrFromErrno(errno);
    }
    const std::string temp = xfileTempNameBeside(target);
    if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) != 0)
        return xerrFromErrno(errno);
    if (rename(temp.c_str(), target.c_str()) != 0) {
        const int err = xerrFromErrno(errno);
        unlink(temp.c_str());
        *step = "rename over the file";
        return err;
    }
    return XERR_SUCCESS;
}

} // namespace

std::string xfileTempNameBeside(const std::string& path)
{
    return path + std::string(kXfileReplaceTempMark) + std::to_string(getpid()) + "-"
        + std::to_string(g_tempCount.fetch_add(1));
}

int xfileReplace(const std::string& path, std::string_view bytes)
{
    XfileReplaceStep ignored;
    return xfileReplaceAt(path, bytes, &ignored);
}

int xfileReplaceAt(const std::string& path, std::string_view bytes, XfileReplaceStep* failedAt,
    const XfileProgress& progress)
{
    *failedAt = XfileReplaceStep::Open;
    std::string target;
    int err = writeTarget(path, &target);
    if (err) {
        XLOGE("xfileReplace: cannot follow the links of %s, err = %d [%s]", path.c_str(), err,
            xerrToString(err).c_str());
        return err;
    }
    struct stat existing {
    };
    const bool replacing = stat(target.c_str(), &existing) == 0;
    const std::string temp = xfileTempNameBeside(target);
    const char* step = "create";
    int fd = -1;
    if (replacing && S_ISDIR(existing.st_mode)) {
        step = "replace the folder";
        err = XERR_ISDIR;
    } else if ((fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666)) < 0) {
        err = xerrFromErrno(errno);
    } else if ((err = fillTemp(fd, replacing ? &existing : nullptr, bytes, progress, &step, failedAt)) == 0
        && rename(temp.c_str(), target.c_str()) != 0) {
        step = "rename over the file";
        err = xerrFromErrno(errno);
    }
    if (err) {
        if (fd >= 0)
            unlink(temp.c_str());
        XLOGE("xfileReplace: cannot %s %s (%zu bytes), err = %d [%s]; %s", step,
            fd >= 0 ? temp.c_str() : target.c_str(), bytes.size(), err, xerrToString(err).c_str(),
            replacing ? "the file keeps its old contents" : "no file was made");
        return err;
    }
    *failedAt = XfileReplaceStep::None;
    syncDirectory(target);
    return XERR_SUCCESS;
}

int xfileReplaceUnnamedAt(const std::string& path, std::string_view bytes, XfileReplaceStep* failedAt,
    const XfileProgress& progress)
{
    *failedAt = XfileReplaceStep::Open;
    std::string target;
    if (writeTarget(path, &target) != 0)
        return xfileReplaceAt(path, bytes, failedAt, progress); // it says why
    struct stat existing {
    };
    const bool replacing = stat(target.c_str(), &existing) == 0;
    if (replacing && S_ISDIR(existing.st_mode))
        return xfileReplaceAt(path, bytes, failedAt, progress);
    const int fd = openUnnamedBeside(target);
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL))
        return xfileReplaceAt(path, bytes, failedAt, progress); // no unnamed files on this file system
    const char* step = "create";
    int err = fd < 0 ? xerrFromErrno(errno) : XERR_SUCCESS;
    if (fd >= 0) {
        *failedAt = XfileReplaceStep::Write;
        if (replacing && fchmod(fd, existing.st_mode & 07777) != 0) {
            step = "set the mode of";
            err = xerrFromErrno(errno);
        } else if ((err = writeAll(fd, bytes, progress)) != 0) {
            step = "write";
        } else if (*failedAt = XfileReplaceStep::Commit; fsync(fd) != 0) {
            step = "sync";
            err = xerrFromErrno(errno);
        } else {
            err = nameUnnamed(fd, target, replacing, &step);
        }
        close(fd);
    }
    if (err) {
        XLOGE("xfileReplace: cannot %s an unnamed file for %s (%zu bytes), err = %d [%s]; %s", step,
            target.c_str(), bytes.size(), err, xerrToString(err).c_str(),
            replacing ? "the file keeps its old contents" : "no file was made");
        return err;
    }
    *failedAt = XfileReplaceStep::None;
    syncDirectory(target);
    return XERR_SUCCESS;
}
