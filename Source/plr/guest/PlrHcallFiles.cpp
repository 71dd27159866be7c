// The front end's reactions to the guest's file calls: exports to a folder the user chooses,
// imports, the results of staged installs and imports, and screenshots. Names come from the
// guest: each is checked to stay inside the shared folder before anything is touched.
// Guest-call worker.
#include <QString>

#include <filesystem>
#include <system_error>

#include "bridge/client/Bridge.h"
#include "plr/core/PlrContext.h"
#include "plr/core/PlrGuiThread.h"
#include "plr/core/PlrMainWindowCall.h"
#include "plr/guest/PlrFiles.h"
#include "plr/guest/PlrHcall.h"
#include "plr/guest/PlrHcallFrontEnd.h"
#include "plr/promotions/PlrBootScreen.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"
#include "xpl/file/Xfile.h"

XLOG_MODULE(XLOG_MOD_PLR);

namespace fs = std::filesystem;

namespace
{

constexpr int32_t kImportPartialFailure = 11;
constexpr int32_t kInstallFailure = -1;

// Moves a regular file, also across file systems; false (logged) when it did not move. Across
// file systems it is copied to a new file (a file of that name there stays, and the move
// fails), which a failed copy (a full disk) leaves no part of.
bool moveFile(const fs::path& from, const fs::path& to)
{
    std::error_code error;
    fs::rename(from, to, error);
    if (error != std::errc::cross_device_link) {
        if (error)
            XLOGE("%s: %s not moved to %s: %s", __func__, from.c_str(), to.c_str(), error.message().c_str());
        return !error;
    }
    if (int err = xfileCopy(from, to); err != 0) {
        XLOGE("%s: %s not copied to %s: %s", __func__, from.c_str(), to.c_str(), xerrToString(err).c_str());
        return false;
    }
    fs::remove(from, error);
    if (error)
        XLOGW("%s: %s copied, but stays too: %s", __func__, from.c_str(), error.message().c_str());
    return true;
}

} // namespace

// Declared with the file exchange, which uses it too; defined here for the screenshot names.
bool plrIsGuestBaseName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".."
        && name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

void plrExportFilesHcall(const std::string& folder)
{
    const std::string path = plrHcallGetFrontEnd().resolveExportPath(folder);
    if (path.empty()) {
        XLOGE("%s: refused: '%s' is not an entry inside the shared folder", __func__, folder.c_str());
        return;
    }
    const QString target = QString::fromStdString(path);
    plrPostToGui([target] { plrHcallGetFrontEnd().chooseExportFolder(target); });
}

void plrStartImportFilesHcall()
{
    plrPostToGui([] { plrHcallGetFrontEnd().chooseImportFiles(); });
}

void plrOnImportFilesCompletedHcall(int32_t status, const std::string& folder)
{
    if (status == 0)
        plrCallMainWindow("fShowImportSuccessPopup", {});
    else if (status == kImportPartialFailure)
        plrCallMainWindow("fShowPartialImportFailedPopup", {});
    else
        plrCallMainWindow("fShowAllImportFailedPopup", {});
    // Only a folder the player staged itself goes; anything else the guest names stays.
    std::error_code error;
    if (!plrHcallGetFrontEnd().removeStagedImportFolder(folder, &error))
        XLOGE("%s: import folder '%s' not removed: %s", __func__, folder.c_str(),
            error ? error.message().c_str() : "missing");
}

void plrOnInstallApkCompletedHcall(int32_t status, const std::string& apkFileName)
{
    PlrHcallFrontEnd frontEnd = plrHcallGetFrontEnd();
    std::error_code error;
    if (!frontEnd.removeStagedApk(apkFileName, &error)) {
        const fs::path path = frontEnd.sharedFolder() / apkFileName;
        XLOGE("Failed to delete apk file from path %s. Err = %d", path.c_str(), error.value());
    }
    PlrMainContext& ctx = plrCtx();
    if (ctx.shared.bridgeClient)
        bridgeOnApkInstallCompletedRpc(ctx.shared.bridgeClient, ctx.start.instanceName, status, apkFileName);
    if (status == kInstallFailure)
        plrCallMainWindow("fShowInstallApkFailureMsg", {});
}

void plrOnScreenshotSavedHcall(const std::string& filename)
{
    const size_t slash = filename.rfind('/');
    const std::string name = slash == std::string::npos ? filename : filename.substr(slash + 1);
    if (!plrIsGuestBaseName(name)) {
        XLOGE("%s: refused: '%s' does not end in a file name", __func__, filename.c_str());
        return;
    }
    PlrHcallFrontEnd frontEnd = plrHcallGetFrontEnd();
    const fs::path source = frontEnd.sharedFolder() / name;
    std::error_code error;
    // A link the guest planted would point the move at a host file.
    if (frontEnd.sharedFolder().empty() || !fs::is_regular_file(fs::symlink_status(source, error))) {
        XLOGE("%s: %s is not a file in the shared folder", __func__, source.c_str());
        return;
    }
    // From here the picture is real: a user who took it hears where it went, or that it did not.
    const std::string mediaFolder = frontEnd.mediaFolder();
    if (mediaFolder.empty()) {
        XLOGE("%s: no media folder: %s stays in the shared folder", __func__, name.c_str());
        plrCallMainWindow("fShowScreenshotNotSavedPopup", { QString() });
        return;
    }
    fs::create_directories(mediaFolder, error);
    if (!moveFile(source, fs::path(mediaFolder) / name)) {
        plrCallMainWindow("fShowScreenshotNotSavedPopup", { QString::fromStdString(mediaFolder) });
        return;
    }
    XLOGI("Screenshot saved to %s/%s", mediaFolder.c_str(), name.c_str());
    plrCallMainWindowChild("sidebar", "fOpenScreenshotSavedPopup", { QString::fromStdString(name) });
}
