// Starting a QThread that nobody sees unnamed.
#pragma once

#include <QSemaphore>
#include <QThread>

// Starts thread (named by its object name) and returns once it runs. Qt names a thread on the
// thread itself, just before it emits started: until then top, a profiler and the idle figure
// would show it under its creator's name, however late the host first schedules it.
inline void utlStartQThread(QThread& thread, QThread::Priority priority = QThread::InheritPriority)
{
    QSemaphore running;
    const QMetaObject::Connection started = QObject::connect(
        &thread, &QThread::started, &thread, [&running] { running.release(); }, Qt::DirectConnection);
    thread.start(priority);
    running.acquire();
    QObject::disconnect(started);
}

// Makes every thread of Qt's global pool now and keeps them. Qt converts large images (each guest
// frame) on that pool, whose threads are otherwise made on demand, dropped after half a minute
// idle, and named only once they first run: a new thread showed under its creator's name every
// time the display woke up. Returns at once, without waiting for the host to run them all. Once,
// on the GUI thread, before the guest's frames come.
void utlKeepThreadPool();
// Returns once every thread utlKeepThreadPool made runs and so carries its name (at once when
// utlKeepThreadPool never ran). GUI thread.
void utlWaitForThreadPool();
