// The player with hostile game rules from a local cloud (popups answered with their first
// button): a button whose actions name settings far outside their ranges changes nothing and
// restarts nothing, and a pattern that makes a backtracking matcher explode answers the guest at
// once and leaves the player able to stop.
#include "GrmRun.h"

class HostileRulesRun : public grmrun::GrmRun
{
};
using namespace std::chrono_literals;

namespace
{

const char kTexts[] = R"({"en-US": {"hdr": "Tune", "msg": "Tune this machine", "ok": "Tune"}})";

const char kWindow[] = R"("messageWindow": {"headerStringKey": "hdr", "messageStringKey": "msg",
    "messageType": "Info", "dontShowOption": false, "buttons": [{"buttonColor": "Blue", "buttonStringKey": "ok",
    "actions": [
      {"actionType": "UpdateRam", "actionDictionary": {"actionValue": "2147483647"}},
      {"actionType": "Resolution", "actionDictionary": {"actionValue": "99999x-5"}},
      {"actionType": "CpuCores", "actionDictionary": {"actionValue": "-7"}},
      {"actionType": "DPI", "actionDictionary": {"actionValue": "99999"}},
      {"actionType": "Fps", "actionDictionary": {"actionValue": "100000"}},
      {"actionType": "MemAllocator", "actionDictionary": {"actionValue": "x\nwyr.guid=\"stolen\""}},
      {"actionType": "GlMode", "actionDictionary": {"actionValue": "vulkan_x"}},
      {"actionType": "ContinueAnyway", "actionDictionary": {}}]}]})";

std::string rules()
{
    return std::string(
               R"([{"pkgName": "com.hostile", "RuleSets": [{"description": "d", "ruleId": "hostile-rule",
        "rules": [{"expressions": [{"contextJson": "\"wyr.instance.{instance}.ram\"", "leftOperand": "Conf",
        "rightOperand": "100000", "operator": "LessThan"}]}], )")
        + kWindow + R"(}]},
      {"pkgName": "com.regex", "RuleSets": [{"description": "d", "ruleId": "regex-rule",
        "rules": [{"expressions": [{"contextJson": "", "leftOperand": "DeviceProfile",
        "rightOperand": "(.|.|.)*z", "operator": "LikeRegex"}]}], )"
        + kWindow + R"(}]}])";
}

// The lines of the configuration file that hold the settings the rule names (and the key its
// allocator text tries to inject).
std::vector<std::string> instanceLines(const std::string& conf)
{
    const std::string prefix = "wyr.instance." + grmrun::kInstance + ".";
    std::vector<std::string> lines;
    std::istringstream in(conf);
    for (std::string line; std::getline(in, line);) {
        for (const char* name :
            { "ram=", "fb_width=", "fb_height=", "cpus=", "dpi=", "max_fps=", "enable_high_fps=",
                "enable_vsync=", "libc_mem_allocator=", "graphics_engine=", "graphics_renderer=" })
            if (line.rfind(prefix + name, 0) == 0)
                lines.push_back(line);
        if (line.rfind("wyr.guid=", 0) == 0)
            lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

TEST_F(HostileRulesRun, SettingsOutsideTheirRangesAreRefusedAndAnExplodingPatternAnswersAtOnce)
{
    {
        std::ofstream conf(confPath(), std::ios::app);
        conf << "wyr.instance." << grmrun::kInstance << ".device_profile_code=\"aaaaaaaaaaaaaaaaaaaaz!\"\n";
    }
    serveRules(kTexts, rules());
    ASSERT_NO_FATAL_FAILURE(startPlayer());
    const std::vector<std::string> before = instanceLines(conf());

    EXPECT_TRUE(refused(launchAnswer("com.hostile")));
    ASSERT_TRUE(waitForLogCount("(outside the allowed values)", 7, zqtest::hangBound())) << env.log();
    for (const char* setting : { "ram = 2147483647", "fb_width = 99999", "cpus = -7", "dpi = 99999",
             "max_fps = 100000", "libc_mem_allocator = x", "graphics_engine = vulkan" })
        EXPECT_EQ(logCount(std::string("refusing ") + setting), 1u) << setting;
    EXPECT_EQ(instanceLines(conf()), before);

    // The pattern's match reaches the matcher's limits: no match, so the launch is allowed.
    std::string answer = launchAnswer("com.regex");
    EXPECT_TRUE(allowed(answer)) << answer;
    EXPECT_TRUE(waitForLogCount("reached the matcher's limits; its rule is dropped", 1, zqtest::hangBound()))
        << env.log();
    EXPECT_TRUE(allowed(launchAnswer("com.regex"))); // the dropped rule is not matched again

    env.requestShutdown(grmrun::kInstance);
    EXPECT_EQ(e2e::PlayerEnv::finish(*player), 0) << env.log();
    EXPECT_EQ(logCount("reached the matcher's limits; its rule is dropped"), 1u);
    EXPECT_EQ(logCount("Player state : Restarting"), 0u);
    EXPECT_EQ(instanceLines(conf()), before);
}

} // namespace
