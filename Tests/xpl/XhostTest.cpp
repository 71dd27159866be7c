// The per-user runtime directory and the mapping of Windows program and library names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "common/TestUtil.h"
#include "xpl/Xerr.h"
#include "xpl/proc/Xhost.h"

namespace
{

// Points XDG_RUNTIME_DIR somewhere else for one test.
class RuntimeEnv : public zqtest::EnvScope
{
public:
    explicit RuntimeEnv(const std::string& value)
        : EnvScope("XDG_RUNTIME_DIR", value.c_str())
    {
    }
};

// lstat looks at the entry itself, so a link is not mistaken for its target. The mask drops the
// file type and keeps the permission bits with setuid, setgid and sticky; 0 stands for a failed
// lookup.
mode_t modeOf(const std::string& path)
{
    struct stat st {
    };
    return lstat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

} // namespace

// The first call makes the directory and the second finds it already there with mode 0777, so the
// mode has to be enforced on each call and not just at creation.
TEST(Xhost, RuntimeDirIsCreatedPrivateAndReused)
{
    zqtest::TempDir dir;
    RuntimeEnv env(dir.path());
    std::string runtime = xplUserRuntimeDir();
    EXPECT_EQ(runtime, dir.path() + "/tallowmers");
    EXPECT_EQ(modeOf(runtime), 0700u);
    chmod(runtime.c_str(), 0777); // loosened by someone: closed again
    EXPECT_EQ(xplUserRuntimeDir(), runtime);
    EXPECT_EQ(modeOf(runtime), 0700u);
}

TEST(Xhost, RuntimeDirFallsBackToTmpForARelativeSetting)
{
    RuntimeEnv env("relative/dir");
    // The user id keeps users apart in the shared /tmp: for uid 1000 the path is
    // /tmp/tallowmers-1000.
    EXPECT_EQ(xplUserRuntimeDir(), "/tmp/tallowmers-" + std::to_string(getuid()));
}

// Each row spoils the place where the runtime directory belongs, or its parent. One function must
// then return the cause and leave its output alone, and the other must return an empty string.
TEST(Xhost, RuntimeDirNotOursIsRefusedWithItsCause)
{
    zqtest::TempDir dir;
    zqtest::TempDir elsewhere;
    zqtest::writeFile(dir.file("plain"), "");
    const struct {
        const char* what;
        std::string runtimeDir;
        std::function<bool(const std::string& runtime)> plant; // false: cannot be made here
        int code;
        // clang-format off
    } cases[] = {
        { "a planted link", dir.path(),
            [&](const std::string& runtime) {
                // The target is a real directory, so following the link would succeed; XERR_NOTDIR
                // shows that the link itself is judged.
                return symlink(elsewhere.path().c_str(), runtime.c_str()) == 0;
            },
            XERR_NOTDIR },
        { "a plain file", dir.path(),
            [](const std::string& runtime) {
                zqtest::writeFile(runtime, "");
                return true;
            },
            XERR_NOTDIR },
        { "another user's directory", dir.path(),
            [](const std::string& runtime) {
                // only the superuser can make a directory of another user here
                return mkdir(runtime.c_str(), 0700) == 0 && chown(runtime.c_str(), 65534, 65534) == 0;
            },
            XERR_PERM },
        { "below a file", dir.file("plain"), [](const std::string&) { return true; }, XERR_NOTDIR },
        { "below a missing directory", dir.file("missing/deeper"), [](const std::string&) { return true; },
            XERR_NOENT },
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RuntimeEnv env(c.runtimeDir);
        std::string runtime = c.runtimeDir + "/tallowmers";
        std::error_code ignored;
        // An ordinary user cannot give a directory away, so that row is skipped and not failed.
        if (!c.plant(runtime))
            continue;
        std::string found = "unchanged";
        EXPECT_EQ(xplOpenUserRuntimeDir(&found), c.code);
        EXPECT_EQ(found, "unchanged");
        EXPECT_EQ(xplUserRuntimeDir(), "");
        // Rows sharing a parent need the place empty again, or the next symlink or mkdir would
        // fail. A link is removed without touching its target, and the error code keeps a failed
        // cleanup from throwing.
        std::filesystem::remove_all(runtime, ignored);
    }
}

TEST(Xhost, InstallDirIsTheOneSetElseTheProgramsOwn)
{
    // Taken before anything is set, as this is the expected fallback for the relative and the
    // empty setting.
    const std::string programDir = xplInstallDir();
    struct Case {
        const char* set;
        std::string used;
    } cases[] = {
        { "/opt/zq/bin", "/opt/zq/bin" },
        { "/opt/zq/bin//", "/opt/zq/bin" },
        { "relative/bin", programDir }, // never a directory that depends on where we stand
        { "", programDir },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        xplSetInstallDir(c.set);
        EXPECT_EQ(xplInstallDir(), c.used);
        EXPECT_EQ(xplProgramPath("ZQ-LogCollector.exe"), c.used + "/ZQ-LogCollector");
        EXPECT_EQ(xplLibraryPath("ZQ-Vdes-Service.dll"), c.used + "/libZQ-Vdes-Service.so");
    }
    // The setting outlives this test within the process, so it is cleared for the tests that run
    // after it.
    xplSetInstallDir("");
}

TEST(Xhost, ProgramAndLibraryNames)
{
    std::string install = xplInstallDir();
    ASSERT_FALSE(install.empty());
    EXPECT_EQ(install[0], '/');
    // An empty result means the name is refused. Bare names go to the install directory and
    // absolute ones keep their own. A relative name with a slash is refused, so "../tool.exe"
    // cannot leave the install directory. ".exe" is empty once its ending is cut, whereas ".dll"
    // stays whole as a program name.
    struct Case {
        std::string name;
        std::string program;
        std::string library;
        // clang-format off
    } cases[] = {
        { "ZQ-LogCollector.exe", install + "/ZQ-LogCollector", "" },
        { "ZQ-GLCheck.EXE", install + "/ZQ-GLCheck", "" },
        { "shutdown", install + "/shutdown", "" },
        { "/opt/zq/bin/ZQ-Player.exe", "/opt/zq/bin/ZQ-Player", "/opt/zq/bin/ZQ-Player.exe" },
        { "/usr/bin/tool", "/usr/bin/tool", "/usr/bin/tool" },
        { "ZQ-Vdes-Service.dll", install + "/ZQ-Vdes-Service.dll", install + "/libZQ-Vdes-Service.so" },
        { "/opt/vbox/VBoxCAPI.dll", "/opt/vbox/VBoxCAPI.dll", "/opt/vbox/libVBoxCAPI.so" },
        { "/VBoxCAPI.DLL", "/VBoxCAPI.DLL", "/libVBoxCAPI.so" },
        { "sub/tool.exe", "", "" },
        { "../tool.exe", "", "" },
        { "..", "", "" },
        { "libfoo.so", install + "/libfoo.so", "" }, // libraries come by their Windows name
        { ".exe", "", "" },
        { ".dll", install + "/.dll", "" },
        { "", "", "" },
        { "/", "", "" },
        { "/opt/dir/", "", "" },
    };
    // clang-format on
    for (const Case& c : cases) {
        // Both functions get every name, since one may accept what the other refuses: "shutdown"
        // is a program but no library.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(xplProgramPath(c.name), c.program);
        EXPECT_EQ(xplLibraryPath(c.name), c.library);
    }
}
