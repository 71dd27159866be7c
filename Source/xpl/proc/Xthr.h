// Named thread start and a fixed pool of worker threads draining one first-in first-out task
// queue (module XTHR).
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <utility>

// The longest thread name the host keeps.
constexpr size_t kXthrNameMax = 15;

// Names the calling thread; a name longer than kXthrNameMax characters is cut there.
void xthrSetName(const char* name);
// Names thread (not the caller) from outside, cut as xthrSetName cuts; whether the host took it.
bool xthrNameThread(std::thread& thread, const char* name);

// Starts fn(args...) on a new thread that carries name before it runs anything else, so a
// profiler, top or the idle figure can tell every thread apart. The caller names the new thread
// and returns: from then on nobody sees it under its creator's name, however late the host first
// runs it, and the caller never waits for the host to schedule it (on a busy host that wait
// took milliseconds of every start). name must outlive the start (a literal). Stand-in and
// guest-simulator threads start their names with "sim-". A thread that cannot start throws
// std::system_error.
template <class Fn, class... Args> std::thread xthrStart(const char* name, Fn&& fn, Args&&... args)
{
    // Whether the caller named the thread; if the host refused, the thread names itself.
    std::promise<bool> named;
    std::thread thread([name, named = named.get_future(), fn = std::forward<Fn>(fn),
                           ... args = std::forward<Args>(args)]() mutable {
        if (!named.get())
            xthrSetName(name);
        std::invoke(std::move(fn), std::move(args)...);
    });
    named.set_value(xthrNameThread(thread, name));
    return thread;
}

// Owned by its user; started once and shut down once. Must outlive its shutdown.
struct XthrPool {
    std::mutex mutex;
    std::condition_variable taskAvailable;
    std::deque<std::function<void()>> tasks;
    int threadCount = 0;
    int shuttingDown = 0;
    int liveWorkers = 0;
    std::condition_variable workersDone;
};

// Starts count detached workers named name (see xthrStart); 0. A thread that cannot start throws
// std::system_error.
int xthrPoolStart(XthrPool& pool, int count, const char* name = "xthr-worker");
// Queues the task behind all queued tasks and wakes one worker; 0. Any thread, also a task.
// Adding to a pool that is shutting down is a broken invariant.
int xthrPoolAddTask(XthrPool& pool, std::function<void()> task);
// Returns when every worker has left, after every queued task has run. Not from a task.
void xthrPoolShutdown(XthrPool& pool);
