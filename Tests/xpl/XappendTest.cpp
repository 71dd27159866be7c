// Whole lines from several processes and threads appending to one file at once, both through
// an append-mode file and through the file logger.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <sstream>
#include <thread>
#include <vector>

#include "XappendLine.h"
#include "common/TestUtil.h"
#include "xpl/Xlog.h"
#include "xpl/file/Xfile.h"

// Two child processes and two threads of the test process append numbered lines to one shared
// path, then the file is read back and tallied per writer. A line can be rebuilt from the writer
// name and index at its start, so countWholeLines regenerates it and compares, whatever order the
// writes landed in. Threads are joined and children reaped before the read, so the tally sees
// finished output.
extern char** environ;

XLOG_MODULE(XLOG_MOD_XFILE);

namespace
{

constexpr int kLinesPerWriter = 2000;

std::string testProgramDir()
{
    // readlink adds no terminator, so the string takes its length from the return value; on
    // failure the path is empty.
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    std::string path(self, n > 0 ? static_cast<size_t>(n) : 0);
    return path.substr(0, path.rfind('/'));
}

pid_t spawnChild(const std::vector<std::string>& args)
{
    // The pointers borrow the strings in args, which outlive the spawn call; argv must end with a
    // null pointer.
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    return posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0 ? pid : -1;
}

int waitChild(pid_t pid)
{
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return -1;
    // A child ended by a signal has no exit code and yields -1, so it cannot pass for exit 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void appendLines(const std::string& how, const std::string& path, const std::string& writer)
{
    if (how == "log") {
        for (int i = 0; i < kLinesPerWriter; ++i)
            XLOGI("%s", xappendLine(writer, i).c_str());
        return;
    }
    XfileHandle file = XFILE_INVALID;
    // Every call opens its own handle, so the writers share the file but no handle.
    ASSERT_EQ(xfileOpen(&file, path, XFILE_MODE_APPEND), 0);
    for (int i = 0; i < kLinesPerWriter; ++i) {
        std::string line = xappendLine(writer, i) + "\n";
        ASSERT_EQ(xfileWrite(&file, line.data(), line.size()), 0);
    }
    xfileClose(&file);
}

// Lines per writer; every line must be exactly one writer's line (after a record header).
std::map<std::string, int> countWholeLines(const std::string& text)
{
    std::map<std::string, int> perWriter;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // A log record is cut just after " I: ", leaving for example "t3 5 ttt... end"; a line
        // without that marker is compared whole.
        size_t header = line.find(" I: ");
        std::string body = header == std::string::npos ? line : line.substr(header + 4);
        std::istringstream fields(body);
        std::string writer, index;
        fields >> writer >> index;
        if (writer.empty() || body != xappendLine(writer, atoi(index.c_str()))) {
            ADD_FAILURE() << "torn line: " << line.substr(0, 120);
            continue;
        }
        ++perWriter[writer];
    }
    return perWriter;
}

} // namespace

TEST(Xappend, ProcessesAndThreadsNeverInterleave)
{
    for (const std::string how : { "file", "log" }) {
        SCOPED_TRACE(how);
        zqtest::TempDir dir;
        const std::string path = dir.file("shared/append.txt");
        if (how == "log") {
            ASSERT_EQ(xlogLibInit(nullptr, path), 0);
        }

        std::vector<pid_t> pids;
        // The writer names differ in their first letter, which fills the 900-character run, so
        // text mixed in from another writer breaks the match.
        for (const char* writer : { "p1", "q2" }) {
            pid_t pid = spawnChild({ testProgramDir() + "/xpl_XfileAppendChild", how, path, writer,
                std::to_string(kLinesPerWriter) });
            ASSERT_GT(pid, 0) << "cannot start the child program";
            pids.push_back(pid);
        }
        std::vector<std::thread> threads;
        for (const char* writer : { "t3", "u4" })
            threads.emplace_back([&, writer] { appendLines(how, path, writer); });
        for (std::thread& t : threads)
            t.join();
        for (pid_t pid : pids)
            EXPECT_EQ(waitChild(pid), 0);
        if (how == "log")
            xlogLibInit(nullptr, "");

        // The maps must be equal, so a lost line, an extra one or an unknown writer fails.
        std::map<std::string, int> expected;
        for (const char* writer : { "p1", "q2", "t3", "u4" })
            expected[writer] = kLinesPerWriter;
        EXPECT_EQ(countWholeLines(zqtest::readFile(path)), expected);
    }
}
