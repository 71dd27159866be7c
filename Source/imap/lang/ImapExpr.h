// The expression language of conditions ("EnableCondition", "StartCondition") and coordinate
// expressions ("XExpr", "YExpr"): tokens, reverse polish order, trees and their evaluation.
//
// Trees are built while a configuration loads and evaluated under the engine lock; nothing
// here takes a lock. Text from a .cfg file is hostile: texts longer than kImapExprMaxText and
// trees deeper than kImapExprMaxDepth give no tree, so no walk below recurses without bound.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

constexpr size_t kImapExprMaxText = 4096;
constexpr int kImapExprMaxDepth = 100;

enum ImapTokenKind : int {
    IMAP_TOKEN_OPERATOR = 0,
    IMAP_TOKEN_OPERAND = 1,
    IMAP_TOKEN_OPEN = 2,
    IMAP_TOKEN_CLOSE = 3,
};

struct ImapExprToken {
    std::string text;
    int rank = 0; // the operator's rank; 0 for operands
    int kind = IMAP_TOKEN_OPERAND;
};

struct ImapExprNode {
    std::string text;
    int rank = -1; // -1 for a leaf
    int kind = IMAP_TOKEN_OPERAND;
    ImapExprNode* left = nullptr;
    ImapExprNode* right = nullptr;
};

// One name of a coordinate expression and the constant added to it.
struct ImapExprVar {
    std::string name;
    double offset = 0;
};

// Logs the tree in order at level D.
void ImapPrintExprTree(const ImapExprNode* tree);

// Fills the operator table; called once by imapLibInit (the table is also built on first use).
void ImapExprInit();
// The token list; empty on a lexical error (logged).
std::vector<ImapExprToken> ImapTokenize(const std::string& text);
// Blanks removed, tokenised, in reverse polish order; empty on error.
std::vector<ImapExprToken> ImapGetRPN(const std::string& text);
// The tree of the text, or null when no single tree results. Free with ImapFreeExprTree.
ImapExprNode* ImapCreateExprTree(const std::string& text);
void ImapFreeExprTree(ImapExprNode* tree);

// Logs a node without a left operand that is not "!" (evaluated as false).
void imapExprUnexpectedOperator(const ImapExprNode* node);

// A condition over any collection of names, asked through contains(text): a null tree is true;
// leaves are true when their exact text is a name; both operands of every operator are
// evaluated (the language has no short circuit); operators other than "&&", "||" and "!" are
// false.
template <typename Contains> bool imapEvalNames(const ImapExprNode* tree, const Contains& contains)
{
    if (!tree)
        return true;
    if (tree->rank == -1)
        return contains(tree->text);
    if (tree->left) {
        const bool left = imapEvalNames(tree->left, contains);
        const bool right = imapEvalNames(tree->right, contains);
        if (tree->text == "&&")
            return left && right;
        if (tree->text == "||")
            return left || right;
        return false;
    }
    if (tree->text == "!")
        return !imapEvalNames(tree->right, contains);
    imapExprUnexpectedOperator(tree);
    return false;
}

// A condition over a set of names.
bool ImapEvalExprTree(const ImapExprNode* tree, const std::set<std::string>& names);
// ImapEvalExprTree after logging the tree.
bool ImapEvalCondition(const ImapExprNode* tree, const std::set<std::string>& names);
// The same over the keys of a map (the engine's tag and image maps), without copying them.
template <typename Value>
bool ImapEvalCondition(const ImapExprNode* tree, const std::map<std::string, Value>& names)
{
    ImapPrintExprTree(tree);
    return imapEvalNames(tree, [&names](const std::string& text) { return names.count(text) > 0; });
}
// The arithmetic value; a null tree is 0; a leaf not in the map is read as a number.
double ImapEvalExprValue(const ImapExprNode* tree, const std::map<std::string, double>& variables);
// Appends the names of a coordinate expression with their constant offsets, left to right.
void ImapExprCollectVars(
    const ImapExprNode* tree, std::vector<ImapExprVar>& vars, const ImapExprNode* parent = nullptr);
// Every node is an operator, a name of the set, or a finite number.
bool ImapExprCheckNames(const ImapExprNode* tree, const std::set<std::string>& names);
// The tree in order as one text, nodes separated by blanks (tests and logs).
std::string imapExprToText(const ImapExprNode* tree);
