// The controls every package gets without a configuration file declaring them: keyboard zoom,
// wheel zoom, wheel scroll, the shake gesture and, for one game, two accelerometer sequences
// tied to the guest orientation.
#include "imap/ImapInbuilt.h"

#include <array>
#include <new>

#include "imap/ImapContext.h"
#include "imap/ImapSeams.h"
#include "imap/aim/ImapScroll.h"
#include "imap/aim/ImapZoom.h"
#include "imap/ctl/ImapRaw.h"
#include "imap/key/ImapKeyOps.h"
#include "xpl/Xlog.h"

// Builds ready-made primitives in code and adds them to the engine in a fixed order: keyboard
// zoom, wheel zoom, shake, scroll and, under a flag, two tilt sequences. Each builder returns an
// owned primitive that add() marks as inbuilt and hands over. The context's override flags
// suppress zoom, wheel zoom and scroll, while its orientation entries keep the sequences from
// being added twice. The first failure ends the load, and controls added before it stay.
XLOG_MODULE(XLOG_MOD_IMAP);

namespace
{

constexpr ImapKeyCode kCtrl = 17;
constexpr ImapKeyCode kOemPlus = 187;
constexpr ImapKeyCode kOemMinus = 189;
constexpr int kShakeEvents = 20;
constexpr int kOrientationEvents = 10;
constexpr int32_t kEventStepMs = 50;
constexpr double kGravity = 9.81;
// The shake's acceleration in m/s^2 before the random offset M: it swings wider, then settles.
constexpr std::array<int, kShakeEvents> kShakeSwing
    = { 0, 5, 15, 30, 50, 75, 105, 140, 180, 225, 180, 140, 105, 75, 50, 30, 15, 5, 0, 0 };

int add(ImapPrimitivePtr primitive)
{
    primitive->inbuilt = true;
    return ImapAddPrimitive(std::move(primitive), true, false);
}

ImapPrimitivePtr newZoom()
{
    auto zoom = std::make_unique<ImapZoomPrimitive>();
    zoom->keyIn.main = { kOemPlus };
    zoom->keyOut.main = { kOemMinus };
    zoom->modifier = kCtrl;
    // Lists the modifier as well as the two main keys.
    zoom->keys = { kOemPlus, kOemMinus, kCtrl };
    return zoom;
}

ImapPrimitivePtr newMouseZoom()
{
    auto zoom = std::make_unique<ImapMouseZoomPrimitive>();
    zoom->modifier = kCtrl;
    // Only the modifier is listed, since the wheel supplies the zoom itself.
    zoom->keys = { kCtrl };
    return zoom;
}

// g_i alternates in sign from the swing table, offset by M; the last value is 0.
double shakeValue(int i, int m)
{
    // With m = 3 the values run -3, 8, -18 and so on, peak at 228 for i = 9 and reach -3 at i =
    // 18. The last is 0 whatever m is, so the gesture ends at rest.
    if (i == kShakeEvents - 1)
        return 0;
    const double g = kShakeSwing[size_t(i)] + m;
    return i % 2 == 0 ? -g : g;
}

ImapPrimitivePtr newShake()
{
    auto raw = std::make_unique<ImapRawPrimitive>();
    raw->key.main = { kImapKeyShake };
    raw->keys = { kImapKeyShake };
    // Drawn once per build, so all the events of this shake share one offset.
    const int m = imapRandom() % 10;
    for (int i = 0; i < kShakeEvents; ++i) {
        const double g = shakeValue(i, m);
        ImapEvent event;
        event.eventType = "Tilt";
        // Events are 50 ms apart, from 0 to 950 ms.
        event.timestamp = kEventStepMs * i;
        // Dividing by kGravity turns m/s^2 into multiples of g. At the final value of 0 the axes
        // read -1, about -0.02 and about 0.17.
        event.ax = -(g + kGravity) / kGravity;
        event.ay = -(g + 0.23) / kGravity;
        event.az = (g + 1.71) / kGravity;
        raw->events.push_back(event);
    }
    return raw;
}

// Ten identical tilts over 450 ms. No key is set on it; it is reached through the pointer that
// addOrientationSequence stores.
ImapPrimitivePtr newOrientationSequence(double ay)
{
    auto raw = std::make_unique<ImapRawPrimitive>();
    for (int i = 0; i < kOrientationEvents; ++i) {
        ImapEvent event;
        event.eventType = "Tilt";
        event.timestamp = kEventStepMs * i;
        event.ay = ay;
        raw->events.push_back(event);
    }
    return raw;
}

int addOrientationSequence(size_t which, double ay)
{
    ImapContext& ctx = imapCtx();
    // A filled entry means the sequence is already loaded. The entry does not own the primitive,
    // so it must be cleared when that is destroyed, or it would dangle and block the next load.
    if (ctx.orientationSequences[which])
        return 0;
    ImapPrimitivePtr raw = newOrientationSequence(ay);
    // Taken before the move, which leaves raw null; stored only once the add has succeeded.
    ImapPrimitive* sequence = raw.get();
    if (int err = add(std::move(raw)); err != 0)
        return err;
    ctx.orientationSequences[which] = sequence;
    return 0;
}

} // namespace

int ImapLoadInbuiltConfig()
{
    ImapContext& ctx = imapCtx();
    // One handler serves every allocation below, so this text is changed ahead of each step to
    // name the one that failed.
    const char* failure = "Memory allocation for Zoom config failed\n";
    try {
        int err = 0;
        if (!ctx.zoomOverride && (err = add(newZoom())) != 0)
            return err;
        if (!ctx.mouseZoomOverride && (err = add(newMouseZoom())) != 0)
            return err;
        failure = "Memory allocation for raw config failed\n";
        // The shake has no override flag and is added on every load.
        if ((err = add(newShake())) != 0)
            return err;
        failure = "Memory allocation for scroll config failed\n";
        if (!ctx.scrollOverride && (err = add(std::make_unique<ImapScrollPrimitive>())) != 0)
            return err;
        failure = "Memory allocation for raw config failed\n";
        if (ctx.foxNextFlag) {
            if ((err = addOrientationSequence(0, -1)) != 0 || (err = addOrientationSequence(1, 1)) != 0)
                return err;
        }
    } catch (const std::bad_alloc&) {
        XLOGE("%s", failure);
        return 12;
    }
    return 0;
}
