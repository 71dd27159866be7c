// Queued guest calls: answered at once, run later on the one worker, in order, with copies;
// saves coalesced, the queue bounded, and the worker drained when the service stops.
#include <gtest/gtest.h>

#include <QUrl>

#include <filesystem>
#include <future>
#include <mutex>

#include "common/HangBound.h"
#include "common/LogCapture.h"
#include "common/WorkerGate.h"
#include "common/disk/FullDisk.h"
#include "conf/Conf.h"
#include "hcall/Hcall.h"
#include "hcall/HcallHandlers.h"
#include "hcall/HcallOpenUrl.h"
#include "hcall/HcallTestSupport.h"
#include "vmsg/Vmsg.h"

using namespace hcalltest;
using zqtest::LogCapture;

namespace
{

// Holds the guest-call worker, so the guest can reuse its request area first.
class WorkerGate : public zqtest::WorkerGate
{
public:
    WorkerGate()
        : zqtest::WorkerGate(hcallQueueTask)
    {
    }
};

// Decodes into one reused request area, as the guest's channel does.
class Channel
{
public:
    int32_t call(const std::vector<uint8_t>& request)
    {
        std::fill(area_.begin(), area_.end(), 0xEE);
        std::copy(request.begin(), request.end(), area_.begin());
        uint32_t responseLength = 0;
        if (hcallOnChannelRequest(
                1, area_.data(), uint32_t(request.size()), response_.data(), &responseLength)
            != 0)
            return -1;
        return readI32(response_, 0);
    }
    void scribble() { std::fill(area_.begin(), area_.end(), 0xEE); }

private:
    std::vector<uint8_t> area_ = std::vector<uint8_t>(HCALL_REQUEST_SIZE);
    std::vector<uint8_t> response_ = std::vector<uint8_t>(HCALL_RESPONSE_SIZE);
};

std::vector<uint8_t> adId(const std::string& id)
{
    return Request(HCALL_OP_SET_GOOGLE_AD_ID).str(id).bytes();
}

} // namespace

TEST(HcallQueue, CallsRunInOrderWithTheirOwnCopiesAfterBeingAnswered)
{
    ConfScope conf;
    startService();
    Channel channel;
    WorkerGate gate;
    // Both answered 0 while the worker is still held.
    EXPECT_EQ(channel.call(adId("ad-1")), 0);
    EXPECT_EQ(channel.call(adId("ad-2")), 0);
    channel.scribble();
    EXPECT_EQ(confGetInstanceString("android_google_ad_id"), "");
    gate.release();
    ASSERT_TRUE(drainWorker());
    EXPECT_EQ(confGetInstanceString("android_google_ad_id"), "ad-2");
    EXPECT_NE(zqtest::readFile(conf.path()).find("wyr.instance.Pie64.android_google_ad_id=\"ad-2\""),
        std::string::npos);
}

TEST(HcallQueue, RepeatedSavesShareOneTaskAndTheQueueIsBounded)
{
    ConfScope conf;
    startService();
    Channel channel;
    LogCapture log;
    {
        WorkerGate gate;
        for (int i = 0; i < 2000; ++i)
            ASSERT_EQ(channel.call(adId("ad-" + std::to_string(i))), 0);
        // The gate and one save are queued: everything else still fits, then the queue is full.
        for (size_t i = 2; i < HCALL_QUEUE_MAX; ++i)
            ASSERT_TRUE(hcallQueueTask([] {})) << i;
        EXPECT_FALSE(hcallQueueTask([] {}));
        // Guest calls beyond the bound are still answered; their work is dropped, logged once.
        EXPECT_EQ(channel.call(Request(HCALL_OP_ON_ORIENTATION_CHANGED).i32(1).bytes()), 0);
        EXPECT_EQ(log.count("wait for the worker; dropping this one"), 1);
    }
    ASSERT_TRUE(drainWorker());
    EXPECT_EQ(confGetInstanceString("android_google_ad_id"), "ad-1999");
    EXPECT_NE(zqtest::readFile(conf.path()).find("android_google_ad_id=\"ad-1999\""), std::string::npos);
}

