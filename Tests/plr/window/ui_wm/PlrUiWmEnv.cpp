// The window-manager tests' display, pictures and input.
#include "PlrUiWmEnv.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QWindow>

#include "PlrUiTestEnv.h"
#include "ui/UiTestEnv.h"

namespace plrwm
{

namespace
{

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(zqtest::hangBoundMs());
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

QImage grabScreen(const QRect& rect)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height()).toImage();
}

QImage stillScreen(const QRect& rect)
{
    QElapsedTimer hang;
    hang.start();
    QImage last;
    while (hang.elapsed() < zqtest::hangBoundMs()) {
        // Waiting for frames runs events, which may close and delete windows of the list.
        QList<QPointer<QQuickWindow>> windows;
        for (QWindow* window : QGuiApplication::topLevelWindows())
            if (auto* quick = qobject_cast<QQuickWindow*>(window))
                windows.append(quick);
        for (const QPointer<QQuickWindow>& quick : windows)
            if (quick && quick->isExposed() && !uitest::waitForFrameSwap(quick))
                return {};
        QImage now = grabScreen(rect);
        if (now == last)
            return now;
        last = now;
    }
    return {};
}

QWindow* topLevelWindow(const char* objectName)
{
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window->objectName() == QLatin1String(objectName) && window->isVisible())
            return window;
    return nullptr;
}

QRect globalRect(const QQuickItem* item)
{
    QPointF corner = item->mapToGlobal(QPointF(0, 0));
    return QRect(corner.toPoint(), QSize(qRound(item->width()), qRound(item->height())));
}

void moveTo(QPoint point)
{
    // "--sync" waits for a motion, which never comes when the pointer is there already.
    if (QCursor::pos() == point)
        return;
    run("xdotool", { "mousemove", "--sync", QString::number(point.x()), QString::number(point.y()) });
}

void click(QPoint point, int count)
{
    // As a user does: the pointer comes to rest over the target before the button goes down,
    // so the window under it has taken the pointer's arrival.
    moveTo(point);
    // A deliberate pause: the server moved the pointer (--sync), but the program reads the
    // arrival on its own connection and tells nothing when it took it.
    uitest::settle(100);
    run("xdotool", { "click", "--repeat", QString::number(count), "--delay", "60", "1" });
}

void key(const QString& name)
{
    run("xdotool", { "key", name });
}

QString matches(const QImage& picture, const QString& name)
{
    return plrtest::matchesReference(picture, name);
}

} // namespace plrwm
