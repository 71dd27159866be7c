// A hostile guest: every request that does not fit its areas is refused with its log line.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/LogCapture.h"
#include "hcall/Hcall.h"
#include "hcall/HcallTestSupport.h"

using namespace hcalltest;
using zqtest::LogCapture;

namespace
{

// Sends requests that each break a bound and checks that hcallDecode refuses them: it returns
// false, logs the matching line once, runs no handler and leaves the response as it was. The table
// goes through the header, the opcode range, the reading of scalars and strings, and the room for
// out areas and results. The second test sends full-length requests through hcallOnChannelRequest,
// which answers a refusal with status 2.
constexpr uint8_t kFill = 0xAA;

// Gives the characters without a NUL, so each case decides for itself whether one follows.
std::vector<uint8_t> text(const std::string& s)
{
    return { s.begin(), s.end() };
}

// Holds the call's first seven arguments and leaves out the eighth, so the decoder fails only
// after reading several good strings.
Request appInstalledWithoutItsBool()
{
    Request r(HCALL_OP_ON_APP_INSTALLED);
    r.str("com.p").str(".A").str("L").i32(1).str("1").str("i.png").str("store");
    return r;
}

} // namespace

TEST(HcallHostile, BadRequestsAreRefusedWithoutTouchingTheResponse)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> request;
        // The size the decoder is told, which is one less than the buffer really has.
        uint32_t responseLen;
        // A part of the expected line; a case may leave out the offset, as the one with the
        // missing bool does.
        const char* logged;
    };
    // The area is 16384 bytes, and the cases sit at its edge. An out area of kArea fits exactly,
    // so the 4-byte one after it is refused; 8 and kArea - 8 also fit, but leave no byte for the
    // result. The sizes near 4 GiB would wrap in 32-bit sums: 0xFFFFFFF8 + 8 gives 0, and a string
    // of 0xFFFFFFFF bytes starting at offset 12 would seem to end at 11, inside the request.
    const uint32_t kArea = HCALL_RESPONSE_SIZE;
    // clang-format off
    const Case cases[] = {
        {"shorter than the header", {0x0A, 0, 0, 0}, kArea, "hcallDecode: invalid bufferLen: 4"},
        {"opcode 0", Request(0).bytes(), kArea, "hcallDecode: invalid opcode: 0"},
        {"opcode 39", Request(39).bytes(), kArea, "hcallDecode: invalid opcode: 39"},
        {"opcode -1", Request(-1).bytes(), kArea, "hcallDecode: invalid opcode: -1"},
        {"scalar missing", Request(HCALL_OP_ON_ORIENTATION_CHANGED).bytes(), kArea,
         "argument at offset 8 runs past the request area"},
        {"scalar cut short", Request(HCALL_OP_ON_ORIENTATION_CHANGED).raw({1, 0}).bytes(), kArea,
         "argument at offset 8 runs past the request area"},
        {"second scalar missing", Request(HCALL_OP_ON_CURSOR_LOCATION_CHANGED).i32(1).bytes(), kArea,
         "argument at offset 12 runs past the request area"},
        {"string count missing", Request(HCALL_OP_INIT_IME_STATUS).bytes(), kArea,
         "argument at offset 8 runs past the request area"},
        {"string past the request", Request(HCALL_OP_INIT_IME_STATUS).u32(100).raw(text("abc")).raw({0}).bytes(),
         kArea, "string of 100 bytes runs past the request area"},
        {"string count near 4 GiB", Request(HCALL_OP_INIT_IME_STATUS).u32(0xFFFFFFFF).raw({0}).bytes(), kArea,
         "string of 4294967295 bytes runs past the request area"},
        {"string without NUL", Request(HCALL_OP_INIT_IME_STATUS).u32(3).raw(text("abc")).bytes(), kArea,
         "string of 3 bytes holds no NUL"},
        {"string count 0", Request(HCALL_OP_INIT_IME_STATUS).u32(0).bytes(), kArea, "string of 0 bytes holds no NUL"},
        {"second string past the request",
         Request(HCALL_OP_ON_ACTIVITY_DISPLAYED).str("com.a").u32(50).raw(text(".M")).raw({0}).bytes(), kArea,
         "string of 50 bytes runs past the request area"},
        {"last bool slot missing", appInstalledWithoutItsBool().bytes(), kArea, "runs past the request area"},
        {"props area past the response", Request(HCALL_OP_GET_PROPS).out(kArea + 1).i32(16).out(4).bytes(), kArea,
         "out area of 16385 bytes runs past the response area"},
        {"length area past the response", Request(HCALL_OP_GET_PROPS).out(kArea).i32(16).out(4).bytes(), kArea,
         "out area of 4 bytes runs past the response area"},
        {"out area near 4 GiB", Request(HCALL_OP_GET_TIME_INFO).out(0xFFFFFFF8).out(8).i32(8).bytes(), kArea,
         "out area of 4294967288 bytes runs past the response area"},
        {"no room for the result", Request(HCALL_OP_GET_TIME_INFO).out(8).out(kArea - 8).i32(1).bytes(), kArea,
         "no room for the result after 16384 bytes of out areas"},
        {"no room for the launch answer", Request(HCALL_OP_IS_APP_LAUNCH_ALLOWED).str("p").bytes(), 0,
         "no room for the result after 0 bytes of out areas"},
        {"length area smaller than an i32", Request(HCALL_OP_GET_PROPS).out(16).i32(16).out(2).bytes(), kArea,
         "length area smaller than an i32"},
        {"time area smaller than an i64", Request(HCALL_OP_GET_TIME_INFO).out(4).out(16).i32(16).bytes(), kArea,
         "time area smaller than an i64"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        // Buffers of exactly the guest's sizes: a read or write past them trips the sanitizer.
        std::vector<uint8_t> request(c.request);
        // The extra byte gives a response length of 0 something real to point at, and the check
        // for untouched fill below covers it too.
        std::vector<uint8_t> response(c.responseLen + 1, kFill);
        EXPECT_FALSE(hcallDecode(
            request.data(), static_cast<uint32_t>(request.size()), response.data(), c.responseLen));
        EXPECT_EQ(log.count(c.logged), 1);
        // The handlers' own log lines carry "Clbk" in their names, so finding none shows that the
        // refusal came before any handler was called.
        EXPECT_EQ(log.count("Clbk"), 0) << "a handler ran";
        EXPECT_TRUE(std::all_of(response.begin(), response.end(), [](uint8_t b) { return b == kFill; }));
    }
}

TEST(HcallHostile, ChannelCallbackAnswersFailedForARefusedRequest)
{
    std::vector<uint8_t> request(HCALL_REQUEST_SIZE, 0xFF), response(HCALL_RESPONSE_SIZE, kFill);
    uint32_t responseLength = 0;
    // A whole area of 0xFF: opcode -1.
    EXPECT_EQ(
        hcallOnChannelRequest(2, request.data(), HCALL_REQUEST_SIZE, response.data(), &responseLength), 2);
    // A string count that fills the area exactly but holds no NUL.
    std::vector<uint8_t> bytes = Request(HCALL_OP_INIT_IME_STATUS).u32(HCALL_REQUEST_SIZE - 12).bytes();
    // Replaces only the first 12 bytes, 8 of header and 4 of count. The rest stays 0xFF, so the
    // string reaches exactly to the last byte of the area without a NUL in it.
    std::copy(bytes.begin(), bytes.end(), request.begin());
    EXPECT_EQ(
        hcallOnChannelRequest(2, request.data(), HCALL_REQUEST_SIZE, response.data(), &responseLength), 2);
    EXPECT_TRUE(std::all_of(response.begin(), response.end(), [](uint8_t b) { return b == kFill; }));
}
