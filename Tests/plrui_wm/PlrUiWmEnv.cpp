// The window-manager tests' display, pictures and input.
#include "PlrUiWmEnv.h"

#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QScreen>
#include <QThread>
#include <QWindow>

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

#include "PlrUiTestEnv.h"
#include "../ui/UiTestEnv.h"

namespace plrwm {

namespace {

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(20000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool windowManagerRuns()
{
    return run("xprop", { "-root", "_NET_SUPPORTING_WM_CHECK" }).contains("window id");
}

} // namespace

bool startWindowManager()
{
    pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execlp("openbox", "openbox", "--sm-disable", nullptr);
        _exit(127);
    }
    if (pid < 0)
        return false;
    // openbox announces itself on the root window once it manages the screen.
    for (int i = 0; i < 300; ++i) {
        if (windowManagerRuns())
            return true;
        QThread::msleep(50);
    }
    return false;
}

QImage grabScreen(const QRect& rect)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height()).toImage();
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
    run("xdotool", { "mousemove", "--sync", QString::number(point.x()), QString::number(point.y()) });
}

void click(QPoint point, int count)
{
    // As a user does: the pointer comes to rest over the target before the button goes down,
    // so the window under it has taken the pointer's arrival.
    moveTo(point);
    uitest::settle(100);
    run("xdotool", { "click", "--repeat", QString::number(count), "--delay", "60", "1" });
}

QString matches(const QImage& picture, const QString& name)
{
    return plrtest::matchesReference(picture, name);
}

} // namespace plrwm
