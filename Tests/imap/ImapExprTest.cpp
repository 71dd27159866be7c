// The expression language: postfix order, trees, conditions, values and collected names.
#include <gtest/gtest.h>

#include <cmath>

#include "common/LogCapture.h"
#include "imap/lang/ImapExpr.h"

namespace
{

// Checks the expression language by running short texts through it and comparing what comes out:
// postfix tokens joined by spaces, trees written back in order, truth over a set of names, numeric
// values, collected names and log records. The table tests build a Tree from each text and hand
// its root to the function being tested. The root is null when a text cannot be tokenized or
// reduced to one node, so null is tried as input too.
std::string rpnText(const std::string& text)
{
    std::string out;
    for (const ImapExprToken& token : ImapGetRPN(text))
        out += (out.empty() ? "" : " ") + token.text;
    return out;
}

struct Tree {
    explicit Tree(const std::string& text)
        : root(ImapCreateExprTree(text))
    {
    }
    ~Tree() { ImapFreeExprTree(root); }
    ImapExprNode* root;
};

} // namespace

// A missing left operand becomes 0. "x * -5" is x * 5 - in postfix, so * finds only x and gives 0
// * x, and - then takes 5 from that. A "!" with nothing before it in postfix gives no tree, as in
// "!!a". Minus binds tighter than plus, hence "a b c - +", and ^ groups from the left.
TEST(ImapExpr, WorkedExamples)
{
    struct Case {
        const char* text;
        const char* rpn;
        const char* tree; // in order; "" for no tree
    };
    // clang-format off
    const Case cases[] = {
        { "Tag1 && !Tag2", "Tag1 Tag2 ! &&", "Tag1 && ! Tag2" },
        { "A || B && C", "A B C && ||", "A || B && C" },
        { "(A || B) && C", "A B || C &&", "A || B && C" },
        { "x*2+10", "x 2 * 10 +", "x * 2 + 10" },
        { "a - b + c", "a b - c +", "a - b + c" },
        { "a + b - c", "a b c - +", "a + b - c" },
        { "2^3^2", "2 3 ^ 2 ^", "2 ^ 3 ^ 2" },
        { "-5 + x", "5 - x +", "0 - 5 + x" },
        { "x * -5", "x * 5 -", "0 * x - 5" },
        { "a +", "a +", "0 + a" },
        { "!!a", "! a !", "" },
        { "a && !!b", "a ! b ! &&", "! a && ! b" },
        { "(a", "a (", "a" },
        { "abc(def)", "def", "def" },
        { "a&b", "", "" },
        { "a|b", "", "" },
        { "a!b", "", "" },
        { "a)", "", "" },
        { "", "", "" },
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(rpnText(c.text), c.rpn) << c.text;
        Tree tree(c.text);
        // The in-order text has no parentheses, so both groupings of A, B and C read alike here
        // and only the postfix check tells them apart. An empty result also covers two outcomes:
        // no tree, and the single empty operand that "" parses to.
        EXPECT_EQ(imapExprToText(tree.root), c.tree) << c.text;
    }
}

