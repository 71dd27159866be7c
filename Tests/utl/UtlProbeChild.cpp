// Prints the result of each utility named on the command line, one "= value" line each, so
// tests can see values that a process computes only once.
#include <cstdio>
#include <functional>
#include <map>
#include <string>

#include "utl/Utl.h"
#include "xpl/Xlog.h"
#include "xpl/Xstr.h"
#include "xpl/proc/Xhost.h"

int main(int argc, char** argv)
{
    xlogSetLevels("*:I");
    // clang-format off
    const std::map<std::string, std::function<std::string()>> probes = {
        { "utlDataDir", [] { return xstrWideToUtf8(utlDataDir()); } },
        { "utlInstallDir", [] { return xstrWideToUtf8(utlInstallDir()); } },
        { "utlGetDataDir", utlGetDataDir },
        { "utlGetInstallDir", utlGetInstallDir },
        { "utlGetLogsDir", utlGetLogsDir },
        { "utlGetPlayerLogPath", utlGetPlayerLogPath },
        { "utlGetClientAssetsDir", utlGetClientAssetsDir },
        { "utlGetSharedFolderDir", utlGetSharedFolderDir },
        { "xplInstallDir", xplInstallDir },
        { "utlTrimMemoryAllProcs", [] { return std::to_string(utlTrimMemoryAllProcs()); } },
    };
    // clang-format on
    for (int i = 1; i < argc; ++i) {
        auto probe = probes.find(argv[i]);
        if (probe == probes.end()) {
            std::fprintf(stderr, "unknown probe %s\n", argv[i]);
            return 2;
        }
        std::string value = probe->second();
        std::printf("= %s\n", value.c_str());
        std::fflush(stdout);
    }
    return 0;
}
