// Guest calls end to end through the guest simulator: the guest calls, the host answers and sends.
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <memory>
#include <regex>

#include "GuestSim.h"
#include "common/HangBound.h"
#include "common/LogCapture.h"
#include "gcall/Gcall.h"
#include "hcall/Hcall.h"
#include "hcall/HcallTestSupport.h"
#include "vmsg/SimMachine.h"
#include "vmsg/Vmsg.h"

using namespace hcalltest;
using namespace std::chrono_literals;
using zqtest::LogCapture;

namespace
{

// A guest booted with the guest-call clients against the real "hcal" and "gcal" services.
class HcallSimTest : public ::testing::Test
{
protected:
    // Builds the guest, attaches the host's services to its device and only then boots it. Boot
    // itself makes guest calls, so both services must be in place before start.
    void SetUp() override
    {
        GuestSimOptions options;
        options.defaultPlugins = false;
        options.controlPath.clear();
        // Read while the machine is being built, so a derived fixture has to set sharedFolder_
        // before it calls this method.
        options.sharedFolder = sharedFolder_;
        machine_ = std::make_unique<SimVmsgMachine>(std::move(options));
        guestSimAddCallPlugins(machine_->sim);
        VmsgDevice& device = *machine_->vmsg;
        vmsgSetMachine(device, machine_.get());
        hcallServiceStart(device);
        gcallInit(device);
        vmsgInitRegisteredServices(device);
        machine_->start();
        // The test bodies start after boot, so the log already holds the calls made during it, and
        // a count in a test includes them.
        ASSERT_TRUE(machine_->sim.waitForStage(GuestSimStage::Booted, zqtest::hangBound()));
    }
    void TearDown() override
    {
        // The text after << is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(machine_->sim.violations().empty()) << machine_->sim.violations().front();
        // The guest goes first, so that it cannot queue more calls once the worker has been
        // drained.
        machine_.reset();
        // The front end's reactions read the configuration: none may still run at exit.
        EXPECT_TRUE(drainWorker());
    }
    // Runs one simulator command. The "hcall" form takes its arguments as a JSON array, while
    // "hcall-raw" takes the request's bytes in hex.
    GuestSimReply guest(const std::string& command) { return machine_->sim.runCommand(command); }

    std::string sharedFolder_; // none unless a test shares one
    // Members are destroyed in reverse order, so the configuration and the log outlast the machine
    // even if it was not reset before.
    ConfScope conf_;
    LogCapture log_;
    std::unique_ptr<SimVmsgMachine> machine_;
};

} // namespace

TEST_F(HcallSimTest, BootAsksForPropertiesAndShowsTheLauncher)
{
    EXPECT_EQ(log_.count("hcallGetPropsClbk : len = 4096"), 1);
    EXPECT_EQ(log_.count("hcallGetProps returning (0)"), 1);
    EXPECT_EQ(log_.count("hcallOnActivityDisplayedClbk : package = com.tallowmers.launcher"), 1);
}

TEST_F(HcallSimTest, GuestCallsAreAnswered)
{
    setLaunchAllowed(false);
    GuestSimReply refused = guest("hcall isAppLaunchAllowed [\"com.game\"]");
    // Restored before the ASSERT, which would leave the test early on a failure.
    setLaunchAllowed(true);
    ASSERT_TRUE(refused.ok) << refused.text;
    // A refusal to launch is still a successful call: status 0 with a result of 0.
    EXPECT_EQ(refused.text, R"({"status":0,"result":0,"texts":[],"numbers":[]})");

    // 64 bytes are too few for the properties, which shows as result 27 while the call itself
    // succeeds.
    GuestSimReply props = guest("hcall getProps [64, 64, 4]");
    ASSERT_TRUE(props.ok) << props.text;
    EXPECT_NE(props.text.find(R"("result":27)"), std::string::npos) << props.text;

    GuestSimReply cursor = guest("hcall onCursorLocationChanged [3, 4]");
    ASSERT_TRUE(cursor.ok) << cursor.text;
    EXPECT_EQ(log_.count("hcallOnCursorLocationChangedClbk : x = 3, y = 4"), 1);
}

TEST_F(HcallSimTest, HostileRequestsFailAndTheServiceGoesOn)
{
    // Each group is a little-endian word, with the opcode first and the reserved word second:
    // 27000000 is 39, past the last opcode. The second request has FFFFFFFF where its first
    // argument begins. The third asks for an out area of 0x4000 = 16384 bytes, the whole response,
    // so its 4-byte length area no longer fits.
    EXPECT_EQ(guest("hcall-raw 27000000 00000000").text, "status 2");
    EXPECT_EQ(guest("hcall-raw 03000000 00000000 FFFFFFFF").text, "status 2");
    EXPECT_EQ(guest("hcall-raw 01000000 00000000 00400000 10000000 04000000").text, "status 2");
    EXPECT_EQ(log_.count("invalid opcode: 39"), 1);
    EXPECT_EQ(log_.count("out area of 4 bytes runs past the response area"), 1);
    GuestSimReply after = guest("hcall onOrientationChanged [1]");
    EXPECT_TRUE(after.ok) << after.text;
}

