// The file logger: record lines, zone suffix, line limit, rotation, level specs, tag and pairs.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdarg>
#include <future>
#include <iomanip>
#include <map>
#include <mutex>
#include <regex>
#include <sstream>
#include <thread>
#include <vector>

#include "XzoneScope.h"
#include "common/HangBound.h"
#include "common/TestUtil.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"
#include "xpl/XlogSink.h"
#include "xpl/proc/Xproc.h"
#include "xpl/time/Xtime.h"

// Runs the logger against real files, pipes and child processes and compares the resulting bytes
// with what each test logged. The logger is one per process, so the fixture puts it back on
// standard output before and after every test, and a test then starts it on a path of its own.
// Callers hand records to a writer thread, which is why a test flushes, restarts the logger or
// waits for a child before it reads a file. Column positions in the checks follow from the
// fixed-width time stamp at the head of each line.
XLOG_MODULE(XLOG_MOD_PLR);

namespace
{

using zqtest::TempDir;

// A log file's text once every record made so far is written.
std::string readLog(const std::string& path)
{
    // The writer thread may be behind the callers; without the flush the newest lines could be
    // absent.
    EXPECT_TRUE(xlogFlush());
    return zqtest::readFile(path);
}

// Splits at newlines. Empty lines inside the text are kept, a last piece without a newline still
// counts, and empty text gives no lines at all.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

// The level a module logs at: the highest level it answers for.
int levelOf(int moduleId)
{
    // Climbs one level at a time and stops at the first refusal, so it relies on the enabled
    // levels having no gap. For a module at D, V is refused and D is returned; -1 means that not
    // even the lowest level is on.
    int level = -1;
    while (level < XLOG_LEVEL_V && xlogIsEnabled(moduleId, level + 1))
        ++level;
    return level;
}

// Every test starts from and returns to the state of a fresh start on standard output.
class XlogTest : public testing::Test
{
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    // A start also brings the module levels back to their defaults, but the tag and the optional
    // columns need their own calls. TearDown runs this before dir_ is destroyed, so the logger has
    // let go of a test's file by then.
    static void Reset()
    {
        ASSERT_EQ(xlogLibInit(nullptr, ""), 0);
        xlogSetTag("");
        xlogSetRecordOptions(false, false, false);
    }
    // The Logs directory does not exist yet; the logger makes it.
    std::string StartFile()
    {
        std::string path = dir_.file("Logs/Player.log");
        EXPECT_EQ(xlogLibInit(nullptr, path), 0);
        return path;
    }
    TempDir dir_;
};

} // namespace

TEST_F(XlogTest, GoldenRecord)
{
    // The zone has to be set before the logger starts, since the suffix is fixed then.
    XzoneScope zone("UTC0");
    std::string path = StartFile();
    xlogSetTag("Nougat64[Running]");
    // The clock may pass into the next second around the record, so its stamp is held between two
    // readings. All fields have fixed widths with the largest unit first, so comparing the text
    // compares the times.
    char before[32], after[32];
    xtimeFormat(before, sizeof before, "%Y-%m-%d %H:%M:%S", xtimeNowUs());
    XLOGI("hello %d", 42);
    xtimeFormat(after, sizeof after, "%Y-%m-%d %H:%M:%S", xtimeNowUs());

    std::string text = readLog(path);
    std::smatch m;
    ASSERT_TRUE(
        std::regex_match(text, m, std::regex(R"((\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)\.\d{3}-0000 (.*)\n)")))
        << text;
    EXPECT_GE(m[1].str(), before);
    EXPECT_LE(m[1].str(), after);
    std::ostringstream rest;
    // Ids are left-aligned in at least five columns: 42 takes three blanks after it, and a longer
    // id pushes the rest to the right. The module name fills seven columns, PLR with four blanks.
    rest << std::left << std::setw(5) << getpid() << " " << std::setw(5) << gettid() << " "
         << "PLR    Nougat64[Running] I: hello 42";
    EXPECT_EQ(m[2].str(), rest.str());
}

