// The counting pass before a JSON parser: limits at and past their edge, structure hidden in
// strings, truncated texts, and agreement with what a parser builds.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <string>

#include "common/JsonCount.h"
#include "xpl/XjsonScan.h"

namespace json = boost::json;

namespace
{

constexpr XjsonLimits kRoomy { 64, 1000, 1000 };

} // namespace

TEST(XjsonScan, LimitsHoldAtTheirEdgeAndRefuseOnePast)
{
    struct Case {
        const char* text;
        XjsonLimits limits;
        XjsonVerdict verdict;
        size_t at; // where the scan stopped
    };
    const Case cases[] = {
        // Depth: three levels fit three, not two; the refusal names the bracket that passed.
        { "[[[]]]", { 3, 100, 100 }, XjsonVerdict::Fits, 6 },
        { "[[[]]]", { 2, 100, 100 }, XjsonVerdict::TooDeep, 2 },
        { R"({"a":{"b":[0]}})", { 2, 100, 100 }, XjsonVerdict::TooDeep, 10 },
        // Closed containers give their depth back: siblings never add up.
        { "[[0],[0],[0],[0]]", { 2, 100, 100 }, XjsonVerdict::Fits, 17 },
        // Containers: the nested array of a hostile event, one bracket past the cap.
        { "[[0],[0],[0]]", { 8, 4, 100 }, XjsonVerdict::Fits, 13 },
        { "[[0],[0],[0],[0]]", { 8, 4, 100 }, XjsonVerdict::TooManyContainers, 13 },
        // Values: numbers, literals, strings and member names each count once.
        { R"({"a":1,"b":true})", { 8, 100, 5 }, XjsonVerdict::Fits, 16 },
        { R"({"a":1,"b":true})", { 8, 100, 4 }, XjsonVerdict::TooManyValues, 11 },
        { "[1.5e+3,-0,null,false]", { 8, 100, 5 }, XjsonVerdict::Fits, 22 },
        { "[1.5e+3,-0,null,false]", { 8, 100, 4 }, XjsonVerdict::TooManyValues, 16 },
        // A top-level scalar is a value too.
        { "  42  ", { 0, 0, 1 }, XjsonVerdict::Fits, 6 },
        { "  42  ", { 0, 0, 0 }, XjsonVerdict::TooManyValues, 2 },
        { "", { 0, 0, 0 }, XjsonVerdict::Fits, 0 },
    };
    for (const Case& c : cases) {
        const XjsonScan scan = xjsonScan(c.text, c.limits);
        EXPECT_EQ(scan.verdict, c.verdict) << c.text;
        EXPECT_EQ(scan.at, c.at) << c.text;
        EXPECT_EQ(xjsonScanProblem(scan, c.limits).empty(), c.verdict == XjsonVerdict::Fits) << c.text;
    }
}

