// Every endpoint and statistic against its fixture: path, headers and the form items in order.
#include <QDateTime>
#include <QSysInfo>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>

#include "appc/Appc.h"
#include "cld/CldTestSupport.h"
#include "conf/Conf.h"

using namespace cldtest;

namespace
{

// Runs the shared set-up during static initialisation, ahead of the tests; the value itself is not
// used.
[[maybe_unused]] const bool kEnvironment = (installEnvironment(), true);

// One section of the fixture file: where the request goes, whether it carries the instance
// headers, and its form items still in written form. expectedItems() turns the lines into pairs.
struct Expected {
    std::string path;
    bool instanceHeaders = false;
    std::vector<std::string> lines; // "@common ..." or key=value
};

// A heading such as "== misc /some/path instance" opens a section, and the lines below it belong
// to it until the next heading. Blank lines, lines starting with "#" and anything ahead of the
// first heading are dropped.
std::map<std::string, Expected> readFixture()
{
    std::map<std::string, Expected> sections;
    std::istringstream in(zqtest::readFile(zqtest::fixturePath("cld/requests.txt")));
    std::string line;
    Expected* current = nullptr;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        if (line.rfind("== ", 0) == 0) {
            std::istringstream head(line.substr(3));
            std::string name, path, headers;
            head >> name >> path >> headers;
            // The pointer stays valid while the map grows, because std::map does not move its
            // elements. A repeated name would reopen the same section: its lines would be added
            // and its path replaced.
            current = &sections[name];
            current->path = path;
            // Without a third word in the heading, headers stays empty and the section expects no
            // instance headers.
            current->instanceHeaders = headers == "instance";
        } else if (current) {
            current->lines.push_back(line);
        }
    }
    return sections;
}

// The 23 items that "@common" stands for. Their order matters, since the test compares sent and
// expected items by position.
std::vector<std::pair<std::string, std::string>> commonItems()
{
    // clang-format off
    std::vector<std::pair<std::string, std::string>> items = {
        { "campaign_name", "spring" }, { "utm_campaign", "spring" },  { "campaign_md5", "c0ffee" },
        { "campaign_hash", "c0ffee" }, { "email", "user@example.com" }, { "engine_guid", "g-1" },
        { "guid", "g-1" },             { "image_name", "Pie64" },       { "install_id", "inst-9" },
        { "lang", "en-US" },           { "locale", "en-US" },           { "oem", "qim" },
    };
    // clang-format on
    for (const char* key : { "client_ver", "client_version", "eng_ver", "engine_ver", "engine_version",
             "prod_ver", "product_version", "version" })
        items.emplace_back(key, "5.3.100.1064");
    // An empty value is still an item: the request has to carry these keys with nothing after the
    // equals sign.
    items.insert(
        items.end(), { { "installation_type", "FullEdition" }, { "launcher_version", "" }, { "token", "" } });
    return items;
}

// The items a section expects, placeholders resolved except <now-b64>.
std::vector<std::pair<std::string, std::string>> expectedItems(const Expected& expected)
{
    std::vector<std::pair<std::string, std::string>> items;
    for (const std::string& line : expected.lines) {
        // The words after "@common" name items to leave out, each with one leading sign that
        // substr(1) cuts off whatever it is. "@common -email -token" thus gives 21 of the 23
        // items, in their usual order.
        if (line.rfind("@common", 0) == 0) {
            std::istringstream words(line.substr(7));
            std::vector<std::string> removed;
            for (std::string word; words >> word;)
                removed.push_back(word.substr(1));
            for (const auto& item : commonItems())
                if (std::find(removed.begin(), removed.end(), item.first) == removed.end())
                    items.push_back(item);
            continue;
        }
        // Splits at the first equals sign, so a value may contain more of them: "a=b=c" is key "a"
        // with value "b=c".
        size_t eq = line.find('=');
        std::string value = line.substr(eq + 1);
        // The graphics card and the system name depend on the machine running the test, so the
        // fixture holds placeholders that are filled in here.
        if (value == "<gpu>")
            value = cldGetPrimaryGpu();
        if (value == "<os>")
            value = QSysInfo::prettyProductName().toStdString();
        items.emplace_back(line.substr(0, eq), value);
    }
    return items;
}

