// Where this host keeps per-user runtime files and how Windows program and library names map.
#pragma once

#include <string>

// The per-user runtime directory: $XDG_RUNTIME_DIR/tallowmers, else /tmp/tallowmers-<uid>.
// Created with mode 0700 when missing; refused (empty result, logged) when it is not a real
// directory owned by the current user. Named-mutex lock files and local sockets live here.
// Safe from any thread.
std::string xplUserRuntimeDir();

// The install directory: the directory holding the running program (no trailing "/").
std::string xplInstallDir();

// Absolute path of a program named with its Windows spelling: a bare "X.exe" (or "X") is
// the program X in the install directory; an absolute path is used as given minus ".exe".
// Anything else (a relative path with a directory part, an empty name) gives "".
std::string xplProgramPath(const std::string& name);

// Absolute path of a library named with its Windows spelling: "X.dll" is libX.so in the
// install directory; an absolute ".../X.dll" is libX.so in that directory; an absolute
// path not ending in ".dll" is used as given. Anything else gives "".
std::string xplLibraryPath(const std::string& name);
