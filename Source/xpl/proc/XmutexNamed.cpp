// Named mutexes: a flock per name in the per-user runtime directory plus an in-process
// owner table, so the owning thread may lock again and other threads of the process wait.
#include "xpl/proc/XmutexNamed.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "xpl/Xerr.h"
#include "xpl/Xlog.h"
#include "xpl/proc/Xhost.h"

XLOG_MODULE(XLOG_MOD_XMUTEX);

namespace
{

constexpr size_t kMaxFileName = 255;
constexpr unsigned kErrorNotOwner = 288; // what Windows reports for a release by a non-owner

// Opens the lock file, creating it when missing; *created says whether this call made it.
int openLockFile(const std::string& path, bool* created)
{
    int fd;
    for (;;) {
        *created = true;
        fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0 && errno == EEXIST) {
            *created = false;
            fd = open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
            if (fd < 0 && errno == ENOENT)
                continue; // removed by its creator in between: make it anew
        }
        if (fd >= 0 || errno != EINTR)
            break;
    }
    if (fd < 0)
        return -errno;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != getuid()) {
        close(fd);
        return -EACCES;
    }
    return fd;
}

// Whether the path still names the file open on fd. A creator removes the file while it
// holds the lock; whoever acquires the lock on a removed file takes the path's new one.
bool stillNamed(int fd, const std::string& path)
{
    struct stat open, named;
    return fstat(fd, &open) == 0 && stat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev
        && open.st_ino == named.st_ino;
}

int flockRetry(int fd, int operation)
{
    int rc;
    do {
        rc = flock(fd, operation);
    } while (rc != 0 && errno == EINTR);
    return rc == 0 ? 0 : errno;
}

// Who holds a mutex inside the process: a number no other thread of the process ever gets,
// unlike a thread id, which a later thread may reuse. 0 is nobody.
using OwnerToken = uint64_t;

OwnerToken currentOwner()
{
    static std::atomic<OwnerToken> next { 1 };
    thread_local const OwnerToken token = next.fetch_add(1, std::memory_order_relaxed);
    return token;
}

} // namespace

// One per name and process, shared by every XmutexNamed of that name. `owner` is set by the
// thread that holds the flock, or is reserving it while it blocks in flock; other threads of
// the process wait on `released` rather than on the flock, which the shared descriptor would
// grant them at once.
struct XmutexShared {
    std::string name;
    std::string path;
    int fd = -1;
    bool created = false; // this process made the lock file
    std::mutex mutex;
    std::condition_variable released;
    OwnerToken owner = 0;
    int recursion = 0;

    ~XmutexShared()
    {
        if (fd >= 0)
            close(fd);
    }
};

namespace
{

// The mutexes the calling thread holds. When the thread ends holding one, it is released as
// abandoned, the way the kernel releases a dead process's: a waiter then gets it.
class HeldByThread
{
public:
    ~HeldByThread()
    {
        // The main thread ends with the process, whose locks the kernel releases; the player
        // holds its instance mutexes until then on purpose.
        if (gettid() == getpid())
            return;
        for (const std::weak_ptr<XmutexShared>& weak : held_) {
            if (std::shared_ptr<XmutexShared> shared = weak.lock())
                abandon(*shared);
        }
    }
    void add(const std::shared_ptr<XmutexShared>& shared) { held_.push_back(shared); }
    void remove(const XmutexShared& shared)
    {
        std::erase_if(held_, [&](const std::weak_ptr<XmutexShared>& weak) {
            std::shared_ptr<XmutexShared> held = weak.lock();
            return !held || held.get() == &shared;
        });
    }

private:
    void abandon(XmutexShared& s)
    {
        {
            std::lock_guard<std::mutex> guard(s.mutex);
            if (s.owner != currentOwner() || s.recursion == 0)
                return;
            flockRetry(s.fd, LOCK_UN);
            s.owner = 0;
            s.recursion = 0;
        }
        s.released.notify_one();
        XLOGW("mutex '%s' abandoned: its owning thread ended holding it", s.name.c_str());
    }

    std::vector<std::weak_ptr<XmutexShared>> held_;
};

HeldByThread& heldByThread()
{
    thread_local HeldByThread held;
    return held;
}

std::mutex gTableMutex;
std::map<std::string, std::weak_ptr<XmutexShared>>& table()
{
    static auto* names = new std::map<std::string, std::weak_ptr<XmutexShared>>();
    return *names;
}

std::shared_ptr<XmutexShared> openShared(const std::string& name, const std::string& path)
{
    std::lock_guard<std::mutex> guard(gTableMutex);
    auto& names = table();
    auto it = names.find(name);
    if (it != names.end()) {
        if (auto existing = it->second.lock())
            return existing;
    }
    bool created = false;
    int fd = openLockFile(path, &created);
    if (fd < 0) {
        XLOGE("Failed to create mutex '%s'. Error = %d", name.c_str(), -fd);
        return nullptr;
    }
    auto shared = std::make_shared<XmutexShared>();
    shared->name = name;
    shared->path = path;
    shared->fd = fd;
    shared->created = created;
    names[name] = shared;
    return shared;
}

// Takes the flock with operation (LOCK_EX, maybe LOCK_NB) on the file the path names now:
// a lock acquired on a file its creator removed meanwhile is let go and taken on the new one.
// Called by the thread that owns or reserves s. 0 or the errno of the failure.
int flockNamed(XmutexShared& s, int operation)
{
    for (;;) {
        int err = flockRetry(s.fd, operation);
        if (err != 0 || stillNamed(s.fd, s.path))
            return err;
        flockRetry(s.fd, LOCK_UN);
        bool created = false;
        int fd = openLockFile(s.path, &created);
        if (fd < 0)
            return -fd;
        close(s.fd);
        s.fd = fd;
        s.created = created;
    }
}

} // namespace

