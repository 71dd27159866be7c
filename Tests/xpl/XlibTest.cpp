// Dynamic libraries: loading by Windows name or absolute path, resolving exports.
#include <gtest/gtest.h>

#include <cmath>
#include <dlfcn.h>
#include <unistd.h>

#include "common/LogCapture.h"
#include "common/TestUtil.h"
#include "xpl/Xerr.h"
#include "xpl/proc/Xlib.h"

using zqtest::LogCapture;

namespace
{

// The C math library this test program already has loaded, by its real path.
std::string mathLibraryPath()
{
    Dl_info info {};
    // The pointer's type picks the double version of cos, and dladdr names the loaded file that
    // holds its address. An empty result means the lookup failed.
    double (*cosine)(double) = &::cos;
    return dladdr(reinterpret_cast<void*>(cosine), &info) ? info.dli_fname : "";
}

} // namespace

TEST(Xlib, LoadsByWindowsNameFromADirectoryAndResolves)
{
    zqtest::TempDir dir;
    std::string real = mathLibraryPath();
    ASSERT_FALSE(real.empty());
    // Math.dll has to be looked up as libMath.so in the same directory, the only name present
    // there.
    ASSERT_EQ(symlink(real.c_str(), dir.file("libMath.so").c_str()), 0);

    LogCapture log;
    Xlib lib(dir.file("Math.dll"));
    ASSERT_TRUE(lib.isLoaded());
    // The link leads to a library already in the process, which is not mapped a second time, so
    // both lookups give one address.
    EXPECT_EQ(lib.resolve("cos"), dlsym(RTLD_DEFAULT, "cos"));
    EXPECT_EQ(lib.resolve("noSuchExport"), nullptr);
    EXPECT_EQ(log.count("error finding symbol noSuchExport in library " + dir.file("Math.dll")), 1);

    Xlib byPath;
    EXPECT_EQ(byPath.load(real), 0);
    EXPECT_NE(byPath.resolve("sin"), nullptr);
}

TEST(Xlib, MissingLibraryLogsOnceAndResolvesNothing)
{
    zqtest::TempDir dir;
    // This file exists under the translated name but is no library, which separates XERR_LIBBAD
    // from XERR_NOENT.
    zqtest::writeFile(dir.file("libBroken.so"), "not a library");
    struct Case {
        std::string name;
        int err;
    } cases[] = {
        { "NoSuchLibrary.dll", XERR_NOENT },
        { dir.file("Broken.dll"), XERR_LIBBAD },
        { "sub/Relative.dll", XERR_INVAL },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        Xlib constructed(c.name);
        EXPECT_FALSE(constructed.isLoaded());
        EXPECT_EQ(constructed.resolve("anything"), nullptr);
        EXPECT_EQ(log.count("error loading library " + c.name), 1);
        EXPECT_EQ(log.count("error finding symbol"), 0);
        // A constructor returns no code, so a second object shows it. This comes after the counts,
        // which cover the first object alone.
        Xlib loaded;
        EXPECT_EQ(loaded.load(c.name), c.err);
    }
}
