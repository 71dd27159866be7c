// The comparison rules of each value type, the operator and action names, and the facts.
#include <gtest/gtest.h>

#include "GrmTestSupport.h"
#include "common/LogCapture.h"
#include "conf/Conf.h"
#include "grm/GrmModel.h"

namespace
{

// The comma expression runs installEnvironment() while this file's constants are initialized,
// ahead of the test registrations below, and then yields true so that the call can sit in an
// initializer. Nothing reads the constant, hence maybe_unused; removing it would remove the setup
// call as well.
[[maybe_unused]] const bool kEnvironment = (cldtest::installEnvironment(), true);

// A row reads as "value op literal". The literal stays text because parsing it is part of what is
// tested, and op holds one of the GRM_OP_ constants.
struct IntCase {
    int64_t value;
    const char* literal;
    int op;
    bool expected;
};

// A literal that gives no usable number makes Equal and NotEqual both false, so NotEqual is not
// simply the negation of Equal. 99999999999 is above 2147483647 and counts as unusable too, which
// is why 12 is not even less than it. Lists differ: an empty one holds no numbers, so In is false
// and NotIn is true. Text operators such as StartsWith are false for integers even when the digits
// agree.
TEST(GrmCompare, IntegersAgainstLiterals)
{
    // clang-format off
    const IntCase cases[] = {
        { 2, "1, 2 ,3", GRM_OP_IN, true },        // pieces are trimmed
        { 4, "1, 2 ,3", GRM_OP_IN, false },
        { 4, "", GRM_OP_IN, false },
        { 4, "", GRM_OP_NOT_IN, true },
        { 3, "1,2,3", GRM_OP_NOT_IN, false },
        { 12, "12abc", GRM_OP_EQUAL, true },      // trailing text is ignored
        { 12, " +12", GRM_OP_EQUAL, true },
        { 12, "abc", GRM_OP_EQUAL, false },       // no number: every operator false
        { 12, "abc", GRM_OP_NOT_EQUAL, false },
        { 12, "99999999999", GRM_OP_LESS_THAN, false }, // outside 32 bits
        { 12, "99999999999", GRM_OP_GREATER_THAN, false },
        { 1, "2", GRM_OP_LESS_THAN, true },
        { 2, "2", GRM_OP_LESS_THAN_EQUAL, true },
        { 3, "2", GRM_OP_GREATER_THAN, true },
        { 2, "2", GRM_OP_GREATER_THAN_EQUAL, true },
        { 2, "3", GRM_OP_NOT_EQUAL, true },
        { -1, "1", GRM_OP_LESS_THAN, true },
        { 2, "2", GRM_OP_STARTS_WITH, false },
        { 2, "2", GRM_OP_CONTAINS, false },
        { 2, "2", GRM_OP_UNDEFINED, false },
    };
    // clang-format on
    for (const IntCase& c : cases)
        EXPECT_EQ(grmCompareInt(c.value, c.literal, c.op), c.expected)
            << c.value << " op " << c.op << " '" << c.literal << "'";
}

TEST(GrmCompare, WideIntegersCompareIn64Bits)
{
    // Too large even for an unsigned 32-bit integer, whose maximum is 4294967295; cut to 32 bits
    // it would become 705032704.
    const int64_t big = 5000000000LL;
    EXPECT_TRUE(grmCompareInt(big, "4999999999", GRM_OP_GREATER_THAN, true));
    EXPECT_TRUE(grmCompareInt(big, "5000000000", GRM_OP_EQUAL, true));
    // Same value and literal as the line above, but without the wide flag the literal falls
    // outside 32 bits and the comparison is false despite equal numbers.
    EXPECT_FALSE(grmCompareInt(big, "5000000000", GRM_OP_EQUAL, false));
    // The wide flag must reach the pieces of a list as well, not just a single literal.
    EXPECT_TRUE(grmCompareInt(big, "5000000000,1", GRM_OP_IN, true));
}

// A row reads as "value op literal", with the literal being a pattern when op is
// GRM_OP_LIKE_REGEX.
struct StringCase {
    const char* value;
    const char* literal;
    int op;
    bool expected;
};

// Case is ignored except in patterns, where an upper-case letter can't match the lowered value. An
// empty list literal behaves differently from the integer case: it yields one empty piece, so the
// empty value is In it. Ordering operators and the undefined operator give false.
TEST(GrmCompare, TextsAgainstLiterals)
{
    // clang-format off
    const StringCase cases[] = {
        { "Pie64", "pie64", GRM_OP_EQUAL, true },
        { "Pie64", "pie", GRM_OP_NOT_EQUAL, true },
        { "Pie64", "PIE", GRM_OP_STARTS_WITH, true },
        { "Pi", "Pie", GRM_OP_STARTS_WITH, false },
        { "NVIDIA GeForce", "geforce", GRM_OP_CONTAINS, true },
        { "NVIDIA GeForce", "radeon", GRM_OP_DOES_NOT_CONTAIN, true },
        { "Pie64", "Pie.*", GRM_OP_LIKE_REGEX, false }, // the value is lowered, the pattern is not
        { "Pie64", "pie.*", GRM_OP_LIKE_REGEX, true },
        { "Pie64", "pie", GRM_OP_LIKE_REGEX, false },   // the whole value must match
        { "Pie64", "(", GRM_OP_LIKE_REGEX, false },     // a bad pattern never matches
        { "", "", GRM_OP_IN, true },                    // an empty literal is one empty piece
        { "x", "", GRM_OP_IN, false },
        { "DE", "us, de ,fr", GRM_OP_IN, true },
        { "DE", "us,fr", GRM_OP_NOT_IN, true },
        { "DE", "de", GRM_OP_LESS_THAN, false },
        { "DE", "de", GRM_OP_UNDEFINED, false },
    };
    // clang-format on
    for (const StringCase& c : cases)
        EXPECT_EQ(grmCompareString(c.value, c.literal, c.op), c.expected)
            << c.value << " op " << c.op << " '" << c.literal << "'";
    EXPECT_FALSE(grmCompareString("aaaa", std::string(kGrmMaxPatternLength + 1, 'a'), GRM_OP_LIKE_REGEX));
}

// LikeRegex keeps the look-arounds and back-references of its ECMAScript-like syntax, and a
// pattern that makes a backtracking matcher explode ends at once as no match, with a log line.
TEST(GrmCompare, PatternsMatchWithBoundedWork)
{
    // clang-format off
    const StringCase cases[] = {
        { "Pie64", "(?=.*64)pie.*", GRM_OP_LIKE_REGEX, true },   // look-ahead
        { "Pie64", "(?!pie).*", GRM_OP_LIKE_REGEX, false },      // negative look-ahead
        { "Pie64", ".*(?<=64)", GRM_OP_LIKE_REGEX, true },       // look-behind
        { "abab", "(ab)\\1", GRM_OP_LIKE_REGEX, true },          // back-reference
        { "abba", "(ab)\\1", GRM_OP_LIKE_REGEX, false },
        { "pie64", "pie|pie64", GRM_OP_LIKE_REGEX, true },       // the alternative that spans the whole value
        { "pie64", "\\w+\\d{2}", GRM_OP_LIKE_REGEX, true },
        { "a\n", "a$", GRM_OP_LIKE_REGEX, false },                // "$" only at the very end
        { "xa", "x\\u0061", GRM_OP_LIKE_REGEX, true },            // ECMAScript's \u escape
    };
    // clang-format on
    for (const StringCase& c : cases)
        EXPECT_EQ(grmCompareString(c.value, c.literal, c.op), c.expected)
            << c.value << " '" << c.literal << "'";

    // The capture has to exist before the comparisons, since the counts below rely on the lines
    // they log.
    zqtest::LogCapture log;
    EXPECT_FALSE(
        grmCompareString(std::string(22, 'a'), "(.|.|.)*z", GRM_OP_LIKE_REGEX)); // no "z": no work at all
    // The pattern needs a "z" and the value has none, so the mismatch is settled without reaching
    // a limit.
    EXPECT_EQ(log.count("reached the matcher's limits"), 0);
    // Here the "z" is present, but the trailing "!" still prevents a whole-value match. Three
    // equal alternatives for each of 20 letters would give a plain backtracking matcher 3^20,
    // about 3.5 billion, paths to try.
    EXPECT_FALSE(grmCompareString(std::string(20, 'a') + "z!", "(.|.|.)*z", GRM_OP_LIKE_REGEX));
    // The same trap with two alternatives: 2^30 paths over the letters, with a "b" that is present
    // and a "c" that spoils the match.
    EXPECT_FALSE(grmCompareString(std::string(30, 'a') + "bc", "(a|a)*b", GRM_OP_LIKE_REGEX));
    // One line for each of the two exploding patterns; the count covers the whole capture, and the
    // first pattern added none.
    EXPECT_EQ(log.count("reached the matcher's limits"), 2) << log.text();
}

// The left side is a list of values, while the literal is one comma-separated text that is split
// for the comparison.
struct MultiCase {
    std::list<std::string> values;
    const char* literal;
    int op;
    bool expected;
};

// Equal compares the counts and then looks up each value, so it is not set equality: "a", "a"
// equals "a,b" although "b" is missing. Contains needs every piece of the literal among the
// values, and DoesNotContain is its negation, so "a,c" is not contained even though "a" is there.
// An empty literal has no pieces here, unlike for single texts, so Contains holds trivially.
TEST(GrmCompare, ListsAgainstLiterals)
{
    // clang-format off
    const MultiCase cases[] = {
        { { "a", "a" }, "a,b", GRM_OP_EQUAL, true },      // same count, every value found
        { { "a" }, "a,b", GRM_OP_EQUAL, false },
        { { "a" }, "a,b", GRM_OP_NOT_EQUAL, true },
        { { "a", "b" }, "a, b", GRM_OP_CONTAINS, false }, // " b" is not trimmed
        { { "a", "b" }, "b,a", GRM_OP_CONTAINS, true },
        { { "a", "b" }, "", GRM_OP_CONTAINS, true },
        { { "a", "b" }, "", GRM_OP_DOES_NOT_CONTAIN, false },
        { { "a", "b" }, "a,c", GRM_OP_DOES_NOT_CONTAIN, true },
        { {}, "", GRM_OP_EQUAL, true },
        { { "a" }, "a", GRM_OP_IN, false },
    };
    // clang-format on
    for (const MultiCase& c : cases)
        EXPECT_EQ(grmCompareMultiString(c.values, c.literal, c.op), c.expected)
            << "op " << c.op << " '" << c.literal << "'";
}

TEST(GrmCompare, VersionsAndBooleans)
{
    EXPECT_TRUE(grmCompareVersion("5.3.100.1064", "5.3", GRM_OP_STARTS_WITH));
    EXPECT_TRUE(grmCompareVersion("5.3.100.1064", "5.3.100.1064", GRM_OP_GREATER_THAN_EQUAL));
    // Parts compare as numbers, 3 against 10; a text comparison would put "5.10" first.
    EXPECT_TRUE(grmCompareVersion("5.3.100.1064", "5.10", GRM_OP_LESS_THAN));
    // Text after the digits of the last part is ignored, so 1064beta counts as 1064.
    EXPECT_TRUE(grmCompareVersion("5.3.100.1064", "5.3.100.1064beta", GRM_OP_EQUAL));
    EXPECT_FALSE(grmCompareVersion("5.3", "5.3", GRM_OP_CONTAINS));
    EXPECT_TRUE(grmCompareBool(true, true, GRM_OP_EQUAL));
    EXPECT_TRUE(grmCompareBool(true, false, GRM_OP_NOT_EQUAL));
    EXPECT_FALSE(grmCompareBool(true, true, GRM_OP_LESS_THAN));
}

// Operator names match in any case but are not trimmed, so a stray space gives GRM_OP_UNDEFINED,
// with which the integer and text comparisons above are false.
TEST(GrmNames, OperatorsAndActionTypes)
{
    EXPECT_EQ(grmOperatorFromString("lessthanequal"), GRM_OP_LESS_THAN_EQUAL);
    EXPECT_EQ(grmOperatorFromString("LessThan "), GRM_OP_UNDEFINED);
    EXPECT_EQ(grmOperatorFromString(" Equal"), GRM_OP_UNDEFINED);
    EXPECT_EQ(grmOperatorFromString("NOTIN"), GRM_OP_NOT_IN);
    EXPECT_EQ(grmActionTypeFromString("editconf"), GRM_ACTION_EDIT_CONF);
    EXPECT_EQ(grmActionTypeFromString("RestartTallowmers"), GRM_ACTION_RESTART_PLAYER);
    EXPECT_EQ(grmActionTypeFromString("NoAction"), GRM_ACTION_NO_ACTION);
    // An unknown action name falls back to the same result as "NoAction", so callers can't tell
    // the two apart.
    EXPECT_EQ(grmActionTypeFromString("Jump"), GRM_ACTION_NO_ACTION);
    EXPECT_EQ(grmEvaluationFromString("1"), GRM_EVAL_INSTALL);
    EXPECT_EQ(grmEvaluationFromString("2"), GRM_EVAL_BOTH);
    // Evaluation names are matched as text, not parsed as numbers: "01" is not "1" and gets the
    // launch default, as the empty text does.
    EXPECT_EQ(grmEvaluationFromString("01"), GRM_EVAL_LAUNCH);
    EXPECT_EQ(grmEvaluationFromString(""), GRM_EVAL_LAUNCH);
}

// Unlike the earlier tables, the operator is given by name, so each row also goes through the name
// lookup.
struct FactCase {
    const char* fact;
    const char* op;
    const char* literal;
    bool expected;
};

// The environment's instance Pie64_2 has 4 cpus, 4096 MB, 1600x900, country DE, no raw mode.
TEST(GrmFacts, DecidedFromTheMachineAndTheInstance)
{
    // The reset comes before any fact is evaluated. In the table, Is64Bit compares with case while
    // Geo does not, facts that depend on the host such as PhysicalRam are only checked to be above
    // zero, and an unknown fact gives false.
    grmtest::reset();
    // clang-format off
    const FactCase cases[] = {
        { "ProductVersion", "StartsWith", "5.3", true },
        { "ProductVersion", "GreaterThanEqual", "5.3.100.1064", true },
        { "ProductVersion", "LessThan", "5.10", true },
        { "Geo", "Equal", "de", true },
        { "ram", "GreaterThanEqual", "4096", true },   // fact names in any case
        { "Ram", "LessThan", "4096", false },
        { "CpuCoresAllocated", "In", "2,4", true },
        { "Resolution", "Equal", "1600x900", true },
        { "EngineMode", "Equal", "plus", true },
        { "Is64Bit", "Equal", "true", true },
        { "Is64Bit", "Equal", "True", false },
        { "Is64Bit", "NotEqual", "True", true },
        { "Oem", "In", "qim,pxo", true },
        { "ImageName", "Equal", "Pie64", true },
        { "GuestOs", "NotEqual", "", true },
        { "PhysicalCoresAvailable", "GreaterThan", "0", true },
        { "PhysicalRam", "GreaterThan", "0", true },
        { "InstalledOems", "Contains", "", true },
        { "NoSuchFact", "Equal", "x", false },
    };
    // clang-format on
    for (const FactCase& c : cases)
        EXPECT_EQ(grmEvalContextExpression(c.fact, c.literal, c.op, ""), c.expected)
            << c.fact << " " << c.op << " " << c.literal;
}

} // namespace
