// The player process from the outside: start-up order, exit codes, ownership and hand-over.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QUrl>

#include <filesystem>
#include <functional>
#include <thread>

#include "E2eHarness.h"
#include "MutexHolder.h"
#include "ipc/IpcClient.h"
#include "plr/client/PlrEnc.h"

using namespace std::chrono_literals;
using e2e::GuestControl;
using e2e::hostExit;
using e2e::PlayerEnv;

namespace
{

// A running owner of the demo instance Nougat64, stopped through request 2000 at the end.
class RunningPlayer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.prepareDemo());
        owner = env.start({ "--instance", "Nougat64" });
        // Booted far enough that a stop goes through the guest's own shutdown.
        ASSERT_TRUE(env.waitForLog("Player state: starting android")) << env.log();
        // The guest may get that far before the player's start-up (its window first) is done.
        ASSERT_TRUE(env.waitForLog("Initialization complete")) << env.log();
    }

    void TearDown() override { env.shutDownIfRunning(owner); }

    void requestShutdown() { env.requestShutdown(); }

    PlayerEnv env;
    std::unique_ptr<QProcess> owner;
};

bool anyLockFile(const PlayerEnv& env)
{
    std::string dir = env.environment().value("XDG_RUNTIME_DIR").toStdString() + "/tallowmers";
    if (!std::filesystem::exists(dir))
        return false;
    for (auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().extension() == ".lock")
            return true;
    return false;
}

} // namespace

TEST(PlayerStart, NoInstanceEndsWith22AndTakesNoLock)
{
    PlayerEnv env;
    EXPECT_EQ(env.run({}), 22);
    EXPECT_NE(env.log().find("Instance name missing"), std::string::npos) << env.log();
    EXPECT_FALSE(anyLockFile(env));
}

TEST(PlayerStart, UnreadableConfigurationEndsWith1000WithoutBoot)
{
    PlayerEnv env;
    ASSERT_TRUE(env.prepareDemo());
    zqtest::writeFile(env.dataDir() + "/tallowmers.conf", "wyr.no_such_key=\"1\"\n");
    EXPECT_EQ(env.run({ "--instance", "Nougat64" }), hostExit(1000));
    std::string log = env.log();
    EXPECT_NE(log.find("FATAL: configuration init failed"), std::string::npos) << log;
    EXPECT_NE(log.find("Cannot start Tallowmers"), std::string::npos);
    EXPECT_NE(log.find("Failed to read configuration file."), std::string::npos);
    EXPECT_EQ(log.find("Boot statistic init"), std::string::npos);
    EXPECT_EQ(log.find("Initializing hypervisor"), std::string::npos);
    EXPECT_NE(log.find("Player state : Exiting err: 1000, coreSvcErr: 0"), std::string::npos);
}

TEST(PlayerStart, RunningInstallerEndsWith114)
{
    PlayerEnv env;
    e2e::MutexHolder holder(env, "Global\\Tallowmers_Installer_Lockqim");
    ASSERT_TRUE(holder.holding());
    EXPECT_EQ(env.run({ "--instance", "Nougat64" }), 114);
    EXPECT_NE(env.log().find("An installer or uninstaller process is running. Exiting."), std::string::npos);
    EXPECT_TRUE(holder.release());
}

TEST(PlayerStart, UrlNamingAnUnknownInstanceOrBadPackageIsRefusedForItsReason)
{
    PlayerEnv env;
    ASSERT_TRUE(env.prepareDemo());
    struct Case {
        const char* json;
        const char* logged;
        // clang-format off
    } cases[] = {
        { R"({"app_pkg":"com.a.b","instance":"NoSuchInstance"})", "unknown instance 'NoSuchInstance'" },
        { R"({"app_pkg":"com.a.b","instance":"../Nougat64"})", "unknown instance '../Nougat64'" },
        { R"({"app_pkg":"not a package","instance":"Nougat64"})", "malformed package name 'not a package'" },
        { R"({"app_pkg":5,"instance":"Nougat64"})", "Instance name missing" },
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::filesystem::remove(env.logPath());
        QString url = "tallowmersgp://data=" + QUrl::toPercentEncoding(c.json);
        EXPECT_EQ(env.run({ url }), 22);
        std::string log = env.log();
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        // Only a value of the wrong type reads as a missing instance.
        EXPECT_EQ(log.find("Instance name missing") != std::string::npos,
            std::string(c.logged) == "Instance name missing");
    }
}

