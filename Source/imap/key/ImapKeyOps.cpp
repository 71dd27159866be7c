// Key-set questions, held keys and exclusive hand-over.
#include "imap/key/ImapKeyOps.h"

#include <algorithm>

#include "imap/Imap.h"
#include "imap/ImapContext.h"
#include "imap/ImapSeams.h"
#include "imap/ImapTouch.h"
#include "xpl/Xlog.h"

// Answers key questions from the pressedKeys map in the shared engine context and arbitrates which
// primitive may act exclusively. The combination tests first choose the main or alt1 list by the
// event's code, then count the released keys in it. Exclusivity is a poll: imapExclusiveWaitDone
// is repeated until it returns true, then the caller acts and records itself with
// imapExclusiveTake.
XLOG_MODULE(XLOG_MOD_IMAP);

namespace
{

// A key listed twice counts twice, and an empty list gives 0, so ImapOneKeyUp and ImapManyKeysUp
// are both false for it.
int releasedCount(const ImapKeyList& list)
{
    std::map<ImapKeyCode, bool>& pressed = imapCtx().pressedKeys;
    int released = 0;
    for (ImapKeyCode code : list)
        released += pressed[code] ? 0 : 1;
    return released;
}

} // namespace

void ImapKeyVectorToSet(const ImapKeyList& codes, std::unordered_set<ImapKeyCode>& set)
{
    set.insert(codes.begin(), codes.end());
}

void ImapRegisterKeyPair(const ImapKeyList& codes)
{
    if (codes.size() != 2)
        return;
    auto& pairs = imapCtx().keyPairs;
    // Codes {17, 65} file 17 under 65 and 65 under 17, so ImapSoleKeyFree finds the partner from
    // either key.
    pairs[codes[1]].push_back(codes[0]);
    pairs[codes[0]].push_back(codes[1]);
}

int ImapAddPrimitive(ImapPrimitivePtr primitive, bool enabled, bool builtin)
{
    primitive->enabled = enabled;
    primitive->builtin = builtin;
    XLOGD("Adding primitive Type %d with Enabled %d\n", int(primitive->type), int(enabled));
    // The move comes last because the flags and the log line still need the pointer.
    imapCtx().primitives.push_back(std::move(primitive));
    return 0;
}

bool ImapPrimHasKey(const ImapPrimitive* primitive, ImapKeyCode code)
{
    return primitive->keys.count(code) > 0 || primitive->keysAlt1.count(code) > 0;
}

bool ImapKeyIsAlt1(const ImapPrimitive* primitive, ImapKeyCode code)
{
    return primitive->keysAlt1.count(code) > 0;
}

const ImapKeyList& imapApplyingList(
    const ImapPrimitive* primitive, const ImapKeyField& field, ImapKeyCode code)
{
    // A code in both key sets gets the alt1 list; a code in neither gets the main one.
    return ImapKeyIsAlt1(primitive, code) ? field.alt1 : field.main;
}

bool ImapAreKeysPressed(const ImapPrimitive* primitive, const ImapKeyField& field, ImapKeyCode code)
{
    const ImapKeyList& list = imapApplyingList(primitive, field, code);
    return !list.empty() && releasedCount(list) == 0;
}

bool ImapKeyInList(const ImapPrimitive* primitive, const ImapKeyField& field, ImapKeyCode code)
{
    const ImapKeyList& list = imapApplyingList(primitive, field, code);
    return std::find(list.begin(), list.end(), code) != list.end();
}

bool ImapOneKeyUp(const ImapPrimitive* primitive, const ImapKeyField& field, ImapKeyCode code)
{
    return releasedCount(imapApplyingList(primitive, field, code)) == 1;
}

bool ImapManyKeysUp(const ImapPrimitive* primitive, const ImapKeyField& field, ImapKeyCode code)
{
    return releasedCount(imapApplyingList(primitive, field, code)) > 1;
}

void ImapClearPrimKeys(const ImapKeyField& field)
{
    std::map<ImapKeyCode, bool>& pressed = imapCtx().pressedKeys;
    for (ImapKeyCode code : field.main)
        pressed[code] = false;
    for (ImapKeyCode code : field.alt1)
        pressed[code] = false;
}

bool ImapSoleKeyFree(const ImapKeyList& list, ImapKeyCode code, int32_t pressed)
{
    if (list.empty())
        return false;
    // A combination is accepted without looking at the code; whether its keys are held is for the
    // other tests to decide.
    if (list.size() >= 2)
        return true;
    if (list[0] != code)
        return false;
    // With 65 and 66 paired, a press of 65 is refused while 66 is held, but its release passes, so
    // a key that went down can come up.
    if (pressed) {
        const auto& pairs = imapCtx().keyPairs;
        const auto it = pairs.find(code);
        if (it != pairs.end()) {
            for (ImapKeyCode partner : it->second) {
                if (imapKeyHeld(partner))
                    return false;
            }
        }
    }
    return true;
}

bool imapKeyHeld(ImapKeyCode code)
{
    const auto& pressed = imapCtx().pressedKeys;
    const auto it = pressed.find(code);
    return it != pressed.end() && it->second;
}

void ImapGenerateFakeKeyUps()
{
    // Collected first, so nothing the handler does to pressedKeys can disturb the walk over it.
    std::vector<ImapKeyCode> held;
    for (const auto& [code, down] : imapCtx().pressedKeys) {
        if (down)
            held.push_back(code);
    }
    for (ImapKeyCode code : held) {
        XLOGD("Generating fake key up for key %x", code);
        imapHandleKey(code, 0);
    }
}

void ImapExclusiveReset(ImapPrimitive* primitive)
{
    ImapContext& ctx = imapCtx();
    if (!ctx.initialized)
        return;
    ImapLockGuard lock(ctx.lock);
    for (const ImapPrimitivePtr& other : ctx.primitives) {
        if (other.get() == primitive || !other->enabled || !other->exclusive)
            continue;
        other->exclusiveReset();
        ImapTPSend();
    }
}

int64_t ImapGetLastExclusiveTime(const ImapPrimitive* primitive)
{
    int64_t last = 0;
    for (const ImapPrimitive* holder : imapCtx().exclusiveActive) {
        if (holder != primitive)
            last = holder->lastActivityUs;
    }
    return last;
}

bool imapExclusiveWaitDone(ImapPrimitive* primitive)
{
    const int64_t now = imapNowUs();
    // Polling does not push back the primitive's own deadline, because ImapGetLastExclusiveTime
    // skips the primitive that asks.
    primitive->lastActivityUs = now;
    // Microseconds against a delay in milliseconds: a holder last active at 1000000 and a delay of
    // 200 keep this false until 1200000.
    if (now < ImapGetLastExclusiveTime(primitive) + int64_t(primitive->exclusiveDelayMs) * 1000)
        return false;
    // Emptied here so that the imapExclusiveTake that follows leaves a single holder.
    imapCtx().exclusiveActive.clear();
    return true;
}

void imapExclusiveTake(ImapPrimitive* primitive)
{
    imapCtx().exclusiveActive.insert(primitive);
}
