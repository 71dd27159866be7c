// The controls that work on keys only: Alias (a key acts as another key inside the engine),
// KeyInput (another key goes to the guest), SendOriginalKeys (keys go to the guest unchanged)
// and DontForwardKeys (unconsumed keys stay away from the guest). Engine lock held.
#pragma once

#include <jansson.h>

#include "imap/ImapPrimitive.h"

// Alias (type 0) and KeyInput (type 17) share their record.
class ImapKeyMapPrimitive : public ImapPrimitive
{
public:
    explicit ImapKeyMapPrimitive(ImapPrimitiveType type)
        : ImapPrimitive(type)
    {
    }

    ImapKeyCode keyIn = 0, keyInAlt1 = 0;
    ImapKeyCode keyOut = 0, keyOutAlt1 = 0;

    int handleKey(ImapKeyCode code, int32_t pressed) override;
};

// SendOriginalKeys (18) and DontForwardKeys (19): bare heads that take every key.
class ImapKeyPassPrimitive : public ImapPrimitive
{
public:
    explicit ImapKeyPassPrimitive(ImapPrimitiveType type)
        : ImapPrimitive(type)
    {
    }

    int handleKey(ImapKeyCode code, int32_t pressed) override;
};

int imapAliasLoad(json_t* control, int64_t index, ImapPrimitivePtr& out);
int imapKeyInputLoad(json_t* control, int64_t index, ImapPrimitivePtr& out);
int imapSendOriginalKeysLoad(json_t* control, int64_t index, ImapPrimitivePtr& out);
int imapDontForwardKeysLoad(json_t* control, int64_t index, ImapPrimitivePtr& out);
