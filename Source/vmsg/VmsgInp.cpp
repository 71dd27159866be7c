// The guest input service "inp": each event becomes one record posted on the messaging device.
#include "vmsg/VmsgInp.h"

#include <atomic>
#include <cstring>

#include "vmsg/Vmsg.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_INP);

namespace
{

constexpr uint32_t kResponseSize = 4096;

// Written once by the device-callback thread at connect time; -1 before.
std::atomic<int32_t> g_cid { -1 };
std::atomic<void (*)()> g_connectHook { nullptr };

// Builds a record straight in the channel's response area and posts it.
template <typename Record, typename Fill> int32_t sendRecord(Fill fill)
{
    const int32_t cid = g_cid.load(std::memory_order_acquire);
    uint8_t* buffer = vmsgAcquireSendBuffer(cid);
    if (!buffer)
        return -1;
    Record record;
    std::memset(&record, 0, sizeof record);
    fill(record);
    std::memcpy(buffer, &record, sizeof record);
    return vmsgSend(cid, buffer) == 0 ? 0 : -1;
}

} // namespace

void inpOpenChannel()
{
    vmsgRegisterService(
        kInpServiceId, 1, 0, kResponseSize, inpOnChannelConnect, nullptr, inpOnChannelDisconnect);
}

void inpOnChannelConnect(int32_t cid)
{
    g_cid.store(cid, std::memory_order_release);
    if (void (*hook)() = g_connectHook.load())
        hook();
}

bool inpIsConnected()
{
    return g_cid.load(std::memory_order_acquire) >= 0;
}

void inpSetConnectHook(void (*hook)())
{
    g_connectHook.store(hook);
}

void inpOnChannelDisconnect(int32_t cid)
{
    g_cid.store(-1, std::memory_order_release);
}

int32_t inpSendKey(uint32_t code, bool down)
{
    // The release bit belongs to the last byte only: 0xE048 released is E0 then C8.
    const uint32_t v = down ? code : code | 0x80;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const uint8_t byte = uint8_t(v >> shift);
        if (byte == 0)
            continue;
        const int32_t err = sendRecord<InpMsgKey>([&](InpMsgKey& r) {
            r.type = INP_MSG_KEY;
            r.scanCode = byte;
        });
        if (err != 0)
            return err;
    }
    return 0;
}

int32_t inpSendText(const std::string& text)
{
    if (text.size() > kInpTextMax)
        return XERR_OVERFLOW;
    return sendRecord<InpMsgText>([&](InpMsgText& r) {
        r.type = INP_MSG_TEXT;
        r.length = uint32_t(text.size());
        std::memcpy(r.text, text.data(), text.size());
    });
}

int32_t inpSendTouch(const int32_t values[kInpTouchValues])
{
    return sendRecord<InpMsgTouch>([&](InpMsgTouch& r) {
        r.type = INP_MSG_TOUCH;
        std::memcpy(r.values, values, sizeof r.values);
    });
}

int32_t inpSendGamepadEvent(int32_t event, int32_t code, int32_t value, int32_t pad)
{
    return sendRecord<InpMsgGamepad>([&](InpMsgGamepad& r) {
        r.type = INP_MSG_GAMEPAD;
        r.event = event;
        r.code = code;
        r.value = value;
        r.pad = pad;
    });
}

int32_t inpSendReset()
{
    return sendRecord<InpMsgReset>([](InpMsgReset& r) { r.type = INP_MSG_RESET; });
}

void inpResetState()
{
    g_cid.store(-1, std::memory_order_release);
}
