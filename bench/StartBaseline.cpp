// The start-up benchmark's baseline: a process that loads the player's Qt libraries, makes its
// application object and opens the log the way the player does, then ends - what any start of
// a program like the player costs before its own work.
// Usage: zq_start_baseline <log path>
#include <QApplication>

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
    return 0;
}
