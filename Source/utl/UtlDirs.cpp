// Product directories: the data and install directories from the registry, and the
// directories and file-name parts derived from them.
#include "utl/Utl.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"
#include "xpl/Xstr.h"
#include "xpl/proc/Xhost.h"
#include "xpl/proc/Xreg.h"

// Product paths come from two registry values that are read once per process and cached in
// function-local statics. The narrow getters go through a check that makes an empty value fatal,
// while the wide getters also reject a path that does not start at "/". Subdirectories are built
// by appending to the cached data directory, which already ends in a slash. The start-up style
// check reads the registry afresh and reports problems as error codes, so it can run before a
// getter would turn the same problem fatal.
XLOG_MODULE(XLOG_MOD_UTL);

namespace
{

constexpr const char* kProductKey = "SOFTWARE\\Tallowmers_qim";
constexpr const char* kDataDirValue = "UserDefinedDir";
constexpr const char* kInstallDirValue = "InstallDir";

std::string readProductValue(const char* valueName)
{
    return xregGetString(HKEY_LOCAL_MACHINE, kProductKey, valueName, "");
}

// Rooted on this host means absolute: the path starts at "/".
template <typename Text> bool isRooted(const Text& path)
{
    return !path.empty() && path[0] == '/';
}

// Both registry values, read together once. The portability layer looks programs and
// libraries up in the same install directory from then on.
struct ProductDirs {
    std::string dataDir;
    std::string installDir;
};

// The static is initialised on first use, exactly once even with several threads, so later
// registry changes are not seen by this process.
const ProductDirs& productDirs()
{
    static const ProductDirs dirs = [] {
        // A relative or empty install directory is still stored, but it is not handed to the
        // portability layer; the getters deal with it later.
        ProductDirs read { readProductValue(kDataDirValue), readProductValue(kInstallDirValue) };
        if (isRooted(read.installDir))
            xplSetInstallDir(read.installDir);
        return read;
    }();
    return dirs;
}

// The registry value, fatal when empty; `what` names it in the log line.
const std::string& requiredValue(const std::string& value, const char* function, const char* what)
{
    if (value.empty()) {
        XLOGE("%s: Failed to get %s dir properly", function, what);
        XPL_FATAL();
    }
    return value;
}

const std::string& cachedDataDir()
{
    // The slash is added here and only for the data directory: a value of "/srv/q" becomes
    // "/srv/q/", so derived paths append "Logs/" directly. The install directory gets none, and
    // its users add their own.
    static const std::string dir = requiredValue(productDirs().dataDir, "utlGetDataDir", "data") + "/";
    return dir;
}

const std::string& cachedInstallDir()
{
    return requiredValue(productDirs().installDir, "utlGetInstallDir", "install");
}

} // namespace

// Returns at the first problem, data directory before install directory, and fills problem with a
// sentence naming the value and the registry file. The cache behind the getters is not touched.
int utlCheckProductDirs(std::string* problem)
{
    int err = xregCheckFile(problem);
    if (err != 0)
        return err;
    const struct {
        const char* value;
        const char* what;
    } dirs[] = { { kDataDirValue, "data" }, { kInstallDirValue, "install" } };
    for (const auto& dir : dirs) {
        std::string path = readProductValue(dir.value);
        std::string where = " (value " + std::string(dir.value) + " of HKEY_LOCAL_MACHINE\\" + kProductKey
            + " in " + xregFilePath() + ")";
        if (path.empty()) {
            *problem = std::string("no ") + dir.what + " directory is set" + where;
            return XERR_NOENT;
        }
        if (!isRooted(path)) {
            problem->assign("the ").append(dir.what).append(" directory '").append(path);
            problem->append("' is not an absolute path").append(where);
            return XERR_INVAL;
        }
    }
    return 0;
}

std::wstring utlDataDir()
{
    static const std::wstring dir = xstrUtf8ToWide(productDirs().dataDir);
    // An empty value fails this test too, so one check covers both a missing and a relative
    // directory.
    if (!isRooted(dir))
        XPL_FATAL();
    return dir;
}

std::wstring utlInstallDir()
{
    static const std::wstring dir = xstrUtf8ToWide(productDirs().installDir);
    if (!isRooted(dir)) {
        XLOGFE("{}: Failed to initialize installDir properly: Got {}", __func__, xstrWideToUtf8(dir));
        XPL_FATAL();
    }
    return dir;
}

std::string utlGetDataDir()
{
    return cachedDataDir();
}

std::string utlGetInstallDir()
{
    return cachedInstallDir();
}

std::string utlGetLogsDir()
{
    static const std::string dir = cachedDataDir() + "Logs/";
    return dir;
}

std::string utlGetPlayerLogPath()
{
    return utlGetLogsDir() + "Player.log";
}

std::string utlGetClientAssetsDir()
{
    static const std::string dir = cachedDataDir() + "Client/Assets/";
    return dir;
}

std::string utlGetSharedFolderDir()
{
    static const std::string dir = cachedDataDir() + "Engine/UserData/SharedFolder/";
    return dir;
}

std::string utlGetFileName(const std::string& path)
{
    size_t slash = path.find_last_of("/\\");
    // Both separators count, and a path ending in one yields an empty name.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string utlGetFileExtension(const std::string& path)
{
    size_t dot = path.rfind('.');
    // The dot is left out and only the last one counts: "a.tar.gz" gives "gz".
    return dot == std::string::npos ? std::string() : path.substr(dot + 1);
}