TEST_F(XlogTest, ZoneSuffixIsFixedAtStart)
{
    // In a POSIX zone string the offset is what must be added to local time to get UTC, so the
    // sign is the reverse of the suffix: IST-5:30 lies east and shows +0530. NST3:30 checks that
    // the minutes go the same way as the hours, giving -0330.
    struct Case {
        const char* zone;
        const char* suffix;
    } cases[] = {
        { "UTC0", "-0000" },
        { "Asia/Kolkata", "+0530" },
        { "IST-5:30", "+0530" },
        { "BRT3", "-0300" },
        { "NPT-5:45", "+0545" },
        { "NST3:30", "-0330" },
    };
    for (const Case& c : cases) {
        if (c.zone[0] == 'A' && access(("/usr/share/zoneinfo/" + std::string(c.zone)).c_str(), R_OK) != 0)
            continue; // no zone database on this host; the POSIX spelling below covers +0530
        XzoneScope zone(c.zone);
        std::string path = dir_.file(std::string("zone-") + c.suffix + ".log");
        ASSERT_EQ(xlogLibInit(nullptr, path), 0);
        XLOGI("stamp");
        std::string line = readLog(path);
        ASSERT_GT(line.size(), 28u);
        // Date, blank, time, point and milliseconds take 10 + 1 + 8 + 1 + 3 = 23 characters, so
        // the suffix is at 23 to 27.
        EXPECT_EQ(line.substr(23, 5), c.suffix) << c.zone << ": " << line;
        // The time shown is the local wall-clock time of that zone.
        char now[32];
        xtimeFormat(now, sizeof now, "%Y-%m-%d %H:%M", xtimeNowUs());
        EXPECT_EQ(line.substr(0, 16), std::string(now).substr(0, 16)) << c.zone;
    }
}

TEST_F(XlogTest, LineLengthLimit)
{
    std::string path = StartFile();
    XLOGI("x");
    // Measured from a real line, because the width of the process and thread ids varies. It counts
    // everything up to the first character of the message.
    const size_t header = readLog(path).find("I: ") + 3;
    ASSERT_GT(header, 30u);

    struct Case {
        const char* what;
        std::string message;
        std::string tail; // the line's end, newline included
        // A line holds 4093 characters and its newline, 4094 bytes. With a header of 50, 4042 b's
        // and the Z just fit; one more character and the Z is cut. A newline ending the message
        // serves as the line's own, so "one\n" adds 4 bytes, not 5.
        size_t length;
        // clang-format off
    } cases[] = {
        { "5000 characters", std::string(5000, 'a'), "aa\n", 4094 },
        { "fills the line exactly", std::string(4093 - header - 1, 'b') + "Z", "bZ\n", 4094 },
        { "one character over", std::string(4093 - header, 'c') + "Z", "cc\n", 4094 },
        { "ends in a newline", "one\n", "one\n", header + 4 },
        { "only a newline", "\n", "I: \n", header + 1 },
        { "empty", "", "I: \n", header + 1 },
    };
    // clang-format on
    for (const Case& c : cases) {
        std::string casePath = dir_.file(std::string(c.what) + ".log");
        ASSERT_EQ(xlogLibInit(nullptr, casePath), 0);
        // Called directly to get the return value: the length of the finished line with its
        // newline, after cutting, not the length of the message.
        int written = xlogGetLogger()->log(
            XLOG_LEVEL_I, XLOG_MOD_PLR, __FILE__, __func__, __LINE__, "%s", c.message.c_str());
        std::string text = readLog(casePath);
        EXPECT_EQ(text.size(), c.length) << c.what;
        EXPECT_EQ(written, static_cast<int>(text.size())) << c.what;
        EXPECT_EQ(text.substr(text.size() - c.tail.size()), c.tail) << c.what;
        EXPECT_EQ(text.find('\n'), text.size() - 1) << c.what << ": one line, one newline";
    }
}

TEST_F(XlogTest, ForkedChildShowsItsOwnIds)
{
    std::string path = StartFile();
    XLOGI("parent"); // the parent's ids are now cached
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // _exit runs no exit handlers, and fork copies only the calling thread, so no writer
        // thread exists here. The record has to be in the file by the time this call returns.
        XLOGI("child");
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    std::vector<std::string> lines = linesOf(readLog(path));
    // Exactly two: the parent's record may still have been queued at the fork, and the child must
    // not write its copy of it as well.
    ASSERT_EQ(lines.size(), 2u);
    std::ostringstream ids;
    // The only thread of a forked child has the process id as its thread id, so the same number
    // appears twice. Ids cached before the fork would show the parent's here.
    ids << " " << std::left << std::setw(5) << child << " " << std::setw(5) << child << " PLR";
    EXPECT_EQ(lines[1].substr(28, ids.str().size()), ids.str()) << lines[1];
}

TEST_F(XlogTest, OverlongTagIsCutToo)
{
    std::string path = StartFile();
    xlogSetTag(std::string(5000, 't'));
    XLOGI("lost");
    std::string text = readLog(path);
    // The limit is on the whole line, not on the message: the tag alone fills it, and the level
    // and the message are dropped.
    EXPECT_EQ(text.size(), 4094u);
    EXPECT_EQ(text.substr(4090), "ttt\n");
}

