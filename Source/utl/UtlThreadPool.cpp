// Qt's global thread pool, made whole and kept for the process.
#include <QThreadPool>

#include <latch>
#include <memory>

#include "utl/UtlQThread.h"

namespace
{

// Set by utlKeepThreadPool, read by utlWaitForThreadPool; both on the GUI thread only.
std::shared_ptr<std::latch> g_poolRunning;

} // namespace

void utlKeepThreadPool()
{
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setExpiryTimeout(-1);
    const int count = pool->maxThreadCount();
    // Every task waits for all the others, so the pool has to make each of its threads now.
    g_poolRunning = std::make_shared<std::latch>(count);
    for (int i = 0; i < count; ++i)
        pool->start([running = g_poolRunning] { running->arrive_and_wait(); });
}

void utlWaitForThreadPool()
{
    if (g_poolRunning)
        g_poolRunning->wait();
}
