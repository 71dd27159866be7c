// Packet framing and argument packing: the builder for senders, the bounded reader for decoders.
#include "ipc/IpcPacket.h"

#include <cstring>
#include <limits>

namespace
{

// Converts typed values to the bytes of one packet and back. The builder puts down the header,
// then every append extends the buffer and rewrites the length field. The unpacker walks the same
// layout with a cursor that starts behind the header and is checked against packetLen before each
// read. Decoded strings point into the packet, so its buffer must outlive the results.
uint32_t loadU32(const char* at)
{
    // Arguments are unpadded, so a u32 can sit at an odd address: after "ab" (4 + 3 bytes) the
    // next one starts at 19. Copying avoids a misaligned read.
    uint32_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

} // namespace

IpcPacketHeader ipcReadHeader(const char* packet)
{
    return { loadU32(packet + kIpcOffsetOpcode), loadU32(packet + kIpcOffsetPacketLen),
        loadU32(packet + kIpcOffsetOutLen) };
}

IpcPacketBuilder::IpcPacketBuilder(uint32_t opcode, uint32_t outLen)
{
    bytes_.reserve(64);
    uint32_t header[3] = { opcode, kIpcHeaderSize, outLen };
    // All 12 bytes go in at once because append() patches the length at offset 4, which must
    // already exist.
    append(header, sizeof header);
}

IpcPacketBuilder& IpcPacketBuilder::add(int32_t value)
{
    append(&value, sizeof value);
    return *this;
}

IpcPacketBuilder& IpcPacketBuilder::add(bool value)
{
    const char slot[4] = { value ? char(1) : char(0), 0, 0, 0 };
    append(slot, sizeof slot);
    return *this;
}

IpcPacketBuilder& IpcPacketBuilder::add(double value)
{
    append(&value, sizeof value);
    return *this;
}

IpcPacketBuilder& IpcPacketBuilder::add(std::string_view text)
{
    uint32_t count = static_cast<uint32_t>(text.size() + 1);
    append(&count, sizeof count);
    append(text.data(), text.size());
    // The view need not be NUL-terminated, so the NUL counted above is written separately.
    append("", 1);
    return *this;
}

int32_t IpcPacketBuilder::size() const
{
    // A packet too big for the wire reports a size every sender refuses.
    if (bytes_.size() > std::numeric_limits<int32_t>::max())
        return -1;
    return static_cast<int32_t>(bytes_.size());
}

void IpcPacketBuilder::append(const void* src, size_t len)
{
    const char* from = static_cast<const char*>(src);
    bytes_.insert(bytes_.end(), from, from + len);
    updateLength();
}

void IpcPacketBuilder::updateLength()
{
    uint64_t total = bytes_.size();
    // Clamped because a plain cast would wrap: 4 GiB + 12 bytes would announce a 12-byte packet.
    uint32_t len = total > std::numeric_limits<uint32_t>::max() ? std::numeric_limits<uint32_t>::max()
                                                                : static_cast<uint32_t>(total);
    std::memcpy(bytes_.data() + kIpcOffsetPacketLen, &len, sizeof len);
}

// The caller guarantees packetLen readable bytes. On failure out keeps the arguments before the
// bad one; bytes left over after the last argument are accepted.
bool ipcUnpackArgs(
    const char* packet, uint32_t packetLen, std::string_view signature, IpcArgs& out, const char** why)
{
    out = IpcArgs();
    const char* reason = nullptr;
    uint64_t offset = kIpcHeaderSize;
    // The sum is 64-bit: in 32 bits, offset 16 plus count 0xFFFFFFFF would wrap to 15 and pass.
    auto fits = [&](uint64_t width) { return offset + width <= packetLen; };

    for (char type : signature) {
        if (out.count == kIpcMaxArgs) {
            reason = "too many arguments";
            break;
        }
        IpcArg& arg = out.v[out.count];
        if (type == 'i' || type == 'b') {
            if (!fits(4)) {
                reason = "packet ends inside a 4-byte argument";
                break;
            }
            if (type == 'b')
                arg.i32 = packet[offset] != 0 ? 1 : 0;
            else
                std::memcpy(&arg.i32, packet + offset, 4);
            offset += 4;
        } else if (type == 'd') {
            if (!fits(8)) {
                reason = "packet ends inside an f64 argument";
                break;
            }
            std::memcpy(&arg.f64, packet + offset, 8);
            offset += 8;
        } else if (type == 's') {
            if (!fits(4)) {
                reason = "packet ends inside a string count";
                break;
            }
            uint32_t count = loadU32(packet + offset);
            offset += 4;
            // Checked before the NUL test, which would otherwise look at the byte before the text.
            if (count == 0) {
                reason = "string count is 0";
                break;
            }
            if (!fits(count)) {
                reason = "string runs past the packet";
                break;
            }
            if (packet[offset + count - 1] != '\0') {
                reason = "string has no NUL at its end";
                break;
            }
            arg.str = packet + offset;
            arg.count = count;
            offset += count;
        } else {
            reason = "unknown argument type";
            break;
        }
        ++out.count;
    }
    if (why)
        *why = reason;
    return reason == nullptr;
}
