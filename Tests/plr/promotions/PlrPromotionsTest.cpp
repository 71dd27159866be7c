// Boot promotions against a local server: the first start, the stored bundle, the switch to a
// new bundle, failed downloads, the cloud's answer, the images in turn, clicks and the end of
// the boot.
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <mutex>

#include "appc/Appc.h"
#include "cld/CldTestSupport.h"
#include "common/LogCapture.h"
#include "common/TestUtil.h"
#include "common/disk/FullDisk.h"
#include "conf/Conf.h"
#include "gcall/GcallTestSupport.h"
#include "plr/core/PlrContext.h"
#include "plr/core/PlrMainWindowCall.h"
#include "plr/promotions/PlrPromotions.h"
#include "xpl/time/Xtimer.h"

using namespace cldtest;
using zqtest::LogCapture;

namespace
{

// Runs the shared set-up during static initialisation, ahead of the fixture's first SetUp; the
// value itself is not used.
[[maybe_unused]] const bool kEnvironment = (installEnvironment(), true);

// The fake time in microseconds. It is atomic because the test thread moves it while the timer
// thread reads it through fakeClock().
std::atomic<int64_t> g_fakeNowUs { 0 };
// A time on the fake clock past every change a test schedules.
constexpr int64_t kPastEveryTimerUs = int64_t(1) << 50;
int64_t fakeClock()
{
    return g_fakeNowUs;
}

// One image as a test describes it; imagesJson() puts it under the keys the cloud's answer uses,
// with status as promo_button_click_status_text and payload parsed into the extra_payload object.
struct Image {
    std::string id;
    std::string url; // path on the server, or a whole address when it has "://"
    std::string button;
    std::string status;
    std::string payload; // JSON
};

QJsonArray imagesJson(const TestServer& server, const std::vector<Image>& images)
{
    QJsonArray array;
    for (const Image& image : images) {
        // A path such as /img/1.png becomes an address on the test server, while a text holding
        // :// passes unchanged.
        std::string url = image.url.find("://") == std::string::npos ? server.url(image.url) : image.url;
        array.append(QJsonObject { { "id", QString::fromStdString(image.id) },
            { "image_url", QString::fromStdString(url) },
            { "button_text", QString::fromStdString(image.button) },
            { "promo_button_click_status_text", QString::fromStdString(image.status) },
            { "extra_payload",
                QJsonDocument::fromJson(QByteArray::fromStdString(image.payload)).object() } });
    }
    return array;
}

const char* kNone = R"({"click_generic_action": "None"})";
const char* kPlay = R"({"click_generic_action": "InstallPlay", "click_action_packagename": "com.cached"})";
// com.store is not among the apps SetUp synchronises, unlike the com.cached of kPlay, so this
// action is not one for a cached app.
const char* kPlayUnknown
    = R"({"click_generic_action": "InstallPlay", "click_action_packagename": "com.store"})";
const char* kWeb
    = R"({"click_generic_action": "UserBrowser", "click_action_value": "https://example.com/offer"})";

// Runs the promotions against a local server, a clock the test moves by hand and two recorders,
// one for calls to the window and one for opened addresses. Work happens on other threads, so a
// test waits for a request, a shown image or waitForCloudWork() before it checks a result.
class PlrPromotions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The test's own name goes into the instance name, for example
        // Promo_ImagesTakeTurnsUntilReady, so a bundle stored by one test is not found by the
        // next.
        instance = std::string("Promo_") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        QDir().mkpath(QString::fromStdString(dataDir() + "Engine/" + instance));
        folder = dataDir() + "Engine/" + instance + "/Promotions";
        useCloud(server);
        // The promotions keep their state for the whole process, so what an earlier test left is
        // dropped before this one begins.
        plrPromotionsReset();
        PlrMainContext& ctx = plrCtx();
        // A width above the height means landscape, which is the orientation most stored bundles
        // here carry; a test that needs a mismatch stores portrait instead.
        ctx.start.fbWidth = 1600;
        ctx.start.fbHeight = 900;
        // A state before Ready: the images keep changing until the state is Ready, so a test
        // starting in that state would see no turns.
        ctx.locked.state = StartingKernel;
        setCommandLine({});
        appcInit(instance);
        ASSERT_EQ(
            appcGetInstance()->syncInstalledApps(R"({"apps": [{"package": "com.cached", "activity": ".Start",
            "appLabel": "Cached", "versionCode": 2, "versionName": "2"}]})"),
            0);
        // Each call is kept as text in the form function(a|b|c), which is the form show() builds
        // for the comparison. The lock is needed because the calls can come from the thread that
        // handles a download or a timer.
        plrSetQmlCallSink([this](const char* function, const QVariantList& args) {
            std::lock_guard lock(mutex);
            QStringList texts;
            for (const QVariant& arg : args)
                texts << arg.toString();
            calls.push_back(std::string(function) + "(" + texts.join("|").toStdString() + ")");
        });
        plrSetUrlOpener([this](const QUrl& url) {
            std::lock_guard lock(mutex);
            opened.push_back(url.toString().toStdString());
            return true;
        });
        // The tear-down of an earlier test leaves the time at 2^50 or later, so it goes back to
        // zero before the clock is installed; the other way round, a timer could briefly see the
        // old time.
        g_fakeNowUs = 0;
        xtimerSetClock(fakeClock);
    }

    void TearDown() override
    {
        // Changes still scheduled hand out nothing, and nothing of this test runs on later.
        plrCtx().locked.state = Ready;
        plrPromotionsReset();
        waitForCloudWork();
        // The changes still scheduled run now, while they hand out nothing: left pending, one
        // would come due on the next test's clock and show an image there.
        advanceClock(kPastEveryTimerUs);
        // The sink and the opener capture this fixture, so they are taken out after the cloud work
        // and the timers have run, and before its members are destroyed.
        plrSetQmlCallSink(nullptr);
        plrSetUrlOpener(nullptr);
        xtimerSetClock(nullptr);
    }

    // Replaces the command line the promotions look at. An empty list clears the options a
    // previous test set, since each parse starts afresh.
    void setCommandLine(const QStringList& args)
    {
        QCommandLineParser& parser = plrCtx().start.cmdParser;
        // The parser belongs to the process-wide context and addOption() returns false for a name
        // it already has, so the options are added once, on the first call, and the static keeps
        // that result for later tests.
        static const bool defined = parser.addOption(QCommandLineOption("cmd", "", "cmd"))
            && parser.addOption(QCommandLineOption("package", "", "package"));
        ASSERT_TRUE(defined);
        // The first entry stands for the program name, which the parser skips; without it the
        // first option would be lost.
        parser.parse(QStringList { "ZQ-Player" } + args);
    }

    // The cloud's answer with a bundle; extra keys are added to the answer's top level.
    void answer(const std::string& id, double displayTime, const std::vector<Image>& images,
        QJsonObject extra = {}, bool rootAccess = true)
    {
        QJsonObject bundle { { "boot_promotion_id", QString::fromStdString(id) },
            { "boot_promotion_display_time", displayTime },
            { "boot_promotion_images", imagesJson(server, images) } };
        QJsonObject body { { "success", true }, { "boot_promotion_obj", bundle } };
        // With rootAccess false the key is left out of the answer, which is not the same as
        // sending it as false.
        if (rootAccess)
            body["is_root_access_enabled"] = true;
        // The extra keys go in last, so one with the same name as a key above replaces it.
        for (auto it = extra.begin(); it != extra.end(); ++it)
            body[it.key()] = it.value();
        // The route has to be there before start(), which sets the request going at once.
        server.route("/kv3/promotions", { 200, "OK", {}, QJsonDocument(body).toJson() });
    }

    void serveImage(const std::string& path, const QByteArray& bytes)
    {
        server.route(path, { 200, "OK", {}, bytes });
    }

    // Writes a stored bundle with its image files.
    void storeBundle(
        const std::string& id, const std::string& orientation, const std::vector<std::string>& files)
    {
        // The folder does not exist yet on a first start, so it is made before the files are
        // written.
        QDir().mkpath(QString::fromStdString(folder));
        QJsonArray images;
        for (const std::string& file : files) {
            // The content names the file, so a test can tell a stored image from one a download
            // has replaced, as NEW-A does for BootPromotion_a.png.
            zqtest::writeFile(folder + "/" + file, "stored " + file);
            images.append(QJsonObject { { "id", QString::fromStdString(file) },
                { "image_url", QString::fromStdString(file) }, { "button_text", "Go" },
                { "promo_button_click_status_text", "Going" },
                { "extra_payload", QJsonObject { { "click_generic_action", "None" } } } });
        }
        // A display time of 0 keeps the first image on screen, so a stored bundle adds exactly one
        // call to the list. Its texts are Go and Going, which the tests pass to show().
        QJsonObject root { { "boot_promotion_obj",
                               QJsonObject { { "boot_promotion_id", QString::fromStdString(id) },
                                   { "boot_promotion_display_time", 0 },
                                   { "boot_promotion_images", images } } },
            { "boot_promotion_orientation", QString::fromStdString(orientation) } };
        zqtest::writeFile(folder + "/Promotions.json", QJsonDocument(root).toJson().toStdString());
    }

    // Hands out a copy taken under the lock, so the caller can go through it while further calls
    // arrive.
    std::vector<std::string> shown()
    {
        std::lock_guard lock(mutex);
        return calls;
    }

    // Returns once at least count calls have come, so a test that means exactly that many checks
    // the size itself after the work has settled.
    bool waitShown(size_t count)
    {
        return waitUntil([&] { return shown().size() >= count; });
    }

    std::string show(const std::string& file, const std::string& button = "", const std::string& status = "")
    {
        return "fChangeBootPromotion(" + folder + "/" + file + "|" + button + "|" + status + ")";
    }

    // A missing or unreadable file gives an empty object, so the field checks then fail on empty
    // values.
    QJsonObject storedJson()
    {
        return QJsonDocument::fromJson(
            QByteArray::fromStdString(zqtest::readFile(folder + "/Promotions.json")))
            .object();
    }

    bool exists(const std::string& file)
    {
        return QFileInfo::exists(QString::fromStdString(folder + "/" + file));
    }

    // Starts the promotions and waits until the cloud has been asked.
    void start()
    {
        // Sets the folder and starts the thread that asks the cloud. A failed ASSERT in a helper
        // like this one leaves the helper alone and the test goes on, so the failure to look at
        // first is the earliest one.
        plrPromotionsInit(instance);
        ASSERT_TRUE(server.waitForRequests("/kv3/promotions", 1));
    }

    // Moves the fake clock on and waits until the timer thread ran every timer due by then: a
    // timer added now is due now, and runs after every one due no later than it.
    void advanceClock(int64_t us)
    {
        g_fakeNowUs += us;
        // Storing the new time signals nothing by itself, so the clock is handed over again, after
        // the store so that the new time is the one read.
        xtimerSetClock(fakeClock);
        // The callback shares ownership of the promise. If the wait below gives up and this
        // function returns, a callback that runs late still has a valid promise to set.
        auto ran = std::make_shared<std::promise<void>>();
        std::future<void> done = ran->get_future();
        xtimerAdd(0, [ran] { ran->set_value(); });
        ASSERT_EQ(done.wait_for(zqtest::hangBound()), std::future_status::ready);
    }

    // Waits until every cloud request so far has been answered and handled.
    void waitForCloudWork()
    {
        // Two probes, one after the other, because handling an answer can send a further request:
        // the promotions answer leads to image downloads. An image the server holds back does not
        // hold up the probes. A test that depends on a later image therefore waits for its request
        // first and calls this afterwards.
        ReplyProbe probe;
        cldGetUrlAsync(server.url("/settle"), probe.callback());
        ASSERT_TRUE(probe.wait());
        ReplyProbe again;
        cldGetUrlAsync(server.url("/settle"), again.callback());
        ASSERT_TRUE(again.wait());
    }

    TestServer server;
    std::string instance;
    // Has no slash at its end, so each use adds one before the file name.
    std::string folder;
    // Guards calls and opened, which the sink and the opener fill and the test thread reads.
    std::mutex mutex;
    std::vector<std::string> calls;
    std::vector<std::string> opened;
};

} // namespace

