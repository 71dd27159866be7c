// A folder made read-only for a scope: a read-only bind mount for root, write bits off otherwise.
#include "common/disk/ReadOnlyDir.h"

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace zqtest
{

ReadOnlyDir::ReadOnlyDir(const std::string& path, const std::vector<std::string>& keepWritable)
    : path_(path)
{
    struct stat st {
    };
    if (stat(path_.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        why_ = path_ + " is no folder";
        return;
    }
    std::error_code ec;
    for (const std::string& name : keepWritable)
        std::filesystem::create_directories(path_ + "/" + name, ec);
    if (geteuid() != 0) {
        mode_ = st.st_mode & 07777;
        done_ = chmodded_ = chmod(path_.c_str(), mode_ & ~mode_t(0222)) == 0;
        if (!done_)
            why_ = "chmod of " + path_ + " failed: " + std::strerror(errno);
        return;
    }
    // Each kept folder is first mounted on a side path (its writable self) outside the folder,
    // then over its place once the folder is read-only.
    std::vector<std::string> sides;
    for (const std::string& name : keepWritable) {
        sides.push_back(path_ + "-writable-" + name);
        std::filesystem::create_directories(sides.back(), ec);
        if (!bindMount(path_ + "/" + name, sides.back()))
            return;
    }
    if (!bindMount(path_, path_))
        return;
    if (mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
        why_ = "read-only remount of " + path_ + " failed: " + std::strerror(errno);
        return;
    }
    for (size_t i = 0; i < sides.size(); ++i)
        if (!bindMount(sides[i], path_ + "/" + keepWritable[i]))
            return;
    done_ = true;
}

bool ReadOnlyDir::bindMount(const std::string& from, const std::string& to)
{
    if (mount(from.c_str(), to.c_str(), nullptr, MS_BIND, nullptr) != 0) {
        why_ = "bind mount of " + from + " on " + to + " failed: " + std::strerror(errno);
        return false;
    }
    mounts_.push_back(to);
    return true;
}

ReadOnlyDir::~ReadOnlyDir()
{
    for (auto mounted = mounts_.rbegin(); mounted != mounts_.rend(); ++mounted)
        umount2(mounted->c_str(), MNT_DETACH);
    if (chmodded_)
        chmod(path_.c_str(), mode_);
}

} // namespace zqtest
