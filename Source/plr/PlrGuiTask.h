// GUI-thread tasks: the one way code on any thread hands work to the player window.
#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <QVariant>

#include <utility>

// Runs fn on the GUI thread: at once when called there (before this returns), otherwise queued
// behind the tasks posted before it. fn owns copies of what it needs. Without an application
// (a tool or a test without Qt) it runs at once.
template <typename Fn>
void plrRunOnGuiThread(Fn fn)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        fn();
    else
        QMetaObject::invokeMethod(app, std::move(fn), Qt::QueuedConnection);
}

// Calls a QML function (or any invokable) by name with its arguments as QVariant: directly on
// the object's thread, queued from any other. False for a null object or a missing function.
template <typename... Args>
bool plrInvokeQml(QObject* object, const char* function, const Args&... args)
{
    if (!object)
        return false;
    Qt::ConnectionType type = QThread::currentThread() == object->thread() ? Qt::DirectConnection
                                                                            : Qt::QueuedConnection;
    return QMetaObject::invokeMethod(object, function, type, Q_ARG(QVariant, QVariant::fromValue(args))...);
}

// The QML object of the player window with that object name (the root itself for an empty
// name); null before the window exists or when there is none. GUI thread.
QObject* plrFindQmlObject(const char* objectName);

// The player backend ("plrBackend") as a plain object; null before the window exists.
QObject* plrBackendObject();

// Calls a slot of the player backend by name with its typed arguments: directly on the GUI
// thread, queued from another. False (logged) without a backend or such a slot.
template <typename... Args>
bool plrCallBackend(const char* slot, const Args&... args)
{
    QObject* object = plrBackendObject();
    if (!object)
        return false;
    Qt::ConnectionType type = QThread::currentThread() == object->thread() ? Qt::DirectConnection
                                                                            : Qt::QueuedConnection;
    return QMetaObject::invokeMethod(object, slot, type,
                                     QGenericArgument(QMetaType::typeName(qMetaTypeId<Args>()), &args)...);
}
