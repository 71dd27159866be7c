// Decoding well-formed guest calls: where arguments are read and where answers are written.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "common/LogCapture.h"
#include "hcall/Hcall.h"
#include "hcall/HcallTestSupport.h"

using namespace hcalltest;
using zqtest::LogCapture;

namespace
{

// Feeds hand-built requests to hcallDecode and checks the response bytes and log lines that come
// back. decode fills the response with kFill beforehand, so untouchedFrom can show that nothing
// was written behind the answer. The expected offsets follow one layout: the out areas come first
// in the response, in argument order, and the result follows them, as an i32 or as a single byte
// for the launch check. The last test goes through hcallOnChannelRequest instead, with full-size
// areas and a separate request length.
constexpr uint8_t kFill = 0xAA;

// response is the whole buffer after the call, fill bytes included, so a test can check both what
// was written and what was left alone.
struct Decoded {
    bool ok;
    std::vector<uint8_t> response;
};

// Request and response live in buffers of exactly their size, so any access past them trips
// the address sanitizer.
Decoded decode(const std::vector<uint8_t>& request, uint32_t responseLen = HCALL_RESPONSE_SIZE)
{
    std::vector<uint8_t> req(request);
    std::vector<uint8_t> resp(responseLen, kFill);
    bool ok = hcallDecode(req.data(), static_cast<uint32_t>(req.size()), resp.data(), responseLen);
    return { ok, resp };
}

// Also true when from is at or past the end. A written byte that happens to equal kFill cannot be
// told from an untouched one.
bool untouchedFrom(const std::vector<uint8_t>& response, size_t from)
{
    for (size_t i = from; i < response.size(); ++i) {
        if (response[i] != kFill)
            return false;
    }
    return true;
}

} // namespace

TEST(HcallDecode, WorkedActivityDisplayedRequest)
{
    std::vector<uint8_t> fixture
        = fromHex(zqtest::readFile(zqtest::fixturePath("hcall/activity-displayed-com.a-.M.hex")));
    // Ties the Request builder to a stored byte image, so the tests that build their requests with
    // it rest on a checked encoding.
    ASSERT_EQ(fixture, Request(HCALL_OP_ON_ACTIVITY_DISPLAYED).str("com.a").str(".M").bytes());

    LogCapture log;
    Decoded d = decode(fixture);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(readI32(d.response, 0), 0);
    // The i32 result takes bytes 0 to 3, so the fill must start at 4.
    EXPECT_TRUE(untouchedFrom(d.response, 4));
    EXPECT_EQ(log.count("hcallOnActivityDisplayedClbk : package = com.a activity = .M"), 1);
    EXPECT_EQ(log.count("hcallOnActivityDisplayed returning (0)"), 1);
}

TEST(HcallDecode, ResultFollowsTheOutAreasOrStandsAtZero)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> request;
        // The sum of the request's out areas: 8 + 40 = 48 for the time call, and 0 for calls that
        // have none.
        size_t resultAt;
    };
    // clang-format off
    const Case cases[] = {
        {"no arguments", Request(HCALL_OP_START_IMPORT_FILES).bytes(), 0},
        {"no arguments, answered on the worker", Request(HCALL_OP_LAUNCH_QYV).bytes(), 0},
        {"two scalars", Request(HCALL_OP_ON_CURSOR_LOCATION_CHANGED).i32(10).i32(-20).bytes(), 0},
        {"reserved bytes ignored", Request(HCALL_OP_ON_ORIENTATION_CHANGED, 0xDEADBEEF).i32(1).bytes(), 0},
        {"only logged", Request(HCALL_OP_ON_UNINSTALL_APP_COMPLETED).i32(3).bytes(), 0},
        {"string then scalar", Request(HCALL_OP_GOOGLE_ACCOUNT_LIST_UPDATED).str("a@b.c").i32(1).bytes(), 0},
        {"time and zone areas", Request(HCALL_OP_GET_TIME_INFO).out(8).out(40).i32(40).bytes(), 48},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Decoded d = decode(c.request);
        ASSERT_TRUE(d.ok);
        EXPECT_EQ(readI32(d.response, c.resultAt), 0);
        // The result is four bytes wide, so for the time call everything from 52 on must still be
        // fill.
        EXPECT_TRUE(untouchedFrom(d.response, c.resultAt + 4));
    }
}

