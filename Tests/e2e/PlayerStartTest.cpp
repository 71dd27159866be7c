// The player process from the outside: start-up order, exit codes, ownership and hand-over.
#include <gtest/gtest.h>

#include <QProcess>
#include <QUrl>

#include <filesystem>
#include <thread>

#include "E2eHarness.h"
#include "ipc/IpcClient.h"
#include "plr/client/PlrEnc.h"

using namespace std::chrono_literals;
using e2e::hostExit;
using e2e::PlayerEnv;

namespace {

// A running owner of the demo instance Nougat64, stopped through request 2000 at the end.
class RunningPlayer : public ::testing::Test {
protected:
    // Each ASSERT returns from here at once, so owner stays null when the demo preparation fails;
    // TearDown still runs after such a failure.
    void SetUp() override
    {
        ASSERT_TRUE(env.prepareDemo());
        owner = env.start({ "--instance", "Nougat64" });
        // Booted far enough that a stop goes through the guest's own shutdown.
        ASSERT_TRUE(env.waitForLog("Player state: starting android", 60s)) << env.log();
    }

    // The pointer is tested before the state because the start may never have been reached. A test
    // that already stopped the player leaves NotRunning behind, and no second request is sent.
    void TearDown() override
    {
        if (owner && owner->state() != QProcess::NotRunning) {
            requestShutdown();
            PlayerEnv::finish(*owner, 60s);
        }
    }

    // Only sends the request and does not wait for the exit; callers follow it with
    // PlayerEnv::finish.
    void requestShutdown()
    {
        // The player's socket lives in the player's own runtime directory.
        IpcClient client;
        ipcClientInit(&client, env.environment().value("XDG_RUNTIME_DIR").toStdString()
                                   + "/tallowmers/wyr_plr_Nougat64_qim");
        plrRequestShutdownRpc(&client, false);
    }

