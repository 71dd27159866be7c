// Alias, KeyInput, SendOriginalKeys and DontForwardKeys: loading and behaviour.
#include "imap/ctl/ImapKeyForward.h"

#include <set>
#include <vector>

#include "imap/Imap.h"
#include "imap/ImapCfgRead.h"
#include "imap/ImapContext.h"
#include "imap/key/ImapKeySend.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

// Replaces, passes on or holds back key events. Loaders build a record and hand it over through
// out; handleKey then sends the key to the guest or, for an alias, feeds another key back into the
// engine through imapHandleKey. Since that call re-enters key handling, a new alias is first
// checked against the aliases already in the engine context. The records keep no state between key
// events.
XLOG_MODULE(XLOG_MOD_IMAP);

namespace
{

// Following the loaded aliases from this one's KeyOut comes back to its KeyIn. Every alias
// whose KeyIn is a reached key fires, so every branch is followed; the aliases loaded before
// hold no loop, so the walk ends.
bool aliasLoops(const ImapKeyMapPrimitive& alias)
{
    // An alias with no KeyIn never fires, because handleKey refuses key 0, so it cannot close a
    // loop.
    if (alias.keyIn == 0)
        return false;
    std::set<ImapKeyCode> seen;
    // The walk starts from this alias's own KeyOut. With A to B and B to C loaded, a new C to A
    // reaches A, B and then C, which is its KeyIn, so it is refused; an alias from A to A is
    // refused at the first step.
    std::vector<ImapKeyCode> reached { alias.keyOut };
    while (!reached.empty()) {
        const ImapKeyCode code = reached.back();
        reached.pop_back();
        if (code == 0 || !seen.insert(code).second)
            continue;
        if (code == alias.keyIn)
            return true;
        for (const ImapPrimitivePtr& primitive : imapCtx().primitives) {
            if (primitive->type != IMAP_PRIM_ALIAS)
                continue;
            const auto* next = static_cast<const ImapKeyMapPrimitive*>(primitive.get());
            if (next->keyIn == code)
                reached.push_back(next->keyOut);
        }
    }
    return false;
}

int readKeyMap(json_t* control, int64_t index, ImapPrimitiveType type, ImapPrimitivePtr& out)
{
    auto map = std::make_unique<ImapKeyMapPrimitive>(type);
    const ImapCfgRead r(control, index, map.get());
    int err = 0;
    if ((err = r.keyCode("KeyIn", map->keyIn)) != 0 || (err = r.keyCode("KeyIn_alt1", map->keyInAlt1)) != 0
        || (err = r.keyCode("KeyOut", map->keyOut)) != 0
        || (err = r.keyCode("KeyOut_alt1", map->keyOutAlt1)) != 0)
        return err;
    out = std::move(map);
    return 0;
}

} // namespace

int ImapKeyMapPrimitive::handleKey(ImapKeyCode code, int32_t pressed)
{
    if (code != keyIn || keyIn == 0)
        return XERR_INVAL;
    if (type == IMAP_PRIM_KEY_INPUT) {
        XLOGI("Got KeyInput with Key %d, pressed %d, sending key %d", keyIn, pressed, keyOut);
        if (keyOut != 0)
            ImapSendKeyToGuest(keyOut, pressed);
        return 0;
    }
    // Every primitive sees the other key; one the engine holds already is not fed again.
    if (keyOut != 0)
        imapHandleKey(keyOut, pressed);
    return 0;
}

int ImapKeyPassPrimitive::handleKey(ImapKeyCode code, int32_t pressed)
{
    // DontForwardKeys sends nothing here but still returns 0, the same result as for a key that
    // was passed on.
    if (type == IMAP_PRIM_SEND_ORIGINAL_KEYS)
        ImapSendKeyToGuest(code, pressed);
    return 0;
}

int imapAliasLoad(json_t* control, int64_t index, ImapPrimitivePtr& out)
{
    if (int err = readKeyMap(control, index, IMAP_PRIM_ALIAS, out); err != 0)
        return err;
    const auto& alias = static_cast<const ImapKeyMapPrimitive&>(*out);
    if (aliasLoops(alias)) {
        std::string in, to;
        ImapKeyCodeToName(alias.keyIn, in);
        ImapKeyCodeToName(alias.keyOut, to);
        XLOGE(
            "Alias from %s to %s leads back to %s...rejecting control!", in.c_str(), to.c_str(), in.c_str());
        // readKeyMap has already moved the record into out, so it has to be dropped before the
        // skip is reported.
        out.reset();
        return kImapSkipControl;
    }
    return 0;
}

int imapKeyInputLoad(json_t* control, int64_t index, ImapPrimitivePtr& out)
{
    return readKeyMap(control, index, IMAP_PRIM_KEY_INPUT, out);
}

int imapSendOriginalKeysLoad(json_t*, int64_t, ImapPrimitivePtr& out)
{
    out = std::make_unique<ImapKeyPassPrimitive>(IMAP_PRIM_SEND_ORIGINAL_KEYS);
    return 0;
}

int imapDontForwardKeysLoad(json_t*, int64_t, ImapPrimitivePtr& out)
{
    out = std::make_unique<ImapKeyPassPrimitive>(IMAP_PRIM_DONT_FORWARD_KEYS);
    return 0;
}
