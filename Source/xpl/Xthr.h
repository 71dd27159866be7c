// A fixed pool of worker threads draining one first-in first-out task queue (module XTHR).
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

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

// Starts count detached workers; 0. A thread that cannot start throws std::system_error.
int xthrPoolStart(XthrPool& pool, int count);
// Queues the task behind all queued tasks and wakes one worker; 0. Any thread, also a task.
// Adding to a pool that is shutting down is a broken invariant.
int xthrPoolAddTask(XthrPool& pool, std::function<void()> task);
// Returns when every worker has left, after every queued task has run. Not from a task.
void xthrPoolShutdown(XthrPool& pool);

// Names the calling thread (at most 15 characters are kept), as tools and debuggers show it.
void xthrSetCurrentName(const char* name);
