// The app cache: its table, the cache file and the app icons.
#include "appc/Appc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "utl/Utl.h"
#include "utl/UtlJson.h"
#include "utl/UtlJsonParse.h"
#include "utl/UtlSafeNames.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"
#include "xpl/file/Xfile.h"
#include "xpl/file/XfileReplace.h"

// Keeps an instance's app table in memory and mirrors it to a JSON file that sits beside the
// icons. Records from the file or from the guest pass through parseApps into a local table, which
// is swapped in only when every record was accepted. Adding and removing hold both locks, take in
// the file's current records, change the table and write it back; a sync skips the reload because
// its list replaces everything. Lookups use the in-memory table alone.
XLOG_MODULE(XLOG_MOD_APPC);

namespace
{

// A cache file is a few kilobytes per app; anything far larger is not ours.
constexpr int64_t kMaxCacheFileBytes = 64 * 1024 * 1024;
// The list is an array of one flat object per app (five fields: eleven values; the file's six
// thirteen), inside an "apps" object when the guest sends it. A device holds some hundreds of
// apps; the limits hold 32768 apps with room for fields added beside the ones read, and the
// cache keeps no more, so its file always fits them.
constexpr size_t kMaxListedApps = 32768;
// The last limit works out to 1049600; a full cache of 32768 records at thirteen values each needs
// 425984, so a list the cache accepts stays well inside it.
constexpr XjsonLimits kAppListJsonLimits { 8, kMaxListedApps + 64, kMaxListedApps * 32 + 1024 };
constexpr char kReadFunction[] = "AppcInstance::readFromJsonObj";
constexpr char kSyncFunction[] = "AppcInstance::syncInstalledApps";

std::string iconFileNameOf(const std::string& package)
{
    return package + ".png";
}

AppcAppInfo makeRecord(const std::string& folder, const std::string& package, const std::string& activity,
    const std::string& label, int32_t versionCode, const std::string& versionName)
{
    AppcAppInfo app;
    app.package = package;
    app.activity = activity;
    app.appLabel = label;
    app.versionCode = versionCode;
    app.versionName = versionName;
    app.iconFileName = iconFileNameOf(package);
    app.iconPath = folder + "/" + app.iconFileName;
    return app;
}

// Leaves iconPath out: makeRecord rebuilds it from the cache folder on reading, so a cache file
// copied to another instance yields paths in that instance's folder.
QJsonArray toJson(const AppcTable& apps)
{
    QJsonArray array;
    for (const auto& [package, app] : apps) {
        QJsonObject object;
        object["package"] = QString::fromStdString(app.package);
        object["activity"] = QString::fromStdString(app.activity);
        object["appLabel"] = QString::fromStdString(app.appLabel);
        object["versionCode"] = app.versionCode;
        object["versionName"] = QString::fromStdString(app.versionName);
        object["iconFileName"] = QString::fromStdString(app.iconFileName);
        array.append(object);
    }
    return array;
}

// Renames source over destination; across file systems copies beside it first.
int moveReplacing(const std::string& source, const std::string& destination)
{
    std::error_code ec;
    std::filesystem::rename(source, destination, ec);
    if (!ec)
        return 0;
    // Only a move between file systems is worth retrying as a copy; any other rename error goes
    // straight back to the caller.
    if (ec.value() != EXDEV)
        return ec.value();
    // The copy lands next to the destination so that the final rename stays within one file system
    // and the old icon is replaced in one step, never by a half-written file.
    std::string temp = destination + "-temp";
    std::filesystem::copy_file(source, temp, std::filesystem::copy_options::overwrite_existing, ec);
    if (!ec)
        std::filesystem::rename(temp, destination, ec);
    if (ec) {
        std::filesystem::remove(temp);
        return ec.value();
    }
    // The icon is already in place, so a source that cannot be removed does not turn the move into
    // a failure.
    std::filesystem::remove(source, ec);
    return 0;
}

} // namespace

std::string appcCacheFolder(const std::string& instanceName)
{
    return utlGetDataDir() + "Engine/" + instanceName + "/AppCache";
}

