// The per-user runtime directory and the mapping of Windows program and library names.
#include "xpl/Xhost.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "xpl/Xerr.h"
#include "xpl/Xlog.h"
#include "xpl/Xstr.h"

// Path results come back as strings, and an empty string means failure or refusal, so callers must
// test for it. Relative program and library names resolve against the directory of the running
// executable, while absolute ones keep their own. Only the runtime directory is created and
// checked on disk; the other paths are built without testing that the target exists.
XLOG_MODULE(XLOG_MOD_XFILE);

namespace
{

constexpr const char* kRuntimeSubdir = "tallowmers";

std::string runtimeDirPath()
{
    const char* xdg = getenv("XDG_RUNTIME_DIR");
    // A relative or empty value is ignored; the fallback carries the uid so that users sharing
    // /tmp get separate names.
    if (xdg && xdg[0] == '/')
        return std::string(xdg) + "/" + kRuntimeSubdir;
    return std::string("/tmp/") + kRuntimeSubdir + "-" + std::to_string(getuid());
}

// The directory must be ours and closed to everyone else; a planted directory or link of
// another user in a shared /tmp is refused rather than used.
bool checkOwnedDir(const std::string& dir)
{
    struct stat st;
    // lstat does not follow a link, so a symbolic link fails the S_ISDIR test below even when it
    // points to our own directory.
    if (lstat(dir.c_str(), &st) != 0) {
        int err = errno;
        XLOGE("runtime directory %s: err = %d [%s]", dir.c_str(), err, xerrToString(err).c_str());
        return false;
    }
    if (!S_ISDIR(st.st_mode) || st.st_uid != getuid()) {
        XLOGE("runtime directory %s is not a directory owned by uid %u; refused", dir.c_str(),
            static_cast<unsigned>(getuid()));
        return false;
    }
    if ((st.st_mode & 077) != 0 && chmod(dir.c_str(), 0700) != 0) {
        XLOGE("runtime directory %s: cannot make it private, err = %d", dir.c_str(), errno);
        return false;
    }
    return true;
}

bool isPlainName(std::string_view name)
{
    return !name.empty() && name.find('/') == std::string_view::npos && name != "." && name != "..";
}

// The path must contain a slash; "/a" gives "/", not an empty string.
std::string dirOf(const std::string& path)
{
    size_t slash = path.rfind('/');
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

} // namespace

std::string xplUserRuntimeDir()
{
    std::string dir = runtimeDirPath();
    // EEXIST is no failure here, but whatever already has the name must still pass checkOwnedDir.
    if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
        XLOGE("cannot create runtime directory %s: err = %d", dir.c_str(), errno);
        return {};
    }
    return checkOwnedDir(dir) ? dir : std::string();
}

std::string xplInstallDir()
{
    char buffer[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) {
        XLOGE("cannot read the program's own path: err = %d", errno);
        return {};
    }
    // readlink writes no terminating zero, so the length has to come from n.
    return dirOf(std::string(buffer, static_cast<size_t>(n)));
}

std::string xplProgramPath(const std::string& name)
{
    std::string program = name;
    if (xstrEndsWithNoCase(program, ".exe"))
        program.resize(program.size() - 4);
    // Tested after the suffix is cut, so "/.exe" has become "/" and is refused.
    if (!program.empty() && program[0] == '/')
        return program.size() > 1 && program.back() != '/' ? program : std::string();
    if (!isPlainName(program))
        return {};
    std::string dir = xplInstallDir();
    return dir.empty() ? std::string() : dir + "/" + program;
}

std::string xplLibraryPath(const std::string& name)
{
    bool absolute = !name.empty() && name[0] == '/';
    if (!xstrEndsWithNoCase(name, ".dll"))
        return absolute && name.back() != '/' ? name : std::string();
    std::string dir;
    std::string base;
    if (absolute) {
        dir = dirOf(name);
        base = name.substr(name.rfind('/') + 1);
    } else {
        if (!isPlainName(name))
            return {};
        dir = xplInstallDir();
        base = name;
    }
    base.resize(base.size() - 4);
    if (base.empty() || dir.empty())
        return {};
    // "/opt/Foo.dll" becomes "/opt/libFoo.so"; the root is dropped to avoid a double slash.
    return (dir == "/" ? "" : dir) + "/lib" + base + ".so";
}
