// Tree copy: what is copied, what is replaced, what is refused.
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

#include "common/TestUtil.h"
#include "utl/Utl.h"

namespace fs = std::filesystem;

namespace
{

// Writes each "path=content" file below root, making its directories.
void makeTree(const std::string& root, std::initializer_list<std::pair<const char*, const char*>> files)
{
    // Files that exist are written over, and directories that exist are no error, so a test can
    // add to a tree SetUp has made.
    for (const auto& [path, content] : files) {
        fs::path file = fs::path(root) / path;
        fs::create_directories(file.parent_path());
        zqtest::writeFile(file.string(), content);
    }
}

// Every file below root as "relative path=content", sorted.
std::vector<std::string> listTree(const std::string& root)
{
    // Only files are listed, so an empty directory does not show. A link to a file counts as a
    // file: a copied "sub/secretLink" would appear with the content S.
    std::vector<std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file())
            entries.push_back(
                fs::relative(entry.path(), root).string() + "=" + zqtest::readFile(entry.path().string()));
    }
    // The directory walk has no fixed order, and the tests compare whole lists.
    std::sort(entries.begin(), entries.end());
    return entries;
}

using Files = std::vector<std::string>;

// Gives each test a source with files at three depths and an empty destination beside it, both in
// a temporary directory of its own.
class UtlCopy : public testing::Test
{
protected:
    std::string src() const { return dir_.file("src"); }
    std::string dst() const { return dir_.file("dst"); }
    void SetUp() override
    {
        makeTree(src(), { { "a.txt", "A" }, { "sub/b.txt", "B" }, { "sub/deep/c.txt", "C" } });
        fs::create_directories(dst());
    }
    zqtest::TempDir dir_;
};

// The content of the source goes straight into the existing destination, with no "src" directory
// in between.
TEST_F(UtlCopy, CopiesTheWholeTree)
{
    EXPECT_EQ(utlCopyRecursive(src(), dst()), 0);
    EXPECT_EQ(listTree(dst()), (Files { "a.txt=A", "sub/b.txt=B", "sub/deep/c.txt=C" }));
}

TEST_F(UtlCopy, HiddenEntriesAndLinksStayBehind)
{
    // The file "x" has no dot of its own; it stays behind because its directory ".cache" is passed
    // over.
    makeTree(src(), { { ".hidden", "H" }, { ".cache/x", "X" } });
    makeTree(dir_.path(), { { "outside/secret", "S" } });
    fs::create_symlink(dir_.file("outside"), src() + "/outsideDir");
    fs::create_symlink(dir_.file("outside/secret"), src() + "/sub/secretLink");
    EXPECT_EQ(utlCopyRecursive(src(), dst()), 0);
    EXPECT_EQ(listTree(dst()), (Files { "a.txt=A", "sub/b.txt=B", "sub/deep/c.txt=C" }));
}

TEST_F(UtlCopy, ExistingSubdirectoryIsReplaced)
{
    // "old.txt" has no counterpart in the source. That it is gone shows the directory is replaced
    // as a whole and not merged.
    makeTree(dst(), { { "sub/old.txt", "OLD" }, { "sub/b.txt", "STALE" } });
    EXPECT_EQ(utlCopyRecursive(src(), dst()), 0);
    EXPECT_EQ(listTree(dst()), (Files { "a.txt=A", "sub/b.txt=B", "sub/deep/c.txt=C" }));
}

TEST_F(UtlCopy, LinkInTheDestinationIsReplacedNotFollowed)
{
    // Following the link would write b.txt into "elsewhere" or clear it; the list with only
    // "keep=K" shows that neither happened.
    makeTree(dir_.path(), { { "elsewhere/keep", "K" } });
    fs::create_symlink(dir_.file("elsewhere"), dst() + "/sub");
    EXPECT_EQ(utlCopyRecursive(src(), dst()), 0);
    EXPECT_FALSE(fs::is_symlink(dst() + "/sub"));
    EXPECT_EQ(listTree(dir_.file("elsewhere")), (Files { "keep=K" }));
    EXPECT_EQ(listTree(dst()), (Files { "a.txt=A", "sub/b.txt=B", "sub/deep/c.txt=C" }));
}

TEST_F(UtlCopy, ExistingFileIsKeptAndTheCopyFails)
{
    // Unlike a subdirectory, a file that is already in the destination is not replaced.
    makeTree(dst(), { { "a.txt", "MINE" } });
    EXPECT_EQ(utlCopyRecursive(src(), dst()), -1);
    // The walk goes on past the failure.
    EXPECT_EQ(listTree(dst()), (Files { "a.txt=MINE", "sub/b.txt=B", "sub/deep/c.txt=C" }));
}

TEST_F(UtlCopy, MissingSourceIsNoError)
{
    EXPECT_EQ(utlCopyRecursive(dir_.file("nothing"), dst()), 0);
    EXPECT_TRUE(listTree(dst()).empty());
}

TEST_F(UtlCopy, DestinationInsideTheSourceIsRefused)
{
    // The last path leads back to the source through "x", which does not exist, so the paths have
    // to be resolved before they are compared.
    for (const std::string& inside : { src() + "/sub/copy", src() + "/sub", src(), src() + "/./x/.." }) {
        EXPECT_EQ(utlCopyRecursive(src(), inside), -1) << inside;
    }
    // A refused copy must not have touched the source, even where the destination was one of its
    // own directories.
    EXPECT_EQ(listTree(src()), (Files { "a.txt=A", "sub/b.txt=B", "sub/deep/c.txt=C" }));
    // A sibling whose name only starts like the source is another directory.
    fs::create_directories(src() + "2");
    EXPECT_EQ(utlCopyRecursive(src(), src() + "2"), 0);
}

} // namespace
