// Text for a guest text field: typed characters, the input method's composition and result,
// Backspace and Enter become text commands for the guest while the input mapper is in its
// text-editing state; the input method's candidate window follows the guest's text cursor.
// GUI thread.
#pragma once

#include <QPoint>

#include <string>

#include "ui/host/UiWinMsg.h"

// The text command: "s_" + text + "_e dl=" + deletion + " en=" + enter + " cp=" + composing.
std::string plrImeTextCommand(const std::string& text, bool deletion, bool enter, bool composing);

// The input window's character and input-method messages; true when handled.
bool plrImeHandleMessage(const UiMsg& msg);
// Sends the composition string (GCS_COMPSTR) or the result string (GCS_RESULTSTR) to the guest.
void plrImeGetCompositionString(UiHwnd window, int selector);
// Places the candidate window at a guest display point, or at the last click for a negative x
// or y; only while a composition is in progress.
void plrImeMoveCandidateWindow(UiHwnd window, int x, int y);
// Sends the start or end of a composition.
void plrImeSendCompositionState(bool started);

// ---- The window system's side (host file) ---------------------------------------------------

// True when the window has an input-method context (the input window does).
bool plrImeHasContext(UiHwnd window);
// Shows the input method's candidate window at a point of the window (physical pixels).
void plrImeSetCandidateWindow(UiHwnd window, QPoint point);
