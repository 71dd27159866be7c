// A small file system of a test's own (a size-limited tmpfs) that it fills to the brim, to see
// what each writer does when the disk is full.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "common/TestUtil.h"

namespace zqtest
{

class FullDisk
{
public:
    // What becomes of the files already in the directory at: the mount hides them, or they are
    // copied onto it (with their folders) so the test's writer finds them where they were.
    enum class Existing {
        hide,
        keep,
    };

    // Mounts a file system of that many bytes on a fresh directory, or on the directory at (made
    // when missing); unmounted when the object dies. Mounting needs the right to mount (root).
    explicit FullDisk(
        size_t bytes = 256 * 1024, const std::string& at = "", Existing existing = Existing::hide);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // False when no file system could be mounted; why() then says why (for GTEST_SKIP).
    bool mounted() const { return mounted_; }
    const std::string& why() const { return why_; }
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

    // Takes every free byte with a filler file: afterwards not one more byte of data fits.
    // False when the file system did not fill (a test fault).
    bool fill();
    // Gives the filler's bytes back.
    void free();

private:
    std::unique_ptr<TempDir> own_;
    std::string path_;
    std::string why_;
    bool mounted_ = false;
};

} // namespace zqtest

// Skips the test, saying why, where no file system can be mounted here.
#define ZQ_NEED_FULL_DISK(disk)                                                                              \
    if (!(disk).mounted())                                                                                   \
    GTEST_SKIP() << "no size-limited file system can be mounted here: " << (disk).why()
