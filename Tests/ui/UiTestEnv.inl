// Template part of UiTestEnv.h.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace uitest
{

template <class Done> bool waitFor(Done done, int limitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > limitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Events are served between looks; the condition is state with no signal of its own.
        QThread::msleep(2);
    }
    return true;
}

} // namespace uitest
