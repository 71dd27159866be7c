// Waiting for the work queued on the calling thread's event loop.
#include "common/EventQueue.h"

#include <QCoreApplication>
#include <QObject>
#include <QTimer>

#include <memory>

#include "common/HangBound.h"

namespace zqtest
{

bool runQueued()
{
    QObject anchor; // lives on this thread: the call comes back here
    auto back = std::make_shared<bool>(false);
    QMetaObject::invokeMethod(
        &anchor, [back] { *back = true; }, Qt::QueuedConnection);
    QTimer hang;
    hang.setSingleShot(true);
    hang.start(hangBound());
    while (!*back && hang.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return *back;
}

} // namespace zqtest
