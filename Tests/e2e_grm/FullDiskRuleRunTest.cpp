// The player with game rules from a local cloud (popups answered with their first button) and
// its data folder on a small disk of the test's own: a rule whose button stores a device profile
// and restarts the player, pressed while the disk is full, stores nothing, sends nothing to the
// guest, is told and does not restart the player; a rule that matches at every start would
// otherwise restart it again and again. With room again the same button stores the profile and
// restarts the player once, and the started player no longer matches the rule.
#include "GrmRun.h"

#include <filesystem>

#include "common/disk/FullDisk.h"

class FullDiskRuleRun : public grmrun::GrmRun
{
protected:
    // Moves the data folder onto a disk of the test's own, the log kept elsewhere so that the
    // full disk leaves it readable. Outlives TearDown, which still reads the log.
    bool moveDataOntoDisk()
    {
        disk = std::make_unique<zqtest::FullDisk>(
            16 * 1024 * 1024, env.dataDir(), zqtest::FullDisk::Existing::keep);
        if (!disk->mounted())
            return false;
        const std::filesystem::path logs = env.dataDir() + "/Logs";
        std::filesystem::remove_all(logs);
        std::filesystem::create_directory_symlink(logsElsewhere.path(), logs);
        return true;
    }

    zqtest::TempDir logsElsewhere;
    std::unique_ptr<zqtest::FullDisk> disk;
};

namespace
{

const char kTexts[]
    = R"({"en-US": {"hdr": "Profile", "msg": "This game needs another device.", "ok": "Switch"}})";

// Matches while the instance's device profile is not p2.
const char kRules[]
    = R"([{"pkgName": "com.profiled", "RuleSets": [{"description": "profile", "ruleId": "profile-rule",
    "rules": [{"expressions": [{"contextJson": "", "leftOperand": "DeviceProfile", "rightOperand": "p2",
    "operator": "NotEqual"}]}],
    "messageWindow": {"headerStringKey": "hdr", "messageStringKey": "msg", "messageType": "Info",
    "dontShowOption": false, "buttons": [{"buttonColor": "Blue", "buttonStringKey": "ok", "actions": [
      {"actionType": "DeviceProfile", "actionDictionary": {"pCode": "p2,ignored"}},
      {"actionType": "RestartTallowmers", "actionDictionary": {}}]}]}}]}])";

constexpr char kNotSaved[]
    = "the changes of ruleId : profile-rule were not saved; the player is not restarted";

TEST_F(FullDiskRuleRun, AProfileTheFullDiskCannotTakeIsToldAndDoesNotRestartThePlayer)
{
    if (!moveDataOntoDisk())
        GTEST_SKIP() << "no size-limited file system can be mounted here: " << disk->why();
    serveRules(kTexts, kRules);
    ASSERT_NO_FATAL_FAILURE(startPlayer());
    const std::string profile = "wyr.instance." + grmrun::kInstance + ".device_profile_code=\"p2\"";

    ASSERT_TRUE(disk->fill());
    // Each launch of the package brings the rule's popup; each press fails, is told, restarts nothing.
    for (size_t presses = 1; presses <= 2; ++presses) {
        EXPECT_TRUE(refused(launchAnswer("com.profiled")));
        ASSERT_TRUE(waitForLogCount(kNotSaved, presses, zqtest::hangBound())) << env.log();
    }
    EXPECT_EQ(logCount("Player state : Restarting"), 0u);
    EXPECT_EQ(logCount("gcallSetDeviceProfileRpc(p2"), 0u) << env.log();
    EXPECT_EQ(conf().find(profile), std::string::npos);

    disk->free();
    EXPECT_TRUE(refused(launchAnswer("com.profiled")));
    relaunched = env.waitForLog("Player state : Restarting");
    ASSERT_TRUE(relaunched) << env.log();
    EXPECT_NE(conf().find(profile), std::string::npos) << conf();
    EXPECT_EQ(logCount(kNotSaved), 2u);
    EXPECT_EQ(e2e::PlayerEnv::finish(*player), 0);
    ASSERT_TRUE(waitForLogCount("Player state: ready", 2, zqtest::hangBound())) << env.log();
    // The started player reads the stored profile: the rule no longer matches, nothing restarts.
    std::string answer = launchAnswer("com.profiled");
    EXPECT_TRUE(allowed(answer)) << answer;
    env.requestShutdown(grmrun::kInstance);
    EXPECT_TRUE(waitForLogCount("Player state : Exiting", 2, zqtest::hangBound())) << env.log();
    EXPECT_EQ(logCount("Player state : Restarting"), 1u);
}

} // namespace
