// The real player against a local cloud whose answers attack it: endless (chunked, announced,
// unannounced), trickling and huge-picture answers to the key-mapping request and to the screen
// translation. Each is dropped within its cap and deadline, the player's peak memory stays
// bounded, and SIGTERM ends the player promptly while such an answer is still coming.
#include <QProcess>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iostream>

#include "DesktopPlayer.h"
#include "E2eHarness.h"
#include "cld/CldTestSupport.h"

using namespace std::chrono_literals;
using cldtest::HttpResponse;
using cldtest::TestServer;
using e2e::PlayerEnv;

namespace
{

const std::string kInstance = "Nougat64";
constexpr qint64 kMiB = 1 << 20;
// The player's peak resident set under a hostile answer stays under 400 MB as the product
// player runs, which idles at 184 MB: the sanitizer build measured here idles far higher (near
// 400 MB when it draws with the GL driver), so what is bounded is the growth an answer costs.
constexpr qint64 kMaxGrowthKib = (400 - 184) * 1024;
// What the server writes beyond a refused answer's cap: its own write queue and both sockets'.
constexpr qint64 kBufferedBytes = 24 * kMiB;
// SIGTERM ends the player within this, whatever answer is coming.
constexpr auto kTermBound = 10s;

// The hostile answers: each a name for the trace and the answer.
struct Hostile {
    const char* name;
    HttpResponse answer;
};

std::vector<Hostile> endlessAnswers()
{
    HttpResponse announced { 200, "OK", {}, QByteArray(kMiB, 'e') };
    announced.repeat = 1024; // 1 GiB, announced by its Content-Length
    HttpResponse unannounced = announced;
    unannounced.announceLength = false; // streamed until the cap stops it
    HttpResponse chunked = announced;
    chunked.chunked = true;
    return { { "endless chunked", chunked }, { "oversized with its length", announced },
        { "oversized without a length", unannounced } };
}

// One byte a second without a length: never silent for the transfer time-out, never over a
// cap, ended only by the exchange's deadline.
HttpResponse tricklingAnswer()
{
    HttpResponse trickle { 200, "OK", {}, "{\"success\": true}" };
    trickle.repeat = 1000000;
    trickle.trickleMs = 1000;
    trickle.announceLength = false;
    return trickle;
}

// 141 bytes of JPEG whose frame header declares 20000x20000 pixels.
QByteArray hugeDeclaredJpeg()
{
    return QByteArray::fromStdString(
        zqtest::readFile(zqtest::fixturePath("images/declares-20000x20000.jpg")));
}

// The player's resident peak restarts from its size now.
void resetPeak(qint64 pid)
{
    std::ofstream clear("/proc/" + std::to_string(pid) + "/clear_refs");
    clear << "5";
}

// The sanitizer's quarantine of freed memory would count as the player's own.
void limitQuarantine(PlayerEnv& env)
{
    env.setEnv("ASAN_OPTIONS", env.environment().value("ASAN_OPTIONS") + ":quarantine_size_mb=8");
}

void pointAtCloud(PlayerEnv& env, const TestServer& server)
{
    std::ofstream conf(env.dataDir() + "/tallowmers.conf", std::ios::app);
    conf << "wyr.tallowmers_cloud_url=\"" << server.url() << "\"\n";
}

// Runs one hostile exchange and checks its bounds: what the server got to write beyond the
// answer's cap, and the player's peak resident set over its size before the exchange.
void expectBounded(
    const TestServer& server, const char* path, qint64 pid, qint64 cap, const std::function<void()>& exchange)
{
    const qint64 before = server.bytesSent(path);
    const qint64 idle = cldtest::rssKib(pid, false);
    resetPeak(pid);
    exchange();
    const qint64 sent = server.bytesSent(path) - before;
    const qint64 peak = cldtest::rssKib(pid, true);
    std::cerr << "hostile answer: " << sent << " bytes sent, resident " << idle << " KiB before, peak "
              << peak << " KiB\n";
    EXPECT_LT(sent, cap + kBufferedBytes);
    EXPECT_GT(idle, 0);
    EXPECT_LT(peak - idle, kMaxGrowthKib) << "resident " << idle << " KiB before, peak " << peak << " KiB";
}

// SIGTERM ends the player within kTermBound.
void expectTermEnds(QProcess& player)
{
    const auto start = std::chrono::steady_clock::now();
    player.terminate();
    EXPECT_NE(PlayerEnv::finish(player, kTermBound), -1000);
    EXPECT_LT(std::chrono::steady_clock::now() - start, kTermBound);
}

// ---- The key-mapping request -------------------------------------------------------------

constexpr char kCfgInfoPath[] = "/get_cfg_info";

class HostileCfgAnswers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.prepareDemo());
        pointAtCloud(env, server);
        limitQuarantine(env);
        player = env.start({ "--instance", QString::fromStdString(kInstance) });
        ASSERT_TRUE(env.waitForLog("Player state: ready")) << env.log();
    }
    void TearDown() override { env.shutDownIfRunning(player, kInstance); }

    // A package coming to the front asks the cloud for its key mapping.
    void showPackage(const std::string& package)
    {
        e2e::GuestControl guest(env);
        ASSERT_TRUE(guest.connected());
        const std::string reply = guest.command("hcall onActivityDisplayed [\"" + package + "\", \".Main\"]");
        ASSERT_NE(reply.find("\"status\":0"), std::string::npos) << reply;
    }

    // Waits until the request for package failed.
    bool waitForFailure(const std::string& package)
    {
        return env.waitForLog("no cfg from the cloud for " + package + " (status -1)");
    }

    TestServer server;
    PlayerEnv env;
    std::unique_ptr<QProcess> player;
};

} // namespace

