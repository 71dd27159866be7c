// Noticing sound devices that come and go, and a new default device, by comparing the host's
// device lists with the ones seen last.
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

#include "aud/AudWave.h"
#include "plr/backend/PlrAudioModels.h"
#include "plr/core/PlrContext.h"
#include "xpl/Xlog.h"
#include "xpl/proc/Xthr.h"

XLOG_MODULE(XLOG_MOD_PLR);

namespace
{

struct Seen {
    AudDeviceList out;
    AudDeviceList in;
    bool operator==(const Seen&) const = default;
};

// A polling thread runs while its generation is the current one and running is set.
struct Poller {
    std::mutex mutex;
    std::condition_variable wake;
    std::optional<Seen> last;
    bool running = false;
    uint64_t generation = 0;
};

// Never destroyed: the polling thread may still wait on it while the process ends.
Poller& poller()
{
    static Poller& p = *new Poller;
    return p;
}

// The looks and refreshes in progress, so the quit can wait for them.
struct InFlight {
    std::mutex mutex;
    std::condition_variable idle;
    int active = 0;
    bool closing = false;
};

// Never destroyed, like the poller.
InFlight& inFlight()
{
    static InFlight& f = *new InFlight;
    return f;
}

bool beginWork()
{
    InFlight& f = inFlight();
    std::lock_guard lock(f.mutex);
    if (f.closing)
        return false;
    ++f.active;
    return true;
}

void endWork()
{
    InFlight& f = inFlight();
    {
        std::lock_guard lock(f.mutex);
        --f.active;
    }
    f.idle.notify_all();
}

constexpr auto kCloseWait = std::chrono::seconds(5);

void pollLoop(std::chrono::milliseconds interval, uint64_t generation)
{
    Poller& p = poller();
    std::unique_lock lock(p.mutex);
    auto stopped = [&] { return !p.running || p.generation != generation; };
    while (!stopped()) {
        lock.unlock();
        if (!beginWork())
            return;
        plrAudioDevicePollOnce();
        endWork();
        lock.lock();
        p.wake.wait_for(lock, interval, stopped);
    }
}

} // namespace

bool plrAudioDevicePollOnce()
{
    // A stopping player tears the sound system down: it is not asked any more.
    if (plrGetState() == Stopping)
        return false;
    AudWave& wave = audWave();
    const Seen now { wave.outDeviceList(), wave.inDeviceList() };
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
    if (p.running)
        return;
    p.running = true;
    xthrStart("plr-audiopoll", pollLoop, interval, ++p.generation).detach();
}

// Asking the sound system can block for long (a sound server that does not answer): the
// thread is told to end and not waited for here; the quit waits for it, bounded.
void plrAudioDevicePollStop()
{
    Poller& p = poller();
    {
        std::lock_guard lock(p.mutex);
        p.running = false;
        p.last.reset();
    }
    p.wake.notify_all();
}

void plrStartAudioDeviceRefresh(bool force)
{
    if (!beginWork())
        return;
    xthrStart("plr-audiolist", [force] {
        plrRefreshAudioDevices(force);
        endWork();
    }).detach();
}

void plrAudioDevicesClose()
{
    InFlight& f = inFlight();
    {
        std::lock_guard lock(f.mutex);
        f.closing = true;
    }
    plrAudioDevicePollStop();
    std::unique_lock lock(f.mutex);
    if (!f.idle.wait_for(lock, kCloseWait, [&] { return f.active == 0; }))
        XLOGW("%s: %d sound device look(s) still running after %lld s", __func__, f.active,
            static_cast<long long>(kCloseWait.count()));
}
