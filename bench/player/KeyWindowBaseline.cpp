// The key-path benchmark's baseline: a bare Qt window that receives the same synthetic keys as
// the player. It prints "window <id>" once shown, then "key <ns>" for every key press, the
// steady clock's nanoseconds when Qt handed the key to the window.
#include <QGuiApplication>
#include <QKeyEvent>
#include <QRasterWindow>

#include <chrono>
#include <cstdio>

namespace
{

class KeyWindow : public QRasterWindow
{
protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("key %lld\n",
            static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        std::fflush(stdout);
        event->accept();
    }
    void exposeEvent(QExposeEvent* event) override
    {
        QRasterWindow::exposeEvent(event);
        if (isExposed() && !announced_) {
            announced_ = true;
            std::printf("window %llu\n", static_cast<unsigned long long>(winId()));
            std::fflush(stdout);
        }
    }

private:
    bool announced_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    KeyWindow window;
    window.resize(320, 240);
    window.show();
    return QGuiApplication::exec();
}
