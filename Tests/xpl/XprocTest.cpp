// Processes: argument passing without a shell, exit codes, kill, refused names, descriptors.
#include <gtest/gtest.h>

#include <chrono>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "common/HangBound.h"
#include "common/LogCapture.h"
#include "common/TestUtil.h"
#include "xpl/Xerr.h"
#include "xpl/proc/Xhost.h"
#include "xpl/proc/Xproc.h"
#include "xpl/time/Xtime.h"

using zqtest::LogCapture;

namespace
{

using namespace std::chrono_literals;

const std::string kChild = "xpl_ProcChild.exe"; // found beside the test program

// Only text that ends in a newline counts: "a\nb\n" gives a and b, while "a\nb" gives just a. An
// empty line is kept as an empty string, which is how an empty argument stays visible in the tests
// below.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        out.push_back(text.substr(start, end - start));
    return out;
}

// Children of this process, running or ended but never reaped (zombies).
int children()
{
    int count = 0;
    DIR* proc = opendir("/proc");
    while (dirent* entry = readdir(proc)) {
        // The first four fields of a stat file are the pid, the name, the state and the parent's
        // pid. Entries of /proc that are no process, or a process that ends during the scan, fail
        // to open or parse and are not counted.
        std::ifstream stat(std::string("/proc/") + entry->d_name + "/stat");
        std::string pid, comm, state;
        long ppid = 0;
        if (stat >> pid >> comm >> state >> ppid && ppid == getpid())
            ++count;
    }
    closedir(proc);
    return count;
}

} // namespace

TEST(Xproc, ExitCodes)
{
    struct Case {
        std::vector<std::string> argv;
        uint32_t code;
        // clang-format off
    } cases[] = {
        { { kChild, "exit", "0" }, 0 },
        { { kChild, "exit", "7" }, 7 },
        { { kChild, "exit", "255" }, 255 },
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(xprocCommandLine(c.argv));
        XprocHandle process = nullptr;
        ASSERT_EQ(xprocCreate(&process, c.argv), 0);
        // An exit status has eight bits, so 999 cannot come from a child: it would show that the
        // wait left the code unset.
        uint32_t code = 999;
        ASSERT_EQ(xprocWait(&process, &code), 0);
        EXPECT_EQ(code, c.code);
        // The wait takes the handle's address because it uses the handle up and sets it to null.
        EXPECT_EQ(process, nullptr);
    }
}

TEST(Xproc, ArgumentsArriveVerbatimWithoutAShell)
{
    zqtest::TempDir dir;
    std::string out = dir.file("args");
    // The mode word and the output path are part of the comparison, as the child writes back its
    // whole argument list.
    std::vector<std::string> args = {
        "args",
        out,
        "two words",
        "",
        "quote\"inside",
        "back\\slash\\",
        "$HOME",
        "a;rm -rf x",
        "*",
        "\xC3\xA9t\xC3\xA9",
    };
    std::vector<std::string> argv { kChild };
    argv.insert(argv.end(), args.begin(), args.end());
    XprocHandle process = nullptr;
    ASSERT_EQ(xprocCreate(&process, argv), 0);
    uint32_t code = 1;
    ASSERT_EQ(xprocWait(&process, &code), 0);
    ASSERT_EQ(code, 0u);
    std::vector<std::string> seen = lines(zqtest::readFile(out));
    // Ten arguments plus argv[0] make 11 lines. This has to stop the test on a mismatch, since
    // seen[0] and begin() + 1 below need at least one line.
    ASSERT_EQ(seen.size(), args.size() + 1);
    EXPECT_EQ(seen[0], xplInstallDir() + "/xpl_ProcChild"); // argv[0] is the real path
    EXPECT_EQ(std::vector<std::string>(seen.begin() + 1, seen.end()), args);
}

TEST(Xproc, ChildInheritsNoDescriptor)
{
    zqtest::TempDir dir;
    int leaky = open("/dev/null", O_RDONLY); // deliberately without close-on-exec
    // Numbers 0 to 2 are the standard streams, which the child is expected to have; a lower number
    // here would make the test prove nothing.
    ASSERT_GE(leaky, 3);
    XprocHandle process = nullptr;
    // The result is checked only after the close, because a failing ASSERT returns at once and
    // would leave the descriptor open for later tests.
    int err = xprocCreate(&process, { kChild, "fds", dir.file("fds") });
    close(leaky);
    ASSERT_EQ(err, 0);
    // The exit code may be declined with null. The wait also has to come first, so that the child
    // has finished its list before it is read.
    ASSERT_EQ(xprocWait(&process, nullptr), 0);
    EXPECT_EQ(lines(zqtest::readFile(dir.file("fds"))), (std::vector<std::string> { "0", "1", "2" }));
}

