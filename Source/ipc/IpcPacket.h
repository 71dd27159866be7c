// The packet framing and argument packing shared by every local-IPC message family.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

static_assert(std::endian::native == std::endian::little, "packets are little-endian on the wire");

// Header of every packet, at offset 0 (all fields u32, little-endian):
//   0  opcode     message number (2000-2021, 3000-3008, 4000)
//   4  packetLen  length of the whole packet, these 12 bytes included
//   8  outLen     reply bytes the server writes back; 0 means no reply
//  12  arguments  one after another, no padding:
//      i32 4 bytes; bool a 4-byte slot whose first byte is 0 or 1; f64 8 bytes (IEEE 754);
//      string a u32 count n = length + 1, then the text and its NUL (n bytes).
constexpr uint32_t kIpcHeaderSize = 12;
constexpr uint32_t kIpcOffsetOpcode = 0;
constexpr uint32_t kIpcOffsetPacketLen = 4;
constexpr uint32_t kIpcOffsetOutLen = 8;

// Largest packet a server accepts and a client sends; larger ones are a broken peer.
constexpr uint32_t kIpcMaxPacketLen = 1024 * 1024;
// Largest reply a request may ask for.
constexpr uint32_t kIpcMaxOutLen = 64 * 1024;
// Most arguments any message carries.
constexpr unsigned kIpcMaxArgs = 8;

struct IpcPacketHeader {
    uint32_t opcode = 0;
    uint32_t packetLen = 0;
    uint32_t outLen = 0;
};

// Reads the header of a buffer of at least kIpcHeaderSize bytes.
IpcPacketHeader ipcReadHeader(const char* packet);

// Builds one packet: the header first, then the arguments in the order added.
class IpcPacketBuilder
{
public:
    IpcPacketBuilder(uint32_t opcode, uint32_t outLen);

    IpcPacketBuilder& add(int32_t value);
    IpcPacketBuilder& add(bool value);
    IpcPacketBuilder& add(double value);
    IpcPacketBuilder& add(std::string_view text);
    IpcPacketBuilder& add(const std::string& text) { return add(std::string_view(text)); }
    IpcPacketBuilder& add(const char* text) { return add(std::string_view(text)); }

    // The finished packet; its packetLen field is kept up to date by every add.
    const char* data() const { return bytes_.data(); }
    int32_t size() const;

private:
    void append(const void* src, size_t len);
    void updateLength();

    std::vector<char> bytes_;
};

// Builds a packet from typed arguments in one call.
template <class... Args>
IpcPacketBuilder ipcBuildPacket(uint32_t opcode, uint32_t outLen, const Args&... args)
{
    IpcPacketBuilder packet(opcode, outLen);
    (packet.add(args), ...);
    return packet;
}

// One decoded argument. A string points at its text inside the packet; count includes the NUL.
struct IpcArg {
    int32_t i32 = 0;
    double f64 = 0.0;
    const char* str = nullptr;
    uint32_t count = 0;
};

// Decoded arguments of one packet, by position.
struct IpcArgs {
    IpcArg v[kIpcMaxArgs];
    unsigned count = 0;

    int32_t i32(unsigned n) const { return v[n].i32; }
    bool b(unsigned n) const { return v[n].i32 != 0; }
    double f64(unsigned n) const { return v[n].f64; }
    const char* str(unsigned n) const { return v[n].str; }
};

// Decodes the arguments of a packet by signature, one character per argument:
// 'i' i32, 'b' bool (first byte of its slot), 'd' f64, 's' string. Every argument must lie
// inside the packet's packetLen bytes, and a string's NUL must be its last counted byte.
// Returns false, with the reason in *why, at the first argument that does not fit.
bool ipcUnpackArgs(
    const char* packet, uint32_t packetLen, std::string_view signature, IpcArgs& out, const char** why);