TEST(HcallQueue, AStopRunsWhatIsQueuedAndRefusesLaterWork)
{
    ConfScope conf;
    startService();
    Channel channel;
    LogCapture log;
    std::vector<int> ran;
    std::mutex ranMutex;
    std::future<void> stopped;
    {
        WorkerGate gate;
        for (int i = 0; i < 3; ++i)
            hcallQueueTask([&, i] {
                std::lock_guard<std::mutex> lock(ranMutex);
                ran.push_back(i);
            });
        ASSERT_EQ(channel.call(adId("ad-last")), 0);
        stopped = std::async(std::launch::async, [] { hcallServiceStop(); });
    }
    ASSERT_EQ(stopped.wait_for(zqtest::hangBound()), std::future_status::ready);
    EXPECT_EQ(ran, (std::vector<int> { 0, 1, 2 }));
    EXPECT_NE(zqtest::readFile(conf.path()).find("android_google_ad_id=\"ad-last\""), std::string::npos);

    // The guest is still answered, its work is not run.
    EXPECT_EQ(channel.call(Request(HCALL_OP_ON_ORIENTATION_CHANGED).i32(1).bytes()), 0);
    EXPECT_FALSE(hcallQueueTask([] {}));
    EXPECT_EQ(log.count("the guest-call service is stopped"), 1);

    // Started again for the tests that follow (a new device, as in a new VM).
    hcallServiceStart(*vmsgNewDevice());
    EXPECT_TRUE(drainWorker());
}

TEST(HcallQueue, ASettingTheGuestWasToldIsStoredSurvivesAFailedCommitAndADiscard)
{
    ConfScope conf;
    // The commit fails: the file's folder is a full disk of its own, with the file on it.
    zqtest::FullDisk disk(256 * 1024, std::filesystem::path(conf.path()).parent_path().string(),
        zqtest::FullDisk::Existing::keep);
    ZQ_NEED_FULL_DISK(disk);
    ASSERT_TRUE(disk.fill());
    startService();
    Channel channel;
    ASSERT_EQ(channel.call(adId("ad-kept")), 0);
    ASSERT_TRUE(drainWorker());
    EXPECT_EQ(zqtest::readFile(conf.path()).find("ad-kept"), std::string::npos);
    // A close by the instance manager drops what settings pages staged; not this.
    confDiscard();
    EXPECT_EQ(confGetInstanceString("android_google_ad_id"), "ad-kept");

    // The orderly stop writes it once the cause is gone.
    disk.free();
    hcallServiceStop();
    EXPECT_NE(zqtest::readFile(conf.path()).find("wyr.instance.Pie64.android_google_ad_id=\"ad-kept\""),
        std::string::npos);
    hcallServiceStart(*vmsgNewDevice());
}

TEST(HcallQueue, OnlyWebUrlsReachTheDesktop)
{
    startService();
    std::mutex openedMutex;
    std::vector<std::string> opened;
    hcallSetUrlOpener([&](const QUrl& url) {
        std::lock_guard<std::mutex> lock(openedMutex);
        opened.push_back(url.toString(QUrl::FullyEncoded).toStdString());
        return true;
    });
    struct Case {
        const char* url;
        const char* opened; // null: refused
    };
    const Case cases[] = {
        { "https://example.com/page?a=1", "https://example.com/page?a=1" },
        { "HTTP://Example.com", "http://example.com" },
        { "http://example.com/a b", "http://example.com/a%20b" },
        { "file:///etc/passwd", nullptr },
        { "javascript:alert(1)", nullptr },
        { "ftp://example.com/x", nullptr },
        { "tallowmersgp://install?data=x", nullptr },
        { "/usr/bin/xterm", nullptr },
        { "http://", nullptr },
        { "", nullptr },
    };
    Channel channel;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        opened.clear();
        EXPECT_EQ(channel.call(Request(HCALL_OP_OPEN_URL).str(c.url).bytes()), 0);
        ASSERT_TRUE(drainWorker());
        std::lock_guard<std::mutex> lock(openedMutex);
        if (c.opened)
            EXPECT_EQ(opened, std::vector<std::string> { c.opened });
        else
            EXPECT_TRUE(opened.empty());
    }
    hcallSetUrlOpener({});
}
