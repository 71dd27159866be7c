// The boot screen's promotion calls of the front end: showing the next promotion image on a
// schedule and the app-specific banner, through the main window's QML calls.
#pragma once

#include <string>

// Shows the next promotion image ("fChangeBootPromotion") and, when the bundle's display time
// is not 0, calls itself again after it on the timer thread; does nothing once the player is
// past StartingAndroid or when no image is handed out. Any thread.
void plrApplyBootPromotion();
// Shows the app's picture, title and details on the boot screen while it is still loading
// ("fSetDefaultAppSpecificBootBanner"). Any thread.
void plrSetDefaultAppSpecificBootBanner(
    const std::string& filePath, const std::string& title, const std::string& details);
