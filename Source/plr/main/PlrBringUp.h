// The player's rooms joined at start: the window's bring-up and the front end handed to the
// reactions to guest calls.
#pragma once

#include "plr/guest/PlrHcallFrontEnd.h"

// Loads the player window for the guest display size; 0 or the error of the input window.
// GUI thread, once: it first hands every room below its hooks.
int plrUiInit(int fbWidth, int fbHeight);
// The player's real front end for the reactions to guest calls.
PlrHcallFrontEnd plrHcallPlayerFrontEnd();
