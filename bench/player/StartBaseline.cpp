// The start-up benchmark's baseline: a process that loads the player's Qt libraries, makes its
// application object and opens the log the way the player does, then prints "ready <ns>", the
// steady clock's nanoseconds, and ends - what any start of a program like the player costs
// before its own work (its exit is not timed).
// Usage: zq_start_baseline <log path>
#include <QApplication>

#include <chrono>
#include <cstdio>

#include "xpl/Xlog.h"
#include "xpl/Xpl.h"

XLOG_MODULE(XLOG_MOD_PLR);

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    if (int err = xplLibInit(nullptr, argv[1]); err != 0)
        return err;
    QApplication app(argc, argv);
    XLOGI("baseline started");
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("ready %lld\n",
        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::fflush(stdout);
    return 0;
}
