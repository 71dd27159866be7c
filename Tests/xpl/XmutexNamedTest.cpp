// Named mutexes: exclusion between processes and threads, ownership, abandoned holders.
#include <gtest/gtest.h>

#include <filesystem>

#include <atomic>
#include <chrono>
#include <functional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "common/FileWait.h"
#include "common/LogCapture.h"
#include "common/TestUtil.h"
#include "xpl/Xerr.h"
#include "xpl/proc/Xhost.h"
#include "xpl/proc/XmutexNamed.h"
#include "xpl/proc/Xproc.h"
#include "xpl/time/Xtime.h"

using zqtest::LogCapture;

namespace
{

using namespace std::chrono_literals;

// A name of its own per test, so runs never meet leftovers of another test or process.
std::string uniqueName(const std::string& what)
{
    return "Global\\wyr_test_" + what + "_" + std::to_string(getpid()) + "_qim";
}

std::string child()
{
    return "xpl_MutexChild.exe"; // the tests' own directory is their install directory
}

// Another process creates it: looked for again whenever its directory changes.
bool waitForFile(const std::string& path, int64_t limitMs)
{
    return zqtest::waitForFiles(
        std::filesystem::path(path).parent_path().string(), [&] { return access(path.c_str(), F_OK) == 0; },
        std::chrono::milliseconds(limitMs));
}

// Whether somebody waits for a flock on the file with that inode (a "->" line of /proc/locks).
bool waitForBlockedFlock(ino_t inode, int64_t limitMs)
{
    std::string suffix = ":" + std::to_string(inode) + " ";
    for (int64_t end = xtimeSteadyUs() + xtimeMsToUs(limitMs); xtimeSteadyUs() < end;) {
        std::string locks = zqtest::readFile("/proc/locks");
        for (size_t at = locks.find("->"); at != std::string::npos; at = locks.find("->", at + 2)) {
            size_t eol = locks.find('\n', at);
            if (locks.substr(at, eol - at).find(suffix) != std::string::npos)
                return true;
        }
        // Another process blocks on the lock and tells nothing: /proc/locks is read again.
        std::this_thread::sleep_for(5ms);
    }
    return false;
}

int runChild(const std::vector<std::string>& args)
{
    std::vector<std::string> argv { child() };
    argv.insert(argv.end(), args.begin(), args.end());
    XprocHandle process = nullptr;
    if (xprocCreate(&process, argv) != 0)
        return -1;
    uint32_t code = 0;
    return xprocWait(&process, &code) == 0 ? static_cast<int>(code) : -1;
}

} // namespace

TEST(XmutexNamed, LockFileNamesStayInTheDirectory)
{
    struct Case {
        std::string name;
        std::string file;
        // clang-format off
    } cases[] = {
        { "Global\\wyr_conf_qim", "Global%5Cwyr_conf_qim.lock" },
        { "Local\\wyr_conf_qim", "Local%5Cwyr_conf_qim.lock" },
        { "../../etc/passwd", "%2E%2E%2F%2E%2E%2Fetc%2Fpasswd.lock" }, { "a-b_C9", "a-b_C9.lock" },
        { "%5C", "%255C.lock" }, // the escape itself is escaped: no two names share a file
        { "\xC3\xA9", "%C3%A9.lock" }, { std::string(80, 'x'), std::string(80, 'x') + ".lock" },
        { std::string(90, '/'), "" }, // too long once escaped
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(xmutexLockFileName(c.name), c.file);
    }
}

