// The player with the simulated guest and game rules served by a local cloud: the fixture the
// whole-process game-rule tests share.
#pragma once

#include <QFile>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "E2eHarness.h"
#include "cld/CldTestSupport.h"

namespace grmrun
{

using namespace std::chrono_literals;

inline const std::string kInstance = "Nougat64";

class GrmRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.prepareDemo());
        std::ofstream conf(confPath(), std::ios::app);
        conf << "wyr.tallowmers_cloud_url=\"" << server.url() << "\"\n";
    }
    void TearDown() override
    {
        env.shutDownIfRunning(player, kInstance);
        // A player the test relaunched is not a child of the test: it is asked to stop by its socket.
        if (relaunched && logCount("Player state : Exiting") < 2) {
            env.requestShutdown(kInstance);
            waitForLogCount("Player state : Exiting", 2, zqtest::hangBound());
        }
    }

    std::string confPath() const { return env.dataDir() + "/tallowmers.conf"; }
    std::string conf() const { return zqtest::readFile(confPath()); }
    std::string cachePath() const { return env.dataDir() + "/Engine/requirements.json"; }

    // The files-info answer naming the two files, and the files themselves.
    void serveRules(const std::string& texts, const std::string& rules)
    {
        server.route("/grm/files",
            { 200, "OK", {},
                QByteArray::fromStdString(R"({"code": 200, "data": {"files": {"translations_file": ")"
                    + server.url("/grm/t.json") + R"(", "config_file": ")" + server.url("/grm/c.json")
                    + "\"}}}") });
        server.route("/grm/t.json", { 200, "OK", {}, QByteArray::fromStdString(texts) });
        server.route("/grm/c.json", { 200, "OK", {}, QByteArray::fromStdString(rules) });
    }
    // Starts the player and waits until it runs with the rules installed.
    void startPlayer()
    {
        player = env.start({ "--instance", QString::fromStdString(kInstance) });
        // The log and the cache of an earlier start stay: this start is the next "ready".
        ASSERT_TRUE(waitForLogCount("Player state: ready", ++starts, zqtest::hangBound())) << env.log();
        ASSERT_TRUE(cldtest::waitUntil(
            [&] { return QFile::exists(QString::fromStdString(cachePath())); }, zqtest::hangBound()))
            << env.log();
    }
    // The guest's launch question for a package; the reply line.
    std::string launchAnswer(const std::string& package)
    {
        e2e::GuestControl control(env);
        EXPECT_TRUE(control.connected());
        return control.command("hcall isAppLaunchAllowed [\"" + package + "\"]");
    }
    static bool allowed(const std::string& answer)
    {
        return answer.find("\"result\":1") != std::string::npos;
    }
    static bool refused(const std::string& answer)
    {
        return answer.find("\"result\":0") != std::string::npos;
    }
    // How often text occurs in the player's log.
    size_t logCount(const std::string& text) const
    {
        const std::string log = env.log();
        size_t count = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
            ++count;
        return count;
    }
    // Waits until text occurs count times in the player's log; false after the limit.
    bool waitForLogCount(const std::string& text, size_t count, std::chrono::milliseconds limit) const
    {
        return cldtest::waitUntil([&] { return logCount(text) >= count; }, limit);
    }

    e2e::PlayerEnv env;
    cldtest::TestServer server;
    std::unique_ptr<QProcess> player;
    bool relaunched = false;
    size_t starts = 0;
};

} // namespace grmrun