TEST_F(HostileCfgAnswers, EndlessAndTricklingAnswersEndWithinTheirBounds)
{
    const qint64 pid = player->processId();
    std::vector<Hostile> cases = endlessAnswers();
    cases.push_back({ "trickling", tricklingAnswer() });
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const std::string package = "com.hostile.cfg" + std::to_string(i);
        server.route(kCfgInfoPath, cases[i].answer);
        expectBounded(server, kCfgInfoPath, pid, kCldMaxCfgBytes, [&] {
            showPackage(package);
            EXPECT_TRUE(waitForFailure(package)) << env.log();
        });
    }
    // While an endless answer is coming, SIGTERM still ends the player.
    server.route(kCfgInfoPath, endlessAnswers()[0].answer);
    const size_t asked = server.requestsTo(kCfgInfoPath).size();
    showPackage("com.hostile.last");
    ASSERT_TRUE(server.waitForRequests(kCfgInfoPath, asked + 1));
    expectTermEnds(*player);
}

// ---- The screen translation ---------------------------------------------------------------

namespace
{

constexpr char kTranslatePath[] = "/translate/postimage";

class HostileTranslationAnswers : public e2e::DesktopPlayer
{
protected:
    void beforeStart() override
    {
        pointAtCloud(env, server);
        limitQuarantine(env);
    }

    // Opens the screen-translation window, which uploads the screen, and waits for its answer
    // to be logged as text; then closes the window.
    void translate(const std::string& text)
    {
        const std::string log = env.log();
        const size_t seen = e2e::occurrences(log, text);
        e2e::xdotool({ "windowfocus", "--sync", inputWindow });
        e2e::xdotool({ "key", "ctrl+shift+l" });
        const QString window = e2e::waitForVisibleWindow({ "--name", "^Translated image$" });
        ASSERT_FALSE(window.isEmpty()) << env.log();
        EXPECT_TRUE(env.waitUntilLog([&](const std::string& now) {
            return e2e::occurrences(now, text) > seen;
        })) << env.log();
        e2e::xdotool({ "windowfocus", "--sync", window });
        e2e::xdotool({ "key", "Escape" });
        ASSERT_TRUE(e2e::waitForNoVisibleWindow({ "--name", "^Translated image$" })) << env.log();
    }

    TestServer server;
};

} // namespace

TEST_F(HostileTranslationAnswers, EndlessAnswersAndHugePicturesStayBounded)
{
    const qint64 pid = player->processId();
    std::vector<Hostile> cases = endlessAnswers();
    cases.push_back({ "huge declared picture", { 200, "OK", {}, hugeDeclaredJpeg() } });
    for (const Hostile& hostile : cases) {
        SCOPED_TRACE(hostile.name);
        const bool picture = hostile.answer.body.startsWith("\xff\xd8");
        server.route(kTranslatePath, hostile.answer);
        expectBounded(server, kTranslatePath, pid, CldLimits().maxBodyBytes, [&] {
            translate(picture ? "the translated picture is refused: it declares 20000x20000"
                              : "the screen translation failed: status -1");
        });
        ASSERT_FALSE(HasFatalFailure());
    }
    // A trickling answer ends at the upload's deadline; SIGTERM while one comes ends the player.
    server.route(kTranslatePath, tricklingAnswer());
    ASSERT_NO_FATAL_FAILURE(translate("the screen translation failed: status -1"));
    const size_t asked = server.requestsTo(kTranslatePath).size();
    e2e::xdotool({ "windowfocus", "--sync", inputWindow });
    e2e::xdotool({ "key", "ctrl+shift+l" });
    ASSERT_TRUE(server.waitForRequests(kTranslatePath, asked + 1));
    expectTermEnds(*player);
}
