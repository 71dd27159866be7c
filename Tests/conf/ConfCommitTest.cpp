// Committing: merge over the file as it is now, key order, atomic replacement, failures.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "ConfTestSupport.h"
#include "conf/Conf.h"
#include "xpl/Xerr.h"

using conftest::ConfFile;
using conftest::logged;

namespace
{

bool exists(const std::string& path)
{
    return access(path.c_str(), F_OK) == 0;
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
    EXPECT_FALSE(exists(file.path() + "-temp"));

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
    std::string value(4096 - std::string("wyr.startup_macro=\"\"\n").size(), 'm');
    ASSERT_EQ(confSetString("wyr.startup_macro", value), 0);
    ASSERT_EQ(confCommit(), 0);
    EXPECT_EQ(file.read(), "wyr.country=\"DE\"\nwyr.startup_macro=\"" + value + "\"\n");
    ASSERT_EQ(confReload(), 0);
    EXPECT_EQ(confGetString("wyr.startup_macro"), value);
}

// A failed commit leaves the file as it was and keeps the changes staged, so the next
// commit (after the cause is gone) still writes them.
TEST(ConfCommit, FailureKeepsFileAndStagedChanges)
{
    // A stored line of 4096 bytes before its line feed loads, but cannot be written back.
    const std::string tooLong = ConfFile::fixture("line-4096.conf");
    ConfFile file(tooLong);
    ASSERT_EQ(file.initResult(), 0);
    ASSERT_EQ(confSetString("wyr.locale", "fr-FR"), 0);
    conftest::clearLog();
    EXPECT_EQ(confCommit(), XERR_2BIG);
    std::string macro = tooLong.substr(36, 4096 - 20);
    EXPECT_TRUE(logged(
        'E', "invalid conf entry wyr.startup_macro=\"" + macro + "\", prop len = 4097, max len = 4096"));
    EXPECT_EQ(file.read(), tooLong);
    EXPECT_FALSE(exists(file.path() + "-temp"));
    EXPECT_TRUE(confIsPropModified("wyr.locale"));
    EXPECT_EQ(confGetString("wyr.locale"), "fr-FR");

    file.write("wyr.country=\"DE\"\n");
    ASSERT_EQ(confCommit(), 0);
    EXPECT_EQ(file.read(), "wyr.country=\"DE\"\nwyr.locale=\"fr-FR\"\n");
}

TEST(ConfCommit, TempFileThatCannotBeCreated)
{
    ConfFile file("wyr.country=\"DE\"\n");
    ASSERT_EQ(mkdir((file.path() + "-temp").c_str(), 0700), 0);
    ASSERT_EQ(confSetString("wyr.country", "FR"), 0);
    conftest::clearLog();
    EXPECT_EQ(confCommit(), XERR_ISDIR);
    EXPECT_TRUE(logged('E', "confCommitToFile: xfileOpen failed, err = 21 [XERR_ISDIR]"));
    EXPECT_EQ(file.read(), "wyr.country=\"DE\"\n");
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
    EXPECT_FALSE(exists(file.path() + "-temp"));
    EXPECT_TRUE(confIsModified());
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

} // namespace
