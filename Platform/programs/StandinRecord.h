// What every stand-in sibling program does: record how it was started and pick its exit code.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

// <records>: $WYR_STANDIN_RECORDS, else "standin-records" beside the program (created).
std::filesystem::path standinRecordsDir(const std::filesystem::path& self);
// Appends the arguments, tab-separated, as one line to <records>/<program>.log.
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
