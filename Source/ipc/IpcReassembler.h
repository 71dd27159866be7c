// Reassembly of one connection's byte stream into packets, apart from any socket.
#pragma once

#include <cstdint>
#include <string>

#include "ipc/IpcPacket.h"

// A header of kIpcHeaderSize bytes, then the rest of packetLen bytes. Memory grows only with
// the bytes that arrived, never with what a header announces.
class IpcReassembler
{
public:
    enum class Step {
        Incomplete, // feed more
        Complete, // packet() holds a whole packet; call next() once it is handled
        Refused, // the header cannot be honoured (refusal() says why); the stream is broken
    };
    enum class Refusal { None, BelowHeader, PacketTooLong, ReplyTooLong };

    // Bytes to append next: what the header lacks, else what the packet lacks (0 while a
    // packet is complete or the stream was refused).
    uint32_t wanted() const;
    bool inHeader() const { return packetLen_ == 0 && !complete_ && refusal_ == Refusal::None; }
    // Appends n bytes, n <= wanted().
    Step append(const char* data, uint32_t n);
    // Forgets the completed packet; the next header follows.
    void next();

    const std::string& packet() const { return buffer_; }
    // Bytes held for the packet being assembled (the header included).
    size_t held() const { return buffer_.size(); }
    const IpcPacketHeader& header() const { return header_; }
    Refusal refusal() const { return refusal_; }

private:
    std::string buffer_;
    IpcPacketHeader header_;
    uint32_t packetLen_ = 0; // 0 while no header has been read
    bool complete_ = false;
    Refusal refusal_ = Refusal::None;
};
