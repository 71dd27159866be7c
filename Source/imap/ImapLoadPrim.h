// Turning one control object of "GameControls" into a primitive: the table of control types,
// the keys every type shares, and the event and point readers of event lists.
#pragma once

#include <jansson.h>

#include <cstdint>
#include <vector>

#include "imap/ImapCfgRead.h"
#include "imap/ImapPrimitive.h"

// One row of the control-type table. load creates the record (throwing std::bad_alloc when it
// cannot) and reads the type's keys from the control object: 0 with the record in out, or 22
// or kImapSkipControl (logged; the record is released).
struct ImapTypeRow {
    const char* typeName; // the "Type" text, compared without regard to case
    ImapPrimitiveType type;
    const char* allocFailText;
    int (*load)(json_t* control, int64_t index, ImapPrimitivePtr& out);
};
// Rows in the order the "Type" text is matched. This is the one list of the types a file may
// name and of their names: the key-mapping layer reads its names from here too.
const std::vector<ImapTypeRow>& imapTypeRows();
// The row of a primitive type, or null for a type no file names (PAN_AUTO_DISABLE, COMBO).
const ImapTypeRow* imapTypeRowOf(ImapPrimitiveType type);
// The first row whose name equals the text, letter case aside (ASCII only), or null. The
// key-mapping layer names types by the same rule, so that both read a file's types alike.
const ImapTypeRow* imapTypeRowNamed(const char* typeName);

// Builds and fills the control's primitive without adding it: 0 with it in out (null for an
// unknown type or a control the engine skips), 12 no memory, 22 invalid. With the engine lock.
int imapBuildPrimitive(json_t* control, int64_t index, ImapPrimitivePtr& out);
// Builds, fills and appends the control's primitive: 0 (also for a skipped unknown type and a
// control rejected for a key or stick name the engine does not know), 12 no memory, 22 invalid
// (this control released; earlier ones stay).
int ImapLoadPrimitive(json_t* control, int64_t index);
// The keys shared by every type, read after the type's own keys.
int imapReadCommonKeys(const ImapCfgRead& reader, ImapPrimitive& primitive);
// One event object; 0, or 22 for a wrong-typed "X", "Y", "Ax", "Ay" or "Az".
int ImapLoadEvent(json_t* object, int64_t index, ImapEvent& event);
// One point of "Points", appended to the event; 0, or 22 (not appended).
int ImapLoadPoint(json_t* object, int64_t index, ImapEvent& event);

// The wide-window correction of a control's X for the packages that need it.
double imapWideWindowX(double x);
// "X" (a number) with the wide-window correction; 0 or the reader's rejection.
int imapReadWideX(const ImapCfgRead& reader, double& x);
// A secondary point the editor wrote as negative ("not placed") takes its defaults.
void imapUnplacedPoint(
    const ImapCfgRead& reader, const char* xKey, double& x, double& y, double defaultX, double defaultY);
