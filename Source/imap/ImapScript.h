// What the engine core needs of the script language: turning a Script control's "Commands"
// array into its commands, or only checking it.
#pragma once

#include <jansson.h>

class ImapPrimitive;

// 0, or 22 with the failing line's index in *errorIndex (may be null). With validateOnly the
// control is not touched.
int ImapScriptLoadCmds(json_t* commands, ImapPrimitive* control, bool validateOnly, int* errorIndex);
