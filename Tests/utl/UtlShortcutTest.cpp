// Shell links: written, then read back; anything else reads as no link.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/TestUtil.h"
#include "common/disk/FullDisk.h"
#include "utl/Utl.h"
#include "xpl/Xstr.h"

namespace
{

TEST(UtlShortcut, ArgumentsRoundTrip)
{
    zqtest::TempDir dir;
    // The case with line breaks holds text that looks like a line of the link file itself; it has
    // to come back as part of the arguments and not as a new entry.
    const char* cases[] = {
        "",
        "--cmd launchApp --package com.example.game",
        "--name \"Spiel ä 日本\"",
        "C:\\Users\\me\\ back\\slash\\",
        "two\nlines\r\nArguments=forged",
        "ends with a backslash\\",
        "key=value=more",
    };
    for (const char* arguments : cases) {
        // The same path is used in each pass, so every link after the first also replaces an
        // existing one.
        std::string link = dir.file("Game.lnk");
        ASSERT_EQ(utlCreateShortcut("/opt/zq/bin/ZQ-Player", link, arguments, "/icons/game.ico"), 0);
        EXPECT_EQ(utlGetShortcutArguments(link), xstrUtf8ToWide(arguments)) << arguments;
    }
}

// What a link's writer stores, its reader reads: a link of exactly 64 KiB is written and read
// back; one byte more is not written, and the link that was there stays.
TEST(UtlShortcut, TheLargestLinkIsReadBackAndOnePastIsNotWritten)
{
    constexpr size_t kMaxLinkBytes = 64 * 1024;
    zqtest::TempDir dir;
    const std::string link = dir.file("Game.lnk");
    ASSERT_EQ(utlCreateShortcut("/t", link, "", "/i"), 0);
    // With empty arguments the file holds everything but the argument bytes. Each 'a' then adds
    // one byte, so kMaxLinkBytes - overhead of them fill the file to exactly 65536.
    const size_t overhead = zqtest::readFile(link).size();

    const std::string largest(kMaxLinkBytes - overhead, 'a');
    ASSERT_EQ(utlCreateShortcut("/t", link, largest, "/i"), 0);
    EXPECT_EQ(zqtest::readFile(link).size(), kMaxLinkBytes);
    EXPECT_EQ(utlGetShortcutArguments(link), xstrUtf8ToWide(largest));

    // The target and icon are unchanged, so the extra 'b' alone takes the link to 65537 bytes.
    EXPECT_EQ(utlCreateShortcut("/t", link, largest + "b", "/i"), -1);
    EXPECT_EQ(utlGetShortcutArguments(link), xstrUtf8ToWide(largest));
}

TEST(UtlShortcut, LinkInAMissingDirectoryIsCreated)
{
    zqtest::TempDir dir;
    // Neither Desktop nor Apps exists in the fresh directory, so both levels have to be made.
    std::string link = dir.file("Desktop/Apps/Game.lnk");
    ASSERT_EQ(utlCreateShortcut("/t", link, "--x", ""), 0);
    EXPECT_EQ(utlGetShortcutArguments(link), L"--x");
}

TEST(UtlShortcut, WhatIsNotALinkReadsAsEmpty)
{
    zqtest::TempDir dir;
    // Has an Arguments line but lacks the "ZQ-Shortcut 1" line that huge.lnk starts with.
    zqtest::writeFile(dir.file("text.lnk"), "Arguments=--steal\n");
    zqtest::writeFile(dir.file("empty.lnk"), "");
    // Well formed at its start, but the 1 MiB of blanks puts it far over the 64 KiB limit.
    zqtest::writeFile(dir.file("huge.lnk"), "ZQ-Shortcut 1\nArguments=x\n" + std::string(1 << 20, ' '));
    mkdir(dir.file("folder.lnk").c_str(), 0700);
    for (const char* name : { "missing.lnk", "text.lnk", "empty.lnk", "huge.lnk", "folder.lnk" })
        EXPECT_EQ(utlGetShortcutArguments(dir.file(name)), L"") << name;
}

TEST(UtlShortcut, FailedSaveReportsAndKeepsWhatWasThere)
{
    zqtest::TempDir dir;
    mkdir(dir.file("folder.lnk").c_str(), 0700);
    // A file inside keeps the folder from being replaced by a rename or removed as an empty
    // directory.
    zqtest::writeFile(dir.file("folder.lnk/keep"), "x");
    EXPECT_EQ(utlCreateShortcut("/t", dir.file("folder.lnk"), "--x", ""), -1);
    EXPECT_EQ(zqtest::readFile(dir.file("folder.lnk/keep")), "x");
}

// A link that cannot be written on a full disk keeps the link that was there.
TEST(UtlShortcut, AFullDiskKeepsTheLinkThatWasThere)
{
    zqtest::FullDisk disk;
    ZQ_NEED_FULL_DISK(disk);
    ASSERT_EQ(utlCreateShortcut("/t", disk.file("game.lnk"), "--old", ""), 0);
    // Taken before the disk is filled, to compare the bytes afterwards.
    const std::string old = zqtest::readFile(disk.file("game.lnk"));
    ASSERT_TRUE(disk.fill());
    // 5000 characters stay well below the 64 KiB limit, so the failure comes from the full disk
    // and not from the size check.
    EXPECT_NE(utlCreateShortcut("/t", disk.file("game.lnk"), std::string(5000, 'x'), ""), 0);
    EXPECT_EQ(zqtest::readFile(disk.file("game.lnk")), old);
    EXPECT_EQ(utlGetShortcutArguments(disk.file("game.lnk")), L"--old");
}

} // namespace
