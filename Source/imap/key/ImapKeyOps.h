// The questions every key handler asks about a primitive's keys, the held-key bookkeeping, and
// exclusive hand-over between primitives. Called with the engine lock held.
#pragma once

#include <cstdint>

#include "imap/ImapPrimitive.h"

// Loading: the codes of a parsed list go into the primitive's key set; a two-key list
// registers each key as the other's partner.
void ImapKeyVectorToSet(const ImapKeyList& codes, std::unordered_set<ImapKeyCode>& set);
void ImapRegisterKeyPair(const ImapKeyList& codes);
// Appends the primitive to the end of the primitive list with its enabled and builtin flags. 0.
int ImapAddPrimitive(ImapPrimitivePtr primitive, bool enabled, bool builtin);

// The code is in the primitive's main or "_alt1" key set.
bool ImapPrimHasKey(const ImapPrimitive* primitive, ImapKeyCode code);
// The code is in the "_alt1" key set: the "_alt1" lists apply to it.
bool ImapKeyIsAlt1(const ImapPrimitive* primitive, ImapKeyCode code);
// The list of the field that applies to the code.
const ImapKeyList& imapApplyingList(
    const ImapPrimitive* primitive, const ImapKeyField& field, ImapKeyCode code);
// The applying list is not empty and every key of it is held (a key not yet seen is entered
// as released).
bool ImapAreKeysPressed(const ImapPrimitive* primitive, const ImapKeyField& field, ImapKeyCode code);
// The code occurs in the applying list.
bool ImapKeyInList(const ImapPrimitive* primitive, const ImapKeyField& field, ImapKeyCode code);
// Exactly one key of the applying list is released: a held combination was just broken.
bool ImapOneKeyUp(const ImapPrimitive* primitive, const ImapKeyField& field, ImapKeyCode code);
// More than one key of the applying list is released.
bool ImapManyKeysUp(const ImapPrimitive* primitive, const ImapKeyField& field, ImapKeyCode code);
// Every key of both lists is marked released.
void ImapClearPrimKeys(const ImapKeyField& field);
// The list accepts the event: two or more keys, or exactly this key and, on a press, none of
// its partner keys held.
bool ImapSoleKeyFree(const ImapKeyList& list, ImapKeyCode code, int32_t pressed);
// The key is held as last reported.
bool imapKeyHeld(ImapKeyCode code);

// Feeds a release of every held key through imapHandleKey, in ascending code order.
void ImapGenerateFakeKeyUps();

// Resets every other enabled exclusive primitive (the touch array is sent after each).
void ImapExclusiveReset(ImapPrimitive* primitive);
// lastActivityUs of the primitive holding exclusivity other than this one; 0 when none.
int64_t ImapGetLastExclusiveTime(const ImapPrimitive* primitive);
// One step of the exclusivity wait: true (exclusivity emptied) once the delay after the
// holder's last activity has passed; the caller then acts and calls imapExclusiveTake.
bool imapExclusiveWaitDone(ImapPrimitive* primitive);
void imapExclusiveTake(ImapPrimitive* primitive);
