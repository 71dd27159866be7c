// Helper program for the process tests.
//   xpl_ProcChild exit <code>          exit with code
//   xpl_ProcChild sleep                wait to be killed
//   xpl_ProcChild args <file>          write each argument on its own line into file
//   xpl_ProcChild fds <file>           write the open descriptor numbers, one a line
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "exit" && argc == 3)
        return atoi(argv[2]);
    if (mode == "sleep") {
        for (;;)
            pause();
    }
    if (mode == "args" && argc >= 3) {
        std::ofstream out(argv[2]);
        for (int i = 0; i < argc; ++i)
            out << argv[i] << "\n";
        return 0;
    }
    if (mode == "fds" && argc == 3) {
        std::string list;
        DIR* dir = opendir("/proc/self/fd");
        int own = dirfd(dir);
        while (dirent* entry = readdir(dir)) {
            if (entry->d_name[0] != '.' && atoi(entry->d_name) != own)
                list += std::string(entry->d_name) + "\n";
        }
        closedir(dir);
        std::ofstream(argv[2]) << list;
        return 0;
    }
    return 2;
}
