// The sweep of the replaced files' leftovers at the player's start.
#include "plr/main/PlrLeftovers.h"

#include "appc/Appc.h"
#include "grm/Grm.h"
#include "grm/GrmDownload.h"
#include "imap/load/ImapLoad.h"
#include "mns/store/MnsStore.h"
#include "plr/guest/PlrHcall.h"
#include "plr/promotions/PlrPromotions.h"
#include "utl/Utl.h"
#include "xpl/Xlog.h"
#include "xpl/file/XfileReplace.h"

// Lists the folders of one instance in which files get replaced, sweeps each in turn and logs the
// total; nothing is kept between calls.
XLOG_MODULE(XLOG_MOD_PLR);

std::vector<std::string> plrReplacedFolders(const std::string& instanceName)
{
    std::string dataDir = utlGetDataDir();
    // The subfolder below is joined with its own slash, so a trailing one goes first: "/d/"
    // becomes "/d" and gives "/d/Engine/x", not "/d//Engine/x". The size check keeps a bare "/"
    // whole and keeps back() off empty text.
    if (dataDir.size() > 1 && dataDir.back() == '/')
        dataDir.pop_back();
    std::string cfgDir = imapCfgDir();
    if (!cfgDir.empty() && cfgDir.back() == '/')
        cfgDir.pop_back();
    return { dataDir, grmDir(), grmDownloadDir(), dataDir + "/Engine/" + instanceName,
        appcCacheFolder(instanceName), plrPromotionsFolderOf(instanceName), cfgDir, cfgDir + "/UserFiles",
        mnsMacroFolder(), plrDesktopLinkFolder() };
}

void plrSweepLeftovers(const std::string& instanceName)
{
    int removed = 0;
    for (const std::string& folder : plrReplacedFolders(instanceName))
        removed += xfileReplaceSweep(folder);
    XLOGI("%s: %d leftover temporary files removed", __func__, removed);
}
