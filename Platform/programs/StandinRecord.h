// What every stand-in sibling program does: record how it was started and pick its exit code.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

// <records>, the folder every stand-in (program or library) records in and reads its faults
// from: $WYR_STANDIN_RECORDS (tests and tools name one), else "standin-records" in the user's
// runtime folder ($XDG_RUNTIME_DIR), never the install folder, which may be read-only. Made when
// missing. Empty when neither variable names a folder: nothing is recorded then, and only the
// environment's faults and exit codes apply.
std::filesystem::path standinRecordsDir();
// Appends the arguments, tab-separated, as one line to <records>/<program>.log (when there is a
// <records>).
void standinRecord(const std::filesystem::path& self, int argc, char** argv);
// $WYR_STANDIN_EXIT_<PROGRAM> (upper case, other characters as "_"), else the first line of
// <records>/<program>.exit, else 0.
int standinExitCode(const std::filesystem::path& self);
// The value given to key in a list of "key" or "key=value" items (comma-separated, one or more
// lines): nullopt when key is not named, "" for a bare key.
std::optional<std::string> standinFindItem(const std::string& list, const std::string& key);
// The value given to key in $WYR_<PROGRAM>_FAIL or <records>/<program>.fail ("key" or
// "key=value" items, comma-separated): nullopt when key is not named, "" for a bare key.
std::optional<std::string> standinFault(const std::filesystem::path& self, const std::string& key);
