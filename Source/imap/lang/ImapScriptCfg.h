// Script controls: the loader of the record. The commands are parsed by the script language
// (ImapScriptLoadCmds), which also runs them.
#pragma once

#include <jansson.h>

#include "imap/lang/ImapScript.h"

int imapScriptLoad(json_t* control, int64_t index, ImapPrimitivePtr& out);