TEST(ImapExpr, ConditionsOverNameSets)
{
    // Digits are looked up as names, so "1" holds and "2" does not. The name ending in a tab shows
    // that spaces are dropped from an operand while tabs stay: "na me\t" finds it.
    const std::set<std::string> set = { "Tag1", "B", "C", "1", "name\t" };
    struct Case {
        const char* text;
        bool value;
    };
    const Case cases[] = {
        { "Tag1 && !Tag2", true },
        { "Tag1 && !B", false },
        { "A || B && C", true },
        { "(A || B) && C", true },
        { "A || B && Q", false },
        { "A + B", false },
        { "1", true },
        { "2", false },
        { "na me\t", true },
        { "tag1", false },
        { "! Tag1", false },
    };
    for (const Case& c : cases) {
        Tree tree(c.text);
        EXPECT_EQ(ImapEvalExprTree(tree.root, set), c.value) << c.text;
    }
    // A null tree counts as true even over an empty set, so the result alone does not show whether
    // there was a tree.
    EXPECT_TRUE(ImapEvalExprTree(nullptr, {}));
    // A one-operand node other than "!" (no text parses to one) is false, and logged.
    zqtest::LogCapture log;
    ImapExprNode leaf { "Tag1", -1, IMAP_TOKEN_OPERAND, nullptr, nullptr };
    // Tag1 is in the set, so the false result comes from the operator and not from a missing name.
    ImapExprNode odd { "+", 6, IMAP_TOKEN_OPERATOR, nullptr, &leaf };
    EXPECT_FALSE(ImapEvalExprTree(&odd, set));
    EXPECT_TRUE(log.has(0, "unexpected operator +"));
    // The engine's maps of tags and images serve as name sets without being copied.
    Tree both("Tag1 && B");
    EXPECT_TRUE(ImapEvalCondition(both.root, std::map<std::string, int> { { "Tag1", 0 }, { "B", 1 } }));
    EXPECT_FALSE(ImapEvalCondition(both.root, std::map<std::string, int> { { "Tag1", 0 } }));
    // An empty text is one empty operand: true only when the empty name is in the set.
    Tree empty("  ");
    ASSERT_NE(empty.root, nullptr);
    EXPECT_FALSE(ImapEvalExprTree(empty.root, set));
    EXPECT_TRUE(ImapEvalExprTree(empty.root, { "" }));
}

// The values follow the grouping of the trees: "2^3^2" is 8^2 = 64, not 2^9 = 512, and "x * -5" is
// 0 * 3 - 5 = -5, not -15. An operand that starts with a number takes that number, and an unknown
// name counts as 0.
TEST(ImapExpr, ArithmeticValues)
{
    const std::map<std::string, double> vars = { { "x", 3 }, { "a", 10 }, { "b", 4 }, { "c", 1 } };
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        { "x*2+10", 16 },
        { "a - b + c", 7 },
        { "a + b - c", 13 },
        { "2^3^2", 64 },
        { "-5 + x", -2 },
        { "x * -5", -5 },
        { "a +", 10 },
        { "5abc", 5 },
        { "nosuch", 0 },
        { "(x + 1) * 2", 8 },
    };
    for (const Case& c : cases) {
        Tree tree(c.text);
        EXPECT_DOUBLE_EQ(ImapEvalExprValue(tree.root, vars), c.value) << c.text;
    }
    Tree divByZero("10/0");
    EXPECT_TRUE(std::isinf(ImapEvalExprValue(divByZero.root, {})));
    // NaN compares unequal even to itself, so this result needs isnan and cannot sit in the table.
    Tree zeroByZero("0/0");
    EXPECT_TRUE(std::isnan(ImapEvalExprValue(zeroByZero.root, {})));
    EXPECT_EQ(ImapEvalExprValue(nullptr, vars), 0);
}

// A number added or subtracted on the right becomes the offset of the name collected last: "Img1 +
// Img2 + 3" leaves Img1 at 0 and gives Img2 the 3. A number on the left, a factor or a value that
// is not finite leaves the offset at 0.
TEST(ImapExpr, CollectedNamesAndOffsets)
{
    struct Case {
        const char* text;
        std::vector<std::pair<std::string, double>> vars;
    };
    // clang-format off
    const Case cases[] = {
        { "Img1 + 5", { { "Img1", 5 } } },
        { "Img1 - 5", { { "Img1", -5 } } },
        { "5 + Img1", { { "Img1", 0 } } },
        { "Img1 + Img2 + 3", { { "Img1", 0 }, { "Img2", 3 } } },
        { "Img1 * 2", { { "Img1", 0 } } },
        { "Img1 + inf", { { "Img1", 0 } } },
        { "Img1 - nan", { { "Img1", 0 } } },
        { "", { { "", 0 } } },
    };
    // clang-format on
    for (const Case& c : cases) {
        Tree tree(c.text);
        std::vector<ImapExprVar> vars;
        ImapExprCollectVars(tree.root, vars);
        ASSERT_EQ(vars.size(), c.vars.size()) << c.text;
        for (size_t i = 0; i < vars.size(); ++i) {
            EXPECT_EQ(vars[i].name, c.vars[i].first) << c.text;
            EXPECT_DOUBLE_EQ(vars[i].offset, c.vars[i].second) << c.text;
        }
    }
    std::vector<ImapExprVar> none;
    ImapExprCollectVars(nullptr, none);
    EXPECT_TRUE(none.empty());
}

