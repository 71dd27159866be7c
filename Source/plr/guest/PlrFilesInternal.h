// What the staging and the choosers share inside the player.
#pragma once

#include <cstdint>
#include <string>

// Drop imports are named by the steady clock's milliseconds, chooser imports by the seconds
// since 1970.
enum class PlrImportKind { Drop, Chooser };

// Creates a fresh, remembered import folder in the shared folder; its name, or "" (logged)
// when it cannot be created.
std::string plrReserveImportFolder(PlrImportKind kind);
// Hands a staged import folder to the guest; when the guest cannot be told it is removed.
void plrSendImportFolder(const std::string& name);

// An APK is far smaller; a larger file is no package, only a way to fill the disk.
constexpr int64_t kPlrMaxApkBytes = int64_t(4) << 30;

// Stages source (a regular file of at most maxBytes bytes; a link is followed) as the new file
// target: a hard link, else a copy. False (logged) when source is anything else or cannot be
// staged; then target does not exist. Blocks its caller while it copies: never the GUI thread.
bool plrStageFile(const std::string& source, const std::string& target, int64_t maxBytes);
