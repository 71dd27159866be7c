// What the key-mapping whole-process tests share.
#include "KmmE2eSupport.h"

#include <QPoint>
#include <QProcess>

#include <thread>

#include "common/screen/Screen.h"

namespace kmme2e
{

namespace
{

// The window state is read from the X server; no event tells a test process that a window of
// another client went away, so that is looked up until it is so.
constexpr auto kLookInterval = std::chrono::milliseconds(50);

} // namespace

QString visibleWindow(const QString& name)
{
    return e2e::waitForVisibleWindow({ "--name", name });
}

bool isVisible(const QString& name)
{
    return !xdotool({ "search", "--onlyvisible", "--name", name }).isEmpty();
}

bool waitForWindowState(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(kLookInterval);
    }
    return true;
}

bool waitUntilHidden(const QString& name, std::chrono::milliseconds limit)
{
    return waitForWindowState([&] { return !isVisible(name); }, limit);
}

QRect geometry(const QString& window)
{
    return e2e::windowGeometry(window);
}

QImage screenWhen(const std::function<bool(const QImage&)>& holds, std::chrono::milliseconds limit)
{
    // The X server tells another client nothing about a window's drawing: the screen is grabbed
    // again until it shows what it must.
    QImage screen;
    if (!waitForWindowState(
            [&] {
                screen = zqtest::grabScreen();
                return !screen.isNull() && holds(screen);
            },
            limit))
        return {};
    return screen;
}

bool gameShown(const QImage& screen, const QRect& area)
{
    return zqtest::countColour(screen, area, Qt::yellow) > area.width() * area.height() / 100;
}

void move(const QPoint& at)
{
    xdotool({ "mousemove", QString::number(at.x()), QString::number(at.y()) });
}

size_t logMark(const e2e::PlayerEnv& env)
{
    return env.log().size();
}

size_t waitForLogAfter(
    const e2e::PlayerEnv& env, size_t from, const std::string& text, std::chrono::milliseconds limit)
{
    size_t after = std::string::npos;
    env.waitUntilLog(
        [&](const std::string& log) {
            const size_t at = e2e::findIn(log, text, from);
            if (at == std::string::npos)
                return false;
            const size_t lineEnd = log.find('\n', at);
            after = lineEnd == std::string::npos ? log.size() : lineEnd + 1;
            return true;
        },
        limit);
    return after;
}

} // namespace kmme2e