TEST(PlayerStart, UnknownInstanceShowsThePopupAndEndsWithTheFailure)
{
    PlayerEnv env;
    ASSERT_TRUE(env.prepareDemo());
    // A typo, another letter case, an empty name.
    for (const char* name : { "Typo", "nougat64", "" }) {
        SCOPED_TRACE(name);
        std::filesystem::remove(env.logPath());
        EXPECT_EQ(env.run({ QString("--instance=") + name }), hostExit(-1));
        std::string log = env.log();
        EXPECT_NE(log.find("FATAL: setting configuration instance failed: err -1"), std::string::npos) << log;
        EXPECT_NE(log.find("An unexpected error has occurred (Error code: -1)."), std::string::npos);
        EXPECT_NE(log.find("Player state : Exiting err: -1, coreSvcErr: 0"), std::string::npos);
        EXPECT_EQ(log.find("DEBUG BREAK"), std::string::npos);
    }
    // The silent report of each failed start, with exactly its three arguments.
    EXPECT_EQ(env.standinRecords("ZQ-LogCollector"),
        "-instance=Typo\t-bootFailure\t-dontBoot\n"
        "-instance=nougat64\t-bootFailure\t-dontBoot\n"
        "-instance=\t-bootFailure\t-dontBoot\n");
}

// The stand-in programs beside the player record their starts only where they are told, else in
// the user's runtime folder: never in the install folder, which a user's install may not let
// anyone write.
TEST(PlayerStart, TheStandInsRecordOutsideTheInstallFolder)
{
    PlayerEnv env;
    ASSERT_TRUE(env.prepareDemo());
    env.removeEnv("WYR_STANDIN_RECORDS");
    const std::string installed = zqtest::binDir() + "/standin-records/ZQ-LogCollector.log";
    const bool wasThere = std::filesystem::exists(installed);
    const std::string before = zqtest::readFile(installed);
    EXPECT_EQ(env.run({ "--instance=Typo" }), hostExit(-1));
    EXPECT_EQ(zqtest::readFile(env.environment().value("XDG_RUNTIME_DIR").toStdString()
                  + "/standin-records/ZQ-LogCollector.log"),
        "-instance=Typo\t-bootFailure\t-dontBoot\n");
    EXPECT_EQ(std::filesystem::exists(installed), wasThere);
    EXPECT_EQ(zqtest::readFile(installed), before);
}

TEST(PlayerStart, UnusableRegistryOrLogFolderIsReportedOnStandardError)
{
    struct Case {
        const char* name;
        std::function<void(PlayerEnv&)> spoil;
        const char* said;
        int exit;
    };
    auto registry = [](PlayerEnv& env) { return env.environment().value("WYR_REGISTRY_FILE").toStdString(); };
    // clang-format off
    const Case cases[] = {
        { "registry missing", [&](PlayerEnv& env) { std::filesystem::remove(registry(env)); }, "does not exist",
          2 },
        { "registry malformed", [&](PlayerEnv& env) { zqtest::writeFile(registry(env), "{\"HKEY"); },
          "is not a JSON object", 74 },
        { "no data directory",
          [&](PlayerEnv& env) {
              zqtest::writeFile(registry(env), R"({"HKEY_LOCAL_MACHINE\\SOFTWARE\\Tallowmers_qim": {"InstallDir": "/x"}})");
          },
          "no data directory is set", 2 },
        { "log folder unusable",
          [](PlayerEnv& env) {
              std::filesystem::create_directories(env.dataDir());
              zqtest::writeFile(env.dataDir() + "/Logs", "not a folder");
          },
          "Player.log cannot be opened: Not a directory", 20 },
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerEnv env;
        c.spoil(env);
        std::string errors;
        EXPECT_EQ(env.runCapturing({ "--instance", "Nougat64" }, &errors), c.exit);
        EXPECT_NE(errors.find("ZQ-Player: cannot start: "), std::string::npos) << errors;
        EXPECT_NE(errors.find(c.said), std::string::npos) << errors;
    }
}

