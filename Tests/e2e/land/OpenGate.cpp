// The open gate: one thread answers the kernel's questions, holding the one open it waits for.
#include "land/OpenGate.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/fanotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/HangBound.h"
#include "common/TestUtil.h"
#include "xpl/proc/Xthr.h"

namespace e2e
{

OpenGate::OpenGate(const std::string& path, const std::string& thread, bool inFolder)
    : thread_(thread)
{
    fanotify_ = fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC | FAN_REPORT_TID, O_RDONLY);
    if (fanotify_ < 0) {
        why_ = std::string("no open permission events here: ") + std::strerror(errno);
        return;
    }
    const uint64_t mask = FAN_OPEN_PERM | (inFolder ? FAN_EVENT_ON_CHILD : 0);
    if (fanotify_mark(fanotify_, FAN_MARK_ADD, mask, AT_FDCWD, path.c_str()) != 0) {
        why_ = "cannot watch " + path + ": " + std::strerror(errno);
        return;
    }
    stop_ = eventfd(0, EFD_CLOEXEC);
    loop_ = xthrStart("land-opengate", [this] { loop(); });
}

OpenGate::~OpenGate()
{
    release();
    if (loop_.joinable()) {
        const uint64_t one = 1;
        (void)!write(stop_, &one, sizeof one);
        loop_.join();
    }
    for (const int fd : { fanotify_, stop_ })
        if (fd >= 0)
            close(fd);
}

void OpenGate::answer(int fd, bool allow) const
{
    const fanotify_response response { fd, allow ? uint32_t(FAN_ALLOW) : uint32_t(FAN_DENY) };
    (void)!write(fanotify_, &response, sizeof response);
    close(fd);
}

void OpenGate::loop()
{
    alignas(fanotify_event_metadata) char buffer[4096];
    for (;;) {
        pollfd fds[2] = { { fanotify_, POLLIN, 0 }, { stop_, POLLIN, 0 } };
        if (poll(fds, 2, -1) < 0 && errno != EINTR)
            return;
        if (fds[1].revents != 0)
            return;
        if (fds[0].revents == 0)
            continue;
        const ssize_t got = read(fanotify_, buffer, sizeof buffer);
        if (got <= 0)
            continue;
        ssize_t left = got;
        for (auto* event = reinterpret_cast<fanotify_event_metadata*>(buffer); FAN_EVENT_OK(event, left);
             event = FAN_EVENT_NEXT(event, left)) {
            if (event->fd < 0)
                continue;
            // The opener's thread by its name (the event names the thread itself).
            std::string name = zqtest::readFile("/proc/" + std::to_string(event->pid) + "/comm");
            while (!name.empty() && name.back() == '\n')
                name.pop_back();
            std::lock_guard lock(mutex_);
            if (name == thread_ && held_ < 0 && !released_) {
                held_ = event->fd;
                changed_.notify_all();
            } else {
                answer(event->fd, true);
            }
        }
    }
}

bool OpenGate::waitHeld()
{
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, zqtest::hangBound(), [this] { return held_ >= 0 || released_; })
        && held_ >= 0;
}

bool OpenGate::holding() const
{
    std::lock_guard lock(mutex_);
    return held_ >= 0;
}

void OpenGate::release()
{
    std::lock_guard lock(mutex_);
    released_ = true;
    if (held_ >= 0)
        answer(held_, true);
    held_ = -1;
    changed_.notify_all();
}

} // namespace e2e
