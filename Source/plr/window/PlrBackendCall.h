// Calls of the player backend's slots by name, the way QML reaches them: the window's native
// parts need no more of the backend than its slot names.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QThread>

// The player backend ("plrBackend") as a plain object; null before the window exists.
QObject* plrBackendObject();
// Test seam: the calls go to object (an object with the same slots) instead; null: the
// player backend again.
void plrSetBackendObject(QObject* object);

// Calls a slot of the player backend by name with its typed arguments: directly on the GUI
// thread, queued from another. False without a backend or such a slot.
template <typename... Args> bool plrCallBackend(const char* slot, const Args&... args)
{
    QObject* object = plrBackendObject();
    if (!object)
        return false;
    Qt::ConnectionType type
        = QThread::currentThread() == object->thread() ? Qt::DirectConnection : Qt::QueuedConnection;
    return QMetaObject::invokeMethod(
        object, slot, type, QGenericArgument(QMetaType::typeName(qMetaTypeId<Args>()), &args)...);
}
