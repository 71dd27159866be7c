// Control selection: active tags, enable conditions, controls following tracked images, and
// the placements the key overlay shows. Called with the engine lock held.
#pragma once

#include <vector>

#include "imap/ImapPrimitive.h"

// Inserts the tag with the found position of the image of that id (zero when none).
void ImapActivateTag(const char* tag);
void ImapDeactivateTag(const char* tag);
// Every tag of the primitive's own Tags list is active.
bool ImapTagMatch(const ImapPrimitive* primitive);
// Rewrites `enabled` of every loaded (not inbuilt) primitive from its enable condition, moves
// coordinates that follow found images, rebuilds the placements and asks for an overlay
// refresh. 0.
int ImapSelectControls();
// The same images at the same positions as the active tags.
bool ImapSameFoundImages(const char* const* tags, int count);
// The coordinate moved to the first found image its variables name, plus the offset;
// unchanged without one. Returns the found image's own coordinate (or the old value).
double ImapExprImageCoord(double* coordinate, const std::vector<ImapExprVar>& vars, char axis);
// Adds the variable names to the context's names read by coordinate expressions.
void ImapNoteExprImages(const std::vector<ImapExprVar>& vars);
