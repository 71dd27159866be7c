// Replacing a file whole: the one writer of every file the product rewrites (module XFILE).
#pragma once

#include <string>
#include <string_view>

// Writes bytes to a new temporary file beside path, syncs it and renames it over path, so a
// reader (this process, another instance, the next start) sees the old or the new contents,
// never a part and never an empty file. Every step is checked: a full disk, a failed write,
// sync, close or rename leaves the old file as it was, removes the temporary file, logs the
// step, the file and the error, and returns its XERR code (0 on success). A replaced file
// keeps its permission bits (a new one gets 0666 narrowed by the umask); when path is a
// symbolic link, the file it leads to is replaced and the link stays. Missing directories of
// path are not made. Safe from any thread.
int xfileReplace(const std::string& path, std::string_view bytes);

// Where a replace failed, for callers whose messages tell an open from a write.
enum class XfileReplaceStep {
    None,
    Open, // the links could not be followed, path is a directory, or no temporary file was made
    Write, // the bytes (or the old file's mode) did not reach the temporary file
    Commit, // the sync, the close or the rename failed
};
// xfileReplace that also says at which step it failed (None on success).
int xfileReplaceAt(const std::string& path, std::string_view bytes, XfileReplaceStep* failedAt);
