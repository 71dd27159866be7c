// The UI module's start-up as the player calls it.
#pragma once

// UI toolkit start-up (message handler, fonts, QML types, the QML engine).
void uiLibInit();
