// Touch slots, keys and native gamepad events to the guest.
#include "imap/ImapTouch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "imap/ImapContext.h"
#include "vmsg/VmsgInp.h"
#include "xpl/Xkbd.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_IMAP);

namespace
{

// Linux input codes of the native gamepad events.
constexpr int kEventButton = 0;
constexpr int kEventAxis = 1;
constexpr int kAbsX = 0;
constexpr int kAbsY = 1;
constexpr int kAbsZ = 2;
constexpr int kAbsRz = 5;
constexpr int kAbsGas = 9;
constexpr int kAbsBrake = 10;
constexpr int kAbsHat0X = 16;
constexpr int kAbsHat0Y = 17;

// Per pad and axis (left trigger, right trigger, lx, ly, rx, ry): the last value sent was not 0.
std::array<std::array<bool, 6>, 4> g_axisActive {};

using TouchArray = std::array<ImapTouchPoint, kImapTouchSlots>;

// A timer tick's sends are gathered into one record (imapTPBeginBatch) as long as the guest
// sees the same thing: every slot passes through the same states, and touches go down and up
// in the same order. The guest reports the slots of one record in slot order, so downs (or ups)
// of rising slots share a record; a down and an up, or a change below one already gathered,
// start a new one. Moves of held touches (the controls that move every tick) merge with them.
int g_batchDepth = 0;
bool g_pending = false;
TouchArray g_pendingArray {}; // the array of the last send asked for, not yet sent

TouchArray liftedArray()
{
    TouchArray points;
    points.fill({ kImapLifted, kImapLifted });
    return points;
}

TouchArray g_sentArray = liftedArray(); // the array the guest was last sent

bool samePoint(const ImapTouchPoint& a, const ImapTouchPoint& b)
{
    return a.x == b.x && a.y == b.y;
}

bool held(const ImapTouchPoint& point)
{
    return point.x != kImapLifted;
}

void sendArray(const TouchArray& points)
{
    int32_t values[kInpTouchValues];
    for (int slot = 0; slot < kImapTouchSlots; ++slot) {
        values[2 * slot] = points[size_t(slot)].x;
        values[2 * slot + 1] = points[size_t(slot)].y;
    }
    // A failed send is not retried: the next change sends the whole array again.
    inpSendTouch(values);
    g_sentArray = points;
}

// Whether one record of the pending and the next array would show the guest something else
// than two records: a slot that changes in both, a down beside an up, or a touch going down or
// up in a slot below one the pending record already puts down or lifts.
bool mergeChangesWhatTheGuestSees(const TouchArray& next)
{
    int pendingLast = -1; // the highest slot the pending record puts down or lifts
    bool pendingDown = false;
    for (size_t slot = 0; slot < next.size(); ++slot) {
        const bool pendingChanged = !samePoint(g_pendingArray[slot], g_sentArray[slot]);
        if (pendingChanged && !samePoint(next[slot], g_pendingArray[slot]))
            return true;
        if (held(g_pendingArray[slot]) != held(g_sentArray[slot])) {
            pendingLast = int(slot);
            pendingDown = held(g_pendingArray[slot]);
        }
    }
    if (pendingLast < 0)
        return false;
    for (size_t slot = 0; slot < next.size(); ++slot) {
        if (held(next[slot]) == held(g_pendingArray[slot]))
            continue;
        if (int(slot) < pendingLast || held(next[slot]) != pendingDown)
            return true;
    }
    return false;
}

int32_t scaled(double percent)
{
    // Percent beyond the screen would give values the guest's touch range does not hold.
    const double value = std::clamp(percent, 0.0, 100.0) * kImapTouchMax / 100.0;
    return static_cast<int32_t>(value);
}

int32_t snapped(int32_t value, int32_t pixels)
{
    if (pixels <= 0)
        return value;
    const int64_t pixel = int64_t(value) * pixels / kImapTouchMax;
    return int32_t(pixel * kImapTouchMax / pixels);
}

void sendAxis(int pad, int axis, int code, int value, bool active)
{
    imapTPFlush();
    if (active || g_axisActive[size_t(pad)][size_t(axis)])
        inpSendGamepadEvent(kEventAxis, code, value, pad);
    g_axisActive[size_t(pad)][size_t(axis)] = active;
}

} // namespace

int ImapTPAlloc()
{
    const ImapContext& ctx = imapCtx();
    for (int slot = 0; slot < kImapTouchSlots; ++slot) {
        if (ctx.touchPoints[size_t(slot)].x == kImapLifted)
            return slot;
    }
    return -1;
}

bool imapTPConvert(double x, double y, bool snap, int32_t* outX, int32_t* outY)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return false;
    const ImapContext& ctx = imapCtx();
    double rx = x;
    double ry = y;
    switch (ctx.orientation) {
    case 1:
        rx = 100 - y;
        ry = x;
        break;
    case 2:
        rx = 100 - x;
        ry = 100 - y;
        break;
    case 3:
        rx = y;
        ry = 100 - x;
        break;
    default:
        break;
    }
    int32_t gx = scaled(rx);
    int32_t gy = scaled(ry);
    if (snap) {
        gx = snapped(gx, ctx.guestWidth);
        gy = snapped(gy, ctx.guestHeight);
    }
    *outX = gx;
    *outY = gy;
    return true;
}

