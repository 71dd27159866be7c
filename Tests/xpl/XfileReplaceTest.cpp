// Replacing a file whole: on a full disk and wherever a step fails, the old file stays; what a
// writer that died left is swept, and nothing else.
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "common/LogCapture.h"
#include "common/TestUtil.h"
#include "common/disk/FileSizeLimit.h"
#include "common/disk/FullDisk.h"
#include "xpl/Xerr.h"
#include "xpl/file/XfileRegular.h"
#include "xpl/file/XfileReplace.h"
#include "xpl/proc/Xhost.h"

extern char** environ;

namespace
{

using zqtest::readFile;
using zqtest::writeFile;

// The names in folder, the filler of a full disk left out.
std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename() != ".filler")
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Another process, a writer's stand-in: it runs until it is ended.
class OtherProcess
{
public:
    OtherProcess()
    {
        const std::string program = xplInstallDir() + "/xpl_ProcChild";
        char* argv[] = { const_cast<char*>(program.c_str()), const_cast<char*>("sleep"), nullptr };
        EXPECT_EQ(posix_spawn(&pid_, program.c_str(), nullptr, nullptr, argv, environ), 0);
    }
    ~OtherProcess() { end(); }
    OtherProcess(const OtherProcess&) = delete;
    OtherProcess& operator=(const OtherProcess&) = delete;

    std::string pid() const { return std::to_string(pid_); }
    // Killed and reaped: its pid names no process (until the system hands it out again).
    void end()
    {
        if (pid_ > 0 && kill(pid_, SIGKILL) == 0)
            waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

private:
    pid_t pid_ = 0;
};

} // namespace

// Small and large texts alike: a write that does not fit is never renamed over the old file,
// whatever the buffering of the bytes before them.
TEST(XfileReplace, AFullDiskKeepsTheOldFileAndSaysSo)
{
    zqtest::FullDisk disk;
    ZQ_NEED_FULL_DISK(disk);
    const std::string old = "{ \"Macros\": [] }\n";
    writeFile(disk.file("MetaData.json"), old);
    ASSERT_TRUE(disk.fill());
    for (const size_t size : { size_t(1), size_t(1233), size_t(20000), size_t(300000) }) {
        zqtest::LogCapture log;
        EXPECT_EQ(xfileReplace(disk.file("MetaData.json"), std::string(size, 'x')), XERR_NOSPC) << size;
        EXPECT_EQ(readFile(disk.file("MetaData.json")), old) << size;
        EXPECT_EQ(xfileReplace(disk.file("New.json"), std::string(size, 'x')), XERR_NOSPC) << size;
        EXPECT_EQ(namesIn(disk.path()), std::vector<std::string> { "MetaData.json" }) << size;
        EXPECT_TRUE(log.has(XLOG_LEVEL_E, "cannot write")) << log.text();
        EXPECT_TRUE(log.contains(disk.path())) << log.text();
    }
    disk.free();
    EXPECT_EQ(xfileReplace(disk.file("MetaData.json"), "{}\n"), 0);
    EXPECT_EQ(readFile(disk.file("MetaData.json")), "{}\n");
}

TEST(XfileReplace, AFailedRenameOrCreateLeavesNothingBehind)
{
    zqtest::TempDir dir;
    std::filesystem::create_directory(dir.file("folder"));
    writeFile(dir.file("folder/inside"), "kept");
    EXPECT_EQ(xfileReplace(dir.file("folder"), "text"), XERR_ISDIR);
    EXPECT_EQ(readFile(dir.file("folder/inside")), "kept");
    EXPECT_EQ(xfileReplace(dir.file("missing/file"), "text"), XERR_NOENT);
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string> { "folder" });
}

// The unnamed replace, for folders no sweep looks into: a new file and a replaced one hold the
// bytes (the replaced one its mode), and a writer killed while writing (past its file size
// limit) leaves the folder as it was: no temporary file, the old file whole.
TEST(XfileReplace, AnUnnamedReplaceLeavesNothingBehindAKilledWriter)
{
    zqtest::TempDir dir;
    writeFile(dir.file("G.json"), "old");
    chmod(dir.file("G.json").c_str(), 0600);
    XfileReplaceStep failedAt = XfileReplaceStep::Open;
    EXPECT_EQ(xfileReplaceUnnamedAt(dir.file("New.json"), "new", &failedAt), 0);
    EXPECT_EQ(failedAt, XfileReplaceStep::None);
    EXPECT_EQ(readFile(dir.file("New.json")), "new");
    EXPECT_EQ(xfileReplaceUnnamedAt(dir.file("G.json"), "replaced", &failedAt), 0);
    EXPECT_EQ(readFile(dir.file("G.json")), "replaced");
    EXPECT_EQ(std::filesystem::status(dir.file("G.json")).permissions(),
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    for (const char* name : { "G.json", "Other.json" }) {
        SCOPED_TRACE(name);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const rlimit limit { 64 * 1024, 64 * 1024 };
            setrlimit(RLIMIT_FSIZE, &limit);
            signal(SIGXFSZ, SIG_DFL);
            XfileReplaceStep step;
            xfileReplaceUnnamedAt(dir.file(name), std::string(1024 * 1024, 'x'), &step);
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
        EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string> { "G.json", "New.json" }));
        EXPECT_EQ(readFile(dir.file("G.json")), "replaced");
    }
}

