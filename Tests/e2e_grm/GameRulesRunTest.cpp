// The player with the simulated guest and game rules from a local cloud: a rule that blocks a
// package makes the guest's launch question answer false and brings up the rule's popup, and
// the downloaded rules are cached.
#include <QFile>
#include <gtest/gtest.h>

#include <fstream>

#include "E2eHarness.h"
#include "cld/CldTestSupport.h"

using namespace std::chrono_literals;
using cldtest::TestServer;
using e2e::PlayerEnv;

namespace {

const std::string kInstance = "Nougat64";

const char kTexts[] = R"({"en-US": {"hdr": "Not on this machine", "msg": "This game needs more memory.", "ok": "Play anyway"}})";
const char kRules[] = R"([{"pkgName": "com.blocked", "RuleSets": [{"description": "needs RAM", "ruleId": "ram-rule",
    "rules": [{"expressions": [{"contextJson": "\"wyr.instance.{instance}.ram\"", "leftOperand": "Conf",
    "rightOperand": "100000", "operator": "LessThan"}]}],
    "messageWindow": {"headerStringKey": "hdr", "messageStringKey": "msg", "messageType": "Error",
    "dontShowOption": true, "buttons": [{"buttonColor": "Blue", "buttonStringKey": "ok",
    "actions": [{"actionType": "ContinueAnyway", "actionDictionary": {}}]}]}}]}])";

class GameRulesRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.prepareDemo());
        std::ofstream conf(env.dataDir() + "/tallowmers.conf", std::ios::app);
        conf << "wyr.tallowmers_cloud_url=\"" << server.url() << "\"\n";
    }
    void TearDown() override { env.shutDownIfRunning(player, kInstance); }

    void serveRules()
    {
        server.route("/grm/files", { 200, "OK", {}, QByteArray::fromStdString(
            R"({"code": 200, "data": {"files": {"translations_file": ")" + server.url("/grm/t.json")
            + R"(", "config_file": ")" + server.url("/grm/c.json") + "\"}}}") });
        server.route("/grm/t.json", { 200, "OK", {}, kTexts });
        server.route("/grm/c.json", { 200, "OK", {}, kRules });
    }
    void startPlayer()
    {
        player = env.start({ "--instance", QString::fromStdString(kInstance) });
        ASSERT_TRUE(env.waitForLog("Player state: ready", 90s)) << env.log();
    }
    std::string launchAnswer(const std::string& package)
    {
        e2e::GuestControl control(env);
        EXPECT_TRUE(control.connected());
        return control.command("hcall isAppLaunchAllowed [\"" + package + "\"]");
    }

    PlayerEnv env;
    TestServer server;
    std::unique_ptr<QProcess> player;
};

TEST_F(GameRulesRun, ABlockingRuleAnswersTheGuestFalseAndShowsItsPopup)
{
    serveRules();
    startPlayer();
    std::string cache = env.dataDir() + "/Engine/requirements.json";
    ASSERT_TRUE(cldtest::waitUntil([&] { return QFile::exists(QString::fromStdString(cache)); }, 60s)) << env.log();
    std::string blocked = launchAnswer("com.blocked");
    EXPECT_NE(blocked.find("\"result\":0"), std::string::npos) << blocked;
    EXPECT_TRUE(env.waitForLog("Game rule popup for com.blocked: rule ram-rule, type 'Error', title 'Not on this "
                               "machine', text 'This game needs more memory.', do not show again offered, buttons "
                               "'Play anyway'",
                               30s))
        << env.log();
    std::string free = launchAnswer("com.free");
    EXPECT_NE(free.find("\"result\":1"), std::string::npos) << free;
}

} // namespace
