// Handing work to the GUI thread from any thread.
#include "plr/core/PlrGuiThread.h"

#include <QCoreApplication>
#include <QThread>

void plrPostToGui(std::function<void()> task)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    if (QThread::currentThread() == app->thread())
        task();
    else
        QMetaObject::invokeMethod(app, std::move(task), Qt::QueuedConnection);
}

void plrPostToGuiQueued(std::function<void()> task)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    QMetaObject::invokeMethod(app, std::move(task), Qt::QueuedConnection);
}

void plrQuitApplication()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
}
