// Touch slots and their records to the guest.
#include "imap/ImapTouch.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "imap/ImapContext.h"
#include "vmsg/VmsgInp.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_IMAP);

namespace
{

using TouchArray = std::array<ImapTouchPoint, kImapTouchSlots>;

// A timer tick's sends are gathered into one record (imapTPBeginBatch) as long as the guest
// sees the same thing: every slot passes through the same states, and touches go down and up
// in the same order. The guest reports the slots of one record in slot order, so downs (or ups)
// of rising slots share a record; a down and an up, or a change below one already gathered,
// start a new one. Moves of held touches (the controls that move every tick) merge with them.
// Engine lock held, like every call of this file.
int g_batchDepth = 0;
bool g_pending = false;
TouchArray g_pendingArray {}; // the array of the last send asked for, not yet sent

TouchArray liftedArray()
{
    TouchArray points;
    points.fill({ kImapLifted, kImapLifted });
    return points;
}

// Engine lock held.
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
    // Held input leaves the guest with the array it was sent last (imapTPCatchUp at the hold's
    // end).
    if (imapCtx().guestInputHeld)
        return;
    // A failed send is not retried: the next change sends the whole array again.
    if (InpService* input = imapCtx().input)
        inpSendTouch(*input, values);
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

void imapTPCatchUp()
{
    imapTPFlush();
    const TouchArray& points = imapCtx().touchPoints;
    if (!std::equal(points.begin(), points.end(), g_sentArray.begin(), samePoint))
        sendArray(points);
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