TEST_F(HcallSimTest, HostMessagesReachTheGuestOneAfterAnother)
{
    EXPECT_EQ(gcallLaunchActivityRpc("com.a", ".M"), 0);
    EXPECT_EQ(gcallSetVolumeRpc(true, 7), 0);
    EXPECT_EQ(gcallTakeScreenshotRpc(), 0);
    EXPECT_EQ(gcallSetClipboardTextRpc(std::string(4000, 'c')), 0);
    // Waits until the guest has received all four messages, so the list read next is complete.
    ASSERT_TRUE(guest("gcall-wait 4 " + std::to_string(zqtest::hangBound().count())).ok);
    GuestSimReply got = guest("gcalls");
    ASSERT_TRUE(got.ok);
    // Compared only up to the clipboard call, whose long text is checked by its length. A message
    // is 8 bytes of header plus its arguments, and a string takes 4 bytes of count, its characters
    // and a NUL: 8 + (4 + 6) + (4 + 3) = 25 for the launch, and 8 + 4 + 4001 = 4013 for the
    // clipboard.
    EXPECT_EQ(got.text.substr(0, got.text.find("{\"op\":1013")),
        R"([{"op":1009,"name":"launchActivity","length":25,"args":["com.a",".M"]},)"
        R"({"op":1018,"name":"setVolume","length":16,"args":[true,7]},)"
        R"({"op":1008,"name":"takeScreenshot","length":8,"args":[]},)");
    EXPECT_NE(got.text.find(R"({"op":1013,"name":"setClipboardText","length":4013,)"), std::string::npos);
}

// A guest with a shared folder answers the host's screenshot request as an Android guest does:
// a PNG of its display in the shared folder, reported by name with call 11.
class HcallSimScreenshotTest : public HcallSimTest
{
protected:
    void SetUp() override
    {
        // Must be set before the base SetUp, which hands it to the guest.
        sharedFolder_ = folder_.path() + "/SharedFolder";
        HcallSimTest::SetUp();
    }
    zqtest::TempDir folder_;
};

TEST_F(HcallSimScreenshotTest, TheGuestSavesItsDisplayInTheSharedFolderAndReportsIt)
{
    EXPECT_EQ(gcallTakeScreenshotRpc(), 0);
    // The guest saves and reports after the host's call has returned, so the test waits for the
    // log line.
    ASSERT_TRUE(log_.waitFor("hcallOnScreenshotSavedClbk")) << log_.text();
    std::smatch name;
    // A named copy, because the match holds iterators into the searched string and is still used
    // further down.
    const std::string text = log_.text();
    ASSERT_TRUE(std::regex_search(text, name,
        std::regex("filename = /mnt/shared/SharedFolder/(Screenshot_[0-9]{8}-[0-9]{6}-[0-9]{3}\\.png)")))
        << text;
    // The guest reports its own path; the captured file name is looked up in the host's folder
    // instead.
    const QImage picture(QString::fromStdString(sharedFolder_ + "/" + name[1].str()));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(1280, 720));
    // The colour bars, left to right.
    const QColor bars[]
        = { Qt::white, Qt::yellow, Qt::cyan, Qt::green, Qt::magenta, Qt::red, Qt::blue, Qt::black };
    // Eight bars across 1280 pixels are 160 wide each, and + 80 hits the middle of one: bar 3 is
    // read at x = 560.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(picture.pixelColor(i * 160 + 80, 360), bars[i]) << i;
}

TEST_F(HcallSimTest, WithoutASharedFolderTheScreenshotIsNotReported)
{
    EXPECT_EQ(gcallTakeScreenshotRpc(), 0);
    // Waiting for the failure line first makes the next check meaningful, since the guest has
    // dealt with the request by then.
    ASSERT_TRUE(log_.waitFor("the screenshot could not be saved in the shared folder")) << log_.text();
    EXPECT_FALSE(log_.contains("hcallOnScreenshotSavedClbk"));
}

TEST_F(HcallSimTest, AShortRequestIsNotAnsweredFromTheLastRequestsBytes)
{
    // Leaves a valid argument of 1 at offset 8 for the next, shorter request to be tested against.
    EXPECT_EQ(guest("hcall-raw 07000000 00000000 01000000").text, "status 0");
    // The same call without its argument: the argument of the call before must not stand in.
    EXPECT_EQ(guest("hcall-raw 07000000 00000000").text, "status 2");
    EXPECT_EQ(log_.count("argument at offset 8 runs past the request area"), 1);
}