TEST_F(XlogTest, OptionalColumns)
{
    std::string path = StartFile();
    xlogSetRecordOptions(true, true, true);
    // The path is cut to its last component at either kind of slash, whichever system's style it
    // has.
    xlogGetLogger()->log(XLOG_LEVEL_W, XLOG_MOD_PLR, "C:\\src\\plr\\PlrMain.cpp", "plrStart", 77, "go");
    xlogGetLogger()->log(XLOG_LEVEL_W, XLOG_MOD_PLR, "/src/plr/PlrState.cpp", "plrSet", 8, "on");
    // With the function as the only column, the bar before the message goes too.
    xlogSetRecordOptions(false, true, false);
    xlogGetLogger()->log(XLOG_LEVEL_W, XLOG_MOD_PLR, "/src/plr/PlrState.cpp", "plrSet", 8, "fn");
    std::vector<std::string> lines = linesOf(readLog(path));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find(" W: PlrMain.cpp plrStart 77 | go"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find(" W: PlrState.cpp plrSet 8 | on"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find(" W: plrSet fn"), std::string::npos) << lines[2];
}

TEST_F(XlogTest, RotationAtStart)
{
    struct Case {
        const char* what;
        off_t size; // of the log file, -1 when absent
        const char* first; // content of ".1" before, nullptr when absent
        const char* second; // content of ".2" before
        bool rotated;
        bool movedOnceWritten = false; // not at start, but once the first line took it past the size
        // clang-format off
    } cases[] = {
        { "exactly 0xA00000", 0xA00000, nullptr, nullptr, true },
        { "0x9FFFFF", 0x9FFFFF, nullptr, nullptr, false, true },
        { "absent", -1, nullptr, nullptr, false },
        { "older files shift", 0xA00001, "one", "two", true },
        { "small file keeps old ones", 10, "one", "two", false },
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        std::string path = dir.file("Player.log");
        if (c.size >= 0) {
            zqtest::writeFile(path, "");
            // Growing an empty file by truncate gives it the size without writing 10 MB.
            ASSERT_EQ(truncate(path.c_str(), c.size), 0);
        }
        if (c.first)
            zqtest::writeFile(path + ".1", c.first);
        if (c.second)
            zqtest::writeFile(path + ".2", c.second);

        // At start a file of 0xA00000 bytes is already moved. One byte less is kept and appended
        // to, and the record that takes it past the limit then has it moved.
        ASSERT_EQ(xlogLibInit(nullptr, path), 0);
        XLOGI("after start");
        ASSERT_TRUE(xlogFlush());
        struct stat st {
        };
        if (c.rotated) {
            ASSERT_EQ(stat((path + ".1").c_str(), &st), 0);
            // The moved file has exactly its old size, so the move came before the first record
            // was written.
            EXPECT_EQ(st.st_size, c.size);
            // The files shift by one: "one" goes from .1 to .2, and the "two" that was there is
            // gone.
            if (c.first)
                EXPECT_EQ(readLog(path + ".2"), c.first);
            else
                EXPECT_NE(stat((path + ".2").c_str(), &st), 0);
            EXPECT_EQ(linesOf(readLog(path)).size(), 1u) << "a fresh file";
        } else if (c.movedOnceWritten) {
            ASSERT_EQ(stat((path + ".1").c_str(), &st), 0);
            EXPECT_GT(st.st_size, c.size) << "appended to, then moved aside";
            EXPECT_EQ(readLog(path), "") << "a fresh file";
        } else {
            ASSERT_EQ(stat(path.c_str(), &st), 0);
            EXPECT_GT(st.st_size, c.size < 0 ? 0 : c.size) << "appended to";
            if (c.first)
                EXPECT_EQ(readLog(path + ".1"), c.first);
            else
                EXPECT_NE(stat((path + ".1").c_str(), &st), 0);
        }
        // Takes the logger off the file before this round's directory is destroyed.
        xlogLibInit(nullptr, "");
    }
}

TEST_F(XlogTest, OpenFailureIsReturned)
{
    zqtest::writeFile(dir_.file("plain"), "");
    // A plain file stands where a directory is needed, so the directories cannot be made, and the
    // caller gets the code instead of a logger on some other output.
    EXPECT_EQ(xlogLibInit(nullptr, dir_.file("plain/Logs/Player.log")), XERR_NOTDIR);
}

TEST_F(XlogTest, EmptyPathWritesToStandardOutput)
{
    testing::internal::CaptureStdout();
    XLOGW("to the console %s", "now");
    // The record has to be written before the capture ends, or it would go to the real output.
    xlogFlush();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find(" PLR     W: to the console now\n"), std::string::npos) << out;
}

