// Loading tallowmers.conf: line syntax, size limits, unknown keys and what a failed load keeps.
#include <gtest/gtest.h>

#include <unistd.h>

#include "ConfTestSupport.h"
#include "conf/Conf.h"

using conftest::ConfFile;
using conftest::logged;

namespace
{

// The long line cut out of its fixture, without the 17 bytes before it, because the log record
// must quote the line in full. It is built before main runs, so ConfFile::fixture has to work
// outside a running test.
const std::string kLine4097 = ConfFile::fixture("line-4097.conf").substr(17, 4097);

struct FixtureCase {
    const char* fixture;
    int result;
    std::string errorLine; // the E record the load leaves, "" for none
};

TEST(ConfLoad, FixturesGiveTheirResultAndLogLine)
{
    // clang-format off
    const FixtureCase cases[] = {
        { "two-instances.conf", 0, "" },
        { "unknown-key.conf", -1, "wyr.no_such_prop prop not found in prop dir: wyr.no_such_prop=\"1\"" },
        { "empty-line.conf", -1, "conf file not in correct format, " },
        { "line-4096.conf", 0, "" },
        { "line-4097.conf", -1, "conf file not in correct format, " + kLine4097 },
        { "inner-quotes.conf", 0, "" },
        // No property of the set is deprecated: to a store without the definition it is unknown.
        { "deprecated-key.conf", -1,
            "wyr.legacy_renderer prop not found in prop dir: wyr.legacy_renderer=\"dx9\"" },
    };
    // clang-format on
    for (const FixtureCase& c : cases) {
        SCOPED_TRACE(c.fixture);
        // The constructor writes the content and loads it; initResult only hands back what that
        // load returned.
        ConfFile file(ConfFile::fixture(c.fixture));
        EXPECT_EQ(file.initResult(), c.result);
        // A good load must leave no error record at all. For a failed one the expected record has
        // to be present, but others may stand beside it.
        if (c.errorLine.empty())
            EXPECT_EQ(conftest::errorCount(), 0);
        else
            EXPECT_TRUE(logged('E', c.errorLine));
    }
}

struct LineCase {
    const char* name;
    // A std::string and not a C string, because one case carries a NUL: its length of 17 is given
    // by hand, 11 bytes up to the =, 5 for the quoted value and the line feed.
    std::string content;
    int result;
    // Null for the cases that must fail, where no value is read.
    const char* key; // read with confGetString after a successful load
    const char* value;
};

// The value is what remains after the first and last byte behind the = are dropped, whatever they
// are: <en> gives en, a lone x gives an empty value, and nothing at all is an error. That is also
// why the 4096-byte line is refused: 13 + 4077 + 6 bytes fit, but its x reads as empty and would
// be written back as two quotes, making 4097.
TEST(ConfLoad, LineSyntax)
{
    // clang-format off
    const LineCase cases[] = {
        { "quoted", "wyr.locale=\"en-US\"\n", 0, "wyr.locale", "en-US" },
        { "one byte after =", "wyr.locale=x\n", 0, "wyr.locale", "" },
        { "empty quotes", "wyr.locale=\"\"\n", 0, "wyr.locale", "" },
        { "quotes not checked", "wyr.locale=<en>\n", 0, "wyr.locale", "en" },
        { "= inside value", "wyr.locale=\"a=b\"\n", 0, "wyr.locale", "a=b" },
        { "later line wins", "wyr.locale=\"a\"\nwyr.locale=\"b\"\n", 0, "wyr.locale", "b" },
        { "no final line feed", "wyr.country=\"DE\"\nwyr.locale=\"a\"", 0, "wyr.locale", "a" },
        { "CR LF", "wyr.locale=\"a\"\r\nwyr.country=\"DE\"\r\n", 0, "wyr.locale", "a" },
        { "zero bytes", "", 0, "wyr.locale", "" },
        { "unknown instance property", "wyr.instance.Pie64.mim_x=\"1\"\n", -1, nullptr, nullptr },
        { "ends after =", "wyr.locale=\n", -1, nullptr, nullptr },
        { "no =", "wyr.locale\n", -1, nullptr, nullptr },
        { "no wyr. prefix", "locale=\"x\"\n", -1, nullptr, nullptr },
        { "empty key", "=\"x\"\n", -1, nullptr, nullptr },
        { "trailing empty line", "wyr.locale=\"a\"\n\n", -1, nullptr, nullptr },
        { "CR only line", "wyr.locale=\"a\"\n\r\n", -1, nullptr, nullptr },
        { "instance without property", "wyr.instance.Pie64=\"1\"\n", -1, nullptr, nullptr },
        { "global name as instance property", "wyr.instance.Pie64.locale=\"x\"\n", -1, nullptr, nullptr },
        // A loaded line obeys the setters' rules, so it can always be written back.
        { "CR inside the value", "wyr.locale=\"a\rb\"\n", -1, nullptr, nullptr },
        { "NUL inside the value", std::string("wyr.locale=\"a\0b\"\n", 17), -1, nullptr, nullptr },
        { "CR in the instance name", "wyr.instance.P\r4.dpi=\"1\"\n", -1, nullptr, nullptr },
        { "4096 bytes that would grow when written", "wyr.instance." + std::string(4077, 'p') + ".dpi=x\n",
            -1, nullptr, nullptr },
    };
    // clang-format on
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        ConfFile file(c.content);
        // ASSERT, since reading a value after an unexpected result would say nothing. It also ends
        // the test, so later cases do not run.
        ASSERT_EQ(file.initResult(), c.result);
        if (c.key) {
            EXPECT_EQ(confGetString(c.key), c.value);
        }
    }
}

