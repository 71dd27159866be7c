// Decoding of the player requests: values reach their handlers, malformed packets never do.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <thread>

#include "common/HangBound.h"
#include "common/LogCapture.h"
#include "conf/Conf.h"
#include "csm/CsmInternal.h"
#include "gcall/Gcall.h"
#include "gcall/GcallTestSupport.h"
#include "ipc/IpcClient.h"
#include "ipc/IpcPacket.h"
#include "ipc/IpcServer.h"
#include "ipc/IpcTestServer.h"
#include "plr/client/PlrEnc.h"
#include "plr/client/PlrOps.h"
#include "plr/core/PlrContext.h"
#include "plr/main/PlrDec.h"

using ipctest::unhex;
using zqtest::LogCapture;

namespace
{

// Copies by length, because packets contain NUL bytes that would end a C string early. The copy
// owns its bytes, so a temporary builder may be passed in.
std::string bytesOf(const IpcPacketBuilder& packet)
{
    return std::string(packet.data(), size_t(packet.size()));
}

// Records what the decoder hands to the handlers instead of acting on it.
struct Recorder {
    // Static, because the dispatch hook is a plain function with no object to write to. The values
    // therefore outlive a test, and SetUp has to reset them.
    static inline std::vector<std::string> calls;
    static inline uint64_t reply = 0;

    // "2012: 522 12.5 50 -120": the opcode, then each value (strings quoted).
    static uint64_t dispatch(uint32_t opcode, const IpcArgs& args)
    {
        std::string call = std::to_string(opcode) + ":";
        for (unsigned n = 0; n < args.count; ++n) {
            const IpcArg& a = args.v[n];
            char value[64];
            // An argument's kind is told from its content: a string pointer first, then a non-zero
            // double, otherwise the integer, which also shows a bool as 1 or 0. So 50.0 prints as
            // "50" and -120 as "-120". A double of 0.0 would print the integer field instead, so
            // the cases use non-zero doubles.
            if (a.str)
                call += " '" + std::string(a.str) + "'";
            else {
                if (a.f64 != 0.0)
                    std::snprintf(value, sizeof value, " %g", a.f64);
                else
                    std::snprintf(value, sizeof value, " %d", a.i32);
                call += value;
            }
        }
        calls.push_back(call);
        return reply;
    }
};

class PlrDecRecorded : public testing::Test
{
protected:
    void SetUp() override
    {
        Recorder::calls.clear();
        Recorder::reply = 0;
        // The hook is global. The old one is kept for TearDown, so that the tests outside this
        // fixture reach the real handlers again.
        previous = plrSetRequestDispatch(Recorder::dispatch);
    }
    void TearDown() override { plrSetRequestDispatch(previous); }

    bool decode(const std::string& packet, std::string* reply = nullptr)
    {
        // The reply string's current size is the room offered to the decoder, so callers size it
        // beforehand. Without a reply the decoder gets a null pointer and length 0.
        return plrDecode(nullptr, packet.data(), uint32_t(packet.size()), reply ? reply->data() : nullptr,
            reply ? uint32_t(reply->size()) : 0);
    }

