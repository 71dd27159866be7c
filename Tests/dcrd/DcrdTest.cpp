// Rich presence through the SDK stand-in: the activity of each kind of package, switching
// presence off and on, and an SDK that fails or loses its client.
#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <sstream>

#include "appc/Appc.h"
#include "cld/CldTestSupport.h"
#include "common/HangBound.h"
#include "common/LogCapture.h"
#include "conf/Conf.h"
#include "dcrd/Dcrd.h"

using namespace cldtest;
using namespace std::chrono_literals;
using zqtest::LogCapture;

namespace
{

[[maybe_unused]] const bool kEnvironment = (installEnvironment(), true);

const std::string kLongLabel = std::string(200, 'L');
const std::string kWideLabel = std::string(126, 'a') + "\xc3\xa9"; // the 127th byte starts "é"

class Dcrd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setenv("WYR_DISCORD_RECORD", record_.file("discord.jsonl").c_str(), 1);
        unsetenv("WYR_DISCORD_FAIL");
        appcInit(kInstance);
        ASSERT_EQ(appcGetInstance()->syncInstalledApps(R"({"apps": [
            {"package": "com.game", "activity": ".M", "appLabel": "Space Game", "versionCode": 1, "versionName": "1"},
            {"package": "com.long", "activity": ".M", "appLabel": ")"
                      + kLongLabel + R"(", "versionCode": 1, "versionName": "1"},
            {"package": "com.wide", "activity": ".M", "appLabel": ")"
                      + kWideLabel + R"(", "versionCode": 1, "versionName": "1"}]})"),
            0);
    }
    void TearDown() override
    {
        setPresence(false);
        EXPECT_TRUE(waitUntil([] { return !dcrdIsRunning(); }, zqtest::hangBound()));
        unsetenv("WYR_DISCORD_FAIL");
    }

    static void setPresence(bool on)
    {
        confSetBool("wyr.enable_discord_integration", on);
        dcrdInit();
    }

    std::vector<QJsonObject> events(const std::string& kind = "")
    {
        std::vector<QJsonObject> all;
        std::istringstream lines(zqtest::readFile(record_.file("discord.jsonl")));
        for (std::string line; std::getline(lines, line);) {
            QJsonObject event = QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
            if (kind.empty() || event["event"].toString().toStdString() == kind)
                all.push_back(event);
        }
        return all;
    }

    zqtest::TempDir record_;
};

std::string md5(const std::string& text)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(text), QCryptographicHash::Md5)
        .toHex()
        .toStdString();
}

} // namespace

TEST_F(Dcrd, OffCreatesNothingAndPublishesNothing)
{
    setPresence(false);
    LogCapture log;
    dcrdUpdateActivity("com.game");
    EXPECT_FALSE(dcrdIsRunning());
    EXPECT_TRUE(events().empty());
    EXPECT_FALSE(log.contains("Update activity"));
}

TEST_F(Dcrd, ActivityFollowsThePackageInFront)
{
    qint64 before = QDateTime::currentMSecsSinceEpoch();
    setPresence(true);
    qint64 after = QDateTime::currentMSecsSinceEpoch();
    ASSERT_TRUE(dcrdIsRunning());
    std::vector<QJsonObject> created = events("create");
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0]["client_id"].toString(), "1171453915012817010");
    EXPECT_EQ(created[0]["flags"].toString(), "1");

    struct Case {
        std::string package;
        std::string details, state, largeImage, largeText, smallImage, smallText;
    };
    // clang-format off
    const Case cases[] = {
        { "com.android.vending", "Google Play Store", "Searching", "vorp-logo", "Tallowmers 5", "com_android_vending",
          "Google Play" },
        { "com.game", "Space Game", "Playing", md5("com.game"), "Space Game", "vorp-logo", "Tallowmers 5" },
        { "org.unknown", "", "Playing", md5("org.unknown"), "", "vorp-logo", "Tallowmers 5" },
        { "com.android.vending.beta", "About to start a game", "In lobby", "vorp-logo", "Tallowmers 5", "", "" },
        { "net.com.tallowmers.home", "About to start a game", "In lobby", "vorp-logo", "Tallowmers 5", "", "" },
        { "com.android.chrome", "About to start a game", "In lobby", "vorp-logo", "Tallowmers 5", "", "" },
        { "com.long", std::string(127, 'L'), "Playing", md5("com.long"), std::string(127, 'L'), "vorp-logo",
          "Tallowmers 5" },
        { "com.wide", std::string(126, 'a'), "Playing", md5("com.wide"), std::string(126, 'a'), "vorp-logo",
          "Tallowmers 5" },
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.package);
        LogCapture log;
        dcrdUpdateActivity(c.package);
        EXPECT_TRUE(log.has(XLOG_LEVEL_I, "Update activity for package " + c.package));
        ASSERT_FALSE(events("update").empty());
        QJsonObject update = events("update").back();
        EXPECT_EQ(update["type"].toInt(), 0);
        EXPECT_EQ(update["details"].toString().toStdString(), c.details);
        EXPECT_EQ(update["state"].toString().toStdString(), c.state);
        EXPECT_EQ(update["large_image"].toString().toStdString(), c.largeImage);
        EXPECT_EQ(update["large_text"].toString().toStdString(), c.largeText);
        EXPECT_EQ(update["small_image"].toString().toStdString(), c.smallImage);
        EXPECT_EQ(update["small_text"].toString().toStdString(), c.smallText);
        qint64 start = update["start"].toString().toLongLong();
        EXPECT_TRUE(start >= before && start <= after) << start;
    }
}

