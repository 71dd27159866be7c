// The per-user runtime directory and the mapping of Windows program and library names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

#include "common/TestUtil.h"
#include "xpl/Xhost.h"

namespace
{

// Points XDG_RUNTIME_DIR somewhere else for one test.
class RuntimeEnv
{
public:
    explicit RuntimeEnv(const std::string& value)
        : saved_(getenv("XDG_RUNTIME_DIR"))
    {
        setenv("XDG_RUNTIME_DIR", value.c_str(), 1);
    }
    ~RuntimeEnv() { setenv("XDG_RUNTIME_DIR", saved_.c_str(), 1); }

private:
    std::string saved_;
};

mode_t modeOf(const std::string& path)
{
    struct stat st {
    };
    return lstat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

} // namespace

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
    EXPECT_EQ(xplUserRuntimeDir(), "/tmp/tallowmers-" + std::to_string(getuid()));
}

TEST(Xhost, RuntimeDirNotOursIsRefused)
{
    zqtest::TempDir dir;
    RuntimeEnv env(dir.path());
    std::string runtime = dir.path() + "/tallowmers";
    zqtest::TempDir elsewhere;

    ASSERT_EQ(symlink(elsewhere.path().c_str(), runtime.c_str()), 0); // a planted link
    EXPECT_EQ(xplUserRuntimeDir(), "");
    unlink(runtime.c_str());

    zqtest::writeFile(runtime, ""); // a plain file
    EXPECT_EQ(xplUserRuntimeDir(), "");
    unlink(runtime.c_str());

    if (getuid() == 0) { // only root can make a directory of another user here
        ASSERT_EQ(mkdir(runtime.c_str(), 0700), 0);
        ASSERT_EQ(chown(runtime.c_str(), 65534, 65534), 0);
        EXPECT_EQ(xplUserRuntimeDir(), "");
    }
}

TEST(Xhost, ProgramAndLibraryNames)
{
    std::string install = xplInstallDir();
    ASSERT_FALSE(install.empty());
    EXPECT_EQ(install[0], '/');
    struct Case {
        std::string name;
        std::string program;
        std::string library;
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(xplProgramPath(c.name), c.program);
        EXPECT_EQ(xplLibraryPath(c.name), c.library);
    }
}
