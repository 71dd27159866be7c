// Render pipe connections: the operations the render library calls on a pipe, moving bytes
// through the pipe's slot with the interrupt-and-answer handshake of the device.
//
// Messages up to the slot size are read and written in place; larger ones go through the
// pipe's assembly buffer (receiving) or spill buffer (sending) in slot-sized chunks, one
// exchange with the guest per chunk.
#include <algorithm>
#include <climits>
#include <cstring>

#include "hst/HstInternal.h"
#include "hst/HstSocketHost.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

// Carries the render library's calls over one slot that both directions share. HstConnection
// forwards each call to functions working on its HstSocket. Sending is staged: an allocation
// reserves room, the caller fills it, and the next flush trades it for a guest answer and then
// publishes the length. Receiving through a peek flushes first, exchanges only when too few bytes
// are left, and takes the length the guest answered with. Offsets and buffers belong to the
// library's thread; the answer fields are filled by device-callback threads under the pipe's
// mutex.
XLOG_MODULE(XLOG_MOD_HST);

namespace
{

using namespace hst_layout;

// A finite timeout longer than this is waited as this (a day), so the deadline cannot overflow.
constexpr uint64_t kLongestTimedWaitUs = 86400ull * 1000000;

// Cannot wrap: readPosition advances only over bytes already checked as present. After an answer
// of 100 bytes with 40 consumed, 60 are left.
uint32_t bytesLeft(const HstSocket& pipe)
{
    return pipe.available - pipe.readPosition;
}

// One exchange: raise the pipe's interrupt and wait for the guest's answer.
int exchange(HstSocket& pipe, uint64_t timeoutUs)
{
    // Raising does nothing while an earlier interrupt is still unanswered, so a call after a
    // timeout waits for that same answer.
    int err = hstRaiseInterruptAcked(pipe);
    return err != 0 ? err : hstWaitForGuest(pipe, timeoutUs);
}

// After an answer to a send, tells the guest how many bytes the host placed in the slot.
void publishSent(HstSocket& pipe, uint32_t count)
{
    // Null until the guest's first command 3 or 4 on this pipe.
    if (pipe.lengthWord)
        hstStoreLength(pipe.lengthWord, count);
}

// Sends whatever is staged and waits without a time limit for each answer. A spill of 600000 bytes
// through a small slot of 262144 goes out as 262144, 262144 and 75712.
int hstFlush(HstSocket& pipe)
{
    if (pipe.spillLength > 0) {
        uint32_t sent = 0;
        while (sent < pipe.spillLength) {
            int err = exchange(pipe, HstSocketHost::kNoTimeout);
            if (err != 0)
                return err;
            const uint32_t chunk = std::min(pipe.spillLength - sent, pipe.slotSize);
            // Copied only after the answer, and before the length is published, so the guest never
            // sees a length for bytes not yet in the slot.
            std::memcpy(pipe.slotBase, pipe.spill.data() + sent, chunk);
            publishSent(pipe, chunk);
            sent += chunk;
        }
        pipe.spillLength = 0;
        // Swapping releases the memory, which clear() would not; the pointer hstAlloc returned for
        // this message ends here.
        std::vector<uint8_t>().swap(pipe.spill);
    }
    if (pipe.sendOffset > 0) {
        int err = exchange(pipe, HstSocketHost::kNoTimeout);
        if (err != 0)
            return err;
        publishSent(pipe, pipe.sendOffset);
        pipe.sendOffset = 0;
    }
    return 0;
}

// Returns room the caller must fill before the next flush, or null when the size is negative, the
// guest has closed, or the slot is too full. In a small slot, 200000 bytes leave 62144, so a
// further 100000 are refused, while 300000 would go to the spill buffer.
uint8_t* hstAlloc(HstSocket& pipe, int size)
{
    XLOGD("%s: socket %p, len %d\n", __func__, static_cast<void*>(&pipe), size);
    if (size < 0 || pipe.closedByGuest)
        return nullptr;
    hstCountSent(*pipe.device, uint64_t(size));
    const uint32_t length = uint32_t(size);
    if (length > pipe.slotSize) {
        // The buffer may be longer than the message, so spillLength, not the vector's size, says
        // how much to send.
        if (pipe.spill.size() < length)
            std::vector<uint8_t>(length).swap(pipe.spill);
        pipe.spillLength = length;
        return pipe.spill.data();
    }
    if (length > pipe.slotSize - pipe.sendOffset) {
        XLOGE("%s: cid %u: %u bytes do not fit the %u left in the slot before a flush", __func__, pipe.cid,
            length, pipe.slotSize - pipe.sendOffset);
        return nullptr;
    }
    uint8_t* room = pipe.slotBase + pipe.sendOffset;
    pipe.sendOffset += length;
    return room;
}

// Leaves readPosition alone, so repeating a peek yields the same bytes until a receive consumes
// them.
int hstPeekTimed(HstSocket& pipe, int len, void** out, uint64_t timeoutUs)
{
    if (len < 0 || uint32_t(len) > pipe.slotSize) {
        XLOGE("%s: cid %u: a peek of %d bytes does not fit the slot of %u", __func__, pipe.cid, len,
            pipe.slotSize);
        return XERR_INVAL;
    }
    // Staged output leaves first even if the wanted bytes are already here. The caller's timeout
    // does not cover this step.
    int err = hstFlush(pipe);
    if (err != 0)
        return err;
    const uint32_t wanted = uint32_t(len);
    if (bytesLeft(pipe) < wanted) {
        err = exchange(pipe, timeoutUs);
        if (err != 0)
            return err;
        // Unconsumed bytes of the previous answer are given up.
        std::lock_guard<std::mutex> lock(pipe.mutex);
        // The lock pairs with the callback thread that stores pendingLength. That side refuses
        // lengths above the slot size, so available stays within the slot.
        pipe.available = pipe.pendingLength;
        pipe.readPosition = 0;
    }
    if (bytesLeft(pipe) < wanted) {
        XLOGW("%s: Unexpected condition. Continuing.\n", __func__);
        XLOGE("%s: cid %u: the guest answered with %u bytes where %u were asked for", __func__, pipe.cid,
            bytesLeft(pipe), wanted);
        return XERR_PROTO;
    }
    *out = pipe.slotBase + pipe.readPosition;
    return 0;
}

// A message larger than the slot: what is left in the slot, then slot-sized chunks.
int assemble(HstSocket& pipe, uint32_t size, void** out)
{
    // Reused between messages, so the returned pointer holds only until the next oversized receive
    // or freeRecvBuffer.
    if (pipe.assembly.size() < size)
        std::vector<uint8_t>(size).swap(pipe.assembly);
    // With 10000 bytes left, a small slot and a size of 600000, the pieces are 10000, 262144,
    // 262144 and 65712.
    uint32_t copied = std::min(bytesLeft(pipe), size);
    std::memcpy(pipe.assembly.data(), pipe.slotBase + pipe.readPosition, copied);
    pipe.readPosition += copied;
    while (copied < size) {
        const uint32_t chunk = std::min(size - copied, pipe.slotSize);
        // Forces a fresh exchange for each chunk. Nothing unread is lost: the leftover was copied
        // above, and every chunk but the last fills the whole slot.
        pipe.available = 0;
        pipe.readPosition = 0;
        void* part = nullptr;
        int err = hstPeekTimed(pipe, int(chunk), &part, HstSocketHost::kNoTimeout);
        if (err != 0)
            return err;
        std::memcpy(pipe.assembly.data() + copied, part, chunk);
        // Only the chunk is consumed; extra bytes in the last answer stay for the next receive.
        pipe.readPosition += chunk;
        copied += chunk;
    }
    *out = pipe.assembly.data();
    return 0;
}

// Consumes the bytes it returns. When enough are already in the slot it skips the peek, and with
// it the flush. An in-place result must be used before the next exchange, which may overwrite the
// slot.
int hstRecv(HstSocket& pipe, int size, void** out)
{
    XLOGD("%s: socket %p, len %d\n", __func__, static_cast<void*>(&pipe), size);
    if (size < 0)
        return XERR_INVAL;
    hstCountReceived(*pipe.device, uint64_t(size));
    const uint32_t length = uint32_t(size);
    if (length > pipe.slotSize)
        return assemble(pipe, length, out);
    if (bytesLeft(pipe) < length) {
        // Never hand out bytes the guest did not deliver.
        void* ignored = nullptr;
        int err = hstPeekTimed(pipe, size, &ignored, HstSocketHost::kNoTimeout);
        if (err != 0)
            return err;
    }
    *out = pipe.slotBase + pipe.readPosition;
    pipe.readPosition += length;
    return 0;
}

// Does not flush, so staged output is dropped.
void hstClose(HstSocket* pipe)
{
    if (!pipe->closedByGuest) {
        if (pipe->closeHook)
            pipe->closeHook(pipe->cid);
        if (pipe->lengthWord) {
            // Zero is stored before the interrupt, so the guest finds it when it reacts. No answer
            // is awaited, and the pipe goes away even if raising fails.
            hstStoreLength(pipe->lengthWord, 0);
            hstRaiseInterruptAcked(*pipe); // the host side has ended
        }
    }
    // Must precede the delete: callback threads reach the pipe through the table, under the mutex
    // this call takes.
    hstForgetPipe(*pipe);
    delete pipe;
}

// Guest text in a log line: printable ASCII only.
void sanitizeName(char* name, size_t size)
{
    // Terminating first bounds the loop even if the guest sent 256 bytes without a zero.
    name[size - 1] = '\0';
    for (size_t i = 0; i < size && name[i]; ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (c < 0x20 || c > 0x7E)
            name[i] = '?';
    }
}

// Must be ended through close(), which frees both the pipe and this object.
class HstConnection final : public HstSocketHost
{
public:
    explicit HstConnection(HstSocket* pipe)
        : pipe_(pipe)
    {
    }

