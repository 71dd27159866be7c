// Handing work to the GUI thread from any thread.
#include "plr/core/PlrGuiThread.h"

#include <QCoreApplication>
#include <QThread>

#include <mutex>
#include <utility>
#include <vector>

namespace
{

// While the start-up holds them, tasks wait here in the order they came.
struct HeldTasks {
    // Guards both fields below, so that the choice between keeping a task and posting it cannot
    // change halfway.
    std::mutex lock;
    bool holding = false;
    std::vector<std::function<void()>> tasks;
};

HeldTasks& held()
{
    static HeldTasks h;
    return h;
}

void enqueue(QCoreApplication* app, std::function<void()> task)
{
    HeldTasks& h = held();
    // Held until the task is stored or posted: a task arriving during plrReleaseGuiTasks waits for
    // the lock and lands behind the held ones. The queued connection never runs the task here,
    // under the lock.
    std::lock_guard lock(h.lock);
    if (h.holding)
        h.tasks.push_back(std::move(task));
    else
        QMetaObject::invokeMethod(app, std::move(task), Qt::QueuedConnection);
}

} // namespace

void plrPostToGui(std::function<void()> task)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    // A call made on the GUI thread bypasses the hold and may run before tasks queued earlier.
    if (QThread::currentThread() == app->thread())
        task();
    else
        enqueue(app, std::move(task));
}

void plrPostToGuiQueued(std::function<void()> task)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        enqueue(app, std::move(task));
}

void plrQuitApplication()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        enqueue(app, [] { QCoreApplication::quit(); });
}

void plrHoldGuiTasks()
{
    HeldTasks& h = held();
    std::lock_guard lock(h.lock);
    h.holding = true;
}

void plrReleaseGuiTasks()
{
    HeldTasks& h = held();
    std::lock_guard lock(h.lock);
    h.holding = false;
    QCoreApplication* app = QCoreApplication::instance();
    // Posted under the lock, in vector order; without an application the held tasks are dropped.
    for (std::function<void()>& task : h.tasks)
        if (app)
            QMetaObject::invokeMethod(app, std::move(task), Qt::QueuedConnection);
    h.tasks.clear();
}
