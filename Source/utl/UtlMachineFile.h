// The machine file's size rule, shared by every writer of a machine file (a new instance's, a
// clone's, a converted disk's) and its readers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A machine file is a few kilobytes of XML; its readers take no more than this.
inline constexpr int64_t kUtlMaxMachineFileBytes = 16 << 20;

// Replaces the machine file (or the template new ones are made from) at path with text, whole
// (xfileReplace). A text its readers would refuse (over kUtlMaxMachineFileBytes: a file re-indented
// on its way back may grow past it) is not written: the old file stays, the refusal is logged
// and the result is XERR_FBIG. Otherwise xfileReplace's result. Any thread.
int utlReplaceMachineFile(const std::string& path, std::string_view text);
