// The cache of the apps installed in the instance's guest: one record per app, kept in
// <data>/Engine/<instance>/AppCache/AppCache.json with one icon "<package>.png" per app
// (module APPC).
//
// Threads: any thread may look apps up; the guest-call worker changes the cache. The
// in-process lock (recursive) guards the table and is taken before the named mutex
// "appc_" + instance, which serialises every read-change-write of the file across the
// product's processes. Every change re-reads the file first, so changes made by another
// process are kept, and the file is replaced atomically.
#pragma once

#include <QJsonArray>

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "xpl/proc/XmutexNamed.h"

struct AppcAppInfo {
    std::string package;
    std::string activity;
    std::string appLabel;
    int32_t versionCode = -1; // -1 in a record that was never filled
    std::string versionName;
    std::string iconFileName; // package + ".png"
    std::string iconPath; // the cache folder joined with iconFileName
};

// Package name -> record, in byte order of the names (the order of the file too).
using AppcTable = std::map<std::string, AppcAppInfo>;

// <data>/Engine/<instance>/AppCache: the instance's cache file and its apps' icons.
std::string appcCacheFolder(const std::string& instanceName);

class AppcInstance
{
public:
    // Loads the cache file; a file that does not hold a valid cache is deleted. Never fails.
    explicit AppcInstance(const std::string& instanceName);
    AppcInstance(const AppcInstance&) = delete;
    AppcInstance& operator=(const AppcInstance&) = delete;

    // 0 and a copy of the package's record, or -1 with app untouched.
    int getApp(const std::string& package, AppcAppInfo& app);
    // A copy of the whole table.
    AppcTable getAllApps();
    // Adds or replaces the app, moves its icon from the shared folder (iconPath relative to
    // it) into the cache folder and saves. -1 for a name outside the Android package grammar
    // or a new app when the cache holds 32768 (the most its file holds); an icon that cannot
    // be moved is only logged.
    int addPackage(const std::string& package, const std::string& activity, const std::string& appLabel,
        int32_t versionCode, const std::string& versionName, const std::string& iconPath);
    // Deletes the app's icon and record and saves; 0 when the package was not cached.
    int removePackage(const std::string& package);
    // Replaces the whole table by the guest's list ({"apps": [...]}) and saves; -1 (the
    // table and the file unchanged) for a list that is not valid.
    int syncInstalledApps(const std::string& jsonText);
    // Replaces the table by the array's records when every one is valid; -1 (table
    // unchanged) otherwise.
    int readFromJsonObj(const QJsonArray& array);
    // Writes the table to the file; 0, or -1 after logging. A table whose file the reader
    // would refuse (over 64 MiB, past its limits) is not written: the file stays as it was.
    int saveToFile();

    const std::string& cacheFolder() const { return cacheFolder_; }
    std::string cacheFilePath() const { return cacheFolder_ + "/AppCache.json"; }

private:
    // The file's records, when it holds a valid cache; false (logged) otherwise.
    enum class FileState { Missing, Valid, Unreadable, Invalid };
    FileState readFile(AppcTable& table);
    // Takes the file's records when it is valid, so another process's changes are kept.
    void refreshFromFile();
    int parseApps(const QJsonArray& array, AppcTable& table, const char* function) const;
    void moveIcon(const AppcAppInfo& app, const std::string& sharedRelativePath);

    std::string instanceName_;
    std::string cacheFolder_;
    XmutexNamed namedLock_;
    std::recursive_mutex lock_;
    AppcTable apps_;
};

// Builds the process-wide cache for the instance (loading its file); a previous one goes.
void appcInit(const std::string& instanceName);
// The process-wide cache; null before appcInit.
AppcInstance* appcGetInstance();
// Copies the base instance's cache folder to a new instance's; 0 or -1.
int appcCopyInstance(const std::string& baseInstanceName, const std::string& newInstanceName);