namespace
{

// What a progress callable was told, and whether it holds together: done only grows, by at most
// a piece, always of the same total.
struct Told {
    std::vector<std::pair<uint64_t, uint64_t>> reports;
    XfileProgress progress()
    {
        return [this](uint64_t done, uint64_t total) { reports.emplace_back(done, total); };
    }
    void expectSmallRisingSteps(uint64_t total) const
    {
        uint64_t before = 0;
        for (const auto& [done, of] : reports) {
            EXPECT_EQ(of, total);
            EXPECT_GT(done, before);
            EXPECT_LE(done - before, kXfileProgressPiece);
            before = done;
        }
    }
};

using Replace = int (*)(const std::string&, std::string_view, XfileReplaceStep*, const XfileProgress&);

} // namespace

// A whole file's write (both replaces) and read move the bytes in pieces and tell each: every
// byte arrives, and the last report is of all of them; an empty file tells nothing.
TEST(XfileReplace, AWriteAndAReadTellTheirPlacePieceByPiece)
{
    zqtest::TempDir dir;
    struct Case {
        const char* what;
        size_t size;
        size_t reports; // of a write and of a read
    };
    const Case cases[] = {
        { "empty", 0, 0 },
        { "smaller than a piece", 1000, 1 },
        { "a piece", kXfileProgressPiece, 1 },
        { "three pieces", 3 * kXfileProgressPiece, 3 },
        { "more than three pieces", 3 * kXfileProgressPiece + 7, 4 },
    };
    for (const Case& c : cases) {
        std::string bytes(c.size, '\0');
        for (size_t at = 0; at < bytes.size(); ++at)
            bytes[at] = char('a' + at % 23); // a piece out of place would show
        for (const Replace replace : { &xfileReplaceAt, &xfileReplaceUnnamedAt }) {
            SCOPED_TRACE(std::string(c.what) + (replace == &xfileReplaceAt ? ", named" : ", unnamed"));
            writeFile(dir.file("F.json"), "old");
            Told written;
            XfileReplaceStep failedAt = XfileReplaceStep::Open;
            ASSERT_EQ(replace(dir.file("F.json"), bytes, &failedAt, written.progress()), 0);
            EXPECT_EQ(failedAt, XfileReplaceStep::None);
            EXPECT_EQ(written.reports.size(), c.reports);
            written.expectSmallRisingSteps(c.size);
            if (c.size > 0)
                EXPECT_EQ(written.reports.back().first, c.size);
            EXPECT_TRUE(readFile(dir.file("F.json")) == bytes);
            EXPECT_EQ(namesIn(dir.path()), std::vector<std::string> { "F.json" });

            Told read;
            std::string got;
            ASSERT_EQ(xfileReadRegular(dir.file("F.json"), got, XFILE_ANY_SIZE, read.progress()), 0);
            EXPECT_TRUE(got == bytes);
            EXPECT_EQ(read.reports.size(), c.reports);
            read.expectSmallRisingSteps(c.size);
            if (c.size > 0)
                EXPECT_EQ(read.reports.back().first, c.size);
        }
    }
}

