// The thread pool: detached workers running queued tasks first in, first out.
#include "xpl/proc/Xthr.h"

#include <pthread.h>

#include <cstring>
#include <thread>

#include "xpl/Xlog.h"

// Runs queued functions on detached threads that share one XthrPool, whose mutex guards the queue,
// the shutdown flag and the count of live workers. Adding a task wakes a waiting worker, which
// takes the front task and runs it with the mutex released. Workers look at the flag only when the
// queue is empty, so queued tasks still run after shutdown begins, and the last worker to leave
// wakes the caller.
XLOG_MODULE(XLOG_MOD_XTHR);

namespace
{

void workerLoop(XthrPool& pool)
{
    std::unique_lock<std::mutex> guard(pool.mutex);
    for (;;) {
        while (pool.tasks.empty()) {
            if (pool.shuttingDown) {
                // Notified with the mutex still held, so shutdown cannot return, and its caller
                // destroy the pool, before notify_all is done.
                if (--pool.liveWorkers == 0)
                    pool.workersDone.notify_all();
                return; // the pool may be gone once the mutex is released
            }
            pool.taskAvailable.wait(guard);
        }
        std::function<void()> task = std::move(pool.tasks.front());
        pool.tasks.pop_front();
        guard.unlock();
        task();
        // Destroys the task's captures while unlocked, so a destructor that adds a task does not
        // deadlock.
        task = nullptr;
        guard.lock();
    }
}

} // namespace

void xthrSetName(const char* name)
{
    char cut[kXthrNameMax + 1] = {};
    std::strncpy(cut, name, kXthrNameMax);
    pthread_setname_np(pthread_self(), cut);
}

bool xthrNameThread(std::thread& thread, const char* name)
{
    char cut[kXthrNameMax + 1] = {};
    std::strncpy(cut, name, kXthrNameMax);
    return pthread_setname_np(thread.native_handle(), cut) == 0;
}

int xthrPoolStart(XthrPool& pool, int count, const char* name)
{
    {
        std::lock_guard<std::mutex> guard(pool.mutex);
        pool.threadCount = count;
        pool.shuttingDown = 0;
        pool.liveWorkers = count;
    }
    for (int i = 0; i < count; ++i) {
        try {
            xthrStart(name, workerLoop, std::ref(pool)).detach();
        } catch (...) {
            std::lock_guard<std::mutex> guard(pool.mutex);
            // With count 4 and a failure at i = 2, two workers run and liveWorkers drops to 2.
            pool.liveWorkers -= count - i; // those never started never leave
            throw;
        }
    }
    return 0;
}

int xthrPoolAddTask(XthrPool& pool, std::function<void()> task)
{
    std::unique_lock<std::mutex> guard(pool.mutex);
    if (pool.shuttingDown) {
        guard.unlock();
        XPL_FATAL();
    }
    pool.tasks.push_back(std::move(task));
    pool.taskAvailable.notify_one();
    return 0;
}

void xthrPoolShutdown(XthrPool& pool)
{
    std::unique_lock<std::mutex> guard(pool.mutex);
    pool.shuttingDown = 1;
    pool.taskAvailable.notify_all();
    pool.workersDone.wait(guard, [&] { return pool.liveWorkers <= 0; });
}