// The cloud's file names are not kept: the image with id 1 from /img/one.png is written as
// BootPromotion_1.png, and image_url in Promotions.json holds that bare name, which a later start
// looks up in the folder.
TEST_F(PlrPromotions, FirstStartShowsTheBundleOnceEveryImageIsStored)
{
    answer("b1", 3000,
        { { "1", "/img/one.png", "Play", "Starting", kPlay }, { "2", "/img/two.jpg", "", "", kWeb } });
    serveImage("/img/one.png", "PNG-ONE");
    serveImage("/img/two.jpg", "JPG-TWO");
    server.hold("/img/two.jpg");
    start();
    ASSERT_TRUE(server.waitForRequests("/img/two.jpg", 1)); // the first image is stored
    EXPECT_TRUE(shown().empty()); // the second image is still on its way
    server.release("/img/two.jpg");
    ASSERT_TRUE(waitShown(1));
    EXPECT_EQ(shown()[0], show("BootPromotion_1.png", "Play", "Starting"));
    EXPECT_EQ(zqtest::readFile(folder + "/BootPromotion_1.png"), "PNG-ONE");
    EXPECT_EQ(zqtest::readFile(folder + "/BootPromotion_2.jpg"), "JPG-TWO");
    // The shown image tells that the window was called, not that the handling of the last download
    // is over, so this comes before Promotions.json is read.
    waitForCloudWork();
    QJsonObject stored = storedJson();
    EXPECT_EQ(stored["boot_promotion_orientation"].toString(), "landscape");
    QJsonObject bundle = stored["boot_promotion_obj"].toObject();
    EXPECT_EQ(bundle["boot_promotion_id"].toString(), "b1");
    EXPECT_EQ(bundle["boot_promotion_display_time"].toInt(), 3000);
    QJsonArray images = bundle["boot_promotion_images"].toArray();
    ASSERT_EQ(images.size(), 2);
    EXPECT_EQ(images[0].toObject()["image_url"].toString(), "BootPromotion_1.png");
    EXPECT_EQ(images[1].toObject()["image_url"].toString(), "BootPromotion_2.jpg");
    EXPECT_EQ(images[0].toObject()["extra_payload"].toObject(), QJsonDocument::fromJson(kPlay).object());
    // No --package was given, so the field is sent empty. The list of installed apps holds
    // com.cached, which SetUp put there.
    EXPECT_EQ(formValue(server.requestsTo("/kv3/promotions")[0].body, "package"), "");
    EXPECT_EQ(
        formValue(server.requestsTo("/kv3/promotions")[0].body, "installed_apps"), R"([{"com.cached":""}])");
}