TEST(PlayerStart, AnOverlongInstanceNameIsReportedAsSuch)
{
    PlayerEnv env;
    std::string name(300, 'n');
    int code = env.run({ "--instance", QString::fromStdString(name) });
    EXPECT_NE(code, 114);
    EXPECT_NE(code, 0);
    std::string log = env.log();
    EXPECT_NE(log.find("Cannot open the instance lock"), std::string::npos) << log;
    EXPECT_EQ(log.find("Another process already running"), std::string::npos);
}

TEST(PlayerStart, SuccessorWaitsForTheOldOwnerAndAThirdStartEndsWithoutHandOver)
{
    PlayerEnv env;
    ASSERT_TRUE(env.prepareDemo());
    // An old owner that is still ending: it holds only the lifetime lock.
    e2e::MutexHolder oldOwner(env, "Global\\wyr_plr_Nougat64_qim");
    ASSERT_TRUE(oldOwner.holding());

    std::unique_ptr<QProcess> successor = env.start({ "--instance", "Nougat64" });
    ASSERT_TRUE(env.waitForLog("Waiting for lifetime mutex")) << env.log();
    EXPECT_EQ(env.run({ "--instance", "Nougat64", "--cmd", "launchApp", "--package", "com.third" }), 114);
    std::string log = env.log();
    EXPECT_NE(log.find("DontHandover lock acquired, releasing"), std::string::npos) << log;
    EXPECT_NE(log.find("DontHandover released and exiting"), std::string::npos);
    EXPECT_EQ(log.find("Handover lock failed"), std::string::npos);
    EXPECT_EQ(log.find("Acquired lifetime mutex waiting donthandover"), std::string::npos);

    ASSERT_TRUE(oldOwner.release());
    ASSERT_TRUE(env.waitForLog("Player state: starting android")) << env.log();
    // The third start's command went nowhere: there was nobody to take it.
    EXPECT_EQ(env.log().find("plrLaunchAppClbk: package = com.third"), std::string::npos);
    env.requestShutdown();
    EXPECT_EQ(PlayerEnv::finish(*successor), 0) << env.log();
}

// Starts decide one at a time: a start that finds another one deciding waits for it, however
// long, and then decides from what that one left (here: nothing, so it owns).
TEST(PlayerStart, AStartWaitsWhileAnotherStartDecidesAndThenOwns)
{
    PlayerEnv env;
    ASSERT_TRUE(env.prepareDemo());
    e2e::MutexHolder holder(env, "Global\\wyr_plr_Nougat64_decision_qim");
    ASSERT_TRUE(holder.holding());

    std::unique_ptr<QProcess> start = env.start({ "--instance", "Nougat64" });
    ASSERT_TRUE(env.waitForLog("Waiting for the decision lock")) << env.log();
    // The holder keeps the lock: the start goes no further, whenever this looks.
    EXPECT_EQ(start->state(), QProcess::Running) << env.log();
    EXPECT_EQ(env.log().find("Trying to take takeover mutex"), std::string::npos) << env.log();

    ASSERT_TRUE(holder.release());
    ASSERT_TRUE(env.waitForLog("Acquired donthandover")) << env.log();
    ASSERT_TRUE(env.waitForLog("Player state: starting android")) << env.log();
    EXPECT_EQ(env.log().find("DontHandover released and exiting"), std::string::npos);
    env.requestShutdown();
    EXPECT_EQ(PlayerEnv::finish(*start), 0) << env.log();
}

// A start ends with the hand-over's 114 only once its command reached the owner: an owner
// that never listens leaves it with a failure it logs.
TEST(PlayerStart, ACommandTheOwnerNeverTakesEndsTheStartWithAFailure)
{
    PlayerEnv env;
    ASSERT_TRUE(env.prepareDemo());
    e2e::MutexHolder takeover(env, "Global\\wyr_plr_Nougat64_takeover_qim");
    e2e::MutexHolder dontHandover(env, "Global\\wyr_plr_Nougat64_dontHandover_qim");
    ASSERT_TRUE(takeover.holding());
    ASSERT_TRUE(dontHandover.holding());
    // The hand-over gives a starting owner a minute to listen.
    int code = env.run({ "--instance", "Nougat64", "--cmd", "launchUrl", "--url", "https://lost.example/" });
    EXPECT_EQ(code, 110) << env.log();
    std::string log = env.log();
    EXPECT_NE(log.find("The command could not be handed to the running player: err 110"), std::string::npos)
        << log;
    EXPECT_EQ(log.find("Another process already running. Exiting."), std::string::npos);
}

