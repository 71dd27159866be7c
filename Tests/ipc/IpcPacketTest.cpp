// Packet layout on the wire and the bounds of argument unpacking.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "ipc/IpcPacket.h"
#include "ipc/IpcTestServer.h"

using ipctest::hex;
using ipctest::unhex;

namespace
{

// Compares packets with hex text in both directions: built packets become hex, and hex becomes
// bytes for ipcReadHeader and ipcUnpackArgs. Unpacking takes a signature with one letter per
// argument and leaves the values in IpcArgs, read back by position. The table tests print a row's
// text when it fails.
std::string bytesOf(const IpcPacketBuilder& packet)
{
    return std::string(packet.data(), static_cast<size_t>(packet.size()));
}

struct BuildCase {
    const char* what;
    // A function rather than a finished packet, so rows with different argument types share one
    // table.
    std::function<IpcPacketBuilder()> build;
    const char* bytes;
};

// Numbers are little-endian and a string's count includes its NUL. In the first row opcode 2008 is
// 0x7D8, written D8 07 00 00, and the length is 12 header bytes + 4 count bytes + 2 text bytes =
// 18, or 0x12.
TEST(IpcPacket, BuildsTheWireLayout)
{
    // clang-format off
    const BuildCase cases[] = {
        { "one string", [] { return ipcBuildPacket(2008, 0, std::string("a")); },
            "D8 07 00 00 12 00 00 00 00 00 00 00 02 00 00 00 61 00" },
        { "header only, reply asked", [] { return ipcBuildPacket(2001, 8); },
            "D1 07 00 00 0C 00 00 00 08 00 00 00" },
        { "empty string is count 1 and a NUL", [] { return ipcBuildPacket(1, 0, std::string()); },
            "01 00 00 00 11 00 00 00 00 00 00 00 01 00 00 00 00" },
        { "bools fill 4-byte slots", [] { return ipcBuildPacket(2, 0, true, false); },
            "02 00 00 00 14 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00" },
        { "f64 right after an i32, unaligned", [] { return ipcBuildPacket(3, 0, int32_t(-1), 1.0); },
            "03 00 00 00 18 00 00 00 00 00 00 00 FF FF FF FF 00 00 00 00 00 00 F0 3F" },
        { "string then i32 directly after the NUL", [] { return ipcBuildPacket(4, 0, "xy", int32_t(7)); },
            "04 00 00 00 17 00 00 00 00 00 00 00 03 00 00 00 78 79 00 07 00 00 00" },
    };
    // clang-format on
    for (const BuildCase& c : cases)
        EXPECT_EQ(hex(bytesOf(c.build())), c.bytes) << c.what;
}

TEST(IpcPacket, ReadsTheHeader)
{
    IpcPacketHeader header = ipcReadHeader(unhex("D1 07 00 00 0C 00 00 00 08 00 00 00").data());
    EXPECT_EQ(header.opcode, 2001u);
    EXPECT_EQ(header.packetLen, 12u);
    EXPECT_EQ(header.outLen, 8u);
}

TEST(IpcPacket, UnpacksEveryArgumentType)
{
    // The first string takes bytes 12 to 21, so the i32 starts at 22, the bool at 26 and the f64
    // at 30: unpacking has to cope with unaligned values.
    std::string packet = bytesOf(ipcBuildPacket(9, 0, "store", int32_t(-5), true, 2.5, std::string("pkg")));
    IpcArgs args;
    // Starts non-null to show that success itself resets the reason to null.
    const char* why = "unset";
    ASSERT_TRUE(ipcUnpackArgs(packet.data(), uint32_t(packet.size()), "sibds", args, &why));
    EXPECT_EQ(why, nullptr);
    EXPECT_EQ(args.count, 5u);
    EXPECT_STREQ(args.str(0), "store");
    EXPECT_EQ(args.v[0].count, 6u);
    // 16 is the 12-byte header plus the 4-byte count. No text is copied, so the packet must
    // outlive args.
    EXPECT_EQ(args.str(0), packet.data() + 16); // points into the packet
    EXPECT_EQ(args.i32(1), -5);
    EXPECT_TRUE(args.b(2));
    EXPECT_EQ(args.f64(3), 2.5);
    EXPECT_STREQ(args.str(4), "pkg");
}

struct UnpackCase {
    const char* what;
    const char* bytes; // the packet, header included
    uint32_t packetLen; // 0: the bytes' length
    const char* signature;
    bool ok;
};

// A count of FF FF FF FF added to offset 16 would wrap to 15 in 32 bits and seem to fit. The
// nine-argument row carries 40 bytes where nine i32 need 36, so the number of arguments is what
// refuses it.
TEST(IpcPacket, RefusesArgumentsThatDoNotFit)
{
    // The header's own packetLen is 0 here, yet some rows succeed: the bound is the length passed
    // to ipcUnpackArgs.
    const char* hdr = "00 00 00 00 00 00 00 00 00 00 00 00 ";
    // clang-format off
    const UnpackCase cases[] = {
        { "no arguments needed", "", 0, "", true },
        { "i32 cut short", "01 02 03", 0, "i", false },
        { "f64 cut short", "00 00 00 00 00 00 00", 0, "d", false },
        { "string count missing", "02 00", 0, "s", false },
        { "string count 0", "00 00 00 00", 0, "s", false },
        { "string runs past the packet", "05 00 00 00 61 62 00", 0, "s", false },
        { "string count near 4 GiB", "FF FF FF FF 61 00", 0, "s", false },
        { "string without NUL at its end", "02 00 00 00 61 62", 0, "s", false },
        { "NUL earlier than the count's end is a shorter text", "03 00 00 00 61 00 00", 0, "s", true },
        { "second string cut by packetLen", "02 00 00 00 61 00 02 00 00 00 62 00", 20, "ss", false },
        { "bytes after the arguments are ignored", "07 00 00 00 01 02", 0, "i", true },
        { "more arguments than a message has",
            "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
            "00 00 00 00 00 00 00 00",
            0, "iiiiiiiii", false },
        { "unknown type letter", "00 00 00 00", 0, "x", false },
    };
    // clang-format on
    for (const UnpackCase& c : cases) {
        std::string packet = unhex(std::string(hdr) + c.bytes);
        // With packetLen 20 the first string ends at 18, leaving 2 of the second count's 4 bytes,
        // although the buffer really holds all 24.
        uint32_t len = c.packetLen ? c.packetLen : uint32_t(packet.size());
        IpcArgs args;
        const char* why = nullptr;
        bool ok = ipcUnpackArgs(packet.data(), len, c.signature, args, &why);
        EXPECT_EQ(ok, c.ok) << c.what;
        EXPECT_EQ(why == nullptr, c.ok) << c.what;
    }
}

// 00 01 01 01 is nonzero as a 4-byte number but still reads as false, and a first byte of 02 is
// true.
TEST(IpcPacket, BoolReadsOnlyTheFirstByteOfItsSlot)
{
    const struct {
        const char* slot;
        bool value;
        // clang-format off
    } cases[] = { { "01 00 00 00", true }, { "00 01 01 01", false }, { "02 00 00 00", true } };
    for (const auto& c : cases) {
        std::string packet = unhex(std::string("00 00 00 00 10 00 00 00 00 00 00 00 ") + c.slot);
        IpcArgs args;
        ASSERT_TRUE(ipcUnpackArgs(packet.data(), uint32_t(packet.size()), "b", args, nullptr));
        EXPECT_EQ(args.b(0), c.value) << c.slot;
    }
    // clang-format on
}

} // namespace