// Maps a fixture section's name to the call that should produce its request. The keys have to
// match the section names, so a new endpoint needs an entry in both places. The callbacks are null
// because only the outgoing request is looked at.
const std::map<std::string, std::function<void()>>& senders()
{
    // clang-format off
    static const std::map<std::string, std::function<void()>> all = {
        { "checkForUpgrade", [] { cldCheckForUpgradeAsync(nullptr); } },
        { "deviceProfiles", [] { cldGetDeviceProfileListAsync(nullptr); } },
        { "packageCfgKnown", [] { cldGetPackageCfgAsync(17, "a.b", nullptr); } },
        { "packageCfgUnknown", [] { cldGetPackageCfgAsync(17, "x.y", nullptr); } },
        { "promotions", [] { cldGetPromotionsAsync(900, 1600, { "a.b", "x.y", "c.d" }, "com.game", nullptr); } },
        { "promotionsPortraitNoApps", [] { cldGetPromotionsAsync(1600, 900, {}, "", nullptr); } },
        { "promotionsSquare", [] { cldGetPromotionsAsync(1080, 1080, { "x.y" }, "", nullptr); } },
        { "caCode", [] { cldGetCaCodeAsync("Nougat32", nullptr); } },
        { "appClickKnown", [] { cldSendAppClickStats("Game A", "a.b", 41); } },
        { "appClickUnknown", [] { cldSendAppClickStats("", "x.y", -1); } },
        { "appInstall", [] { cldSendAppInstallStats("Game A", "a.b", 41, "com.android.vending", true); } },
        { "appUninstall", [] { cldSendAppUninstallStats("Game A", "a.b", 41); } },
        { "clientBootInit", [] { cldSendClientBootStats("init", 3, 7); } },
        { "clientBootVmStarted", [] { cldSendClientBootStats("vm_started", 3, 7); } },
        { "clientBootOther", [] { cldSendClientBootStats("shutdown", 3, 7); } },
        { "engineFirstApp", [] { cldSendEngineBootStats("first_app_displayed", "a.b"); } },
        { "engineKernelBoot", [] { cldSendEngineBootStats("kernel_boot_complete", "a.b"); } },
        { "tallowmersLogin", [] { cldSendTallowmersLoginCompletedStats("guest@example.org"); } },
        { "googleLogin", [] { cldSendGoogleLoginCompletedStats("guest@example.org"); } },
        { "silentBootShutdown", [] { cldSendSilentBootShutdownStats("42"); } },
        { "misc", [] { cldSendMiscStats("T", "3", "4", "5", "6", "7", "8"); } },
        { "bootPromotionClick",
          [] {
              cldSendBootPromotionClickStats(R"({"click_action_packagename":"a.b","click_generic_action":"InstallPlay"})");
          } },
    };
    // clang-format on
    return all;
}

class CldRequests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        useCloud(server);
        appcInit(kInstance);
        // Installs "a.b" and "c.d" but not "x.y". The senders use "x.y" as the package that is
        // unknown, so adding it here would change what those sections send.
        ASSERT_EQ(appcGetInstance()->syncInstalledApps(R"({"apps": [
            {"package": "a.b", "activity": ".A", "appLabel": "Game A", "versionCode": 41, "versionName": "4.1"},
            {"package": "c.d", "activity": ".C", "appLabel": "C", "versionCode": 1, "versionName": "1"}]})"),
            0);
    }
    TestServer server;
};

} // namespace

TEST_F(CldRequests, EveryEndpointAndStatisticMatchesItsFixture)
{
    std::map<std::string, Expected> fixture = readFixture();
    // Equal sizes, together with the lookup of each section below, prove that the names match one
    // to one: no sender is left without a section.
    ASSERT_EQ(fixture.size(), senders().size());
    for (const auto& [name, expected] : fixture) {
        SCOPED_TRACE(name);
        auto sender = senders().find(name);
        ASSERT_NE(sender, senders().end());
        // Sections may share a path, so the wait is for one request more than were there before.
        // As the senders run one at a time, the newest request on the path is then the one to
        // examine.
        size_t before = server.requestsTo(expected.path).size();
        qint64 start = QDateTime::currentSecsSinceEpoch();
        sender->second();
        ASSERT_TRUE(server.waitForRequests(expected.path, before + 1));
        qint64 end = QDateTime::currentSecsSinceEpoch();
        HttpRequest request = server.requestsTo(expected.path).back();
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.hasHeader("vmname"), expected.instanceHeaders);
        EXPECT_EQ(request.header("x_oem"), "qim");
        auto sent = formItems(request.body);
        auto wanted = expectedItems(expected);
        // Stops here on a mismatch, because the loop below indexes both lists with the same i.
        ASSERT_EQ(sent.size(), wanted.size()) << request.body.toStdString();
        for (size_t i = 0; i < sent.size(); ++i) {
            EXPECT_EQ(sent[i].first, wanted[i].first) << i;
            if (wanted[i].second == "<now-b64>") {
                // The time is sent as Base64 of a decimal count of seconds. It must lie between
                // the clock readings taken before the call and after the request arrived; text
                // that is not a number converts to 0 and so fails.
                qint64 when = QByteArray::fromBase64(QByteArray::fromStdString(sent[i].second)).toLongLong();
                EXPECT_TRUE(when >= start && when <= end) << sent[i].second;
            } else {
                EXPECT_EQ(sent[i].second, wanted[i].second) << sent[i].first;
            }
        }
    }
}