TEST(ImapExpr, NameChecks)
{
    struct Case {
        const char* text;
        bool ok;
    };
    // Numbers must have a place where a coordinate results: "inf" and "nan" read as numbers.
    // clang-format off
    const Case cases[] = { { "x * 2 + y", true }, { "x * z", false }, { "2.5e1 - -x", true }, { "5abc", true },
        { "inf", false }, { "x + nan", false }, { "1e999", false }, { "X", false } };
    for (const Case& c : cases) {
        Tree tree(c.text);
        // A null tree passes ImapExprCheckNames, so without this check a text that failed to parse
        // would look like one with good names.
        ASSERT_NE(tree.root, nullptr) << c.text;
        EXPECT_EQ(ImapExprCheckNames(tree.root, { "x", "y" }), c.ok) << c.text;
    }
    // clang-format on
    EXPECT_TRUE(ImapExprCheckNames(nullptr, {}));
}

TEST(ImapExpr, TreesAreLoggedAsTheyAreBuilt)
{
    zqtest::LogCapture log;
    Tree tree("a + b * 2");
    EXPECT_TRUE(log.has(3, "Reverse polish notation for string a + b * 2"));
    EXPECT_TRUE(log.has(3, "stack top *"));
    EXPECT_TRUE(log.has(3, "stack top +"));
    log.clear();
    ImapPrintExprTree(tree.root);
    std::string printed;
    for (const auto& record : log.records())
        printed += record.text;
    EXPECT_EQ(printed, "a \t+ \tb \t* \t2 \t");
    log.clear();
    // Two operands with no operator between them leave two nodes on the stack, where a tree needs
    // exactly one.
    Tree two("(a)(b)");
    EXPECT_EQ(two.root, nullptr);
    EXPECT_TRUE(log.has(0, "ImapCreateExprTree: Elements still left in the stack!"));
    Tree none("()");
    EXPECT_EQ(none.root, nullptr);
    EXPECT_TRUE(log.has(3, "unexpected stack state empty... returning null"));
}

TEST(ImapExpr, LexicalErrorsAreLogged)
{
    zqtest::LogCapture log;
    Tree a("a&b");
    Tree b("a|b");
    Tree c("a!b");
    EXPECT_EQ(a.root, nullptr);
    EXPECT_TRUE(log.has(0, "Expected token &, got b"));
    EXPECT_TRUE(log.has(0, "Expected token |, got b"));
    EXPECT_TRUE(log.has(0, "Unexpected operand for '!' -> a"));
    EXPECT_TRUE(log.has(0, "Could not tokenize the string: Returning"));
    log.clear();
    Tree end("a&");
    EXPECT_EQ(end.root, nullptr);
    EXPECT_TRUE(log.has(0, "Expected token &, got "));
}

// Hostile texts from a configuration file give no tree instead of an unbounded walk.
TEST(ImapExpr, LongAndDeepTextsGiveNoTree)
{
    std::string chain = "a";
    // 200 plus signs chain 201 operands into a tree about as deep. Its 401 characters are not why
    // it is refused, as the 601 characters of the nested text below still give a tree.
    for (int i = 0; i < 200; ++i)
        chain += "+a";
    Tree deep(chain);
    EXPECT_EQ(deep.root, nullptr);
    std::string nested(300, '(');
    nested += "a";
    nested += std::string(300, ')');
    Tree parens(nested);
    ASSERT_NE(parens.root, nullptr); // parentheses add no depth
    EXPECT_EQ(imapExprToText(parens.root), "a");
    // A single long operand has no depth, so this one is refused for its length.
    Tree tooLong(std::string(kImapExprMaxText + 1, 'a'));
    EXPECT_EQ(tooLong.root, nullptr);
    std::string shallow = "a";
    for (int i = 0; i < 50; ++i)
        shallow += "+a";
    Tree fine(shallow);
    EXPECT_NE(fine.root, nullptr);
}
