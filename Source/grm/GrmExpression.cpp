// One expression of a rule: a runtime operand paired with its literal, or a context fact
// decided now.
#include "conf/Conf.h"
#include "grm/GrmConfKey.h"
#include "grm/GrmModel.h"
#include "utl/UtlJson.h"
#include "xpl/Xlog.h"
#include "xpl/XlogRefusals.h"
#include "xpl/Xstr.h"

// Turns one expression object into either a stored comparison or an immediate answer. Names such
// as Fps or Conf become a GrmExpression owned by the rule, whose left operand looks up its value
// at each compare. Other names go to grmEvalContextExpression and leave only a return code. The
// literal on the right must be of the class that the left operand's compare casts to, so both
// sides are chosen together here.
XLOG_MODULE(XLOG_MOD_GRM);

namespace
{

// Only the exact text "true" gives true; "True", "1" and the empty text give false.
std::unique_ptr<GrmOperand> boolLiteral(const std::string& text)
{
    auto literal = std::make_unique<GrmOperandBool>();
    literal->value = text == "true";
    return literal;
}

std::unique_ptr<GrmOperandString> stringLiteral(const std::string& text)
{
    auto literal = std::make_unique<GrmOperandString>();
    literal->value = text;
    return literal;
}

template <typename T> std::unique_ptr<GrmOperand> withPackage(const std::string& package)
{
    auto operand = std::make_unique<T>();
    operand->packageName = package;
    return operand;
}

// The key between the first and the second double quote of the context text.
std::string quotedKey(const std::string& contextJson)
{
    // For example, ["wyr.country"] gives wyr.country. Text without quotes is taken whole, and
    // after a lone opening quote the rest of the text is the key.
    size_t open = contextJson.find('"');
    if (open == std::string::npos)
        return contextJson;
    size_t close = contextJson.find('"', open + 1);
    return contextJson.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
}

template <typename T> std::unique_ptr<GrmOperand> confOperand(const std::string& key)
{
    auto operand = std::make_unique<T>();
    operand->key = key;
    return operand;
}

// The configuration operand the context text names, or null for an unusable key.
std::unique_ptr<GrmOperand> makeConfOperand(const std::string& contextJson)
{
    std::string key;
    // The cases are the ConfPropType values that grmResolveConfKey returns, so they must stay in
    // step with that enum. Each type needs the operand whose getter reads it; 0, for a refused
    // key, falls to the default.
    switch (grmResolveConfKey(quotedKey(contextJson), key)) {
    case 1:
        return confOperand<GrmOperandConfI32>(key);
    case 2:
        return confOperand<GrmOperandConfI64>(key);
    case 3:
        return confOperand<GrmOperandConfMultiString>(key);
    case 4:
        return confOperand<GrmOperandConfBool>(key);
    case 5:
        return confOperand<GrmOperandConfString>(key);
    default:
        return nullptr;
    }
}

// Whether the left operand compares as text (and so may use a LikeRegex literal).
bool comparesAsString(const GrmOperand& left)
{
    // The cast also succeeds for classes derived from GrmOperandString, so runtime text operands
    // count as well as literals.
    return dynamic_cast<const GrmOperandString*>(&left) != nullptr;
}

} // namespace

int grmParseExpression(
    const std::string& package, const QJsonObject& object, GrmRule& rule, bool& runtimeExpressionAdded)
{
    QString contextJson, left, right, operatorName;
    // All four texts are required, even contextJson for operands that make no use of it.
    if (!utlJsonGetString(object, "contextJson", contextJson, UTL_JSON_SITE("grmParseExpression"))
        || !utlJsonGetString(object, "leftOperand", left, UTL_JSON_SITE("grmParseExpression"))
        || !utlJsonGetString(object, "rightOperand", right, UTL_JSON_SITE("grmParseExpression"))
        || !utlJsonGetString(object, "operator", operatorName, UTL_JSON_SITE("grmParseExpression")))
        return -1;
    const std::string leftText = left.toStdString();
    const std::string rightText = right.toStdString();
    const std::string context = contextJson.toStdString();

    auto expression = std::make_unique<GrmExpression>();
    // An unknown name is not refused here: it becomes GRM_OP_UNDEFINED, for which the compare
    // functions return false, so a rule holding such an expression never matches.
    expression->operatorCode = grmOperatorFromString(operatorName.toStdString());
    expression->contextJson = context;
    if (xstrEqualsNoCase(leftText, "AppVersionCode")) {
        expression->leftOperand = withPackage<GrmOperandAppVersionCode>(package);
    } else if (xstrEqualsNoCase(leftText, "CustomKeymappingExists")) {
        expression->leftOperand = withPackage<GrmOperandCustomKeyMappingExists>(package);
        // GrmOperandBool::compare casts its right side to GrmOperandBool, so the text literal made
        // further down would be the wrong class.
        expression->rightOperand = boolLiteral(rightText);
    } else if (xstrEqualsNoCase(leftText, "Fps")) {
        expression->leftOperand = std::make_unique<GrmOperandFps>();
    } else if (xstrEqualsNoCase(leftText, "DeviceProfile")) {
        expression->leftOperand = std::make_unique<GrmOperandDeviceProfile>();
    } else if (xstrEqualsNoCase(leftText, "Gpu")) {
        expression->leftOperand = std::make_unique<GrmOperandGpu>();
    } else if (xstrEqualsNoCase(leftText, "Conf")) {
        // Set before the key is resolved, so the caller sees the flag even when an unusable key
        // makes this return -1.
        runtimeExpressionAdded = true;
        expression->leftOperand = makeConfOperand(context);
        if (!expression->leftOperand) {
            XLOGE_REFUSAL("Undefined expression type in Conf for GRM %s", context.c_str());
            return -1;
        }
        // The context text served only to name the key, which the operand now holds in resolved
        // form.
        expression->contextJson.clear();
        if (dynamic_cast<GrmOperandBool*>(expression->leftOperand.get()))
            expression->rightOperand = boolLiteral(rightText);
    } else {
        // Nothing is added to the rule, so a later change of the fact goes unnoticed. An unknown
        // name evaluates to false and therefore also returns -1.
        return grmEvalContextExpression(leftText, rightText, operatorName.toStdString(), context) ? 0 : -1;
    }
    // Operands without a literal so far take a text one; the integer and list comparisons parse
    // that text themselves each time.
    if (!expression->rightOperand) {
        auto literal = stringLiteral(rightText);
        // Compiling now makes a bad pattern fail the expression at load time and spares compiling
        // it at each compare. Other operand types have no use for a pattern, as their comparisons
        // answer false to LikeRegex.
        if (expression->operatorCode == GRM_OP_LIKE_REGEX && comparesAsString(*expression->leftOperand)) {
            literal->pattern = grmCompilePattern(rightText);
            if (!literal->pattern)
                return -1;
        }
        expression->rightOperand = std::move(literal);
    }
    runtimeExpressionAdded = true;
    rule.expressions.push_back(std::move(expression));
    return 0;
}
