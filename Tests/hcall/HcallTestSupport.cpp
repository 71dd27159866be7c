// Test support of the guest-call service, and the sink the guest's calls reach.
#include "hcall/HcallTestSupport.h"
#include "common/HangBound.h"

#include <gtest/gtest.h>

#include <cstring>
#include <future>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>

#include "conf/Conf.h"
#include "hcall/Hcall.h"
#include "hcall/HcallHandlers.h"
#include "vmsg/Vmsg.h"

namespace hcalltest
{

Request::Request(int32_t op, uint32_t reserved)
{
    i32(op);
    u32(reserved);
}

Request& Request::u32(uint32_t value)
{
    uint8_t raw[4];
    memcpy(raw, &value, 4);
    bytes_.insert(bytes_.end(), raw, raw + 4);
    return *this;
}

Request& Request::i32(int32_t value)
{
    return u32(static_cast<uint32_t>(value));
}

Request& Request::flag(uint8_t firstByte)
{
    return raw({ firstByte, 0, 0, 0 });
}

Request& Request::str(const std::string& text)
{
    u32(static_cast<uint32_t>(text.size() + 1));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    bytes_.push_back(0);
    return *this;
}

Request& Request::out(uint32_t size)
{
    return u32(size);
}

Request& Request::raw(const std::vector<uint8_t>& bytes)
{
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

std::vector<uint8_t> fromHex(const std::string& text)
{
    std::vector<uint8_t> bytes;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string word;
        while (words >> word)
            bytes.push_back(static_cast<uint8_t>(std::stoul(word, nullptr, 16)));
    }
    return bytes;
}

int32_t readI32(const std::vector<uint8_t>& bytes, size_t at)
{
    int32_t value;
    memcpy(&value, bytes.data() + at, 4);
    return value;
}

ConfScope::ConfScope()
    : path_(dir_.file("tallowmers.conf"))
{
    zqtest::writeFile(path_, "wyr.instance.Pie64.dpi=\"320\"\nwyr.locale=\"de-DE\"\n");
    EXPECT_EQ(confInit(path_, false), 0);
    EXPECT_EQ(confSetCurrentInstance("Pie64"), 0);
}

namespace
{
std::mutex gLaunchMutex;
bool gLaunchAllowed = true;
std::string gLaunchPackage;
} // namespace

void setLaunchAllowed(bool allowed)
{
    std::lock_guard<std::mutex> lock(gLaunchMutex);
    gLaunchAllowed = allowed;
}

std::string lastLaunchPackage()
{
    std::lock_guard<std::mutex> lock(gLaunchMutex);
    return gLaunchPackage;
}

namespace
{

// The player's answers the decoder's tests look at: the configured properties and the
// launch check; every other reaction does nothing.
class SinkEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        HcallSink sink;
        sink.getProps = [](char* data, int32_t len, int32_t& length) {
            int needed = 0;
            int err = confGetInstanceAllConfigs(data, len, &needed);
            length = needed;
            return err;
        };
        sink.isAppLaunchAllowed = [](const std::string& package) {
            std::lock_guard<std::mutex> lock(gLaunchMutex);
            gLaunchPackage = package;
            return gLaunchAllowed;
        };
        hcallSetSink(std::move(sink));
    }
};

[[maybe_unused]] ::testing::Environment* const gSinkEnvironment
    = ::testing::AddGlobalTestEnvironment(new SinkEnvironment);

} // namespace

void startService()
{
    static std::once_flag started;
    // The worker is what these tests need: the device "hcal" registers on is thrown away, as
    // they hand their requests to the service themselves.
    std::call_once(started, [] { hcallServiceStart(*vmsgNewDevice()); });
}

bool drainWorker()
{
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> drained = done->get_future();
    // A full queue takes the marker once the worker has caught up a little.
    auto until = std::chrono::steady_clock::now() + zqtest::hangBound();
    while (!hcallQueueTask([done] { done->set_value(); })) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        // A full queue refuses the marker until its worker took one; nothing signals that.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return drained.wait_for(zqtest::hangBound()) == std::future_status::ready;
}

} // namespace hcalltest
