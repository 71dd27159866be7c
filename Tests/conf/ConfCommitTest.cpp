// Committing: merge over the file as it is now, key order, atomic replacement, failures.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <regex>
#include <thread>
#include <vector>

#include "ConfTestSupport.h"
#include "common/HangBound.h"
#include "common/disk/FullDisk.h"
#include "common/disk/ReadOnlyDir.h"
#include "conf/Conf.h"
#include "conf/ConfState.h"
#include "utl/Utl.h"
#include "xpl/Xerr.h"
#include "xpl/proc/XmutexNamed.h"

using conftest::ConfFile;
using conftest::logged;

namespace
{

bool exists(const std::string& path)
{
    return access(path.c_str(), F_OK) == 0;
}

// The names in the folder of path, sorted: a commit leaves no other file beside the file.
std::vector<std::string> folderOf(const std::string& path)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The folder of the configuration file, for a full disk over it that keeps the file.
std::string confFolder(const ConfFile& file)
{
    return std::filesystem::path(file.path()).parent_path().string();
}

// The ways a folder refuses a commit: each makes the folder of a file refuse it while the object
// it returns lives (null: not here, why says why).
struct FolderRefusal {
    const char* name;
    std::function<std::shared_ptr<void>(const ConfFile&, std::string* why)> refuse;
    std::vector<int> errors; // what the commit may fail with
};

const std::vector<FolderRefusal>& folderRefusals()
{
    // clang-format off
    static const std::vector<FolderRefusal> refusals = {
        { "a full disk", [](const ConfFile& file, std::string* why) -> std::shared_ptr<void> {
              auto disk = std::make_shared<zqtest::FullDisk>(256 * 1024, confFolder(file),
                  zqtest::FullDisk::Existing::keep);
              *why = disk->why();
              if (!disk->mounted() || !disk->fill())
                  return nullptr;
              return disk;
          }, { XERR_NOSPC } },
        { "a read-only folder", [](const ConfFile& file, std::string* why) -> std::shared_ptr<void> {
              auto folder = std::make_shared<zqtest::ReadOnlyDir>(confFolder(file));
              *why = folder->why();
              return folder->done() ? folder : nullptr;
          }, { XERR_ROFS, XERR_ACCES, XERR_PERM } },
    };
    // clang-format on
    return refusals;
}

std::string guestAnswer()
{
    char answer[16384];
    int length = 0;
    EXPECT_EQ(confGetInstanceAllConfigs(answer, sizeof answer, &length), 0);
    return std::string(answer);
}

TEST(ConfCommit, MergesOverAnotherProcessesCommitInKeyOrder)
{
    ConfFile file("wyr.locale=\"de-DE\"\nwyr.country=\"DE\"\n");
    ASSERT_EQ(confSetString("wyr.locale", "fr-FR"), 0);
    ASSERT_EQ(confSetI32("wyr.instance.Pie64.dpi", 320), 0);
    // Another process commits in between: its key stays, ours is applied over it.
    file.write("wyr.country=\"IT\"\nwyr.locale=\"it-IT\"\nwyr.guid=\"g-1\"\n");
    conftest::clearLog();
    ASSERT_EQ(confCommit(), 0);
    EXPECT_TRUE(logged('I', "confCommitToFile args: " + file.path()));

    // Seeded defaults of the new instance are not staged, so they are not written.
    EXPECT_EQ(file.read(),
        "wyr.country=\"IT\"\n"
        "wyr.guid=\"g-1\"\n"
        "wyr.instance.Pie64.dpi=\"320\"\n"
        "wyr.locale=\"fr-FR\"\n");
    EXPECT_FALSE(confIsModified());
    EXPECT_EQ(folderOf(file.path()), std::vector<std::string> { "tallowmers.conf" });

    // The store holds what a load of the new file gives: the instance known, its defaults.
    EXPECT_EQ(confGetInstanceNames(), std::set<std::string> { "Pie64" });
    ASSERT_EQ(confSetCurrentInstance("Pie64"), 0);
    EXPECT_EQ(confGetInstanceI32("adb_port"), 5555);
    EXPECT_EQ(confGetInstanceI32("dpi"), 320);
}

TEST(ConfCommit, InnerQuotesSurviveAReadWriteRoundTrip)
{
    ConfFile file(ConfFile::fixture("inner-quotes.conf"));
    ASSERT_EQ(file.initResult(), 0);
    EXPECT_EQ(confGetString("wyr.locale"), "\"quoted\" text");
    ASSERT_EQ(confSetString("wyr.country", "DE"), 0);
    ASSERT_EQ(confCommit(), 0);
    EXPECT_EQ(file.read(), "wyr.country=\"DE\"\n" + ConfFile::fixture("inner-quotes.conf"));
}

TEST(ConfCommit, LongestLineIsWrittenAndReadBack)
{
    ConfFile file("wyr.country=\"DE\"\n");
    std::string value(4096 - std::string("wyr.startup_macro=\"\"").size(), 'm');
    ASSERT_EQ(confSetString("wyr.startup_macro", value), 0);
    ASSERT_EQ(confCommit(), 0);
    EXPECT_EQ(file.read(), "wyr.country=\"DE\"\nwyr.startup_macro=\"" + value + "\"\n");
    ASSERT_EQ(confReload(), 0);
    EXPECT_EQ(confGetString("wyr.startup_macro"), value);
}

// Whatever loaded can be written back: the longest line a reader accepts (4096 bytes before
// its line feed) survives a commit of other keys.
TEST(ConfCommit, LongestLoadedLineIsWrittenBack)
{
    const std::string longest = ConfFile::fixture("line-4096.conf");
    ConfFile file(longest);
    ASSERT_EQ(file.initResult(), 0);
    ASSERT_EQ(confSetString("wyr.locale", "fr-FR"), 0);
    ASSERT_EQ(confCommit(), 0);
    const std::string country = "wyr.country=\"DE\"\n";
    ASSERT_EQ(longest.substr(0, country.size()), country);
    EXPECT_EQ(file.read(), country + "wyr.locale=\"fr-FR\"\n" + longest.substr(country.size()));
}

// A failed commit leaves the file as it was and keeps the changes staged, so the next
// commit (after the cause is gone) still writes them.
TEST(ConfCommit, FailureKeepsFileAndStagedChanges)
{
    ConfFile file("wyr.country=\"DE\"\n");
    ASSERT_EQ(confSetString("wyr.locale", "fr-FR"), 0);
    // Another program leaves a line no store can read.
    const std::string unreadable = "wyr.country=\"DE\"\nwyr.bogus=\"1\"\n";
    file.write(unreadable);
    EXPECT_EQ(confCommit(), -1);
    EXPECT_EQ(file.read(), unreadable);
    EXPECT_EQ(folderOf(file.path()), std::vector<std::string> { "tallowmers.conf" });
    EXPECT_TRUE(confIsPropModified("wyr.locale"));
    EXPECT_EQ(confGetString("wyr.locale"), "fr-FR");

    file.write("wyr.country=\"IT\"\n");
    ASSERT_EQ(confCommit(), 0);
    EXPECT_EQ(file.read(), "wyr.country=\"IT\"\nwyr.locale=\"fr-FR\"\n");
}

// A single key whose commit failed was already reported as stored: a discard (a settings page
// or a stop dropping its own changes) keeps it, and the next commit of any kind writes it.
TEST(ConfCommit, AKeyWhoseCommitFailedIsKeptUntilACommitWritesIt)
{
    struct Case {
        const char* name;
        std::function<int()> nextCommit;
        const char* expected;
    };
    // clang-format off
    const Case cases[] = {
        { "commit of another key", [] { return confCommitKey("wyr.country"); },
            "wyr.country=\"IT\"\nwyr.locale=\"fr-FR\"\n" },
        { "full commit", [] { return confCommit(); }, "wyr.country=\"IT\"\nwyr.locale=\"fr-FR\"\n" },
        // At the stop only what was kept is written; the other staged change stays staged.
        { "kept changes alone", [] { return confCommitKept(); },
            "wyr.country=\"DE\"\nwyr.locale=\"fr-FR\"\n" },
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConfFile file("wyr.country=\"DE\"\n");
        zqtest::FullDisk disk(256 * 1024, confFolder(file), zqtest::FullDisk::Existing::keep);
        ZQ_NEED_FULL_DISK(disk);
        ASSERT_TRUE(disk.fill());
        ASSERT_EQ(confSetString("wyr.locale", "fr-FR"), 0);
        EXPECT_EQ(confCommitKey("wyr.locale"), XERR_NOSPC);
        confDiscard();
        EXPECT_EQ(confGetString("wyr.locale"), "fr-FR");
        EXPECT_EQ(confCommitKept(), XERR_NOSPC); // still failing: still kept
        confDiscard();
        EXPECT_TRUE(confIsPropModified("wyr.locale"));

        disk.free();
        ASSERT_EQ(confSetString("wyr.country", "IT"), 0);
        ASSERT_EQ(c.nextCommit(), 0);
        EXPECT_EQ(file.read(), c.expected);
        // Written once: no longer kept, so a discard drops a new change of the key again.
        ASSERT_EQ(confSetString("wyr.locale", "es-ES"), 0);
        confDiscard();
        EXPECT_EQ(confGetString("wyr.locale"), "fr-FR");
        EXPECT_FALSE(confIsModified());
        EXPECT_EQ(confCommitKept(), 0);
        EXPECT_EQ(file.read().find("es-ES"), std::string::npos);
    }
}

// A key whose caller takes its change back when the file refuses it: the failed commit drops
// that change alone (it reads as stored, nothing keeps it), and with room the key commits alone.
TEST(ConfCommit, AKeyCommittedOrDroppedReadsAsStoredAfterAFailure)
{
    ConfFile file("wyr.country=\"DE\"\nwyr.locale=\"en-US\"\n");
    zqtest::FullDisk disk(256 * 1024, confFolder(file), zqtest::FullDisk::Existing::keep);
    ZQ_NEED_FULL_DISK(disk);
    ASSERT_TRUE(disk.fill());
    ASSERT_EQ(confSetString("wyr.country", "IT"), 0);
    ASSERT_EQ(confSetString("wyr.locale", "fr-FR"), 0);
    EXPECT_EQ(confCommitKeyOrDrop("wyr.locale"), XERR_NOSPC);
    EXPECT_EQ(confGetString("wyr.locale"), "en-US");
    EXPECT_FALSE(confIsPropModified("wyr.locale"));
    EXPECT_TRUE(confIsPropModified("wyr.country"));
    EXPECT_EQ(confCommitKept(), 0); // nothing kept to write

    disk.free();
    ASSERT_EQ(confSetString("wyr.locale", "fr-FR"), 0);
    ASSERT_EQ(confCommitKeyOrDrop("wyr.locale"), 0);
    EXPECT_EQ(file.read(), "wyr.country=\"DE\"\nwyr.locale=\"fr-FR\"\n");
    EXPECT_TRUE(confIsPropModified("wyr.country"));
}

// The keys of one action commit in one write or not at all: a failed commit (a full disk, a
// folder that cannot be written) drops every one of them, so each reads as the file holds it,
// and leaves what else is staged alone; once the file can be written the same keys staged again
// reach it together, and nothing else does.
TEST(ConfCommit, KeysCommittedOrDroppedTogether)
{
    const std::string before = "wyr.country=\"DE\"\nwyr.enable_adb_access=\"0\"\nwyr.locale=\"en-US\"\n";
    for (const FolderRefusal& c : folderRefusals()) {
        SCOPED_TRACE(c.name);
        ConfFile file(before);
        ASSERT_EQ(file.initResult(), 0);
        const auto stageAction = [] {
            ASSERT_EQ(confSetString("wyr.locale", "fr-FR"), 0);
            ASSERT_EQ(confSetBool("wyr.enable_adb_access", true), 0);
        };
        ASSERT_EQ(confSetString("wyr.country", "IT"), 0); // another part's change
        stageAction();
        {
            std::string why;
            std::shared_ptr<void> refusal = c.refuse(file, &why);
            if (!refusal)
                GTEST_SKIP() << why;
            const int err = confCommitKeysOrDrop({ "wyr.locale", "wyr.enable_adb_access" });
            EXPECT_NE(std::find(c.errors.begin(), c.errors.end(), err), c.errors.end()) << err;
            EXPECT_EQ(confGetString("wyr.locale"), "en-US");
            EXPECT_FALSE(confGetBool("wyr.enable_adb_access"));
            EXPECT_FALSE(confIsPropModified("wyr.locale"));
            EXPECT_FALSE(confIsPropModified("wyr.enable_adb_access"));
            EXPECT_EQ(confGetString("wyr.country"), "IT");
            EXPECT_EQ(confCommitKept(), 0); // nothing of the action is kept for a later commit
        }
        EXPECT_EQ(file.read(), before);

        stageAction();
        ASSERT_EQ(confCommitKeysOrDrop({ "wyr.locale", "wyr.enable_adb_access" }), 0);
        EXPECT_EQ(file.read(), "wyr.country=\"DE\"\nwyr.enable_adb_access=\"1\"\nwyr.locale=\"fr-FR\"\n");
        EXPECT_FALSE(confIsPropModified("wyr.locale"));
        EXPECT_TRUE(confIsPropModified("wyr.country"));
        // No key, or keys without a change: nothing to write, nothing fails.
        EXPECT_EQ(confCommitKeysOrDrop({}), 0);
        EXPECT_EQ(confCommitKeysOrDrop({ "wyr.locale" }), 0);
        EXPECT_TRUE(confIsPropModified("wyr.country"));
        confDiscard();
    }
}

// The run-time status a start computes reaches the guest as the player uses it, also from a folder
// that takes no commit, while a setting only staged does not; an action's keys dropped after a
// failed commit leave it staged. Once the folder takes commits again the file holds it.
TEST(ConfCommit, RunTimeStatusReachesTheGuestWhateverTheFolder)
{
    const std::vector<std::string> status
        = { "wyr.status.hypervisor=vbox", "wyr.status.adb_port=5555", "wyr.dns_server2=10.0.2.3",
              "wyr.status.raw_mode=0", "wyr.status.ssse3_available=1", "wyr.status.imap_schema_version=7" };
    const auto hasEveryStatus = [&](const std::string& answer) {
        for (const std::string& line : status)
            if (answer.find(line + "\n") == std::string::npos)
                return ::testing::AssertionFailure() << line << " missing from " << answer;
        return ::testing::AssertionSuccess();
    };
    for (const FolderRefusal& c : folderRefusals()) {
        SCOPED_TRACE(c.name);
        ConfFile file("wyr.locale=\"en-US\"\nwyr.instance.Pie64.dpi=\"240\"\n");
        ASSERT_EQ(confSetCurrentInstance("Pie64"), 0);
        {
            std::string why;
            std::shared_ptr<void> refusal = c.refuse(file, &why);
            if (!refusal)
                GTEST_SKIP() << why;
            ASSERT_EQ(confSetString("wyr.status.hypervisor", "vbox"), 0);
            ASSERT_EQ(confSetInstanceI32("status.adb_port", 5555), 0);
            ASSERT_EQ(confSetString("wyr.dns_server2", "10.0.2.3"), 0);
            ASSERT_EQ(confSetBool("wyr.status.raw_mode", false), 0);
            ASSERT_EQ(confSetBool("wyr.status.ssse3_available", true), 0);
            ASSERT_EQ(confSetI32("wyr.status.imap_schema_version", 7), 0);
            ASSERT_EQ(confSetString("wyr.locale", "fr-FR"), 0);
            EXPECT_NE(confCommit(), 0);
            EXPECT_TRUE(hasEveryStatus(guestAnswer()));
            EXPECT_NE(guestAnswer().find("wyr.locale=en-US\n"), std::string::npos);
            // An action of its own keys fails and drops them; the status stays as it was.
            ASSERT_EQ(confSetInstanceI32("dpi", 320), 0);
            EXPECT_NE(confCommitKeysOrDrop({ "wyr.instance.Pie64.dpi" }), 0);
            EXPECT_EQ(confGetInstanceI32("dpi"), 240);
            EXPECT_EQ(confGetInstanceI32("status.adb_port"), 5555);
            EXPECT_EQ(confGetString("wyr.dns_server2"), "10.0.2.3");
            EXPECT_TRUE(hasEveryStatus(guestAnswer()));
        }
        ASSERT_EQ(confCommit(), 0);
        EXPECT_NE(file.read().find("wyr.instance.Pie64.status.adb_port=\"5555\"\n"), std::string::npos);
        EXPECT_TRUE(hasEveryStatus(guestAnswer()));
        EXPECT_NE(guestAnswer().find("wyr.locale=fr-FR\n"), std::string::npos);
    }
}

// A full disk fails the commit: the file keeps its old text, no temporary file is left
// beside it, and the change stays staged.
TEST(ConfCommit, AFullDiskKeepsTheFileAndTheChange)
{
    ConfFile file("wyr.country=\"DE\"\n");
    zqtest::FullDisk disk(256 * 1024, confFolder(file), zqtest::FullDisk::Existing::keep);
    ZQ_NEED_FULL_DISK(disk);
    ASSERT_TRUE(disk.fill());
    ASSERT_EQ(confSetString("wyr.country", "FR"), 0);
    EXPECT_EQ(confCommit(), XERR_NOSPC);
    EXPECT_EQ(file.read(), "wyr.country=\"DE\"\n");
    std::vector<std::string> names = folderOf(file.path());
    EXPECT_EQ(names.size(), 2u); // the file and the filler
    EXPECT_NE(std::find(names.begin(), names.end(), "tallowmers.conf"), names.end());
    EXPECT_TRUE(confIsPropModified("wyr.country"));
}

TEST(ConfCommit, VanishedFileFailsAndIsNotCreated)
{
    ConfFile file("wyr.country=\"DE\"\n");
    ASSERT_EQ(confSetString("wyr.country", "FR"), 0);
    ASSERT_EQ(unlink(file.path().c_str()), 0);
    EXPECT_EQ(confCommit(), -1);
    EXPECT_TRUE(logged('E', "open failed for " + file.path()));
    EXPECT_FALSE(exists(file.path()));
    EXPECT_EQ(folderOf(file.path()), std::vector<std::string> {});
    EXPECT_TRUE(confIsModified());
}

TEST(ConfCommit, FirstCommitAfterAFailedStartReadsTheFile)
{
    zqtest::TempDir dir;
    const std::string path = dir.file("tallowmers.conf");
    ASSERT_EQ(confInit(path, false), -1); // no file yet: only the global defaults are stored
    zqtest::writeFile(path, "");
    ASSERT_EQ(confSetString("wyr.country", "FR"), 0);
    ASSERT_EQ(confCommit(), 0);
    EXPECT_EQ(zqtest::readFile(path), "wyr.country=\"FR\"\n"); // not every default besides
}

TEST(ConfCommit, WithoutAFileNothingIsWritten)
{
    ASSERT_EQ(confInit("", false), 0);
    ASSERT_EQ(confSetString("wyr.country", "FR"), 0);
    EXPECT_EQ(confCommit(), XERR_NOENT);
    EXPECT_FALSE(exists("-temp"));
    EXPECT_TRUE(confIsModified());
}

TEST(ConfCommit, DeletedInstanceLeavesTheFile)
{
    ConfFile file(ConfFile::fixture("two-instances.conf"));
    ASSERT_EQ(confDeleteInstance("Pie64"), 0);
    EXPECT_EQ(confGetInstanceNames(), std::set<std::string> { "Nougat32" });
    EXPECT_TRUE(confIsPropModified("wyr.instance.Pie64.dpi"));
    ASSERT_EQ(confCommit(), 0);
    std::string text = file.read();
    EXPECT_EQ(text.find("wyr.instance.Pie64."), std::string::npos);
    EXPECT_NE(text.find("wyr.instance.Nougat32.dpi=\"160\"\n"), std::string::npos);
    EXPECT_EQ(confGetInstanceNames(), std::set<std::string> { "Nougat32" });
    ASSERT_EQ(confReload(), 0);
    EXPECT_EQ(confGetInstanceNames(), std::set<std::string> { "Nougat32" });
}

// Commits that find the file as this process left it do not parse it again; they must give
// exactly what re-reading it would. Each step runs once with the file untouched and once with
// another process changing an unrelated key before the commit.
TEST(ConfCommit, UnchangedFileCommitsLikeAReRead)
{
    // clang-format off
    const std::vector<std::function<void()>> steps = {
        [] { ASSERT_EQ(confSetI32("wyr.instance.Fresh.dpi", 300), 0); }, // a new instance
        [] { ASSERT_EQ(confCopyInstance("Pie64", "Copy"), 0); },
        [] { ASSERT_EQ(confDeleteInstance("Nougat32"), 0); },
        [] {
            ASSERT_EQ(confSetString("wyr.locale", "fr-FR"), 0);
            ASSERT_EQ(confSetI32("wyr.instance.Fresh.adb_port", 5600), 0);
        },
        [] {
            ASSERT_EQ(confSetI32("wyr.instance.Later.dpi", 1), 0); // made known, then deleted
            ASSERT_EQ(confDeleteInstance("Later"), 0);
            ASSERT_EQ(confSetString("wyr.country", "AT"), 0);
        },
    };
    // clang-format on
    struct Outcome {
        std::vector<std::string> files;
        std::vector<std::set<std::string>> instances;
        std::vector<int32_t> freshPort;
    } outcomes[2];
    const std::regex guid("wyr\\.guid=\"[^\n]*\"\n");
    for (int changedElsewhere = 0; changedElsewhere < 2; ++changedElsewhere) {
        SCOPED_TRACE(changedElsewhere);
        ConfFile file(ConfFile::fixture("two-instances.conf"));
        ASSERT_EQ(file.initResult(), 0);
        Outcome& outcome = outcomes[changedElsewhere];
        for (size_t i = 0; i < steps.size(); ++i) {
            steps[i]();
            if (changedElsewhere)
                file.write(std::regex_replace(file.read(), guid, "") + "wyr.guid=\"other " + std::to_string(i)
                    + "\"\n");
            ASSERT_EQ(confCommit(), 0);
            outcome.files.push_back(std::regex_replace(file.read(), guid, ""));
            outcome.instances.push_back(confGetInstanceNames());
            outcome.freshPort.push_back(confGetI32("wyr.instance.Fresh.adb_port"));
        }
    }
    EXPECT_EQ(outcomes[0].files, outcomes[1].files);
    EXPECT_EQ(outcomes[0].instances, outcomes[1].instances);
    EXPECT_EQ(outcomes[0].freshPort, outcomes[1].freshPort);
}

// While a commit waits for the file (another holder of the "conf" mutex), readers go on, and
// see every staged value: the ones the commit writes and the ones it leaves staged.
TEST(ConfCommit, ReadersNeverWaitForACommitsFileWork)
{
    struct Case {
        const char* name;
        std::function<int()> commit;
        bool writesDpi; // the staged dpi reaches the file too
    };
    const Case cases[] = {
        { "confCommit", [] { return confCommit(); }, true },
        { "confCommitKey", [] { return confCommitKey("wyr.locale"); }, false },
        { "confCommitKept",
            [] {
                confKeepStaged("wyr.locale");
                return confCommitKept();
            },
            false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConfFile file(ConfFile::fixture("two-instances.conf"));
        ASSERT_EQ(confSetCurrentInstance("Pie64"), 0);
        ASSERT_EQ(confSetString("wyr.locale", "fr-FR"), 0);
        ASSERT_EQ(confSetInstanceI32("dpi", 240), 0);

        std::promise<void> held, release;
        std::thread holder([&] {
            XmutexNamed other;
            ASSERT_EQ(other.init(utlGlobalObjectName("conf")), 0);
            std::lock_guard lock(other);
            held.set_value();
            release.get_future().wait();
        });
        held.get_future().wait();
        std::future<int> commit = std::async(std::launch::async, c.commit);
        ASSERT_EQ(commit.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);

        std::future<void> reads = std::async(std::launch::async, [] {
            for (int i = 0; i < 100; ++i) {
                EXPECT_EQ(confGetString("wyr.locale"), "fr-FR");
                EXPECT_EQ(confGetInstanceI32("dpi"), 240);
                EXPECT_TRUE(confIsPropModified("wyr.instance.Pie64.dpi"));
                char answer[8192];
                int length = 0;
                EXPECT_EQ(confGetInstanceAllConfigs(answer, sizeof answer, &length), 0);
            }
        });
        EXPECT_EQ(reads.wait_for(zqtest::hangBound()), std::future_status::ready);
        release.set_value();
        holder.join();
        EXPECT_EQ(commit.get(), 0);
        EXPECT_NE(file.read().find("wyr.locale=\"fr-FR\"\n"), std::string::npos);
        EXPECT_EQ(file.read().find("wyr.instance.Pie64.dpi=\"240\"\n") != std::string::npos, c.writesDpi);
        EXPECT_EQ(confIsPropModified("wyr.instance.Pie64.dpi"), !c.writesDpi);
        EXPECT_EQ(confGetInstanceI32("dpi"), 240);
        EXPECT_FALSE(confIsPropModified("wyr.locale"));
    }
}

// Values staged for an unseen commit reach the getters with the file and not before: while the
// commit waits for the file, other threads read the stored values; a refused value or a write
// the folder refuses leaves every key of the action as stored, and the file as it was.
TEST(ConfCommit, UnseenEditsAreReadOnlyOnceTheFileHoldsThem)
{
    const std::string before = "wyr.enable_adb_access=\"0\"\nwyr.locale=\"en-US\"\n";
    ConfFile file(before);
    ASSERT_EQ(file.initResult(), 0);
    const std::vector<std::string> keys { "wyr.locale", "wyr.enable_adb_access" };
    const auto readsAsStored = [] {
        EXPECT_EQ(confGetString("wyr.locale"), "en-US");
        EXPECT_FALSE(confGetBool("wyr.enable_adb_access"));
    };
    const auto stageBoth = [](const std::string& locale) {
        if (int err = confSetBool("wyr.enable_adb_access", true); err != 0)
            return err;
        return confSetString("wyr.locale", locale);
    };
    {
        SCOPED_TRACE("a refused value");
        EXPECT_EQ(confCommitUnseenOrDrop(keys, [&] { return stageBoth("fr\nFR"); }), XERR_INVAL);
        readsAsStored();
        EXPECT_FALSE(confIsModified());
    }
    {
        SCOPED_TRACE("a folder that cannot be written");
        zqtest::ReadOnlyDir folder(confFolder(file));
        if (folder.done()) {
            EXPECT_NE(confCommitUnseenOrDrop(keys, [&] { return stageBoth("fr-FR"); }), 0);
            readsAsStored();
            EXPECT_FALSE(confIsModified());
        }
    }
    EXPECT_EQ(file.read(), before);

    SCOPED_TRACE("a commit waiting for the file");
    std::promise<void> held, release, staged;
    std::thread holder([&] {
        XmutexNamed other;
        ASSERT_EQ(other.init(utlGlobalObjectName("conf")), 0);
        std::lock_guard lock(other);
        held.set_value();
        release.get_future().wait();
    });
    held.get_future().wait();
    std::future<int> commit = std::async(std::launch::async, [&] {
        return confCommitUnseenOrDrop(keys, [&] {
            const int err = stageBoth("fr-FR");
            readsAsStored(); // not even the stager's own thread sees them
            staged.set_value();
            return err;
        });
    });
    staged.get_future().wait();
    std::async(std::launch::async, readsAsStored).wait();
    release.set_value();
    holder.join();
    EXPECT_EQ(commit.get(), 0);
    EXPECT_EQ(file.read(), "wyr.enable_adb_access=\"1\"\nwyr.locale=\"fr-FR\"\n");
    EXPECT_EQ(confGetString("wyr.locale"), "fr-FR");
    EXPECT_TRUE(confGetBool("wyr.enable_adb_access"));
}

// A writer holding the store's locks (a setter, a commit applying its changes, a writer the
// scheduler stopped halfway) never holds up a typed getter: it reads the last whole change.
TEST(ConfCommit, GettersNeverWaitForAWriter)
{
    ConfFile file(ConfFile::fixture("two-instances.conf"));
    ASSERT_EQ(confSetCurrentInstance("Pie64"), 0);
    ASSERT_EQ(confSetString("wyr.locale", "fr-FR"), 0);

    ConfState& state = confState();
    std::unique_lock write(state.writeMutex);
    std::unique_lock lock(state.mutex);
    std::future<void> reads = std::async(std::launch::async, [] {
        EXPECT_EQ(confGetString("wyr.locale"), "fr-FR");
        EXPECT_EQ(confGetInstanceI32("dpi"), 320);
    });
    EXPECT_EQ(reads.wait_for(zqtest::hangBound()), std::future_status::ready);
    lock.unlock();
    write.unlock();
}

} // namespace
