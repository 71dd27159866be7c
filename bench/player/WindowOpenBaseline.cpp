// The window-opening benchmark's baseline: the least a secondary QML window costs to open. One QML
// engine loads a main Qt Quick Controls ApplicationWindow of the given size; each Ctrl+Shift+<key>
// shortcut opens a window of its own size, titled "bare <key>", as the player opens its windows:
// made from a component at its first opening, shown transient for the main window, centred on it
// and given the focus, and kept hidden between openings. A window's ground and one label are all
// it draws. Once its main window's first frame is swapped it prints "window <id>" and stays up
// until it is ended.
// Usage: zq_window_open_baseline <width> <height> <key>=<width>x<height>...
#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <atomic>
#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    if (argc < 4)
        return 2;
    QApplication app(argc, argv);
    QByteArray shortcuts;
    for (int i = 3; i < argc; ++i) {
        const QList<QByteArray> parts = QByteArray(argv[i]).split('=');
        const QList<QByteArray> size = parts.value(1).split('x');
        if (parts.size() != 2 || size.size() != 2)
            return 2;
        shortcuts += "    Shortcut { sequence: \"Ctrl+Shift+" + parts[0]
            + "\"; context: Qt.ApplicationShortcut; onActivated: main.open(\"" + parts[0] + "\", " + size[0]
            + ", " + size[1] + ") }\n";
    }
    QByteArray qml("import QtQuick 2.15\nimport QtQuick.Window 2.15\nimport QtQuick.Controls 2.15\n"
                   "ApplicationWindow {\n"
                   "    id: main\n"
                   "    title: \"bare main\"\n"
                   "    flags: Qt.Window | Qt.FramelessWindowHint\n"
                   "    width: ");
    qml += QByteArray(argv[1]) + "; height: " + QByteArray(argv[2]) + "\n";
    qml += "    property var kept: ({})\n"
           "    Label { anchors.centerIn: parent; text: main.title }\n"
           "    Component {\n"
           "        id: secondary\n"
           "        Window {\n"
           "            id: bare\n"
           "            flags: Qt.Window | Qt.FramelessWindowHint\n"
           "            color: \"#2b2d31\"\n"
           "            Label { anchors.centerIn: parent; text: bare.title; color: \"white\" }\n"
           "        }\n"
           "    }\n"
           "    function open(name, w, h) {\n"
           "        var window = kept[name]\n"
           "        if (!window) {\n"
           "            window = secondary.createObject(main, { \"title\": \"bare \" + name, \"width\": w,\n"
           "                \"height\": h, \"transientParent\": main, \"visible\": false })\n"
           "            kept[name] = window\n"
           "        }\n"
           "        if (window.visible)\n"
           "            return\n"
           "        window.x = main.x + (main.width - w) / 2\n"
           "        window.y = main.y + (main.height - h) / 2\n"
           "        window.show()\n"
           "        window.requestActivate()\n"
           "    }\n";
    qml += shortcuts + "}\n";
    QQmlApplicationEngine engine;
    engine.loadData(qml);
    auto* window = engine.rootObjects().isEmpty() ? nullptr
                                                  : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window)
        return 1;
    auto printed = std::make_shared<std::atomic_bool>(false);
    const unsigned long long id = window->winId();
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [printed, id] {
            if (printed->exchange(true))
                return;
            std::printf("window %llu\n", id);
            std::fflush(stdout);
        },
        Qt::DirectConnection);
    window->show();
    return QApplication::exec();
}
