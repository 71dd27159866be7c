// Tells sibling instances that the macro files changed (request 2018), on a thread of its own:
// a sibling that is slow to answer never holds up the GUI thread or a lock of the input path.
#include "mns/store/MnsStore.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "csm/Csm.h"
#include "ipc/IpcClient.h"
#include "plr/client/PlrEnc.h"
#include "utl/Utl.h"
#include "xpl/Xlog.h"
#include "xpl/proc/Xthr.h"

XLOG_MODULE(XLOG_MOD_MNS);

namespace
{

struct Notifier {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    uint64_t queued = 0; // requests asked for
    uint64_t sent = 0; // requests whose round is done
    bool running = false;
    std::function<void()> sender;
};

Notifier& notifier()
{
    static Notifier* n = new Notifier(); // used until the process ends, also by late callers
    return *n;
}

void sendToSiblings()
{
    for (const auto& [instance, state] : csmGetInstanceStates()) {
        IpcClient client;
        ipcClientInit(&client, utlObjectName("plr_" + instance));
        plrMnsOnAnyMacroChangedRpc(&client);
    }
}

void notifyLoop()
{
    Notifier& n = notifier();
    std::unique_lock lock(n.mutex);
    for (;;) {
        n.wake.wait(lock, [&] { return n.queued != n.sent; });
        // Changes made while a round runs are covered by one more round: siblings reload the
        // whole list, so one request stands for every change before it.
        const uint64_t upTo = n.queued;
        std::function<void()> sender = n.sender ? n.sender : sendToSiblings;
        lock.unlock();
        sender();
        lock.lock();
        n.sent = upTo;
        n.idle.notify_all();
    }
}

} // namespace

void mnsNotifySiblings()
{
    Notifier& n = notifier();
    std::lock_guard lock(n.mutex);
    if (!n.running) {
        n.running = true;
        xthrStart("mns-notify", notifyLoop).detach();
    }
    ++n.queued;
    n.wake.notify_one();
}

void mnsSetSiblingNotifier(std::function<void()> sender)
{
    Notifier& n = notifier();
    std::lock_guard lock(n.mutex);
    n.sender = std::move(sender);
}

void mnsFlushSiblingNotifications()
{
    Notifier& n = notifier();
    std::unique_lock lock(n.mutex);
    const uint64_t target = n.queued;
    n.idle.wait(lock, [&] { return n.sent >= target; });
}
