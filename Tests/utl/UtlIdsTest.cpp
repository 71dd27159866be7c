// Identifiers: flag lists, UUID text forms, random ids, ABI lists, download address, ranges.
#include <cstring>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <stdexcept>

#include "utl/Utl.h"

namespace
{

// Each comma-separated token is a base-36 number in either case, and it sets the bit given by its
// value modulo 64. "1r" is 1 * 36 + 27 = 63, and "1s" is 64, which becomes bit 0. The bits are
// ORed together, so a repeated number changes nothing.
TEST(UtlIds, ParseFlagListSetsOneBitPerNumber)
{
    const struct {
        const char* list;
        uint64_t mask;
        // clang-format off
    } cases[] = {
        {"0", 1},
        {"0,1", 3},
        {"0,0", 1},
        {"a", uint64_t{1} << 10},
        {"A", uint64_t{1} << 10},
        {"z", uint64_t{1} << 35},
        {"1r", uint64_t{1} << 63}, // 63
        {"1s", 1},                 // 64 wraps to bit 0
        {" 5", uint64_t{1} << 5},  // leading blanks are skipped
        {"3 junk", uint64_t{1} << 3}, // parsing stops at the first non-digit
        {"2,b,0", (uint64_t{1} << 2) | (uint64_t{1} << 11) | 1},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(utlParseFlagList(c.list), c.mask) << c.list;
}

TEST(UtlIds, ParseFlagListRejectsBadTokens)
{
    // An empty token is an error wherever it stands: "x,,y" fails for its middle one, since x and
    // y are valid digits, and "1," for the one after the comma. A minus sign is refused instead of
    // being wrapped into the 64 bits.
    for (const char* list : { "", ",", "x,,y", "1,", "!", " ", "-1", "2,-3" })
        EXPECT_THROW(utlParseFlagList(list), std::invalid_argument) << list;
    // Twenty digits in base 36 come to about 1.3e31, past the 1.8e19 a uint64_t holds, so the
    // number overflows before it can be reduced to a bit.
    EXPECT_THROW(utlParseFlagList("zzzzzzzzzzzzzzzzzzzz"), std::out_of_range);
}

TEST(UtlIds, UuidTextForms)
{
    // Mixed-case digits are accepted, while the text form written back is lower case.
    GUID uuid = utlStringToUuid("00112233-4455-6677-8899-AaBbCcDdEeFf");
    EXPECT_EQ(uuid.Data1, 0x00112233u);
    EXPECT_EQ(uuid.Data2, 0x4455);
    EXPECT_EQ(uuid.Data3, 0x6677);
    // The last two groups fill Data4 byte by byte in the order of the text, unlike the first
    // three, which are compared as whole integers.
    const uint8_t data4[8] = { 0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff };
    EXPECT_EQ(std::memcmp(uuid.Data4, data4, 8), 0);
    EXPECT_EQ(utlUuidToString(uuid), "00112233-4455-6677-8899-aabbccddeeff");

    for (const char* text : { "00000000-0000-0000-0000-000000000000", "ffffffff-ffff-ffff-ffff-ffffffffffff",
             "6ba7b810-9dad-11d1-80b4-00c04fd430c8" })
        EXPECT_EQ(utlUuidToString(utlStringToUuid(text)), text);
}

TEST(UtlIds, GeneratedUuidsAreRandomVersion4)
{
    // The fixed 4 is the version digit, and [89ab] covers the four digits whose top two bits are
    // the variant 10.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 64; ++i) {
        std::string text = utlUuidToString(utlGenerateUuid());
        EXPECT_TRUE(std::regex_match(text, form)) << text;
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 64u);
}

TEST(UtlIdsDeathTest, MalformedUuidTextStopsTheProcess)
{
    // The threadsafe style runs the test program afresh for each death check instead of continuing
    // from a plain fork, which is unreliable once other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Each text breaks one rule: empty, a digit short, a digit over, a wrong separator, a non-hex
    // digit. The braced one has 36 characters like a valid UUID, so a length check alone would let
    // it pass.
    for (const char* text : { "", "00112233-4455-6677-8899-aabbccddeef",
             "00112233-4455-6677-8899-aabbccddeeff0", "00112233+4455-6677-8899-aabbccddeeff",
             "0011223g-4455-6677-8899-aabbccddeeff", "{00112233-4455-6677-8899-aabbccddee}" })
        EXPECT_DEATH(utlStringToUuid(text), "") << text;
}

TEST(UtlIds, RandomHexIdIsLowerCaseWithoutLeadingZeros)
{
    // At most 16 digits, the width of a 64-bit number; zero itself is the one id that may start
    // with 0.
    const std::regex form("0|[1-9a-f][0-9a-f]{0,15}");
    std::set<std::string> seen;
    for (int i = 0; i < 32; ++i) {
        std::string id = utlGenerateRandomHexId();
        EXPECT_TRUE(std::regex_match(id, form)) << id;
        seen.insert(id);
    }
    // More than 30 of 32 tolerates a single repeated id.
    EXPECT_GT(seen.size(), 30u);
}

// The bits stand for x86 (1), x64 (2), arm (4) and arm64 (8), so 10 = 2 + 8 gives "x64,arm64". A
// 32-bit or unknown image drops the 64-bit names, which leaves nothing of 2 or 10. Values outside
// 0 to 15 give an empty list, even -1 with all its bits set.
TEST(UtlIds, AbiListFollowsTheImagesBitness)
{
    const struct {
        int abi;
        const char* image;
        const char* list;
        // clang-format off
    } cases[] = {
        {15, "Nougat64", "x86,x64,arm,arm64"},
        {15, "Nougat32", "x86,arm"},
        {15, "Pie64_2", "x86,x64,arm,arm64"},
        {15, "Unknown", "x86,arm"},
        {2, "Nougat32", ""},
        {10, "Nougat32", ""},
        {10, "Nougat64", "x64,arm64"},
        {5, "Nougat64", "x86,arm"},
        {8, "Pie64", "arm64"},
        {0, "Nougat64", ""},
        {16, "Nougat64", ""},
        {-1, "Nougat64", ""},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(utlGetAbiListFromAbiInt(c.abi, c.image), c.list) << c.abi << " " << c.image;
}

TEST(UtlIds, DownloadUrlNamesEditionVersionBuildAndImage)
{
    // The image name appears twice, as the folder and as the archive in it; the 32 hex digits are
    // checked for form only.
    const std::regex form("https://[^/]+/downloads/windows/qim/5\\.3\\.100\\.1064/[0-9a-f]{32}"
                          "/Android/Pie64/Pie64\\.7z");
    std::string url = utlGetImageDownloadUrl("Pie64");
    EXPECT_TRUE(std::regex_match(url, form)) << url;
    EXPECT_EQ(utlGetAppUserModelId(), "Tallowmers_qim");
}

// The upper bound is excluded in both modes; the flag decides only whether low itself counts. With
// low equal to high the range is empty, so 0 in 0 to 0 is false even with an inclusive low.
TEST(UtlIds, IsInRange)
{
    const struct {
        int value, low, high;
        bool inclusiveLow, inRange;
        // clang-format off
    } cases[] = {
        {5, 5, 10, true, true},   {5, 5, 10, false, false}, {10, 5, 10, true, false},
        {9, 5, 10, false, true},  {6, 5, 10, false, true},  {4, 5, 10, true, false},
        {-3, -5, 0, false, true}, {0, 0, 0, true, false},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(utlIsInRange(c.value, c.low, c.high, c.inclusiveLow), c.inRange)
            << c.value << " in [" << c.low << "," << c.high << ") " << c.inclusiveLow;
}

} // namespace
