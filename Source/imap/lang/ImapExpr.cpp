// Expressions: tokeniser, shunting-yard, tree building and the two evaluators.
#include "imap/lang/ImapExpr.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "xpl/Xlog.h"

// Turns text such as "X+10" or "a&&!b" into a binary tree and walks that tree to answer questions
// about it. ImapCreateExprTree drives the build: ImapGetRPN strips blanks, has ImapTokenize cut
// the text and reorders the tokens by rank, and the tree is then joined on a stack of owned
// subtrees. The evaluating, collecting, checking and printing walks recurse over the finished tree
// without changing it. The caller owns the returned tree and gives it back through
// ImapFreeExprTree.
XLOG_MODULE(XLOG_MOD_IMAP);

namespace
{

// Each of these characters ends an operand, so a name cannot contain one. A character added here
// needs a rank too, because the default case of ImapTokenize passes it to rankOf as it stands.
constexpr char kDelimiters[] = "&!|()+-*/^";

// A lower rank binds tighter. "-" comes before "+", so "a+b-c" groups as a+(b-c) and "a-b+c" as
// (a-b)+c; "/" and "*" relate the same way. "(" alone has rank 0, which ImapGetRPN uses to find
// where a bracket began.
const std::unordered_map<std::string, int>& operatorRanks()
{
    static const std::unordered_map<std::string, int> ranks = {
        { "(", 0 },
        { ")", 1 },
        { "^", 2 },
        { "/", 3 },
        { "*", 4 },
        { "-", 5 },
        { "+", 6 },
        { "!", 7 },
        { "&&", 8 },
        { "||", 9 },
    };
    return ranks;
}

int rankOf(const std::string& op)
{
    // at() throws for a text outside the table; a lone "&" or "|" is not a key.
    return operatorRanks().at(op);
}

void appendOperand(std::vector<ImapExprToken>& tokens, const std::string& text)
{
    // No text stands before an operator that follows ")", as in "(a)&&b"; an empty operand there
    // would upset the operand count when the tree is built.
    if (!text.empty())
        tokens.push_back({ text, 0, IMAP_TOKEN_OPERAND });
}

void appendOperator(std::vector<ImapExprToken>& tokens, const std::string& op, int kind = IMAP_TOKEN_OPERATOR)
{
    tokens.push_back({ op, rankOf(op), kind });
}

// strtod over the whole leading number: true when at least one character converts without a
// range error.
bool readNumber(const std::string& text, double* value)
{
    if (text.empty())
        return false;
    // strtod does not clear errno on success, so an old ERANGE would make a good number fail.
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // Trailing characters are accepted: "10px" reads as 10, while "px" converts nothing and
    // "1e999" is out of range. On failure *value stays untouched.
    if (end == text.c_str() || errno == ERANGE)
        return false;
    *value = v;
    return true;
}

// Lets a unique_ptr own a whole subtree, so an early return in ImapCreateExprTree frees everything
// built so far.
struct NodeDeleter {
    void operator()(ImapExprNode* node) const { ImapFreeExprTree(node); }
};
using NodePtr = std::unique_ptr<ImapExprNode, NodeDeleter>;

// A subtree on the building stack with its depth.
struct Built {
    NodePtr node;
    int depth = 1;
};

} // namespace

void ImapExprInit()
{
    (void)operatorRanks();
}

std::vector<ImapExprToken> ImapTokenize(const std::string& text)
{
    std::vector<ImapExprToken> tokens;
    size_t start = 0;
    for (;;) {
        const size_t p = text.find_first_of(kDelimiters, start);
        if (p == std::string::npos) {
            // The operand is empty here just for an empty text, since a text ending in an operator
            // returns at the bottom of the loop. The result is then one empty operand, not an
            // empty list.
            tokens.push_back({ text.substr(start), 0, IMAP_TOKEN_OPERAND });
            return tokens;
        }
        const std::string before = text.substr(start, p - start);
        size_t next = p + 1;
        switch (text[p]) {
        case '!':
            // "!" takes its operand on the right, so "a!b" is refused; "a&&!b" passes because "&&"
            // has already consumed the "a".
            if (!before.empty()) {
                XLOGE("Unexpected operand for '!' -> %s \n", before.c_str());
                return {};
            }
            appendOperator(tokens, "!");
            break;
        case '&':
        case '|': {
            const char c = text[p];
            appendOperand(tokens, before);
            const char following = p + 1 < text.size() ? text[p + 1] : '\0';
            if (following != c) {
                if (c == '&')
                    XLOGE("Expected token &, got %c\n", following);
                else
                    XLOGE("Expected token |, got %c\n", following);
                return {};
            }
            appendOperator(tokens, c == '&' ? "&&" : "||");
            next = p + 2;
            break;
        }
        case '(':
            // The text before an opening parenthesis is dropped: "abc(d)" reads as "(d)".
            appendOperator(tokens, "(", IMAP_TOKEN_OPEN);
            break;
        case ')':
            appendOperand(tokens, before);
            appendOperator(tokens, ")", IMAP_TOKEN_CLOSE);
            break;
        default:
            appendOperand(tokens, before);
            appendOperator(tokens, std::string(1, text[p]));
            break;
        }
        start = next;
        if (start >= text.size())
            return tokens;
    }
}

