// Tap and TapRepeat: loading and behaviour.
#include "imap/ctl/ImapTap.h"

#include <memory>

#include "imap/ImapCfgRead.h"
#include "imap/ImapContext.h"
#include "imap/ImapLoadPrim.h"
#include "imap/ImapSeams.h"
#include "imap/ImapTouch.h"
#include "imap/key/ImapKeyOps.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

// Turns key combinations into touches at one point: a Tap keeps its touch down, a TapRepeat
// alternates between down and up. handleKey filters the event, then touches at once or, for an
// exclusive control, enters state 2 and leaves the touch to handleTimer. A negative touchSlot
// means that no slot is taken. Switching a control off, an exclusive reset and leaving the mapping
// all lift the touch and clear the state, so a pending wait is dropped too.
XLOG_MODULE(XLOG_MOD_IMAP);

namespace
{

// The key event concerns a combination of the field that is not torn (two or more keys up).
bool acceptsEvent(const ImapPrimitive* primitive, const ImapKeyField& key, ImapKeyCode code, int32_t pressed)
{
    const bool accepts = ImapSoleKeyFree(key.main, code, pressed) || ImapSoleKeyFree(key.alt1, code, pressed);
    return accepts && !ImapManyKeysUp(primitive, key, code);
}

// Puts the touch down at (x, y), taking a slot unless it already holds one.
void touchDown(int32_t& slot, double x, double y)
{
    if (slot < 0)
        slot = ImapTPAlloc();
    ImapTPSet(slot, x, y, false);
    ImapTPSend();
}

void touchUp(int32_t& slot)
{
    ImapTPFree(&slot);
    ImapTPSend();
}

// The keys and texts both tap types read, in their file order around the type's own keys.
int readPosition(const ImapCfgRead& r, double& x, double& y, bool wideWindow)
{
    if (int err = r.number("X", x); err != 0)
        return err;
    // Tap asks for this conversion of X; TapRepeat keeps X as it was read.
    if (wideWindow)
        x = imapWideWindowX(x);
    return r.number("Y", y);
}

// A template because the two tap records share these field names but no common base that declares
// them.
template <typename Tap> int readOverlayAndExpressions(const ImapCfgRead& r, Tap& tap)
{
    int err = 0;
    if ((err = r.text("XOverlayOffset", tap.xOverlayOffset)) != 0
        || (err = r.text("YOverlayOffset", tap.yOverlayOffset)) != 0)
        return err;
    return r.position("XExpr", "YExpr", tap.xExpr, tap.yExpr);
}

} // namespace

void ImapTapActivate(ImapPrimitive* primitive, bool active)
{
    XLOGD("Got %s activate %d\n", "ImapTapActivate", int(active));
    if (active)
        return;
    // The cast holds because this callback is installed by imapTapLoad and otherwise called by
    // ImapTapPrimitive on itself.
    auto* tap = static_cast<ImapTapPrimitive*>(primitive);
    touchUp(tap->touchSlot);
    tap->tapState = 0;
}

int ImapTapPrimitive::handleKey(ImapKeyCode code, int32_t pressed)
{
    if (!ImapPrimHasKey(this, code))
        return XERR_INVAL;
    if (!acceptsEvent(this, key, code, pressed))
        return 0;
    if (ImapAreKeysPressed(this, key, code)) {
        if (exclusive) {
            // The touch goes down (and its slot is taken) when the exclusivity wait ends.
            ImapExclusiveReset(this);
            lastActivityUs = imapNowUs();
            tapState = 2;
        } else {
            // A second binding pressed while the first holds the touch moves that same touch.
            touchDown(touchSlot, x, y);
        }
    } else if (ImapOneKeyUp(this, key, code)) {
        // A release during the exclusivity wait also lands here; state 0 then keeps the timer from
        // putting the touch down later.
        touchUp(touchSlot);
        tapState = 0;
    }
    return 0;
}

void ImapTapPrimitive::handleTimer(int32_t)
{
    if (tapState != 2 || !imapExclusiveWaitDone(this))
        return;
    touchDown(touchSlot, x, y);
    tapState = 1;
    imapExclusiveTake(this);
}

void ImapTapPrimitive::exclusiveReset()
{
    ImapTapActivate(this, false);
}

void ImapTapPrimitive::leaveMapping()
{
    ImapTapActivate(this, false);
}

void ImapTapPrimitive::coordPairs(std::vector<ImapCoordPair>& pairs)
{
    pairs.push_back({ &x, &y, &xExpr, &yExpr, IMAP_PLACE_POSITION });
}

void imapTapRepeatActivate(ImapPrimitive* primitive, bool active)
{
    XLOGD("Got %s activate %d\n", "imapTapRepeatActivate", int(active));
    if (!active)
        primitive->exclusiveReset();
}

