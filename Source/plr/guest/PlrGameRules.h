// The game rules as the player uses them.
#pragma once

#include <string>

// Hands the rules what their actions need of the player and starts their download. GUI
// thread, once, from the user-interface start-up.
void plrGameRulesInit(const std::string& instanceName);