// The stored bundle has the id of the cloud's and the right orientation, so nothing is fetched.
// /img/s.png has no route on purpose: the test counts requests for it and expects none.
TEST_F(PlrPromotions, NextStartShowsTheStoredBundleAtOnce)
{
    storeBundle("b1", "landscape", { "BootPromotion_s.png" });
    answer("b1", 0, { { "s", "/img/s.png", "", "", kNone } });
    LogCapture log;
    start();
    ASSERT_TRUE(waitShown(1));
    EXPECT_EQ(shown()[0], show("BootPromotion_s.png", "Go", "Going"));
    waitForCloudWork();
    EXPECT_TRUE(
        log.has(XLOG_LEVEL_I, "plrGetPromotionsFromCloudAsync: Boot Promotions already downloaded: id b1"));
    EXPECT_TRUE(server.requestsTo("/img/s.png").empty());
}

// The id is the same on both sides, so the orientation alone makes the difference: the portrait
// bundle is neither shown nor taken as already downloaded, and the fetched one is stored as
// landscape.
TEST_F(PlrPromotions, StoredBundleOfTheOtherOrientationIsNotShown)
{
    storeBundle("b1", "portrait", { "BootPromotion_s.png" });
    answer("b1", 0, { { "n", "/img/n.png", "", "", kNone } });
    serveImage("/img/n.png", "NEW");
    start();
    ASSERT_TRUE(waitShown(1));
    EXPECT_EQ(shown()[0], show("BootPromotion_n.png"));
    waitForCloudWork();
    EXPECT_EQ(storedJson()["boot_promotion_orientation"].toString(), "landscape");
    EXPECT_EQ(shown().size(), 1u);
}

// Landscape needs a width strictly above the height: 1080 by 1080 is portrait, and one more pixel
// of width turns it.
TEST_F(PlrPromotions, SquareFrameBufferIsPortrait)
{
    plrCtx().start.fbWidth = 1080;
    plrCtx().start.fbHeight = 1080;
    EXPECT_EQ(plrPromotionsOrientation(), "portrait");
    plrCtx().start.fbWidth = 1081;
    EXPECT_EQ(plrPromotionsOrientation(), "landscape");
}

TEST_F(PlrPromotions, FailedImageKeepsTheCurrentBundle)
{
    storeBundle("old", "landscape", { "BootPromotion_s.png" });
    std::string before = zqtest::readFile(folder + "/Promotions.json");
    // The second image has no route and fails. The third is still fetched, so a failure does not
    // end the downloads, but it does keep the bundle from being switched to; the images already
    // fetched stay in the folder beside the stored one.
    answer("new", 0,
        { { "1", "/img/1.png", "", "", kNone }, { "2", "/img/missing.png", "", "", kNone },
            { "3", "/img/3.png", "", "", kNone } });
    serveImage("/img/1.png", "ONE");
    serveImage("/img/3.png", "THREE");
    start();
    // The third image is the last one asked for, so the failure of the second lies behind us by
    // then.
    ASSERT_TRUE(server.waitForRequests("/img/3.png", 1));
    waitForCloudWork();
    EXPECT_EQ(shown(), (std::vector<std::string> { show("BootPromotion_s.png", "Go", "Going") }));
    EXPECT_EQ(zqtest::readFile(folder + "/Promotions.json"), before);
    EXPECT_TRUE(exists("BootPromotion_s.png"));
    EXPECT_TRUE(exists("BootPromotion_1.png"));
    EXPECT_TRUE(exists("BootPromotion_3.png"));
    std::string path, button, status;
    int32_t time = -5;
    ASSERT_EQ(plrPromotionsNextImage(path, button, status, time), 0);
    EXPECT_EQ(path, folder + "/BootPromotion_s.png");
}

