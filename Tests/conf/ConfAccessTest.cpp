// Typed reads and writes: text conversions, staging rules, refused values, broken invariants.
#include <gtest/gtest.h>

#include <climits>

#include "ConfTestSupport.h"
#include "conf/Conf.h"
#include "xpl/Xerr.h"

using conftest::ConfFile;
using conftest::logged;

namespace
{

// A store whose file holds one line key="text".
std::unique_ptr<ConfFile> storeWith(const std::string& key, const std::string& text)
{
    // The text goes between the quotes unescaped, so a case's text must not hold a line feed. An
    // empty text still gives a line, key="", so the key is present with an empty value rather than
    // absent.
    auto file = std::make_unique<ConfFile>(key + "=\"" + text + "\"\n");
    EXPECT_EQ(file->initResult(), 0);
    return file;
}

// Reads key, stored as each case's text, through get: the value and whether the getter logged
// a conversion error must be the case's.
template <typename Cases, typename Get>
void expectConversions(const std::string& getter, const std::string& key, const Cases& cases, Get get)
{
    // Every case loads a store of its own, so a value read under one text cannot carry over to the
    // next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto file = storeWith(key, c.text);
        EXPECT_EQ(get(key), c.value);
        // Comparing with c.error checks both directions: the line must be there when an error is
        // expected and must be absent when it is not.
        EXPECT_EQ(logged('E', getter + " error for " + key + ":" + c.text + "\n"), c.error);
    }
}

// The value is 64 bits wide so that the same struct serves the I32 and the I64 tables.
struct IntegerCase {
    std::string text;
    int64_t value;
    bool error;
};

// A leading number counts and what follows it is ignored, so "12abc" reads as 12 without an error.
// Numbers out of range stop at the nearest limit, also silently: "99999999999" gives INT32_MAX. A
// zero result is accepted without an error from "0" and from the empty text, but not from "0x",
// although that starts with a digit.
TEST(ConfAccess, I32Conversion)
{
    // clang-format off
    const IntegerCase cases[] = {
        { "42", 42, false },
        { "12abc", 12, false },
        { " -5", -5, false },
        { "+7", 7, false },
        { "", 0, false },
        { "0", 0, false },
        { "abc", 0, true },
        { "0x", 0, true },
        { "-", 0, true },
        { "99999999999", INT32_MAX, false },
        { "-99999999999", INT32_MIN, false },
    };
    // clang-format on
    expectConversions("confGetI32", "wyr.mem_pcd_pclimit", cases, confGetI32);
}

// 8589934592 is 2^33, so a conversion that passed through 32 bits would lose it. Twenty nines
// exceed INT64_MAX and stop there.
TEST(ConfAccess, I64ConversionOfTheInstanceKey)
{
    // clang-format off
    const IntegerCase cases[] = {
        { "8589934592", 8589934592LL, false },
        { "99999999999999999999", INT64_MAX, false },
        { "x1", 0, true },
    };
    // clang-format on
    const std::string key = "wyr.instance.Pie64.status.ip_addr_prefix_len";
    // This loop cannot use expectConversions: the instance must be selected after each load, and
    // the getter takes the short name while the log line carries the full key.
    for (const IntegerCase& c : cases) {
        SCOPED_TRACE(c.text);
        auto file = storeWith(key, c.text);
        // Pie64 can be selected because the one line of the file names it; without a selection the
        // instance getter would stop the program.
        ASSERT_EQ(confSetCurrentInstance("Pie64"), 0);
        EXPECT_EQ(confGetInstanceI64("status.ip_addr_prefix_len"), c.value);
        EXPECT_EQ(logged('E', "confGetI64 error for " + key + ":" + c.text + "\n"), c.error);
    }
}

// Just the exact texts "0" and "1" are accepted here, with no trimming and no numeric reading, so
// "01" and " 1" are errors that read as false. The empty text is an error too, unlike for the
// integer getters.
TEST(ConfAccess, BoolConversion)
{
    const struct {
        std::string text;
        bool value;
        bool error;
        // clang-format off
    } cases[] = { { "0", false, false }, { "1", true, false }, { "", false, true }, { "true", false, true },
        { "01", false, true }, { " 1", false, true } };
    expectConversions("confGetBool", "wyr.mute_all_instances", cases, confGetBool);
}

