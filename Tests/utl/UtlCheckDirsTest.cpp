// Whether the registry names usable product directories, told before anything relies on them.
#include <QJsonObject>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "UtlTestRegistry.h"
#include "common/TestUtil.h"
#include "utl/Utl.h"
#include "xpl/Xerr.h"

// Runs utlCheckProductDirs over a table of registry files and compares its error code and the
// problem it reports. Every case uses the same path, which WYR_REGISTRY_FILE names for the whole
// loop; a case's write function puts its own content there or leaves the file out. The check has
// to read the file anew at each call, as the cases follow one another in one process.
TEST(UtlCheckProductDirs, SaysWhatIsWrongWithTheRegistry)
{
    zqtest::TempDir dir;
    std::string path = dir.file("registry.json");
    auto product = [&](QJsonObject values) {
        utltest::writeRegistry(path, { { utltest::kProductKey, values } });
    };
    struct Case {
        const char* name;
        std::function<void()> write;
        int err;
        const char* problem;
    };
    // clang-format off
    const Case cases[] = {
        { "both directories", [&] { product({ { "UserDefinedDir", "/d" }, { "InstallDir", "/i" } }); }, 0, "" },
        { "no file", [] {}, XERR_NOENT, "registry.json does not exist" },
        { "not JSON", [&] { zqtest::writeFile(path, "{\"HKEY"); }, XERR_BADMSG, "is not a JSON object" },
        { "a JSON array", [&] { zqtest::writeFile(path, "[]"); }, XERR_BADMSG, "is not a JSON object" },
        { "no product key", [&] { zqtest::writeFile(path, "{}"); }, XERR_NOENT,
          "no data directory is set (value UserDefinedDir of HKEY_LOCAL_MACHINE\\SOFTWARE\\Tallowmers_qim" },
        { "no install directory", [&] { product({ { "UserDefinedDir", "/d" } }); }, XERR_NOENT,
          "no install directory is set" },
        { "relative data directory", [&] { product({ { "UserDefinedDir", "d" }, { "InstallDir", "/i" } }); },
          XERR_INVAL, "the data directory 'd' is not an absolute path" },
        { "a number for a directory", [&] { product({ { "UserDefinedDir", 5 }, { "InstallDir", "/i" } }); },
          XERR_NOENT, "no data directory is set" },
    };
    // clang-format on
    std::string saved = std::getenv("WYR_REGISTRY_FILE");
    setenv("WYR_REGISTRY_FILE", path.c_str(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case "no file" writes nothing, so the file of the case before it would still be
        // found and the check would give 0 instead of XERR_NOENT.
        std::remove(path.c_str());
        c.write();
        std::string problem;
        EXPECT_EQ(utlCheckProductDirs(&problem), c.err);
        // Only a part of the message is compared, since the full text may hold more, such as the
        // rest of the key's name.
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
    // Later tests in this process look up the registry through the same variable.
    setenv("WYR_REGISTRY_FILE", saved.c_str(), 1);
}