// On a full disk no image and no bundle file is replaced by a cut one: the stored bundle stays.
TEST_F(PlrPromotions, AFullDiskKeepsTheStoredBundle)
{
    // The small disk is made at the promotions folder before the old bundle is stored, so that
    // those files land on it, and it is filled after that. The write that fails is then the new
    // image's.
    zqtest::FullDisk disk(256 * 1024, folder);
    ZQ_NEED_FULL_DISK(disk);
    storeBundle("old", "landscape", { "BootPromotion_s.png" });
    const std::string before = zqtest::readFile(folder + "/Promotions.json");
    ASSERT_TRUE(disk.fill());
    answer("new", 0, { { "1", "/img/1.png", "", "", kNone } });
    serveImage("/img/1.png", "ONE");
    LogCapture log;
    start();
    ASSERT_TRUE(server.waitForRequests("/img/1.png", 1));
    waitForCloudWork();
    EXPECT_EQ(zqtest::readFile(folder + "/Promotions.json"), before);
    EXPECT_FALSE(exists("BootPromotion_1.png"));
    EXPECT_TRUE(log.contains("Write to boot promotion image file BootPromotion_1.png failed")) << log.text();
}

// A hostile bundle cannot take the player's memory or disk: too many images are refused before
// any is fetched, the images are fetched one at a time, and each image and the whole bundle
// have a size cap. A bundle that hits one is not switched to.
TEST_F(PlrPromotions, BundlesWithTooManyImagesAreRefusedBeforeAnyDownload)
{
    storeBundle("old", "landscape", { "BootPromotion_s.png" });
    std::string before = zqtest::readFile(folder + "/Promotions.json");
    std::vector<Image> many;
    // The images share one path that is served, so an absence of requests comes from the refusal
    // and not from a missing route. There are 17 of them, one above the limit of 16.
    for (int i = 0; i < 17; ++i)
        many.push_back({ "m" + std::to_string(i), "/img/m.png", "", "", kNone });
    answer("many", 0, many);
    serveImage("/img/m.png", "M");
    LogCapture log;
    start();
    waitForCloudWork();
    EXPECT_TRUE(log.contains("bundle many refused: 17 images, at most 16")) << log.text();
    EXPECT_TRUE(server.requestsTo("/img/m.png").empty());
    EXPECT_EQ(zqtest::readFile(folder + "/Promotions.json"), before);
}

TEST_F(PlrPromotions, ImagesAreFetchedOneAtATimeUnderTheirCaps)
{
    storeBundle("old", "landscape", { "BootPromotion_s.png" });
    std::string before = zqtest::readFile(folder + "/Promotions.json");
    const QByteArray mib(1 << 20, 'p');
    // 17 repeats of 1 MiB make 17825792 bytes, above the 16777216 one image may have.
    HttpResponse big { 200, "OK", {}, mib };
    big.repeat = 17; // over one image's cap
    server.route("/img/big.png", big);
    // 65793 * 255 = 16777215 bytes, which one image may still have. The 3 bytes of ONE and three
    // of these make 50331648, exactly 48 MiB, so nothing is left for l4; the refused big image is
    // not part of that sum.
    HttpResponse large { 200, "OK", {}, QByteArray(65793, 'l') };
    large.repeat = 255; // 16 MiB less one byte: with the first image, three fill the bundle's total
    server.route("/img/large.png", large);
    serveImage("/img/1.png", "ONE");
    answer("capped", 0,
        { { "1", "/img/1.png", "", "", kNone }, { "big", "/img/big.png", "", "", kNone },
            { "l1", "/img/large.png", "", "", kNone }, { "l2", "/img/large.png", "", "", kNone },
            { "l3", "/img/large.png", "", "", kNone }, { "l4", "/img/large.png", "", "", kNone } });
    // Held before the start, so the first download cannot finish before the test has looked at the
    // others.
    server.hold("/img/1.png");
    LogCapture log;
    start();
    ASSERT_TRUE(server.waitForRequests("/img/1.png", 1));
    // Gives a download running beside the first one the time to reach the server, so that the
    // empty list below means something.
    waitForCloudWork();
    EXPECT_TRUE(server.requestsTo("/img/big.png").empty()); // the first image is still on its way
    server.release("/img/1.png");
    ASSERT_TRUE(waitUntil([&] { return log.contains("image l4 not fetched"); })) << log.text();
    waitForCloudWork();
    // One refused image does not end the downloads: it is asked for once and the large ones follow
    // it.
    EXPECT_EQ(server.requestsTo("/img/big.png").size(), 1u);
    EXPECT_EQ(server.requestsTo("/img/large.png").size(), 3u);
    EXPECT_TRUE(log.contains("Answer larger than 16777216 bytes")) << log.text();
    EXPECT_FALSE(exists("BootPromotion_big.png"));
    EXPECT_EQ(zqtest::readFile(folder + "/Promotions.json"), before);
    EXPECT_EQ(shown(), (std::vector<std::string> { show("BootPromotion_s.png", "Go", "Going") }));
}

