// Registry readers: typed values, defaults for everything missing or of another type.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "common/TestUtil.h"
#include "xpl/proc/Xreg.h"

namespace
{

// Sets or clears environment variables for one test and puts them back afterwards.
class EnvGuard
{
public:
    // Notes the variable's present state before changing it, so the destructor can undo the call;
    // a null value removes the variable instead of emptying it.
    void set(const char* name, const char* value)
    {
        // The pointer from getenv may stop being valid once the environment changes, so the old
        // text is copied into saved_ before setenv or unsetenv runs.
        const char* old = getenv(name);
        saved_.push_back({ name, old ? std::optional<std::string>(old) : std::nullopt });
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // Undoes the changes newest first. If a name was set twice, its first saved value, the one
    // from before the test, is then written last and stays.
    ~EnvGuard()
    {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
            it->second ? setenv(it->first.c_str(), it->second->c_str(), 1) : unsetenv(it->first.c_str());
    }

private:
    // An empty optional means the variable did not exist, which differs from existing with an
    // empty value; the destructor unsets it in that case.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

const std::string kProduct = "SOFTWARE\\Tallowmers_qim";

} // namespace

TEST(Xreg, TypedReadersAndTheirDefaults)
{
    EnvGuard env;
    env.set("WYR_REGISTRY_FILE", zqtest::fixturePath("xpl-registry-value-types.json").c_str());
    struct Case {
        XregRoot root;
        std::string key;
        std::string value;
        std::string text; // xregGetString with default "def"
        // A row expecting -7 says the value cannot be read as a number. AllBits and Negative
        // expect -1 and -2, so a real negative result is not mistaken for the default.
        int dword; // xregGetDword with default -7
        // clang-format off
    } cases[] = {
        { HKEY_LOCAL_MACHINE, kProduct, "InstallDir", "/opt/zq/bin", -7 },
        { HKEY_LOCAL_MACHINE, "software\\TALLOWMERS_QIM", "installdir", "/opt/zq/bin", -7 },
        { HKEY_LOCAL_MACHINE, kProduct, "Count", "def", 7 },
        { HKEY_LOCAL_MACHINE, kProduct, "AllBits", "def", -1 },
        { HKEY_LOCAL_MACHINE, kProduct, "Negative", "def", -2 },
        { HKEY_LOCAL_MACHINE, kProduct, "TooBig", "def", -7 },
        { HKEY_LOCAL_MACHINE, kProduct, "TooSmall", "def", -7 },
        { HKEY_LOCAL_MACHINE, kProduct, "Ratio", "def", -7 },
        { HKEY_LOCAL_MACHINE, kProduct, "Blob", "def", -7 },
        { HKEY_LOCAL_MACHINE, kProduct, "Flag", "def", -7 },
        { HKEY_LOCAL_MACHINE, kProduct, "Embedded", "abc", -7 },
        { HKEY_LOCAL_MACHINE, kProduct, "Missing", "def", -7 },
        { HKEY_LOCAL_MACHINE, kProduct, "Name", "def", -7 }, // a sub-key's value is not the key's
        { HKEY_LOCAL_MACHINE, kProduct + "\\Sub", "Name", "sub", -7 },
        { HKEY_LOCAL_MACHINE, "SOFTWARE\\Other", "InstallDir", "def", -7 },
        { HKEY_CURRENT_USER, kProduct, "InstallDir", "def", -7 },
        { HKEY_CURRENT_USER, "SOFTWARE\\Tallowmers X", "run", "/opt/x/run.exe", -7 },
        { HKEY_LOCAL_MACHINE, "NotAKey", "x", "def", -7 },
        { static_cast<XregRoot>(99), kProduct, "Count", "def", -7 },
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + " " + c.value);
        EXPECT_EQ(xregGetString(c.root, c.key, c.value, "def"), c.text);
        EXPECT_EQ(xregGetDword(c.root, c.key, c.value, -7), c.dword);
    }
}

// Covers four ways to have no usable registry: no file, malformed JSON, valid JSON whose top level
// is an array, and a directory in place of a file.
TEST(Xreg, UnreadableFileGivesDefaults)
{
    zqtest::TempDir dir;
    // The text has a comma after 7 and lacks the outer closing brace. It still names Count, so a
    // reader that kept what it had parsed before the error would return 7 instead of the default
    // 3.
    zqtest::writeFile(
        dir.file("broken.json"), "{\"HKEY_LOCAL_MACHINE\\\\SOFTWARE\\\\Tallowmers_qim\": {\"Count\": 7,}");
    zqtest::writeFile(dir.file("array.json"), "[1, 2]");
    for (std::string file :
        { dir.file("missing.json"), dir.file("broken.json"), dir.file("array.json"), dir.path() }) {
        SCOPED_TRACE(file);
        // Declared inside the loop, so each pass restores the variable before the next path is
        // set.
        EnvGuard env;
        env.set("WYR_REGISTRY_FILE", file.c_str());
        EXPECT_EQ(xregGetDword(HKEY_LOCAL_MACHINE, kProduct, "Count", 3), 3);
        EXPECT_EQ(xregGetString(HKEY_LOCAL_MACHINE, kProduct, "InstallDir", ""), "");
    }
}

// Pins the order of the sources: WYR_REGISTRY_FILE wins as a complete path, then XDG_CONFIG_HOME,
// then .config under HOME. An empty WYR_REGISTRY_FILE counts as unset, and a relative
// XDG_CONFIG_HOME is passed over.
TEST(Xreg, FileLocation)
{
    struct Case {
        const char* registryFile;
        const char* configHome;
        const char* home;
        std::string path;
        // clang-format off
    } cases[] = {
        { "/r/registry.json", "/c", "/h", "/r/registry.json" },
        { nullptr, "/c", "/h", "/c/tallowmers/registry.json" },
        { "", "/c", "/h", "/c/tallowmers/registry.json" },
        { nullptr, nullptr, "/h", "/h/.config/tallowmers/registry.json" },
        { nullptr, "relative", "/h", "/h/.config/tallowmers/registry.json" },
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EnvGuard env;
        // All three variables are set or cleared in each row, so nothing from the developer's own
        // environment can decide the result.
        env.set("WYR_REGISTRY_FILE", c.registryFile);
        env.set("XDG_CONFIG_HOME", c.configHome);
        env.set("HOME", c.home);
        EXPECT_EQ(xregFilePath(), c.path);
    }
}
