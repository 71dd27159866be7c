// Memory trim: unused heap memory of the product's processes goes back to the system.
#include <algorithm>
#include <mutex>

#include "utl/Utl.h"
#include "utl/UtlHost.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_UTL);

namespace
{

// True when path names a file somewhere below directory.
bool isBelow(const std::string& path, const std::string& directory)
{
    std::string prefix = directory;
    if (prefix.empty() || prefix.back() != '/')
        prefix += '/';
    return path.compare(0, prefix.size(), prefix) == 0;
}

} // namespace

int64_t utlTrimMemoryAllProcs()
{
    std::string installDir = utlGetInstallDir();
    // Linux offers no way to make another process give memory back, so only this process
    // is trimmed, and only when it is a program of the product.
    static std::once_flag logged;
    std::call_once(
        logged, [] { XLOGI("utlTrimMemoryAllProcs: only this process can be trimmed on this host"); });

    std::string exe = utlHostExePath();
    int64_t before = 0;
    int64_t after = 0;
    if (!isBelow(exe, installDir) || !utlHostResidentBytes(&before))
        return 0;
    XLOGI("Trimming memory for process %d:%s", utlHostPid(), exe.c_str());
    utlHostTrimHeap();
    if (!utlHostResidentBytes(&after))
        return 0;
    return std::max<int64_t>(before - after, 0);
}

int utlTrimMemory()
{
    utlHostTrimHeap();
    return 0;
}
