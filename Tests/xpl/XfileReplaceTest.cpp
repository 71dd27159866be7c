// Replacing a file whole: on a full disk and wherever a step fails, the old file stays.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "common/FullDisk.h"
#include "common/LogCapture.h"
#include "common/TestUtil.h"
#include "xpl/Xerr.h"
#include "xpl/file/XfileReplace.h"

namespace
{

using zqtest::readFile;
using zqtest::writeFile;

// The names in folder, the filler of a full disk left out.
std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename() != ".filler")
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

// Small and large texts alike: a write that does not fit is never renamed over the old file,
// whatever the buffering of the bytes before them.
TEST(XfileReplace, AFullDiskKeepsTheOldFileAndSaysSo)
{
    zqtest::FullDisk disk;
    ZQ_NEED_FULL_DISK(disk);
    const std::string old = "{ \"Macros\": [] }\n";
    writeFile(disk.file("MetaData.json"), old);
    ASSERT_TRUE(disk.fill());
    for (const size_t size : { size_t(1), size_t(1233), size_t(20000), size_t(300000) }) {
        zqtest::LogCapture log;
        EXPECT_EQ(xfileReplace(disk.file("MetaData.json"), std::string(size, 'x')), XERR_NOSPC) << size;
        EXPECT_EQ(readFile(disk.file("MetaData.json")), old) << size;
        EXPECT_EQ(xfileReplace(disk.file("New.json"), std::string(size, 'x')), XERR_NOSPC) << size;
        EXPECT_EQ(namesIn(disk.path()), std::vector<std::string> { "MetaData.json" }) << size;
        EXPECT_TRUE(log.has(XLOG_LEVEL_E, "cannot write")) << log.text();
        EXPECT_TRUE(log.contains(disk.path())) << log.text();
    }
    disk.free();
    EXPECT_EQ(xfileReplace(disk.file("MetaData.json"), "{}\n"), 0);
    EXPECT_EQ(readFile(disk.file("MetaData.json")), "{}\n");
}

TEST(XfileReplace, AFailedRenameOrCreateLeavesNothingBehind)
{
    zqtest::TempDir dir;
    std::filesystem::create_directory(dir.file("folder"));
    writeFile(dir.file("folder/inside"), "kept");
    EXPECT_EQ(xfileReplace(dir.file("folder"), "text"), XERR_ISDIR);
    EXPECT_EQ(readFile(dir.file("folder/inside")), "kept");
    EXPECT_EQ(xfileReplace(dir.file("missing/file"), "text"), XERR_NOENT);
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string> { "folder" });
}