// A picture declaring more than the boot screen shows (a few bytes declaring 20000x20000) is
// never stored for the screen to decode: the bundle holding one is not switched to, and an app
// banner whose icon is one is not shown.
TEST_F(PlrPromotions, PicturesDeclaringMoreThanTheScreenShowsAreRefused)
{
    const QByteArray huge
        = QByteArray::fromStdString(zqtest::readFile(zqtest::fixturePath("images/declares-20000x20000.jpg")));
    storeBundle("old", "landscape", { "BootPromotion_s.png" });
    std::string before = zqtest::readFile(folder + "/Promotions.json");
    serveImage("/img/1.png", "ONE");
    serveImage("/img/huge.jpg", huge);
    serveImage("/icon/huge", huge);
    // The banner belongs to an app start, so the command line names one; that way a single run
    // covers both the bundle's image and the app's icon.
    setCommandLine({ "--cmd", "launchApp", "--package", "com.game" });
    QJsonObject banner { { "app_name", "The Game" }, { "app_category", "Puzzle" },
        { "developer_name", "Studio" },
        { "app_icon_url", QString::fromStdString(server.url("/icon/huge")) } };
    answer("huge", 0, { { "1", "/img/1.png", "", "", kNone }, { "h", "/img/huge.jpg", "", "", kNone } },
        { { "auto_gen_boot_banner", banner } });
    LogCapture log;
    start();
    // The image and the icon are waited for separately, so the test does not depend on which of
    // them is refused first.
    ASSERT_TRUE(waitUntil([&] {
        return log.contains("BootPromotion_h.jpg refused: it declares 20000x20000");
    })) << log.text();
    ASSERT_TRUE(waitUntil([&] {
        return log.contains("BootPromoApp_com.game refused: it declares 20000x20000");
    })) << log.text();
    waitForCloudWork();
    EXPECT_FALSE(exists("BootPromotion_h.jpg"));
    EXPECT_FALSE(exists("BootPromoApp_com.game"));
    EXPECT_EQ(zqtest::readFile(folder + "/Promotions.json"), before);
    for (const std::string& call : shown())
        EXPECT_EQ(call.find("fSetDefaultAppSpecificBootBanner"), std::string::npos) << call;
}

// BootPromotion_a.png is in both bundles and gets the new content, while BootPromotion_b.png is
// used by the old one alone and is deleted with the switch.
TEST_F(PlrPromotions, SwitchKeepsTheFilesTheNewBundleUses)
{
    storeBundle("old", "landscape", { "BootPromotion_a.png", "BootPromotion_b.png" });
    answer("new", 0, { { "a", "/img/a.png", "", "", kNone } });
    serveImage("/img/a.png", "NEW-A");
    start();
    ASSERT_TRUE(server.waitForRequests("/img/a.png", 1));
    waitForCloudWork();
    EXPECT_EQ(zqtest::readFile(folder + "/BootPromotion_a.png"), "NEW-A");
    EXPECT_FALSE(exists("BootPromotion_b.png"));
    EXPECT_EQ(storedJson()["boot_promotion_obj"].toObject()["boot_promotion_id"].toString(), "new");
    // The images already on screen go on with the new bundle without a second chain.
    EXPECT_EQ(shown().size(), 1u);
}

TEST_F(PlrPromotions, ImageFileNamesStayInTheFolder)
{
    // Slashes and the space in the id become underscores and its dots stay, so ../../x y gives
    // .._.._x_y. The extension comes from the path without its query and in lower case:
    // p.PNG?size=2 gives .png.
    answer("b", 0, { { "../../x y", "/img/p.PNG?size=2", "", "", kNone } });
    serveImage("/img/p.PNG", "P");
    start();
    ASSERT_TRUE(waitShown(1));
    EXPECT_EQ(shown()[0], show("BootPromotion_.._.._x_y.png"));
    EXPECT_EQ(zqtest::readFile(folder + "/BootPromotion_.._.._x_y.png"), "P");

    // The second bundle is asked for and its file is fetched, but .html is no extension an image
    // may have. Nothing is stored under that name and the bundle b stays.
    plrPromotionsReset();
    answer("c", 0, { { "1", "/img/page.html", "", "", kNone } });
    serveImage("/img/page.html", "<html>");
    plrGetPromotionsFromCloudAsync("");
    ASSERT_TRUE(server.waitForRequests("/img/page.html", 1));
    waitForCloudWork();
    EXPECT_FALSE(exists("BootPromotion_1.html"));
    EXPECT_EQ(storedJson()["boot_promotion_obj"].toObject()["boot_promotion_id"].toString(), "b");
}

