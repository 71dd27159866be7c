// File operations: open modes, reading and writing, directories, moves, copies and links.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/TestUtil.h"
#include "xpl/Xerr.h"
#include "xpl/file/Xfile.h"

namespace
{

using zqtest::readFile;
using zqtest::TempDir;
using zqtest::writeFile;

// stat follows symbolic links, so a link to a directory counts as a directory here. A path that
// cannot be examined, such as a missing one, gives false.
bool isDirectory(const std::string& path)
{
    struct stat st {
    };
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

// Every row runs the same steps: open, seek to the start, write, close. The bytes left on disk
// then tell the modes apart.
TEST(Xfile, OpenModes)
{
    TempDir dir;
    struct Case {
        int mode;
        // Decides whether the file holds "old text" before the open or is missing altogether.
        bool existing;
        int openResult;
        std::string write; // written after a seek to the start
        std::string content; // of the file afterwards
        // clang-format off
    } cases[] = {
        { XFILE_MODE_READ, false, XERR_NOENT, "", "" }, { XFILE_MODE_READ, true, 0, "", "old text" },
        { XFILE_MODE_READ_WRITE, false, 0, "new", "new" },
        { XFILE_MODE_READ_WRITE, true, 0, "NEW", "NEW text" }, { XFILE_MODE_APPEND, false, 0, "new", "new" },
        { XFILE_MODE_APPEND, true, 0, "+more", "old text+more" }, { XFILE_MODE_TRUNCATE, true, 0, "", "" },
        { XFILE_MODE_TRUNCATE, true, 0, "x", "x" }, { XFILE_MODE_UPDATE, false, XERR_NOENT, "", "" },
        { XFILE_MODE_UPDATE, true, 0, "OLD", "OLD text" },
        { 99, true, 0, "", "old text" }, // unknown modes read
    };
    // clang-format on
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + (c.existing ? " existing" : " missing"));
        // A fresh name per row keeps what one row wrote from becoming the starting state of the
        // next.
        std::string path = dir.file("f" + std::to_string(n++));
        if (c.existing)
            writeFile(path, "old text");
        XfileHandle file = XFILE_INVALID;
        ASSERT_EQ(xfileOpen(&file, path, c.mode), c.openResult);
        // A refused open has to leave the handle invalid and must not create the file as a side
        // effect. There is nothing to seek or close, so the row ends here.
        if (c.openResult != 0) {
            EXPECT_EQ(file, XFILE_INVALID);
            EXPECT_NE(xfileExists(path), 0);
            continue;
        }
        // The seek separates append from the other writing modes. In append mode "+more" still
        // lands at the end and gives "old text+more", while in read-write mode "NEW" covers the
        // first three bytes and gives "NEW text".
        EXPECT_EQ(xfileSeek(&file, 0, 0, nullptr), 0);
        if (!c.write.empty()) {
            EXPECT_EQ(xfileWrite(&file, c.write.data(), c.write.size()), 0);
        }
        EXPECT_EQ(xfileClose(&file), 0);
        // Closing resets the caller's variable, so a stale descriptor number, which the system may
        // hand out again, is not left in it.
        EXPECT_EQ(file, XFILE_INVALID);
        EXPECT_EQ(readFile(path), c.content);
    }
}

TEST(Xfile, ReadOnlyHandleRefusesWrites)
{
    TempDir dir;
    writeFile(dir.file("r"), "abc");
    XfileHandle file = XFILE_INVALID;
    ASSERT_EQ(xfileOpen(&file, dir.file("r"), XFILE_MODE_READ), 0);
    // Starts at 7 so that the 0 checked below must have been stored by the failing call itself.
    uint64_t written = 7;
    EXPECT_EQ(xfileWriteSome(&file, "x", 1, &written), XERR_BADF);
    EXPECT_EQ(written, 0u);
    xfileClose(&file);
}

TEST(Xfile, DescriptorsAreCloseOnExec)
{
    TempDir dir;
    // The order matters: the first mode creates "c", and the read mode at the end would fail with
    // XERR_NOENT if the file were not there yet.
    for (int mode : { XFILE_MODE_READ_WRITE, XFILE_MODE_APPEND, XFILE_MODE_READ }) {
        XfileHandle file = XFILE_INVALID;
        ASSERT_EQ(xfileOpen(&file, dir.file("c"), mode), 0);
        // With this flag the kernel closes the descriptor on exec, so a program started meanwhile
        // does not inherit the open file.
        EXPECT_TRUE(fcntl(file, F_GETFD) & FD_CLOEXEC) << mode;
        xfileClose(&file);
    }
}