// Cold starts of one instance race, each with a command: one becomes the owner, the others
// hand theirs over while the owner may still boot. Every command must reach the guest, the
// handed-over ones included (a message sent before the guest's driver connected was lost).
TEST(PlayerStart, RacingStartsAllHaveTheirCommandsReachTheGuest)
{
    constexpr int kRounds = 3;
    constexpr int kStarts = 9;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        PlayerEnv env;
        ASSERT_TRUE(env.prepareDemo());
        auto url = [round](int i) {
            return "https://race.example/" + std::to_string(round) + "-" + std::to_string(i);
        };
        std::vector<std::unique_ptr<QProcess>> starts;
        for (int i = 0; i < kStarts; ++i)
            starts.push_back(env.start(
                { "--instance", "Nougat64", "--cmd", "launchUrl", "--url", QString::fromStdString(url(i)) }));
        // All but the owner end with 114 once their command is handed over.
        int handedOver = 0;
        auto until = std::chrono::steady_clock::now() + zqtest::hangBound();
        while (handedOver < kStarts - 1 && std::chrono::steady_clock::now() < until) {
            for (auto& start : starts) {
                if (start && start->waitForFinished(20)) {
                    EXPECT_EQ(start->exitCode(), 114);
                    ++handedOver;
                    start.reset();
                }
            }
        }
        ASSERT_EQ(handedOver, kStarts - 1) << env.log();
        std::unique_ptr<QProcess> owner;
        for (auto& start : starts)
            if (start)
                owner = std::move(start);
        ASSERT_TRUE(owner);
        ASSERT_TRUE(env.waitForLog("Player state: starting android")) << env.log();
        GuestControl guest(env);
        ASSERT_TRUE(guest.connected());
        for (int i = 0; i < kStarts; ++i)
            EXPECT_TRUE(guest.gcallsHold("\"" + url(i) + "\"")) << "lost the command of start " << i << "\n"
                                                                << guest.command("gcalls") << "\n"
                                                                << env.log();
        env.requestShutdown();
        EXPECT_EQ(PlayerEnv::finish(*owner), 0) << env.log();
    }
}

// A player killed while it replaced its macro index, a key-mapping file the cloud sent or a
// desktop link left the temporary files behind; the next start removes them, and keeps the one
// of a writer that still runs (this process, standing for another instance sharing the data
// directory).
TEST(PlayerStart, TheStartRemovesTheLeftoversOfReplacesWhoseWritersAreGone)
{
    PlayerEnv env;
    ASSERT_TRUE(env.prepareDemo());
    const std::string mapper = env.dataDir() + "/Engine/UserData/InputMapper";
    const std::string macros = mapper + "/UserScripts";
    const std::string desktop = env.environment().value("HOME").toStdString() + "/Desktop";
    std::filesystem::create_directories(macros);
    std::filesystem::create_directories(desktop);
    QProcess writer;
    writer.start("sleep", { "600" });
    ASSERT_TRUE(writer.waitForStarted());
    const std::string gone = "-temp-" + std::to_string(writer.processId()) + "-0";
    const std::vector<std::string> dead { macros + "/MetaData.json" + gone,
        mapper + "/com.example.game.cfg" + gone, desktop + "/Game.lnk" + gone };
    const std::string running
        = macros + "/MetaData.json-temp-" + std::to_string(QCoreApplication::applicationPid()) + "-0";
    for (const std::string& file : dead)
        zqtest::writeFile(file, "{ \"MacroSchemaVersion\": 2, \"Mac");
    zqtest::writeFile(running, "{ \"MacroSchemaVersion\": 2, \"Mac");
    writer.kill();
    ASSERT_TRUE(writer.waitForFinished());

    auto owner = env.start({ "--instance", "Nougat64" });
    ASSERT_TRUE(env.waitForLog("plrSweepLeftovers: 3 leftover temporary files removed")) << env.log();
    for (const std::string& file : dead)
        EXPECT_FALSE(std::filesystem::exists(file)) << file;
    EXPECT_TRUE(std::filesystem::exists(running));
    ASSERT_TRUE(env.waitForLog("Player state: starting android")) << env.log();
    ASSERT_TRUE(env.waitForLog("Initialization complete")) << env.log();
    env.shutDownIfRunning(owner);
}