TEST_F(PlrPromotions, AnswerIsCheckedBeforeAnythingIsDone)
{
    // One answer and what has to follow from it. The rooting value <unset> means that the
    // configuration file must stay as it was, byte for byte.
    struct Case {
        const char* name;
        QByteArray body;
        const char* message;
        const char* rooting; // the stored value afterwards
        bool downloads;
    };
    // Builds an otherwise valid bundle around the given action, so that a row fails for the one
    // thing it changes.
    auto bundle = [&](const char* payload) {
        return QJsonObject { { "boot_promotion_id", "x" }, { "boot_promotion_display_time", 0 },
            { "boot_promotion_images", imagesJson(server, { { "1", "/img/x.png", "", "", payload } }) } };
    };
    auto body = [](QJsonObject object) { return QJsonDocument(object).toJson(); };
    // A valid answer with one more field, holding extra, that costs the parser far more than
    // any answer needs.
    auto beside = [&](const std::string& extra) {
        // The answer is complete apart from the added field, so it is that field that gets it
        // refused.
        return QByteArray::fromStdString(zqtest::withFirstField(
            body({ { "success", true }, { "boot_promotion_obj", bundle(kNone) } }).toStdString(), extra));
    };
    // clang-format off
    const Case cases[] = {
        { "cloud refused", body({ { "success", false }, { "is_root_access_enabled", true } }),
          "plrGetPromotionsFromCloudAsync: Promotions call returned failure", "<unset>", false },
        { "success missing", body({ { "boot_promotion_obj", bundle(kNone) } }), "json value success: Not defined",
          "<unset>", false },
        { "root access of the wrong type",
          body({ { "success", true }, { "is_root_access_enabled", "yes" }, { "boot_promotion_obj", bundle(kNone) } }),
          "json value is_root_access_enabled: Invalid type 3 expected Bool", "<unset>", false },
        { "banner without developer",
          body({ { "success", true },
                 { "auto_gen_boot_banner", QJsonObject{ { "app_name", "A" }, { "app_category", "C" }, { "app_icon_url", "x" } } },
                 { "boot_promotion_obj", bundle(kNone) } }),
          "json value developer_name: Not defined", "0", false },
        { "unknown action kind", body({ { "success", true }, { "boot_promotion_obj", bundle(R"({"click_generic_action": "Launch"})") } }),
          "Invalid PlrAction type Launch", "0", false },
        { "display time as text",
          body({ { "success", true },
                 { "boot_promotion_obj", QJsonObject{ { "boot_promotion_id", "x" }, { "boot_promotion_display_time", "1" },
                                                      { "boot_promotion_images", QJsonArray() } } } }),
          "json value boot_promotion_display_time: Invalid type 3 expected Double", "0", false },
        { "image that is not an object",
          body({ { "success", true },
                 { "boot_promotion_obj", QJsonObject{ { "boot_promotion_id", "x" }, { "boot_promotion_display_time", 1 },
                                                      { "boot_promotion_images", QJsonArray{ 1 } } } } }),
          "boot_promotion_images does not contain object", "0", false },
        { "no images",
          body({ { "success", true }, { "is_root_access_enabled", true },
                 { "boot_promotion_obj", QJsonObject{ { "boot_promotion_id", "x" }, { "boot_promotion_display_time", 1 },
                                                      { "boot_promotion_images", QJsonArray() } } } }),
          "Root Access setting: 1", "1", false },
        { "many arrays beside", beside(zqtest::nestedJsonArrays(20000)), "promotions answer refused unparsed", "<unset>", false },
        { "deep nesting beside", beside(zqtest::deepJsonArrays(64)), "promotions answer refused unparsed", "<unset>", false },
        { "valid", body({ { "success", true }, { "boot_promotion_obj", bundle(kNone) } }), "Root Access setting: 0", "0", true },
    };
    // clang-format on
    serveImage("/img/x.png", "X");
    // The rows show the order of the checks. A failure in success or in the type of
    // is_root_access_enabled leaves the configuration alone; a wrong banner or bundle is found
    // later, when the setting is already saved, so those rows expect 0. A missing key counts as 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plrPromotionsReset();
        // A value set in memory and not saved. Saving the rooting setting must not carry it into
        // the file, yet it must still be there in memory afterwards.
        confSetString("wyr.locale", "staged-by-someone-else");
        std::string conf = zqtest::readFile(dataDir() + "tallowmers.conf");
        // The server's list of requests grows over the rows, so each row compares with the count
        // before it.
        size_t downloads = server.requestsTo("/img/x.png").size();
        server.route("/kv3/promotions", { 200, "OK", {}, c.body });
        LogCapture log;
        plrGetPromotionsFromCloudAsync("");
        // The message shows that the answer has been handled; for the valid row the image request
        // can still come after it, hence the extra wait.
        ASSERT_TRUE(waitUntil([&] { return log.contains(c.message); })) << log.text();
        if (c.downloads)
            EXPECT_TRUE(server.waitForRequests("/img/x.png", downloads + 1));
        waitForCloudWork();
        std::string after = zqtest::readFile(dataDir() + "tallowmers.conf");
        // Looks into the file's text and not at confGetString(), which would also report values
        // that were not saved.
        std::string rooting = after.find("wyr.feature.rooting=\"1\"") != std::string::npos ? "1"
            : after.find("wyr.feature.rooting=\"0\"") != std::string::npos                 ? "0"
                                                                                           : "<unset>";
        if (std::string(c.rooting) != "<unset>")
            EXPECT_EQ(rooting, c.rooting);
        else
            EXPECT_EQ(after, conf);
        // Only the key the answer changed reaches the file.
        EXPECT_EQ(after.find("staged-by-someone-else"), std::string::npos);
        EXPECT_EQ(confGetString("wyr.locale"), "staged-by-someone-else");
        EXPECT_EQ(server.requestsTo("/img/x.png").size() > downloads, c.downloads);
        // Drops the value set for this row. The cloud settings are made again after it, so the
        // next row has them whatever the discard took away.
        confDiscard();
        useCloud(server);
    }
}

TEST_F(PlrPromotions, AppStartShowsTheAppBannerInsteadOfTheStoredBundle)
{
    storeBundle("b1", "landscape", { "BootPromotion_s.png" });
    setCommandLine({ "--cmd", "launchApp", "--package", "com.game" });
    QJsonObject banner { { "app_name", "The Game" }, { "app_category", "Puzzle" },
        { "developer_name", "Studio" },
        { "app_icon_url", QString::fromStdString(server.url("/icon/game")) } };
    // The bundle has no images, so the one call expected below can come from the banner alone.
    answer("b2", 0, {}, { { "auto_gen_boot_banner", banner } });
    serveImage("/icon/game", "ICON");
    start();
    ASSERT_TRUE(waitShown(1));
    // The icon is stored under the package name without an extension. Category and developer
    // arrive as one argument joined by a spaced bar, while the bars without spaces are the
    // recorder's separators.
    EXPECT_EQ(shown()[0],
        "fSetDefaultAppSpecificBootBanner(" + folder + "/BootPromoApp_com.game|The Game|Puzzle | Studio)");
    EXPECT_EQ(zqtest::readFile(folder + "/BootPromoApp_com.game"), "ICON");
    EXPECT_EQ(formValue(server.requestsTo("/kv3/promotions")[0].body, "package"), "com.game");
    waitForCloudWork();
    EXPECT_EQ(shown().size(), 1u);

    // A search start is no app start: the stored bundle shows.
    plrPromotionsReset();
    {
        // Cleared under the lock, so that waitShown(1) counts the calls of the second start alone.
        std::lock_guard lock(mutex);
        calls.clear();
    }
    setCommandLine({ "--cmd", "searchApp", "--package", "com.game" });
    // Called directly and not through plrPromotionsInit(), as the folder is already set from the
    // first start.
    plrPromotionsThread();
    ASSERT_TRUE(waitShown(1));
    EXPECT_EQ(shown()[0], show("BootPromotion_s.png", "Go", "Going"));
}