AppcInstance::AppcInstance(const std::string& instanceName)
    : instanceName_(instanceName)
    , cacheFolder_(appcCacheFolder(instanceName))
{
    // Must come before the first lock of namedLock_, which the load below takes.
    namedLock_.init(utlGlobalObjectName("appc_" + instanceName));
    std::string path = cacheFilePath();
    int err = xfileExists(path);
    if (err != 0) {
        XLOGFW("File {} not present, Error code {}", path, err == XERR_NOENT ? 0 : err);
        return;
    }
    // lock_ is not needed here: no other thread can reach the object while it is being
    // constructed.
    std::lock_guard named(namedLock_);
    AppcTable table;
    FileState state = readFile(table);
    if (state == FileState::Valid) {
        apps_.swap(table);
    } else if (state == FileState::Invalid) {
        int removed = xfileDelete(path);
        if (removed != 0)
            XLOGFW("File {} not removed, Error code {}", path, removed);
    }
}

AppcInstance::FileState AppcInstance::readFile(AppcTable& table)
{
    std::string path = cacheFilePath();
    // Only a definite "no such file" counts as missing; any other error goes on to the read, which
    // reports it.
    if (xfileExists(path) == XERR_NOENT)
        return FileState::Missing;
    std::string problem;
    int err = 0;
    QJsonDocument document = utlJsonReadStored(path, kMaxCacheFileBytes, kAppListJsonLimits, &problem, &err);
    // An oversized file is exempt because waiting will not make it readable; it goes on to the
    // array check instead of being kept as unreadable.
    if (err != 0 && err != XERR_FBIG) {
        // A file that cannot be opened now may be readable later: it is kept.
        XLOGFE("Could not open {}, error: {}, keeping the file", path, err);
        return FileState::Unreadable;
    }
    if (!document.isArray()) {
        XLOGFE("Could not create JsonDocument from {} deleting the files: {}", path,
            document.isNull() ? problem : "it is not an array");
        return FileState::Invalid;
    }
    if (parseApps(document.array(), table, kReadFunction) != 0) {
        XLOGE("Error in reading json object");
        return FileState::Invalid;
    }
    return FileState::Valid;
}

// The caller holds lock_ and namedLock_. When the file is missing, unreadable or invalid the table
// in memory stays, so the save that follows writes those records out again.
void AppcInstance::refreshFromFile()
{
    AppcTable table;
    if (readFile(table) == FileState::Valid)
        apps_.swap(table);
}

// On -1 the table may already hold the records before the bad one, so callers pass a local table
// and discard it. An empty array is valid and gives an empty table. No member but the cache folder
// is read, so no lock is needed.
int AppcInstance::parseApps(const QJsonArray& array, AppcTable& table, const char* function) const
{
    for (const QJsonValue& element : array) {
        if (!element.isObject())
            return -1;
        QJsonObject object = element.toObject();
        QString package, activity, label, versionName;
        int32_t versionCode = -1;
        UtlJsonSite site { kXlogModule, function, __FILE__, __LINE__ };
        if (!utlJsonGetString(object, "package", package, site)
            || !utlJsonGetString(object, "activity", activity, site)
            || !utlJsonGetString(object, "appLabel", label, site)
            || !utlJsonGetRoundedI32(object, "versionCode", versionCode, site)
            || !utlJsonGetString(object, "versionName", versionName, site))
            return -1;
        std::string name = package.toStdString();
        // The name becomes a file name: only the Android grammar gets that far.
        if (!utlIsAndroidPackageName(name)) {
            XLOGFE("{}: Invalid package name in app list", function);
            return -1;
        }
        // The first record of a name wins: if a package is listed with versionCode 3 and again
        // with 5, the table keeps 3.
        table.try_emplace(name,
            makeRecord(cacheFolder_, name, activity.toStdString(), label.toStdString(), versionCode,
                versionName.toStdString()));
    }
    return 0;
}

// Changes memory only. The next addPackage or removePackage that finds a valid file replaces this
// table with the file's records.
int AppcInstance::readFromJsonObj(const QJsonArray& array)
{
    AppcTable table;
    if (parseApps(array, table, kReadFunction) != 0)
        return -1;
    std::lock_guard lock(lock_);
    apps_.swap(table);
    return 0;
}

// Answers from memory without reading the file, so another process's change shows up only after
// this object has reloaded. The record is copied under the lock and stays usable after later
// changes.
int AppcInstance::getApp(const std::string& package, AppcAppInfo& app)
{
    std::lock_guard lock(lock_);
    auto found = apps_.find(package);
    if (found == apps_.end())
        return -1;
    app = found->second;
    return 0;
}

AppcTable AppcInstance::getAllApps()
{
    std::lock_guard lock(lock_);
    return apps_;
}