TEST(Xfile, OpenMakesMissingDirectoriesExceptForReading)
{
    TempDir dir;
    XfileHandle file = XFILE_INVALID;
    // This has to run while "a" is still missing: it shows that a failed read leaves no
    // directories behind. The read-write open after it then makes both levels and the file.
    EXPECT_EQ(xfileOpen(&file, dir.file("a/b/c.txt"), XFILE_MODE_READ), XERR_NOENT);
    EXPECT_NE(xfileExists(dir.file("a")), 0);

    ASSERT_EQ(xfileOpen(&file, dir.file("a/b/c.txt"), XFILE_MODE_READ_WRITE), 0);
    xfileClose(&file);
    EXPECT_TRUE(isDirectory(dir.file("a")));
    EXPECT_TRUE(isDirectory(dir.file("a/b")));
    EXPECT_EQ(readFile(dir.file("a/b/c.txt")), "");
}

TEST(Xfile, ReadAndWriteWholeBuffers)
{
    TempDir dir;
    std::string data(300000, '\0');
    // Since 7 is odd, the pattern goes through all 256 byte values before it repeats, so a block
    // that is lost or shifted by anything but a multiple of 256 shows up in the comparison.
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>(i * 7);
    XfileHandle file = XFILE_INVALID;
    ASSERT_EQ(xfileOpen(&file, dir.file("data"), XFILE_MODE_TRUNCATE), 0);
    ASSERT_EQ(xfileWrite(&file, data.data(), data.size()), 0);
    int64_t size = 0, pos = -1;
    EXPECT_EQ(xfileGetSize(&file, &size), 0);
    EXPECT_EQ(size, 300000);
    // Origin 2 counts from the end: 300000 - 100 = 299900. The next seek, with origin 0, returns
    // to the start, without which the read would begin near the end.
    EXPECT_EQ(xfileSeek(&file, -100, 2, &pos), 0);
    EXPECT_EQ(pos, 299900);
    EXPECT_EQ(xfileSeek(&file, 0, 0, &pos), 0);

    std::string back(data.size(), '\0');
    ASSERT_EQ(xfileRead(&file, back.data(), back.size()), 0);
    EXPECT_EQ(back, data);
    char more[4];
    EXPECT_EQ(xfileRead(&file, more, sizeof more), XERR_NODATA) << "the file ended first";
    // At the end of the file the two reads differ: xfileRead must fill the whole buffer and fails,
    // while xfileReadSome succeeds and reports 0 bytes. The 9 proves that the count is written.
    uint64_t got = 9;
    EXPECT_EQ(xfileReadSome(&file, more, sizeof more, &got), 0);
    EXPECT_EQ(got, 0u);
    // The handle is still open here, so a bad origin or a negative length is reported as
    // XERR_INVAL and not as a bad handle.
    EXPECT_EQ(xfileSeek(&file, 0, 3, nullptr), XERR_INVAL);
    EXPECT_EQ(xfileReadSome(&file, more, -1, &got), XERR_INVAL);
    xfileClose(&file);

    // The handle is invalid after the first close. A second close, a read, and even a null handle
    // pointer return XERR_BADF instead of crashing.
    EXPECT_EQ(xfileClose(&file), XERR_BADF);
    EXPECT_EQ(xfileReadSome(&file, more, 1, &got), XERR_BADF);
    EXPECT_EQ(xfileWrite(nullptr, "x", 1), XERR_BADF);
}

TEST(Xfile, SizeByPathWhileOpenElsewhere)
{
    TempDir dir;
    XfileHandle file = XFILE_INVALID;
    ASSERT_EQ(xfileOpen(&file, dir.file("s"), XFILE_MODE_APPEND), 0);
    ASSERT_EQ(xfileWrite(&file, "12345", 5), 0);
    int64_t size = 0;
    // Asked by path before the writer closes: the five bytes must already have reached the system
    // and not wait in a buffer of the process.
    EXPECT_EQ(xfileGetSizeByPath(dir.file("s"), &size), 0);
    EXPECT_EQ(size, 5);
    xfileClose(&file);
    EXPECT_EQ(xfileGetSizeByPath(dir.file("none"), &size), XERR_NOENT);
}

TEST(Xfile, ExistsAndDelete)
{
    TempDir dir;
    writeFile(dir.file("f"), "x");
    EXPECT_EQ(xfileExists(dir.file("f")), 0);
    EXPECT_EQ(xfileExists(dir.path()), 0) << "a directory exists too";
    EXPECT_EQ(xfileExists(dir.file("none")), XERR_NOENT);
    // "f" is a plain file, so nothing can lie below it; this cause is kept apart from a name that
    // is merely absent.
    EXPECT_EQ(xfileExists(dir.file("f/below")), XERR_NOTDIR);

    EXPECT_EQ(xfileDelete(dir.file("f")), 0);
    EXPECT_EQ(xfileExists(dir.file("f")), XERR_NOENT);
    EXPECT_EQ(xfileDelete(dir.file("f")), 0) << "a missing file counts as deleted";
    EXPECT_EQ(xfileDelete(dir.file("nodir/f")), XERR_NOENT) << "a missing directory does not";
    EXPECT_EQ(xfileDelete(dir.path()), XERR_ISDIR);
}

