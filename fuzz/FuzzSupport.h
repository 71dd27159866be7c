// What the cloud, app-cache and promotions fuzz targets share: no log output, a Qt application
// object, and a product data directory of their own.
#pragma once

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/QuietLog.h"
#include "xpl/Xlog.h"
#include "xpl/Xpl.h"

namespace fuzzsupport
{

// Silences the log and makes the application object Qt's threads and files expect.
inline void initQuietQt()
{
    xplLibInit(&zqtest::silentLogger(), "");
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = { name, nullptr };
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    (void)app;
}

// A data directory in memory named by a registry file of its own; its path with a "/".
inline std::string makeDataDir()
{
    char dir[] = "/dev/shm/zq-fuzz-XXXXXX";
    if (!mkdtemp(dir))
        abort();
    std::string data = std::string(dir) + "/Data";
    std::string registry = std::string(dir) + "/registry.json";
    FILE* file = std::fopen(registry.c_str(), "w");
    if (!file)
        abort();
    std::fprintf(file,
        "{\"HKEY_LOCAL_MACHINE\\\\SOFTWARE\\\\Tallowmers_qim\": {\"UserDefinedDir\": \"%s\", "
        "\"InstallDir\": \"%s\"}}\n",
        data.c_str(), dir);
    std::fclose(file);
    setenv("WYR_REGISTRY_FILE", registry.c_str(), 1);
    return data + "/";
}

} // namespace fuzzsupport