    int recv(int len, void** out) override { return hstRecv(*pipe_, len, out); }
    int peek(int len, void** out) override { return hstPeekTimed(*pipe_, len, out, kNoTimeout); }
    int peekTimed(int len, void** out, uint64_t timeoutUs) override
    {
        return hstPeekTimed(*pipe_, len, out, timeoutUs);
    }
    int allocCopy(const void* src, uint64_t len) override
    {
        XLOGD("%s: socket %p, len %d\n", "hstAllocCopy", static_cast<void*>(pipe_), int(len));
        // hstAlloc takes an int, so longer lengths are refused before the cast could change them.
        void* room = len <= uint64_t(INT_MAX) ? hstAlloc(*pipe_, int(len)) : nullptr;
        if (!room)
            return -1;
        std::memcpy(room, src, len);
        return 0;
    }
    int recvCopy(void* dst, uint64_t len) override
    {
        XLOGD("%s: socket %p, len %d\n", "hstRecvCopy", static_cast<void*>(pipe_), int(len));
        if (len > uint64_t(INT_MAX))
            return XERR_INVAL;
        void* bytes = nullptr;
        int err = hstRecv(*pipe_, int(len), &bytes);
        if (err != 0)
            return err;
        std::memcpy(dst, bytes, len);
        return 0;
    }
    int flush() override { return hstFlush(*pipe_); }
    void* alloc(int len) override { return hstAlloc(*pipe_, len); }
    void close() override
    {
        hstClose(pipe_);
        delete this;
    }
    void freeRecvBuffer() override { std::vector<uint8_t>().swap(pipe_->assembly); }
    void freeSendBuffer() override
    {
        // Without this reset a later flush would read from the emptied vector.
        pipe_->spillLength = 0;
        std::vector<uint8_t>().swap(pipe_->spill);
    }
    int readConnectionName() override
    {
        void* ignored = nullptr;
        // The peek consumes nothing, so recvCopy still starts at the block's first byte.
        int err = hstPeekTimed(*pipe_, 8, &ignored, kNoTimeout);
        if (err == 0)
            err = recvCopy(pipe_->connectionName, sizeof pipe_->connectionName);
        sanitizeName(pipe_->connectionName, sizeof pipe_->connectionName);
        return err;
    }
    const char* connectionName() override { return pipe_->connectionName; }
    void getStats(uint64_t* bytesSent, uint64_t* bytesReceived, uint64_t* commands) override
    {
        // The numbers cover the whole device, not this pipe, and reading commands resets that
        // counter to 0.
        hstReadStats(*pipe_->device, bytesSent, bytesReceived, commands);
    }

private:
    HstSocket* pipe_;
};

} // namespace

// One call uses up one answer. A guest close also sets dataReady, after closedByGuest, so the last
// check tells a close from an answer.
int hstWaitForGuest(HstSocket& pipe, uint64_t timeoutUs)
{
    if (pipe.closedByGuest)
        return XERR_CONNRESET;
    std::unique_lock<std::mutex> lock(pipe.mutex);
    if (timeoutUs == HstSocketHost::kNoTimeout) {
        // Testing dataReady catches an answer that came before the wait began, and ignores
        // spurious wakeups.
        pipe.cv.wait(lock, [&] { return pipe.dataReady; });
    } else if (!pipe.cv.wait_for(lock, std::chrono::microseconds(std::min(timeoutUs, kLongestTimedWaitUs)),
                   [&] { return pipe.dataReady; })) {
        return XERR_TIMEDOUT; // the interrupt stays outstanding
    }
    pipe.dataReady = false;
    lock.unlock();
    // Needs no lock, since only the library's thread uses this flag; clearing it lets the next
    // exchange raise again.
    pipe.interruptOutstanding = false;
    return pipe.closedByGuest ? XERR_CONNRESET : 0;
}

HstSocketHost* hstNewSocketHost(HstSocket* pipe)
{
    return new HstConnection(pipe);
}
