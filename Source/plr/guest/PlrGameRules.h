// The game rules as the player uses them.
#pragma once

#include <string>

struct GrmMessageWindow;

// Hands the rules what their actions need of the player and starts their download. GUI
// thread, once, from the user-interface start-up.
void plrGameRulesInit(const std::string& instanceName);

// The restart a rule's button asks for: when the settings pages hold unsaved edits, the settings
// window's close question comes first and the restart follows only "Discard Changes". Any thread.
void plrRestartForRule();

// Game-rule tests before an install or a launch; false after the rule's popup. Any thread:
// the popup is posted to the GUI thread.
bool plrIsAppInstallAllowed(const std::string& package);
bool plrIsAppLaunchAllowed(const std::string& package);
// The popup of a rule that stopped a launch or install (GUI thread): title and message are the
// window's translated texts, with the check box "Do not show again" when it offers one and
// one button per GrmButton; a pressed button closes the popup and calls grmPerformAction with
// the package, the button's actions, the check box state and the window's ruleId.
void plrShowGameRulePopupDialog(const GrmMessageWindow* window, const std::string& package);
