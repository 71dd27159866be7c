// The timer thread: every 16 ms, under the engine lock, the gamepad poll and one timer step
// of every enabled primitive, for as long as something needs ticks; otherwise it sleeps until
// the engine changes or the next look for a newly connected pad is due.
#include "imap/ImapTimer.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "imap/Imap.h"
#include "imap/ImapContext.h"
#include "imap/ImapTouch.h"
#include "imap/host/ImapGamepad.h"
#include "xpl/Xlog.h"
#include "xpl/proc/Xthr.h"

XLOG_MODULE(XLOG_MOD_IMAP);

namespace
{

// The timer thread and its stop flag, guarded by g_mutex; imapTimerStop joins the thread after
// leaving the lock (imapLibInit starts it, imapLibFini stops it).
std::mutex g_mutex;
std::condition_variable g_wake;
std::thread g_thread;
bool g_stop = false;
bool g_changed = false; // guarded by g_mutex: a release found work while the thread was idle
// Set under the engine lock and g_mutex when a tick found nothing to do; read by releases of
// the engine lock.
std::atomic<bool> g_idle { false };
std::atomic<uint64_t> g_ticks { 0 };

// Ticks every 16 ms while work is due; else sleeps until an engine change needs ticks or the
// next look for a newly connected pad is due. The first sleep precedes the first tick, and a
// change is first stepped one period after it, so every step still stands for 16 ms.
void timerLoop()
{
    std::unique_lock lock(g_mutex);
    for (;;) {
        const auto period = g_idle ? std::chrono::microseconds(kImapIdlePadReadUs)
                                   : std::chrono::microseconds(kImapTimerStepMs * 1000);
        if (g_wake.wait_for(lock, period, [] { return g_stop || (g_idle && g_changed); })) {
            if (g_stop)
                return;
            g_idle = false;
            if (g_wake.wait_for(lock, std::chrono::milliseconds(kImapTimerStepMs), [] { return g_stop; }))
                return;
        }
        g_idle = false;
        lock.unlock();
        imapTimerTickAndLook();
        lock.lock();
    }
}

} // namespace

void imapTimerTick()
{
    ImapContext& ctx = imapCtx();
    ImapLockGuard lock(ctx.lock);
    // The tick's touch changes go to the guest as one record, not one guest round trip each.
    struct Batch {
        Batch() { imapTPBeginBatch(); }
        ~Batch() { imapTPEndBatch(); }
    } batch;
    ImapGamepadPollState();
    // By index: a step may re-enter the engine, which never adds or removes primitives.
    for (size_t i = 0; i < ctx.primitives.size(); ++i) {
        ImapPrimitive* primitive = ctx.primitives[i].get();
        if (primitive->enabled)
            primitive->handleTimer(kImapTimerStepMs);
    }
    g_ticks.fetch_add(1, std::memory_order_relaxed);
}

bool imapTimerTickAndLook()
{
    ImapLockGuard lock(imapCtx().lock);
    imapTimerTick();
    if (imapTimerNeedsTicks())
        return true;
    // Idle from here on, still under the engine lock: a change made after it is released
    // finds the flag set and wakes the thread, so none is missed.
    std::lock_guard guard(g_mutex);
    g_changed = false;
    g_idle = true;
    return false;
}

bool imapTimerNeedsTicks()
{
    const ImapContext& ctx = imapCtx();
    if (imapGamepadConnectedMask() != 0)
        return true;
    for (const auto& [code, held] : ctx.pressedKeys)
        if (held)
            return true;
    for (const auto& primitive : ctx.primitives)
        if (primitive->enabled && primitive->needsTicks())
            return true;
    return false;
}

void imapTimerNoteChange()
{
    if (!g_idle.load() || !imapTimerNeedsTicks())
        return;
    {
        std::lock_guard lock(g_mutex);
        g_changed = true;
    }
    g_wake.notify_all();
}

bool imapTimerIdle()
{
    return g_idle.load();
}

uint64_t imapTimerTickCount()
{
    return g_ticks.load(std::memory_order_relaxed);
}

void imapTimerStart()
{
    std::lock_guard lock(g_mutex);
    if (g_thread.joinable())
        return;
    g_stop = false;
    g_idle = false;
    g_thread = xthrStart("imap-timer", timerLoop);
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
