// Reassembly of one connection's byte stream into packets.
#include "ipc/IpcReassembler.h"

// Cuts a byte stream into packets by collecting first the 12-byte header, then the rest of the
// length it names: for packetLen 20, wanted() gives 12, then 8. A completed packet blocks further
// input until next(), while a refusal is permanent.
uint32_t IpcReassembler::wanted() const
{
    if (complete_ || refusal_ != Refusal::None)
        return 0;
    uint32_t goal = packetLen_ == 0 ? kIpcHeaderSize : packetLen_;
    return goal - static_cast<uint32_t>(buffer_.size());
}

IpcReassembler::Step IpcReassembler::append(const char* data, uint32_t n)
{
    if (n > wanted())
        n = wanted();
    if (refusal_ != Refusal::None)
        return Step::Refused;
    buffer_.append(data, n);
    if (packetLen_ == 0) {
        if (buffer_.size() < kIpcHeaderSize)
            return Step::Incomplete;
        header_ = ipcReadHeader(buffer_.data());
        if (header_.packetLen < kIpcHeaderSize)
            refusal_ = Refusal::BelowHeader;
        else if (header_.packetLen > kIpcMaxPacketLen)
            refusal_ = Refusal::PacketTooLong;
        else if (header_.outLen > kIpcMaxOutLen)
            refusal_ = Refusal::ReplyTooLong;
        if (refusal_ != Refusal::None) {
            // header_ stays filled so the caller can still report the refused values.
            buffer_.clear();
            return Step::Refused;
        }
        packetLen_ = header_.packetLen;
    }
    // A packet without arguments is complete as soon as its header is, at 12 bytes.
    complete_ = buffer_.size() == packetLen_;
    return complete_ ? Step::Complete : Step::Incomplete;
}

void IpcReassembler::next()
{
    buffer_.clear();
    header_ = {};
    packetLen_ = 0;
    complete_ = false;
}
