// The player with the simulated guest against a local cloud server: statistics of a boot, the
// installed-app cache following the guest, boot promotions over two starts, and rich presence
// through the SDK stand-in.
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "E2eHarness.h"
#include "cld/CldTestSupport.h"

using namespace std::chrono_literals;
using cldtest::formValue;
using cldtest::HttpResponse;
using cldtest::TestServer;
using e2e::PlayerEnv;

namespace
{

const std::string kInstance = "Nougat64";

class CloudRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.prepareDemo());
        std::ofstream conf(env.dataDir() + "/tallowmers.conf", std::ios::app);
        conf << "wyr.tallowmers_cloud_url=\"" << server.url() << "\"\n";
        env.setEnv("WYR_DISCORD_RECORD", QString::fromStdString(env.dataDir() + "/discord.jsonl"));
        server.route("/kv3/promotions", { 200, "OK", {}, promotionsAnswer() });
        server.route("/img/promo.png", { 200, "OK", {}, "PROMO-PNG" });
    }

    void TearDown() override { stop(); }

    QByteArray promotionsAnswer()
    {
        QJsonObject image { { "id", "1" },
            { "image_url", QString::fromStdString(server.url("/img/promo.png")) }, { "button_text", "Play" },
            { "promo_button_click_status_text", "Starting" },
            { "extra_payload",
                QJsonObject { { "click_generic_action", "InstallPlay" },
                    { "click_action_packagename", "com.game" } } } };
        QJsonObject bundle { { "boot_promotion_id", "e2e" }, { "boot_promotion_display_time", 0 },
            { "boot_promotion_images", QJsonArray { image } } };
        return QJsonDocument(QJsonObject { { "success", true }, { "boot_promotion_obj", bundle } }).toJson();
    }

    void startPlayer()
    {
        player = env.start({ "--instance", QString::fromStdString(kInstance) });
        ASSERT_TRUE(env.waitForLog("Player state: ready")) << env.log();
        // The app cache and the promotions start with the window, which may come after the boot.
        ASSERT_TRUE(env.waitForLog("Initialization complete")) << env.log();
    }

    void stop() { env.shutDownIfRunning(player, kInstance); }

    // Runs a guest-simulator command; its reply line.
    std::string guest(const std::string& command)
    {
        e2e::GuestControl control(env);
        EXPECT_TRUE(control.connected());
        return control.command(command);
    }

    std::vector<std::string> sentOps(const std::string& path)
    {
        std::vector<std::string> ops;
        for (const cldtest::HttpRequest& request : server.requestsTo(path))
            ops.push_back(formValue(request.body, "op"));
        return ops;
    }

    std::vector<QJsonObject> discordUpdates()
    {
        std::vector<QJsonObject> updates;
        std::istringstream lines(zqtest::readFile(env.dataDir() + "/discord.jsonl"));
        for (std::string line; std::getline(lines, line);) {
            QJsonObject event = QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
            if (event["event"] == "update")
                updates.push_back(event);
        }
        return updates;
    }

    std::string promotionsFolder() const { return env.dataDir() + "/Engine/" + kInstance + "/Promotions"; }

    TestServer server;
    PlayerEnv env;
    std::unique_ptr<QProcess> player;
};

bool contains(const std::vector<std::string>& items, const std::string& item)
{
    return std::find(items.begin(), items.end(), item) != items.end();
}

} // namespace

TEST_F(CloudRun, BootSendsItsStatisticsAndStoresThePromotions)
{
    startPlayer();
    ASSERT_TRUE(server.waitForRequests("/img/promo.png", 1));
    ASSERT_TRUE(cldtest::waitUntil(
        [&] { return QFileInfo::exists(QString::fromStdString(promotionsFolder() + "/Promotions.json")); }));
    EXPECT_EQ(zqtest::readFile(promotionsFolder() + "/BootPromotion_1.png"), "PROMO-PNG");
    ASSERT_TRUE(server.waitForRequests("/kv3/stats/emulator_activity", 2));
    EXPECT_TRUE(contains(sentOps("/kv3/stats/emulator_activity"), "init"));
    EXPECT_TRUE(contains(sentOps("/kv3/stats/emulator_activity"), "vm_started"));
    ASSERT_TRUE(server.waitForRequests("/kv3/stats/engine_activity", 3));
    std::vector<std::string> engine = sentOps("/kv3/stats/engine_activity");
    for (const char* op : { "kernel_boot_complete", "first_app_displayed", "init" })
        EXPECT_TRUE(contains(engine, op)) << op;
    ASSERT_TRUE(server.waitForRequests("/stats/appclickstats", 1));
    cldtest::HttpRequest promotions = server.requestsTo("/kv3/promotions")[0];
    EXPECT_EQ(promotions.header("vmname"), "Nougat64");
    EXPECT_EQ(formValue(promotions.body, "resolution"), "1280x720");
    stop();

    // The next start shows the stored bundle at once and downloads nothing. Its guest stays in
    // its kernel, so the boot screen is still up when the promotions start.
    std::filesystem::remove(env.logPath());
    env.setEnv("WYR_GUEST_OPTIONS", "no-boot");
    player = env.start({ "--instance", QString::fromStdString(kInstance) });
    EXPECT_TRUE(env.waitForLog("Boot Promotions already downloaded: id e2e")) << env.log();
    EXPECT_TRUE(
        env.waitForLog("Boot promotion image " + promotionsFolder() + "/BootPromotion_1.png, button 'Play'"))
        << env.log();
    EXPECT_EQ(server.requestsTo("/img/promo.png").size(), 1u);
}