TEST(HcallDecode, LaunchCheckAnswersOneByte)
{
    for (bool allowed : { true, false }) {
        setLaunchAllowed(allowed);
        Decoded d = decode(Request(HCALL_OP_IS_APP_LAUNCH_ALLOWED).str("com.game").bytes());
        ASSERT_TRUE(d.ok);
        EXPECT_EQ(d.response[0], allowed ? 1 : 0);
        // The answer is one byte and not an i32, so the fill starts at 1 here.
        EXPECT_TRUE(untouchedFrom(d.response, 1));
        EXPECT_EQ(lastLaunchPackage(), "com.game");
    }
    // Put back to allowed, since the last round of the loop leaves it refused for whatever runs
    // next.
    setLaunchAllowed(true);
}

TEST(HcallDecode, StringsAreReadAtTheOffsetsTheirCountsGive)
{
    LogCapture log;
    // An empty string is its NUL alone; the next argument starts 5 bytes after its count.
    ASSERT_TRUE(decode(Request(HCALL_OP_ON_ACTIVITY_DISPLAYED).str("").str(".Main").bytes()).ok);
    // The two spaces are the one after the equals sign and the one before "activity", with the
    // empty package name between them.
    EXPECT_EQ(log.count("package =  activity = .Main"), 1);

    // Any non-zero first byte of a bool slot is true.
    Request install(HCALL_OP_ON_APP_INSTALLED);
    install.str("com.p").str(".A").str("Label").i32(42).str("1.2").str("icon.png").str("store").flag(7);
    ASSERT_TRUE(decode(install.bytes()).ok);
    EXPECT_EQ(
        log.count("package = com.p activity = .A, appLabel = Label, versionCode = 42, versionName = 1.2, "
                  "iconFileName = icon.png, source = store, isUpdate = 1"),
        1);

    // A count may hold text after the first NUL: the string ends at that NUL.
    ASSERT_TRUE(
        decode(Request(HCALL_OP_ON_LOCALE_CHANGED).u32(6).raw({ 'd', 'e', 0, 'x', 'y', 0 }).bytes()).ok);
    EXPECT_EQ(log.count("locale = de"), 1);
}

TEST(HcallDecode, PropertiesAnswerWithTextLengthAndResult)
{
    ConfScope conf;
    Decoded d = decode(Request(HCALL_OP_GET_PROPS).out(4096).i32(4096).out(4).bytes());
    ASSERT_TRUE(d.ok);
    // The text area takes 4096 bytes and the length area 4, which puts the length at 4096, the
    // result at 4100 and the first untouched byte at 4104.
    EXPECT_EQ(readI32(d.response, 4100), 0);
    std::string text(reinterpret_cast<const char*>(d.response.data()));
    // The reported length counts the closing NUL, hence the + 1.
    EXPECT_EQ(readI32(d.response, 4096), static_cast<int32_t>(text.size() + 1));
    EXPECT_NE(text.find("wyr.dpi=320\n"), std::string::npos);
    EXPECT_NE(text.find("wyr.instance=Pie64\n"), std::string::npos);
    EXPECT_TRUE(untouchedFrom(d.response, 4104));
}

