#include <QThreadPool>

#include <latch>
#include <memory>

#include "utl/UtlQThread.h"

void utlKeepThreadPool()
{
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setExpiryTimeout(-1);
    const int count = pool->maxThreadCount();
    // Every task waits for all the others, so the pool has to make each of its threads now.
    auto allRunning = std::make_shared<std::latch>(count);
    for (int i = 0; i < count; ++i)
        pool->start([allRunning] { allRunning->arrive_and_wait(); });
    allRunning->wait();
}