TEST(Xfile, MoveReplacesTheDestination)
{
    TempDir dir;
    writeFile(dir.file("src"), "new");
    writeFile(dir.file("dst"), "old");
    EXPECT_EQ(xfileMove(dir.file("src"), dir.file("dst")), 0);
    EXPECT_EQ(readFile(dir.file("dst")), "new");
    EXPECT_EQ(xfileExists(dir.file("src")), XERR_NOENT);
    // The first move took "src" away, so repeating it finds no source.
    EXPECT_EQ(xfileMove(dir.file("src"), dir.file("dst")), XERR_NOENT);
}

TEST(Xfile, MoveStillMovesWhenTheFlushCannotOpenTheSource)
{
    TempDir dir;
    // A directory cannot be opened for writing, so its flush fails; the move goes on.
    ASSERT_EQ(xfileMkdirs(dir.file("src/inner")), 0);
    EXPECT_EQ(xfileMove(dir.file("src"), dir.file("moved")), 0);
    EXPECT_TRUE(isDirectory(dir.file("moved/inner")));
    EXPECT_EQ(xfileExists(dir.file("src")), XERR_NOENT);
}

TEST(Xfile, CopyNeverOverwrites)
{
    TempDir dir;
    writeFile(dir.file("a"), "AAA");
    writeFile(dir.file("b"), "BB");
    EXPECT_EQ(xfileCopy(dir.file("a"), dir.file("b")), XERR_EXIST);
    EXPECT_EQ(readFile(dir.file("a")), "AAA");
    EXPECT_EQ(readFile(dir.file("b")), "BB");
    EXPECT_EQ(xfileCopy(dir.file("a"), dir.file("c")), 0);
    EXPECT_EQ(readFile(dir.file("c")), "AAA");
    // A copy without a source must fail before it makes the destination, or an empty "d" would
    // remain.
    EXPECT_EQ(xfileCopy(dir.file("none"), dir.file("d")), XERR_NOENT);
    EXPECT_EQ(xfileExists(dir.file("d")), XERR_NOENT);
}

TEST(Xfile, LinkGivesASecondName)
{
    TempDir dir;
    writeFile(dir.file("a"), "one");
    EXPECT_EQ(xfileLink(dir.file("a"), dir.file("b")), 0);
    XfileHandle file = XFILE_INVALID;
    ASSERT_EQ(xfileOpen(&file, dir.file("b"), XFILE_MODE_APPEND), 0);
    xfileWrite(&file, "+two", 4);
    xfileClose(&file);
    // Both names lead to the same file, so text appended through "b" is read through "a"; a copy
    // would still say "one".
    EXPECT_EQ(readFile(dir.file("a")), "one+two");
    EXPECT_EQ(xfileLink(dir.file("a"), dir.file("b")), XERR_EXIST);
}

TEST(Xfile, MkdirsAndRmdir)
{
    TempDir dir;
    EXPECT_EQ(xfileMkdirs(dir.file("x/y/z")), 0);
    EXPECT_TRUE(isDirectory(dir.file("x/y/z")));
    EXPECT_EQ(xfileMkdirs(dir.file("x/y/z")), 0) << "all levels exist";
    EXPECT_EQ(xfileMkdirs(dir.file(" sp ace /in ner ")), 0);
    EXPECT_TRUE(isDirectory(dir.file(" sp ace /in ner "))) << "names are not trimmed";

    writeFile(dir.file("plain"), "");
    EXPECT_EQ(xfileMkdirs(dir.file("plain/sub")), XERR_NOTDIR);

    // "x/y" still holds "z", and only an empty directory is removed. Taking away "z" works, as it
    // has nothing in it.
    EXPECT_EQ(xfileRmdir(dir.file("x/y")), XERR_NOTEMPTY);
    EXPECT_EQ(xfileRmdir(dir.file("x/y/z")), 0);
    EXPECT_FALSE(isDirectory(dir.file("x/y/z")));
}

TEST(Xfile, FullPath)
{
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    std::string here = cwd;
    struct Case {
        std::string in, out;
    } cases[] = {
        { "/a/b/../c/./d", "/a/c/d" },
        { "/a//b/", "/a/b" },
        { "/..", "/" },
        { "/", "/" },
        { "rel/x", here == "/" ? "/rel/x" : here + "/rel/x" },
    };
    // In "/a/b/../c/./d" the ".." cancels "b" and the "." drops out, leaving "/a/c/d"; at the root
    // ".." has nothing to cancel. A relative path is put after the working directory, with no
    // doubled slash when that is "/".
    for (const Case& c : cases) {
        std::string full;
        EXPECT_EQ(xfileGetFullPath(c.in, full), 0);
        EXPECT_EQ(full, c.out) << c.in;
    }
    std::string full;
    // An empty path is an error and does not stand for the working directory.
    EXPECT_EQ(xfileGetFullPath("", full), XERR_INVAL);
}
