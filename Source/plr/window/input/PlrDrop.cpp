// Dropped files: each name is looked at in order on a thread of its own.
#include "plr/window/input/PlrDrop.h"

#include <QString>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <thread>

#include "plr/core/PlrContext.h"
#include "plr/core/PlrMainWindowCall.h"
#include "plr/window/PlrUi.h"
#include "xpl/Xlog.h"
#include "xpl/proc/Xthr.h"

// Sorts dropped files into packages to install and regular files to import, on a detached thread
// that owns the drop until it finishes it. The thread takes one copy of the actions, installs
// packages as it meets them and gathers the other files for a single import call at the end. The
// lock covers only copying and swapping the actions, so they run without it.
XLOG_MODULE(XLOG_MOD_PLR);

namespace
{

constexpr auto kPauseBetweenFiles = std::chrono::milliseconds(10);

// Guarded by g_actionsLock.
std::mutex g_actionsLock;
PlrDropActions g_actions;

PlrDropActions actions()
{
    std::lock_guard lock(g_actionsLock);
    // Defaults fill the copy, not the stored set; calling an empty std::function would throw.
    PlrDropActions a = g_actions;
    if (!a.install)
        a.install = [](const std::string&) {};
    if (!a.import)
        a.import = [](const std::vector<std::string>&) {};
    if (!a.showFolderUnsupported)
        a.showFolderUnsupported = [] { plrCallMainWindow("fShowImportFolderUnsupportedPopup"); };
    return a;
}

bool equalsNoCase(const std::string& a, const char* b)
{
    return QString::fromStdString(a).compare(QString::fromUtf8(b), Qt::CaseInsensitive) == 0;
}

} // namespace

PlrDropActions plrSetDropActions(PlrDropActions actions)
{
    std::lock_guard lock(g_actionsLock);
    // The previous set goes back to the caller, who can restore it later.
    std::swap(g_actions, actions);
    return actions;
}

bool plrIsPackageFileName(const std::string& path)
{
    // Only the last extension counts: "game.v2.APK" is a package, "game.apk.zip" is not.
    std::string extension = std::filesystem::path(path).extension().string();
    return equalsNoCase(extension, ".apk") || equalsNoCase(extension, ".xapk");
}

void plrDropFilesThread(UiDrop drop)
{
    PlrDropActions act = actions();
    std::vector<std::string> imports;
    unsigned count = uiDragQueryFileCount(drop);
    for (unsigned i = 0; i < count; ++i) {
        const std::string path = uiDragQueryFile(drop, i);
        if (plrIsPackageFileName(path)) {
            XLOGI("Installing apk from drop file %s", path.c_str());
            act.install(path);
        } else {
            std::error_code error;
            // The error_code overload reports failure without throwing; a name that is gone yields
            // a type that is neither directory nor regular.
            auto status = std::filesystem::status(path, error);
            if (status.type() == std::filesystem::file_type::directory) {
                act.showFolderUnsupported();
                // A folder cancels the whole import but not earlier installs: for a.apk, b.txt, a
                // folder and c.txt, a.apk is installed, b.txt is dropped and c.txt is never looked
                // at.
                imports.clear();
                break;
            }
            // Only regular files are copied into the guest; anything else (a device, a socket, a
            // name that no longer exists) is left out with a line in the log.
            if (status.type() != std::filesystem::file_type::regular) {
                XLOGW("%s: not a regular file, not imported: %s", __func__, path.c_str());
            } else {
                imports.push_back(path);
            }
        }
        std::this_thread::sleep_for(kPauseBetweenFiles);
    }
    if (!imports.empty())
        act.import(imports);
    // Reached after a folder too, since that case breaks out of the loop instead of returning.
    uiDragFinish(drop);
}

void plrDropFilesStart(UiDrop drop)
{
    xthrStart("plr-dropfiles", plrDropFilesThread, drop).detach();
}