TEST_F(CldRequests, Base64PaddingIsPercentEncoded)
{
    cldSendAppClickStats("", "x.y", -1);
    ASSERT_TRUE(server.waitForRequests("/stats/appclickstats", 1));
    QByteArray body = server.requestsTo("/stats/appclickstats")[0].body;
    EXPECT_NE(body.indexOf("&app_name=&"), -1) << body.toStdString();
    // The version -1 is "LTE=" in Base64, and its padding has to travel as "%3D" because a bare
    // equals sign also separates key from value in a form. The ampersands on both sides make sure
    // the whole item is matched.
    EXPECT_NE(body.indexOf("&app_ver=LTE%3D&"), -1) << body.toStdString();
}

TEST_F(CldRequests, ResolutionTypeFollowsTheFrameBuffer)
{
    // The cases fix the borders between the types. 2160x1080 is exactly 2 to 1 and still
    // landscape, while 2560x1080, about 2.37 to 1, is ultrawide. A square counts as landscape, so
    // portrait needs a height greater than the width.
    struct Case {
        int width, height;
        const char* type;
    };
    // clang-format off
    const Case cases[] = {
        { 1920, 1080, "landscape" }, { 1080, 1920, "portrait" },  { 2560, 1080, "ultrawide" },
        { 2160, 1080, "landscape" }, { 1080, 1080, "landscape" },
    };
    // clang-format on
    for (const Case& c : cases) {
        confSetInstanceI32("fb_width", c.width);
        confSetInstanceI32("fb_height", c.height);
        size_t before = server.requestsTo("/kv3/stats/emulator_activity").size();
        cldSendClientBootStats("init", 0, 0);
        ASSERT_TRUE(server.waitForRequests("/kv3/stats/emulator_activity", before + 1));
        QByteArray body = server.requestsTo("/kv3/stats/emulator_activity").back().body;
        EXPECT_EQ(formValue(body, "resolution"), std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(formValue(body, "resolution_type"), c.type) << c.width << "x" << c.height;
    }
    // Drops the sizes set in the loop, so that later tests do not start from the last case's
    // square screen.
    confDiscard();
    useCloud(server);
}

TEST_F(CldRequests, WarmBootAndRawModeChangeTheBootItems)
{
    // The second argument selects the warm boot that shows up as arg2 below. It is set outside the
    // fixture's server, so a new fixture does not reset it.
    cldInit(kInstance, true);
    confSetBool("wyr.status.raw_mode", true);
    cldSendEngineBootStats("init", "");
    ASSERT_TRUE(server.waitForRequests("/kv3/stats/engine_activity", 1));
    // Back to a cold boot only after the request has arrived; an earlier change could reach the
    // statistic while it is still being put together.
    cldInit(kInstance, false);
    QByteArray body = server.requestsTo("/kv3/stats/engine_activity")[0].body;
    EXPECT_EQ(formValue(body, "arg1"), "engine_mode_raw");
    EXPECT_EQ(formValue(body, "arg2"), "warm_boot");
    confSetBool("wyr.status.raw_mode", false);
}

TEST_F(CldRequests, StatisticsOfAStartWithoutAnInstanceAreStillSent)
{
    // A start whose instance is unknown sends its "init" statistic with no instance selected.
    zqtest::TempDir dir;
    zqtest::writeFile(dir.file("tallowmers.conf"), "wyr.guid=\"g-1\"\n");
    // Replaces the loaded configuration with one that holds nothing but a guid. The next check
    // makes sure that this really leaves no instance selected, as the rest of the test depends on
    // it.
    ASSERT_EQ(confInit(dir.file("tallowmers.conf"), false), 0);
    ASSERT_TRUE(confGetInstance().empty());
    useCloud(server);
    cldSendClientBootStats("init", 0, 0);
    cldCheckForUpgradeAsync(nullptr);
    ASSERT_TRUE(server.waitForRequests("/kv3/stats/emulator_activity", 1));
    ASSERT_TRUE(server.waitForRequests("/kv3/check_upgrade", 1));
    QByteArray body = server.requestsTo("/kv3/stats/emulator_activity")[0].body;
    // With no instance to read from, the screen size and processor count are sent as zeros, and
    // the statistic is not held back.
    EXPECT_EQ(formValue(body, "resolution"), "0x0");
    EXPECT_EQ(formValue(body, "cpu"), "0");
    EXPECT_EQ(server.requestsTo("/kv3/check_upgrade")[0].header("x_android_id"), "");
    // The configuration is shared by the whole test program, so the usual file is loaded again.
    // The instance is selected after that, since loading comes first and the selection needs the
    // file's contents in place.
    ASSERT_EQ(confInit(dataDir() + "tallowmers.conf", false), 0);
    ASSERT_EQ(confSetCurrentInstance(kInstance), 0);
}
