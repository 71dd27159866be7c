// The player with the simulated guest and game rules from a local cloud (popups answered with
// their first button): a rule that blocks a package makes the guest's launch question answer
// false and brings up the rule's popup, and a configuration edit of a rule changes only the
// settings rules may change.
#include "GrmRun.h"

#include <regex>

class GameRulesRun : public grmrun::GrmRun
{
};
using namespace std::chrono_literals;

namespace
{

const char kTexts[] = R"({"en-US": {"hdr": "Not on this machine", "msg": "This game needs more memory.",
    "ok": "Play anyway", "tune": "Tune and restart"}})";

// Every rule set matches: the instance has less than 100000 MB of memory.
const char kRules[]
    = R"([{"pkgName": "com.blocked", "RuleSets": [{"description": "needs RAM", "ruleId": "ram-rule",
    "rules": [{"expressions": [{"contextJson": "\"wyr.instance.{instance}.ram\"", "leftOperand": "Conf",
    "rightOperand": "100000", "operator": "LessThan"}]}],
    "messageWindow": {"headerStringKey": "hdr", "messageStringKey": "msg", "messageType": "Error",
    "dontShowOption": true, "buttons": [{"buttonColor": "Blue", "buttonStringKey": "ok",
    "actions": [{"actionType": "ContinueAnyway", "actionDictionary": {}}]}]}}]},
  {"pkgName": "com.tuned", "RuleSets": [{"description": "tunes", "ruleId": "tune-rule",
    "rules": [{"expressions": [{"contextJson": "\"wyr.instance.{instance}.ram\"", "leftOperand": "Conf",
    "rightOperand": "100000", "operator": "LessThan"}]}],
    "messageWindow": {"headerStringKey": "hdr", "messageStringKey": "msg", "messageType": "Info",
    "dontShowOption": false, "buttons": [{"buttonColor": "Blue", "buttonStringKey": "tune", "actions": [
      {"actionType": "EditConf", "actionDictionary": {"param": "wyr.instance.{instance}.dpi", "actionValue": "320"}},
      {"actionType": "EditConf", "actionDictionary": {"param": "wyr.instance.{instance}.display_name",
                                                      "actionValue": "Taken over"}},
      {"actionType": "EditConf", "actionDictionary": {"param": "wyr.instance.{instance}.cpus", "actionValue": "64"}},
      {"actionType": "EditConf", "actionDictionary": {"param": "wyr.tallowmers_cloud_url",
                                                      "actionValue": "\"http://elsewhere.invalid\""}}]}]}}]}])";

// The value of one line "key=value" of the configuration file, or "" when there is none.
std::string confValue(const std::string& conf, const std::string& key)
{
    std::smatch match;
    std::regex line("(^|\n)" + std::regex_replace(key, std::regex("\\."), "\\.") + "=([^\n]*)");
    return std::regex_search(conf, match, line) ? match[2].str() : "";
}

TEST_F(GameRulesRun, ABlockingRuleAnswersTheGuestFalseAndShowsItsPopup)
{
    serveRules(kTexts, kRules);
    ASSERT_NO_FATAL_FAILURE(startPlayer());
    std::string blocked = launchAnswer("com.blocked");
    EXPECT_TRUE(refused(blocked)) << blocked;
    EXPECT_TRUE(
        env.waitForLog("Game rule popup for com.blocked: rule ram-rule, type 'Error', title 'Not on this "
                       "machine', text 'This game needs more memory.', do not show again offered, buttons "
                       "'Play anyway'"))
        << env.log();
    std::string free = launchAnswer("com.free");
    EXPECT_TRUE(allowed(free)) << free;
}

TEST_F(GameRulesRun, AConfigurationEditChangesAnAllowedSettingAndRefusesTheOthers)
{
    serveRules(kTexts, kRules);
    ASSERT_NO_FATAL_FAILURE(startPlayer());
    const std::string before = conf();
    const std::string dpi = "wyr.instance." + grmrun::kInstance + ".dpi";
    const std::string name = "wyr.instance." + grmrun::kInstance + ".display_name";
    const std::string cpus = "wyr.instance." + grmrun::kInstance + ".cpus";
    ASSERT_NE(confValue(before, dpi), "\"320\"");

    EXPECT_TRUE(refused(launchAnswer("com.tuned")));
    // The popup's button edits, then restarts the player for the new settings.
    relaunched = env.waitForLog("Player state : Restarting");
    EXPECT_TRUE(relaunched) << env.log();
    const std::string after = conf();
    EXPECT_EQ(confValue(after, dpi), "\"320\"") << after;
    EXPECT_EQ(confValue(after, name), confValue(before, name));
    EXPECT_EQ(confValue(after, cpus), confValue(before, cpus));
    EXPECT_EQ(confValue(after, "wyr.tallowmers_cloud_url"), confValue(before, "wyr.tallowmers_cloud_url"));
    for (const std::string& refusal :
        { "refusing to change wyr.instance.{instance}.display_name for ruleId : tune-rule",
            "refusing wyr.instance.{instance}.cpus = 64 for ruleId : tune-rule",
            "refusing to change wyr.tallowmers_cloud_url for ruleId : tune-rule" })
        EXPECT_EQ(logCount(refusal), 1u) << refusal << "\n" << env.log();
    // The relaunched player starts with the new setting, then is asked to stop.
    EXPECT_EQ(e2e::PlayerEnv::finish(*player), 0);
    ASSERT_TRUE(waitForLogCount("Player state: ready", 2, zqtest::hangBound())) << env.log();
    env.requestShutdown(grmrun::kInstance);
    EXPECT_TRUE(waitForLogCount("Player state : Exiting", 2, zqtest::hangBound())) << env.log();
}

} // namespace