TEST_F(RunningPlayer, LogStartsWithTheLaunchLineAndFollowsTheStartUpOrder)
{
    std::string log = env.log();
    std::string firstLine = log.substr(0, log.find('\n'));
    EXPECT_NE(
        firstLine.find("main: #################### Player state : launched with args: '--instance Nougat64 ' "
                       "by Parent PID "),
        std::string::npos)
        << firstLine;

    const char* order[] = {
        "Player initializing",
        "Initializing cld ...",
        "Initializing configuration ...",
        "Setting configuration instance ...",
        "Initializing ui ...",
        "Initializing input mapping ...",
        "Initializing graphics ...",
        "Initializing ipc ...",
        "Initializing csm ...",
        "Initializing launcher bridge ipc ...",
        "Initializing mns ...",
        "Initializing shortcuts ...",
        "Initializing audio models...",
        "Initialization complete",
    };
    size_t pos = 0;
    for (const char* line : order) {
        size_t at = e2e::findIn(log, line, pos);
        ASSERT_NE(at, std::string::npos) << "missing or out of order: " << line;
        // Records carry the instance and the state; until the core-service thread starts
        // (right before the ui step) nothing but main can have moved the state on.
        size_t lineStart = log.rfind('\n', at);
        std::string record = log.substr(lineStart + 1, at - lineStart - 1);
        bool beforeCoreThread = pos < e2e::findIn(log, "Setting configuration instance ...");
        EXPECT_NE(record.find(beforeCoreThread ? "Nougat64 [Initializing]" : "Nougat64 ["), std::string::npos)
            << record;
        pos = at;
    }
}

TEST_F(RunningPlayer, SecondStartHandsItsCommandToTheOwner)
{
    PlayerEnv& second = env;
    std::unique_ptr<QProcess> process
        = second.start({ "--instance", "Nougat64", "--cmd", "launchApp", "--package", "com.a" });
    EXPECT_EQ(PlayerEnv::finish(*process), 114);
    EXPECT_NE(env.log().find("Another process already running. Exiting."), std::string::npos);
    EXPECT_TRUE(env.waitForLog("plrLaunchAppClbk: package = com.a")) << env.log();
}

TEST_F(RunningPlayer, UrlStartBecomesAnInstallFromTheStore)
{
    QString json = R"({"app_pkg":"com.example.game","app_name":"Game","instance":"Nougat64"})";
    // The object at character 20, and the longer link form with it further on.
    for (QString prefix : { "tallowmersgp://data=", "TallowmersGP://install?data=" }) {
        std::unique_ptr<QProcess> process = env.start({ prefix + QUrl::toPercentEncoding(json) });
        EXPECT_EQ(PlayerEnv::finish(*process), 114);
    }
    EXPECT_TRUE(env.waitForLog("package = com.example.game, store = com.android.vending")) << env.log();
    std::string log = env.log();
    size_t first = log.find("package = com.example.game, store = com.android.vending");
    EXPECT_NE(
        log.find("package = com.example.game, store = com.android.vending", first + 1), std::string::npos);
    EXPECT_EQ(env.log().find("Some error in parsing json"), std::string::npos);
}

TEST_F(RunningPlayer, UrlStartWithoutAPackageOpensTheStore)
{
    for (const char* json : { R"({"instance":"Nougat64"})", R"({"app_pkg":"","instance":"Nougat64"})" }) {
        std::unique_ptr<QProcess> process
            = env.start({ "tallowmersgp://data=" + QUrl::toPercentEncoding(json) });
        EXPECT_EQ(PlayerEnv::finish(*process), 114) << json;
    }
    ASSERT_TRUE(env.waitForLog("package = , store = com.android.vending")) << env.log();
    std::string log = env.log();
    size_t first = log.find("package = , store = com.android.vending");
    EXPECT_NE(log.find("package = , store = com.android.vending", first + 1), std::string::npos);
    EXPECT_EQ(log.find("Instance name missing"), std::string::npos);
}

TEST_F(RunningPlayer, ShutdownRequestStopsTheOwnerWithExitZero)
{
    requestShutdown();
    EXPECT_EQ(PlayerEnv::finish(*owner), 0) << env.log();
    std::string log = env.log();
    EXPECT_NE(log.find("reason Close_by_MIM"), std::string::npos) << log;
    EXPECT_NE(log.find("Player state : Exiting err: 0, coreSvcErr: 0"), std::string::npos);
}
