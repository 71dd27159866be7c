// A folder made read-only for a scope: a read-only bind mount for root, write bits off otherwise.
#include "common/disk/ReadOnlyDir.h"

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zqtest
{

ReadOnlyDir::ReadOnlyDir(const std::string& path)
    : path_(path)
{
    struct stat st {
    };
    if (stat(path_.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        why_ = path_ + " is no folder";
        return;
    }
    if (geteuid() != 0) {
        mode_ = st.st_mode & 07777;
        done_ = chmod(path_.c_str(), mode_ & ~mode_t(0222)) == 0;
        if (!done_)
            why_ = "chmod of " + path_ + " failed: " + std::strerror(errno);
        return;
    }
    if (mount(path_.c_str(), path_.c_str(), nullptr, MS_BIND, nullptr) != 0) {
        why_ = "bind mount of " + path_ + " failed: " + std::strerror(errno);
        return;
    }
    mounted_ = true;
    done_ = mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    if (!done_)
        why_ = "read-only remount of " + path_ + " failed: " + std::strerror(errno);
}

ReadOnlyDir::~ReadOnlyDir()
{
    if (mounted_)
        umount2(path_.c_str(), MNT_DETACH);
    else if (done_)
        chmod(path_.c_str(), mode_);
}

} // namespace zqtest
