// JSON files: the indented layout, reading errors and the all-or-nothing write.
#include <gtest/gtest.h>

#include <atomic>
#include <boost/json.hpp>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <sys/stat.h>
#include <thread>

#include "common/TestUtil.h"
#include "xpl/file/Xjson.h"

namespace json = boost::json;

namespace
{

// Prints into a string stream, so the layout cases compare text without a file in between.
std::string pretty(const json::value& value)
{
    std::ostringstream out;
    xjsonPrettyPrint(value, out, nullptr);
    return out.str();
}

} // namespace

// Four spaces indent each level, a colon has a space on both sides, and the text ends in one
// newline. An empty container still spreads over three lines, the middle one empty, and nested
// ones indent their braces to their own level.
TEST(Xjson, Layout)
{
    json::object nested;
    nested["a"] = 1;
    nested["b"] = json::array { true, nullptr };
    struct Case {
        json::value value;
        // Doubles carry six significant digits: 1234567.0 becomes 1.23457e+06, which reads back as
        // 1234570, and 2.0 becomes 2, which parses as an integer. Integers keep all their digits.
        std::string text;
        // clang-format off
    } cases[] = {
        { nested, "{\n    \"a\" : 1,\n    \"b\" : [\n        true,\n        null\n    ]\n}\n" },
        { json::array {}, "[\n\n]\n" },
        { json::object {}, "{\n\n}\n" },
        { json::array { json::object {} }, "[\n    {\n\n    }\n]\n" },
        { json::value("q\"b\\n\n"), "\"q\\\"b\\\\n\\n\"\n" },
        { json::object { { "k\"ey", "v" } }, "{\n    \"k\\\"ey\" : \"v\"\n}\n" },
        { json::value(2.0), "2\n" },
        { json::value(1234567.0), "1.23457e+06\n" },
        { json::value(0.000012345), "1.2345e-05\n" },
        { json::value(-2.5), "-2.5\n" },
        { json::value(INT64_MIN), "-9223372036854775808\n" },
        { json::value(UINT64_MAX), "18446744073709551615\n" },
        { json::value(false), "false\n" },
        { json::value(nullptr), "null\n" },
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(json::serialize(c.value));
        EXPECT_EQ(pretty(c.value), c.text);
    }
}

TEST(Xjson, MembersKeepTheirOrderAndSurviveARoundTrip)
{
    zqtest::TempDir dir;
    // The one double is 0.5, which six digits hold exactly. A longer fraction would come back
    // changed and break the comparison below.
    json::value value
        = json::parse(R"({"z":1,"a":[1,-2,"x",{"k":null}],"m":{"deep":[[],{}]},"f":0.5,"u":"\u00e9\t"})");
    std::string file = dir.file("doc.json");
    xjsonWriteFile(value, file);
    EXPECT_EQ(xjsonReadFile(file), value);
    // Boost.JSON compares objects without regard to member order, so the order is checked in the
    // text. These 16 bytes reach one space into the second member's line and show z still first;
    // sorted members would start with a.
    EXPECT_EQ(zqtest::readFile(file).substr(0, 16), "{\n    \"z\" : 1,\n ");
}

TEST(Xjson, ReadFailures)
{
    zqtest::TempDir dir;
    struct Case {
        std::string name;
        // 33 is one past Boost.JSON's default maximum depth of 32.
        std::string content;
        // clang-format off
    } cases[] = {
        { "trailing-comma.json", "{\"a\": 1,}" },
        { "comment.json", "{\"a\": 1 // note\n}" },
        { "empty.json", "" },
        { "too-deep.json", zqtest::deepJsonArrays(33) },
        { "bad-utf8.json", "\"\xFF\"" },
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zqtest::writeFile(dir.file(c.name), c.content);
        EXPECT_THROW(xjsonReadFile(dir.file(c.name)), boost::system::system_error);
    }
    // A file that cannot be opened gives a stream failure, content that does not parse a Boost
    // error, an empty file included. Neither type derives from the other, so a caller must catch
    // both.
    EXPECT_THROW(xjsonReadFile(dir.file("missing.json")), std::ios_base::failure);
}

