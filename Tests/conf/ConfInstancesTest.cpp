// Instance copies, the guest's property answer and the restore of defaults.
#include <gtest/gtest.h>

#include <cstring>

#include "ConfTestSupport.h"
#include "conf/Conf.h"
#include "xpl/Xerr.h"

using conftest::ConfFile;
using conftest::logged;

namespace
{

// Asks for the answer the way a caller with no idea of its size does. The call with no buffer must
// fail with XERR_FBIG yet still report the length, and the second call gets exactly that many
// bytes. The length counts the closing NUL, which is cut off before returning. The checks are
// EXPECT because ASSERT cannot be used in a function that returns a value.
std::string guestAnswer()
{
    int length = 0;
    EXPECT_EQ(confGetInstanceAllConfigs(nullptr, 0, &length), XERR_FBIG);
    // Filled with a byte other than zero, so a NUL at the end proves that the call wrote it.
    std::string buffer(static_cast<size_t>(length), '\xAA');
    EXPECT_EQ(confGetInstanceAllConfigs(buffer.data(), length, &length), 0);
    EXPECT_EQ(buffer.back(), '\0');
    return buffer.substr(0, buffer.size() - 1);
}

TEST(ConfGuestAnswer, MatchesTheGoldenAnswer)
{
    ConfFile file(ConfFile::fixture("two-instances.conf"));
    ASSERT_EQ(confSetCurrentInstance("Pie64"), 0);
    // Drops the records of the load and the instance change, so the error found below comes from
    // building the answer. That record does not make the call fail: guestAnswer still expects 0.
    conftest::clearLog();
    EXPECT_EQ(guestAnswer(), ConfFile::fixture("guest-answer-Pie64.txt"));
    EXPECT_TRUE(logged('E',
        "Invalid conf entry. Key = 'wyr.tallowmers_cloud_url', value = '"
            + confGetString("wyr.tallowmers_cloud_url") + "'"));
}

TEST(ConfGuestAnswer, BufferSizes)
{
    ConfFile file(ConfFile::fixture("two-instances.conf"));
    ASSERT_EQ(confSetCurrentInstance("Pie64"), 0);
    const std::string golden = ConfFile::fixture("guest-answer-Pie64.txt");
    // One more than the text, for the closing NUL.
    const int needed = static_cast<int>(golden.size()) + 1;
    const struct {
        int size;
        int result;
        // clang-format off
    } cases[] = { { needed, 0 }, { needed + 10, 0 }, { needed - 1, XERR_FBIG }, { 0, XERR_FBIG },
        { -1, XERR_FBIG } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        // The vector holds ten bytes more than needed whatever size the case claims, so a write
        // past the claimed size stays inside it and can be seen.
        std::vector<char> buffer(static_cast<size_t>(needed) + 10, '\xAA');
        // A value no call would report, so the check below proves that length is set on refusal as
        // well as on success.
        int length = -7;
        EXPECT_EQ(confGetInstanceAllConfigs(buffer.data(), c.size, &length), c.result);
        EXPECT_EQ(length, needed);
        if (c.result == 0) {
            // Reads up to the first NUL, so the spare bytes of the larger buffer do not count.
            EXPECT_EQ(std::string(buffer.data()), golden);
        } else {
            // A refused call must not leave even a shortened answer behind.
            EXPECT_TRUE(std::all_of(buffer.begin(), buffer.end(), [](char b) { return b == '\xAA'; }));
        }
    }
    // clang-format on
}

TEST(ConfGuestAnswer, OnlyCommittedValuesReachTheGuest)
{
    ConfFile file("wyr.instance.Pie64.dpi=\"240\"\n");
    ASSERT_EQ(confSetCurrentInstance("Pie64"), 0);
    ASSERT_EQ(confSetInstanceI32("dpi", 320), 0);
    ASSERT_EQ(confSetString("wyr.locale", "fr-FR"), 0);
    // Both setters have only staged their values: dpi still shows the stored 240, and locale,
    // which the file does not have, gets no line at all. An instance property appears without the
    // instance name, as wyr.dpi.
    std::string before = guestAnswer();
    EXPECT_NE(before.find("wyr.dpi=240\n"), std::string::npos);
    EXPECT_EQ(before.find("wyr.locale="), std::string::npos);
    ASSERT_EQ(confCommit(), 0);
    std::string after = guestAnswer();
    EXPECT_NE(after.find("wyr.dpi=320\n"), std::string::npos);
    EXPECT_NE(after.find("wyr.locale=fr-FR\n"), std::string::npos);
}

TEST(ConfGuestAnswer, WithoutACurrentInstanceOnlyGlobals)
{
    ConfFile file("wyr.country=\"DE\"\nwyr.instance.Pie64.dpi=\"240\"\n");
    // With no instance selected, the dpi of Pie64 is left out and the wyr.instance line stays
    // empty.
    EXPECT_EQ(guestAnswer(), "wyr.country=DE\nwyr.oem=qim\nwyr.version=5.3.100.1064\nwyr.instance=\n");
}

TEST(ConfCopyInstance, StagesEveryStoredKeyUnderTheTarget)
{
    ConfFile file(ConfFile::fixture("two-instances.conf"));
    ASSERT_EQ(confCopyInstance("Pie64", "Pie64_1"), 0);
    EXPECT_TRUE(confIsModified());
    EXPECT_EQ(confGetInstanceNames(), (std::set<std::string> { "Nougat32", "Pie64", "Pie64_1" }));
    // The copy can be selected and read while it is still only staged.
    ASSERT_EQ(confSetCurrentInstance("Pie64_1"), 0);
    EXPECT_TRUE(confIsInstancePropModified("dpi"));
    EXPECT_EQ(confGetInstanceI32("dpi"), 320);
    EXPECT_EQ(confGetInstanceString("display_name"), "My Pie");
    EXPECT_EQ(confGetInstanceI32("adb_port"), 5555);
    ASSERT_EQ(confCommit(), 0);
    std::string text = file.read();
    EXPECT_NE(text.find("wyr.instance.Pie64_1.dpi=\"320\"\n"), std::string::npos);
    // show_sidebar is hidden from the guest in the property set, but a copy takes it along.
    EXPECT_NE(text.find("wyr.instance.Pie64_1.show_sidebar=\"0\"\n"), std::string::npos);
    EXPECT_NE(text.find("wyr.instance.Pie64.dpi=\"320\"\n"), std::string::npos);
}

TEST(ConfCopyInstance, RefusedCopiesStageNothing)
{
    const struct {
        const char* name;
        std::string from;
        std::string to;
        int result;
        // clang-format off
    } cases[] = {
        { "unknown source", "Pie", "Pie64_1", -1 },
        { "empty target", "Pie64", "", XERR_INVAL },
        { "dot in target", "Pie64", "a.b", XERR_INVAL },
        { "= in target", "Pie64", "a=b", XERR_INVAL },
        { "line feed in target", "Pie64", "a\nb", XERR_INVAL },
        { "target too long for its lines", "Pie64", std::string(4060, 'p'), XERR_2BIG },
    };
    // clang-format on
    for (const auto& c : cases) {
        // The long target shows why the whole copy is checked: a dpi line for it would take 13 +
        // 4060 + 10 = 4083 bytes and fit into 4096, but status.ip_addr_prefix_len with its default
        // 24 would take 13 + 4060 + 31 = 4104.
        SCOPED_TRACE(c.name);
        ConfFile file(ConfFile::fixture("two-instances.conf"));
        EXPECT_EQ(confCopyInstance(c.from, c.to), c.result);
        EXPECT_FALSE(confIsModified());
        EXPECT_EQ(confGetInstanceNames(), (std::set<std::string> { "Nougat32", "Pie64" }));
    }
    ConfFile file(ConfFile::fixture("two-instances.conf"));
    confCopyInstance("Pie", "x");
    EXPECT_TRUE(logged('E', "Instance Pie doesn't exist"));
}

TEST(ConfCopyInstance, OverADeletedInstanceReplacesIt)
{
    ConfFile file(ConfFile::fixture("two-instances.conf"));
    // The deletion is staged first, and the copy staged after it must win at the commit.
    ASSERT_EQ(confDeleteInstance("Nougat32"), 0);
    ASSERT_EQ(confCopyInstance("Pie64", "Nougat32"), 0);
    ASSERT_EQ(confCommit(), 0);
    EXPECT_NE(file.read().find("wyr.instance.Nougat32.dpi=\"320\"\n"), std::string::npos);
}

TEST(ConfRestoreDefault, StagesTheDefaultOnlyWhenTheStoredValueDiffers)
{
    ConfFile file("wyr.shortcut.go_back=\"Ctrl + B\"\nwyr.shortcut.go_home=\"Ctrl + Shift + 1\"\n");
    ASSERT_EQ(confRestorePropDefault("wyr.shortcut.go_back"), 0);
    EXPECT_TRUE(confIsPropModified("wyr.shortcut.go_back"));
    EXPECT_EQ(confGetString("wyr.shortcut.go_back"), "Ctrl + Shift + 2");

    // Equal to the default: nothing staged, and an earlier staged change stays.
    ASSERT_EQ(confSetString("wyr.shortcut.go_home", "F1"), 0);
    // The default is compared with the stored value, not the staged F1. The two are equal, so the
    // call succeeds without staging anything.
    ASSERT_EQ(confRestorePropDefault("wyr.shortcut.go_home"), 0);
    EXPECT_EQ(confGetString("wyr.shortcut.go_home"), "F1");

    // The shortcut page's restore: discard, restore every shortcut, commit.
    confDiscard();
    // rotate is not in the file, so its stored value differs from the default and the commit adds
    // a line for it. go_home already holds its default and keeps its line.
    for (const char* key : { "wyr.shortcut.go_back", "wyr.shortcut.go_home", "wyr.shortcut.rotate" })
        ASSERT_EQ(confRestorePropDefault(key), 0);
    ASSERT_EQ(confCommit(), 0);
    EXPECT_EQ(file.read(),
        "wyr.shortcut.go_back=\"Ctrl + Shift + 2\"\n"
        "wyr.shortcut.go_home=\"Ctrl + Shift + 1\"\n"
        "wyr.shortcut.rotate=\"Ctrl + Shift + 4\"\n");
}

} // namespace
