// The player-request senders: the exact bytes each puts on the wire, and their failure paths.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "ipc/IpcClient.h"
#include "ipc/IpcPacket.h"
#include "ipc/IpcTestServer.h"
#include "plr/client/PlrEnc.h"

using ipctest::hex;
using ipctest::RecordingServer;

namespace
{

// Eight different bytes, so a reply that was cut short or had its bytes swapped cannot compare
// equal.
constexpr uint64_t kWindowHandle = 0x1122334455667788ull;

// Answers a bring-to-front request with kWindowHandle, as a running player would.
bool answerBringToFront(const char* packet, uint32_t packetLen, char* reply, uint32_t outLen)
{
    // The reply buffer must hold all eight bytes before the copy below. Returning false marks the
    // packet as not recognised, and the caller then sees a reply of zeros.
    if (ipcReadHeader(packet).opcode != PLR_OP_BRING_TO_FRONT || outLen < sizeof kWindowHandle)
        return false;
    std::memcpy(reply, &kWindowHandle, sizeof kWindowHandle);
    return true;
}

// GoogleTest builds a new fixture for each test, so each one starts with its own server, an empty
// packet record and a fresh client.
class PlrEnc : public testing::Test
{
protected:
    void SetUp() override
    {
        // The client is given the server's name only once the server listens; otherwise the first
        // send could find nobody there. A failed assertion here keeps the test body from running.
        ASSERT_TRUE(server.waitListening());
        ipcClientInit(&client, server.name());
    }

    // The bytes of the one packet the call sent.
    std::string sentBy(const std::function<void()>& call)
    {
        // The count taken before the call is also the index of the packet the call adds, so
        // packets from earlier calls on the same server are passed over. A call that sends nothing
        // gives a readable text after the wait, which then fails the comparison.
        size_t before = server.packets().size();
        call();
        if (!server.waitForPackets(before + 1))
            return "nothing sent";
        return hex(server.packets()[before]);
    }

