// Files with UTF-8 paths and XERR results over POSIX descriptors (module XFILE).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// A file handle is a descriptor; XFILE_INVALID when closed. Descriptors are close-on-exec:
// started processes never inherit them. Paths use "/".
using XfileHandle = int;
constexpr XfileHandle XFILE_INVALID = -1;

// Open modes; any other value behaves as XFILE_MODE_READ.
enum XfileOpenMode : int {
    XFILE_MODE_READ = 1, // read an existing file
    XFILE_MODE_READ_WRITE = 2, // read and write, created if absent
    XFILE_MODE_APPEND = 3, // every write lands whole at the end (O_APPEND), created if absent
    XFILE_MODE_TRUNCATE = 4, // read and write, created or emptied
    XFILE_MODE_UPDATE = 5, // read and write an existing file
};

// How far a long read or write of a whole file has come: told after each piece of at most
// kXfileProgressPiece bytes moved, done growing up to total (the bytes of the whole). Called on
// the reading or writing thread; empty: nobody is told.
using XfileProgress = std::function<void(uint64_t done, uint64_t total)>;
// Small enough that a large file's read or write tells its place many times a second on a slow
// disk, large enough that the pieces cost no throughput.
inline constexpr size_t kXfileProgressPiece = 256 * 1024;

// Every function returns 0 or an XERR code (errno numbers) and is safe from any thread.

// Opens path; for every mode but 1, missing directories of its directory part are made first.
int xfileOpen(XfileHandle* file, const std::string& path, int mode);
// Closes the handle and sets it to XFILE_INVALID.
int xfileClose(XfileHandle* file);
// One read of up to length bytes; *bytesRead is 0 at end of file.
int xfileReadSome(XfileHandle* file, void* buffer, int length, uint64_t* bytesRead);
// Reads exactly length bytes; XERR_NODATA when the file ends first.
int xfileRead(XfileHandle* file, void* buffer, uint64_t length);
// One write of up to length bytes.
int xfileWriteSome(XfileHandle* file, const void* buffer, int length, uint64_t* bytesWritten);
// Writes all length bytes.
int xfileWrite(XfileHandle* file, const void* buffer, uint64_t length);
// Moves the position; origin 0 start, 1 current, 2 end. newPosition may be null.
int xfileSeek(XfileHandle* file, int64_t offset, int origin, int64_t* newPosition);
// Size of the open file.
int xfileGetSize(XfileHandle* file, int64_t* size);
// Size of the named file, also while it is open elsewhere.
int xfileGetSizeByPath(const std::string& path, int64_t* size);
// The whole content of a file of at most maxBytes bytes; XERR_FBIG for a larger one.
int xfileReadAll(const std::string& path, std::string& bytes, int64_t maxBytes);
// 0 when a file or directory of that name exists, else the failure (XERR_NOENT if missing).
int xfileExists(const std::string& path);
// Deletes a file; a missing file counts as deleted (0).
int xfileDelete(const std::string& path);
// Writes the file's data to disk.
int xfileFlush(const std::string& path);
// Flushes source (a failure is only logged), then renames it over destination.
int xfileMove(const std::string& source, const std::string& destination);
// Copies source, a regular file (else as xfileOpenRegular refuses it), to a new destination;
// XERR_EXIST when destination exists (both unchanged).
int xfileCopy(const std::string& source, const std::string& destination);
// Makes link a new hard link to existing.
int xfileLink(const std::string& existing, const std::string& link);
// Makes every missing directory level of path; existing levels are fine.
int xfileMkdirs(const std::string& path);
// Removes an empty directory.
int xfileRmdir(const std::string& path);
// The absolute, lexically normalised form of path (relative to the working directory).
int xfileGetFullPath(const std::string& path, std::string& fullPath);
