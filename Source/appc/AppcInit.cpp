// The process-wide app cache and the copy of one instance's cache for a new instance.
#include <QDir>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "appc/Appc.h"
#include "utl/Utl.h"
#include "xpl/Xlog.h"
#include "xpl/file/Xfile.h"

XLOG_MODULE(XLOG_MOD_APPC);

namespace
{

std::mutex appcInitLock;
std::atomic<AppcInstance*> appcCurrent { nullptr };
// Caches replaced by a later appcInit stay alive: a caller may still hold the pointer that
// appcGetInstance gave it.
// Guarded by appcInitLock.
std::vector<std::unique_ptr<AppcInstance>> appcAll;

} // namespace

void appcInit(const std::string& instanceName)
{
    auto cache = std::make_unique<AppcInstance>(instanceName);
    std::lock_guard lock(appcInitLock);
    appcCurrent = cache.get();
    appcAll.push_back(std::move(cache));
}

AppcInstance* appcGetInstance()
{
    return appcCurrent;
}

int appcCopyInstance(const std::string& baseInstanceName, const std::string& newInstanceName)
{
    XmutexNamed baseLock;
    baseLock.init(utlGlobalObjectName("appc_" + baseInstanceName));
    std::string source = appcCacheFolder(baseInstanceName);
    std::string destination = appcCacheFolder(newInstanceName);
    if (xfileExists(source) != 0) {
        XLOGFE("Base instance directory {} doesn't exist", source);
        return -1;
    }
    // Only the last level: the new instance's folder must exist, the cache folder must not.
    if (!QDir().mkdir(QString::fromStdString(destination))) {
        XLOGFE("Failed to create directory {} for new instance {}", destination, newInstanceName);
        return -1;
    }
    std::lock_guard lock(baseLock);
    utlCopyRecursive(source, destination);
    return 0;
}
