// The temporary files of whole-file replaces that a player or another product process left when
// it died, swept from the player's folders at its start.
#pragma once

#include <string>
#include <vector>

// The folders the player replaces files in for the instance: the data directory (the
// configuration), the game rules' caches and downloads, the instance's folder (machine file, VM
// document), its app cache and promotions, the key-mapping files (the defaults and the user's),
// the macros and the desktop the app links are made on.
std::vector<std::string> plrReplacedFolders(const std::string& instanceName);

// Removes from each of those folders the temporary files whose writers are gone
// (xfileReplaceSweep), and logs how many went. Runs on a thread of its own ("plr-tempsweep"),
// started once the player owns the instance: the folders may be many and slow to read.
void plrSweepLeftovers(const std::string& instanceName);
