// Files named from outside: only regular files within their bound are opened, read, linked or
// copied, and nothing of another kind can block or fill the disk.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "common/TestUtil.h"
#include "xpl/Xerr.h"
#include "xpl/file/XfileRegular.h"

namespace
{

using zqtest::readFile;
using zqtest::TempDir;
using zqtest::writeFile;

constexpr int64_t kCap = 1024;

// What a user or a peer may hand in, each made in dir under its name.
struct Named {
    const char* name;
    std::function<std::string(const TempDir& dir)> make; // the path to hand in
    int result; // of opening, reading and copying it with kCap
};

std::string fifo(const TempDir& dir)
{
    const std::string path = dir.file("pipe");
    EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
    return path;
}

std::string linkTo(const TempDir& dir, const std::string& target)
{
    const std::string path = dir.file("link");
    EXPECT_EQ(symlink(target.c_str(), path.c_str()), 0);
    return path;
}

std::string regular(const TempDir& dir)
{
    const std::string path = dir.file("file");
    writeFile(path, "content");
    return path;
}

// A file whose size is past the cap without taking the disk space.
std::string sparse(const TempDir& dir, int64_t size)
{
    const std::string path = dir.file("sparse");
    writeFile(path, "");
    EXPECT_EQ(truncate(path.c_str(), size), 0);
    return path;
}

const Named kNamed[] = {
    { "a regular file", regular, 0 },
    { "a link to a regular file", [](const TempDir& d) { return linkTo(d, regular(d)); }, 0 },
    { "a file of exactly the cap", [](const TempDir& d) { return sparse(d, kCap); }, 0 },
    { "a missing file", [](const TempDir& d) { return d.file("none"); }, XERR_NOENT },
    { "a named pipe", fifo, XERR_INVAL },
    { "a link to a named pipe", [](const TempDir& d) { return linkTo(d, fifo(d)); }, XERR_INVAL },
    { "an endless device", [](const TempDir&) { return std::string("/dev/zero"); }, XERR_INVAL },
    { "a directory", [](const TempDir& d) { return d.path(); }, XERR_ISDIR },
    { "a sparse file past the cap", [](const TempDir& d) { return sparse(d, int64_t(8) << 30); }, XERR_FBIG },
    { "a link loop", [](const TempDir& d) { return linkTo(d, d.file("link")); }, XERR_LOOP },
};

} // namespace

TEST(XfileRegular, OnlyRegularFilesWithinTheCapAreOpenedReadAndCopied)
{
    for (const Named& named : kNamed) {
        SCOPED_TRACE(named.name);
        TempDir dir;
        const std::string path = named.make(dir);

        XfileHandle file = XFILE_INVALID;
        EXPECT_EQ(xfileOpenRegular(&file, path, kCap), named.result);
        EXPECT_EQ(file == XFILE_INVALID, named.result != 0);
        if (file != XFILE_INVALID) {
            // The descriptor blocks again: a reader never sees EAGAIN from it.
            EXPECT_EQ(fcntl(file, F_GETFL) & O_NONBLOCK, 0);
            EXPECT_EQ(xfileCopyOpen(&file, dir.file("copy"), kCap), 0);
            xfileClose(&file);
            EXPECT_EQ(readFile(dir.file("copy")), readFile(path));
        }

        std::string bytes = "untouched";
        EXPECT_EQ(xfileReadRegular(path, bytes, kCap), named.result);
        EXPECT_EQ(bytes, named.result == 0 ? readFile(path) : "untouched");

        // The plain copy has no cap (and would copy the sparse file whole), but refuses the rest.
        if (named.result != XERR_FBIG)
            EXPECT_EQ(xfileCopy(path, dir.file("whole copy")), named.result);
    }
}

TEST(XfileRegular, AFileGrownPastTheCapAfterItsOpenIsNotTakenWhole)
{
    TempDir dir;
    const std::string path = dir.file("growing");
    writeFile(path, std::string(100, 'a'));
    XfileHandle file = XFILE_INVALID;
    ASSERT_EQ(xfileOpenRegular(&file, path, 200), 0);
    writeFile(path, std::string(300, 'b'));
    EXPECT_EQ(xfileCopyOpen(&file, dir.file("copy"), 200), XERR_FBIG);
    xfileClose(&file);
    EXPECT_FALSE(std::filesystem::exists(dir.file("copy"))) << "a half copy stays behind";
}

TEST(XfileRegular, TheLinkIsToTheOpenedFileNotToItsNameNow)
{
    TempDir dir;
    const std::string path = dir.file("chosen");
    writeFile(path, "what was chosen");
    XfileHandle file = XFILE_INVALID;
    ASSERT_EQ(xfileOpenRegular(&file, path, kCap), 0);
    // The name now names a pipe (the file lives on under another name: a file without any name
    // cannot be linked again).
    std::filesystem::rename(path, dir.file("moved"));
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    EXPECT_EQ(xfileLinkOpen(&file, dir.file("staged")), 0);
    EXPECT_EQ(xfileLinkOpen(&file, dir.file("staged")), XERR_EXIST);
    xfileClose(&file);
    EXPECT_EQ(readFile(dir.file("staged")), "what was chosen");
    EXPECT_EQ(xfileLinkOpen(&file, dir.file("closed")), XERR_BADF);
}