TEST_F(PlrPromotions, ImagesTakeTurnsUntilReady)
{
    answer("b", 3000,
        { { "1", "/img/1.png", "", "", kNone }, { "2", "/img/2.png", "", "", kNone },
            { "3", "/img/3.png", "", "", kNone } });
    for (const char* path : { "/img/1.png", "/img/2.png", "/img/3.png" })
        serveImage(path, "I");
    start();
    ASSERT_TRUE(waitShown(1));
    for (size_t step = 2; step <= 5; ++step) {
        // 3000 ms are 3000000 us: the step stops 1000 us short, where nothing may have changed,
        // and the next one reaches the due time. advanceClock() returns after the due timers have
        // run, so the size is checked without waiting.
        advanceClock(2999000);
        EXPECT_EQ(shown().size(), step - 1) << "a change came too early";
        advanceClock(1000);
        ASSERT_EQ(shown().size(), step);
    }
    // After the third image the turn goes back to the first: five calls are images 1, 2, 3, 1, 2.
    std::vector<std::string> all = shown();
    EXPECT_EQ(all,
        (std::vector<std::string> { show("BootPromotion_1.png"), show("BootPromotion_2.png"),
            show("BootPromotion_3.png"), show("BootPromotion_1.png"), show("BootPromotion_2.png") }));
    // One change is still scheduled here. It comes due 3000 ms later and must show nothing,
    // because the state is read when the timer runs.
    plrCtx().locked.state = Ready;
    advanceClock(3000000);
    EXPECT_EQ(shown().size(), 5u);
}

// Halves are rounded away from zero: 2499.5 gives 2500 and -1.5 gives -2, while 2499.4 gives 2499.
// The reader also accepts a bundle without images.
TEST_F(PlrPromotions, DisplayTimeIsRoundedAndZeroKeepsTheFirstImage)
{
    // clang-format off
    const std::pair<double, int32_t> cases[] = { { 2499.5, 2500 }, { 2499.4, 2499 }, { 0, 0 }, { -1.5, -2 } };
    for (const auto& [time, rounded] : cases) {
        QJsonObject object{ { "boot_promotion_obj",
                              QJsonObject{ { "boot_promotion_id", "x" }, { "boot_promotion_display_time", time },
                                           { "boot_promotion_images", QJsonArray() } } } };
        auto bundle = plrGetPromotionBundleFromJsonObj(object);
        ASSERT_TRUE(bundle);
        EXPECT_EQ(bundle->displayTime, rounded) << time;
    }
    // clang-format on
    answer("b", 0, { { "1", "/img/1.png", "", "", kNone }, { "2", "/img/2.png", "", "", kNone } });
    serveImage("/img/1.png", "1");
    serveImage("/img/2.png", "2");
    start();
    ASSERT_TRUE(waitShown(1));
    // 60 seconds pass on the fake clock and the second image does not appear.
    advanceClock(60000000);
    EXPECT_EQ(shown().size(), 1u);
}

TEST_F(PlrPromotions, ClickOnAnAppDefersTheLaunchUntilTheBootCompletes)
{
    answer("b", 3000, { { "1", "/img/1.png", "Play", "", kPlay }, { "2", "/img/2.png", "", "", kNone } });
    serveImage("/img/1.png", "1");
    serveImage("/img/2.png", "2");
    start();
    ASSERT_TRUE(waitShown(1));
    gcalltest::FakeGuest guest;
    // The area is posted before the click, so a launch sent too early would complete it and show
    // in the check below.
    size_t area = guest.post();
    plrPromotionsOnButtonClicked();
    // The click's statistics go to the server at once, although the launch itself waits for the
    // boot.
    ASSERT_TRUE(server.waitForRequests("/stats/miscellaneousstats", 1));
    QByteArray stat = server.requestsTo("/stats/miscellaneousstats")[0].body;
    EXPECT_EQ(formValue(stat, "tag"), "BootPromotion");
    EXPECT_EQ(formValue(stat, "arg3"),
        R"({"click_action_packagename":"com.cached","click_generic_action":"InstallPlay"})");
    EXPECT_FALSE(guest.completedYet(area)); // nothing reached the guest yet
    // The images stop changing at once.
    advanceClock(3000000);
    EXPECT_EQ(shown().size(), 1u);
    plrPromotionsOnBootCompleted();
    std::vector<uint8_t> launch = guest.message(area);
    ASSERT_GE(launch.size(), 4u);
    // The opcode's low byte comes first: 241 | 3 << 8 is 1009.
    EXPECT_EQ(launch[0] | launch[1] << 8, 1009); // launch activity
    // Once completed, a late click does nothing.
    plrPromotionsOnBootCompleted();
    // There is nothing to compare here: the repeated completion and the late click simply have to
    // return.
    plrPromotionsOnButtonClicked();
}

TEST_F(PlrPromotions, ClickOnAWebImageOpensTheBrowserAtOnce)
{
    answer("b", 0, { { "1", "/img/1.png", "Open", "", kWeb } });
    serveImage("/img/1.png", "1");
    start();
    ASSERT_TRUE(waitShown(1));
    // The address is opened within this call, so the list is read right after it without a wait.
    plrPromotionsOnButtonClicked();
    {
        std::lock_guard lock(mutex);
        EXPECT_EQ(opened, (std::vector<std::string> { "https://example.com/offer" }));
    }
    waitForCloudWork();
    // Unlike the click on an app, this one sends no statistics, and it leaves nothing for the end
    // of the boot to send to the guest.
    EXPECT_TRUE(server.requestsTo("/stats/miscellaneousstats").empty());
    gcalltest::FakeGuest guest;
    size_t area = guest.post();
    plrPromotionsOnBootCompleted();
    EXPECT_FALSE(guest.completedYet(area));
}

