// The host's one translator from Qt's window events to Windows-shaped messages.
//
// Each key, mouse, wheel, focus, activation, modal blocking (WM_ENABLE), size and input-method
// event that Qt delivers to a window becomes the messages Windows would queue for it, passed
// through the application's native event filters under kUiMsgEventType before Qt dispatches the
// event; a message a filter consumes ends the event there. Keys get their virtual key through one
// table (layout-following letters, positional punctuation), their set-1 scan code and the lParam
// bits; the keyboard state (uiHostIsKeyDown) is updated as Windows updates it, so a filter
// reading it sees the state of the message it handles. GUI thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/host/UiWinMsg.h"

class QEvent;
class QKeyEvent;
class QObject;
class QWindow;

// A key as Windows names it: the message's virtual key (generic Shift, Ctrl and Alt), the
// left- or right-hand code of a modifier (else the same key), the scan code and extended flag.
struct UiKeyCode {
    uint32_t virtualKey = 0;
    uint32_t sideKey = 0;
    uint32_t scanCode = 0;
    bool extended = false;
};

// From the native key symbol and key code when the window system gave them, else from Qt's key.
UiKeyCode uiKeyCodeOf(const QKeyEvent& event);
// The same from an X key symbol and a Linux input key code (the X key code minus 8).
UiKeyCode uiKeyCodeFromNative(uint32_t keysym, uint32_t evdevCode);
// Virtual key of an X key symbol (function, keypad, modifier and Latin letter keys); 0 else.
uint32_t uiVirtualKeyFromKeysym(uint32_t keysym);
// Virtual key of a Qt key code; keypad selects the numeric-keypad forms.
uint32_t uiVirtualKeyFromQtKey(int key, bool keypad);

// The messages an event delivered to window stands for (none for most events). Key events
// update the keyboard state as a side effect.
std::vector<UiMsg> uiTranslateEvent(QWindow* window, QEvent* event);
// Passes a message through every native event filter of the application; true when consumed.
bool uiDispatchMsg(const UiMsg& msg);

// ---- Window procedures ---------------------------------------------------------------------

// What a window does with a message that no native event filter consumed (the window system's
// dispatch to the window procedure): true when the procedure handled it, so the window's own Qt
// handling of the event is skipped. GUI thread.
using UiWindowProc = std::function<bool(const UiMsg&)>;
// Sets the window's procedure; an empty one removes it.
void uiSetWindowProc(UiHwnd window, UiWindowProc proc);
bool uiHasWindowProc(UiHwnd window);
// Passes a message to its window's procedure; false when the window has none.
bool uiCallWindowProc(const UiMsg& msg);

// ---- Input-method text -----------------------------------------------------------------------

// The window's current composition (GCS_COMPSTR) or last result (GCS_RESULTSTR) string, as the
// input method's messages for it left them; empty for another selector or window.
std::u16string uiImeGetCompositionString(UiHwnd window, uint32_t selector);

// ---- Dropped files ---------------------------------------------------------------------------

// Windows that accept dropped files get WM_DROPFILES with a drop handle as wParam. A procedure
// that handles the message owns the handle and must release it with uiDragFinish (from any
// thread); an unhandled drop is released by the translator.
using UiDrop = uintptr_t;
void uiDragAcceptFiles(UiHwnd window, bool accept);
bool uiDragAcceptsFiles(UiHwnd window);
// A drop handle for these local paths, spelled as the file system spells them (what the
// translator makes of a drop; tests make their own): a name that is not UTF-8 keeps its bytes.
UiDrop uiMakeDrop(std::vector<std::string> paths);
// The number of files, and one file's path (empty past the end).
unsigned uiDragQueryFileCount(UiDrop drop);
std::string uiDragQueryFile(UiDrop drop, unsigned index);
void uiDragFinish(UiDrop drop);
