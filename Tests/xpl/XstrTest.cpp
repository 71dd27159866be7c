// Text conversions, comparisons, splitting, bounded formatting and copies.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "xpl/Xmem.h"
#include "xpl/Xstr.h"
#include "xpl/XstrFmt.h"

// Malformed input never fails the conversion: it yields U+FFFD and decoding goes on. The overlong
// pair C0 AF gives two replacements and the four bytes F4 90 80 80 give four, one per byte, while
// a lone C3 before "a" gives one and keeps the "a".
TEST(XstrConvert, Utf8ToWide)
{
    // Some literals are split in two because a hex escape takes every hex digit after it: "\xFFb"
    // would be read as one escape, not as FF followed by b.
    struct Case {
        std::string utf8;
        std::wstring wide;
        // clang-format off
    } cases[] = {
        { "", L"" }, { "abc", L"abc" }, { "\xC3\xA9", L"\u00E9" }, { "\xE2\x82\xAC", L"\u20AC" },
        { "\xF0\x9F\x98\x80", std::wstring(1, wchar_t(0x1F600)) }, { "\xFF", L"\uFFFD" },
        { "a\xFF"
          "b",
            L"a\uFFFD"
            L"b" },
        { "\xC3", L"\uFFFD" }, // truncated sequence at the end
        { "\xC3"
          "a",
            L"\uFFFD"
            L"a" }, // truncated before a plain byte
        { "\xC0\xAF", L"\uFFFD\uFFFD" }, // overlong
        { "\xED\xA0\x80", L"\uFFFD\uFFFD\uFFFD" }, // an encoded surrogate
        { "\xF4\x90\x80\x80", L"\uFFFD\uFFFD\uFFFD\uFFFD" }, // above U+10FFFF
        { std::string("ab\0cd", 5), L"ab" }, // stops at the first zero
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(xstrUtf8ToWide(c.utf8), c.wide) << c.utf8;
}

// These rows need a wchar_t of 32 bits, since 0x1F600 and 0x110000 are each held in one unit.
// Surrogates and values above 0x10FFFF have no UTF-8 form and become EF BF BD, the encoding of
// U+FFFD.
TEST(XstrConvert, WideToUtf8)
{
    struct Case {
        std::wstring wide;
        std::string utf8;
        // clang-format off
    } cases[] = {
        { L"", "" },
        { L"abc", "abc" },
        { L"\u00E9", "\xC3\xA9" },
        { std::wstring(1, wchar_t(0x1F600)), "\xF0\x9F\x98\x80" },
        { std::wstring(1, wchar_t(0xD800)), "\xEF\xBF\xBD" }, // lone surrogate
        { std::wstring(1, wchar_t(0x110000)), "\xEF\xBF\xBD" }, // out of range
        { std::wstring(L"ab\0cd", 5), "ab" },
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(xstrWideToUtf8(c.wide), c.utf8);
        // The pointer form ends at the first zero by nature; the string form must agree with it
        // even for "ab\0cd", whose length of 5 reaches past the zero.
        EXPECT_EQ(xstrWideToUtf8Cstr(c.wide.c_str()), c.utf8);
    }
}

TEST(XstrConvert, NullPointersAndSingleUnits)
{
    // A null pointer gives a visible text instead of an empty string, so it can be told apart from
    // empty input.
    EXPECT_EQ(xstrUtf8ToWideCstr(nullptr), L"(nullptr)");
    EXPECT_EQ(xstrWideToUtf8Cstr(nullptr), "(nullptr)");
    EXPECT_EQ(xstrUtf8ToWideCstr("\xC3\xA9"), L"\u00E9");
    EXPECT_EQ(xstrWcharToUtf8(L'A'), "A");
    EXPECT_EQ(xstrWcharToUtf8(wchar_t(0x20AC)), "\xE2\x82\xAC");
    EXPECT_EQ(xstrWcharToUtf8(wchar_t(0xDC00)), "\xEF\xBF\xBD");
    // A single zero unit becomes a string of one zero byte, unlike the string conversions, which
    // end at a zero and would return nothing.
    EXPECT_EQ(xstrWcharToUtf8(wchar_t(0)), std::string(1, '\0'));
}

TEST(XstrConvert, RoundTripOfEveryScalarValueRange)
{
    std::wstring all;
    // The values sit on both sides of each change in UTF-8 length (0x7F/0x80, 0x7FF/0x800,
    // 0xFFFF/0x10000) and at the edges of the surrogate gap. The list starts at 1 because a zero
    // would end the conversion early.
    for (wchar_t c : { wchar_t(1), wchar_t(0x7F), wchar_t(0x80), wchar_t(0x7FF), wchar_t(0x800),
             wchar_t(0xD7FF), wchar_t(0xE000), wchar_t(0xFFFF), wchar_t(0x10000), wchar_t(0x10FFFF) })
        all += c;
    EXPECT_EQ(xstrUtf8ToWide(xstrWideToUtf8(all)), all);
}

TEST(XstrCompare, Predicates)
{
    using Fn = bool (*)(const std::string&, const std::string&);
    struct Case {
        // Printed on failure, as a function pointer would not tell which predicate was called.
        const char* what;
        Fn fn;
        std::string a, b;
        bool expected;
        // clang-format off
    } cases[] = {
        { "equalsNoCase", xstrEqualsNoCase, "Hyperv", "HYPERV", true },
        { "equalsNoCase", xstrEqualsNoCase, "abc", "abcd", false },
        { "equalsNoCase", xstrEqualsNoCase, "", "", true },
        { "equalsNoCase", xstrEqualsNoCase, "\xC3\xA9", "\xC3\x89", false }, // only ASCII folds
        { "contains", xstrContains, "hello world", "o w", true },
        { "contains", xstrContains, "hello", "Hell", false },
        { "contains", xstrContains, "x", "", true },
        { "containsNoCase", xstrContainsNoCase, "Hello World", "O WOR", true },
        { "containsNoCase", xstrContainsNoCase, "Hello", "help", false },
        { "startsWith", xstrStartsWith, "file.apk", "file", true },
        { "startsWith", xstrStartsWith, "ab", "abc", false },
        { "startsWith", xstrStartsWith, "abc", "", true },
        { "startsWith", xstrStartsWith, "File", "file", false },
        { "startsWithNoCase", xstrStartsWithNoCase, "Hello World", "hello", true },
        { "startsWithNoCase", xstrStartsWithNoCase, "ab", "abc", false },
        { "endsWith", xstrEndsWith, "file.apk", ".apk", true },
        { "endsWith", xstrEndsWith, ".apk", "file.apk", false },
        { "endsWith", xstrEndsWith, "file.APK", ".apk", false },
        { "endsWithNoCase", xstrEndsWithNoCase, "file.APK", ".apk", true },
        { "endsWithNoCase", xstrEndsWithNoCase, "apk", ".apk", false },
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(c.fn(c.a, c.b), c.expected) << c.what << "(" << c.a << ", " << c.b << ")";
}

TEST(XstrCompare, CaseCmpSignsAndBounds)
{
    EXPECT_EQ(xstrCaseCmp("ABC", "abc"), 0);
    EXPECT_LT(xstrCaseCmp("abc", "ABD"), 0);
    EXPECT_GT(xstrCaseCmp("abcd", "ABC"), 0);
    // Pins the exact result, the difference of the two characters (-1 here), and not just its
    // sign.
    EXPECT_EQ(xstrCaseCmp("a", "b"), 'a' - 'b');
    EXPECT_EQ(xstrNCaseCmp("abcX", "ABCy", 3), 0);
    // With a count of 4 the comparison reaches X against y, which differ even without regard to
    // case; with 3 it ended before them.
    EXPECT_NE(xstrNCaseCmp("abcX", "ABCy", 4), 0);
    EXPECT_EQ(xstrNCaseCmp("ab", "AB", 10), 0); // stops at the terminator
    EXPECT_EQ(xstrNCaseCmp("x", "y", 0), 0);
}

TEST(XstrTransform, CaseAndTrim)
{
    // The bytes C3 89 encode an upper-case letter outside ASCII and must come through unchanged.
    EXPECT_EQ(xstrToLower("MiXeD 1\xC3\x89"), "mixed 1\xC3\x89");
    EXPECT_EQ(xstrToUpper("MiXeD 1"), "MIXED 1");
    struct Case {
        std::string in, out;
        // clang-format off
    } trims[] = {
        { "   ", "" },
        { "", "" },
        { " a b ", "a b" },
        { "\t\n\v\f\r x \r\n", "x" },
        { "x", "x" },
    };
    // clang-format on
    for (const Case& c : trims)
        EXPECT_EQ(xstrTrim(c.in), c.out) << "[" << c.in << "]";
}

// Empty pieces are kept, so the result has one piece more than there are separators: the four
// spaces in the first row give five pieces. Each piece is also trimmed, which turns "a, ,b" into
// "a", "" and "b". A longer separator is matched whole, so "a::b" has no empty middle piece.
TEST(XstrTransform, Split)
{
    using V = std::vector<std::string>;
    struct Case {
        std::string text, sep;
        V pieces;
        // clang-format off
    } cases[] = {
        { " *:I  XMEM:D ", " ", V { "", "*:I", "", "XMEM:D", "" } },
        { "a, ,b", ",", V { "a", "", "b" } },
        { "", ",", V { "" } },
        { "abc", ":", V { "abc" } },
        { "a:", ":", V { "a", "" } },
        { "a::b", "::", V { "a", "b" } },
        { " x _ y ", "_", V { "x", "y" } },
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(xstrSplit(c.text, c.sep), c.pieces) << "[" << c.text << "] at [" << c.sep << "]";
}

TEST(XstrFormatting, FormatMeasuresExactly)
{
    EXPECT_EQ(xstrFormat("%s-%d", "ab", 42), "ab-42");
    EXPECT_EQ(xstrFormat("%s", ""), "");
    // Long enough to show that the result is not limited by a small fixed buffer.
    std::string big(10000, 'q');
    EXPECT_EQ(xstrFormat("<%s>", big.c_str()), "<" + big + ">");
}

// The terminator is written only when there is room for it. In a size of 4, 123 gets its zero,
// 1234 fills the buffer without one and still returns 4, and 12345 leaves "1234" and returns -1.
// Callers therefore cannot take a non-negative result as proof of a terminated string.
TEST(XstrFormatting, BoundedPrintf)
{
    struct Case {
        int value;
        size_t size;
        int result;
        std::string written; // bytes from the start of the buffer, terminator included if written
        // clang-format off
    } cases[] = {
        { 12345, 4, -1, "1234" },
        { 123, 4, 3, std::string("123\0", 4) },
        { 1234, 4, 4, "1234" },
        { 5, 1, 1, "5" },
        { 5, 0, -1, "" },
    };
    // clang-format on
    for (const Case& c : cases) {
        // Larger than any size passed below, so the byte after the expected output can be checked
        // without leaving the array.
        char buffer[8];
        memset(buffer, '#', sizeof buffer);
        EXPECT_EQ(xstrPrintf(buffer, c.size, "%d", c.value), c.result) << c.value << " into " << c.size;
        // Built from an explicit length because the buffer may hold no terminator.
        EXPECT_EQ(std::string(buffer, c.written.size()), c.written);
        EXPECT_EQ(buffer[c.written.size()], '#') << "wrote past what it should";
    }
    char empty[2] = { '#', '#' };
    // Empty text into no space returns 0, not -1, because no character was lost; the buffer is
    // still left untouched.
    EXPECT_EQ(xstrPrintf(empty, 0, "%s", ""), 0);
    EXPECT_EQ(empty[0], '#');
}

TEST(XstrFormatting, ScanfAndCopies)
{
    int a = 0;
    char word[8] = {};
    // The width 7 leaves the last of word's 8 bytes for the terminator.
    EXPECT_EQ(xstrScanf("12 abc", "%d %7s", &a, word), 2);
    EXPECT_EQ(a, 12);
    EXPECT_STREQ(word, "abc");

    char buffer[8];
    EXPECT_EQ(xstrCopy(buffer, "hi"), buffer);
    EXPECT_STREQ(buffer, "hi");
    EXPECT_EQ(xstrNCopy(buffer, "abcdef", 3), buffer);
    // Reads exactly three bytes: the copy overwrote the zero left by "hi", and the test does not
    // count on a new one.
    EXPECT_EQ(std::string(buffer, 3), "abc");

    char* copy = xstrDup("dup me");
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy, "dup me");
    // The duplicate belongs to the caller and is released through xmemFree.
    xmemFree(copy);
    EXPECT_EQ(xstrDup(nullptr), nullptr);
}

TEST(Xmem, WrappersReturnTheirFirstArgument)
{
    auto* p = static_cast<unsigned char*>(xmemCalloc(4, 4));
    ASSERT_NE(p, nullptr);
    // Four items of four bytes make 16, and each must start as zero.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(p[i], 0);
    EXPECT_EQ(xmemSet(p, 0xAB, 16), p);
    EXPECT_EQ(p[15], 0xAB);
    unsigned char other[16] = {};
    EXPECT_EQ(xmemCopy(other, p, 16), other);
    EXPECT_EQ(other[7], 0xAB);
    xmemFree(p);
    // Freeing null must be harmless.
    xmemFree(nullptr);
}

// Placeholders are filled from left to right; one without an argument stays as "{}", and surplus
// arguments are dropped. The 8-bit integers print as numbers (200, -3) while char prints as a
// character, bool prints as a word, and a null C string adds nothing. Doubles keep six significant
// digits, so 1234567.0 becomes 1.23457e+06.
TEST(Xstr, FmtWritesEachArgumentAsAStreamWould)
{
    enum Plain { kSeven = 7 };
    const char* none = nullptr;
    std::string text = "txt";
    std::string_view view = "view";
    struct Case {
        // Filled while the array is being built, so every xstrFmt call has run before the first
        // comparison.
        std::string got;
        std::string expected;
        // clang-format off
    } cases[] = {
        { xstrFmt("{} {} {}", 0, -42, INT64_MIN), "0 -42 -9223372036854775808" },
        { xstrFmt("{} {}", 18446744073709551615ull, static_cast<uint16_t>(65535)),
            "18446744073709551615 65535" },
        { xstrFmt("{}{}{}", 'c', static_cast<unsigned char>(200), static_cast<int8_t>(-3)), "c200-3" },
        { xstrFmt("{} {}", true, false), "true false" },
        { xstrFmt("{}|{}|{}|{}", "lit", text, view, none), "lit|txt|view|" },
        { xstrFmt("{} {} {}", 2.5, 1234567.0, kSeven), "2.5 1.23457e+06 7" },
        { xstrFmt("{} and {}", 1), "1 and {}" },
        { xstrFmt("only {}", 1, 2), "only 1" },
        { xstrFmt("no placeholders"), "no placeholders" },
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected);
}
