// What the staging and the choosers share inside the player.
#pragma once

#include <string>

// Drop imports are named by the steady clock's milliseconds, chooser imports by the seconds
// since 1970.
enum class PlrImportKind { Drop, Chooser };

// Creates a fresh, remembered import folder in the shared folder; its name, or "" (logged)
// when it cannot be created.
std::string plrReserveImportFolder(PlrImportKind kind);
// Hands a staged import folder to the guest; when the guest cannot be told it is removed.
void plrSendImportFolder(const std::string& name);
