// The open gate: one thread takes the held thread's call on an abstract socket and keeps it until
// the gate lets go.
#include "land/OpenGate.h"

#include <QStringList>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstring>

#include "common/HangBound.h"
#include "common/TestUtil.h"
#include "xpl/proc/Xthr.h"

namespace e2e
{

namespace
{

// Each gate's rule a later one than any before in this test program (a player takes a rule's
// generation once). Any thread, atomic.
std::atomic<long> gGeneration { 0 };

void tellGo(int fd)
{
    (void)!send(fd, "go\n", 3, MSG_NOSIGNAL);
    close(fd);
}

} // namespace

void OpenGate::prepare(QProcessEnvironment& environment, const std::string& ruleFile)
{
    // An environment prepared before (the test's, for another player's rule file) preloads the
    // library once still.
    QStringList preload = environment.value("LD_PRELOAD").split(':', Qt::SkipEmptyParts);
    preload.removeAll(ZQ_OPEN_HOLD_LIBRARY);
    preload.append(ZQ_OPEN_HOLD_LIBRARY);
    environment.insert("LD_PRELOAD", preload.join(':'));
    environment.insert("ZQ_OPEN_HOLD", QString::fromStdString(ruleFile));
    zqtest::writeFile(ruleFile, "");
}

OpenGate::OpenGate(
    const std::string& ruleFile, const std::string& path, const std::string& thread, bool inFolder, Call call)
    : ruleFile_(ruleFile)
{
    const long generation = ++gGeneration;
    const std::string name = "zq-open-gate-" + std::to_string(getpid()) + "-" + std::to_string(generation);
    listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, name.data(), name.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0
        || listen(listener_, 4) != 0) {
        why_ = std::string("no socket for the held thread's call: ") + std::strerror(errno);
        return;
    }
    stop_ = eventfd(0, EFD_CLOEXEC);
    loop_ = xthrStart("land-opengate", [this] { loop(); });
    zqtest::replaceFile(ruleFile_,
        std::to_string(generation) + (call == Call::sync ? " 1 " : " 0 ") + (inFolder ? "1 " : "0 ") + thread
            + " " + name + " " + path + "\n");
}

OpenGate::~OpenGate()
{
    release();
    if (loop_.joinable()) {
        const uint64_t one = 1;
        (void)!write(stop_, &one, sizeof one);
        loop_.join();
    }
    for (const int fd : { listener_, stop_ })
        if (fd >= 0)
            close(fd);
}

void OpenGate::loop()
{
    for (;;) {
        pollfd fds[2] = { { listener_, POLLIN, 0 }, { stop_, POLLIN, 0 } };
        if (poll(fds, 2, -1) < 0 && errno != EINTR)
            return;
        if (fds[1].revents != 0)
            return;
        if (fds[0].revents == 0)
            continue;
        const int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        // The thread holds once it said so: "held <path>\n".
        std::string said;
        char byte = 0;
        while (said.find('\n') == std::string::npos && read(fd, &byte, 1) == 1)
            said += byte;
        std::lock_guard lock(mutex_);
        if (said.rfind("held ", 0) == 0 && held_ < 0 && !released_) {
            held_ = fd;
            changed_.notify_all();
        } else {
            tellGo(fd);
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
    if (released_)
        return;
    released_ = true;
    // The rule goes before the held open does: no later open is held by it.
    zqtest::replaceFile(ruleFile_, "");
    if (held_ >= 0)
        tellGo(held_);
    held_ = -1;
    changed_.notify_all();
}

} // namespace e2e