TEST(Xproc, KillEndsTheProcessWithTheGivenCode)
{
    XprocHandle process = nullptr;
    ASSERT_EQ(xprocCreate(&process, { kChild, "sleep" }), 0);
    // Killing leaves the handle in place; the wait is still needed to collect the code and release
    // it.
    ASSERT_EQ(xprocKill(&process, 42), 0);
    uint32_t code = 0;
    ASSERT_EQ(xprocWait(&process, &code), 0);
    EXPECT_EQ(code, 42u);
}

TEST(Xproc, RefusedStarts)
{
    zqtest::TempDir dir;
    zqtest::writeFile(dir.file("plain"), "not a program");
    struct Case {
        std::vector<std::string> argv;
        int err;
        // clang-format off
    } cases[] = {
        { {}, XERR_INVAL },
        { { "sub/xpl_ProcChild.exe", "exit", "0" }, XERR_INVAL }, // relative paths are never searched
        { { "../tests/xpl_ProcChild.exe" }, XERR_INVAL },
        { { ".exe" }, XERR_INVAL },
        { { "sh", "-c", "exit 0" }, XERR_NOENT }, // a bare name is looked up in the install directory only
        { { dir.file("missing.exe") }, XERR_NOENT },
        { { dir.file("plain") }, XERR_ACCES },
    };
    // clang-format on
    LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(xprocCommandLine(c.argv));
        // A non-null start value shows that a refused start clears the handle itself. It is never
        // used as a process.
        XprocHandle process = reinterpret_cast<XprocHandle>(1);
        EXPECT_EQ(xprocCreate(&process, c.argv), c.err);
        EXPECT_EQ(process, nullptr);
    }
    EXPECT_GE(log.count("xprocCreate_basic: posix_spawn failed"), 1);
}

TEST(Xproc, ElevatedStartRunsTheProgramAsIs)
{
    XprocHandle process = nullptr;
    ASSERT_EQ(xprocCreate_elevated(&process, { kChild, "exit", "5" }), 0);
    uint32_t code = 0;
    ASSERT_EQ(xprocWait(&process, &code), 0);
    EXPECT_EQ(code, 5u);
}

TEST(Xproc, ChildrenWithoutAHandleAreReaped)
{
    XprocHandle kept = nullptr;
    ASSERT_EQ(xprocCreate(&kept, { kChild, "exit", "0" }), 0);
    // Two ways to end up without a handle: closing it after the start, and passing null so that
    // none is given out.
    xplCloseHandle(&kept);
    EXPECT_EQ(kept, nullptr);
    ASSERT_EQ(xprocCreate(nullptr, { kChild, "exit", "0" }), 0);
    // Both end at once; a child nobody reaps would stay behind as a zombie for good.
    int64_t end = xtimeSteadyUs() + xtimeMsToUs(zqtest::hangBoundMs());
    // The kernel signals nobody here when the children are reaped: looked at again.
    while (children() > 0 && xtimeSteadyUs() < end)
        std::this_thread::sleep_for(10ms);
    // The count covers every child of the test process, so one left unreaped by an earlier test
    // would fail here too.
    EXPECT_EQ(children(), 0);
}

// Each argument is quoted, so an empty one shows as "", and inner quotes and backslashes get a
// backslash in front.
TEST(Xproc, CommandLineForLogs)
{
    struct Case {
        std::vector<std::string> argv;
        std::string line;
        // clang-format off
    } cases[] = {
        { { "tool.exe", "--cmd", "say \"hi\"" }, R"("tool.exe" "--cmd" "say \"hi\"")" },
        { { "C:\\Apps\\tool.exe" }, R"("C:\\Apps\\tool.exe")" },
        { { "a", "" }, R"("a" "")" },
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(xprocCommandLine(c.argv), c.line);
}

TEST(Xproc, SetEnv)
{
    EXPECT_EQ(xprocSetEnv("XPL_TEST_VALUE", "a=b c"), 0);
    EXPECT_STREQ(getenv("XPL_TEST_VALUE"), "a=b c");
    // An environment entry is stored as name=value, so a name cannot be empty or contain an equals
    // sign, though a value can, as a=b c does above.
    EXPECT_EQ(xprocSetEnv("BAD=NAME", "x"), XERR_INVAL);
    EXPECT_EQ(xprocSetEnv("", "x"), XERR_INVAL);
    EXPECT_EQ(xprocGetPid(), getpid());
}
