// Fuzzes the expression language: any text as a condition or a coordinate expression, built
// into a tree, evaluated both ways, inspected and freed.
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "imap/lang/ImapExpr.h"
#include "xpl/Xpl.h"

namespace
{

struct Quiet {
    Quiet()
    {
        xplLibInit(nullptr, "/dev/null");
        xlogSetLevels("*:E");
        ImapExprInit();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Quiet quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)ImapTokenize(text);
    ImapExprNode* tree = ImapCreateExprTree(text);
    static const std::set<std::string> names = { "a", "b", "Tag1", "1", "" };
    static const std::map<std::string, double> variables = { { "x", 12.5 }, { "y", -3 } };
    (void)ImapEvalExprTree(tree, names);
    (void)ImapEvalCondition(tree, names);
    (void)ImapEvalExprValue(tree, variables);
    std::vector<ImapExprVar> vars;
    ImapExprCollectVars(tree, vars);
    (void)ImapExprCheckNames(tree, { "x", "y" });
    (void)imapExprToText(tree);
    ImapFreeExprTree(tree);
    return 0;
}