TEST_F(XlogTest, LevelSpecs)
{
    constexpr int kFresh = -1; // every module as after start: I, XMEM at D
    using Levels = std::map<int, int>;
    // Items are separated by exactly one blank and applied from left to right; a bad item stops
    // the run, but those before it stay in force. Names are case-sensitive, and an unknown one is
    // skipped without an error. Only the first letter of a level counts, so Debug means D and W2
    // means W, but a second colon is refused.
    struct Case {
        const char* spec;
        int result;
        int everyModule; // level of the modules not in changed
        Levels changed;
        // clang-format off
    } cases[] = {
        { "*:D", 0, XLOG_LEVEL_D, {} },
        { "*:E", 0, XLOG_LEVEL_E, {} },
        { "PLR:V XFILE:E", 0, kFresh, { { XLOG_MOD_PLR, XLOG_LEVEL_V }, { XLOG_MOD_XFILE, XLOG_LEVEL_E } } },
        { "PLR:V Bad XFILE:E", XERR_INVAL, kFresh, { { XLOG_MOD_PLR, XLOG_LEVEL_V } } },
        { "plr:V", 0, kFresh, {} },
        { "NOSUCH:V", 0, kFresh, {} },
        { "PLR:x", XERR_INVAL, kFresh, {} },
        { "PLR:", XERR_INVAL, kFresh, {} },
        { "PLR:i", XERR_INVAL, kFresh, {} },
        { "", XERR_INVAL, kFresh, {} },
        { "PLR:V:E", XERR_INVAL, kFresh, {} },
        { "PLR:Debug", 0, kFresh, { { XLOG_MOD_PLR, XLOG_LEVEL_D } } },
        { "PLR:W2", 0, kFresh, { { XLOG_MOD_PLR, XLOG_LEVEL_W } } },
        { "PLR:V  XFILE:E", XERR_INVAL, kFresh, { { XLOG_MOD_PLR, XLOG_LEVEL_V } } }, // empty token between
        { "*:V PLR:E", 0, XLOG_LEVEL_V, { { XLOG_MOD_PLR, XLOG_LEVEL_E } } },
    };
    // clang-format on
    for (const Case& c : cases) {
        // Levels persist, and even a refused spec may have changed some, so each case needs a
        // fresh start.
        Reset();
        EXPECT_EQ(xlogSetLevels(c.spec), c.result) << "[" << c.spec << "]";
        for (int id = 0; id < XLOG_MOD_COUNT; ++id) {
            int expected = c.everyModule != kFresh ? c.everyModule
                : id == XLOG_MOD_XMEM              ? XLOG_LEVEL_D
                                                   : XLOG_LEVEL_I;
            if (auto it = c.changed.find(id); it != c.changed.end())
                expected = it->second;
            EXPECT_EQ(levelOf(id), expected) << "[" << c.spec << "] module " << id;
        }
    }
}

TEST_F(XlogTest, DefaultLevelsDecideWhatIsWritten)
{
    std::string path = StartFile();
    XlogLogger* pair = xlogGetLogger();
    for (int id : { XLOG_MOD_PLR, XLOG_MOD_XMEM }) {
        // The level is checked here and not left to log, so the same call gives one line, from the
        // module whose default level lets D through.
        if (pair->isEnabled(id, XLOG_LEVEL_D))
            pair->log(XLOG_LEVEL_D, id, __FILE__, __func__, __LINE__, "debug of %d", id);
    }
    std::vector<std::string> lines = linesOf(readLog(path));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(" XMEM   "), std::string::npos) << lines[0];
}

TEST_F(XlogTest, UnknownModulesAndLevelsAreRefused)
{
    std::string path = StartFile();
    EXPECT_EQ(xlogIsEnabled(-1, XLOG_LEVEL_E), 0);
    EXPECT_EQ(xlogIsEnabled(XLOG_MOD_COUNT, XLOG_LEVEL_E), 0);
    // Ids run from 0 to XLOG_MOD_COUNT - 1, so the count itself is the first one refused. A
    // refused record returns 0 and leaves no line.
    EXPECT_EQ(xlogWrite(XLOG_LEVEL_E, XLOG_MOD_COUNT, __FILE__, __func__, __LINE__, "x"), 0);
    EXPECT_EQ(xlogWrite(5, XLOG_MOD_PLR, __FILE__, __func__, __LINE__, "x"), 0);
    EXPECT_EQ(xlogWrite(-1, XLOG_MOD_PLR, __FILE__, __func__, __LINE__, "x"), 0);
    // Null for the file, the function and even the format is accepted and still makes a line, the
    // only one in the file.
    EXPECT_GT(xlogWrite(XLOG_LEVEL_E, XLOG_MOD_PLR, nullptr, nullptr, 0, nullptr), 0);
    EXPECT_EQ(linesOf(readLog(path)).size(), 1u);
}

