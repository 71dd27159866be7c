// The boot screen's promotion calls of the front end.
#include "plr/PlrBootScreen.h"

#include <QMetaObject>
#include <QQuickWindow>

#include <mutex>

#include "plr/PlrContext.h"
#include "plr/PlrPromotions.h"
#include "xpl/Xlog.h"
#include "xpl/Xtime.h"
#include "xpl/Xtimer.h"

// Passes boot-time promotion images and a default banner to functions of the main window by name.
// Both public calls turn their strings into variants and go through plrCallMainWindow, which
// prefers an installed sink and otherwise queues the call on the window. The promotion call
// re-arms itself by timer, so one call can start a whole sequence.
XLOG_MODULE(XLOG_MOD_PLR);

namespace {

std::mutex plrQmlSinkLock;
PlrQmlCall plrQmlSink;

QVariant text(const std::string& value)
{
    return QVariant(QString::fromStdString(value));
}

} // namespace

// An empty sink sends calls to the window again. A call already under way may still run the old
// sink after this returns, so what that sink captured must outlive it.
void plrSetQmlCallSink(PlrQmlCall sink)
{
    std::lock_guard lock(plrQmlSinkLock);
    plrQmlSink = std::move(sink);
}

void plrCallMainWindow(const char* function, const QVariantList& args)
{
    // Copied so that it runs without the lock: the mutex is not recursive, and a sink that sets
    // another sink or calls back here would deadlock.
    PlrQmlCall sink;
    {
        std::lock_guard lock(plrQmlSinkLock);
        sink = plrQmlSink;
    }
    if (sink) {
        sink(function, args);
        return;
    }
    QQuickWindow* window = plrCtx().mainWindow;
    if (!window) {
        XLOGD("%s: no main window for %s", __func__, function);
        return;
    }
    // value() gives an invalid QVariant past the end of the list, so short lists are fine here; at
    // most three arguments reach the window.
    QVariant a = args.value(0), b = args.value(1), c = args.value(2);
    // Qt finds the method by name and argument count, so each count needs its own call.
    switch (args.size()) {
    case 0:
        QMetaObject::invokeMethod(window, function, Qt::QueuedConnection);
        break;
    case 1:
        QMetaObject::invokeMethod(window, function, Qt::QueuedConnection, Q_ARG(QVariant, a));
        break;
    case 2:
        QMetaObject::invokeMethod(window, function, Qt::QueuedConnection, Q_ARG(QVariant, a), Q_ARG(QVariant, b));
        break;
    default:
        QMetaObject::invokeMethod(window, function, Qt::QueuedConnection, Q_ARG(QVariant, a), Q_ARG(QVariant, b),
                                  Q_ARG(QVariant, c));
        break;
    }
}

void plrApplyBootPromotion()
{
    // Ready and Stopping end the sequence here, since no further timer is added.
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

void plrSetDefaultAppSpecificBootBanner(const std::string& filePath, const std::string& title,
                                        const std::string& details)
{
    XLOGI("App-specific boot banner %s, title '%s'", filePath.c_str(), title.c_str());
    plrCallMainWindow("fSetDefaultAppSpecificBootBanner", { text(filePath), text(title), text(details) });
}
