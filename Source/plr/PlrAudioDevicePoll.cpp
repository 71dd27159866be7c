// Noticing sound devices that come and go, and a new default device, by comparing the host's
// device lists with the ones seen last.
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "aud/AudWave.h"
#include "plr/PlrAudioModels.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_PLR);

namespace {

struct Seen {
    AudDeviceList out;
    AudDeviceList in;
    bool operator==(const Seen&) const = default;
};

struct Poller {
    std::mutex mutex;
    std::condition_variable wake;
    std::optional<Seen> last;
    bool stop = false;
    std::thread thread;
};

// Never destroyed: the polling thread may still wait on it while the process ends.
Poller& poller()
{
    static Poller& p = *new Poller;
    return p;
}

void pollLoop(std::chrono::milliseconds interval)
{
    Poller& p = poller();
    std::unique_lock lock(p.mutex);
    while (!p.stop) {
        lock.unlock();
        plrAudioDevicePollOnce();
        lock.lock();
        p.wake.wait_for(lock, interval, [&] { return p.stop; });
    }
}

} // namespace

bool plrAudioDevicePollOnce()
{
    AudWave& wave = audWave();
    const Seen now{wave.outDeviceList(), wave.inDeviceList()};
    Poller& p = poller();
    {
        std::lock_guard lock(p.mutex);
        const bool first = !p.last;
        const bool same = p.last && *p.last == now;
        p.last = now;
        if (first || same)
            return false;
    }
    // The lists are compared name by name, so a device swapped for another between two looks
    // is a change even when the counts match: the refresh is forced.
    XLOGI("sound devices changed: %zu output, %zu input; default \"%s\" / \"%s\"", now.out.names.size(),
          now.in.names.size(), now.out.defaultName.c_str(), now.in.defaultName.c_str());
    plrRefreshAudioDevices(true);
    return true;
}

void plrAudioDevicePollStart(std::chrono::milliseconds interval)
{
    Poller& p = poller();
    std::lock_guard lock(p.mutex);
    if (p.thread.joinable())
        return;
    p.stop = false;
    p.thread = std::thread(pollLoop, interval);
}

void plrAudioDevicePollStop()
{
    Poller& p = poller();
    std::thread thread;
    {
        std::lock_guard lock(p.mutex);
        p.stop = true;
        thread.swap(p.thread);
        p.last.reset();
    }
    p.wake.notify_all();
    if (thread.joinable())
        thread.join();
}
