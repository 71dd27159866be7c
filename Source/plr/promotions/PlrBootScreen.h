// The boot screen's promotion calls of the front end: showing the next promotion image on a
// schedule and the app-specific banner. They reach the main window's QML functions by queued
// calls, through a seam tests replace to record them.
#pragma once

#include <QVariantList>

#include <functional>
#include <string>

// Shows the next promotion image ("fChangeBootPromotion") and, when the bundle's display time
// is not 0, calls itself again after it on the timer thread; does nothing once the player is
// past StartingAndroid or when no image is handed out. Any thread.
void plrApplyBootPromotion();
// Shows the app's picture, title and details on the boot screen while it is still loading
// ("fSetDefaultAppSpecificBootBanner"). Any thread.
void plrSetDefaultAppSpecificBootBanner(
    const std::string& filePath, const std::string& title, const std::string& details);

// Test seam: where the front end's calls of QML functions on the main window go (null: queued
// calls on the main window when there is one). Called on the caller's thread; a call on a child
// of the window (plrCallMainWindowChild) arrives as "<child>.<function>".
using PlrQmlCall = std::function<void(const char* function, const QVariantList& args)>;
void plrSetQmlCallSink(PlrQmlCall sink);
// Calls the main window's QML function on the GUI thread, by a queued call (or hands it to the
// sink). Any thread.
void plrCallMainWindow(const char* function, const QVariantList& args);
// Calls the QML function of target with up to four arguments, now; null target: nothing. GUI thread.
class QObject;
void plrInvokeQml(QObject* target, const char* function, const QVariantList& args);
