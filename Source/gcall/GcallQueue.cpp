// Host-to-guest messages sent from a worker of their own, so that threads that must not wait
// for the guest (the IPC server thread, the GUI thread) only queue them.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "gcall/Gcall.h"
#include "gcall/GcallService.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"
#include "xpl/proc/Xthr.h"

XLOG_MODULE(XLOG_MOD_GCALL);

namespace
{

// Longer than one message can take (the guest's request, then its acknowledge).
constexpr std::chrono::seconds kStopWait { 10 };

struct GcallItem {
    std::string what;
    std::function<int()> send;
    // Held until the guest's driver has connected "gcal".
    bool awaitGuest = false;
};

struct GcallQueue {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable workerLeft;
    std::deque<GcallItem> items;
    bool workerRunning = false;
    bool stopped = false;
    bool fullLogged = false;
};

// Never destroyed: its detached worker may outlive static destruction at exit.
// Any thread posts and the gcall-worker thread drains it, under its mutex.
GcallQueue& gQueue = *new GcallQueue;

void workerLoop();

void sendItem(const GcallItem& item)
{
    if (item.awaitGuest) {
        int err = gcallAwaitChannel(GCALL_CONNECT_WAIT_MS);
        if (err == XERR_CANCELED) {
            XLOGW("%s: %s refused: the player stopped before the guest connected", "gcallPost",
                item.what.c_str());
            return;
        }
        if (err != 0) {
            XLOGE("%s: %s refused: the guest did not connect within %d ms", "gcallPost", item.what.c_str(),
                GCALL_CONNECT_WAIT_MS);
            return;
        }
    }
    int err = item.send();
    if (err != 0)
        XLOGE("%s: %s failed: err %d [%s]", "gcallPost", item.what.c_str(), err, xerrToString(err).c_str());
}

// Called with the queue's lock held. false when no thread could start.
bool startWorkerLocked(const std::string& what)
{
    if (gQueue.workerRunning)
        return true;
    try {
        xthrStart("gcall-worker", workerLoop).detach();
        gQueue.workerRunning = true;
        return true;
    } catch (const std::system_error& e) {
        XLOGE("%s: no worker for %s: %s", "gcallPost", what.c_str(), e.what());
        return false;
    }
}

bool post(const std::string& what, std::function<int()> send, bool awaitGuest)
{
    std::lock_guard<std::mutex> lock(gQueue.mutex);
    if (gQueue.stopped) {
        XLOGW("%s: %s dropped: the player is stopping", "gcallPost", what.c_str());
        return false;
    }
    if (gQueue.items.size() >= GCALL_QUEUE_MAX) {
        // One line per episode: a guest that stopped taking messages would flood the log.
        if (!gQueue.fullLogged)
            XLOGE("%s: %zu messages wait for the guest; dropping %s and later ones", "gcallPost",
                gQueue.items.size(), what.c_str());
        gQueue.fullLogged = true;
        return false;
    }
    gQueue.fullLogged = false;
    gQueue.items.push_back({ what, std::move(send), awaitGuest });
    if (!startWorkerLocked(what)) {
        gQueue.items.pop_back();
        return false;
    }
    gQueue.wake.notify_one();
    return true;
}

void workerLoop()
{
    std::unique_lock<std::mutex> lock(gQueue.mutex);
    for (;;) {
        gQueue.wake.wait(lock, [] { return gQueue.stopped || !gQueue.items.empty(); });
        if (gQueue.stopped) {
            gQueue.workerRunning = false;
            gQueue.workerLeft.notify_all();
            return;
        }
        auto item = std::move(gQueue.items.front());
        gQueue.items.pop_front();
        lock.unlock();
        sendItem(item);
        item.send = nullptr;
        lock.lock();
    }
}

} // namespace

bool gcallPost(const std::string& what, std::function<int()> send)
{
    return post(what, std::move(send), false);
}

bool gcallPostAwaitingGuest(const std::string& what, std::function<int()> send)
{
    return post(what, std::move(send), true);
}

void gcallQueueStop()
{
    std::unique_lock<std::mutex> lock(gQueue.mutex);
    gQueue.stopped = true;
    if (!gQueue.items.empty())
        XLOGW("%s: dropping %zu messages that did not reach the guest", __func__, gQueue.items.size());
    for (const GcallItem& item : gQueue.items)
        XLOGW("%s: %s refused: the player stops", __func__, item.what.c_str());
    gQueue.items.clear();
    gQueue.wake.notify_all();
    gcallCancelChannelWaits();
    if (!gQueue.workerLeft.wait_for(lock, kStopWait, [] { return !gQueue.workerRunning; }))
        XLOGE("%s: the message being sent did not finish within %lld s", __func__,
            static_cast<long long>(kStopWait.count()));
}

void gcallQueueRestart()
{
    std::lock_guard<std::mutex> lock(gQueue.mutex);
    gQueue.stopped = false;
    gcallResumeChannelWaits();
    // The worker starts with the player rather than with its first message, which may come at
    // any moment later: a thread is born with its creator's name and renames itself.
    startWorkerLocked("the messages to come");
}
