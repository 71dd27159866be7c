// Fuzzes the app cache's readers: any bytes as AppCache.json (loaded, rebuilt when invalid)
// and as the guest's installed-app list. A list the cache took must load again from its file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <QDir>

#include "FuzzSupport.h"
#include "appc/Appc.h"

namespace
{

std::string g_cacheFile;

void writeFile(const std::string& path, const uint8_t* data, size_t size)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        abort();
    std::fwrite(data, 1, size, file);
    std::fclose(file);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::initQuietQt();
    std::string data = fuzzsupport::makeDataDir();
    QDir().mkpath(QString::fromStdString(data + "Engine/Fuzz/AppCache"));
    QDir().mkpath(QString::fromStdString(data + "Engine/UserData/SharedFolder"));
    g_cacheFile = data + "Engine/Fuzz/AppCache/AppCache.json";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    writeFile(g_cacheFile, data, size);
    AppcInstance fromFile("Fuzz");
    fromFile.getAllApps();

    std::string list(reinterpret_cast<const char*>(data), size);
    AppcInstance cache("Fuzz");
    if (cache.syncInstalledApps(list) == 0) {
        AppcInstance reloaded("Fuzz");
        if (reloaded.getAllApps().size() != cache.getAllApps().size())
            abort();
    }
    return 0;
}
