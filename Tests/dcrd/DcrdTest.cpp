// Rich presence through the SDK stand-in: the activity of each kind of package, switching
// presence off and on, and an SDK that fails or loses its client.
#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <sstream>

#include "appc/Appc.h"
#include "cld/CldTestSupport.h"
#include "common/HangBound.h"
#include "common/LogCapture.h"
#include "conf/Conf.h"
#include "dcrd/Dcrd.h"

using namespace cldtest;
using zqtest::LogCapture;

namespace
{

[[maybe_unused]] const bool kEnvironment = (installEnvironment(), true);

// Presence's clocks, moved by the test: the wall clock stands still until told, and the
// callback thread's wait for its next pump returns once the test moved the steady clock past
// its due time. Each wait is counted, so a test knows when the thread sleeps.
class TestClock : public DcrdClock
{
public:
    static constexpr int64_t kStartWallMs = 1700000000000;
    static constexpr int64_t kPumpMs = 1000;

    int64_t wallMs() override { return wall_.load(); }
    int64_t steadyMs() override
    {
        std::lock_guard lock(mutex_);
        return steady_;
    }
    void waitUntil(int64_t dueMs) override
    {
        std::unique_lock lock(mutex_);
        ++waits_;
        changed_.notify_all();
        changed_.wait(lock, [&] { return steady_ >= dueMs; });
    }

    void advanceWallMs(int64_t ms) { wall_ += ms; }
    // Ends the thread's current wait, or the next one it begins before it reads the clock again.
    void advancePump()
    {
        {
            std::lock_guard lock(mutex_);
            steady_ += kPumpMs;
        }
        changed_.notify_all();
    }
    // Waits until the thread began its count-th wait since the clock was made.
    bool waitForWaits(int count)
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, zqtest::hangBound(), [&] { return waits_ >= count; });
    }

private:
    std::atomic<int64_t> wall_ { kStartWallMs };
    std::mutex mutex_;
    std::condition_variable changed_;
    int64_t steady_ = 0;
    int waits_ = 0;
};

const std::string kLongLabel = std::string(200, 'L');
const std::string kWideLabel = std::string(126, 'a') + "\xc3\xa9"; // the 127th byte starts "é"

class Dcrd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        clock_ = std::make_unique<TestClock>();
        dcrdSetClock(clock_.get());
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
        // A callback thread that never ended keeps the clock: the program's end comes first.
        if (switchOffAndWaitForTheEnd())
            dcrdSetClock(nullptr);
        else
            (void)clock_.release();
        unsetenv("WYR_DISCORD_FAIL");
    }

    // Presence off, and the callback thread's next pump due: it sees the switch and ends.
    bool switchOffAndWaitForTheEnd()
    {
        setPresence(false);
        clock_->advancePump();
        return waitUntil([] { return !dcrdIsRunning(); }, zqtest::hangBound());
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
    std::unique_ptr<TestClock> clock_;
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
    setPresence(true);
    clock_->advanceWallMs(60000); // the start stays the time presence began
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
        EXPECT_EQ(update["start"].toString().toLongLong(), TestClock::kStartWallMs);
    }
}

TEST_F(Dcrd, SwitchingOffClearsAndSwitchingOnStartsAgain)
{
    setPresence(true);
    dcrdUpdateActivity("com.game");
    EXPECT_EQ(events("update").back()["start"].toString().toLongLong(), TestClock::kStartWallMs);
    ASSERT_TRUE(switchOffAndWaitForTheEnd());
    ASSERT_EQ(events("destroy").size(), 1u);
    EXPECT_EQ(events("clear").size(), 1u);
    EXPECT_EQ(events("destroy")[0]["live"].toInt(), 0);
    dcrdUpdateActivity("com.game"); // off: nothing
    EXPECT_EQ(events("update").size(), 1u);

    clock_->advanceWallMs(5);
    setPresence(true);
    dcrdUpdateActivity("com.game");
    ASSERT_EQ(events("create").size(), 2u);
    EXPECT_EQ(events("update").back()["start"].toString().toLongLong(), TestClock::kStartWallMs + 5);
}

TEST_F(Dcrd, QuickOffAndOnKeepsOneCoreAndOneThread)
{
    setPresence(true);
    // The thread pumped once and waits: the quick switches come before it looks again.
    ASSERT_TRUE(clock_->waitForWaits(1));
    for (int i = 0; i < 5; ++i) {
        setPresence(false);
        setPresence(true);
    }
    // The thread pumps at its start and after every wait: three waits let four pumps run.
    for (int wait = 1; wait <= 3; ++wait) {
        ASSERT_TRUE(clock_->waitForWaits(wait));
        clock_->advancePump();
    }
    ASSERT_TRUE(clock_->waitForWaits(4));
    EXPECT_TRUE(dcrdIsRunning());
    ASSERT_TRUE(switchOffAndWaitForTheEnd()); // the thread sees the disable and ends the core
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
        // The update's result arrives with the next pump.
        clock_->advancePump();
        EXPECT_TRUE(
            waitUntil([&] { return log.has(XLOG_LEVEL_W, "activity update failed"); }, zqtest::hangBound()));
        ASSERT_TRUE(switchOffAndWaitForTheEnd());
    }
}