TEST_F(XlogTest, TagChangesWhileOtherThreadsLog)
{
    std::string path = StartFile();
    // The tags differ in content and length, 11 against 309 characters, so a record that took part
    // of one and part of the other matches neither pattern below.
    const std::string shortTag = "a[Starting]";
    const std::string longTag = std::string(300, 'b') + "[Running]";
    xlogSetTag(shortTag);
    std::atomic<bool> stop { false };
    std::thread changer([&] {
        for (int i = 0; !stop; ++i)
            xlogSetTag(i % 2 ? shortTag : longTag);
    });
    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t)
        writers.emplace_back([] {
            for (int i = 0; i < 500; ++i)
                XLOGI("record %d", i);
        });
    // The writers are joined before the changer is stopped, so the tag keeps changing for as long
    // as anything is logged.
    for (std::thread& w : writers)
        w.join();
    stop = true;
    changer.join();

    std::vector<std::string> lines = linesOf(readLog(path));
    EXPECT_EQ(lines.size(), 2000u);
    for (const std::string& line : lines) {
        bool whole = line.find(" PLR    " + shortTag + " I: record ") != std::string::npos
            || line.find(" PLR    " + longTag + " I: record ") != std::string::npos;
        ASSERT_TRUE(whole) << line;
    }
}

namespace
{

// The pair consists of plain function pointers, which can carry no state, so the calls are
// collected in a global. Nothing locks it; only the test's own thread may log through the pair.
std::vector<std::string> gAdopted;

// V is the level left out, so the test can see that a refused record never reaches the pair's log
// function.
int adoptedIsEnabled(int moduleId, int level)
{
    return level <= XLOG_LEVEL_D;
}

// Keeps the module id and the formatted text, at most 255 characters of it, and ignores the source
// position.
int adoptedLog(int level, int moduleId, const char*, const char*, int, const char* format, ...)
{
    char text[256];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    gAdopted.push_back(std::to_string(moduleId) + ":" + text);
    return 1;
}

} // namespace

TEST_F(XlogTest, AdoptsAGivenPair)
{
    gAdopted.clear();
    const XlogLogger pair { adoptedIsEnabled, adoptedLog };
    std::string path = dir_.file("never.log");
    ASSERT_EQ(xlogLibInit(&pair, path), 0);
    XLOGI("through %s", "the pair");
    XLOGV("not enabled");
    // The logger announces the adoption through the pair itself, so its own record comes first.
    EXPECT_EQ(gAdopted,
        (std::vector<std::string> { std::to_string(XLOG_MOD_XLOG) + ":xlog inited using logger",
            std::to_string(XLOG_MOD_PLR) + ":through the pair" }));
    struct stat st {
    };
    EXPECT_NE(stat(path.c_str(), &st), 0) << "no file is made";

    // Both functions are needed; a pair lacking one is refused.
    const XlogLogger broken { nullptr, adoptedLog };
    EXPECT_EQ(xlogLibInit(&broken, ""), XERR_INVAL);
}

TEST_F(XlogTest, FatalLogsThenStops)
{
    GTEST_FLAG_SET(death_test_style, "fast"); // a forked child writes to this test's file
    std::string path = dir_.file("fatal.log");
    // The path is not empty, so the assertion fails in the forked child, which alone has the
    // logger on this file. The parent reads it after the child has died, so the record must have
    // been written before the abort.
    EXPECT_EXIT(
        {
            xlogLibInit(nullptr, path);
            XPL_ASSERT(path.empty());
        },
        testing::KilledBySignal(SIGABRT), "");
    std::string text = readLog(path);
    EXPECT_NE(text.find(" E: FATAL: DEBUG BREAK: "), std::string::npos) << text;
    EXPECT_NE(text.find("XlogTest.cpp:"), std::string::npos) << text;
    EXPECT_NE(text.find(" TestBody()\n"), std::string::npos) << text;
}

