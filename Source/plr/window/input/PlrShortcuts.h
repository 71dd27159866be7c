// The player's keyboard shortcuts: combinations from the configuration matched against every
// key-down, and the combination text built while the settings page edits a shortcut.
// GUI thread.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct PlrShortcutEntry {
    int key = 0; // UI key index; 0 when none or not recognised
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
    bool win = false;
    std::function<void()> action;
};

// Builds the list (what main calls at start-up).
void plrShortcutInit();
// Empties the list and adds every shortcut from its configuration key, in the fixed order.
void plrShortcutListReinit();
// Appends the shortcut named by the global string property key.
void plrShortcutAddToList(const std::string& key, std::function<void()> action);
// The list as built (for the settings page and tests).
const std::vector<PlrShortcutEntry>& plrShortcutList();
void plrShortcutSetEnabled(bool enabled);
void plrShortcutSetEditingMode(bool editing);
// The combination text the editing mode built last.
std::string plrShortcutGetCombo();
// Offers a key-down; true when it was consumed.
bool plrShortcutDispatch(int key, bool ctrl, bool alt, bool shift, bool win);