TEST_F(CloudRun, GuestAppsReachTheCacheTheStatisticsAndThePresence)
{
    startPlayer();
    ASSERT_TRUE(cldtest::waitUntil([&] { return !discordUpdates().empty(); }));
    EXPECT_EQ(discordUpdates().back()["state"].toString(), "In lobby"); // the launcher

    QDir().mkpath(QString::fromStdString(env.dataDir() + "/Engine/UserData/SharedFolder/icons"));
    zqtest::writeFile(env.dataDir() + "/Engine/UserData/SharedFolder/icons/game.png", "ICON");
    std::string reply = guest(
        R"(hcall onAppInstalled ["com.game", ".Main", "Space Game", 7, "7.0", "icons/game.png", "com.android.vending", false])");
    ASSERT_NE(reply.find("\"status\":0"), std::string::npos) << reply;
    std::string cache = env.dataDir() + "/Engine/" + kInstance + "/AppCache";
    ASSERT_TRUE(cldtest::waitUntil([&] {
        return zqtest::readFile(cache + "/AppCache.json").find("\"appLabel\": \"Space Game\"")
            != std::string::npos;
    })) << env.log();
    EXPECT_EQ(zqtest::readFile(cache + "/com.game.png"), "ICON");
    ASSERT_TRUE(server.waitForRequests("/stats/appinstallstats", 1));
    EXPECT_EQ(
        formValue(server.requestsTo("/stats/appinstallstats")[0].body, "app_pkg"), cldtest::b64("com.game"));

    guest(R"(hcall onActivityDisplayed ["com.game", ".Main"])");
    ASSERT_TRUE(cldtest::waitUntil([&] { return discordUpdates().back()["details"] == "Space Game"; }))
        << env.log();
    EXPECT_EQ(discordUpdates().back()["state"].toString(), "Playing");
    ASSERT_TRUE(cldtest::waitUntil([&] {
        for (const auto& request : server.requestsTo("/stats/appclickstats"))
            if (formValue(request.body, "app_name") == cldtest::b64("Space Game"))
                return true;
        return false;
    }));

    // The guest's full list replaces the cache: the game is gone.
    guest(R"(hcall syncInstalledApps ["{\"apps\": []}"])");
    ASSERT_TRUE(cldtest::waitUntil([&] { return zqtest::readFile(cache + "/AppCache.json") == "[\n]\n"; }))
        << env.log();
}

// Hostile cloud answers, held back until the player is up and then let go: a gzip bomb for the
// game rules and a promotions bundle of 8 endless 31 MiB images. The player's peak resident
// set (reset once it is idle) stays within 100 MB of its idle size, and it stays responsive.
// Eight images are enough: keeping what each read up to its 16 MiB cap would pass the bound,
// and each costs the sanitizer build about two seconds of reading.
TEST_F(CloudRun, HostileAnswersKeepThePlayerWithinItsMemory)
{
    // The sanitizer's quarantine of freed memory would count as the player's own.
    env.setEnv("ASAN_OPTIONS", env.environment().value("ASAN_OPTIONS") + ":quarantine_size_mb=8");
    HttpResponse bomb { 200, "OK", { { "Content-Encoding", "gzip" } }, cldtest::gzipZeros(1LL << 30) };
    server.route("/grm/files", bomb);
    QJsonArray images;
    for (int i = 0; i < 8; ++i)
        images.append(QJsonObject { { "id", QString("h%1").arg(i) },
            { "image_url", QString::fromStdString(server.url("/img/huge.png")) }, { "button_text", "" },
            { "promo_button_click_status_text", "" },
            { "extra_payload", QJsonObject { { "click_generic_action", "None" } } } });
    QJsonObject bundle { { "boot_promotion_id", "hostile" }, { "boot_promotion_display_time", 0 },
        { "boot_promotion_images", images } };
    server.route("/kv3/promotions",
        { 200, "OK", {},
            QJsonDocument(QJsonObject { { "success", true }, { "boot_promotion_obj", bundle } }).toJson() });
    HttpResponse huge { 200, "OK", {}, QByteArray(1 << 20, 'h') };
    huge.repeat = 31;
    huge.announceLength = false; // streamed until the cap stops it
    server.route("/img/huge.png", huge);
    server.hold("/grm/files");
    server.hold("/kv3/promotions");

    startPlayer();
    ASSERT_TRUE(server.waitForRequests("/grm/files", 1));
    ASSERT_TRUE(server.waitForRequests("/kv3/promotions", 1));
    const qint64 pid = player->processId();
    const qint64 idle = cldtest::rssKib(pid, false);
    ASSERT_GT(idle, 0) << pid << " " << player->state() << "\n" << env.log();
    {
        std::ofstream clear("/proc/" + std::to_string(pid) + "/clear_refs");
        clear << "5"; // the peak restarts from the idle size
    }
    server.release("/grm/files");
    server.release("/kv3/promotions");
    EXPECT_TRUE(env.waitForLog("Answer in content coding gzip refused")) << env.log();
    EXPECT_TRUE(env.waitForLog("a boot promotion image was not stored; bundle hostile dropped")) << env.log();
    EXPECT_EQ(server.requestsTo("/img/huge.png").size(), 8u);
    const qint64 peak = cldtest::rssKib(pid, true);
    EXPECT_LT(peak - idle, 100 * 1024) << "idle " << idle << " KiB, peak " << peak << " KiB";
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(promotionsFolder() + "/Promotions.json")));
    // Still answering: a guest call goes through.
    std::string reply = guest(R"(hcall onActivityDisplayed ["com.other", ".Main"])");
    EXPECT_NE(reply.find("\"status\":0"), std::string::npos) << reply;
}
