// The guest input service "inp": keys, text, touches, gamepad events and the reset as records.
//
// Senders may run on any thread; the messaging device serialises them (one record in flight
// per channel). Each returns 0 when the record was posted and -1 when it was not: the guest
// has not connected the channel, or did not release the previous record or acknowledge the
// previous interrupt within the guest wait limit.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct VmsgDevice;

// Record types and sizes; every field little-endian, written at the start of the response area.
enum InpMsgType : uint32_t {
    INP_MSG_KEY = 0,
    INP_MSG_TEXT = 1,
    INP_MSG_TOUCH = 2,
    INP_MSG_GAMEPAD = 3,
    INP_MSG_RESET = 4,
};

struct InpMsgKey {
    uint32_t type;
    uint8_t scanCode;
    uint8_t reserved[3];
};

constexpr uint32_t kInpTextMax = 125;

struct InpMsgText {
    uint32_t type;
    uint32_t length;
    uint8_t text[128];
};

constexpr int kInpTouchValues = 32; // 16 slots of (x, y)

struct InpMsgTouch {
    uint32_t type;
    int32_t values[kInpTouchValues];
};

struct InpMsgGamepad {
    uint32_t type;
    int32_t event; // 0 button, 1 axis, 2 mode
    int32_t code;
    int32_t value;
    int32_t pad;
};

struct InpMsgReset {
    uint32_t type;
    uint32_t zero;
};

static_assert(sizeof(InpMsgKey) == 8 && sizeof(InpMsgText) == 136 && sizeof(InpMsgTouch) == 132
    && sizeof(InpMsgGamepad) == 20 && sizeof(InpMsgReset) == 8);

// The service id "inp".
constexpr uint32_t kInpServiceId = 0x00706E69;

// The input service: the device it was registered on, the cid the guest connected and the hook
// run at each connect. Its owner makes it, hands it to everyone who sends input and keeps it
// while the device may call it; until inpOpenChannel every send fails.
struct InpService;
using InpServicePtr = std::unique_ptr<InpService, void (*)(InpService*)>;

// A service registered nowhere: not connected, no connect hook.
InpServicePtr inpNewService();

// Registers the service on the device (1 channel, request 0 bytes, response 4096 bytes); its
// records go there from now on. Once, before the device builds its channels.
void inpOpenChannel(InpService& inp, VmsgDevice& device);
// Whether the guest takes input records now. Any thread.
bool inpIsConnected(const InpService& inp);
// Called on the device-callback thread after each connect (null: none); set before the machine
// starts.
void inpSetConnectHook(InpService& inp, void (*hook)());
// One record per non-zero byte of the code, most significant first; on release bit 7 is set
// in the last byte only.
int32_t inpSendKey(InpService& inp, uint32_t code, bool down);
// 75 (XERR_OVERFLOW) for a text longer than 125 bytes, before the device is touched.
int32_t inpSendText(InpService& inp, const std::string& text);
int32_t inpSendTouch(InpService& inp, const int32_t values[kInpTouchValues]);
int32_t inpSendGamepadEvent(InpService& inp, int32_t event, int32_t code, int32_t value, int32_t pad);
// Asks the guest to shut itself down.
int32_t inpSendReset(InpService& inp);