TEST(XmutexNamed, LockFileIsPrivateToTheUser)
{
    std::string name = uniqueName("private");
    XmutexNamed mutex;
    ASSERT_EQ(mutex.init(name), 0);
    struct stat st {
    };
    ASSERT_EQ(stat((xplUserRuntimeDir() + "/" + xmutexLockFileName(name)).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_uid, getuid());
}

TEST(XmutexNamed, ProcessesExcludeEachOther)
{
    zqtest::TempDir dir;
    std::string name = uniqueName("count");
    std::string counter = dir.file("counter");
    zqtest::writeFile(counter, "0");
    constexpr int kRounds = 200;
    std::vector<std::string> argv { child(), "count", name, counter, std::to_string(kRounds) };
    XprocHandle a = nullptr, b = nullptr;
    ASSERT_EQ(xprocCreate(&a, argv), 0);
    ASSERT_EQ(xprocCreate(&b, argv), 0);
    uint32_t codeA = 1, codeB = 1;
    ASSERT_EQ(xprocWait(&a, &codeA), 0);
    ASSERT_EQ(xprocWait(&b, &codeB), 0);
    EXPECT_EQ(codeA, 0u);
    EXPECT_EQ(codeB, 0u);
    // A lost update (two read-modify-writes overlapping) would leave less.
    EXPECT_EQ(zqtest::readFile(counter), std::to_string(2 * kRounds));
}

TEST(XmutexNamed, TryLockHeldElsewhereFailsAtOnceAndDeadHolderReleases)
{
    zqtest::TempDir dir;
    std::string name = uniqueName("holder");
    std::string ready = dir.file("ready");
    XprocHandle holder = nullptr;
    ASSERT_EQ(xprocCreate(&holder, { child(), "hold", name, ready }), 0);
    ASSERT_TRUE(waitForFile(ready, 10000));

    XmutexNamed mutex;
    ASSERT_EQ(mutex.init(name), 0);
    int64_t start = xtimeSteadyUs();
    EXPECT_FALSE(mutex.try_lock());
    EXPECT_LT(xtimeSteadyUs() - start, xtimeMsToUs(200));

    // A waiter blocked in lock gets the mutex once the holder is killed (abandoned).
    std::atomic<bool> acquired { false };
    std::thread waiter([&] {
        mutex.lock();
        acquired = true;
        mutex.unlock();
    });
    // A deliberate pause: a waiter that wrongly gets the held mutex does so within it.
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(acquired);
    ASSERT_EQ(xprocKill(&holder, 9), 0);
    uint32_t code = 0;
    ASSERT_EQ(xprocWait(&holder, &code), 0);
    waiter.join();
    EXPECT_TRUE(acquired);
    EXPECT_TRUE(mutex.try_lock());
    mutex.unlock();
}

TEST(XmutexNamed, OtherProcessSeesOwnershipUntilLastUnlock)
{
    std::string name = uniqueName("owner");
    XmutexNamed mutex;
    ASSERT_EQ(mutex.init(name), 0);
    mutex.lock();
    ASSERT_TRUE(mutex.try_lock()); // the owner may take it again
    EXPECT_EQ(runChild({ "try", name }), 3);
    mutex.unlock();
    EXPECT_EQ(runChild({ "try", name }), 3); // one acquisition still outstanding
    mutex.unlock();
    EXPECT_EQ(runChild({ "try", name }), 0);
}

TEST(XmutexNamed, ThreadsOfOneProcessExcludeEachOther)
{
    std::string name = uniqueName("threads");
    XmutexNamed first, second; // two objects of one name are one mutex
    ASSERT_EQ(first.init(name), 0);
    ASSERT_EQ(second.init(name), 0);
    first.lock();
    second.lock(); // same thread: recursion, not a deadlock

    std::atomic<int> state { 0 };
    std::thread other([&] {
        state = second.try_lock() ? 1 : 2;
        second.lock();
        state = 3;
        second.unlock();
    });
    // The thread's progress is read from the flag it sets.
    while (state == 0)
        std::this_thread::sleep_for(1ms);
    EXPECT_EQ(state, 2);
    first.unlock();
    // A deliberate pause: a lock wrongly given up here shows within it.
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(state, 2); // still held once
    second.unlock();
    other.join();
    EXPECT_EQ(state, 3);
}

TEST(XmutexNamed, ThreadThatEndsHoldingItAbandonsIt)
{
    std::string name = uniqueName("abandoned");
    XmutexNamed mutex;
    ASSERT_EQ(mutex.init(name), 0);
    LogCapture log;

    std::atomic<bool> taken { false };
    std::atomic<bool> acquired { false };
    std::thread waiter;
    std::thread holder([&] {
        mutex.lock();
        mutex.lock(); // twice: the whole hold is abandoned, not one level
        taken = true;
        waiter = std::thread([&] {
            mutex.lock();
            acquired = true;
            mutex.unlock();
        });
        // A deliberate pause: the waiter is to block in lock before the holder ends.
        std::this_thread::sleep_for(50ms);
    }); // ends holding it
    holder.join();
    waiter.join();
    EXPECT_TRUE(taken);
    EXPECT_TRUE(acquired) << "a waiter gets an abandoned mutex";
    EXPECT_TRUE(log.has(XLOG_LEVEL_W, "mutex '" + name + "' abandoned"));

    // Another process sees it free too.
    EXPECT_EQ(runChild({ "try", name }), 0);
}

// The caller learns why the lock directory cannot be used (the cases are in XhostTest).
TEST(XmutexNamed, UnusableLockDirectoryGivesItsCause)
{
    zqtest::TempDir dir;
    zqtest::writeFile(dir.file("tallowmers"), ""); // the directory's name is taken by a file
    {
        zqtest::EnvScope env("XDG_RUNTIME_DIR", dir.path().c_str());
        LogCapture log;
        XmutexNamed mutex;
        EXPECT_EQ(mutex.init(uniqueName("dir")), XERR_NOTDIR);
        EXPECT_TRUE(log.has(XLOG_LEVEL_E, "the lock directory cannot be used")) << log.text();
    }
    XmutexNamed tooLong;
    EXPECT_EQ(tooLong.init(std::string(300, 'x')), -1);
}

TEST(XmutexNamed, BrokenUseIsFatal)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string name = uniqueName("fatal");
    const char* const notOwner = "unlock: Error in unlocking, GetLastError: 288(.|\n)*FATAL: DEBUG BREAK";
    const struct {
        const char* what;
        std::function<void()> use;
        const char* expected;
    } cases[] = {
        { "unlock by a thread that does not own it",
            [&] {
                XmutexNamed mutex;
                mutex.init(name);
                std::thread([&] { mutex.lock(); }).join();
                mutex.unlock();
            },
            notOwner },
        // The next thread very likely gets the dead owner's id: it still owns nothing.
        { "unlock by a later thread",
            [&] {
                XmutexNamed mutex;
                mutex.init(name);
                std::thread([&] { mutex.lock(); }).join();
                std::thread([&] { mutex.unlock(); }).join();
            },
            notOwner },
        { "lock without init",
            [] {
                XmutexNamed never;
                never.lock();
            },
            "lock: Error in taking lock(.|\n)*FATAL: DEBUG BREAK" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DEATH(
            {
                LogCapture echo(LogCapture::Echo::Stderr);
                c.use();
            },
            c.expected);
    }
}

TEST(XmutexNamed, ProbingSeesHoldersAndNeitherCreatesNorDisturbs)
{
    std::string name = uniqueName("probe");
    std::string file = xplUserRuntimeDir() + "/" + xmutexLockFileName(name);
    bool held = true;
    ASSERT_EQ(xmutexIsHeld(name, &held), 0);
    EXPECT_FALSE(held);
    EXPECT_NE(access(file.c_str(), F_OK), 0); // a probe makes no lock file

    XmutexNamed mutex;
    ASSERT_EQ(mutex.init(name), 0);
    // Probes of two other processes at the same moment never find each other holding it.
    std::vector<std::string> argv { child(), "probe", name, "3000" };
    XprocHandle a = nullptr, b = nullptr;
    ASSERT_EQ(xprocCreate(&a, argv), 0);
    ASSERT_EQ(xprocCreate(&b, argv), 0);
    uint32_t codeA = 1, codeB = 1;
    ASSERT_EQ(xprocWait(&a, &codeA), 0);
    ASSERT_EQ(xprocWait(&b, &codeB), 0);
    EXPECT_EQ(codeA, 0u);
    EXPECT_EQ(codeB, 0u);

    // A holder in this process or another is seen.
    mutex.lock();
    EXPECT_EQ(runChild({ "probe", name, "1" }), 3);
    std::thread([&] { EXPECT_EQ(xmutexIsHeld(name, &held), 0); }).join();
    EXPECT_TRUE(held);
    mutex.unlock();
    EXPECT_EQ(runChild({ "probe", name, "1" }), 0);
}

TEST(XmutexNamed, CreatorRemovesItsFileAndAWaiterTakesTheNewOne)
{
    zqtest::TempDir dir;
    std::string name = uniqueName("remove");
    std::string file = xplUserRuntimeDir() + "/" + xmutexLockFileName(name);
    XmutexNamed mutex;
    ASSERT_EQ(mutex.init(name), 0);
    mutex.lock();

    // Another process opened the file and waits for the lock when the creator removes it.
    std::string ready = dir.file("ready");
    XprocHandle waiter = nullptr;
    ASSERT_EQ(xprocCreate(&waiter, { child(), "hold", name, ready }), 0);
    struct stat old {
    };
    ASSERT_EQ(stat(file.c_str(), &old), 0);
    ASSERT_TRUE(waitForBlockedFlock(old.st_ino, 10000));
    mutex.unlockAndRemove();
    ASSERT_TRUE(waitForFile(ready, 10000));
    // The waiter holds the lock of the file the name has now: nobody else gets it.
    EXPECT_EQ(access(file.c_str(), F_OK), 0);
    EXPECT_FALSE(mutex.try_lock());
    EXPECT_EQ(runChild({ "try", name }), 3);
    ASSERT_EQ(xprocKill(&waiter, 9), 0);
    uint32_t code = 0;
    ASSERT_EQ(xprocWait(&waiter, &code), 0);

    // A file this process did not make stays.
    ASSERT_TRUE(mutex.try_lock());
    mutex.unlockAndRemove();
    EXPECT_EQ(access(file.c_str(), F_OK), 0);
}
