// Staging into the shared folder: APK installs and dropped-file imports, the names they get,
// and the removal of what the player staged once the guest is done with it.
#include <atomic>
#include <chrono>
#include <mutex>
#include <set>

#include "gcall/Gcall.h"
#include "plr/core/PlrMainWindowCall.h"
#include "plr/guest/PlrFiles.h"
#include "plr/guest/PlrFilesInternal.h"
#include "plr/window/PlrFrontEnd.h"
#include "utl/Utl.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"
#include "xpl/file/Xfile.h"
#include "xpl/file/XfileRegular.h"

XLOG_MODULE(XLOG_MOD_PLR);

namespace fs = std::filesystem;

namespace
{

constexpr const char* kStagedPrefix = "Wyr-";

// Names the player staged and the guest has not yet reported back, guarded by g_stagedLock.
std::mutex g_stagedLock;
std::set<std::string> g_stagedApks;
std::set<std::string> g_stagedFolders;

// The file name's extension from its last dot, the dot included; "" when there is no dot or
// only a leading one.
std::string apkExtension(const std::string& sourcePath)
{
    std::string fileName = fs::path(sourcePath).filename().string();
    size_t dot = fileName.rfind('.');
    return dot == std::string::npos || dot == 0 ? std::string() : fileName.substr(dot);
}

int64_t steadyClockMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::atomic<PlrStagingClock> g_stagingClock { steadyClockMilliseconds };

int64_t steadyMilliseconds()
{
    return g_stagingClock.load()();
}

// Reserves the first name prefix + (stamp, stamp + 1, ...) + suffix that is neither
// remembered nor present in the shared folder, and remembers it in names. Two stagings in
// the same millisecond thus never share a name, and nothing already there is replaced. The
// guest can fill the folder with such names, so the search is bounded: "" when all are taken.
std::string reserveName(std::set<std::string>& names, int64_t stamp, const std::string& suffix)
{
    constexpr int kMaxTries = 1000;
    const fs::path shared = plrGetSharedFolderPath();
    std::lock_guard lock(g_stagedLock);
    for (int tries = 0; tries < kMaxTries; ++tries, ++stamp) {
        std::string name = kStagedPrefix + std::to_string(stamp) + suffix;
        std::error_code ec;
        if (g_stagedApks.count(name) || g_stagedFolders.count(name)
            || fs::exists(fs::symlink_status(shared / name, ec)))
            continue;
        names.insert(name);
        return name;
    }
    XLOGE("%s: no free name from %s%lld%s on", __func__, kStagedPrefix,
        static_cast<long long>(stamp - kMaxTries), suffix.c_str());
    return {};
}

void forget(std::set<std::string>& names, const std::string& name)
{
    std::lock_guard lock(g_stagedLock);
    names.erase(name);
}

bool isRemembered(const std::set<std::string>& names, const std::string& name)
{
    std::lock_guard lock(g_stagedLock);
    return names.count(name) != 0;
}

// Makes sure the shared folder exists, so a first staging after set-up does not fail.
bool ensureSharedFolder()
{
    int err = xfileMkdirs(plrGetSharedFolderPath().string());
    if (err != 0)
        XLOGE("%s: cannot create the shared folder %s: err %d", __func__, plrGetSharedFolderPath().c_str(),
            err);
    return err == 0;
}

// The guest is told through the guest-call queue: no caller (the IPC server thread, the GUI
// thread, the drop thread) waits for the guest. When the guest cannot be told, what was staged
// for it is removed again, since no completion will ever come for it.
void tellGuest(const char* what, const std::function<int(const std::string&)>& send, const std::string& name,
    bool (*unstage)(const std::string&, std::error_code*))
{
    auto sendOrUnstage = [what, send, name, unstage] {
        int err = send(name);
        if (err != 0) {
            XLOGW("%s: the guest was not told about %s (err %d); removing it", what, name.c_str(), err);
            unstage(name, nullptr);
        }
        return err;
    };
    if (!gcallPost(what, sendOrUnstage))
        unstage(name, nullptr);
}

bool removeStaged(std::set<std::string>& names, const std::string& name, std::error_code* error, bool folder)
{
    std::error_code ec;
    if (!plrIsGuestBaseName(name) || !isRemembered(names, name)) {
        XLOGW("%s: %s was not staged by the player; nothing removed", __func__, name.c_str());
        ec = std::make_error_code(std::errc::operation_not_permitted);
    } else {
        fs::path path = plrGetSharedFolderPath() / name;
        // Neither call follows a link the guest may have put in the staged entry's place.
        bool removed = folder ? fs::remove_all(path, ec) > 0 : fs::remove(path, ec);
        if (!ec)
            forget(names, name);
        if (removed && !ec)
            return true;
    }
    if (error)
        *error = ec;
    return false;
}

} // namespace

