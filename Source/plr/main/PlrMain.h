// The player process from start to exit.
#pragma once

// Runs the player: start-up in its fixed order, the event loop, teardown; the exit code.
int plrMain(int argc, char** argv);

#include <string>
#include <vector>

// The command that relaunches the player for a restart: the same arguments, the program
// replaced by "ZQ-Player.exe" in the install directory.
std::vector<std::string> plrRelaunchCommand(int argc, char** argv);

// Exit codes of the player besides the failing step's own code.
constexpr int kPlrExitNoInstance = 22;
constexpr int kPlrExitAlreadyRunning = 114;
constexpr int kPlrExitConfiguration = 1000;
constexpr int kPlrExitCloud = 1001;
