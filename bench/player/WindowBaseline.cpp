// The first-frame benchmark's baseline: a bare Qt Quick window of the given size, shown by a
// minimal program. At its first swapped frame it prints "frame <ns>", the steady clock's
// nanoseconds, and stays up until it is ended, so its window can be watched on the screen.
// Usage: zq_window_baseline <width> <height>
#include <QGuiApplication>
#include <QQuickWindow>

#include <cstdlib>

#include "player/FirstFrameStamp.h"

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    QGuiApplication app(argc, argv);
    QQuickWindow window;
    window.setFlags(Qt::Window | Qt::FramelessWindowHint);
    window.resize(std::atoi(argv[1]), std::atoi(argv[2]));
    zqbench::printFirstFrame(&window);
    window.show();
    return QGuiApplication::exec();
}
