// Appends numbered lines to a file, one write per line, either through an append-mode file or
// through the file logger: xpl_XfileAppendChild file|log <path> <writer> <count>.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "XappendLine.h"
#include "xpl/Xlog.h"
#include "xpl/file/Xfile.h"

XLOG_MODULE(XLOG_MOD_XFILE);

int main(int argc, char** argv)
{
    if (argc != 5) {
        fprintf(stderr, "usage: %s file|log <path> <writer> <count>\n", argv[0]);
        return 2;
    }
    const std::string how = argv[1];
    const std::string path = argv[2];
    const std::string writer = argv[3];
    const int count = atoi(argv[4]);

    if (how == "log") {
        if (xlogLibInit(nullptr, path) != 0)
            return 1;
        for (int i = 0; i < count; ++i)
            XLOGI("%s", xappendLine(writer, i).c_str());
        return 0;
    }
    XfileHandle file = XFILE_INVALID;
    if (xfileOpen(&file, path, XFILE_MODE_APPEND) != 0)
        return 1;
    for (int i = 0; i < count; ++i) {
        std::string line = xappendLine(writer, i) + "\n";
        if (xfileWrite(&file, line.data(), line.size()) != 0)
            return 1;
    }
    return xfileClose(&file);
}
