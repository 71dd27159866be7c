// The bytes of every host-to-guest message, and the sizes at and past the 4096-byte limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>

#include "common/TestUtil.h"
#include "gcall/Gcall.h"
#include "gcall/GcallTestSupport.h"
#include "xpl/Xerr.h"

using namespace gcalltest;

namespace
{

// The keys are matched as plain text against the part of a fixture line up to its closing
// parenthesis, so spacing, quotes and argument values must agree exactly in both places. The map
// is built on the first call and shared by later ones.
const std::map<std::string, std::function<int()>>& encoders()
{
    // clang-format off
    static const std::map<std::string, std::function<int()>> all = {
        {"setDeviceProfile(\"p1\", \"ca\")", [] { return gcallSetDeviceProfileRpc("p1", "ca"); }},
        {"setLocale(\"en\")", [] { return gcallSetLocaleRpc("en"); }},
        {"rootDevice(true)", [] { return gcallRootDeviceRpc(true); }},
        {"enableInputDebugging(true, false)", [] { return gcallEnableInputDebuggingRpc(true, false); }},
        {"setPreferredOrientation(1)", [] { return gcallSetPreferredOrientationRpc(1); }},
        {"setMaxFps(-1)", [] { return gcallSetMaxFpsRpc(-1); }},
        {"installApk(\"a.apk\")", [] { return gcallInstallApkRpc("a.apk"); }},
        {"uninstallApp(\"com.x\")", [] { return gcallUninstallAppRpc("com.x"); }},
        {"takeScreenshot()", [] { return gcallTakeScreenshotRpc(); }},
        {"launchActivity(\"com.a\", \".M\")", [] { return gcallLaunchActivityRpc("com.a", ".M"); }},
        {"launchUrl(\"\")", [] { return gcallLaunchUrlRpc(""); }},
        {"importFiles(\"d\")", [] { return gcallImportFilesRpc("d"); }},
        {"enableAdb(false)", [] { return gcallEnableAdbRpc(false); }},
        {"setClipboardText(\"hi\")", [] { return gcallSetClipboardTextRpc("hi"); }},
        {"clearAppData(\"a,b\")", [] { return gcallClearAppDataRpc("a,b"); }},
        {"launchAppStore(\"gp\", \"x\")", [] { return gcallLaunchAppStoreRpc("gp", "x"); }},
        {"sendAccelerometerData(1, -2, 3)", [] { return gcallSendAccelerometerDataRpc(1, -2, 3); }},
        {"synchronizeTime()", [] { return gcallSynchronizeTimeRpc(); }},
        {"setVolume(true, 7)", [] { return gcallSetVolumeRpc(true, 7); }},
        {"launchAppStoreSearch(\"gp\", \"q r\")", [] { return gcallLaunchAppStoreSearchRpc("gp", "q r"); }},
    };
    // clang-format on
    return all;
}

} // namespace

// Works in both directions: a fixture line without an encoder fails at the lookup, and an encoder
// without a fixture line leaves the final count short.
TEST(GcallEncode, EveryMessageMatchesItsFixture)
{
    std::istringstream lines(zqtest::readFile(zqtest::fixturePath("gcall/messages.hex")));
    std::string line;
    size_t seen = 0;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        // Splitting at "):" instead of the first colon leaves a colon inside an argument alone.
        // For "setMaxFps(-1):" the match is at 12, so the key is the first 13 characters and the
        // hex starts at 14.
        size_t colon = line.find("):");
        ASSERT_NE(colon, std::string::npos) << line;
        std::string call = line.substr(0, colon + 1);
        SCOPED_TRACE(call);
        auto encoder = encoders().find(call);
        // Has to be an ASSERT: it leaves the test before the end iterator would be dereferenced
        // below.
        ASSERT_NE(encoder, encoders().end());
        // A request carries one message, so each line gets a new guest with a request of its own.
        FakeGuest guest;
        size_t area = guest.post();
        encoder->second();
        EXPECT_EQ(guest.message(area), fromHex(line.substr(colon + 2)));
        // Nothing is written past the message.
        const std::vector<uint8_t>& bytes = guest.area(area);
        // Bytes of the area that no message has touched read 0xEE.
        EXPECT_TRUE(std::all_of(
            bytes.begin() + guest.message(area).size(), bytes.end(), [](uint8_t b) { return b == 0xEE; }));
        ++seen;
    }
    EXPECT_EQ(seen, encoders().size());
}

// A one-string message takes 8 + (4 + L + 1) = L + 13 bytes: 4000 characters give 4013, 4083 give
// exactly 4096, and 4084 give 4097, which is refused.
TEST(GcallEncode, MessagesUpToTheLimitAreSentLargerOnesRefused)
{
    struct Case {
        const char* name;
        std::function<int()> send;
        uint32_t length; // 0: refused
        // XERR_FBIG stands for a message over the limit, XERR_INVAL for a text with a NUL inside.
        // That text is built with an explicit length of 5, since it would otherwise end after
        // "en".
        int err;
    };
    // Captured by reference in the first case, so it has to outlive the table.
    const std::string text4000(4000, 'c');
    // clang-format off
    const Case cases[] = {
        {"clipboard cut to 4000 bytes", [&] { return gcallSetClipboardTextRpc(text4000); }, 4013, 0},
        {"longest one-string message", [] { return gcallLaunchUrlRpc(std::string(4083, 'u')); }, 4096, 0},
        {"one byte past it", [] { return gcallLaunchUrlRpc(std::string(4084, 'u')); }, 0, XERR_FBIG},
        // Two strings: 8 + (4 + L1 + 1) + (4 + L2 + 1) = L1 + L2 + 18.
        {"longest two-string message",
         [] { return gcallLaunchActivityRpc(std::string(4000, 'p'), std::string(78, 'a')); }, 4096, 0},
        {"two strings one byte past it",
         [] { return gcallLaunchActivityRpc(std::string(4000, 'p'), std::string(79, 'a')); }, 0, XERR_FBIG},
        {"package list from a command line", [] { return gcallClearAppDataRpc(std::string(100000, 'x')); }, 0,
         XERR_FBIG},
        {"text holding a NUL", [] { return gcallSetLocaleRpc(std::string("en\0xx", 5)); }, 0, XERR_INVAL},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeGuest guest;
        size_t area = guest.post();
        int err = c.send();
        if (c.length == 0) {
            EXPECT_EQ(err, c.err);
            const std::vector<uint8_t>& bytes = guest.area(area);
            // A refusal must come before the first byte is written, not partway through the
            // message.
            EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](uint8_t b) { return b == 0xEE; }));
            // The buffer stays with the guest's request for the next message.
            gcallTakeScreenshotRpc();
            // No second request is posted: had the refusal used up the first one, this message
            // would have nowhere to go. Without arguments it is just the 8 bytes every message
            // starts with.
            EXPECT_EQ(guest.message(area).size(), 8u);
        } else {
            // Only the size is compared here; the byte layout is covered by the fixture test.
            EXPECT_EQ(guest.message(area).size(), c.length);
        }
    }
}