TEST_F(Dcrd, SwitchingOffClearsAndSwitchingOnStartsAgain)
{
    setPresence(true);
    dcrdUpdateActivity("com.game");
    std::string firstStart = events("update").back()["start"].toString().toStdString();
    setPresence(false);
    ASSERT_TRUE(waitUntil([&] { return !events("destroy").empty(); }, zqtest::hangBound()));
    EXPECT_FALSE(dcrdIsRunning());
    EXPECT_EQ(events("clear").size(), 1u);
    EXPECT_EQ(events("destroy")[0]["live"].toInt(), 0);
    dcrdUpdateActivity("com.game"); // off: nothing
    EXPECT_EQ(events("update").size(), 1u);

    // The start time is in whole milliseconds: the next start must fall in a later one.
    std::this_thread::sleep_for(5ms);
    setPresence(true);
    dcrdUpdateActivity("com.game");
    ASSERT_EQ(events("create").size(), 2u);
    EXPECT_GT(events("update").back()["start"].toString().toLongLong(), std::stoll(firstStart));
}

// The callback thread's pump, stepped by the test: each wait of the thread is counted and
// returns once the test allows one more pump (or the stepper ends).
class SteppedPump
{
public:
    SteppedPump()
    {
        {
            std::lock_guard lock(mutex_);
            waits_ = 0;
            allowed_ = 0;
            ended_ = false;
        }
        dcrdSetPumpWait(&SteppedPump::wait);
    }
    ~SteppedPump()
    {
        {
            std::lock_guard lock(mutex_);
            ended_ = true;
        }
        cv_.notify_all();
        dcrdSetPumpWait(nullptr);
    }
    // Waits until the thread entered its wait count times in all.
    bool waitForWaits(int count)
    {
        std::unique_lock lock(mutex_);
        return cv_.wait_for(lock, zqtest::hangBound(), [&] { return waits_ >= count; });
    }
    void allowOnePump()
    {
        {
            std::lock_guard lock(mutex_);
            ++allowed_;
        }
        cv_.notify_all();
    }

private:
    static void wait(std::chrono::steady_clock::time_point)
    {
        std::unique_lock lock(mutex_);
        ++waits_;
        cv_.notify_all();
        cv_.wait(lock, [] { return allowed_ > 0 || ended_; });
        if (allowed_ > 0)
            --allowed_;
    }
    static inline std::mutex mutex_;
    static inline std::condition_variable cv_;
    static inline int waits_ = 0;
    static inline int allowed_ = 0;
    static inline bool ended_ = false;
};

TEST_F(Dcrd, QuickOffAndOnKeepsOneCoreAndOneThread)
{
    {
        SteppedPump pump;
        setPresence(true);
        // The thread pumped once and waits: the quick switches come before it looks again.
        ASSERT_TRUE(pump.waitForWaits(1));
        for (int i = 0; i < 5; ++i) {
            setPresence(false);
            setPresence(true);
        }
        // The thread pumps at its start and after every wait: three waits let four pumps run.
        for (int wait = 1; wait <= 3; ++wait) {
            ASSERT_TRUE(pump.waitForWaits(wait));
            pump.allowOnePump();
        }
        ASSERT_TRUE(pump.waitForWaits(4));
        EXPECT_TRUE(dcrdIsRunning());
        setPresence(false);
        pump.allowOnePump(); // the thread sees the disable and ends the core
        ASSERT_TRUE(waitUntil([&] { return !events("destroy").empty(); }, zqtest::hangBound()));
    }
    // One core for all the quick starts, pumped by one thread: a thread per start would pump
    // more often than the waits allowed.
    ASSERT_EQ(events("create").size(), 1u);
    EXPECT_EQ(events("create")[0]["live"].toInt(), 1);
    ASSERT_EQ(events("destroy").size(), 1u);
    EXPECT_EQ(events("destroy")[0]["live"].toInt(), 0);
    EXPECT_EQ(events("destroy")[0]["callback_runs"].toInt(), 4);
}

TEST_F(Dcrd, FailuresAreLoggedAndPresenceGoesOn)
{
    setenv("WYR_DISCORD_FAIL", "create", 1);
    {
        LogCapture log;
        setPresence(true);
        EXPECT_TRUE(log.has(XLOG_LEVEL_I, "Failed to instantiate Discord!"));
        EXPECT_FALSE(dcrdIsRunning());
        dcrdUpdateActivity("com.game");
        EXPECT_FALSE(log.contains("Update activity"));
    }
    for (const char* failure : { "update", "disconnect" }) {
        SCOPED_TRACE(failure);
        setenv("WYR_DISCORD_FAIL", failure, 1);
        LogCapture log;
        setPresence(true);
        ASSERT_TRUE(dcrdIsRunning());
        dcrdUpdateActivity("com.game");
        EXPECT_TRUE(
            waitUntil([&] { return log.has(XLOG_LEVEL_W, "activity update failed"); }, zqtest::hangBound()));
        setPresence(false);
        ASSERT_TRUE(waitUntil([] { return !dcrdIsRunning(); }, zqtest::hangBound()));
    }
}
