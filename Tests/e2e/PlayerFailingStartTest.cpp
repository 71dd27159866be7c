// Start-ups that fail: a hidden player ends on its own, and what a failed start leaves behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "E2eHarness.h"

using namespace std::chrono_literals;
using e2e::hostExit;
using e2e::PlayerEnv;

namespace
{

void replaceInConf(PlayerEnv& env, const std::string& from, const std::string& to)
{
    std::string path = env.dataDir() + "/tallowmers.conf";
    std::string conf = zqtest::readFile(path);
    size_t at = conf.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    conf.replace(at, from.size(), to);
    zqtest::writeFile(path, conf);
}

// The configuration without a line of the instance.
void dropInstanceFromConf(PlayerEnv& env)
{
    std::string path = env.dataDir() + "/tallowmers.conf";
    std::istringstream in(zqtest::readFile(path));
    std::string kept, line;
    while (std::getline(in, line))
        if (line.rfind("wyr.instance.Nougat64.", 0) != 0)
            kept += line + "\n";
    zqtest::writeFile(path, kept);
}

// The lock files whose name holds text.
std::vector<std::string> lockFiles(const PlayerEnv& env, const std::string& text)
{
    std::vector<std::string> files;
    std::string dir = env.environment().value("XDG_RUNTIME_DIR").toStdString() + "/tallowmers";
    if (std::filesystem::exists(dir))
        for (auto& entry : std::filesystem::directory_iterator(dir))
            if (entry.path().extension() == ".lock"
                && entry.path().filename().string().find(text) != std::string::npos)
                files.push_back(entry.path().filename().string());
    return files;
}

} // namespace

// Nobody can answer a hidden player's popup: it builds none, and the close action ends the
// start-up with the failure's code, also before the event loop runs.
TEST(PlayerFailingStart, HiddenStartsThatFailEndOnTheirOwnWithTheirCode)
{
    struct Case {
        const char* name;
        std::function<void(PlayerEnv&)> spoil;
        const char* instance;
        int exit;
        const char* logged;
    };
    const Case cases[] = {
        { "unknown instance", [](PlayerEnv&) {}, "Typo", hostExit(-1),
            "FATAL: setting configuration instance failed: err -1" },
        { "unreadable configuration",
            [](PlayerEnv& env) {
                zqtest::writeFile(env.dataDir() + "/tallowmers.conf", "wyr.no_such_key=\"1\"\n");
            },
            "Nougat64", 1000 & 0xFF, "FATAL: configuration init failed" },
        { "configuration without the instance", dropInstanceFromConf, "Nougat64", hostExit(-1),
            "FATAL: setting configuration instance failed: err -1" },
        { "unknown graphics engine",
            [](PlayerEnv& env) {
                replaceInConf(env, "wyr.instance.Nougat64.graphics_engine=\"pga\"",
                    "wyr.instance.Nougat64.graphics_engine=\"vulkan\"");
            },
            "Nougat64", hostExit(-1), "FATAL: graphics init failed" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerEnv env;
        ASSERT_TRUE(env.prepareDemo());
        // A dialog built anyway would wait for ever: nothing answers it here.
        env.setEnv("WYR_POPUP_ANSWER", "");
        c.spoil(env);
        EXPECT_EQ(env.run({ "--instance", c.instance, "--hidden" }, 30s), c.exit) << env.log();
        std::string log = env.log();
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        EXPECT_NE(log.find("Player state : Exiting err: "), std::string::npos) << log;
    }
}

// A start that only looked (an instance nobody has) leaves none of the instance's lock files it
// made; the configuration's own lock is shared by every instance and stays.
TEST(PlayerFailingStart, AStartOfAnUnknownInstanceLeavesNoLockFile)
{
    PlayerEnv env;
    ASSERT_TRUE(env.prepareDemo());
    EXPECT_EQ(env.run({ "--instance", "Typo" }), hostExit(-1)) << env.log();
    EXPECT_EQ(lockFiles(env, "Typo"), std::vector<std::string>()) << env.log();
}
