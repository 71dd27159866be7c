// Calls of the main window's QML functions: the test seam, queued calls on the GUI thread and
// the window's children found by object name.
#include "plr/core/PlrMainWindowCall.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QQuickWindow>

#include <mutex>
#include <string>

#include "plr/core/PlrContext.h"
#include "plr/core/PlrGuiThread.h"
#include "xpl/Xlog.h"

// Turns a function name and a list of QVariants into a call on the main window's QML object or on
// one of its named children. A sink, when set, takes the call on the caller's thread and no window
// is touched. Otherwise the call goes through plrPostToGui and the target is looked up only when
// that task runs; if it is still missing then, the call is dropped.
XLOG_MODULE(XLOG_MOD_PLR);

namespace
{

// Guarded by plrQmlSinkLock.
std::mutex plrQmlSinkLock;
PlrQmlCall plrQmlSink;

} // namespace

void plrSetQmlCallSink(PlrQmlCall sink)
{
    std::lock_guard lock(plrQmlSinkLock);
    plrQmlSink = std::move(sink);
}

void plrInvokeQml(QObject* target, const char* function, const QVariantList& args)
{
    if (!target)
        return;
    // QML functions take QVariant parameters and invokeMethod matches their number, so the switch
    // passes just as many as args holds: two entries send a[0] and a[1]. Entries after the fourth
    // are ignored.
    QVariant a[4];
    for (int i = 0; i < args.size() && i < 4; ++i)
        a[i] = args[i];
    switch (args.size()) {
    case 0:
        QMetaObject::invokeMethod(target, function);
        break;
    case 1:
        QMetaObject::invokeMethod(target, function, Q_ARG(QVariant, a[0]));
        break;
    case 2:
        QMetaObject::invokeMethod(target, function, Q_ARG(QVariant, a[0]), Q_ARG(QVariant, a[1]));
        break;
    case 3:
        QMetaObject::invokeMethod(
            target, function, Q_ARG(QVariant, a[0]), Q_ARG(QVariant, a[1]), Q_ARG(QVariant, a[2]));
        break;
    default:
        QMetaObject::invokeMethod(target, function, Q_ARG(QVariant, a[0]), Q_ARG(QVariant, a[1]),
            Q_ARG(QVariant, a[2]), Q_ARG(QVariant, a[3]));
        break;
    }
}

void plrCallMainWindow(const char* function, const QVariantList& args)
{
    PlrQmlCall sink;
    {
        // Copied so that the sink runs without the lock; it may then call plrSetQmlCallSink itself
        // without a deadlock.
        std::lock_guard lock(plrQmlSinkLock);
        sink = plrQmlSink;
    }
    if (sink) {
        sink(function, args);
        return;
    }
    // The window is read on the GUI thread, which finds it even when start-up makes it after
    // this call.
    if (!QCoreApplication::instance()) {
        XLOGD("%s: no application for %s", __func__, function);
        return;
    }
    // args is copied but function is only a pointer, so the name must outlive the queued task, as
    // a string literal does.
    plrPostToGui([function, args] { plrInvokeQml(plrCtx().objects.mainWindow, function, args); });
}

QObject* plrMainWindowObject()
{
    return plrCtx().objects.mainWindow;
}

QObject* plrFindMainWindowChild(const char* objectName)
{
    QObject* root = plrMainWindowObject();
    return root ? root->findChild<QObject*>(QString::fromLatin1(objectName)) : nullptr;
}

void plrCallMainWindowChild(const char* child, const char* function, const QVariantList& args)
{
    PlrQmlCall sink;
    {
        std::lock_guard lock(plrQmlSinkLock);
        sink = plrQmlSink;
    }
    if (sink) {
        const std::string name = std::string(child) + "." + function;
        // The joined name lives only for this call; a sink that records it must copy the text.
        sink(name.c_str(), args);
        return;
    }
    plrPostToGui([child, function, args] { plrInvokeQml(plrFindMainWindowChild(child), function, args); });
}
