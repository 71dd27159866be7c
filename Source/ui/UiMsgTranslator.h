// The host's one translator from Qt's window events to Windows-shaped messages.
//
// Each key, mouse, wheel, focus, activation, size and input-method event that Qt delivers to a
// window becomes the messages Windows would queue for it, passed through the application's
// native event filters under kUiMsgEventType before Qt dispatches the event; a message a filter
// consumes ends the event there. Keys get their virtual key through one table (layout-following
// letters, positional punctuation), their set-1 scan code and the lParam bits; the keyboard
// state (uiHostIsKeyDown) is updated as Windows updates it, so a filter reading it sees the
// state of the message it handles. GUI thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/UiWinMsg.h"

class QEvent;
class QKeyEvent;
class QObject;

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

// The messages an event delivered to receiver stands for (none for most events). Key events
// update the keyboard state as a side effect.
std::vector<UiMsg> uiTranslateEvent(QObject* receiver, QEvent* event);
// Passes a message through every native event filter of the application; true when consumed.
bool uiDispatchMsg(const UiMsg& msg);
