// Replacing a file whole: the one writer of every file the product rewrites, and the sweep of
// what a writer that died left (module XFILE).
#pragma once

#include <string>
#include <string_view>

#include "xpl/file/Xfile.h"

// The temporary file of a replace is named "<file>-temp-<pid>-<n>": the writer's process id and
// a count of its replaces.
inline constexpr std::string_view kXfileReplaceTempMark = "-temp-";

// A new name beside path of the temporary kind ("<path>-temp-<pid>-<n>", counted with the
// replaces' own): a file this process writes there and later renames into place is removed by
// the sweep below once the process is gone, if it died first. Any thread.
std::string xfileTempNameBeside(const std::string& path);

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
// xfileReplace that also says at which step it failed (None on success). progress is told of
// each piece of the bytes written to the temporary file (the sync and the rename after the last
// are not told).
int xfileReplaceAt(const std::string& path, std::string_view bytes, XfileReplaceStep* failedAt,
    const XfileProgress& progress = {});

// xfileReplaceAt for a file in a folder that is not the product's own (a user's export folder),
// which no sweep of the product looks into: the bytes go to an unnamed file in path's folder,
// which the file system frees with the writer if it dies before the file is whole; only a
// whole, synced file gets a name: path itself when no file is there yet, else a temporary name
// renamed over path at once. Where the file system makes no unnamed files, xfileReplaceAt.
// The same results, messages, steps and progress as xfileReplaceAt.
int xfileReplaceUnnamedAt(const std::string& path, std::string_view bytes, XfileReplaceStep* failedAt,
    const XfileProgress& progress = {});

// Removes from folder (not from the folders below it) the temporary files of writers that died
// between making one and renaming it (a kill, a crash, a power cut): regular files named
// "<file>-temp-<pid>-<n>" whose process is gone, or whose pid now belongs to a process that
// started after the file was last written (the pid was used again). The file of a writer that
// may still run, in this process or another, is kept, and so is every other file. Logs each
// file removed; returns how many were. A folder that is missing or cannot be read removes
// nothing. Any thread; it reads the folder and each such process's start, so it may take a
// while on a slow file system.
int xfileReplaceSweep(const std::string& folder);
