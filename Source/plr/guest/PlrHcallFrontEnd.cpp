// The front end the reactions to guest calls reach, replaceable as a whole.
#include "plr/guest/PlrHcallFrontEnd.h"

#include "plr/core/PlrSeam.h"
#include "xpl/Xlog.h"

// Keeps one set of callbacks behind a lock and hands out copies that can be called without
// checking for empty members. Setting swaps the whole set; getting fills the gaps of the copy
// alone, so the stored set keeps them. Filling and reporting gaps walk the same member list.
XLOG_MODULE(XLOG_MOD_PLR);

namespace
{

// Any thread: the seam locks itself.
PlrSeam<PlrHcallFrontEnd> g_frontEnd;

template <typename R, typename... A> void fill(std::function<R(A...)>& f, const char* name)
{
    // A member already set stays as it is.
    if (f)
        return;
    // R() gives false, 0, a null pointer or an empty string, and also compiles for void. Output
    // arguments such as *error stay untouched. The name is kept as a bare pointer, so it must be a
    // literal.
    f = [name](A...) -> R {
        XLOGD("%s: no player window in this program", name);
        return R();
    };
}

// Calls visit(member, "name") for every member of the front end.
template <typename FrontEnd, typename Visit> void forEachMember(FrontEnd& f, Visit visit)
{
    // A new field needs its line here: left out, it stays empty in the getter's copy, where
    // calling it throws std::bad_function_call.
    visit(f.findSettingsPage, "findSettingsPage");
    visit(f.placeInputWindow, "placeInputWindow");
    visit(f.moveImeCandidateWindow, "moveImeCandidateWindow");
    visit(f.chooseExportFolder, "chooseExportFolder");
    visit(f.chooseImportFiles, "chooseImportFiles");
    visit(f.setHostClipboardText, "setHostClipboardText");
    visit(f.applyOrientation, "applyOrientation");
    visit(f.loadTranslations, "loadTranslations");
    visit(f.removeTranslation, "removeTranslation");
    visit(f.setCustomMouseCursor, "setCustomMouseCursor");
    visit(f.performCommandLineAction, "performCommandLineAction");
    visit(f.stopPlayer, "stopPlayer");
    visit(f.sendClipboardToGuest, "sendClipboardToGuest");
    visit(f.launchCompanionLauncher, "launchCompanionLauncher");
    visit(f.openLaunchIntro, "openLaunchIntro");
    visit(f.mediaFolder, "mediaFolder");
    visit(f.sharedFolder, "sharedFolder");
    visit(f.removeStagedApk, "removeStagedApk");
    visit(f.removeStagedImportFolder, "removeStagedImportFolder");
    visit(f.resolveExportPath, "resolveExportPath");
    visit(f.writeIconFile, "writeIconFile");
}

} // namespace

PlrHcallFrontEnd plrHcallSetFrontEnd(PlrHcallFrontEnd frontEnd)
{
    // The set returned may have empty members, unlike the getter's.
    return g_frontEnd.replace(std::move(frontEnd));
}

PlrHcallFrontEnd plrHcallGetFrontEnd()
{
    PlrHcallFrontEnd f = g_frontEnd.get();
    forEachMember(f, [](auto& member, const char* name) { fill(member, name); });
    return f;
}

std::vector<const char*> plrHcallUnsetMembers(const PlrHcallFrontEnd& frontEnd)
{
    std::vector<const char*> unset;
    forEachMember(frontEnd, [&unset](const auto& member, const char* name) {
        if (!member)
            unset.push_back(name);
    });
    return unset;
}
