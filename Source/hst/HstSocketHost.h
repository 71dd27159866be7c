// One render pipe as the render library sees it: the connection object the render pipe device
// hands to the library's onNewPipe. The library calls its operations through this table, so
// their order and contracts are fixed.
//
// One library thread at a time per connection. Results are XERR codes: 0 done, 104
// (XERR_CONNRESET) the guest has closed the pipe, 110 (XERR_TIMEDOUT) a timed wait expired or
// the guest did not acknowledge an interrupt in time, 71 (XERR_PROTO) the guest answered with
// less than was asked for or broke the pipe protocol.
//
// The exchange is half-duplex through the pipe's slot of guest memory: the host raises the
// device interrupt for the pipe whenever the guest has to act, and waits for the guest's
// answer. Pointers handed out by recv, peek and alloc stay valid until the next operation on
// the connection.
#pragma once

#include <cstdint>

class HstSocketHost
{
public:
    // Waits with no limit until the guest answers, closes the pipe or the device goes away.
    static constexpr uint64_t kNoTimeout = ~uint64_t(0);

    // Receives len bytes: a pointer into the slot, or into the connection's assembly buffer
    // for a message larger than the slot.
    virtual int recv(int len, void** out) = 0;
    // At least len bytes (at most the slot size) without consuming them.
    virtual int peek(int len, void** out) = 0;
    // peek with a limit in microseconds (kNoTimeout: none).
    virtual int peekTimed(int len, void** out, uint64_t timeoutUs) = 0;
    // alloc and copy; 0, or -1 without space.
    virtual int allocCopy(const void* src, uint64_t len) = 0;
    // recv and copy to dst.
    virtual int recvCopy(void* dst, uint64_t len) = 0;
    // Sends everything allocated since the last flush.
    virtual int flush() = 0;
    // Room for len bytes to send at the next flush: in the slot, or a spill buffer for a
    // message larger than the slot. Between two flushes at most the slot size in total.
    virtual void* alloc(int len) = 0;
    // Ends the connection and releases it: the object must not be used afterwards.
    virtual void close() = 0;
    virtual void freeRecvBuffer() = 0;
    virtual void freeSendBuffer() = 0;
    // Reads the guest's 256-byte connection name block.
    virtual int readConnectionName() = 0;
    virtual const char* connectionName() = 0;
    // Totals of the device: bytes allocated for sending, bytes received (all pipes) and
    // guest commands run since the last call (reset by the call). Null pointers are skipped.
    virtual void getStats(uint64_t* bytesSent, uint64_t* bytesReceived, uint64_t* commands) = 0;

protected:
    // Released only through close().
    ~HstSocketHost() = default;
};
