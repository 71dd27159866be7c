// The key-mapping subsystem as the player core calls it.
#pragma once

#include <string>

// With false, hides the key overlay window.
void kmmOverlayShow(bool show);
// Closes the key-mapping editor when it is open.
void kmmEditorClose();
// Makes the package's key mapping the active one and reloads the input mapper with it.
// Called with imapLock held.
int kmmSetActivePackage(const std::string& package);
