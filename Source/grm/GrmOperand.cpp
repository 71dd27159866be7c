// Rule operands: the comparison rules of each value type and where runtime operands take
// their current values.
#include <QVersionNumber>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "appc/Appc.h"
#include "conf/Conf.h"
#include "gr/Gr.h"
#include "grm/GrmModel.h"
#include "grm/GrmOperand.h"
#include "utl/Utl.h"
#include "xpl/Xlog.h"
#include "xpl/Xstr.h"

// Defines how each value type compares with a literal and where runtime operands get their values.
// A compare method reads its own current value through getValue, takes the literal from the other
// operand and calls the grmCompare function for its type. Context facts call the same functions
// directly, so both kinds of expression follow the same rules. An operator that a type does not
// support gives false, whatever the values.
XLOG_MODULE(XLOG_MOD_GRM);

bool grmParseInteger(const std::string& text, bool wide, int64_t& out)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtoll sets errno on overflow but never clears it, so an old ERANGE would make a good
    // number fail.
    errno = 0;
    long long number = std::strtoll(begin, &end, 10);
    // An unmoved end means no digits were found, as in "" or "abc". Leading blanks are skipped and
    // reading stops at the first other character, so "42abc" gives 42.
    if (end == begin || errno == ERANGE)
        return false;
    // Without wide, 2147483648 is refused though it fits the 64-bit result. On any failure out
    // keeps its old value.
    if (!wide && (number < INT32_MIN || number > INT32_MAX))
        return false;
    out = number;
    return true;
}

namespace
{

// Split at every "," without trimming; the empty text gives no piece.
std::list<std::string> splitRaw(const std::string& text)
{
    // Empty pieces are kept: "a,,b" gives "a", "" and "b", and "a," gives "a" and "".
    std::list<std::string> pieces;
    if (text.empty())
        return pieces;
    size_t start = 0;
    for (;;) {
        size_t comma = text.find(',', start);
        pieces.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            return pieces;
        start = comma + 1;
    }
}

bool contains(const std::list<std::string>& list, const std::string& value)
{
    for (const std::string& item : list) {
        if (item == value)
            return true;
    }
    return false;
}

bool intInPieces(const std::string& decimal, const std::string& literal)
{
    for (const std::string& piece : splitRaw(literal)) {
        // Pieces are compared as text after trimming: for the value 8, "4, 8" matches but "08"
        // does not.
        if (xstrEqualsNoCase(xstrTrim(piece), decimal))
            return true;
    }
    return false;
}

} // namespace

bool grmCompareBool(bool value, bool literal, int operatorCode)
{
    if (operatorCode == GRM_OP_EQUAL)
        return value == literal;
    if (operatorCode == GRM_OP_NOT_EQUAL)
        return value != literal;
    return false;
}

bool grmCompareInt(int64_t value, const std::string& literal, int operatorCode, bool wide)
{
    std::string decimal = std::to_string(value);
    // The list operators must come before the parse, which would read only the 4 of "4,8". With an
    // empty literal In is false and NotIn is true.
    if (operatorCode == GRM_OP_IN)
        return !literal.empty() && intInPieces(decimal, literal);
    if (operatorCode == GRM_OP_NOT_IN)
        return literal.empty() || !intInPieces(decimal, literal);
    int64_t number = 0;
    // A literal that is not a number in range makes every remaining operator false, NotEqual
    // included.
    if (!grmParseInteger(literal, wide, number))
        return false;
    switch (operatorCode) {
    case GRM_OP_LESS_THAN:
        return value < number;
    case GRM_OP_GREATER_THAN:
        return value > number;
    case GRM_OP_EQUAL:
        return value == number;
    case GRM_OP_NOT_EQUAL:
        return value != number;
    case GRM_OP_LESS_THAN_EQUAL:
        return value <= number;
    case GRM_OP_GREATER_THAN_EQUAL:
        return value >= number;
    default:
        return false;
    }
}

std::shared_ptr<const GrmPattern> grmCompilePattern(const std::string& literal)
{
    return GrmPattern::compile(literal);
}

static bool stringInPieces(const std::string& value, const std::string& literal)
{
    // Both sides are lowered, so In and NotIn ignore case like the other text operators.
    std::string lowered = xstrToLower(value);
    for (const std::string& piece : xstrSplit(xstrToLower(literal), ",")) {
        if (piece == lowered)
            return true;
    }
    return false;
}

bool grmCompareString(
    const std::string& value, const std::string& literal, int operatorCode, const GrmPattern* pattern)
{
    switch (operatorCode) {
    case GRM_OP_EQUAL:
        return xstrEqualsNoCase(value, literal);
    case GRM_OP_NOT_EQUAL:
        return !xstrEqualsNoCase(value, literal);
    case GRM_OP_STARTS_WITH:
        return xstrStartsWithNoCase(value, literal);
    case GRM_OP_CONTAINS:
        return xstrContainsNoCase(value, literal);
    case GRM_OP_DOES_NOT_CONTAIN:
        return !xstrContainsNoCase(value, literal);
    case GRM_OP_LIKE_REGEX:
        // The pattern matters for this operator alone; a runtime expression brings one compiled at
        // load time.
        return grmMatchPattern(value, literal, pattern);
    case GRM_OP_IN:
        return stringInPieces(value, literal);
    case GRM_OP_NOT_IN:
        return !stringInPieces(value, literal);
    default:
        return false;
    }
}

