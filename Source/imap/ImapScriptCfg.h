// Script controls: the record and its loader. The commands are parsed by the script language
// (ImapScriptLoadCmds); until it runs them, a triggered Script does nothing (logged once).
#pragma once

#include <jansson.h>

#include "imap/ImapPrimitive.h"

class ImapScriptPrimitive : public ImapPrimitive
{
public:
    ImapScriptPrimitive()
        : ImapPrimitive(IMAP_PRIM_SCRIPT)
    {
    }

    ImapKeyField key;
    int32_t commandCount = 0;

    int handleKey(ImapKeyCode code, int32_t pressed) override;
};

int ImapScriptLoad(json_t* control, int64_t index, ImapPrimitivePtr& out);