// A write that fails after some pieces (the file size limit) says so as before and keeps the old
// file, its progress stopped short; a read refused tells nothing.
TEST(XfileReplace, AFailedWriteOrReadStopsItsProgressAndSaysWhy)
{
    zqtest::TempDir dir;
    const std::string bytes(4 * kXfileProgressPiece, 'x');
    for (const Replace replace : { &xfileReplaceAt, &xfileReplaceUnnamedAt }) {
        SCOPED_TRACE(replace == &xfileReplaceAt ? "named" : "unnamed");
        writeFile(dir.file("F.json"), "old");
        Told written;
        XfileReplaceStep failedAt = XfileReplaceStep::None;
        zqtest::LogCapture log;
        {
            zqtest::FileSizeLimit limit(2 * kXfileProgressPiece + 10);
            EXPECT_EQ(replace(dir.file("F.json"), bytes, &failedAt, written.progress()), XERR_FBIG);
        }
        EXPECT_EQ(failedAt, XfileReplaceStep::Write);
        EXPECT_TRUE(log.has(XLOG_LEVEL_E, "cannot write")) << log.text();
        EXPECT_TRUE(log.contains("keeps its old contents")) << log.text();
        EXPECT_EQ(readFile(dir.file("F.json")), "old");
        EXPECT_EQ(namesIn(dir.path()), std::vector<std::string> { "F.json" });
        ASSERT_FALSE(written.reports.empty());
        written.expectSmallRisingSteps(bytes.size());
        EXPECT_LT(written.reports.back().first, bytes.size());
    }
    writeFile(dir.file("F.json"), bytes);
    Told read;
    std::string got = "kept";
    EXPECT_EQ(
        xfileReadRegular(dir.file("F.json"), got, int64_t(bytes.size()) - 1, read.progress()), XERR_FBIG);
    EXPECT_EQ(xfileReadRegular(dir.path(), got, XFILE_ANY_SIZE, read.progress()), XERR_ISDIR);
    EXPECT_EQ(got, "kept");
    EXPECT_TRUE(read.reports.empty());
}

// A writer killed between making its temporary file and renaming it leaves the file behind; the
// sweep removes such a file once its writer is gone, and only such a file: never one a running
// process may still be writing (this one, another instance), never one that merely looks alike.
TEST(XfileReplaceSweep, RemovesTheLeftoversOfWritersThatAreGoneAndNothingElse)
{
    zqtest::TempDir dir;
    OtherProcess gone, running, reused;
    const std::string dead = gone.pid();
    const std::string self = std::to_string(getpid());
    const struct {
        const char* what;
        std::string name;
        bool removed;
    } cases[] = {
        { "the writer was killed", "MetaData.json-temp-" + dead + "-0", true },
        { "a later replace of the same writer", "MetaData.json-temp-" + dead + "-41", true },
        { "a file whose own name has the mark", "a-temp-1-2-temp-" + dead + "-3", true },
        { "the pid now belongs to a process started after the write",
            "Macro.json-temp-" + reused.pid() + "-0", true },
        { "another process writes it now", "MetaData.json-temp-" + running.pid() + "-0", false },
        { "this process writes it now", "tallowmers.conf-temp-" + self + "-7", false },
        { "the file itself", "MetaData.json", false },
        { "no pid", "MetaData.json-temp", false },
        { "no count", "MetaData.json-temp-" + dead, false },
        { "an empty count", "MetaData.json-temp-" + dead + "-", false },
        { "more after the count", "MetaData.json-temp-" + dead + "-0.bak", false },
        { "a count that is no number", "MetaData.json-temp-" + dead + "-x", false },
        { "a pid with a leading zero", "MetaData.json-temp-0" + dead + "-0", false },
        { "pid 0, the process group", "MetaData.json-temp-0-0", false },
        { "a pid no process can have", "MetaData.json-temp-99999999999-0", false },
        { "a sign", "MetaData.json-temp--" + dead + "-0", false },
        { "no file name before the mark", "-temp-" + dead + "-0", false },
        { "another spelling of the mark", "MetaData.json-TEMP-" + dead + "-0", false },
    };
    for (const auto& c : cases)
        writeFile(dir.file(c.name), "part of a file");
    // Written long before the process that has its pid now started.
    const timespec longAgo[2] = { { time(nullptr) - 3600, 0 }, { time(nullptr) - 3600, 0 } };
    ASSERT_EQ(utimensat(AT_FDCWD, dir.file("Macro.json-temp-" + reused.pid() + "-0").c_str(), longAgo, 0), 0);
    // Only regular files of the folder itself are a writer's.
    std::filesystem::create_directory(dir.file("Folder-temp-" + dead + "-0"));
    std::filesystem::create_symlink("MetaData.json", dir.file("Link-temp-" + dead + "-0"));
    std::filesystem::create_directory(dir.file("below"));
    writeFile(dir.file("below/MetaData.json-temp-" + dead + "-0"), "part of a file");
    gone.end();

    zqtest::LogCapture log;
    EXPECT_EQ(xfileReplaceSweep(dir.path()), 4);
    for (const auto& c : cases) {
        EXPECT_EQ(!std::filesystem::exists(dir.file(c.name)), c.removed) << c.what << ": " << c.name;
        EXPECT_EQ(log.contains("removed " + dir.file(c.name) + ","), c.removed) << c.what << "\n"
                                                                                << log.text();
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("Folder-temp-" + dead + "-0")));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("Link-temp-" + dead + "-0")));
    EXPECT_TRUE(std::filesystem::exists(dir.file("below/MetaData.json-temp-" + dead + "-0")));
    EXPECT_EQ(xfileReplaceSweep(dir.file("missing")), 0);
}