int ImapTapRepeatPrimitive::handleKey(ImapKeyCode code, int32_t pressed)
{
    if (!ImapPrimHasKey(this, code))
        return XERR_INVAL;
    if (!acceptsEvent(this, key, code, pressed))
        return 0;
    // A fixed count below 1 leaves nothing to tap; the event still returns 0, as the key does
    // belong to this control.
    if (!repeatUntilKeyUp && count <= 0) {
        XLOGE("Count val is less than 1!");
        return 0;
    }
    if (ImapAreKeysPressed(this, key, code)) {
        // A touch left down by the previous run is lifted first, so that the new press begins with
        // a fresh tap.
        if (repeatState == 1)
            touchUp(touchSlot);
        // The tap made at the press is already taken off: a count of 3 leaves 2, and the timer
        // counts these down to 0 as it touches again. With repeatUntilKeyUp the 1 is just a marker
        // that keeps the timer going and is not counted down.
        tapsLeft = repeatUntilKeyUp ? 1 : count - 1;
        if (exclusive) {
            ImapExclusiveReset(this);
            lastActivityUs = imapNowUs();
            repeatState = 2;
            return 0;
        }
        touchDown(touchSlot, x, y);
        repeatState = 1;
    } else {
        // An accepted event that does not complete a combination comes here and lifts the touch.
        // With a fixed count tapsLeft is kept, so the remaining taps still follow after the key is
        // released.
        ImapTPFree(&touchSlot);
        repeatState = 0;
        if (repeatUntilKeyUp)
            tapsLeft = 0;
    }
    ImapTPSend();
    lastChangeUs = imapNowUs();
    return 0;
}

void ImapTapRepeatPrimitive::handleTimer(int32_t)
{
    if (repeatState == 2) {
        if (!imapExclusiveWaitDone(this))
            return;
        touchDown(touchSlot, x, y);
        repeatState = 1;
        // The delay runs from the moment the touch really goes down, not from the key press.
        lastChangeUs = imapNowUs();
        imapExclusiveTake(this);
        return;
    }
    const int64_t now = imapNowUs();
    // Both conditions are needed for idle: after the last tap tapsLeft is 0 while the touch is
    // still down and has to be lifted. The delay applies to each half, so 16 ms gives a cycle of
    // at least 32 ms.
    if ((tapsLeft == 0 && repeatState == 0) || now < lastChangeUs + int64_t(delayMs) * 1000)
        return;
    if (repeatState == 1) {
        touchUp(touchSlot);
        repeatState = 0;
    } else {
        touchDown(touchSlot, x, y);
        if (!repeatUntilKeyUp)
            --tapsLeft;
        repeatState = 1;
    }
    lastChangeUs = now;
}

void ImapTapRepeatPrimitive::exclusiveReset()
{
    touchUp(touchSlot);
    repeatState = 0;
    // Taps left over would make the timer touch down again after the next delay.
    tapsLeft = 0;
}

void ImapTapRepeatPrimitive::leaveMapping()
{
    exclusiveReset();
}

void ImapTapRepeatPrimitive::coordPairs(std::vector<ImapCoordPair>& pairs)
{
    pairs.push_back({ &x, &y, &xExpr, &yExpr, IMAP_PLACE_POSITION });
}

int imapTapLoad(json_t* control, int64_t index, ImapPrimitivePtr& out)
{
    auto tap = std::make_unique<ImapTapPrimitive>();
    tap->onActivate = ImapTapActivate;
    const ImapCfgRead r(control, index, tap.get());
    int err = 0;
    if ((err = readPosition(r, tap->x, tap->y, true)) != 0 || (err = r.keyField("Key", tap->key)) != 0
        || (err = readOverlayAndExpressions(r, *tap)) != 0)
        return err;
    out = std::move(tap);
    return 0;
}

int imapTapRepeatLoad(json_t* control, int64_t index, ImapPrimitivePtr& out)
{
    auto tap = std::make_unique<ImapTapRepeatPrimitive>();
    // Switched off while it taps, it lifts its touch like a Tap does.
    tap->onActivate = imapTapRepeatActivate;
    const ImapCfgRead r(control, index, tap.get());
    int err = 0;
    if ((err = readPosition(r, tap->x, tap->y, false)) != 0 || (err = r.keyField("Key", tap->key)) != 0)
        return err;
    // Neither result is tested, so a count below 1 does not reject the control here; handleKey
    // deals with it at the press.
    r.integer("Count", tap->count);
    r.integer("Delay", tap->delayMs);
    if ((err = r.flag("RepeatUntilKeyUp", tap->repeatUntilKeyUp)) != 0
        || (err = readOverlayAndExpressions(r, *tap)) != 0)
        return err;
    out = std::move(tap);
    return 0;
}
