// What the render pipe device and its connections share: the pipe state and the device services.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

#include "hst/HstLayout.h"

class HstSocketHost;
struct HstDevice;

// One open pipe. The render library's thread owns everything but the guest's answer: the
// device-callback threads set pendingLength, lengthWord and dataReady (under mutex) and
// closedByGuest.
struct HstSocket {
    uint32_t sendOffset = 0; // bytes allocated in the slot since the last flush
    uint32_t available = 0; // bytes the guest placed in the slot with its last answer
    uint32_t readPosition = 0; // bytes of those already consumed
    std::vector<uint8_t> assembly; // a received message larger than the slot
    uint32_t spillLength = 0; // a message to send that is larger than the slot
    std::vector<uint8_t> spill;
    char connectionName[hst_layout::kConnectionNameSize] = {};
    uint8_t* slotBase = nullptr;
    uint32_t slotSize = 0;
    HstDevice* device = nullptr; // the device that opened it; outlives the pipe
    uint32_t cid = 0;
    void (*closeHook)(uint32_t cid) = nullptr; // nothing sets it yet
    bool interruptOutstanding = false; // raised and the guest has not answered yet

    std::mutex mutex;
    std::condition_variable cv;
    bool dataReady = false;
    uint32_t pendingLength = 0; // len of the guest's last command 3 or 4
    uint32_t* lengthWord = nullptr; // the len word of the pipe's control entry
    std::atomic<bool> closedByGuest { false };
};

// Raises the device interrupt for the pipe unless one is outstanding for it: 0, 104 when the
// guest closed the pipe, 110 when the guest did not acknowledge the previous interrupt in time.
int hstRaiseInterruptAcked(HstSocket& pipe);
// Takes the pipe out of the device's table if it is still there (the library closes it).
void hstForgetPipe(HstSocket& pipe);
// Device statistics.
void hstCountSent(HstDevice& device, uint64_t bytes);
void hstCountReceived(HstDevice& device, uint64_t bytes);
void hstReadStats(HstDevice& device, uint64_t* bytesSent, uint64_t* bytesReceived, uint64_t* commands);
// Writes a length word in the control area (the guest reads it at any time).
void hstStoreLength(uint32_t* word, uint32_t value);

// The connection object handed to the render library for a pipe; it owns the pipe state.
HstSocketHost* hstNewSocketHost(HstSocket* pipe);
// Waits for the guest's next command on the pipe: 0, 104 (closed), 110 (timed out).
int hstWaitForGuest(HstSocket& pipe, uint64_t timeoutUs);
