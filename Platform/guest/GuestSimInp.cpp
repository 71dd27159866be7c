// The guest's input client: connects "inp", checks every record strictly and keeps it.
//
// Records (little-endian, at the start of the 4096-byte response area):
//   0 key      8 bytes: type, u8 scan code, 3 zero bytes
//   1 text   136 bytes: type, u32 length (0-125), 128 text bytes, zero after the text
//   2 touch  132 bytes: type, 16 slots of i32 (x, y): 0..0x7FFF each, or both 0x7FFFFFFF (lifted)
//   3 gamepad 20 bytes: type, i32 event (0 button, 1 axis, 2 mode), code, value, pad (0-3)
//   4 reset    8 bytes: type, u32 0
#include <cstring>

#include "GuestSim.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"
#include "xpl/time/Xtime.h"

// Receives the host's input records over a messaging channel and turns each into a GuestInpRecord
// or a reported violation. After attach has stored the simulator, boot connects the channel; from
// then on the messaging driver calls onRecord for each record. onRecord stamps it, has
// guestInpDecode check it and hands the good ones to the simulator. The decoder keeps no state of
// its own, so it can also be called on plain bytes without a channel.
XLOG_MODULE(XLOG_MOD_VMMGR);

namespace
{

constexpr uint32_t kServiceInp = 0x00706E69;
constexpr uint32_t kAreaSize = 4096;
constexpr uint32_t kTextMax = 125;
constexpr int32_t kCoordMax = 0x7FFF;
constexpr int32_t kLifted = 0x7FFFFFFF;

// Copies the bytes instead of casting the pointer, so p needs no alignment.
uint32_t u32At(const uint8_t* p)
{
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// Keeps the bits: a word of 0xFFFFFFFF becomes -1, which the range checks of touches and gamepads
// then refuse.
int32_t i32At(const uint8_t* p)
{
    return int32_t(u32At(p));
}

bool allZero(const uint8_t* p, size_t n)
{
    for (size_t i = 0; i < n; ++i) {
        if (p[i] != 0)
            return false;
    }
    return true;
}

// Returns an empty string when all 16 slots are good, else the first bad slot. Values are stored
// before they are checked, so a refused record is partly filled. Slot 3 is read at bytes 24 and 28
// of values and lands in touch[6] and touch[7].
std::string checkTouch(const uint8_t* values, GuestInpRecord* record)
{
    for (int slot = 0; slot < 16; ++slot) {
        const int32_t x = i32At(values + slot * 8);
        const int32_t y = i32At(values + slot * 8 + 4);
        record->touch[slot * 2] = x;
        record->touch[slot * 2 + 1] = y;
        // Both coordinates must carry the lifted mark. A pair such as (0x7FFFFFFF, 5) is neither
        // lifted nor inside, since the mark lies far above kCoordMax.
        const bool lifted = x == kLifted && y == kLifted;
        const bool inside = x >= 0 && x <= kCoordMax && y >= 0 && y <= kCoordMax;
        if (!lifted && !inside)
            return xstrFmt("touch slot {} holds ({}, {})", slot, x, y);
    }
    return {};
}

std::string checkGamepad(const uint8_t* fields, GuestInpRecord* record)
{
    // The four words are event, code, value and pad in this order; value is taken as it comes, and
    // code is checked for mode events alone.
    for (int i = 0; i < 4; ++i)
        record->gamepad[i] = i32At(fields + 4 * i);
    const int32_t event = record->gamepad[0];
    const int32_t pad = record->gamepad[3];
    if (event < 0 || event > 2)
        return xstrFmt("gamepad event {}", event);
    if (pad < 0 || pad > 3)
        return xstrFmt("gamepad pad {}", pad);
    if (event == 2 && record->gamepad[1] != 0)
        return xstrFmt("gamepad mode event with code {}", record->gamepad[1]);
    return {};
}

class GuestInpClient : public GuestSimPlugin, public GuestVmsgClient
{
public:
    std::string name() const override { return "inp"; }

    void attach(GuestSim& sim) override { sim_ = &sim; }

    void boot(GuestSim& sim) override
    {
        GuestVmsgChannel ch;
        const int err = sim.vmsgConnect(kServiceInp, this, &ch);
        if (err != 0) {
            sim.violation(xstrFmt("inp: connect failed: {}", err));
            return;
        }
        // The channel has no request area because this client sends nothing. Wrong sizes are
        // reported, yet the channel stays connected, and the decoder checks the real area size
        // again for each record.
        if (ch.requestSize != 0 || ch.responseSize != kAreaSize)
            sim.violation(
                xstrFmt("inp: channel sizes {}/{}, expected 0/4096", ch.requestSize, ch.responseSize));
    }

    void onRecord(const GuestVmsgChannel&, const uint8_t* bytes, uint32_t areaSize) override
    {
        // The record is a copy of its own: bytes points into the shared area, which the driver may
        // release to the host once this call returns.
        GuestInpRecord record;
        // Stamped on arrival, so playback timing can be measured where the input lands.
        record.receivedUs = xtimeSteadyUs();
        std::string problem;
        if (!guestInpDecode(bytes, areaSize, &record, &problem)) {
            sim_->violation("inp: " + problem);
            return;
        }
        sim_->addInputRecord(record);
        // A reset is recorded before it takes effect, so it shows among the input records even
        // when honourReset is off and the guest keeps running.
        if (record.type == 4 && sim_->honourReset.load())
            sim_->shutdownFromGuest();
    }

private:
    GuestSim* sim_ = nullptr;
};

} // namespace

// Success means that problem is still empty at the end. On failure the record may already hold its
// type and some fields, so callers must not use it.
bool guestInpDecode(const uint8_t* bytes, uint32_t size, GuestInpRecord* record, std::string* problem)
{
    // Indexed by record type, which is why the type is checked first. These are minimum sizes: the
    // area may be larger, and bytes beyond the record are not looked at.
    static constexpr uint32_t kSizes[] = { 8, 136, 132, 20, 8 };
    *problem = {};
    if (size < 4) {
        *problem = "record shorter than its type";
        return false;
    }
    const uint32_t type = u32At(bytes);
    if (type > 4) {
        *problem = xstrFmt("unknown record type {}", type);
        return false;
    }
    if (size < kSizes[type]) {
        *problem = xstrFmt("record type {} needs {} bytes, area has {}", type, kSizes[type], size);
        return false;
    }
    record->type = type;
    switch (type) {
    case 0:
        record->scanCode = bytes[4];
        if (record->scanCode == 0)
            *problem = "key record with scan code 0";
        else if (!allZero(bytes + 5, 3))
            *problem = "key record reserved bytes not zero";
        break;
    case 1: {
        const uint32_t length = u32At(bytes + 4);
        // Must come before the zero check, as 128 - length would wrap for a length above 128. With
        // length 5 the text is bytes 8 to 12 and the 123 bytes from 13 to 135 must be zero.
        if (length > kTextMax)
            *problem = xstrFmt("text length {}", length);
        else if (!allZero(bytes + 8 + length, 128 - length))
            *problem = "text record not zero after the text";
        else
            record->text.assign(reinterpret_cast<const char*>(bytes + 8), length);
        break;
    }
    case 2:
        *problem = checkTouch(bytes + 4, record);
        break;
    case 3:
        *problem = checkGamepad(bytes + 4, record);
        break;
    case 4:
        if (u32At(bytes + 4) != 0)
            *problem = "reset record second word not zero";
        break;
    }
    return problem->empty();
}

std::unique_ptr<GuestSimPlugin> guestSimNewInputPlugin()
{
    return std::make_unique<GuestInpClient>();
}
