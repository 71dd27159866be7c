// The timer thread: every 16 ms, under the engine lock, the gamepad poll and one timer step
// of every enabled primitive.
#include "imap/ImapTimer.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "imap/Imap.h"
#include "imap/ImapContext.h"
#include "imap/ImapGamepad.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_IMAP);

namespace
{

std::mutex g_mutex;
std::condition_variable g_wake;
std::thread g_thread;
bool g_stop = false;

void timerLoop()
{
    std::unique_lock lock(g_mutex);
    for (;;) {
        // The first sleep precedes the first tick; steps always count 16 ms whatever the
        // real interval was.
        if (g_wake.wait_for(lock, std::chrono::milliseconds(kImapTimerStepMs), [] { return g_stop; }))
            return;
        lock.unlock();
        imapTimerTick();
        lock.lock();
    }
}

} // namespace

void imapTimerTick()
{
    ImapContext& ctx = imapCtx();
    ImapLockGuard lock(ctx.lock);
    ImapGamepadPollState();
    // By index: a step may re-enter the engine, which never adds or removes primitives.
    for (size_t i = 0; i < ctx.primitives.size(); ++i) {
        ImapPrimitive* primitive = ctx.primitives[i].get();
        if (primitive->enabled)
            primitive->handleTimer(kImapTimerStepMs);
    }
}

void imapTimerStart()
{
    std::lock_guard lock(g_mutex);
    if (g_thread.joinable())
        return;
    g_stop = false;
    g_thread = std::thread(timerLoop);
}

void imapTimerStop()
{
    {
        std::lock_guard lock(g_mutex);
        if (!g_thread.joinable())
            return;
        g_stop = true;
    }
    g_wake.notify_all();
    g_thread.join();
}
