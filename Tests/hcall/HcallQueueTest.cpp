// Queued guest calls: answered at once, run later on the one worker, in order, with copies.
#include <gtest/gtest.h>

#include <future>

#include "common/LogCapture.h"
#include "conf/Conf.h"
#include "hcall/Hcall.h"
#include "hcall/HcallHandlers.h"
#include "hcall/HcallTestSupport.h"

using namespace hcalltest;
using zqtest::LogCapture;

namespace {

// Holds the worker until released, so the guest can reuse its request area first.
class WorkerGate {
public:
    WorkerGate()
    {
        auto released = released_.get_future().share();
        hcallQueueTask([released] { released.wait_for(std::chrono::seconds(5)); });
    }
    void release() { released_.set_value(); }

private:
    std::promise<void> released_;
};

// Decodes into one reused request area, as the guest's channel does.
class Channel {
public:
    int32_t call(const std::vector<uint8_t>& request)
    {
        std::fill(area_.begin(), area_.end(), 0xEE);
        std::copy(request.begin(), request.end(), area_.begin());
        uint32_t responseLength = 0;
        if (hcallOnChannelRequest(1, area_.data(), 0, response_.data(), &responseLength) != 0)
            return -1;
        return readI32(response_, 0);
    }
    void scribble() { std::fill(area_.begin(), area_.end(), 0xEE); }

private:
    std::vector<uint8_t> area_ = std::vector<uint8_t>(HCALL_REQUEST_SIZE);
    std::vector<uint8_t> response_ = std::vector<uint8_t>(HCALL_RESPONSE_SIZE);
};

} // namespace

TEST(HcallQueue, CallsRunInOrderWithTheirOwnCopiesAfterBeingAnswered)
{
    ConfScope conf;
    startService();
    Channel channel;
    WorkerGate gate;
    // Both answered 0 while the worker is still held.
    EXPECT_EQ(channel.call(Request(HCALL_OP_SET_GOOGLE_AD_ID).str("ad-1").bytes()), 0);
    EXPECT_EQ(channel.call(Request(HCALL_OP_SET_GOOGLE_AD_ID).str("ad-2").bytes()), 0);
    channel.scribble();
    EXPECT_EQ(confGetInstanceString("android_google_ad_id"), "");
    gate.release();
    ASSERT_TRUE(drainWorker());
    EXPECT_EQ(confGetInstanceString("android_google_ad_id"), "ad-2");
    EXPECT_NE(zqtest::readFile(conf.path()).find("wyr.instance.Pie64.android_google_ad_id=\"ad-2\""),
              std::string::npos);
}

TEST(HcallQueue, OnlyWebUrlsAreOpened)
{
    startService();
    struct Case {
        const char* url;
        bool opened;
    };
    const Case cases[] = {
        {"https://example.com/page?a=1", true},
        {"HTTP://Example.com", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com/x", false},
        {"tallowmersgp://install?data=x", false},
        {"/usr/bin/xterm", false},
        {"http://", false},
        {"", false},
    };
    Channel channel;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        LogCapture log;
        EXPECT_EQ(channel.call(Request(HCALL_OP_OPEN_URL).str(c.url).bytes()), 0);
        ASSERT_TRUE(drainWorker());
        EXPECT_EQ(log.count("refusing url"), c.opened ? 0 : 1);
    }
}
