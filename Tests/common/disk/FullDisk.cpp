// A size-limited tmpfs mounted for a test and filled to the brim.
#include "common/disk/FullDisk.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <string>
#include <sys/mount.h>
#include <unistd.h>
#include <vector>

namespace zqtest
{

namespace
{

// fill() makes this file at the top of the mount and free() unlinks it, so both must use the same
// name, and a test must not keep a file of its own under it.
constexpr char kFiller[] = ".filler";

// The bytes of every file below dir, by path.
std::map<std::string, std::string> filesBelow(const std::string& dir)
{
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir, ec))
        if (entry.is_regular_file())
            files[entry.path().string()] = readFile(entry.path().string());
    return files;
}

} // namespace

FullDisk::FullDisk(size_t bytes, const std::string& at, Existing existing)
{
    if (at.empty()) {
        own_ = std::make_unique<TempDir>();
        path_ = own_->path() + "/disk";
    } else {
        path_ = at;
    }
    std::error_code ec;
    std::filesystem::create_directories(path_, ec);
    // Read into memory before the mount, because afterwards these paths lead into the empty tmpfs
    // and the old files are hidden.
    const auto kept = existing == Existing::keep ? filesBelow(path_) : std::map<std::string, std::string> {};
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    if (mount("zq-full-disk", path_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
        why_ = "mount of a tmpfs on " + path_ + " failed: " + std::strerror(errno);
        return;
    }
    mounted_ = true;
    // The same paths now resolve inside the tmpfs, which starts without folders, so each parent is
    // made first.
    for (const auto& [name, text] : kept) {
        std::filesystem::create_directories(std::filesystem::path(name).parent_path(), ec);
        writeFile(name, text);
    }
}

FullDisk::~FullDisk()
{
    // Detaching succeeds even while a file on the mount is open, and it runs before own_ is
    // destroyed.
    if (mounted_)
        umount2(path_.c_str(), MNT_DETACH);
}

bool FullDisk::fill()
{
    const std::string filler = file(kFiller);
    const int fd = open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // Big pieces first, then ever smaller ones, until not even one byte is taken.
    std::vector<char> piece(64 * 1024, 'f');
    for (size_t size = piece.size(); size > 0;) {
        const ssize_t n = write(fd, piece.data(), size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != ENOSPC)
            break;
        // A short write or ENOSPC halves the piece, a full write keeps its size: 65536, 32768 and
        // so on to 1, then 0 ends the loop.
        if (n < static_cast<ssize_t>(size))
            size /= 2;
    }
    // The loop also ends on other errors, so only one more byte refused with ENOSPC counts as
    // full.
    const bool full = write(fd, "f", 1) < 0 && errno == ENOSPC;
    close(fd);
    return full;
}

void FullDisk::free()
{
    unlink(file(kFiller).c_str());
}

} // namespace zqtest
