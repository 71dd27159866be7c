// The first-frame benchmark's second baseline: the least a window built in QML costs. The
// player's application class and one QML engine load an empty Qt Quick Controls
// ApplicationWindow of the given size. At its first swapped frame it prints "frame <ns>", the
// steady clock's nanoseconds, and stays up until it is ended.
// Usage: zq_qml_window_baseline <width> <height>
#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include "player/FirstFrameStamp.h"

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    QApplication app(argc, argv);
    QQmlApplicationEngine engine;
    QByteArray qml("import QtQuick 2.15\nimport QtQuick.Controls 2.15\n"
                   "ApplicationWindow { flags: Qt.Window | Qt.FramelessWindowHint; width: ");
    qml.append(argv[1]).append("; height: ").append(argv[2]).append(" }\n");
    engine.loadData(qml);
    auto* window = engine.rootObjects().isEmpty() ? nullptr
                                                  : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window)
        return 1;
    zqbench::printFirstFrame(window);
    window->show();
    return QApplication::exec();
}
