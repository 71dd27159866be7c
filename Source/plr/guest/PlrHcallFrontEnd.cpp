// The front end the reactions to guest calls reach, replaceable as a whole.
#include "plr/guest/PlrHcallFrontEnd.h"

#include "plr/core/PlrSeam.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_PLR);

namespace
{

PlrSeam<PlrHcallFrontEnd> g_frontEnd;

template <typename R, typename... A> void fill(std::function<R(A...)>& f, const char* name)
{
    if (f)
        return;
    f = [name](A...) -> R {
        XLOGD("%s: no player window in this program", name);
        return R();
    };
}

} // namespace

PlrHcallFrontEnd plrHcallSetFrontEnd(PlrHcallFrontEnd frontEnd)
{
    return g_frontEnd.replace(std::move(frontEnd));
}

PlrHcallFrontEnd plrHcallGetFrontEnd()
{
    PlrHcallFrontEnd f = g_frontEnd.get();
    fill(f.findSettingsPage, "findSettingsPage");
    fill(f.placeInputWindow, "placeInputWindow");
    fill(f.moveImeCandidateWindow, "moveImeCandidateWindow");
    fill(f.chooseExportFolder, "chooseExportFolder");
    fill(f.chooseImportFiles, "chooseImportFiles");
    fill(f.setHostClipboardText, "setHostClipboardText");
    fill(f.applyOrientation, "applyOrientation");
    fill(f.loadTranslations, "loadTranslations");
    fill(f.removeTranslation, "removeTranslation");
    fill(f.setCustomMouseCursor, "setCustomMouseCursor");
    fill(f.performCommandLineAction, "performCommandLineAction");
    fill(f.stopPlayer, "stopPlayer");
    fill(f.sendClipboardToGuest, "sendClipboardToGuest");
    fill(f.launchCompanionLauncher, "launchCompanionLauncher");
    fill(f.openLaunchIntro, "openLaunchIntro");
    fill(f.mediaFolder, "mediaFolder");
    fill(f.sharedFolder, "sharedFolder");
    fill(f.removeStagedApk, "removeStagedApk");
    fill(f.removeStagedImportFolder, "removeStagedImportFolder");
    fill(f.resolveExportPath, "resolveExportPath");
    fill(f.writeIconFile, "writeIconFile");
    return f;
}
