// One connection's byte stream cut into packets, however the bytes arrive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ipc/IpcPacket.h"
#include "ipc/IpcReassembler.h"

namespace
{

// Plays the reading side of a connection against IpcReassembler. The helpers build a stream of
// headers and bodies, and feed() hands it over in pieces, collecting finished packets until the
// stream ends or a header is refused. The tests then compare the packets, the refusal and the
// bytes still held.
std::string header(uint32_t opcode, uint32_t packetLen, uint32_t outLen)
{
    // Copied in the machine's own byte order, which matches the wire on a little-endian host.
    uint32_t words[3] = { opcode, packetLen, outLen };
    return std::string(reinterpret_cast<const char*>(words), sizeof words);
}

std::string packet(uint32_t opcode, const std::string& body, uint32_t outLen = 0)
{
    return header(opcode, uint32_t(kIpcHeaderSize + body.size()), outLen) + body;
}

struct Fed {
    std::vector<std::string> packets;
    IpcReassembler::Refusal refusal = IpcReassembler::Refusal::None;
    size_t heldAtEnd = 0;
};

// Feeds the stream in pieces of `piece` bytes, as reads would deliver it.
Fed feed(const std::string& stream, size_t piece)
{
    Fed fed;
    IpcReassembler r;
    size_t at = 0;
    while (at < stream.size()) {
        // Capped by wanted(), so append() is not given more than it asked for; the rest of a piece
        // goes in on the next round.
        size_t n = std::min({ piece, stream.size() - at, size_t(r.wanted()) });
        IpcReassembler::Step step = r.append(stream.data() + at, uint32_t(n));
        at += n;
        if (step == IpcReassembler::Step::Refused) {
            fed.refusal = r.refusal();
            // Nothing after a refused header is offered, and heldAtEnd keeps its 0.
            return fed;
        }
        if (step == IpcReassembler::Step::Complete) {
            fed.packets.push_back(r.packet());
            // Called once the packet is stored, to make the reassembler ready for the following
            // header.
            r.next();
        }
    }
    fed.heldAtEnd = r.held();
    return fed;
}

} // namespace

TEST(IpcReassembler, PacketsComeOutWholeAndInOrderWhateverThePieces)
{
    // The explicit length 6 keeps the zero bytes, at which a plain literal would end.
    const std::string a = packet(2008, std::string("\x02\0\0\0a\0", 6));
    const std::string b = packet(2017, "");
    const std::string c = packet(7, std::string(5000, 'c'), 8);
    // 11, 12 and 13 fall around the 12-byte header, 4096 splits the 5012-byte third packet, and
    // the last size exceeds the whole stream.
    for (size_t piece :
        { size_t(1), size_t(5), size_t(11), size_t(12), size_t(13), size_t(4096), size_t(1) << 20 }) {
        SCOPED_TRACE(piece);
        Fed fed = feed(a + b + c, piece);
        EXPECT_EQ(fed.packets, (std::vector<std::string> { a, b, c }));
        EXPECT_EQ(fed.heldAtEnd, 0u);
    }
}

TEST(IpcReassembler, AnUnfinishedPacketHoldsOnlyWhatArrived)
{
    // A header that announces the largest packet, followed by 10 bytes of it.
    Fed fed = feed(header(1, kIpcMaxPacketLen, 0) + std::string(10, 'x'), 3);
    EXPECT_TRUE(fed.packets.empty());
    // 12 + 10 = 22 bytes, however large the announced length is.
    EXPECT_EQ(fed.heldAtEnd, kIpcHeaderSize + 10);
}

TEST(IpcReassembler, HeadersThatCannotBeHonouredBreakTheStream)
{
    using Refusal = IpcReassembler::Refusal;
    const struct {
        const char* name;
        std::string stream;
        Refusal refusal;
        size_t packetsBefore;
        // clang-format off
    } cases[] = {
        { "packetLen 0", header(1, 0, 0), Refusal::BelowHeader, 0 },
        { "packetLen 11", header(1, 11, 0), Refusal::BelowHeader, 0 },
        { "packetLen past the limit", header(1, kIpcMaxPacketLen + 1, 0), Refusal::PacketTooLong, 0 },
        { "packetLen near 4 GiB", header(1, 0xFFFFFFFF, 0), Refusal::PacketTooLong, 0 },
        { "reply past the limit", header(1, 12, kIpcMaxOutLen + 1), Refusal::ReplyTooLong, 0 },
        { "a good packet, then a broken one", packet(1, "ok") + header(2, 3, 0), Refusal::BelowHeader, 1 },
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The trailing bytes show that a refusal ends the stream instead of searching for a new
        // header, and pieces of 7 split the header itself.
        Fed fed = feed(c.stream + std::string(20, 'z'), 7);
        EXPECT_EQ(fed.refusal, c.refusal);
        EXPECT_EQ(fed.packets.size(), c.packetsBefore);
    }
    // The largest legal sizes pass.
    Fed fed = feed(
        header(1, kIpcMaxPacketLen, kIpcMaxOutLen) + std::string(kIpcMaxPacketLen - kIpcHeaderSize, 'b'),
        65536);
    // Both limits are inclusive: one more in either field is refused above.
    EXPECT_EQ(fed.refusal, Refusal::None);
    EXPECT_EQ(fed.packets.size(), 1u);
}
