// Files a user or a peer names: opened only when they are regular files of a bounded size.
#pragma once

#include <cstdint>
#include <string>

#include "xpl/file/Xfile.h"

// The bound to give where no size is too large.
constexpr int64_t XFILE_ANY_SIZE = INT64_MAX;

// Every function returns 0 or an XERR code and is safe from any thread. None of them blocks on
// what the name turns out to be: a named pipe without a writer, a device or a socket is refused
// without being read (XERR_ISDIR for a directory, XERR_INVAL for the others), and so is a
// regular file of more than maxBytes bytes (XERR_FBIG). Links are followed; the check holds for
// the file actually opened, whatever the name pointed at a moment before.

// Opens path for reading (a descriptor in blocking mode, close-on-exec).
int xfileOpenRegular(XfileHandle* file, const std::string& path, int64_t maxBytes);
// The whole content of such a file; XERR_FBIG also when it grows past maxBytes while read.
// progress is told of each piece read, of the size the file had when opened (or of what came,
// should it have grown).
int xfileReadRegular(
    const std::string& path, std::string& bytes, int64_t maxBytes, const XfileProgress& progress = {});
// Makes link a new hard link to the open file itself (not to what its name names by now).
int xfileLinkOpen(XfileHandle* file, const std::string& link);
// Copies the open file from its current position to a new destination, with the source's
// permission bits; XERR_EXIST when destination exists, XERR_FBIG once more than maxBytes bytes
// came. A failed copy leaves no destination behind.
int xfileCopyOpen(XfileHandle* file, const std::string& destination, int64_t maxBytes);
