// Names of the product's process-wide objects and the test for a running installer.
#include <iterator>

#include <algorithm>

#include "utl/Utl.h"
#include "xpl/Xlog.h"
#include "xpl/XmutexNamed.h"

XLOG_MODULE(XLOG_MOD_UTL);

namespace {

constexpr const char* kObjectPrefix = "wyr_";
constexpr const char* kGlobalPrefix = "Global\\";
constexpr const char* kEditionSuffix = "_qim";
// Held by the product's installers while they run; fixed names, not decorated.
constexpr const char* kInstallerLocks[] = {
    "Global\\Tallowmers_Installer_Lockqim",
    "Global\\Tallowmers_MicroInstaller_Lockqim",
    "Global\\Tallowmers_Uninstaller_Lockqim",
};
constexpr size_t kInstallerLockCount = std::size(kInstallerLocks);

} // namespace

std::string utlGlobalObjectName(const std::string& name)
{
    return kGlobalPrefix + utlObjectName(name);
}

bool utlIsValidInstanceName(const std::string& instance)
{
    auto allowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    };
    return !instance.empty() && std::all_of(instance.begin(), instance.end(), allowed);
}

std::string utlObjectName(const std::string& name)
{
    return kObjectPrefix + name + kEditionSuffix;
}

int utlCheckInstallerRunning(bool* running)
{
    XmutexNamed locks[kInstallerLockCount];
    bool taken[kInstallerLockCount] = {};
    int err = 0;
    *running = false;
    for (size_t i = 0; i < kInstallerLockCount && !*running && err == 0; ++i) {
        err = locks[i].init(kInstallerLocks[i]);
        taken[i] = err == 0 && locks[i].try_lock();
        *running = err == 0 && !taken[i];
    }
    // Our own tries are released before the handles close, so the locks stay free for an
    // installer started later and for other threads of this process.
    for (size_t i = 0; i < kInstallerLockCount; ++i) {
        if (taken[i])
            locks[i].unlock();
    }
    return err;
}

bool utlIsInstallerRunning()
{
    bool running = false;
    // A lock that cannot be created counts as held.
    return utlCheckInstallerRunning(&running) != 0 || running;
}
