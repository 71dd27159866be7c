// Holds the player's long work at a file it opens until the test lets it go: the kernel asks this
// gate before the open completes (fanotify's open permission), so the work is known to have begun
// and stays where it is whatever the machine's speed. Only one thread of the player, named as the
// work's thread is, is held, and only its first open of the file; every other open passes at once.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace e2e
{

class OpenGate
{
public:
    // Watches the opens of path (a file, or a folder's files with inFolder) by threads named
    // thread; "" in why() when it could (it needs the right to watch opens: root).
    OpenGate(const std::string& path, const std::string& thread, bool inFolder = false);
    ~OpenGate();
    OpenGate(const OpenGate&) = delete;
    OpenGate& operator=(const OpenGate&) = delete;

    const std::string& why() const { return why_; }
    // Waits until the thread's open is held (false: it never came within the hang bound).
    bool waitHeld();
    bool holding() const;
    // The held open completes; later opens pass.
    void release();

private:
    void answer(int fd, bool allow) const;
    void loop();

    std::string thread_;
    std::string why_;
    int fanotify_ = -1;
    int stop_ = -1;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    // The held open's descriptor (-1: none yet) and whether one was held and let go (mutex_).
    int held_ = -1;
    bool released_ = false;
    std::thread loop_;
};

} // namespace e2e