    PlrRequestDispatch previous = nullptr;
};

struct DecodeCase {
    IpcPacketBuilder packet;
    const char* call;
};

// Covers 2000 to 2021 except 2001, which needs room for a reply and has its own test below. A new
// request needs a line here, with the expected text in the form that Recorder writes.
TEST_F(PlrDecRecorded, EveryRequestReachesItsHandlerWithItsValues)
{
    // clang-format off
    const DecodeCase cases[] = {
        { ipcBuildPacket(2000, 0, true), "2000: 1" },
        { ipcBuildPacket(2002, 0, false), "2002: 0" },
        { ipcBuildPacket(2003, 0, true), "2003: 1" },
        { ipcBuildPacket(2004, 0, 1, -2, 1280, 720), "2004: 1 -2 1280 720" },
        { ipcBuildPacket(2005, 0, "store", "com.a"), "2005: 'store' 'com.a'" },
        { ipcBuildPacket(2006, 0, "store", "chess"), "2006: 'store' 'chess'" },
        { ipcBuildPacket(2007, 0, "com.a"), "2007: 'com.a'" },
        { ipcBuildPacket(2008, 0, "a"), "2008: 'a'" },
        { ipcBuildPacket(2009, 0, "com.b"), "2009: 'com.b'" },
        { ipcBuildPacket(2010, 0, "/tmp/x.apk"), "2010: '/tmp/x.apk'" },
        { ipcBuildPacket(2011, 0, 65, true), "2011: 65 1" },
        { ipcBuildPacket(2012, 0, 522, 12.5, 50.0, -120), "2012: 522 12.5 50 -120" },
        { ipcBuildPacket(2013, 0, "text"), "2013: 'text'" },
        { ipcBuildPacket(2014, 0, 3), "2014: 3" },
        { ipcBuildPacket(2015, 0, "Pie64", "Pie64_1 Pie64_2"), "2015: 'Pie64' 'Pie64_1 Pie64_2'" },
        { ipcBuildPacket(2016, 0, "Pie64"), "2016: 'Pie64'" },
        { ipcBuildPacket(2017, 0), "2017:" },
        { ipcBuildPacket(2018, 0), "2018:" },
        { ipcBuildPacket(2019, 0), "2019:" },
        { ipcBuildPacket(2020, 0, true, 7, 15), "2020: 1 7 15" },
        { ipcBuildPacket(2021, 0, "de-DE"), "2021: 'de-DE'" },
    };
    // clang-format on
    for (const DecodeCase& c : cases) {
        // Cleared for each packet, so that the size check proves one call per request and not a
        // sum over several.
        Recorder::calls.clear();
        EXPECT_TRUE(decode(bytesOf(c.packet))) << c.call;
        // Has to be an ASSERT: with no call recorded, the next line would read past the end of the
        // vector.
        ASSERT_EQ(Recorder::calls.size(), 1u) << c.call;
        EXPECT_EQ(Recorder::calls[0], c.call);
    }
}

TEST_F(PlrDecRecorded, BringToFrontWritesTheHandleIntoTheReply)
{
    // Every byte differs, so a swapped or shifted byte would show. The lowest byte, 01, is
    // expected first in the reply.
    Recorder::reply = 0x0807060504030201ull;
    const struct {
        uint32_t outLen;
        const char* reply;
        bool handled;
        // clang-format off
    } cases[] = {
        { 8, "01 02 03 04 05 06 07 08", true },
        { 12, "01 02 03 04 05 06 07 08 00 00 00 00", true }, // the rest stays as given
        { 4, "00 00 00 00", false }, // too small: not handled, not written
    };
    // clang-format on
    for (const auto& c : cases) {
        Recorder::calls.clear();
        std::string packet = bytesOf(ipcBuildPacket(2001, c.outLen));
        // Filled with zeros up front, so bytes the decoder leaves alone show as 00 in the
        // comparison.
        std::string reply(c.outLen, '\0');
        // True even for the reply of 4 bytes: the return value says that the opcode is known, not
        // that a handler ran. The call count below tells those two apart.
        EXPECT_TRUE(decode(packet, &reply));
        EXPECT_EQ(ipctest::hex(reply), c.reply) << c.outLen;
        EXPECT_EQ(Recorder::calls.size(), c.handled ? 1u : 0u) << c.outLen;
    }
}

struct MalformedCase {
    const char* what;
    std::string packet;
    // What the decoder returns: true when the opcode belongs to a player request, even if its
    // arguments are broken; false when the packet is too short for a header or the opcode is not
    // its own.
    bool recognised;
};

TEST_F(PlrDecRecorded, MalformedRequestsNeverReachAHandler)
{
    // The opcode is stored low byte first, so D7 07 is 0x07D7, or 2007. The zeros fill up the
    // 12-byte header, after which the arguments start.
    const char* header2007 = "D7 07 00 00 00 00 00 00 00 00 00 00 ";
    // DC 07 is 2012, whose first argument is an integer and whose second is a double. The case
    // built on it gives 0A 02 00 00, which is 522, and then only six of the double's eight bytes.
    const char* header2012 = "DC 07 00 00 00 00 00 00 00 00 00 00 ";
    // clang-format off
    const MalformedCase cases[] = {
        { "shorter than 8 bytes", unhex("D7 07 00 00 16 00 00"), false },
        { "opcode below the range", bytesOf(ipcBuildPacket(1999, 0, "x")), false },
        { "opcode above the range", bytesOf(ipcBuildPacket(2022, 0, "x")), false },
        { "sibling state is not a player request", bytesOf(ipcBuildPacket(4000, 0, "a", 2, "Stopped")),
            false },
        { "string argument missing", unhex(header2007), true },
        { "string count past the packet", unhex(std::string(header2007) + "10 00 00 00 61 00"), true },
        { "string without its NUL", unhex(std::string(header2007) + "02 00 00 00 61 62"), true },
        { "string count 0", unhex(std::string(header2007) + "00 00 00 00"), true },
        { "second string missing", bytesOf(ipcBuildPacket(2005, 0, "store")), true },
        { "f64 cut short", unhex(std::string(header2012) + "0A 02 00 00 00 00 00 00 00 00"), true },
        { "i32 cut short", unhex("D4 07 00 00 00 00 00 00 00 00 00 00 01 00 00 00 02 00"), true },
        { "bool missing", unhex("D0 07 00 00 0C 00 00 00 00 00 00 00"), true },
    };
    // clang-format on
    for (const MalformedCase& c : cases) {
        // A string is a 4-byte count that includes the NUL, then the bytes. Count 16 with two
        // bytes left runs past the packet, count 2 with "ab" has no NUL at its end, and count 0
        // has no room for one. In each case the handler must stay uncalled, even if earlier
        // arguments were good: "store" alone does not start request 2005.
        Recorder::calls.clear();
        EXPECT_EQ(decode(c.packet), c.recognised) << c.what;
        EXPECT_TRUE(Recorder::calls.empty()) << c.what;
    }
}

TEST_F(PlrDecRecorded, DecodeAllFallsBackToTheSiblingDecoderThenRefuses)
{
    LogCapture log;
    // 9999 belongs to neither decoder, so both pass and the combined one logs the refusal.
    std::string unknown = bytesOf(ipcBuildPacket(9999, 0));
    EXPECT_FALSE(plrDecodeAll(nullptr, unknown.data(), uint32_t(unknown.size()), nullptr, 0));
    EXPECT_TRUE(log.contains("plrDecodeAll: invalid opcode : 9999")) << log.text();

    std::string tiny = unhex("D7 07");
    EXPECT_FALSE(plrDecodeAll(nullptr, tiny.data(), uint32_t(tiny.size()), nullptr, 0));

    // The counterpart to the two refusals: a proper request still gets through. The count of 1
    // also shows that neither refused packet reached the dispatch hook.
    std::string request = bytesOf(ipcBuildPacket(2014, 0, 4));
    EXPECT_TRUE(plrDecodeAll(nullptr, request.data(), uint32_t(request.size()), nullptr, 0));
    EXPECT_EQ(Recorder::calls.size(), 1u);

    // A sibling's state message goes to its own decoder only: no decoder calls it invalid.
    log.clear();
    std::string stateOf;
    // The handler writes to a local of this test, so it is taken out again below before that local
    // goes away.
    csmSetMessageHandler([&](const std::string& instance, int32_t state, const std::string& extraData) {
        stateOf = instance + " " + std::to_string(state) + " " + extraData;
    });
    std::string state = bytesOf(ipcBuildPacket(4000, 0, "Other", 2, "Stopped"));
    EXPECT_TRUE(plrDecodeAll(nullptr, state.data(), uint32_t(state.size()), nullptr, 0));
    csmSetMessageHandler(nullptr);
    EXPECT_EQ(stateOf, "Other 2 Stopped");
    EXPECT_FALSE(log.contains("invalid opcode")) << log.text();
    // Still the one call from request 2014: the sibling's message did not reach the player's
    // dispatch hook.
    EXPECT_EQ(Recorder::calls.size(), 1u);
}

// The real handlers: what each one logs, whole, proves which values it was given.
TEST(PlrDecHandlers, HandlersLogTheirDecodedValues)
{
    // The sync requests check their names against the configured instances (none here).
    ASSERT_EQ(confInit("", false), 0);
    // The expected lines fix the number format too: 12.5 is logged with six decimals as 12.500000.
    // For request 2013 the text stays out of the log and only its length shows, so "hello" becomes
    // *** (5 bytes).
    const struct {
        IpcPacketBuilder packet;
        const char* line;
        // clang-format off
    } cases[] = {
        { ipcBuildPacket(2001, 8), "plrBringToFrontClbk called" },
        { ipcBuildPacket(2002, 0, true), "plrEnableEcoModeClbk: enable = 1" },
        { ipcBuildPacket(2003, 0, false), "plrMuteMediaClbk: mute = 0" },
        { ipcBuildPacket(2011, 0, 65, true), "plrMnsSyncKeyEventClbk: key = 65, down = 1" },
        { ipcBuildPacket(2012, 0, 513, 12.5, 50.0, -120),
            "plrMnsSyncMouseEventClbk: event = 513, x = 12.500000, y = 50.000000, delta = -120" },
        { ipcBuildPacket(2013, 0, "hello"), "plrMnsSyncImeEventClbk: msg = *** (5 bytes)" },
        { ipcBuildPacket(2014, 0, 2), "plrMnsSyncUiEventClbk: event = 2" },
        { ipcBuildPacket(2015, 0, "A", "B C"), "plrMnsSyncStartClbk called" },
        { ipcBuildPacket(2016, 0, "A"), "plrMnsSyncStopClbk called" },
        { ipcBuildPacket(2018, 0), "plrMnsOnAnyMacroChangedClbk" },
        { ipcBuildPacket(2019, 0), "plrMnsSyncPauseResumeClbk" },
        { ipcBuildPacket(2020, 0, true, 7, 15),
            "plrMnsSyncUiVolumeEventClbk: mute = 1, level = 7, maxLevel = 15" },
    };
    // clang-format on
    for (const auto& c : cases) {
        // A fresh capture for each case, so that a line logged by an earlier request cannot
        // satisfy a later one.
        LogCapture log;
        std::string packet = bytesOf(c.packet);
        // The packet's header says how much reply it wants: 8 bytes for request 2001, none for the
        // others, which then pass a null pointer.
        std::string reply(ipcReadHeader(packet.data()).outLen, '\0');
        EXPECT_TRUE(plrDecode(nullptr, packet.data(), uint32_t(packet.size()),
            reply.empty() ? nullptr : reply.data(), uint32_t(reply.size())));
        // The whole line: a handler's name followed by anything else is another log line.
        const std::vector<LogCapture::Record> records = log.records();
        EXPECT_TRUE(
            std::ranges::any_of(records, [&](const LogCapture::Record& r) { return r.text == c.line; }))
            << c.line << "\n"
            << log.text();
    }
}

TEST(PlrDecHandlers, ResizeIsIgnoredWhileHidden)
{
    PlrMainContext& ctx = plrCtx();
    // Set directly on the shared context, as no window has to be hidden for this; the flag alone
    // makes the handler skip the resize.
    ctx.shared.hidden = true;
    LogCapture log;
    std::string packet = bytesOf(ipcBuildPacket(2004, 0, 0, 0, 800, 600));
    EXPECT_TRUE(plrDecode(nullptr, packet.data(), uint32_t(packet.size()), nullptr, 0));
    // Put back at once, because the context outlives the test and the shutdown test below counts
    // on a player that is not hidden.
    ctx.shared.hidden = false;
    // The values are logged before the hidden check, so even an ignored request shows what it
    // asked for.
    EXPECT_TRUE(log.contains("plrResizeWindowClbk: x = 0, y = 0, width = 800, height = 600")) << log.text();
    EXPECT_TRUE(log.contains("Ignore plrResizeWindowClbk function call  as Player is hidden or stopping"))
        << log.text();
}

TEST(PlrDecHandlers, ShutdownRequestTakesTheStopPath)
{
    // The state is shared by the whole process, so the test first makes sure that no earlier one
    // left the player stopping.
    ASSERT_EQ(plrGetState(), Initializing);
    // The join inside makes the handler finish before the caller reads the state, and keeps the
    // packet alive for as long as the thread uses it.
    auto decodeOnServerThread = [](bool onlyIfHidden) {
        std::string packet = bytesOf(ipcBuildPacket(2000, 0, onlyIfHidden));
        // Off the GUI thread, as on the server: the window part of the stop is only queued.
        std::thread([&] { plrDecode(nullptr, packet.data(), uint32_t(packet.size()), nullptr, 0); }).join();
    };
    decodeOnServerThread(true); // not hidden: keeps running
    EXPECT_EQ(plrGetState(), Initializing);
    decodeOnServerThread(false);
    EXPECT_EQ(plrGetState(), Stopping);
    // Brings the shared state back, so that later tests do not run their requests against a
    // stopping player.
    plrSetState(Initializing);
}

// Each request that reaches the guest sends its message (opcode 0: none, for the reason logged).
TEST(PlrDecHandlers, GuestRequestsSendTheirMessageOrLogWhyNot)
{
    gcalltest::FakeGuest guest;
    const struct {
        IpcPacketBuilder packet;
        uint32_t opcode;
        // The first line comes from the request handler, the second from the work it causes: the
        // guest call with its final arguments, or the reason why none was made. For
        // com.android.vending the second line shows the activity that was looked up from the
        // package name.
        const char* lines[2];
        // clang-format off
    } cases[] = {
        { ipcBuildPacket(2005, 0, "store", "com.a"), GCALL_OP_LAUNCH_APP_STORE,
            { "plrLaunchAppStoreClbk: package = com.a, store = store", "gcallLaunchAppStoreRpc(store, com.a)" } },
        { ipcBuildPacket(2006, 0, "store", "chess"), GCALL_OP_LAUNCH_APP_STORE_SEARCH,
            { "plrLaunchAppStoreSearchClbk: store = store, query = chess",
                "gcallLaunchAppStoreSearchRpc(store, chess)" } },
        { ipcBuildPacket(2007, 0, "com.android.vending"), GCALL_OP_LAUNCH_ACTIVITY,
            { "plrLaunchAppClbk: package = com.android.vending",
                "gcallLaunchActivityRpc(com.android.vending, com.android.vending.AssetBrowserActivity)" } },
        { ipcBuildPacket(2007, 0, "com.not.cached"), 0,
            { "plrLaunchAppClbk: package = com.not.cached",
                "Launchable Activity not found for package com.not.cached in appc" } },
        { ipcBuildPacket(2008, 0, "https://a.example"), GCALL_OP_LAUNCH_URL,
            { "plrLaunchUrlClbk: url = https://a.example", "gcallLaunchUrlRpc(https://a.example)" } },
        // Text that cannot fit a host-to-guest message is refused before anything is written.
        { ipcBuildPacket(2008, 0, std::string(5000, 'u')), 0, { "plrLaunchUrlClbk: url = uuu", "err 27" } },
        { ipcBuildPacket(2009, 0, "com.b"), GCALL_OP_UNINSTALL_APP,
            { "plrUninstallAppClbk: package = com.b", "gcallUninstallAppRpc(com.b)" } },
    };
    // clang-format on
    for (const auto& c : cases) {
        LogCapture log;
        std::optional<size_t> area;
        // The area is posted before the request is decoded, so that the message has somewhere to
        // go. Cases with opcode 0 post none, since nothing would fill it.
        if (c.opcode != 0)
            area = guest.post();
        std::string packet = bytesOf(c.packet);
        EXPECT_TRUE(plrDecode(nullptr, packet.data(), uint32_t(packet.size()), nullptr, 0));
        // The message went to the gcall worker: wait for what it did with it.
        auto sent = std::make_shared<std::promise<void>>();
        // The marker queues behind the request's own work, so once it has run, that work is done
        // and its log lines are there. The promise is shared with the task, so it stays valid even
        // if the wait below times out and the test returns first. The comma makes the task return
        // 0 after set_value, which itself returns nothing.
        ASSERT_TRUE(gcallPost("marker", [sent] { return sent->set_value(), 0; }));
        ASSERT_EQ(sent->get_future().wait_for(zqtest::hangBound()), std::future_status::ready);
        for (const char* line : c.lines)
            EXPECT_TRUE(log.contains(line)) << line << "\n" << log.text();
        if (area) {
            // Stops the test if the guest got nothing, before the message is read from an area
            // that was never filled.
            ASSERT_TRUE(guest.completed(*area)) << c.lines[0];
            std::vector<uint8_t> message = guest.message(*area);
            ASSERT_GE(message.size(), 8u);
            // Joins the two lowest bytes, low byte first: 5 and 1 would give 5 + 256 = 261. The
            // size check above covers both reads.
            EXPECT_EQ(uint32_t(message[0] | message[1] << 8), c.opcode) << c.lines[0];
        }
    }
}

TEST(PlrDecHandlers, LocaleIsStagedAndUnsafeTextRefused)
{
    ASSERT_EQ(confInit("", false), 0);
    std::string good = bytesOf(ipcBuildPacket(2021, 0, "de-DE"));
    EXPECT_TRUE(plrDecode(nullptr, good.data(), uint32_t(good.size()), nullptr, 0));
    // The new value can be read back straight away, with no save in between.
    EXPECT_EQ(confGetString("wyr.locale"), "de-DE");

    LogCapture log;
    // The text after the newline has the form of a setting of its own, which must not get in by
    // way of a locale.
    std::string bad = bytesOf(ipcBuildPacket(2021, 0, "fr\nwyr.instance.x.y=1"));
    // Still true, because the packet itself is well formed; the refusal comes from the handler and
    // shows only in the log and in the unchanged value.
    EXPECT_TRUE(plrDecode(nullptr, bad.data(), uint32_t(bad.size()), nullptr, 0));
    EXPECT_EQ(confGetString("wyr.locale"), "de-DE");
    EXPECT_TRUE(log.contains("plrLocaleChangedClbk: locale refused, err = 22")) << log.text();
    // Throws the staged locale away, so that it does not reach later tests.
    confDiscard();
}

// Sender, transport, decoder and handler together, as between two players.
TEST(PlrDecServer, RequestsSentToTheServerReachTheirHandlers)
{
    LogCapture log;
    // A name of its own keeps this server apart from others that may be running at the same time.
    std::string name = ipctest::uniqueName("plrserver");
    IpcServerThread* server = nullptr;
    // The server gets the combined decoder, so requests pass through the same entry point that the
    // fallback test above calls directly.
    ipcServerInit(&server, name, plrDecodeAll);
    IpcClient client;
    ipcClientInit(&client, name);
    // The handler runs on the server's side while the sender goes on, so each line has to be
    // waited for instead of checked at once.
    auto logged = [&](const char* line) { return log.waitFor(line, zqtest::hangBound()); };
    // Nothing may be sent before the server listens, so the test stops here if it does not come
    // up.
    ASSERT_TRUE(ipctest::waitListening(name));

    plrMnsSyncKeyEventRpc(&client, 65, true);
    EXPECT_TRUE(logged("plrMnsSyncKeyEventClbk: key = 65, down = 1")) << log.text();
    // Both fractions are exact in binary, so they come out of the packet unchanged and print as
    // 10.250000 and 99.500000.
    plrMnsSyncMouseEventRpc(&client, 512, 10.25, 99.5, 0);
    EXPECT_TRUE(logged("plrMnsSyncMouseEventClbk: event = 512, x = 10.250000, y = 99.500000, delta = 0"));
    // Unlike the two sends above, this one brings a value back, so it also tests the reply's way
    // from the handler to the caller.
    EXPECT_EQ(plrBringToFrontRpc(&client), 0u); // no window in this build: the neutral answer
    EXPECT_TRUE(logged("plrBringToFront returning (0)"));
    // The server is shut down while the log capture and the client still exist, after the last
    // expected line has been seen.
    ipcServerFini(server);
}

} // namespace
