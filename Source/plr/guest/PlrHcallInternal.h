// What the files of the reactions to guest calls share.
#pragma once

#include <QVariantList>

#include <string>

#include "appc/Appc.h"

// The installed-app cache's record of the package; an empty label and version -1 when it is
// not cached.
AppcAppInfo plrHcallCachedApp(const std::string& package);
// Stores a boolean global key and commits that key alone; other staged changes stay staged.
void plrHcallStoreBool(const char* key, bool value);
// The instance is the first entry of the global list "wyr.installed_images".
bool plrHcallIsFirstInstalledInstance();
// Deletes the desktop links whose arguments name this instance and the package in quotes.
void plrRemoveDesktopShortcuts(const std::string& package);
// True for a name of the Android package grammar; otherwise logs that function refused it.
bool plrHcallIsPackageName(const char* function, const std::string& package);