    RecordingServer server { "plrenc", answerBringToFront };
    IpcClient client;
};

// One request with fixed arguments and its expected packet as upper-case hex, bytes separated by
// single spaces, the form hex() produces.
struct EncoderCase {
    // Shown when the comparison fails, to tell which row it was.
    const char* encoder;
    std::function<void(IpcClient*)> call;
    const char* bytes;
};

// Each packet opens with three little-endian 32-bit words: opcode, total length and reply length.
// The last is 8 for plrBringToFrontRpc, which expects a handle, and 0 in the other rows. Integers
// and booleans take four bytes, doubles eight, and a text is a count that includes its NUL,
// followed by the bytes. For "com.a" the count is 6 and the length 12 + 4 + 6 = 22, or 0x16; the
// mouse event has 12 + 4 + 8 + 8 + 4 = 36, or 0x24. The numbers are part of the wire format, so a
// changed row means that both ends must change.
TEST_F(PlrEnc, EveryEncoderPutsItsExactBytesOnTheWire)
{
    // clang-format off
    const EncoderCase cases[] = {
        { "plrRequestShutdownRpc", [](IpcClient* c) { plrRequestShutdownRpc(c, true); },
            "D0 07 00 00 10 00 00 00 00 00 00 00 01 00 00 00" },
        { "plrBringToFrontRpc", [](IpcClient* c) { plrBringToFrontRpc(c); },
            "D1 07 00 00 0C 00 00 00 08 00 00 00" },
        { "plrEnableEcoModeRpc", [](IpcClient* c) { plrEnableEcoModeRpc(c, false); },
            "D2 07 00 00 10 00 00 00 00 00 00 00 00 00 00 00" },
        { "plrMuteMediaRpc", [](IpcClient* c) { plrMuteMediaRpc(c, true); },
            "D3 07 00 00 10 00 00 00 00 00 00 00 01 00 00 00" },
        { "plrResizeWindowRpc", [](IpcClient* c) { plrResizeWindowRpc(c, 1, -2, 1280, 720); },
            "D4 07 00 00 1C 00 00 00 00 00 00 00 01 00 00 00 FE FF FF FF 00 05 00 00 D0 02 00 00" },
        { "plrLaunchAppStoreRpc", [](IpcClient* c) { plrLaunchAppStoreRpc(c, "s", "p"); },
            "D5 07 00 00 18 00 00 00 00 00 00 00 02 00 00 00 73 00 02 00 00 00 70 00" },
        { "plrLaunchAppStoreSearchRpc", [](IpcClient* c) { plrLaunchAppStoreSearchRpc(c, "st", "q"); },
            "D6 07 00 00 19 00 00 00 00 00 00 00 03 00 00 00 73 74 00 02 00 00 00 71 00" },
        { "plrLaunchAppRpc", [](IpcClient* c) { plrLaunchAppRpc(c, "com.a"); },
            "D7 07 00 00 16 00 00 00 00 00 00 00 06 00 00 00 63 6F 6D 2E 61 00" },
        { "plrLaunchUrlRpc", [](IpcClient* c) { plrLaunchUrlRpc(c, "a"); },
            "D8 07 00 00 12 00 00 00 00 00 00 00 02 00 00 00 61 00" },
        { "plrUninstallAppRpc", [](IpcClient* c) { plrUninstallAppRpc(c, "b"); },
            "D9 07 00 00 12 00 00 00 00 00 00 00 02 00 00 00 62 00" },
        { "plrInstallApkRpc", [](IpcClient* c) { plrInstallApkRpc(c, "/x"); },
            "DA 07 00 00 13 00 00 00 00 00 00 00 03 00 00 00 2F 78 00" },
        { "plrMnsSyncKeyEventRpc", [](IpcClient* c) { plrMnsSyncKeyEventRpc(c, 65, true); },
            "DB 07 00 00 14 00 00 00 00 00 00 00 41 00 00 00 01 00 00 00" },
        { "plrMnsSyncMouseEventRpc", [](IpcClient* c) { plrMnsSyncMouseEventRpc(c, 522, 12.5, 50.0, -120); },
            "DC 07 00 00 24 00 00 00 00 00 00 00 0A 02 00 00 00 00 00 00 00 00 29 40 "
            "00 00 00 00 00 00 49 40 88 FF FF FF" },
        { "plrMnsSyncImeEventRpc", [](IpcClient* c) { plrMnsSyncImeEventRpc(c, "hi"); },
            "DD 07 00 00 13 00 00 00 00 00 00 00 03 00 00 00 68 69 00" },
        { "plrMnsSyncUiEventRpc", [](IpcClient* c) { plrMnsSyncUiEventRpc(c, 3); },
            "DE 07 00 00 10 00 00 00 00 00 00 00 03 00 00 00" },
        { "plrMnsSyncStartRpc", [](IpcClient* c) { plrMnsSyncStartRpc(c, "A", "B C"); },
            "DF 07 00 00 1A 00 00 00 00 00 00 00 02 00 00 00 41 00 04 00 00 00 42 20 43 00" },
        { "plrMnsSyncStopRpc", [](IpcClient* c) { plrMnsSyncStopRpc(c, "A"); },
            "E0 07 00 00 12 00 00 00 00 00 00 00 02 00 00 00 41 00" },
        { "plrOnConfChangedRpc", [](IpcClient* c) { plrOnConfChangedRpc(c); },
            "E1 07 00 00 0C 00 00 00 00 00 00 00" },
        { "plrMnsOnAnyMacroChangedRpc", [](IpcClient* c) { plrMnsOnAnyMacroChangedRpc(c); },
            "E2 07 00 00 0C 00 00 00 00 00 00 00" },
        { "plrMnsSyncPauseResumeRpc", [](IpcClient* c) { plrMnsSyncPauseResumeRpc(c); },
            "E3 07 00 00 0C 00 00 00 00 00 00 00" },
        { "plrMnsSyncUiVolumeEventRpc", [](IpcClient* c) { plrMnsSyncUiVolumeEventRpc(c, true, 7, 15); },
            "E4 07 00 00 18 00 00 00 00 00 00 00 01 00 00 00 07 00 00 00 0F 00 00 00" },
        { "plrLocaleChangedRpc", [](IpcClient* c) { plrLocaleChangedRpc(c, "de-DE"); },
            "E5 07 00 00 16 00 00 00 00 00 00 00 06 00 00 00 64 65 2D 44 45 00" },
    };
    // clang-format on
    for (const EncoderCase& c : cases)
        EXPECT_EQ(sentBy([&] { c.call(&client); }), c.bytes) << c.encoder;
}

TEST_F(PlrEnc, BringToFrontReturnsTheHandleFromTheReply)
{
    // Failure is reported as 0, so getting this value back proves that the reply was read.
    EXPECT_EQ(plrBringToFrontRpc(&client), kWindowHandle);
}

// Checks both sides of the size limit, then that the refusal leaves the client usable.
TEST_F(PlrEnc, LongestStringThatFitsIsSentAndOnePastIsNot)
{
    // 12 header bytes + 4 count bytes + the text + its NUL make exactly the largest packet.
    std::string longest(kIpcMaxPacketLen - 17, 'u');
    // The 17 bytes taken off the limit are the header, the count and the NUL, so this packet has
    // exactly kIpcMaxPacketLen bytes.
    std::string sent = sentBy([&] { plrLaunchUrlRpc(&client, longest); });
    EXPECT_EQ(sent.size(), kIpcMaxPacketLen * 3 - 1); // hex text: "XX " per byte

    plrLaunchUrlRpc(&client, longest + "u"); // refused before connecting
    // A text of four letters gives a count of 5 and a length of 12 + 4 + 5 = 21, or 0x15. The
    // refused text must not turn up in its place.
    EXPECT_EQ(sentBy([&] { plrLaunchUrlRpc(&client, "next"); }),
        "D8 07 00 00 15 00 00 00 00 00 00 00 05 00 00 00 6E 65 78 74 00");
}

// No server has this name, so connecting fails. The senders without a result have nothing to
// report it with; they only have to return. The one with a result gives 0.
TEST(PlrEncNoServer, SendsFailQuietlyAndBringToFrontAnswersZero)
{
    IpcClient client;
    ipcClientInit(&client, ipctest::uniqueName("nobody"));
    plrLaunchAppRpc(&client, "com.a");
    plrRequestShutdownRpc(&client, false);
    EXPECT_EQ(plrBringToFrontRpc(&client), 0u);
}

// Here the connection works but the request is not recognised. The caller gets the same 0 as
// without a server, so 0 cannot tell the two apart.
TEST(PlrEncSilentServer, BringToFrontWithoutAnAnswerIsZero)
{
    RecordingServer server("silent"); // recognises nothing, so the reply is all zeros
    ASSERT_TRUE(server.waitListening());
    IpcClient client;
    ipcClientInit(&client, server.name());
    EXPECT_EQ(plrBringToFrontRpc(&client), 0u);
}

} // namespace
