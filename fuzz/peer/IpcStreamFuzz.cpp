// Fuzzes a connection's byte stream: cut into reads of fuzzer-chosen sizes, reassembled into
// packets, each handed to the player server's decoder as the server would.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "PlrFuzzSupport.h"
#include "ipc/IpcPacket.h"
#include "ipc/IpcReassembler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    plrfuzz::setUp();
    // The first byte chooses the read size (1 to 256 bytes); the rest is the stream.
    if (size < 1)
        return 0;
    size_t readSize = size_t(data[0]) + 1;
    const uint8_t* stream = data + 1;
    size_t left = size - 1;
    IpcReassembler reassembler;
    while (left > 0) {
        // Each read in a buffer of its exact size, so a read past what arrived is caught.
        uint32_t n = uint32_t(std::min<size_t>({ readSize, left, size_t(reassembler.wanted()) }));
        std::vector<char> piece(stream, stream + n);
        stream += n;
        left -= n;
        IpcReassembler::Step step = reassembler.append(piece.data(), n);
        if (step == IpcReassembler::Step::Refused)
            return 0; // the server closes such a connection
        if (reassembler.held() > kIpcMaxPacketLen)
            __builtin_trap();
        if (step == IpcReassembler::Step::Complete) {
            const IpcPacketHeader& header = reassembler.header();
            if (reassembler.packet().size() != header.packetLen || header.outLen > kIpcMaxOutLen)
                __builtin_trap();
            std::vector<char> packet(reassembler.packet().begin(), reassembler.packet().end());
            std::vector<char> reply(header.outLen);
            plrDecodeAll(nullptr, packet.data(), header.packetLen, header.outLen ? reply.data() : nullptr,
                header.outLen);
            reassembler.next();
        }
    }
    return 0;
}
