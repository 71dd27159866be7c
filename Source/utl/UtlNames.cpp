// Names of the product's process-wide objects and the test for a running installer.
#include <algorithm>

#include "utl/Utl.h"
#include "xpl/Xlog.h"
#include "xpl/proc/XmutexNamed.h"

XLOG_MODULE(XLOG_MOD_UTL);

namespace
{

constexpr const char* kObjectPrefix = "wyr_";
constexpr const char* kGlobalPrefix = "Global\\";
constexpr const char* kEditionSuffix = "_qim";
// Held by the product's installers while they run; fixed names, not decorated.
constexpr const char* kInstallerLocks[] = {
    "Global\\Tallowmers_Installer_Lockqim",
    "Global\\Tallowmers_MicroInstaller_Lockqim",
    "Global\\Tallowmers_Uninstaller_Lockqim",
};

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

// Only looks: a start that checks never holds a lock an installer or another start's check
// could find held, and no lock file is made for an installer that never ran.
int utlCheckInstallerRunning(bool* running)
{
    *running = false;
    for (const char* name : kInstallerLocks) {
        if (int err = xmutexIsHeld(name, running); err != 0 || *running)
            return err;
    }
    return 0;
}

bool utlIsInstallerRunning()
{
    bool running = false;
    // A lock that cannot be created counts as held.
    return utlCheckInstallerRunning(&running) != 0 || running;
}