void AppcInstance::moveIcon(const AppcAppInfo& app, const std::string& sharedRelativePath)
{
    // An empty path means the name was refused; it becomes XERR_ACCES, and then neither the folder
    // is created nor a file moved.
    std::string source = utlConfinedFilePath(utlGetSharedFolderDir(), sharedRelativePath);
    int err = source.empty() ? XERR_ACCES : xfileMkdirs(cacheFolder_);
    if (err == 0)
        err = moveReplacing(source, app.iconPath);
    if (err != 0)
        XLOGFW("Error during addPackage {}, Error code {}", app.iconPath, err);
}

int AppcInstance::addPackage(const std::string& package, const std::string& activity,
    const std::string& appLabel, int32_t versionCode, const std::string& versionName,
    const std::string& iconPath)
{
    // Checked before anything else because the name becomes part of the icon's path.
    if (!utlIsAndroidPackageName(package)) {
        XLOGE("%s: refusing an invalid package name", __func__);
        return -1;
    }
    std::lock_guard lock(lock_);
    std::lock_guard named(namedLock_);
    refreshFromFile();
    // The limit applies to new names only: with 32768 records, updating a cached app still works
    // because the table does not grow. It is tested after the reload so that apps added by other
    // processes count.
    if (!apps_.contains(package) && apps_.size() >= kMaxListedApps) {
        XLOGFE(
            "{}: {} not cached: the cache holds {} apps, the most it keeps", __func__, package, apps_.size());
        return -1;
    }
    AppcAppInfo app = makeRecord(cacheFolder_, package, activity, appLabel, versionCode, versionName);
    apps_[package] = app;
    moveIcon(app, iconPath);
    // saveToFile locks lock_ and namedLock_ again on this thread, so both have to allow re-entry.
    return saveToFile();
}

int AppcInstance::removePackage(const std::string& package)
{
    std::lock_guard lock(lock_);
    std::lock_guard named(namedLock_);
    refreshFromFile();
    auto found = apps_.find(package);
    if (found == apps_.end())
        return 0;
    // A reference into the record, so the erase has to come after its last use in the log line.
    const std::string& icon = found->second.iconPath;
    int err = xfileExists(icon);
    if (err == 0)
        err = xfileDelete(icon);
    if (err != 0)
        XLOGFW("File {} not removed, Error code {}", icon, err == XERR_NOENT ? 0 : err);
    apps_.erase(found);
    return saveToFile();
}

int AppcInstance::syncInstalledApps(const std::string& jsonText)
{
    // Text that yields no object, or an object without "apps", gives an undefined value here and
    // so fails the array check below.
    QJsonValue list = utlJsonParseWithin(
        QByteArray::fromStdString(jsonText), kAppListJsonLimits, kXlogModule, kSyncFunction)
                          .object()
                          .value("apps");
    if (!list.isArray()) {
        XLOGFE("{}: Error in reading appList as json array", kSyncFunction);
        return -1;
    }
    // Parsed before the locks are taken, so a long or invalid list does not hold up lookups or
    // other processes.
    AppcTable table;
    if (parseApps(list.toArray(), table, kReadFunction) != 0) {
        XLOGFE("{}: Error in reading json object", kSyncFunction);
        return -1;
    }
    std::lock_guard lock(lock_);
    std::lock_guard named(namedLock_);
    // No reload first: the guest's list is the whole truth, and records it lacks are dropped even
    // if another process added them. Icon files are not touched.
    apps_.swap(table);
    return saveToFile();
}

int AppcInstance::saveToFile()
{
    std::lock_guard lock(lock_);
    QByteArray text = QJsonDocument(toJson(apps_)).toJson(QJsonDocument::Indented);
    std::string path = cacheFilePath();
    // Written only when the reader takes it back: a file it refused would be deleted at start.
    std::string problem = xjsonRefusal(
        std::string_view(text.constData(), size_t(text.size())), kMaxCacheFileBytes, kAppListJsonLimits);
    if (!problem.empty()) {
        XLOGFE("AppCache file {} not written: {}; the file is kept as it was", path, problem);
        return -1;
    }
    // A new instance may not have the folder yet, and the file is written inside it.
    int err = xfileMkdirs(cacheFolder_);
    if (err != 0) {
        XLOGFE("Failed to create dir {}, err: {}", cacheFolder_, err);
        return -1;
    }
    // Already held when called from a change, taken here for the first time on a direct call;
    // either way lock_ comes first, which keeps the lock order.
    std::lock_guard named(namedLock_);
    if (xfileReplace(path, std::string_view(text.constData(), text.size())) != 0) {
        XLOGFE("Error in writing to AppCache file {} failed", path);
        return -1;
    }
    return 0;
}