std::vector<ImapExprToken> ImapGetRPN(const std::string& text)
{
    std::string compact;
    compact.reserve(text.size());
    for (char c : text) {
        // Blanks inside a name go too: "Left Shift" is looked up as "LeftShift". Other white space
        // stays, and the length limit counts what remains.
        if (c != ' ')
            compact += c;
    }
    if (compact.size() > kImapExprMaxText) {
        XLOGE(
            "Expression of %zu characters is longer than %zu: Returning\n", compact.size(), kImapExprMaxText);
        return {};
    }
    const std::vector<ImapExprToken> tokens = ImapTokenize(compact);
    if (tokens.empty()) {
        XLOGE("Could not tokenize the string: Returning\n");
        return {};
    }
    std::vector<ImapExprToken> output;
    std::vector<ImapExprToken> stack;
    for (const ImapExprToken& token : tokens) {
        switch (token.kind) {
        case IMAP_TOKEN_OPERAND:
            output.push_back(token);
            break;
        case IMAP_TOKEN_OPEN:
            stack.push_back(token);
            break;
        case IMAP_TOKEN_CLOSE:
            while (!stack.empty() && stack.back().rank != 0) {
                output.push_back(stack.back());
                stack.pop_back();
            }
            if (stack.empty()) {
                XLOGE("Unmatched ')' in expression %s\n", compact.c_str());
                return {};
            }
            stack.pop_back();
            break;
        default:
            // Waiting operators of equal or lower rank leave first, which groups equal ones from
            // the left: "10-4-3" becomes 10 4 - 3 - and gives 3, not 9. A "(" is of another kind
            // and halts the loop despite its rank 0.
            while (!stack.empty() && stack.back().kind == IMAP_TOKEN_OPERATOR
                && stack.back().rank <= token.rank) {
                output.push_back(stack.back());
                stack.pop_back();
            }
            stack.push_back(token);
            break;
        }
    }
    // An unclosed "(" comes out here as well; ImapCreateExprTree skips bracket tokens, so "(a&&b"
    // builds the same tree as "a&&b".
    while (!stack.empty()) {
        XLOGD("stack top %s", stack.back().text.c_str());
        output.push_back(stack.back());
        stack.pop_back();
    }
    return output;
}

ImapExprNode* ImapCreateExprTree(const std::string& text)
{
    const std::vector<ImapExprToken> rpn = ImapGetRPN(text);
    XLOGD("Reverse polish notation for string %s\n", text.c_str());
    for (const ImapExprToken& token : rpn)
        XLOGD("%s\t", token.text.c_str());
    XLOGD("\n");
    std::vector<Built> stack;
    for (const ImapExprToken& token : rpn) {
        if (token.kind == IMAP_TOKEN_OPERAND) {
            stack.push_back(
                { NodePtr(new ImapExprNode { token.text, -1, token.kind, nullptr, nullptr }), 1 });
            continue;
        }
        if (token.kind == IMAP_TOKEN_OPEN || token.kind == IMAP_TOKEN_CLOSE)
            continue;
        if (stack.empty())
            return nullptr;
        Built built { NodePtr(new ImapExprNode { token.text, token.rank, token.kind, nullptr, nullptr }), 1 };
        // The operand pushed last is the right one; release() passes its ownership to the new
        // node.
        built.depth = stack.back().depth + 1;
        built.node->right = stack.back().node.release();
        stack.pop_back();
        if (token.text != "!") {
            // A leading sign has no left operand, so "-5" is built as 0-5.
            if (stack.empty()) {
                built.node->left = new ImapExprNode { "0", -1, IMAP_TOKEN_OPERAND, nullptr, nullptr };
            } else {
                built.depth = std::max(built.depth, stack.back().depth + 1);
                built.node->left = stack.back().node.release();
                stack.pop_back();
            }
        }
        // Checked at every join, so even a refused tree stays shallow enough to be freed by
        // recursion. A leaf counts 1: a chain of 100 operands joined by "+" has depth 100 and
        // passes, 101 operands are refused.
        if (built.depth > kImapExprMaxDepth) {
            XLOGE("Expression %s is nested deeper than %d\n", text.c_str(), kImapExprMaxDepth);
            return nullptr;
        }
        stack.push_back(std::move(built));
    }
    XLOGD("\n");
    if (stack.empty()) {
        XLOGD("unexpected stack state empty... returning null\n");
        return nullptr;
    }
    // Operands without an operator between them end up here, as in "(a)b".
    if (stack.size() > 1) {
        XLOGE("%s: Elements still left in the stack!\n", "ImapCreateExprTree");
        return nullptr;
    }
    return stack.back().node.release();
}

