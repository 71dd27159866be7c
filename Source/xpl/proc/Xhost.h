// Where this host keeps per-user runtime files and how Windows program and library names map.
#pragma once

#include <string>

// The per-user runtime directory: $XDG_RUNTIME_DIR/tallowmers, else /tmp/tallowmers-<uid>.
// Created with mode 0700 when missing; refused (empty result, logged) when it is not a real
// directory owned by the current user. Named-mutex lock files and local sockets live here.
// Safe from any thread.
std::string xplUserRuntimeDir();
// The same check with its cause: 0 and the directory in *dir, or (logged, *dir unchanged) the
// XERR code of why it cannot be used, always positive: the code of creating it (13
// XERR_ACCES, 30 XERR_ROFS, 2 XERR_NOENT, 28 XERR_NOSPC, ...), 20 XERR_NOTDIR when the name
// is not a directory (a file, a link), 1 XERR_PERM when another user owns it, or the code of
// making it private (mode 0700).
int xplOpenUserRuntimeDir(std::string* dir);

// The install directory, where programs and libraries named by their Windows spelling are
// looked up (no trailing "/"). It is the product's install directory as the registry names
// it, once the utilities have read it (they tell this layer through xplSetInstallDir, which
// the player's first directory look-up at start does); until then, and in programs that never
// read it, the directory holding the running program.
std::string xplInstallDir();
// Sets the install directory (absolute; trailing "/" dropped). An empty or relative path
// clears it, so the running program's directory is used again. Any thread.
void xplSetInstallDir(const std::string& dir);

// Absolute path of a program named with its Windows spelling: a bare "X.exe" (or "X") is
// the program X in the install directory; an absolute path is used as given minus ".exe".
// Anything else (a relative path with a directory part, an empty name) gives "".
std::string xplProgramPath(const std::string& name);

// Absolute path of a library named with its Windows spelling: "X.dll" is libX.so in the
// install directory; an absolute ".../X.dll" is libX.so in that directory; an absolute
// path not ending in ".dll" is used as given. Anything else gives "".
std::string xplLibraryPath(const std::string& name);
