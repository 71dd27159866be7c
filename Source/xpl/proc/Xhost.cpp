// The per-user runtime directory and the mapping of Windows program and library names.
#include "xpl/proc/Xhost.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "xpl/Xerr.h"
#include "xpl/Xlog.h"
#include "xpl/Xstr.h"

// Turns Windows-style program and library names into absolute host paths, and prepares the private
// directory for per-user runtime files. Name mapping strips the Windows suffix and joins the rest
// to the install directory, which is either the one set earlier or, read afresh at each call, the
// directory of the running program. The runtime directory is created if needed and then checked on
// every request, whoever created it. The only state kept between calls is the install directory,
// guarded by its own mutex.
XLOG_MODULE(XLOG_MOD_XFILE);

namespace
{

constexpr const char* kRuntimeSubdir = "tallowmers";

std::string runtimeDirPath()
{
    const char* xdg = getenv("XDG_RUNTIME_DIR");
    // A relative value is ignored like an unset one, since the result must not depend on the
    // working directory.
    if (xdg && xdg[0] == '/')
        return std::string(xdg) + "/" + kRuntimeSubdir;
    return std::string("/tmp/") + kRuntimeSubdir + "-" + std::to_string(getuid());
}

// The directory must be ours and closed to everyone else; a planted directory or link of
// another user in a shared /tmp is refused rather than used. 0 or the XERR code.
int checkOwnedDir(const std::string& dir)
{
    struct stat st;
    // lstat does not follow a symbolic link, so a link fails the directory test below even when it
    // leads to a directory.
    if (lstat(dir.c_str(), &st) != 0) {
        int err = xerrFromErrno(errno);
        XLOGE("runtime directory %s: err = %d [%s]", dir.c_str(), err, xerrToString(err).c_str());
        return err;
    }
    if (!S_ISDIR(st.st_mode)) {
        XLOGE("runtime directory %s is not a directory; refused", dir.c_str());
        return XERR_NOTDIR;
    }
    if (st.st_uid != getuid()) {
        XLOGE("runtime directory %s is owned by uid %u, not by uid %u; refused", dir.c_str(),
            static_cast<unsigned>(st.st_uid), static_cast<unsigned>(getuid()));
        return XERR_PERM;
    }
    // Runs only after the owner test. Mode 0755 leaves 055 under the mask and is changed to 0700;
    // a directory already at 0700 is not touched.
    if ((st.st_mode & 077) != 0 && chmod(dir.c_str(), 0700) != 0) {
        int err = xerrFromErrno(errno);
        XLOGE("runtime directory %s: cannot make it private, err = %d [%s]", dir.c_str(), err,
            xerrToString(err).c_str());
        return err;
    }
    return XERR_SUCCESS;
}

struct InstallDirBox {
    std::mutex mutex;
    std::string dir; // empty: the running program's directory
};

InstallDirBox& installDirBox()
{
    static InstallDirBox* box = new InstallDirBox; // read by records made during exit too
    return *box;
}

bool isPlainName(std::string_view name)
{
    // The name is appended to a directory, so a slash, "." or ".." would lead out of it or name no
    // file in it.
    return !name.empty() && name.find('/') == std::string_view::npos && name != "." && name != "..";
}

std::string dirOf(const std::string& path)
{
    size_t slash = path.rfind('/');
    // "/opt/app/player" gives "/opt/app", and "/player" gives "/" rather than an empty string.
    // Callers pass absolute paths, so a slash is found.
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string programDir()
{
    char buffer[PATH_MAX];
    // readlink writes no terminating null, so the string below is built from the returned length.
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) {
        XLOGE("cannot read the program's own path: err = %d", errno);
        return {};
    }
    return dirOf(std::string(buffer, static_cast<size_t>(n)));
}

} // namespace

int xplOpenUserRuntimeDir(std::string* dir)
{
    std::string path = runtimeDirPath();
    // EEXIST is no failure here: the directory may be left from an earlier run or just made by
    // another process. Only the last path component is created, so a missing parent is an error.
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        int err = xerrFromErrno(errno);
        XLOGE("cannot create runtime directory %s: err = %d [%s]", path.c_str(), err,
            xerrToString(err).c_str());
        return err;
    }
    int err = checkOwnedDir(path);
    if (err == XERR_SUCCESS)
        *dir = std::move(path);
    return err;
}

std::string xplUserRuntimeDir()
{
    std::string dir;
    return xplOpenUserRuntimeDir(&dir) == XERR_SUCCESS ? dir : std::string();
}

std::string xplInstallDir()
{
    {
        // The inner block releases the mutex before programDir, which makes a system call and may
        // log.
        InstallDirBox& box = installDirBox();
        std::lock_guard<std::mutex> lock(box.mutex);
        if (!box.dir.empty())
            return box.dir;
    }
    return programDir();
}

void xplSetInstallDir(const std::string& dir)
{
    std::string clean = dir;
    // "/opt/app//" becomes "/opt/app", while the size test keeps "/" from shrinking to an empty
    // string, which would mean that no directory is set.
    while (clean.size() > 1 && clean.back() == '/')
        clean.pop_back();
    if (!clean.empty() && clean[0] != '/')
        clean.clear();
    InstallDirBox& box = installDirBox();
    std::lock_guard<std::mutex> lock(box.mutex);
    box.dir = std::move(clean);
}

std::string xplProgramPath(const std::string& name)
{
    std::string program = name;
    // The suffix goes first, so the checks below see the final name: ".exe" becomes empty and is
    // refused, "Player.EXE" becomes "Player".
    if (xstrEndsWithNoCase(program, ".exe"))
        program.resize(program.size() - 4);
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
        // "/opt/app/render.dll" splits into "/opt/app" and "render.dll" and ends as
        // "/opt/app/librender.so"; the install directory plays no part.
        dir = dirOf(name);
        base = name.substr(name.rfind('/') + 1);
    } else {
        if (!isPlainName(name))
            return {};
        dir = xplInstallDir();
        base = name;
    }
    base.resize(base.size() - 4);
    // A bare ".dll" leaves no base name, and dir is empty when the program's own path could not be
    // read.
    if (base.empty() || dir.empty())
        return {};
    // The root directory is dropped here, so the result starts with "/lib" and not "//lib".
    return (dir == "/" ? "" : dir) + "/lib" + base + ".so";
}
