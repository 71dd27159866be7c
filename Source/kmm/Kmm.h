// The key-mapping subsystem as the player core calls it.
#pragma once

// With false, hides the key overlay window.
void kmmOverlayShow(bool show);
// Closes the key-mapping editor when it is open.
void kmmEditorClose();