    // Declared before owner: members are destroyed in reverse order, so the process object goes
    // before the environment it was started from.
    PlayerEnv env;
    std::unique_ptr<QProcess> owner;
};

// Looks at the directory's own entries only, not into subdirectories.
bool anyLockFile(const PlayerEnv& env)
{
    std::string dir = env.environment().value("XDG_RUNTIME_DIR").toStdString() + "/tallowmers";
    // A player that ended early may not have created the directory. That counts as no lock, and
    // directory_iterator would throw on the missing path.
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
    // A POSIX exit status keeps only the low 8 bits, so 1000 cannot arrive whole (1000 - 3 * 256 =
    // 232). The expected value therefore goes through hostExit, while the log record checked below
    // carries the full number.
    EXPECT_EQ(env.run({ "--instance", "Nougat64" }), hostExit(1000));
    std::string log = env.log();
    EXPECT_NE(log.find("FATAL: configuration init failed"), std::string::npos) << log;
    EXPECT_NE(log.find("Cannot start Tallowmers"), std::string::npos);
    EXPECT_NE(log.find("Failed to read configuration file."), std::string::npos);
    // These two must be absent: together they show that the start ended before any boot work.
    EXPECT_EQ(log.find("Boot statistic init"), std::string::npos);
    EXPECT_EQ(log.find("Initializing hypervisor"), std::string::npos);
    EXPECT_NE(log.find("Player state : Exiting err: 1000, coreSvcErr: 0"), std::string::npos);
}

TEST(PlayerStart, RunningInstallerEndsWith114)
{
    PlayerEnv env;
    QProcess holder;
    holder.setProcessEnvironment(env.environment());
    holder.start(QString(ZQ_TESTS_DIR) + "/e2e_HoldMutexChild", { "Global\\Tallowmers_Installer_Lockqim" });
    // The child's first output is the signal to go on; starting the player before it would race
    // with the child taking the name.
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    EXPECT_EQ(env.run({ "--instance", "Nougat64" }), 114);
    EXPECT_NE(env.log().find("An installer or uninstaller process is running. Exiting."), std::string::npos);
    // The child has to outlive the run above, so its standard input is closed only now.
    holder.closeWriteChannel();
    holder.waitForFinished(10000);
}

TEST(PlayerStart, UrlNamingAnUnknownInstanceOrBadPackageIsRefused)
{
    PlayerEnv env;
    ASSERT_TRUE(env.prepareDemo());
    struct Case {
        const char* json;
    } cases[] = {
        { R"({"app_pkg":"com.a.b","instance":"NoSuchInstance"})" },
        { R"({"app_pkg":"com.a.b","instance":"../Nougat64"})" },
        { R"({"app_pkg":"not a package","instance":"Nougat64"})" },
        { R"({"app_pkg":5,"instance":"Nougat64"})" },
    };
    for (const Case& c : cases) {
        // Encoding keeps quotes, braces and slashes from being read as URL syntax: "../Nougat64"
        // with its quotes travels as %22..%2FNougat64%22.
        QString url = "tallowmersgp://data=" + QUrl::toPercentEncoding(c.json);
        EXPECT_EQ(env.run({ url }), 22) << c.json;
    }
    EXPECT_NE(env.log().find("Instance name missing"), std::string::npos);
}

TEST_F(RunningPlayer, LogStartsWithTheLaunchLineAndFollowsTheStartUpOrder)
{
    std::string log = env.log();
    std::string firstLine = log.substr(0, log.find('\n'));
    EXPECT_NE(firstLine.find("main: #################### Player state : launched with args: '--instance Nougat64 ' "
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
        // The search starts at the previous step's match, so a step logged only before its
        // predecessor counts as missing.
        size_t at = e2e::findIn(log, line, pos);
        ASSERT_NE(at, std::string::npos) << "missing or out of order: " << line;
        // Records carry the instance and the state; until the core-service thread starts
        // (just before the ui step) nothing but main can have moved the state on.
        size_t lineStart = log.rfind('\n', at);
        // On the log's first line rfind gives npos, and npos + 1 wraps to 0: the record then
        // starts at the log's beginning and its length comes out as at.
        std::string record = log.substr(lineStart + 1, at - lineStart - 1);
        // pos still holds the previous step's match here. For the ui step that is the
        // configuration instance line itself, so ui is the last step held to [Initializing]; from
        // input mapping on, any state passes.
        bool beforeCoreThread = pos <= e2e::findIn(log, "Setting configuration instance ...");
        EXPECT_NE(record.find(beforeCoreThread ? "Nougat64 [Initializing]" : "Nougat64 ["), std::string::npos)
            << record;
        pos = at;
    }
}

TEST_F(RunningPlayer, SecondStartHandsItsCommandToTheOwner)
{
    // The same environment as the owner's, so both processes meet in one runtime directory.
    PlayerEnv& second = env;
    std::unique_ptr<QProcess> process =
        second.start({ "--instance", "Nougat64", "--cmd", "launchApp", "--package", "com.a" });
    EXPECT_EQ(PlayerEnv::finish(*process, 60s), 114);
    // The installer case ends with 114 too; this line tells the two apart.
    EXPECT_NE(env.log().find("Another process already running. Exiting."), std::string::npos);
    // The owner may handle the command after the second process has ended, hence a wait and not a
    // single search.
    EXPECT_TRUE(env.waitForLog("plrLaunchAppClbk: package = com.a", 10s)) << env.log();
}

TEST_F(RunningPlayer, UrlStartBecomesAnInstallFromTheStore)
{
    QString json = R"({"app_pkg":"com.example.game","app_name":"Game","instance":"Nougat64"})";
    // The object at character 20, and the longer link form with it further on.
    for (QString prefix : { "tallowmersgp://data=", "TallowmersGP://install?data=" }) {
        // The first prefix has 12 + 3 + 5 = 20 characters, the second 28, and its scheme is in
        // mixed case.
        std::unique_ptr<QProcess> process = env.start({ prefix + QUrl::toPercentEncoding(json) });
        EXPECT_EQ(PlayerEnv::finish(*process, 60s), 114);
    }
    EXPECT_TRUE(env.waitForLog("package = com.example.game, store = com.android.vending", 10s)) << env.log();
    std::string log = env.log();
    size_t first = log.find("package = com.example.game, store = com.android.vending");
    // The wait above is met by one install; searching on from first + 1 skips that record and so
    // demands a second.
    EXPECT_NE(log.find("package = com.example.game, store = com.android.vending", first + 1), std::string::npos);
    EXPECT_EQ(env.log().find("Some error in parsing json"), std::string::npos);
}

TEST_F(RunningPlayer, ShutdownRequestStopsTheOwnerWithExitZero)
{
    requestShutdown();
    EXPECT_EQ(PlayerEnv::finish(*owner, 60s), 0) << env.log();
    // Read after the process has ended, so that its closing records are included.
    std::string log = env.log();
    EXPECT_NE(log.find("reason Close_by_MIM"), std::string::npos) << log;
    EXPECT_NE(log.find("Player state : Exiting err: 0, coreSvcErr: 0"), std::string::npos);
}
