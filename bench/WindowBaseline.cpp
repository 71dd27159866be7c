// The first-frame benchmark's baseline: a bare Qt Quick window of the given size, shown by a
// minimal program that ends after the window's first frame.
// Usage: zq_window_baseline <width> <height>
#include <QGuiApplication>
#include <QQuickWindow>

#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    QGuiApplication app(argc, argv);
    QQuickWindow window;
    window.setFlags(Qt::Window | Qt::FramelessWindowHint);
    window.resize(std::atoi(argv[1]), std::atoi(argv[2]));
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &app, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    window.show();
    return QGuiApplication::exec();
}
