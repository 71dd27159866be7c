// Holds a named mutex for a test: takes it, prints "held", and keeps it until stdin closes. A
// player holding it for a moment (the configuration's commits) is waited for, not failed on.
#include <cstdio>
#include <iostream>
#include <string>

#include "xpl/proc/XmutexNamed.h"

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    XmutexNamed mutex;
    if (mutex.init(argv[1]) != 0)
        return 1;
    mutex.lock();
    std::printf("held\n");
    std::fflush(stdout);
    std::string line;
    while (std::getline(std::cin, line)) { }
    mutex.unlock();
    return 0;
}