bool grmCompareMultiString(const std::list<std::string>& values, const std::string& literal, int operatorCode)
{
    // Pieces are neither trimmed nor lowered, so " arm" or "ARM" does not match the value "arm".
    std::list<std::string> pieces = splitRaw(literal);
    // True for an empty items list, so an empty literal makes Contains true and DoesNotContain
    // false.
    auto allIn = [](const std::list<std::string>& items, const std::list<std::string>& in) {
        for (const std::string& item : items) {
            if (!contains(in, item))
                return false;
        }
        return true;
    };
    switch (operatorCode) {
    case GRM_OP_EQUAL:
        // Order does not matter: the values x86 and arm equal the literal "arm,x86".
        return values.size() == pieces.size() && allIn(values, pieces);
    case GRM_OP_NOT_EQUAL:
        return !(values.size() == pieces.size() && allIn(values, pieces));
    case GRM_OP_CONTAINS:
        return allIn(pieces, values);
    case GRM_OP_DOES_NOT_CONTAIN:
        // One missing piece is enough: with the single value "a", the literal "a,b" counts as not
        // contained.
        return !allIn(pieces, values);
    default:
        return false;
    }
}

bool grmCompareVersion(const std::string& value, const std::string& literal, int operatorCode)
{
    // Works on the text, not on version parts: "5.3.100" starts with "5.3.1".
    if (operatorCode == GRM_OP_STARTS_WITH)
        return xstrStartsWithNoCase(value, literal);
    // Relies on the six ordering operators having the adjacent codes 0 to 5. Because the others
    // leave here, the default of the switch below can only be GreaterThanEqual.
    if (operatorCode < GRM_OP_LESS_THAN || operatorCode > GRM_OP_GREATER_THAN_EQUAL)
        return false;
    // Parts compare as numbers, so 5.3.100 is above 5.3.99, where a text comparison would put it
    // below.
    int order = QVersionNumber::compare(QVersionNumber::fromString(QString::fromStdString(value)),
        QVersionNumber::fromString(QString::fromStdString(literal)));
    switch (operatorCode) {
    case GRM_OP_LESS_THAN:
        return order < 0;
    case GRM_OP_GREATER_THAN:
        return order > 0;
    case GRM_OP_EQUAL:
        return order == 0;
    case GRM_OP_NOT_EQUAL:
        return order != 0;
    case GRM_OP_LESS_THAN_EQUAL:
        return order <= 0;
    default:
        return order >= 0;
    }
}

// ---- Typed bases: the right operand is the literal paired with the left one at load time.

bool GrmOperandBool::compare(const GrmOperand& other, const std::string&, int operatorCode) const
{
    // The cast is unchecked: grmParseExpression must have paired this operand with a bool literal.
    return grmCompareBool(getValue(), static_cast<const GrmOperandBool&>(other).getValue(), operatorCode);
}

bool GrmOperandInt::compare(const GrmOperand& other, const std::string&, int operatorCode) const
{
    // The literal stays text until now, because In and NotIn need the whole list; isWide decides
    // whether numbers beyond 32 bits are accepted.
    return grmCompareInt(
        getValue(), static_cast<const GrmOperandString&>(other).getValue(), operatorCode, isWide());
}

bool GrmOperandString::compare(const GrmOperand& other, const std::string&, int operatorCode) const
{
    const auto& literal = static_cast<const GrmOperandString&>(other);
    return grmCompareString(getValue(), literal.getValue(), operatorCode, literal.pattern.get());
}

bool GrmOperandMultiString::compare(const GrmOperand& other, const std::string&, int operatorCode) const
{
    return grmCompareMultiString(
        getValue(), static_cast<const GrmOperandString&>(other).getValue(), operatorCode);
}

// ---- Runtime values ------------------------------------------------------------------------

int64_t GrmOperandAppVersionCode::getValue() const
{
    AppcAppInfo app;
    AppcInstance* cache = appcGetInstance();
    // With no cache, or when the package is not found there, the version is -1, so "LessThan 100"
    // holds for it.
    if (!cache || cache->getApp(packageName, app) != 0)
        return -1;
    return app.versionCode;
}

bool GrmOperandCustomKeyMappingExists::getValue() const
{
    std::error_code error;
    // The data folder's path is joined without a separator, so it has to end in one.
    std::filesystem::path file = std::filesystem::u8path(
        utlGetDataDir() + "Engine/UserData/InputMapper/UserFiles/" + packageName + ".cfg");
    // A file that cannot be tested counts as absent.
    return std::filesystem::exists(file, error);
}

int64_t GrmOperandFps::getValue() const
{
    return confGetInstanceI32("max_fps");
}

std::string GrmOperandDeviceProfile::getValue() const
{
    return confGetInstanceString("device_profile_code");
}

std::string GrmOperandGpu::getValue() const
{
    GrApi* api = grGetApi();
    // The interface, its function and the name may each be null. The result is then the empty
    // text, since a std::string must not be built from a null pointer.
    const char* name = api && api->rendererName ? api->rendererName() : nullptr;
    return name ? name : "";
}

int64_t GrmOperandConfI32::getValue() const
{
    // The key was resolved when the rule was parsed and this class chosen by its type, so the
    // getter fits the property. The same holds for the other configuration operands below.
    return confGetI32(key);
}

int64_t GrmOperandConfI64::getValue() const
{
    return confGetI64(key);
}

std::string GrmOperandConfString::getValue() const
{
    return confGetString(key);
}

bool GrmOperandConfBool::getValue() const
{
    return confGetBool(key);
}

std::list<std::string> GrmOperandConfMultiString::getValue() const
{
    return confGetList(key);
}