void ImapFreeExprTree(ImapExprNode* tree)
{
    if (!tree)
        return;
    ImapFreeExprTree(tree->left);
    ImapFreeExprTree(tree->right);
    delete tree;
}

// Called from imapEvalNames. ImapCreateExprTree fills a missing left operand with "0", so a tree
// it built does not lead here.
void imapExprUnexpectedOperator(const ImapExprNode* node)
{
    XLOGE("unexpected operator %s\n", node->text.c_str());
}

bool ImapEvalExprTree(const ImapExprNode* tree, const std::set<std::string>& names)
{
    return imapEvalNames(tree, [&names](const std::string& text) { return names.count(text) > 0; });
}

bool ImapEvalCondition(const ImapExprNode* tree, const std::set<std::string>& names)
{
    ImapPrintExprTree(tree);
    return ImapEvalExprTree(tree, names);
}

double ImapEvalExprValue(const ImapExprNode* tree, const std::map<std::string, double>& variables)
{
    if (!tree)
        return 0;
    // A variable wins over a number of the same spelling, and a leaf that is neither counts as 0.
    if (tree->rank == -1) {
        const auto it = variables.find(tree->text);
        if (it != variables.end())
            return it->second;
        double value = 0;
        return readNumber(tree->text, &value) ? value : 0;
    }
    const double left = ImapEvalExprValue(tree->left, variables);
    const double right = ImapEvalExprValue(tree->right, variables);
    if (tree->text == "+")
        return left + right;
    if (tree->text == "-")
        return left - right;
    if (tree->text == "*")
        return left * right;
    if (tree->text == "/")
        return left / right;
    return std::pow(left, right);
}

// Relies on the order of the walk: names are appended as they are met, and a number directly under
// "+" or "-" sets the offset of the name appended last. "X-10" gives X with -10. In "10+X" the 10
// is dropped if vars was empty, and in "X+2*3" the numbers sit under "*" and leave the offset at
// 0.
void ImapExprCollectVars(const ImapExprNode* tree, std::vector<ImapExprVar>& vars, const ImapExprNode* parent)
{
    if (!tree)
        return;
    if (tree->rank != -1) {
        ImapExprCollectVars(tree->left, vars, tree);
        ImapExprCollectVars(tree->right, vars, tree);
        return;
    }
    double value = 0;
    if (!readNumber(tree->text, &value)) {
        vars.push_back({ tree->text, 0.0 });
        return;
    }
    // An infinite or undefined offset would put the control nowhere on the screen.
    if (vars.empty() || !parent || !std::isfinite(value))
        return;
    if (parent->text == "+")
        vars.back().offset = value;
    else if (parent->text == "-")
        vars.back().offset = -value;
}

bool ImapExprCheckNames(const ImapExprNode* tree, const std::set<std::string>& names)
{
    // Null has to pass because the recursion runs into the empty children of each leaf; a caller
    // must test for a missing tree itself.
    if (!tree)
        return true;
    double value = 0;
    // "inf" and "nan" read as numbers but have no place where a coordinate results.
    const bool known = operatorRanks().count(tree->text) > 0 || names.count(tree->text) > 0
        || (readNumber(tree->text, &value) && std::isfinite(value));
    return known && ImapExprCheckNames(tree->left, names) && ImapExprCheckNames(tree->right, names);
}

void ImapPrintExprTree(const ImapExprNode* tree)
{
    if (!tree)
        return;
    ImapPrintExprTree(tree->left);
    XLOGD("%s \t", tree->text.c_str());
    ImapPrintExprTree(tree->right);
}

// Brackets are not restored: "(a+b)*c" comes out as "a + b * c", which would parse to a different
// tree.
std::string imapExprToText(const ImapExprNode* tree)
{
    if (!tree)
        return {};
    std::string out;
    const std::string left = imapExprToText(tree->left);
    const std::string right = imapExprToText(tree->right);
    if (!left.empty())
        out += left + " ";
    out += tree->text;
    if (!right.empty())
        out += " " + right;
    return out;
}
