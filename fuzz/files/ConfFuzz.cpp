// Fuzzes the configuration file reader: any bytes as tallowmers.conf. A file the store loads
// and then commits must load again.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "common/QuietLog.h"
#include "conf/Conf.h"
#include "xpl/Xpl.h"

namespace
{

// One file per fuzzer process, in memory, removed at exit.
struct ConfFile {
    std::string path = "/dev/shm/conf-fuzz-" + std::to_string(getpid()) + ".conf";
    ConfFile() { xplLibInit(&zqtest::silentLogger(), ""); }
    ~ConfFile()
    {
        std::remove(path.c_str());
        std::remove((path + "-temp").c_str());
    }
};

const std::string& confPath()
{
    static const ConfFile file;
    return file.path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string& path = confPath();
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    if (confInit(path, false) != 0)
        return 0;
    confSetString("wyr.locale", "fuzz");
    if (confCommit() == 0 && confReload() != 0)
        std::abort(); // the store wrote a file it cannot read
    return 0;
}
