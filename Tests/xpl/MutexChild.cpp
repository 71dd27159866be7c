// Helper program for the named-mutex tests: takes a named mutex in another process.
//   xpl_MutexChild hold <name> <readyFile>        lock, create readyFile, wait to be killed
//   xpl_MutexChild count <name> <counterFile> <n> n times: lock, add 1 to the file, unlock
//   xpl_MutexChild try <name>                     exit 0 when try_lock succeeds, else 3
//   xpl_MutexChild probe <name> <n>               n probes; exit 0 when none found it held, else 3
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

#include "xpl/Xpl.h"
#include "xpl/proc/XmutexNamed.h"

namespace
{

void addOne(const std::string& path)
{
    long value = 0;
    {
        std::ifstream in(path);
        in >> value;
    }
    std::ofstream out(path, std::ios::trunc);
    out << value + 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || xplLibInit(nullptr, "") != 0)
        return 2;
    std::string mode = argv[1];
    if (mode == "probe" && argc == 4) {
        for (int i = 0, n = atoi(argv[3]); i < n; ++i) {
            bool held = false;
            if (xmutexIsHeld(argv[2], &held) != 0 || held)
                return 3;
        }
        return 0;
    }
    XmutexNamed mutex;
    if (mutex.init(argv[2]) != 0)
        return 2;
    if (mode == "hold" && argc == 4) {
        mutex.lock();
        std::ofstream(argv[3]).put('1');
        for (;;)
            pause();
    }
    if (mode == "count" && argc == 5) {
        for (int i = 0, n = atoi(argv[4]); i < n; ++i) {
            mutex.lock();
            addOne(argv[3]);
            mutex.unlock();
        }
        return 0;
    }
    if (mode == "try")
        return mutex.try_lock() ? 0 : 3;
    return 2;
}
