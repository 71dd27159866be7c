// A second product process for the store's tests: commits one key over and over.
// Usage: conf_commit_helper <conf path> <key> <count>; count 0 commits until killed. The
// values are "v1", "v2", ...; exits 0 after the last commit, else the failing code's sign.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "conf/Conf.h"
#include "xpl/Xpl.h"

int main(int argc, char** argv)
{
    if (argc != 4) {
        fprintf(stderr, "usage: %s <conf path> <key> <count>\n", argv[0]);
        return 2;
    }
    if (xplLibInit(nullptr, "") != 0 || xlogSetLevels("*:E") != 0)
        return 3;
    if (confInit(argv[1], false) != 0)
        return 4;
    long count = std::strtol(argv[3], nullptr, 10);
    for (long i = 1; count == 0 || i <= count; ++i) {
        if (confSetString(argv[2], "v" + std::to_string(i)) != 0 || confCommit() != 0)
            return 5;
    }
    return 0;
}
