// The guest input service "inp": each event becomes one record posted on the messaging device.
#include "vmsg/VmsgInp.h"

#include <atomic>
#include <cstring>

#include "vmsg/Vmsg.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_INP);

struct InpService {
    // Set once by inpOpenChannel, before the machine starts; the guest's connect follows it.
    VmsgDevice* device = nullptr;
    // Written by the device-callback thread at connect and disconnect; -1 while not connected.
    std::atomic<int32_t> cid { -1 };
    std::atomic<void (*)()> connectHook { nullptr };
};

namespace
{

constexpr uint32_t kResponseSize = 4096;

void onChannelConnect(void* context, int32_t cid)
{
    InpService& inp = *static_cast<InpService*>(context);
    inp.cid.store(cid, std::memory_order_release);
    if (void (*hook)() = inp.connectHook.load())
        hook();
}

// The guest let the channel go (or the device was torn down): sends fail until it connects again.
void onChannelDisconnect(void* context, int32_t)
{
    static_cast<InpService*>(context)->cid.store(-1, std::memory_order_release);
}

// Builds a record straight in the channel's response area and posts it.
template <typename Record, typename Fill> int32_t sendRecord(InpService& inp, Fill fill)
{
    // A cid is only ever stored after the device was: a connected service has its device.
    const int32_t cid = inp.cid.load(std::memory_order_acquire);
    if (cid < 0)
        return -1;
    uint8_t* buffer = vmsgAcquireSendBuffer(*inp.device, cid);
    if (!buffer)
        return -1;
    Record record;
    std::memset(&record, 0, sizeof record);
    fill(record);
    std::memcpy(buffer, &record, sizeof record);
    return vmsgSend(*inp.device, cid, buffer) == 0 ? 0 : -1;
}

} // namespace

InpServicePtr inpNewService()
{
    return InpServicePtr(new InpService, [](InpService* inp) { delete inp; });
}

void inpOpenChannel(InpService& inp, VmsgDevice& device)
{
    inp.device = &device;
    vmsgRegisterService(
        device, kInpServiceId, 1, 0, kResponseSize, &inp, onChannelConnect, nullptr, onChannelDisconnect);
}

bool inpIsConnected(const InpService& inp)
{
    return inp.cid.load(std::memory_order_acquire) >= 0;
}

void inpSetConnectHook(InpService& inp, void (*hook)())
{
    inp.connectHook.store(hook);
}

int32_t inpSendKey(InpService& inp, uint32_t code, bool down)
{
    // The release bit belongs to the last byte only: 0xE048 released is E0 then C8.
    const uint32_t v = down ? code : code | 0x80;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const uint8_t byte = uint8_t(v >> shift);
        if (byte == 0)
            continue;
        const int32_t err = sendRecord<InpMsgKey>(inp, [&](InpMsgKey& r) {
            r.type = INP_MSG_KEY;
            r.scanCode = byte;
        });
        if (err != 0)
            return err;
    }
    return 0;
}

int32_t inpSendText(InpService& inp, const std::string& text)
{
    if (text.size() > kInpTextMax)
        return XERR_OVERFLOW;
    return sendRecord<InpMsgText>(inp, [&](InpMsgText& r) {
        r.type = INP_MSG_TEXT;
        r.length = uint32_t(text.size());
        std::memcpy(r.text, text.data(), text.size());
    });
}

int32_t inpSendTouch(InpService& inp, const int32_t values[kInpTouchValues])
{
    return sendRecord<InpMsgTouch>(inp, [&](InpMsgTouch& r) {
        r.type = INP_MSG_TOUCH;
        std::memcpy(r.values, values, sizeof r.values);
    });
}

int32_t inpSendGamepadEvent(InpService& inp, int32_t event, int32_t code, int32_t value, int32_t pad)
{
    return sendRecord<InpMsgGamepad>(inp, [&](InpMsgGamepad& r) {
        r.type = INP_MSG_GAMEPAD;
        r.event = event;
        r.code = code;
        r.value = value;
        r.pad = pad;
    });
}

int32_t inpSendReset(InpService& inp)
{
    return sendRecord<InpMsgReset>(inp, [](InpMsgReset& r) { r.type = INP_MSG_RESET; });
}