void ImapTPSet(int slot, double x, double y, bool snap)
{
    if (slot < 0 || slot >= kImapTouchSlots)
        return;
    int32_t gx = 0;
    int32_t gy = 0;
    if (!imapTPConvert(x, y, snap, &gx, &gy)) {
        XLOGW("Touch slot %d: point (%lf, %lf) is not a number, ignored", slot, x, y);
        return;
    }
    ImapContext& ctx = imapCtx();
    ctx.touchPoints[size_t(slot)] = { gx, gy };
    ctx.touchDirty = true;
}

void ImapTPFree(int* slot)
{
    if (*slot < 0 || *slot >= kImapTouchSlots) {
        *slot = -1;
        return;
    }
    ImapContext& ctx = imapCtx();
    const size_t index = size_t(*slot);
    // A slot whose point never went down (it had no place on the screen) lifts nothing the
    // guest could see: a record for it would be a lift of a touch that never was.
    const bool seen = held(ctx.touchPoints[index]) || held(g_sentArray[index])
        || (g_pending && held(g_pendingArray[index]));
    ctx.touchPoints[index] = { kImapLifted, kImapLifted };
    ctx.touchDirty |= seen;
    *slot = -1;
}

void ImapTPSend()
{
    ImapContext& ctx = imapCtx();
    if (!ctx.touchDirty)
        return;
    ctx.touchDirty = false;
    if (g_batchDepth == 0) {
        sendArray(ctx.touchPoints);
        return;
    }
    if (g_pending && mergeChangesWhatTheGuestSees(ctx.touchPoints))
        imapTPFlush();
    g_pendingArray = ctx.touchPoints;
    g_pending = true;
}

void imapTPBeginBatch()
{
    ++g_batchDepth;
}

void imapTPEndBatch()
{
    if (--g_batchDepth == 0)
        imapTPFlush();
}

void imapTPFlush()
{
    if (!g_pending)
        return;
    g_pending = false;
    sendArray(g_pendingArray);
}

void imapTPResetSent()
{
    g_pending = false;
    g_batchDepth = 0;
    g_sentArray = liftedArray();
}

void imapTPLiftAll()
{
    for (ImapTouchPoint& point : imapCtx().touchPoints)
        point = { kImapLifted, kImapLifted };
}

int32_t ImapVkToScanCode(ImapKeyCode code)
{
    if (code < 0 || code >= kImapKeyMouseLButton)
        return 0;
    int32_t scan = int32_t(xkbdVirtualKeyToScanCode(uint32_t(code)));
    if (imapCtx().extendedKeys.count(code))
        scan |= 0xE000;
    return scan;
}

void ImapSendKeyToGuest(ImapKeyCode code, int32_t pressed)
{
    imapTPFlush(); // a touch asked for before the key reaches the guest before it
    const int32_t scan = ImapVkToScanCode(code);
    // Codes of 257 and up (mouse, shake, wheel, gamepad) and keys without a scan code stay here.
    if ((scan & 0xFF) == 0)
        return;
    inpSendKey(uint32_t(scan), pressed != 0);
}

void ImapSendNativeGamepadKey(ImapKeyCode code, int32_t pressed)
{
    imapTPFlush();
    if (!imapIsGamepadKey(code))
        return;
    std::string name;
    ImapKeyCodeToName(code, name);
    int pad = 0;
    ImapSplitPadSuffix(name, &pad);
    struct Hat {
        const char* name;
        int code;
        int value;
    };
    // clang-format off
    static const Hat kHats[] = {
        { "GamepadDpadUp", kAbsHat0Y, -1 },
        { "GamepadDpadDown", kAbsHat0Y, 1 },
        { "GamepadDpadLeft", kAbsHat0X, -1 },
        { "GamepadDpadRight", kAbsHat0X, 1 },
    };
    // clang-format on
    for (const Hat& hat : kHats) {
        if (name == hat.name) {
            inpSendGamepadEvent(kEventAxis, hat.code, pressed ? hat.value : 0, pad);
            return;
        }
    }
    int native = 0;
    if (ImapGamepadKeyToNative(name.c_str(), &native) != 0) {
        XLOGE("Couldn't find guest key for Gamepad key %s", name.c_str());
        return;
    }
    inpSendGamepadEvent(kEventButton, native, pressed ? 1 : 0, pad);
}

void ImapSendNativeGamepadAnalog(int pad, uint8_t leftTrigger, uint8_t rightTrigger, int16_t leftX,
    int16_t leftY, int16_t rightX, int16_t rightY)
{
    if (pad < 0 || pad > 3)
        return;
    const bool leftPressed = (leftTrigger & 0x80) != 0;
    const bool rightPressed = (rightTrigger & 0x80) != 0;
    sendAxis(pad, 0, kAbsBrake, leftPressed ? 255 : 0, leftPressed);
    sendAxis(pad, 1, kAbsGas, rightPressed ? 255 : 0, rightPressed);
    sendAxis(pad, 2, kAbsX, leftX, leftX != 0);
    sendAxis(pad, 3, kAbsY, -int(leftY), leftY != 0);
    sendAxis(pad, 4, kAbsZ, rightX, rightX != 0);
    sendAxis(pad, 5, kAbsRz, -int(rightY), rightY != 0);
}

void imapResetNativeAxes()
{
    g_axisActive = {};
}