TEST_F(PlrPromotions, BootCompletedWithoutAClickRunsNothing)
{
    answer("b", 0, { { "1", "/img/1.png", "Play", "", kPlayUnknown } });
    serveImage("/img/1.png", "1");
    start();
    ASSERT_TRUE(waitShown(1));
    gcalltest::FakeGuest guest;
    size_t area = guest.post();
    plrPromotionsOnBootCompleted();
    // This click comes after the completion, so it neither reaches the guest nor sends statistics,
    // although the image on screen had an action.
    plrPromotionsOnButtonClicked(); // no action left: harmless
    EXPECT_FALSE(guest.completedYet(area));
    waitForCloudWork();
    EXPECT_TRUE(server.requestsTo("/stats/miscellaneousstats").empty());
}

TEST_F(PlrPromotions, StoredBundleWithUnsafeFileNamesIsRefused)
{
    QDir().mkpath(QString::fromStdString(folder));
    // A path leading out of the folder, an absolute path and an empty name. The rest of the bundle
    // is valid, so the name is what gets it refused.
    for (const char* name : { "../../tallowmers.conf", "/etc/hostname", "" }) {
        QJsonObject image { { "id", "1" }, { "image_url", name }, { "button_text", "" },
            { "promo_button_click_status_text", "" },
            { "extra_payload", QJsonObject { { "click_generic_action", "None" } } } };
        QJsonObject root { { "boot_promotion_obj",
                               QJsonObject { { "boot_promotion_id", "x" },
                                   { "boot_promotion_display_time", 0 },
                                   { "boot_promotion_images", QJsonArray { image } } } },
            { "boot_promotion_orientation", "landscape" } };
        zqtest::writeFile(folder + "/Promotions.json", QJsonDocument(root).toJson().toStdString());
        plrPromotionsInit(instance); // sets the folder; the thread's request is answered 404
        EXPECT_FALSE(plrLoadPromotionBundleFromFile()) << name;
    }
    // Text cut off after its first brace stands for a damaged file, which gives no bundle and one
    // known message.
    zqtest::writeFile(folder + "/Promotions.json", "{");
    LogCapture log;
    EXPECT_FALSE(plrLoadPromotionBundleFromFile());
    EXPECT_TRUE(log.has(XLOG_LEVEL_E, "Could not read data from promotions.json"));
}

// A stored bundle that would load but for a field costing the parser far more than any bundle
// needs is treated as an unreadable one.
TEST_F(PlrPromotions, StoredBundleTooCostlyToParseIsRefused)
{
    plrPromotionsInit(instance); // sets the folder; the thread's request is answered 404
    for (const std::string& extra : { zqtest::nestedJsonArrays(20000), zqtest::deepJsonArrays(64) }) {
        SCOPED_TRACE(extra.substr(0, 8));
        storeBundle("b1", "landscape", { "BootPromotion_s.png" });
        ASSERT_TRUE(plrLoadPromotionBundleFromFile()); // as stored, it loads
        const std::string stored = zqtest::readFile(folder + "/Promotions.json");
        // The same file with one field added: it loaded just before, so a refusal now is down to
        // that field.
        zqtest::writeFile(folder + "/Promotions.json", zqtest::withFirstField(stored, extra));
        LogCapture log;
        EXPECT_FALSE(plrLoadPromotionBundleFromFile());
        EXPECT_TRUE(log.has(XLOG_LEVEL_E, "Could not read data from promotions.json: it ")) << log.text();
    }
}

// What the bundle's writer stores, its reader reads: a file of exactly 16 MiB (a button text the
// answer may hold) is written and read back; one byte more is not written, and the bundle stored
// before stays.
TEST_F(PlrPromotions, TheLargestStoredBundleIsReadBackAndOnePastIsNotWritten)
{
    constexpr size_t kMaxFileBytes = 16 * 1024 * 1024;
    plrPromotionsInit(instance); // sets the folder; the thread's request is answered 404
    // The thread started above may still be busy with its own request, so it is let finish before
    // the test writes the file itself.
    waitForCloudWork();
    auto bundleWith = [](size_t textBytes) {
        PlrBootPromotionBundle bundle;
        bundle.id = "big";
        auto image = std::make_unique<PlrBootPromotionImage>();
        image->id = "1";
        image->image = "BootPromotion_1.png";
        image->buttonText = std::string(textBytes, 'x');
        image->action = std::make_unique<PlrActionNone>();
        bundle.images.push_back(std::move(image));
        return bundle;
    };
    const std::string file = folder + "/Promotions.json";
    // An empty text gives the size of everything else in the file. Each x adds one byte, as it
    // needs no escaping, so a text of 16777216 - overhead bytes makes the file exactly 16777216
    // long, and one more makes it 16777217.
    plrSavePromotionBundleToFile(bundleWith(0));
    const size_t overhead = zqtest::readFile(file).size();

    plrSavePromotionBundleToFile(bundleWith(kMaxFileBytes - overhead));
    EXPECT_EQ(zqtest::readFile(file).size(), kMaxFileBytes);
    std::shared_ptr<PlrBootPromotionBundle> loaded = plrLoadPromotionBundleFromFile();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->images.front()->buttonText.size(), kMaxFileBytes - overhead);

    const std::string before = zqtest::readFile(file);
    LogCapture log;
    plrSavePromotionBundleToFile(bundleWith(kMaxFileBytes - overhead + 1));
    EXPECT_TRUE(log.has(XLOG_LEVEL_E, "Promotions.json not written: it is 16777217 bytes, over 16777216"))
        << log.text();
    // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both texts of 16 MiB when they
    // differ.
    EXPECT_TRUE(zqtest::readFile(file) == before);
}
