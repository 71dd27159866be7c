// The player process from start to exit: what the start-up and a restart share.
#pragma once

#include <string>
#include <vector>

#include "plr/Plr.h"

// The command that relaunches the player for a restart: the same arguments, the program
// replaced by "ZQ-Player.exe" in the install directory.
std::vector<std::string> plrRelaunchCommand(int argc, char** argv);