TEST(ConfLoad, RefusedValueNamesTheLine)
{
    // The bad line leaves two records, one quoting the line and one giving the key and the reason.
    // The good line before it does not save the load.
    ConfFile file("wyr.country=\"DE\"\nwyr.locale=\"a\rb\"\n");
    EXPECT_EQ(file.initResult(), -1);
    EXPECT_TRUE(logged('E', "conf file not in correct format, wyr.locale=\"a\rb\""));
    EXPECT_TRUE(logged('E', "confCheckEntry: refused value with a line break or NUL for wyr.locale"));
}

TEST(ConfLoad, UnknownPropertyLinesNameTheDirectory)
{
    ConfFile instance("wyr.instance.Pie64.no_such=\"1\"\n");
    EXPECT_EQ(instance.initResult(), -1);
    EXPECT_TRUE(logged('E',
        "wyr.instance.Pie64.no_such prop not found in iprop dir: "
        "wyr.instance.Pie64.no_such=\"1\""));
    // locale is a known property, but only behind the wyr. prefix. The full key is looked up and
    // reported, and keys outside wyr.instance. are reported against the prop directory.
    ConfFile global("other.locale=\"x\"\n");
    EXPECT_TRUE(logged('E', "other.locale prop not found in prop dir: other.locale=\"x\""));
}

TEST(ConfLoad, MissingFileFailsAndIsNotCreated)
{
    // A bare directory instead of a ConfFile, which would create the file that has to be missing
    // here.
    zqtest::TempDir dir;
    std::string path = dir.file("tallowmers.conf");
    conftest::clearLog();
    EXPECT_EQ(confInit(path, false), -1);
    EXPECT_TRUE(logged('E', "open failed for " + path));
    // access must fail, which shows that the failed load did not leave an empty file behind.
    EXPECT_NE(access(path.c_str(), F_OK), 0);
}

TEST(ConfLoad, AFailedLoadLeavesTheStoreAsItWas)
{
    ConfFile file(ConfFile::fixture("two-instances.conf"));
    ASSERT_EQ(file.initResult(), 0);
    ASSERT_EQ(confSetCurrentInstance("Pie64"), 0);
    ASSERT_EQ(confSetString("wyr.country", "FR"), 0);

    // The new values come before the bad line: none of them may reach the store.
    file.write("wyr.instance.Other.dpi=\"1\"\nwyr.locale=\"xx\"\nwyr.bogus=\"1\"\n");
    EXPECT_EQ(confReload(), -1);
    EXPECT_EQ(confGetString("wyr.locale"), "de-DE");
    // Read without selecting Pie64 again, so the current instance has survived the failed load
    // too.
    EXPECT_EQ(confGetInstanceI32("dpi"), 320);
    EXPECT_EQ(confGetInstanceNames(), (std::set<std::string> { "Nougat32", "Pie64" }));
    EXPECT_EQ(confGetString("wyr.country"), "FR"); // staged changes are untouched
}

