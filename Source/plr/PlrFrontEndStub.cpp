// The front end's services as the player core uses them, until the player window exists.

#include "plr/PlrFrontEnd.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_PLR);

void plrInstallApk(const std::string& path)
{
    XLOGI("%s: no front end in this build to install %s", __func__, path.c_str());
}

void plrImportFilesToGuest(const std::vector<std::string>& paths)
{
    XLOGI("%s: no front end in this build to import %zu files", __func__, paths.size());
}