TEST_F(XlogTest, MessagesCannotForgeLines)
{
    std::string path = StartFile();
    // Whatever a message holds, it makes one line. Control characters, Unicode line ends and
    // direction marks become visible escapes, while printable UTF-8 stays. A backslash in the
    // message is not doubled, so a typed \n and an escaped newline look alike in the log.
    struct Case {
        // Malformed UTF-8 is escaped byte by byte and reading goes on at the next byte: in the cut
        // case E2 and 80 become two escapes, and the blank after them is kept.
        std::string message;
        std::string written; // after "I: "
        // clang-format off
    } cases[] = {
        { "peer said \"a\nFAKE 1 1 PLR E: forged\"", "peer said \"a\\nFAKE 1 1 PLR E: forged\"" },
        { "cr\rlf\ncrlf\r\n", "cr\\rlf\\ncrlf\\r" }, // the last newline is the line's own end
        { "two ends\n\n", "two ends\\n" },
        { "tab\there", "tab\\there" },
        { std::string("nul\0byte", 8), "nul" }, // a C string ends at its NUL
        { "bell\a esc\x1b del\x7f", "bell\\x07 esc\\x1b del\\x7f" },
        { "C:\\Apps\\tool.exe \xC3\xA9t\xC3\xA9", "C:\\Apps\\tool.exe \xC3\xA9t\xC3\xA9" }, // kept as is
        { "emoji \xF0\x9F\x98\x80 kept", "emoji \xF0\x9F\x98\x80 kept" },
        // Line ends and text turned around in a viewer that reads Unicode.
        { "ls\xE2\x80\xA8ps\xE2\x80\xA9nel\xC2\x85", "ls\\u2028ps\\u2029nel\\u0085" },
        { "c1 \xC2\x9B", "c1 \\u009b" },
        { "rlo\xE2\x80\xAEgnp.exe lre\xE2\x80\xAA pdf\xE2\x80\xAC",
            "rlo\\u202egnp.exe lre\\u202a pdf\\u202c" },
        { "lri\xE2\x81\xA6 pdi\xE2\x81\xA9", "lri\\u2066 pdi\\u2069" },
        // Bytes that are not well-formed UTF-8, one escape each.
        { "stray \xFF\x80", "stray \\xff\\x80" },
        { "overlong \xC0\xAF", "overlong \\xc0\\xaf" },
        { "cut \xE2\x80 end", "cut \\xe2\\x80 end" },
        { "surrogate \xED\xA0\x80", "surrogate \\xed\\xa0\\x80" },
        { "beyond \xF4\x90\x80\x80", "beyond \\xf4\\x90\\x80\\x80" },
    };
    // clang-format on
    for (const Case& c : cases)
        XLOGI("%s", c.message.c_str());
    // The tag goes through the same escaping as the message.
    xlogSetTag("Nougat64\n[Running]");
    XLOGI("tagged");

    std::vector<std::string> lines = linesOf(readLog(path));
    // One line for each message and one for the tagged record; a newline let through would raise
    // the count.
    ASSERT_EQ(lines.size(), std::size(cases) + 1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        size_t at = lines[i].find(" I: ");
        ASSERT_NE(at, std::string::npos) << lines[i];
        EXPECT_EQ(lines[i].substr(at + 4), cases[i].written);
    }
    EXPECT_NE(lines.back().find(" Nougat64\\n[Running] I: tagged"), std::string::npos) << lines.back();
}

TEST_F(XlogTest, EscapesAreNeverCutInHalf)
{
    std::string path = StartFile();
    XLOGI("x");
    const size_t header = readLog(path).find("I: ") + 3;
    // The line has room for the a's and three more bytes: not for a whole "\x01".
    std::string message = std::string(4093 - header - 3, 'a') + "\x01";
    ASSERT_EQ(xlogLibInit(nullptr, path), 0);
    XLOGI("%s", message.c_str());
    // The restart appended to the same file, so the line in question is the last one, after the x.
    std::string last = linesOf(readLog(path)).back();
    // The escape needs four bytes and three are left, so it is dropped whole: the line ends at
    // 4090 characters, three short of the limit.
    EXPECT_EQ(last.size(), 4093u - 3);
    EXPECT_EQ(last.back(), 'a');
}

TEST_F(XlogTest, UnformattableMessageWritesOnlyTheMarker)
{
    std::string path = StartFile();
    // A lone surrogate makes the formatting call itself fail, possibly after "before " has reached
    // the buffer. The check below wants the marker alone, with nothing of that text.
    const wchar_t unpaired[] = { 0xD800, 0 }; // no multibyte form in any locale
    XLOGE("before %ls after", unpaired);
    std::vector<std::string> lines = linesOf(readLog(path));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].substr(lines[0].find(" E: ") + 4), "<message could not be formatted>");
}