fs::path plrGetSharedFolderPath()
{
    // The utilities give the folder with a trailing "/"; the path is the folder itself.
    return fs::path(utlGetSharedFolderDir()).parent_path();
}

bool plrIsStagedName(const std::string& name)
{
    std::lock_guard lock(g_stagedLock);
    return g_stagedApks.count(name) != 0 || g_stagedFolders.count(name) != 0;
}

bool plrRemoveStagedApk(const std::string& name, std::error_code* error)
{
    return removeStaged(g_stagedApks, name, error, false);
}

PlrStagingClock plrSetStagingClock(PlrStagingClock clock)
{
    return g_stagingClock.exchange(clock ? clock : steadyClockMilliseconds);
}

bool plrRemoveStagedImportFolder(const std::string& name, std::error_code* error)
{
    return removeStaged(g_stagedFolders, name, error, true);
}

std::string plrReserveImportFolder(PlrImportKind kind)
{
    using namespace std::chrono;
    int64_t stamp = kind == PlrImportKind::Drop
        ? steadyMilliseconds()
        : duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    std::string name = reserveName(g_stagedFolders, stamp, "");
    if (name.empty())
        return {};
    std::error_code ec;
    if (!ensureSharedFolder() || !fs::create_directory(plrGetSharedFolderPath() / name, ec)) {
        XLOGE("%s: cannot create the import folder %s: %s", __func__, name.c_str(), ec.message().c_str());
        forget(g_stagedFolders, name);
        return {};
    }
    return name;
}

void plrSendImportFolder(const std::string& name)
{
    tellGuest("gcallImportFilesRpc", gcallImportFilesRpc, name, plrRemoveStagedImportFolder);
}

bool plrStageFile(const std::string& source, const std::string& target, int64_t maxBytes)
{
    // Opened first, so that only a regular file of a bounded size is staged: a pipe would block
    // the staging thread (and the commands behind it), a device would be copied without end. A
    // link on the user's side is followed, so the guest gets the file rather than the link.
    XfileHandle file = XFILE_INVALID;
    int err = xfileOpenRegular(&file, source, maxBytes);
    if (err != 0) {
        XLOGW("%s: %s is not staged: %s (err %d)", __func__, source.c_str(),
            err == XERR_FBIG ? "too large" : "not a regular file, or unreadable", err);
        return false;
    }
    err = xfileLinkOpen(&file, target);
    if (err != 0) {
        XLOGFI("Hardlink creation failed, ec: {}", err);
        err = xfileCopyOpen(&file, target, maxBytes);
    }
    xfileClose(&file);
    return err == 0;
}

void plrInstallApk(const std::string& apkPath)
{
    plrCallMainWindow("fShowInstallingApp");
    std::string name = reserveName(g_stagedApks, steadyMilliseconds(), apkExtension(apkPath));
    if (name.empty())
        return;
    ensureSharedFolder();
    const std::string target = (plrGetSharedFolderPath() / name).string();
    if (!plrStageFile(apkPath, target, kPlrMaxApkBytes)) {
        XLOGFE("Failed to copy apk file {} from {}.", target, apkPath);
        forget(g_stagedApks, name);
        return;
    }
    tellGuest("gcallInstallApkRpc", gcallInstallApkRpc, name, plrRemoveStagedApk);
}

void plrImportFilesToGuest(const std::vector<std::string>& paths)
{
    std::string name = plrReserveImportFolder(PlrImportKind::Drop);
    if (name.empty())
        return;
    const fs::path folder = plrGetSharedFolderPath() / name;
    for (const std::string& path : paths) {
        std::string fileName = fs::path(path).filename().string();
        if (fileName.empty() || !plrStageFile(path, (folder / fileName).string(), XFILE_ANY_SIZE)) {
            XLOGE("Failed to copy file %s into %s", path.c_str(), name.c_str());
            plrCallMainWindow("fShowAllImportFailedPopup");
            plrRemoveStagedImportFolder(name);
            return;
        }
    }
    plrSendImportFolder(name);
}