TEST(XjsonScan, StructureInsideStringsIsText)
{
    struct Case {
        const char* text;
        size_t depth;
        size_t containers;
        size_t values;
    };
    const Case cases[] = {
        { R"(["[[[{{{"])", 1, 1, 2 },
        // An escaped quote does not end the string; an escaped backslash before a quote does.
        { R"(["a\"[[[", "\\", "]]]\"{"])", 1, 1, 4 },
        { R"({"k\"ey[":"\\\"}{"})", 1, 1, 3 },
        { R"(["\u005b\u007b", "x,y:z"])", 1, 1, 3 },
        // Blanks, commas and colons inside strings split nothing.
        { R"(["1 2 3,4:5"])", 1, 1, 2 },
    };
    for (const Case& c : cases) {
        const XjsonScan scan = xjsonScan(c.text, kRoomy);
        EXPECT_EQ(scan.verdict, XjsonVerdict::Fits) << c.text;
        EXPECT_EQ(scan.depth, c.depth) << c.text;
        EXPECT_EQ(scan.containers, c.containers) << c.text;
        EXPECT_EQ(scan.values, c.values) << c.text;
    }
}

TEST(XjsonScan, TruncatedTextsAreCountedAsFarAsTheyGo)
{
    struct Case {
        std::string text;
        size_t depth;
        size_t values;
    };
    const Case cases[] = {
        { "[[[", 3, 3 },
        { "[[0],[0", 2, 5 },
        { R"(["open [[[[)", 1, 2 },
        // The last byte is a backslash inside a string: nothing past the end is looked at.
        { std::string(R"(["ab\)"), 1, 2 },
        { std::string("[\"\\", 3), 1, 2 },
        { "{\"a\":tru", 1, 3 },
    };
    for (const Case& c : cases) {
        const XjsonScan scan = xjsonScan(c.text, kRoomy);
        EXPECT_EQ(scan.verdict, XjsonVerdict::Fits) << c.text;
        EXPECT_EQ(scan.depth, c.depth) << c.text;
        EXPECT_EQ(scan.values, c.values) << c.text;
        EXPECT_EQ(scan.at, c.text.size()) << c.text;
    }
    // A truncated text is refused all the same once it passes a limit.
    EXPECT_EQ(xjsonScan("[[[[", { 3, 100, 100 }).verdict, XjsonVerdict::TooDeep);
}

// For valid JSON the counts are exactly what a parser builds, so limits chosen from real files
// mean what they say.
TEST(XjsonScan, CountsWhatAParserBuilds)
{
    const char* documents[] = {
        R"({"MacroSchemaVersion":3,"Events":[{"EventType":"KeyDown","Timestamp":0,"KeyName":"A"},
            {"EventType":"MouseMove","Timestamp":12,"X":0.5,"Y":-1e-3,"Delta":0}]})",
        R"([[], {}, [[]], {"": {"": []}}, "", 0, -0.0, true, false, null])",
        R"({"Pad":[[0],[0],[0]], "s":"a\"b\\", "u":"\u00e9\ud83d\ude00"})",
        "\t[ 1 , 2 ,\r\n 3 ]\n",
    };
    for (const char* text : documents) {
        const XjsonLimits parsed = zqtest::jsonCount(json::parse(text));
        const XjsonScan scan = xjsonScan(text, kRoomy);
        EXPECT_EQ(scan.verdict, XjsonVerdict::Fits) << text;
        EXPECT_EQ(scan.depth, parsed.depth) << text;
        EXPECT_EQ(scan.containers, parsed.containers) << text;
        EXPECT_EQ(scan.values, parsed.values) << text;
    }
}

TEST(XjsonScan, DocumentsShareABudget)
{
    XjsonLimits budget { 4, 3, 10 };
    EXPECT_EQ(xjsonScanFrom("[[0],1]", &budget).verdict, XjsonVerdict::Fits); // 2 containers, 4 values
    EXPECT_EQ(budget.containers, 1u);
    EXPECT_EQ(budget.values, 6u);
    // One that does not fit what is left takes nothing, and a smaller one after it still fits.
    EXPECT_EQ(xjsonScanFrom("[[0]]", &budget).verdict, XjsonVerdict::TooManyContainers);
    EXPECT_EQ(budget.containers, 1u);
    EXPECT_EQ(budget.values, 6u);
    EXPECT_EQ(xjsonScanFrom("[1,2,3,4,5]", &budget).verdict, XjsonVerdict::Fits);
    EXPECT_EQ(budget.depth, 4u);
    EXPECT_EQ(budget.containers, 0u);
    EXPECT_EQ(budget.values, 0u);
    EXPECT_EQ(xjsonScanFrom("0", &budget).verdict, XjsonVerdict::TooManyValues);
}

// What a writer checks before it stores: the reader's byte cap and limits, each at its edge.
TEST(XjsonScan, RefusalNamesTheFirstLimitPassed)
{
    struct Case {
        const char* text;
        size_t maxBytes;
        XjsonLimits limits;
        const char* refusal;
    };
    const Case cases[] = {
        { "[1,2]", 5, { 1, 1, 3 }, "" },
        { "[1,2]", 4, { 1, 1, 3 }, "it is 5 bytes, over 4" },
        { "[1,2]", 5, { 1, 1, 2 }, "it holds more than 2 values at byte 3" },
        { "[[]]", 4, { 1, 2, 2 }, "it nests deeper than 1 levels at byte 1" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(xjsonRefusal(c.text, c.maxBytes, c.limits), c.refusal) << c.text;
}