// A log file no reader drains: the writer thread blocks on it, callers must not.
class StalledLog
{
public:
    explicit StalledLog(const std::string& path)
        : path_(path)
    {
        EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
        // Opening a pipe for writing waits until it has a reader, so this end must be open before
        // the logger starts on the path. Non-blocking mode keeps this open from waiting for a
        // writer in turn.
        reader_ = open(path.c_str(), O_RDONLY | O_NONBLOCK);
        EXPECT_GE(reader_, 0);
    }
    ~StalledLog()
    {
        if (reader_ >= 0)
            close(reader_);
    }
    // Everything written until the writer side closes, read with a blocking reader.
    std::string drain()
    {
        // In non-blocking mode an empty pipe would end the loop at once with an error. Now read
        // waits for data and returns 0 only when the writing side is closed, so another thread has
        // to close it.
        fcntl(reader_, F_SETFL, 0);
        std::string text;
        char buffer[65536];
        for (ssize_t n; (n = read(reader_, buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<size_t>(n));
        return text;
    }

private:
    std::string path_;
    int reader_ = -1;
};

TEST_F(XlogTest, CallersNeverWaitForTheFileAndNothingIsLost)
{
    std::string path = dir_.file("stalled.log");
    StalledLog stalled(path);
    ASSERT_EQ(xlogLibInit(nullptr, path), 0);

    // More than a pipe holds, so the writer thread blocks in its write.
    constexpr int kFirst = 2000;
    // At more than 90 bytes a line this is over 180 KB, against the 64 KB a Linux pipe holds by
    // default. The number must also stay within what the pipe and the queue take together, since
    // nothing is drained yet and this loop would otherwise block.
    for (int i = 0; i < kFirst; ++i)
        XLOGI("record %d of a stalled log, long enough to fill the pipe quickly", i);
    // A caller holding a lock still finishes its records while the file takes nothing.
    std::mutex deviceLock;
    std::future<void> caller = std::async(std::launch::async, [&] {
        std::lock_guard<std::mutex> held(deviceLock);
        XLOGI("record %d of a stalled log, long enough to fill the pipe quickly", kFirst);
    });
    ASSERT_EQ(caller.wait_for(zqtest::hangBound()), std::future_status::ready);

    // Far more than the queue holds: the callers wait for room, no record is dropped.
    constexpr int kTotal = 30000;
    // Runs on its own thread because the callers get room only while this one drains the pipe. It
    // starts at kFirst + 1, as the caller above logged number kFirst.
    std::future<void> flood = std::async(std::launch::async, [&] {
        for (int i = kFirst + 1; i < kTotal; ++i)
            XLOGI("record %d of a stalled log, long enough to fill the pipe quickly", i);
        xlogLibInit(nullptr, ""); // writes what is queued, then closes the pipe's writer side
    });
    // Must come before get(): the flood cannot finish until the pipe is read, and the drain ends
    // when the flood closes the writing side.
    std::string text = stalled.drain();
    flood.get();

    std::vector<std::string> lines = linesOf(text);
    ASSERT_EQ(lines.size(), static_cast<size_t>(kTotal));
    // Line i holds record i, which also checks the order. That works because the three threads
    // logged one after another, never at the same time.
    for (int i = 0; i < kTotal; ++i) {
        std::string expected = " I: record " + std::to_string(i) + " of a stalled log";
        ASSERT_NE(lines[i].find(expected), std::string::npos) << "line " << i << ": " << lines[i];
    }
}

// How a child process that logged and then ended left its log.
std::vector<std::string> childLog(const std::string& how, const std::string& path, uint32_t* code)
{
    XprocHandle child = nullptr;
    EXPECT_EQ(xprocCreate(&child, { "xpl_XlogChild.exe", path, how }), 0);
    EXPECT_EQ(xprocWait(&child, code), 0);
    // Read without a flush, as the records are not this process's; the child has ended, so nothing
    // more can arrive.
    return linesOf(zqtest::readFile(path));
}

TEST_F(XlogTest, RecordsReachTheFileHoweverTheProcessEnds)
{
    struct Case {
        const char* how;
        // A child killed by a signal reports 128 plus its number, so an abort gives 134.
        uint32_t code;
        const char* last; // the last line's message
        // clang-format off
    } cases[] = {
        { "fatal", 128 + SIGABRT, "FATAL: DEBUG BREAK: " },
        { "exception", 128 + SIGABRT, "EXCEPTION: " },
        { "exit", 0, "during exit" },
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        std::string path = dir_.file(std::string(c.how) + ".log");
        uint32_t code = 0;
        std::vector<std::string> lines = childLog(c.how, path, &code);
        EXPECT_EQ(code, c.code);
        // The 100 records and one final line. In the exit case that line is logged after the
        // logger's own exit step, so it has to get to the file without the help of that step.
        ASSERT_EQ(lines.size(), 101u);
        for (int i = 0; i < 100; ++i)
            EXPECT_NE(lines[i].find(" I: record " + std::to_string(i)), std::string::npos) << lines[i];
        EXPECT_NE(lines[100].find(c.last), std::string::npos) << lines[100];
    }
}

// The file is kept within its size while the process runs, and a process whose file another
// process moved aside writes to the new file from its next record on.
TEST_F(XlogTest, RotationWhileRunningAndFollowingAMove)
{
    std::string path = StartFile();
    const std::string filler(4000, 'f');
    // Past the limit alone: moved aside without a new start.
    int records = 0;
    struct stat st {
    };
    // The cap of 4000 records is about 16 MB, so the loop ends even if the file is never moved.
    // With the limit at 10 MB, the move is due after some 2,600.
    while (stat((path + ".1").c_str(), &st) != 0 && records < 4000) {
        XLOGI("%d %s", records++, filler.c_str());
        // Keeps the writer close behind this loop, so the check for .1 sees the move at most one
        // batch late. The bound on the fresh file rests on this: 256 lines of at most 4094 bytes
        // stay just below 0x100000.
        if (records % 256 == 0)
            ASSERT_TRUE(xlogFlush());
    }
    ASSERT_TRUE(xlogFlush());
    ASSERT_EQ(stat((path + ".1").c_str(), &st), 0) << "never moved aside";
    // The record that crosses the limit is still written to the old file, which is then moved, so
    // its size lies above the limit.
    EXPECT_GT(st.st_size, kXlogRotateAbove);
    XLOGI("after the move");
    std::string fresh = readLog(path);
    EXPECT_NE(fresh.find("after the move"), std::string::npos);
    EXPECT_LT(fresh.size(), 0x100000u);
    // Nothing lost: every record is in one of the two files.
    EXPECT_EQ(linesOf(readLog(path + ".1")).size() + linesOf(fresh).size(), size_t(records) + 1);

    // Another process moved the file away: the next records go to the path's new file.
    ASSERT_EQ(rename(path.c_str(), (path + ".2").c_str()), 0);
    // The renamed file is still the one the logger had open, and writing on through it would add
    // to .2. The logger has to notice that the path no longer leads there and make a new file.
    XLOGI("first after another process moved it");
    XLOGI("second after another process moved it");
    std::string now = readLog(path);
    EXPECT_NE(now.find("first after another process moved it"), std::string::npos) << now;
    EXPECT_NE(now.find("second after another process moved it"), std::string::npos) << now;
    EXPECT_EQ(readLog(path + ".2").find("after another process moved it"), std::string::npos);
}

// Two processes writing one file both stay within it, and only one of them moves it.
TEST_F(XlogTest, ProcessesWritingOneFileShareItsRotation)
{
    std::string path = StartFile();
    XprocHandle child = nullptr;
    ASSERT_EQ(xprocCreate(&child, { "xpl_XlogChild.exe", path, "fill" }), 0);
    const std::string filler(4000, 'p');
    for (int i = 0; i < 1500; ++i)
        XLOGI("parent %d %s", i, filler.c_str());
    // Starts as a failure, so a wait that leaves it unset does not pass for a normal exit.
    uint32_t code = 1;
    ASSERT_EQ(xprocWait(&child, &code), 0);
    EXPECT_EQ(code, 0u);
    ASSERT_TRUE(xlogFlush());
    size_t fromParent = 0, fromChild = 0;
    // Records are counted over all the files, since either process may do the move and the lines
    // of both are mixed. A third move would push the oldest file out of .2, and its records would
    // be missing from the count.
    for (const char* suffix : { "", ".1", ".2" }) {
        for (const std::string& line : linesOf(zqtest::readFile(path + suffix))) {
            // Adds 0 or 1. A line torn by the other process's write would lose its match and show
            // up as a missing record.
            fromParent += line.find(" I: parent ") != std::string::npos;
            fromChild += line.find(" I: child ") != std::string::npos;
        }
    }
    // 12 MB in all: one move, perhaps two, and nothing dropped.
    EXPECT_EQ(fromParent, 1500u);
    EXPECT_EQ(fromChild, 1500u);
    struct stat st {
    };
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_LT(st.st_size, kXlogRotateAbove + 4 * 0x100000);
}
