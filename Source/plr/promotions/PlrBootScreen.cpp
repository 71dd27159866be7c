// The boot screen's promotion calls of the front end.
#include "plr/promotions/PlrBootScreen.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QQuickWindow>

#include <mutex>

#include "plr/core/PlrContext.h"
#include "plr/core/PlrGuiThread.h"
#include "plr/promotions/PlrPromotions.h"
#include "plr/window/PlrUi.h"
#include "xpl/Xlog.h"
#include "xpl/Xtime.h"
#include "xpl/Xtimer.h"

XLOG_MODULE(XLOG_MOD_PLR);

namespace
{

std::mutex plrQmlSinkLock;
PlrQmlCall plrQmlSink;

QVariant text(const std::string& value)
{
    return QVariant(QString::fromStdString(value));
}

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
    plrPostToGui([function, args] { plrInvokeQml(plrCtx().objects.mainWindow, function, args); });
}

void plrApplyBootPromotion()
{
    if (plrGetState() > StartingAndroid)
        return;
    std::string path, buttonText, clickStatusText;
    int32_t displayTime = 0;
    if (plrPromotionsNextImage(path, buttonText, clickStatusText, displayTime) != 0)
        return;
    // The next change is due display time after this one, however long showing takes. A
    // negative time is treated like 0: the image stays.
    if (displayTime > 0)
        xtimerAdd(xtimeMsToUs(displayTime), plrApplyBootPromotion);
    XLOGI("Boot promotion image %s, button '%s'", path.c_str(), buttonText.c_str());
    plrCallMainWindow("fChangeBootPromotion", { text(path), text(buttonText), text(clickStatusText) });
}

void plrSetDefaultAppSpecificBootBanner(
    const std::string& filePath, const std::string& title, const std::string& details)
{
    XLOGI("App-specific boot banner %s, title '%s'", filePath.c_str(), title.c_str());
    plrCallMainWindow("fSetDefaultAppSpecificBootBanner", { text(filePath), text(title), text(details) });
}

// ---- GUI-thread tasks ------------------------------------------------------------------------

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
        sink(name.c_str(), args);
        return;
    }
    plrPostToGui([child, function, args] { plrInvokeQml(plrFindMainWindowChild(child), function, args); });
}
