// Call 25: web pages the guest asks for, opened with the desktop's default handler.
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMetaObject>
#include <QUrl>

#include <mutex>

#include "hcall/HcallHandlers.h"
#include "hcall/HcallOpenUrl.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_HCALL);

namespace
{

// The desktop's handler is a GUI service: it is asked on the GUI thread, queued.
bool openWithDesktop(const QUrl& url)
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app) {
        XLOGW("%s: no desktop session to open %s", __func__, url.toString().toUtf8().constData());
        return false;
    }
    return QMetaObject::invokeMethod(
        app,
        [url] {
            if (!QDesktopServices::openUrl(url))
                XLOGW("%s: the desktop could not open %s", "hcallOpenWebUrl",
                    url.toString().toUtf8().constData());
        },
        Qt::QueuedConnection);
}

// Guarded by gOpenerMutex: tests replace the opener while guest calls read it.
std::mutex gOpenerMutex;
HcallUrlOpener gOpener;

} // namespace

HcallUrlOpener hcallSetUrlOpener(HcallUrlOpener opener)
{
    std::lock_guard<std::mutex> lock(gOpenerMutex);
    HcallUrlOpener previous = std::move(gOpener);
    gOpener = std::move(opener);
    return previous;
}

// The guest may only ask for web pages: any other scheme (file, a custom protocol handler,
// a program path) would let it start things on the host.
bool hcallOpenWebUrl(const std::string& text)
{
    QUrl url(QString::fromStdString(text), QUrl::TolerantMode);
    QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != "http" && scheme != "https") || url.host().isEmpty()) {
        XLOGW("%s: refusing url with scheme '%s'", __func__, scheme.toUtf8().constData());
        return false;
    }
    HcallUrlOpener opener;
    {
        std::lock_guard<std::mutex> lock(gOpenerMutex);
        opener = gOpener;
    }
    XLOGI("%s: opening %s", __func__, url.toString(QUrl::FullyEncoded).toUtf8().constData());
    return opener ? opener(url) : openWithDesktop(url);
}
