// The inotify wait of FileWait.h.
#include "common/FileWait.h"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>

namespace zqtest
{

namespace
{

constexpr uint32_t kChanges = IN_MODIFY | IN_CLOSE_WRITE | IN_CREATE | IN_MOVED_TO | IN_DELETE | IN_ATTRIB;

// The inotify descriptor with a watch on dir, or on its parent while dir is missing.
class DirWatch
{
public:
    explicit DirWatch(const std::string& dir)
        : dir_(dir)
        , fd_(inotify_init1(IN_CLOEXEC | IN_NONBLOCK))
    {
        rewatch();
    }
    ~DirWatch()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    DirWatch(const DirWatch&) = delete;
    DirWatch& operator=(const DirWatch&) = delete;

    // Watches dir itself once it exists (its parent said something was created).
    void rewatch()
    {
        if (fd_ < 0 || watchingDir_)
            return;
        watchingDir_ = inotify_add_watch(fd_, dir_.c_str(), kChanges) >= 0;
        if (!watchingDir_ && !watchingParent_) {
            const std::string parent = std::filesystem::path(dir_).parent_path().string();
            watchingParent_ = inotify_add_watch(fd_, parent.c_str(), IN_CREATE | IN_MOVED_TO) >= 0;
        }
    }
    // Waits up to limit for the next change; false when nothing changed.
    bool next(std::chrono::milliseconds limit)
    {
        pollfd p { fd_, POLLIN, 0 };
        if (fd_ < 0 || poll(&p, 1, int(limit.count())) <= 0)
            return false;
        char events[4096];
        while (read(fd_, events, sizeof events) > 0) { }
        rewatch();
        return true;
    }

private:
    std::string dir_;
    int fd_;
    bool watchingDir_ = false;
    bool watchingParent_ = false;
};

} // namespace

bool waitForFiles(const std::string& dir, const std::function<bool()>& check, std::chrono::milliseconds limit)
{
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + limit;
    DirWatch watch(dir); // before the first check: no change between them goes unseen
    while (!check()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
        if (left.count() <= 0)
            return false;
        watch.next(left + std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace zqtest
