// Server names become socket paths in the per-user runtime directory, so only this user reaches them.
#include "ipc/IpcName.h"

#include "xpl/proc/Xhost.h"

std::string ipcSocketPath(const std::string& name)
{
    if (!name.empty() && name[0] == '/')
        return name;
    std::string dir = xplUserRuntimeDir();
    return dir.empty() ? std::string() : dir + "/" + name;
}