TEST(HcallDecode, GuestSizesAreCappedByTheirOutAreas)
{
    ConfScope conf;
    LogCapture log;
    // len claims far more room than the 16-byte area: answered as a 16-byte buffer (27).
    Decoded props = decode(Request(HCALL_OP_GET_PROPS).out(16).i32(100000).out(4).bytes(), 16 + 4 + 4);
    ASSERT_TRUE(props.ok);
    EXPECT_EQ(readI32(props.response, 20), 27);
    // The length lies behind the 16-byte text area and the result behind that, at 20. The length
    // is written even though the text does not fit, and it exceeds the area's size. Four fill
    // bytes would read as a negative number, so this check also proves the write.
    EXPECT_GT(readI32(props.response, 16), 16);
    EXPECT_TRUE(std::all_of(
        props.response.begin(), props.response.begin() + 16, [](uint8_t b) { return b == kFill; }));
    EXPECT_EQ(log.count("hcallGetPropsClbk : len = 16"), 1);

    // A negative length is taken as 0 instead of turning into a huge unsigned size, and gets the
    // same answer as a buffer that is too small.
    Decoded negative = decode(Request(HCALL_OP_GET_PROPS).out(16).i32(-5).out(4).bytes(), 16 + 4 + 4);
    ASSERT_TRUE(negative.ok);
    EXPECT_EQ(readI32(negative.response, 20), 27);
    EXPECT_EQ(log.count("hcallGetPropsClbk : len = 0"), 1);

    // Taken before the call, so it is the lower limit for the time the guest is told; the upper
    // limit is one minute later.
    int64_t before = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now().time_since_epoch())
                         .count();
    Decoded time = decode(Request(HCALL_OP_GET_TIME_INFO).out(8).out(32).i32(5000).bytes(), 8 + 32 + 4);
    ASSERT_TRUE(time.ok);
    EXPECT_EQ(log.count("hcallGetTimeInfoClbk : tzlen = 32"), 1);
    int64_t msecs;
    // Copied out because a byte buffer cannot portably be read through an int64_t pointer.
    memcpy(&msecs, time.response.data(), 8);
    EXPECT_GE(msecs, before);
    EXPECT_LT(msecs, before + 60000);
    // The out areas take 8 + 32 bytes, so the result is at 40. The claimed 5000 bytes of zone text
    // were cut to the area's 32.
    EXPECT_EQ(readI32(time.response, 40), 0);
}

TEST(HcallDecode, ChannelCallbackDecodesOnlyTheBytesTheGuestWroteThisTime)
{
    std::vector<uint8_t> request(HCALL_REQUEST_SIZE, 0);
    // An earlier, longer request still lies in the area behind the one written now.
    std::vector<uint8_t> earlier = Request(HCALL_OP_ON_ACTIVITY_DISPLAYED).str("com.old").str(".Old").bytes();
    std::copy(earlier.begin(), earlier.end(), request.begin());
    std::vector<uint8_t> now = Request(HCALL_OP_ON_SET_LOCALE_COMPLETED).i32(0).bytes();
    // The new request is 12 bytes long, the earlier one 29, so bytes 12 to 28 still hold old text.
    std::copy(now.begin(), now.end(), request.begin());
    // A length of 8 covers the header alone. The argument's four bytes do lie in the area right
    // behind it, but the length decides what may be read, so the call is refused.
    const struct {
        const char* name;
        uint32_t length;
        int32_t status;
        // clang-format off
    } cases[] = {
        {"the request as written", uint32_t(now.size()), 0},
        {"cut before its argument", 8, 2},
        {"longer than the area", 0xFFFFFFFF, 2},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> response(HCALL_RESPONSE_SIZE, kFill);
        uint32_t responseLength = 999;
        EXPECT_EQ(
            hcallOnChannelRequest(1, request.data(), c.length, response.data(), &responseLength), c.status);
        EXPECT_EQ(responseLength, 999u); // the guest's word, left alone
        // The handler's result is 0, so the first byte changes from fill to 0 on success and stays
        // fill on refusal.
        EXPECT_EQ(response[0], c.status == 0 ? 0 : kFill);
    }
}