TEST(ConfLoad, ReloadReplacesStoredValuesButStagedOnesWin)
{
    ConfFile file("wyr.locale=\"de-DE\"\nwyr.country=\"DE\"\n");
    ASSERT_EQ(confSetString("wyr.country", "FR"), 0);
    file.write("wyr.locale=\"it-IT\"\nwyr.country=\"IT\"\n");
    EXPECT_EQ(confReload(), 0);
    EXPECT_EQ(confGetString("wyr.locale"), "it-IT");
    EXPECT_EQ(confGetString("wyr.country"), "FR");
    // Dropping the staged FR uncovers IT, which proves that the reload did replace the stored
    // value underneath.
    confDiscard();
    EXPECT_EQ(confGetString("wyr.country"), "IT");
}

TEST(ConfLoad, DefaultsBeforeAndAfterALoad)
{
    conftest::clearLog();
    // No file is read here, so the globals below come from the defaults of the property set.
    ASSERT_EQ(confInit("", false), 0);
    EXPECT_EQ(confGetString("wyr.log_levels"), "*:I");
    EXPECT_EQ(confGetI32("wyr.key_controls_overlay_opacity"), 80);
    EXPECT_EQ(confGetList("wyr.shared_folders"),
        (std::list<std::string> { "Documents", "Pictures", "InputMapper", "WyrSharedFolder" }));
    EXPECT_TRUE(confGetInstanceNames().empty());

    // A loaded file replaces the stored values: absent globals read empty, while every
    // property of an instance the file names reads its default.
    ConfFile file("wyr.instance.Pie64.ram=\"4096\"\n");
    ASSERT_EQ(file.initResult(), 0);
    EXPECT_EQ(confGetString("wyr.log_levels"), "");
    EXPECT_EQ(confGetI32("wyr.key_controls_overlay_opacity"), 0);
    ASSERT_EQ(confSetCurrentInstance("Pie64"), 0);
    EXPECT_EQ(confGetInstanceI32("ram"), 4096);
    // The file gives only ram for Pie64; this value and those after it are the defaults of the
    // instance properties.
    EXPECT_EQ(confGetInstanceI32("adb_port"), 5555);
    EXPECT_EQ(confGetInstanceI32("dpi"), 240);
    EXPECT_EQ(confGetInstanceString("display_name"), "Tallowmers");
    EXPECT_EQ(confGetInstanceString("status.ip_guest_addr"), "10.0.2.15");
    EXPECT_EQ(confGetInstanceI64("status.ip_addr_prefix_len"), 24);
}

TEST(ConfLoad, DeprecatedKeysLoadAndAreReadableOnlyWhenAllowed)
{
    for (bool allow : { false, true }) {
        SCOPED_TRACE(allow);
        ConfFile file("wyr.country=\"DE\"\n", allow);
        // Has to stand between the first load and the reload: without the definition the key in
        // the fixture counts as unknown and the load fails, as the fixture cases show.
        confDefineProp("legacy_renderer", CONF_TYPE_STRING, "", false, true);
        file.write(ConfFile::fixture("deprecated-key.conf"));
        ASSERT_EQ(confReload(), 0);
        if (allow) {
            EXPECT_EQ(confGetString("wyr.legacy_renderer"), "dx9");
        } else {
            // The statement runs in a child process, so the abort does not touch this test's store
            // and the steps after it can go on. echoErrors is called inside the child because the
            // pattern is matched against what the dying process writes to stderr.
            EXPECT_DEATH(
                {
                    conftest::echoErrors();
                    confGetString("wyr.legacy_renderer");
                },
                "confValidateProp: Deprecated conf wyr.legacy_renderer.*FATAL: DEBUG BREAK");
        }
        // Never writable, and gone from the file at the next commit.
        EXPECT_DEATH(
            {
                conftest::echoErrors();
                confSetString("wyr.legacy_renderer", "gl");
            },
            "Deprecated conf wyr.legacy_renderer.*FATAL: DEBUG BREAK");
        // An unrelated change gives the commit something to write. The rewritten file then holds
        // the country line alone, whether or not reading the old key was allowed.
        ASSERT_EQ(confSetString("wyr.country", "FR"), 0);
        ASSERT_EQ(confCommit(), 0);
        EXPECT_EQ(file.read(), "wyr.country=\"FR\"\n");
    }
}

} // namespace