// The text is split at each comma and nothing is trimmed or dropped, so "a,,b" has three items and
// "," has two empty ones. The exception is the empty text, which stands for no items and not for
// one empty item.
TEST(ConfAccess, ListConversionBothWays)
{
    const struct {
        std::string text;
        std::list<std::string> items;
    } cases[] = {
        // clang-format on
        { "", {} },
        { "a", { "a" } },
        { "a,,b", { "a", "", "b" } },
        { "a,", { "a", "" } },
        { ",", { "", "" } },
        { " a , b", { " a ", " b" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto file = storeWith("wyr.installed_images", c.text);
        EXPECT_EQ(confGetList("wyr.installed_images"), c.items);
        EXPECT_EQ(confGetListString("wyr.installed_images"), c.text);
        // Writing the items back gives the same text, so nothing is staged.
        ASSERT_EQ(confSetList("wyr.installed_images", c.items), 0);
        EXPECT_FALSE(confIsModified());
    }
}

TEST(ConfAccess, SettersWriteTheTextForms)
{
    // The line for dpi makes Pie64 known, so it can be selected. It also makes dpi the one key
    // here whose stored line is replaced; the other keys gain a line.
    ConfFile file("wyr.instance.Pie64.dpi=\"240\"\n");
    ASSERT_EQ(confSetCurrentInstance("Pie64"), 0);
    ASSERT_EQ(confSetBool("wyr.mute_all_instances", true), 0);
    ASSERT_EQ(confSetI32("wyr.next_vm_id", -12), 0);
    ASSERT_EQ(confSetList("wyr.installed_images", { "Pie64", "Nougat32" }), 0);
    ASSERT_EQ(confSetListString("wyr.feedback_popup_ignored_apps", "a,b"), 0);
    ASSERT_EQ(confSetString("wyr.locale", "fr-FR"), 0);
    ASSERT_EQ(confSetInstanceBool("pin_to_top", true), 0);
    ASSERT_EQ(confSetInstanceI32("dpi", 320), 0);
    // -4294967296 is -2^32, whose low 32 bits are all zero, so a value cut to 32 bits would be
    // written as 0.
    ASSERT_EQ(confSetInstanceI64("status.ip_addr_prefix_len", -4294967296LL), 0);
    // An empty list is still written, as a line with an empty text.
    ASSERT_EQ(confSetInstanceList("abi_list", {}), 0);
    ASSERT_EQ(confSetInstanceList("grm_ignored_rules", { "r1", "", "r2" }), 0);
    ASSERT_EQ(confSetInstanceString("display_name", "Mine"), 0);
    ASSERT_EQ(confCommit(), 0);

    // Each line is searched for on its own, so the order of the keys is not checked here. The
    // closing quote and line feed in each pattern make sure that nothing follows the expected
    // value.
    std::string text = file.read();
    for (const char* line : {
             "wyr.mute_all_instances=\"1\"\n",
             "wyr.next_vm_id=\"-12\"\n",
             "wyr.installed_images=\"Pie64,Nougat32\"\n",
             "wyr.feedback_popup_ignored_apps=\"a,b\"\n",
             "wyr.locale=\"fr-FR\"\n",
             "wyr.instance.Pie64.pin_to_top=\"1\"\n",
             "wyr.instance.Pie64.dpi=\"320\"\n",
             "wyr.instance.Pie64.status.ip_addr_prefix_len=\"-4294967296\"\n",
             "wyr.instance.Pie64.abi_list=\"\"\n",
             "wyr.instance.Pie64.grm_ignored_rules=\"r1,,r2\"\n",
             "wyr.instance.Pie64.display_name=\"Mine\"\n",
         })
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

TEST(ConfAccess, SettingTheStoredValueBackCancelsTheChange)
{
    ConfFile file("wyr.locale=\"de-DE\"\n");
    ASSERT_EQ(confSetString("wyr.locale", "fr-FR"), 0);
    EXPECT_TRUE(confIsModified());
    EXPECT_TRUE(confIsPropModified("wyr.locale"));
    EXPECT_EQ(confGetString("wyr.locale"), "fr-FR");
    // The new value is compared with the stored one, and an equal value removes the staged entry
    // instead of staging it again.
    ASSERT_EQ(confSetString("wyr.locale", "de-DE"), 0);
    EXPECT_FALSE(confIsModified());
    EXPECT_FALSE(confIsPropModified("wyr.locale"));

    // With the log emptied here, the two checks below see the messages of this commit alone.
    conftest::clearLog();
    EXPECT_EQ(confCommit(), 0);
    EXPECT_TRUE(logged('D', "No changes in conf file, so nothing to commit."));
    EXPECT_FALSE(logged('I', "confCommitToFile args: " + file.path()));
}

TEST(ConfAccess, DiscardDropsStagedValuesAndDeletions)
{
    ConfFile file(ConfFile::fixture("two-instances.conf"));
    ASSERT_EQ(confSetCurrentInstance("Pie64"), 0);
    ASSERT_EQ(confSetInstanceI32("dpi", 480), 0);
    EXPECT_TRUE(confIsInstancePropModified("dpi"));
    // A deletion is staged like a value, so the discard below has two kinds of change to undo.
    ASSERT_EQ(confDeleteInstance("Nougat32"), 0);
    confDiscard();
    EXPECT_FALSE(confIsModified());
    EXPECT_EQ(confGetInstanceI32("dpi"), 320);

    // One key's change alone: the others stay staged, and a kept change stays kept.
    ASSERT_EQ(confSetInstanceI32("dpi", 480), 0);
    ASSERT_EQ(confSetString("wyr.locale", "fr-FR"), 0);
    ASSERT_EQ(confSetString("wyr.country", "IT"), 0);
    // Marking the key as kept shields its staged value from the discard below, which leaves "IT"
    // readable while "fr-FR" is dropped.
    confKeepStaged("wyr.country");
    confDiscardInstanceProp("dpi");
    EXPECT_FALSE(confIsInstancePropModified("dpi"));
    EXPECT_EQ(confGetInstanceI32("dpi"), 320);
    EXPECT_TRUE(confIsPropModified("wyr.locale"));
    confDiscardKey("wyr.locale");
    confDiscardKey("wyr.country");
    EXPECT_FALSE(confIsPropModified("wyr.locale"));
    EXPECT_EQ(confGetString("wyr.locale"), "de-DE");
    EXPECT_EQ(confGetString("wyr.country"), "IT");
    // The kept country is the one change left to write by now.
    EXPECT_EQ(confCommitKept(), 0);
}

TEST(ConfAccess, SettersRefuseWhatWouldBreakTheFile)
{
    // The longest line holds 4096 bytes before its line feed, what every reader accepts.
    const std::string longValue(4096 - std::string("wyr.locale=\"\"").size() + 1, 'v');
    // The name, equals sign and quotes of wyr.locale take 13 bytes, so longValue has 4096 - 13 + 1
    // = 4084 characters and makes a line of 4097. Dropping one character with substr(1) gives
    // exactly 4096, the longest line accepted.
    const struct {
        const char* name;
        std::string key;
        // This is a std::string because one value has a NUL inside; that case passes the length 4,
        // as a plain literal would end at the NUL.
        std::string value;
        int result;
        // clang-format off
    } cases[] = {
        { "line feed", "wyr.locale", "en\nwyr.guid=\"planted\"", XERR_INVAL },
        { "carriage return", "wyr.locale", "en\r", XERR_INVAL },
        { "NUL", "wyr.locale", std::string("en\0x", 4), XERR_INVAL },
        { "= in the instance name", "wyr.instance.a=b.dpi", "1", XERR_INVAL },
        { "line feed in the instance name", "wyr.instance.a\nb.dpi", "1", XERR_INVAL },
        { "line of 4097 bytes before its line feed", "wyr.locale", longValue, XERR_2BIG },
        { "line of 4096 bytes before its line feed", "wyr.locale", longValue.substr(1), 0 },
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ConfFile file("wyr.locale=\"de-DE\"\n");
        // The cases with another key test a bad instance name. Their property dpi is an integer,
        // so they go through confSetI32 with a valid 1, and the key alone can be the reason for
        // the refusal.
        const bool global = c.key == "wyr.locale";
        int result = global ? confSetString(c.key, c.value) : confSetI32(c.key, 1);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(confIsModified(), c.result == 0);
        EXPECT_EQ(conftest::errorCount(), c.result == 0 ? 0 : 1);
        // Setting a key of an unknown instance normally makes that instance known, so a refused
        // key must leave no name behind.
        EXPECT_TRUE(confGetInstanceNames().empty());
    }
}

TEST(ConfAccess, CurrentInstance)
{
    ConfFile file(ConfFile::fixture("two-instances.conf"));
    EXPECT_EQ(confGetInstance(), "");
    // "Pie" is the beginning of the known name Pie64, so this fails only if names are compared
    // whole.
    EXPECT_EQ(confSetCurrentInstance("Pie"), -1);
    EXPECT_TRUE(logged('E', "Instance Pie doesn't exist"));
    ASSERT_EQ(confSetCurrentInstance("Nougat32"), 0);
    EXPECT_EQ(confGetInstance(), "Nougat32");
    // The same short name follows the selection: 160 for Nougat32 here, 320 for Pie64 below.
    EXPECT_EQ(confGetInstanceI32("dpi"), 160);
    ASSERT_EQ(confSetCurrentInstance("Pie64"), 0);
    EXPECT_EQ(confGetInstanceI32("dpi"), 320);
}

TEST(ConfAccess, SettingAKeyOfANewInstanceMakesItKnown)
{
    ConfFile file("wyr.locale=\"de-DE\"\n");
    // The full key needs no selected instance, and the instance is known from here on, before any
    // commit.
    ASSERT_EQ(confSetI32("wyr.instance.Pie64_1.dpi", 300), 0);
    EXPECT_EQ(confGetInstanceNames(), std::set<std::string> { "Pie64_1" });
    ASSERT_EQ(confSetCurrentInstance("Pie64_1"), 0);
    EXPECT_EQ(confGetInstanceI32("dpi"), 300);
    // Nothing set this port, so 5555 is the default the instance received when it became known.
    EXPECT_EQ(confGetInstanceI32("adb_port"), 5555);
    EXPECT_FALSE(confIsInstancePropModified("adb_port")); // seeded defaults are not staged
}

// Each call is a programming error: it logs its line, then the FATAL line, then stops.
TEST(ConfAccessDeathTest, ProgrammingErrorsStop)
{
    const struct {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; each call must
        // work from the store loaded in the loop below.
        void (*call)();
        // This text becomes part of a regular expression, which is why the literal square brackets
        // in one case are escaped.
        const char* expected;
        // clang-format off
    } cases[] = {
        { "undefined global", [] { confGetI32("wyr.no_such"); }, "wyr.no_such prop not found in prop dir" },
        { "undefined instance property", [] { confGetI32("wyr.instance.Pie64.no_such"); },
            "wyr.instance.Pie64.no_such prop not found in iprop dir" },
        { "no wyr. prefix", [] { confGetString("locale"); }, "locale prop not found in prop dir" },
        { "wrong type", [] { confGetI32("wyr.locale"); }, "wyr.locale type of the prop is not matching" },
        { "wrong instance type", [] { confGetBool("wyr.instance.Pie64.dpi"); },
            "wyr.instance.Pie64.dpi type of the iprop is not matching" },
        { "wrong type on write", [] { confSetBool("wyr.locale", true); },
            "wyr.locale type of the prop is not matching" },
        // Before an instance is selected every name stops the same way; a dotted one must not
        // name an instance "status".
        { "no current instance", [] { confGetInstanceI32("dpi"); },
            "instance property dpi used before an instance was selected" },
        { "no current instance, dotted name", [] { confGetInstanceI32("status.adb_port"); },
            "instance property status.adb_port used before an instance was selected" },
        { "set without current instance", [] { confSetInstanceI32("dpi", 1); },
            "instance property dpi used before an instance was selected" },
        { "set without current instance, dotted name", [] { confSetInstanceI32("status.adb_port", 1); },
            "instance property status.adb_port used before an instance was selected" },
        { "modified query without current instance", [] { confIsInstancePropModified("status.adb_port"); },
            "instance property status.adb_port used before an instance was selected" },
        { "deleted key",
            [] {
                // The deletion is staged and not committed, yet reading a key of the instance
                // already stops.
                confDeleteInstance("Pie64");
                confGetI32("wyr.instance.Pie64.dpi");
            },
            "confGetStringInternal Trying to access deleted prop: \\[wyr.instance.Pie64.dpi\\]" },
        { "restore of a non-global key", [] { confRestorePropDefault("wyr.instance.Pie64.dpi"); },
            "is not a global property" },
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Pie64 exists in this file but is deliberately not selected, as the cases without a
        // current instance depend on that.
        ConfFile file("wyr.instance.Pie64.dpi=\"240\"\n");
        // The statement runs in a child process, so neither the stop nor the staged deletion
        // reaches this one. The pattern is matched against the child's stderr, so echoErrors has
        // to come before the call, and the case's message has to come before the FATAL text.
        EXPECT_DEATH(
            {
                conftest::echoErrors();
                c.call();
            },
            std::string(c.expected) + ".*FATAL: DEBUG BREAK");
    }
}

} // namespace