TEST(Xjson, FailedWriteLeavesTheOldFileAndNoTemporary)
{
    zqtest::TempDir dir;
    std::string file = dir.file("doc.json");
    xjsonWriteFile(json::object { { "old", 1 } }, file);
    std::string before = zqtest::readFile(file);

    // NaN has no JSON form. It follows a member that prints well, so a writer streaming straight
    // into the target would have destroyed the old text by the time it throws.
    json::object bad { { "new", 1 }, { "x", std::nan("") } };
    EXPECT_THROW(xjsonWriteFile(bad, file), std::invalid_argument);
    EXPECT_THROW(xjsonWriteFile(json::value(INFINITY), file), std::invalid_argument);
    EXPECT_EQ(zqtest::readFile(file), before);

    EXPECT_THROW(xjsonWriteFile(json::value(1), dir.file("no/such/dir/doc.json")), std::ios_base::failure);
    // Only doc.json may be there. A leftover temporary or a newly made "no" directory would raise
    // the count.
    int entries = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.path()))
        ++entries;
    EXPECT_EQ(entries, 1); // no temporary file left behind
}

TEST(Xjson, ReadersNeverSeeAPartialDocument)
{
    zqtest::TempDir dir;
    std::string file = dir.file("doc.json");
    // Each element prints as 24 bytes with indent, quotes, comma and newline, so the file is about
    // 120 KB, large enough that writing it in place would leave time to see it half done.
    json::array big;
    for (int i = 0; i < 5000; ++i)
        big.push_back(json::value(std::string(16, 'a' + i % 26)));
    xjsonWriteFile(big, file);

    std::atomic<bool> done { false };
    std::thread writer([&] {
        for (int i = 0; i < 10; ++i)
            xjsonWriteFile(big, file);
        done = true;
    });
    int reads = 0, failures = 0;
    // The second condition forces one read even when the writer finishes first.
    while (!done || reads == 0) {
        // Failures are counted, not asserted, so control reaches the join; destroying a joinable
        // thread ends the process.
        try {
            if (xjsonReadFile(file).as_array().size() != big.size())
                ++failures;
        } catch (const std::exception&) {
            ++failures;
        }
        ++reads;
    }
    writer.join();
    EXPECT_EQ(failures, 0) << "of " << reads << " reads";
}

TEST(Xjson, ReplacedFileKeepsItsMode)
{
    zqtest::TempDir dir;
    // 0444 has no write bit, so an ordinary user cannot get there by opening the old file for
    // writing. File names show the mode in decimal: 0600 gives mode-384.json.
    for (mode_t mode : { 0600, 0640, 0444, 0755 }) {
        SCOPED_TRACE(mode);
        std::string file = dir.file("mode-" + std::to_string(mode) + ".json");
        zqtest::writeFile(file, "{}");
        ASSERT_EQ(chmod(file.c_str(), mode), 0);
        xjsonWriteFile(json::object { { "a", 1 } }, file);
        struct stat st {
        };
        ASSERT_EQ(stat(file.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, mode);
        EXPECT_EQ(xjsonReadFile(file), (json::object { { "a", 1 } }));
    }
}

TEST(Xjson, WritesThroughSymbolicLinks)
{
    zqtest::TempDir dir;
    namespace fs = std::filesystem;
    fs::create_directories(dir.file("real"));
    zqtest::writeFile(dir.file("real/doc.json"), "{}");
    ASSERT_EQ(chmod(dir.file("real/doc.json").c_str(), 0600), 0);
    // A relative target counts from the link's own directory, not from the working directory of
    // the test.
    fs::create_symlink("real/doc.json", dir.file("relative.json"));
    fs::create_symlink(dir.file("relative.json"), dir.file("chain.json"));
    fs::create_symlink("real/new.json", dir.file("dangling.json"));

    struct Case {
        const char* link;
        const char* target;
        // clang-format off
    } cases[] = {
        { "relative.json", "real/doc.json" }, { "chain.json", "real/doc.json" },
        { "dangling.json", "real/new.json" }, // the file the link names is made
    };
    // clang-format on
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        // The number grows with each case, so the second write to real/doc.json cannot pass on
        // what the first one left.
        xjsonWriteFile(json::object { { "n", ++n } }, dir.file(c.link));
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir.file(c.link)))) << "the link stays a link";
        EXPECT_EQ(xjsonReadFile(dir.file(c.target)), (json::object { { "n", n } }));
    }
    struct stat st {
    };
    ASSERT_EQ(stat(dir.file("real/doc.json").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);

    // Each link names the other, so following them never reaches a file; the write has to give up
    // with an error.
    fs::create_symlink("loop-b.json", dir.file("loop-a.json"));
    fs::create_symlink("loop-a.json", dir.file("loop-b.json"));
    EXPECT_THROW(xjsonWriteFile(json::value(1), dir.file("loop-a.json")), std::ios_base::failure);
}
