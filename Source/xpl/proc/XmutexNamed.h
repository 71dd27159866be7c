// A named mutex shared by the processes of one user, with Windows mutex semantics.
#pragma once

#include <memory>
#include <string>

struct XmutexShared;

// Ownership belongs to the thread that acquired it: that thread may lock again (each lock
// matched by one unlock) and must be the one that unlocks. Across processes it is an exclusive
// flock on a file per name in the per-user runtime directory, so the kernel releases the lock
// of a process that dies holding it; the next lock or try_lock then succeeds ("abandoned"
// counts as acquired). Inside the process likewise: a thread (other than the main thread,
// which ends with the process) that ends holding the mutex abandons it with a warning, and a
// waiter gets it; a later thread never counts as the dead one's successor in ownership. All
// objects of one name in a process share one lock. Meets the standard Lockable requirements,
// so std::lock_guard / std::unique_lock work.
class XmutexNamed
{
public:
    XmutexNamed();
    ~XmutexNamed(); // drops this object's reference; the last one closes the lock file
    XmutexNamed(const XmutexNamed&) = delete;
    XmutexNamed& operator=(const XmutexNamed&) = delete;

    // Creates or opens the mutex of that name (e.g. "Global\\wyr_conf_qim"), only for the
    // current user. 0 on success. A lock directory that cannot be used gives its XERR code
    // (always positive; see xplOpenUserRuntimeDir: e.g. 13 XERR_ACCES or 30 XERR_ROFS when it
    // cannot be created, 1 XERR_PERM when another user owns it, 20 XERR_NOTDIR when it is not
    // a directory), so callers can report the real cause; every other failure gives -1. Both
    // are logged.
    int init(const std::string& name);
    // Waits without time-out. A failure (also: init never succeeded) is a broken invariant.
    void lock();
    // Never blocks: true when acquired (or already owned by this thread), false when held
    // elsewhere or on a failure (logged).
    bool try_lock();
    // Releases one acquisition; from a thread that does not own it a broken invariant.
    void unlock();
    // Releases the last acquisition like unlock, and first removes the lock file when this
    // process created it, so a name used once leaves nothing behind. Safe against others:
    // the file goes while this thread still holds the lock, and whoever then acquires the
    // lock on the removed file lets it go and takes the path's new file.
    void unlockAndRemove();
    // Whether the calling thread holds the mutex.
    bool heldByThisThread() const;

private:
    std::shared_ptr<XmutexShared> shared_;
};

// Whether another process or another thread holds the mutex of that name, asked without
// taking it against anybody: the probe is a shared lock, which other probes also get at the
// same moment, and a name whose lock file does not exist is free (no file is created). 0, or
// the XERR code of a lock directory or file that cannot be used.
int xmutexIsHeld(const std::string& name, bool* held);

// The lock file name of a mutex name: letters, digits, "_" and "-" kept, every other byte
// written as "%XX", then ".lock"; so no name can reach outside the directory. "" when the
// result would be too long for a file name.
std::string xmutexLockFileName(const std::string& name);
