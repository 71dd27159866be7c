// The main window's native event filter: layout on resize, key mapping on activation and while
// a modal window blocks the window, focus for the input window, the resize band of the
// frameless window and its size rule.
#pragma once

#include <QAbstractNativeEventFilter>
#include <qnamespace.h>

#include "ui/host/UiWinMsg.h"

class PlrNativeEventFilter : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, long* result) override;
};

// The cursor over a resize-band hit code (the arrow for 0).
Qt::CursorShape plrCursorForHit(int hit);

// One message: true when consumed. Messages for other windows, or before the main window
// exists, are left alone.
bool plrFilterMainWindowMessage(const UiMsg& msg);

// Whether a modal window blocks the main window (its last WM_ENABLE disabled it): from the
// moment a modal question shows until it is answered, none of the user's input may reach the
// guest, whatever the focus does meanwhile. GUI thread. Senders ask the engine's hold that the
// blocking sets (imapGuestInputHeld), on any thread.
bool plrMainWindowBlocked();
