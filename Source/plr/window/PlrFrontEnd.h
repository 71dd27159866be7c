// What the rooms above ask of the player window.
#pragma once

#include <QString>

#include <functional>

#include "plr/core/PlrContext.h"

// A popup button's or close action; empty means none.
using PlrPopupAction = std::function<void()>;

// The player window's QML: main starts loading it right after uiLibInit, so that plrUiInit finds
// its types ready (the window's files import only types the UI module has registered by then).
constexpr const char* kPlrMainWindowUrl = "qrc:/plr.qml";
// What the window shows from its second frame on (bars, boot screen), loaded the same way: its
// imports resolve while the first frame is made.
constexpr const char* kPlrWindowContentUrl = "qrc:/PlrWindowContent.qml";
// Loads ":/i18n.<locale>.qm" into the application translator (posted to the GUI thread).
void plrLoadTranslations(const QString& locale);
// Saves the window position and size as instance keys and commits them.
void plrSaveGeometry();
// Builds the keyboard shortcut list.
void plrShortcutInit();
// Native handle of the input window (0 before it exists).
PlrWindowHandle plrGetInputWindowHandle();

// The native input window over the guest display (GUI thread). Created hidden as a child of
// parent at (x, y) with (width, height), physical pixels; 0 or -1.
int plrCreateInputWindow(PlrWindowHandle parent, int x, int y, int width, int height);
// Moves and resizes it within the main window, physical pixels.
void plrMoveInputWindow(int x, int y, int width, int height);
// Shows it once the guest displays its first app.
void plrShowInputWindow();
// Gives it the keyboard focus.
void plrSetInputWindowFocus();

// Keyboard shortcuts: a key-down (UI key index and modifiers); true when one consumed it.
bool plrShortcutDispatch(int key, bool ctrl, bool alt, bool shift, bool win);

// Cursor lock, eco mode and mute as the window, the shortcuts and the player requests use them.
void plrToggleMouseCursorLock();
// Confines the cursor to the input window (true) or releases it; a locked cursor stays confined.
void plrClipCursor(bool clip);
// Any thread; effective only while the player is Ready.
void plrEnableEcoMode(bool enable);
// Any thread; toggles the guest's mute only when it differs from mute.
void plrSetMute(bool mute);

// A one-button popup, posted to the GUI thread; when hidden, the close action runs at once.
void plrShowPopup(int type, const QString& title, const QString& description, const QString& image,
    const QString& buttonText, PlrPopupAction buttonAction, PlrPopupAction closeAction,
    const QString& hyperlinkText, PlrPopupAction hyperlinkAction);
// The same with two buttons.
void plrShowTwoButtonPopup(int type, const QString& title, const QString& description, const QString& image,
    const QString& firstText, PlrPopupAction firstAction, const QString& secondText,
    PlrPopupAction secondAction, PlrPopupAction closeAction, const QString& hyperlinkText,
    PlrPopupAction hyperlinkAction);
