// Cursor lock, input and the small window controls other parts of the player call: confining
// and showing the cursor, Esc, eco mode, mute, the volume popup, the boot banner.
#pragma once

#include <QRect>
#include <QVariant>

#include <string>

// Confines the cursor to the input window's screen rectangle, or releases the confinement
// unless the cursor is locked. Any thread.
void plrClipCursor(bool clip);
// Raw mouse input for the input window on or off. Any thread.
void plrEnableRawMouseInput(bool enable);
// Shows or hides the cursor; posted to the GUI thread. Any thread.
void plrShowCursor(bool show);
// Locks or unlocks the cursor into the guest display; only while the player is Ready.
void plrToggleMouseCursorLock();
// Edge scrolling follows full screen and the cursor lock.
void plrUpdateEdgeScroll();
// Esc leaves full screen or unlocks the cursor when the settings ask for it; true when the key
// was taken and must not reach the guest.
bool plrHandleEscapeKey();
// Eco mode on or off with its frame-rate cap; only while the player is Ready. IPC or GUI thread.
void plrEnableEcoMode(bool enable);
// Mutes or unmutes the guest when that changes its state. IPC or GUI thread.
void plrSetMute(bool mute);
// Opens the side bar's volume popup (not in full screen).
void plrOpenVolumePopup();
// Full screen on or off, only while the player is Ready.
void plrToggleFullscreenWhenReady();

// ---- The window system's side (host file) ---------------------------------------------------

// Confines the pointer to rect (screen, physical pixels), or releases it for null. Any thread.
// 0, or an XERR code when the window system refused.
int plrHostConfineCursor(const QRect* rect);
// Moves the pointer to a screen point (physical pixels). Any thread. 0 or an XERR code.
int plrHostWarpCursor(int x, int y);