std::string xmutexLockFileName(const std::string& name)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string file;
    for (unsigned char c : name) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'
            || c == '-') {
            file += static_cast<char>(c);
        } else {
            file += '%';
            file += kHex[c >> 4];
            file += kHex[c & 0xF];
        }
    }
    file += ".lock";
    return file.size() <= kMaxFileName ? file : std::string();
}

XmutexNamed::XmutexNamed() = default;

XmutexNamed::~XmutexNamed()
{
    std::lock_guard<std::mutex> guard(gTableMutex);
    if (shared_ && shared_.use_count() == 1)
        table().erase(shared_->name);
    shared_.reset();
}

int XmutexNamed::init(const std::string& name)
{
    std::string file = xmutexLockFileName(name);
    if (file.empty()) {
        XLOGE("Failed to set security attributes for mutex '%s'. Error = %d", name.c_str(), ENAMETOOLONG);
        return -1;
    }
    std::string dir;
    if (int err = xplOpenUserRuntimeDir(&dir); err != 0) {
        XLOGE("Failed to set security attributes for mutex '%s'. Error = %d [%s]: the lock directory "
              "cannot be used",
            name.c_str(), err, xerrToString(err).c_str());
        return err;
    }
    auto shared = openShared(name, dir + "/" + file);
    if (!shared)
        return -1;
    std::lock_guard<std::mutex> guard(gTableMutex);
    if (shared_ && shared_.use_count() == 1 && shared_ != shared)
        table().erase(shared_->name);
    shared_ = std::move(shared);
    return 0;
}

void XmutexNamed::lock()
{
    if (!shared_) {
        XLOGE("%s: Error in taking lock, GetLastError: %u", "lock", static_cast<unsigned>(EBADF));
        XPL_FATAL();
    }
    XmutexShared& s = *shared_;
    const OwnerToken self = currentOwner();
    std::unique_lock<std::mutex> guard(s.mutex);
    if (s.owner == self) {
        ++s.recursion;
        return;
    }
    s.released.wait(guard, [&] { return s.owner == 0; });
    s.owner = self;
    guard.unlock();
    int err = flockNamed(s, LOCK_EX);
    guard.lock();
    if (err != 0) {
        s.owner = 0;
        s.released.notify_one();
        guard.unlock();
        XLOGE("%s: Error in taking lock, GetLastError: %u", "lock", static_cast<unsigned>(err));
        XPL_FATAL();
    }
    s.recursion = 1;
    heldByThread().add(shared_);
}

bool XmutexNamed::try_lock()
{
    if (!shared_) {
        XLOGE("%s: Error in try_lock, GetLastError: %u", "try_lock", static_cast<unsigned>(EBADF));
        return false;
    }
    XmutexShared& s = *shared_;
    const OwnerToken self = currentOwner();
    std::lock_guard<std::mutex> guard(s.mutex);
    if (s.owner == self) {
        ++s.recursion;
        return true;
    }
    if (s.owner != 0)
        return false;
    int err = flockNamed(s, LOCK_EX | LOCK_NB);
    if (err == EWOULDBLOCK)
        return false;
    if (err != 0) {
        XLOGE("%s: Error in try_lock, GetLastError: %u", "try_lock", static_cast<unsigned>(err));
        return false;
    }
    s.owner = self;
    s.recursion = 1;
    heldByThread().add(shared_);
    return true;
}

void XmutexNamed::unlock()
{
    unsigned err = kErrorNotOwner;
    if (shared_) {
        XmutexShared& s = *shared_;
        std::lock_guard<std::mutex> guard(s.mutex);
        if (s.owner == currentOwner() && s.recursion > 0) {
            if (--s.recursion > 0)
                return;
            err = static_cast<unsigned>(flockRetry(s.fd, LOCK_UN));
            s.owner = 0;
            s.released.notify_one();
            heldByThread().remove(s);
            if (err == 0)
                return;
        }
    }
    XLOGE("%s: Error in unlocking, GetLastError: %u", "unlock", err);
    XPL_FATAL();
}

void XmutexNamed::unlockAndRemove()
{
    if (shared_) {
        XmutexShared& s = *shared_;
        std::lock_guard<std::mutex> guard(s.mutex);
        if (s.owner == currentOwner() && s.recursion == 1 && s.created && stillNamed(s.fd, s.path)) {
            if (::unlink(s.path.c_str()) != 0)
                XLOGW("mutex '%s': its lock file cannot be removed: errno %d", s.name.c_str(), errno);
            s.created = false;
        }
    }
    unlock();
}

bool XmutexNamed::heldByThisThread() const
{
    if (!shared_)
        return false;
    std::lock_guard<std::mutex> guard(shared_->mutex);
    return shared_->owner == currentOwner() && shared_->recursion > 0;
}

int xmutexIsHeld(const std::string& name, bool* held)
{
    *held = false;
    std::string file = xmutexLockFileName(name);
    if (file.empty())
        return XERR_NAMETOOLONG;
    std::string dir;
    if (int err = xplOpenUserRuntimeDir(&dir); err != 0)
        return err;
    int fd;
    do {
        fd = open((dir + "/" + file).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return errno == ENOENT ? 0 : errno; // never made: nobody holds it
    struct stat st;
    int err = 0;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != getuid())
        err = EACCES;
    else if (int rc = flockRetry(fd, LOCK_SH | LOCK_NB); rc == EWOULDBLOCK)
        *held = true;
    else if (rc != 0)
        err = rc;
    close(fd); // lets the shared probe go
    return err;
}
