// What the start-up benchmark's window programs share: the time of their first swapped frame.
#pragma once

#include <QQuickWindow>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>

namespace zqbench
{

// Prints "frame <ns>", the steady clock's nanoseconds, once, when the window's first frame is
// swapped (on the thread that swapped it).
inline void printFirstFrame(QQuickWindow* window)
{
    auto printed = std::make_shared<std::atomic_bool>(false);
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [printed] {
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            if (printed->exchange(true))
                return;
            std::printf("frame %lld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
            std::fflush(stdout);
        },
        Qt::DirectConnection);
}

} // namespace zqbench
