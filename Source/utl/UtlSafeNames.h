// Checks for names and paths that come from the guest, the cloud or files: package names,
// file names made from outside text, and paths that must stay inside one folder.
#pragma once

#include <string>
#include <vector>

// The Android package grammar: one or more dot-separated segments, each a letter followed by
// letters, digits or "_"; at most 255 bytes. ("android" and "com.example.app" pass.)
bool utlIsAndroidPackageName(const std::string& name);

// The text with every byte other than an ASCII letter, digit, ".", "_" or "-" replaced by "_".
std::string utlSanitizeFileName(const std::string& name);

// The device names of the product's platform (AUX, CON, NUL, PRN, COM1..COM9, LPT1..LPT9), in
// upper case. A file name whose part before the first "." is one of them, in any case, opens
// the device there instead of a file.
const std::vector<std::string>& utlDeviceFileNames();
bool utlIsDeviceFileName(const std::string& name);

// A usable base name: not empty, not "." or "..", only the characters above, at most 255 bytes.
bool utlIsSafeFileName(const std::string& name);

// folder + "/" + name when name is a safe base name and no symbolic link sits at that place
// (so a write lands inside folder); empty otherwise.
std::string utlPathInFolder(const std::string& folder, const std::string& name);

// The full path of an existing regular file given relative to root, when it lies inside root
// with no symbolic link on the way (neither the file nor a folder between); empty otherwise.
// Absolute paths, "." and ".." segments and backslashes are refused.
std::string utlConfinedFilePath(const std::string& root, const std::string& relative);
// The same for an existing file or directory: strictly inside root (root itself is refused).
std::string utlConfinedPath(const std::string& root, const std::string& relative);
