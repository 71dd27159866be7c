// Field-by-field reading of Qt JSON objects with the shared validation messages.
#include "utl/UtlJson.h"

#include <cmath>
#include <limits>

#include "xpl/Xlog.h"
#include "xpl/XlogRefusals.h"

namespace
{

// An integral double clamped to 32 bits; NaN gives the lowest value.
int32_t clampToI32(double integral)
{
    // Written as a negated comparison because every comparison with NaN is false, so NaN leaves
    // here too; casting NaN or an out-of-range double to an integer is undefined behaviour.
    if (!(integral > std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    // NaN is already gone, so only the upper end is left: 3e9 becomes 2147483647.
    if (!(integral < std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(integral);
}

} // namespace

const char* utlJsonTypeName(QJsonValue::Type type)
{
    switch (type) {
    case QJsonValue::Bool:
        return "Bool";
    case QJsonValue::Double:
        return "Double";
    case QJsonValue::String:
        return "String";
    case QJsonValue::Array:
        return "Array";
    case QJsonValue::Object:
        return "Object";
    // Null and Undefined both end here.
    default:
        return "Null";
    }
}

bool utlJsonCheck(
    const QJsonValue& value, QJsonValue::Type expected, const char* key, const UtlJsonSite& site)
{
    if (value.type() == expected)
        return true;
    XlogLogger* logger = xlogGetLogger();
    // Only refusals get this far, since a matching value has already returned; the answer is false
    // whether or not a line is logged.
    if (!xlogRefusalShown() || !logger->isEnabled(site.moduleId, XLOG_LEVEL_E))
        return false;
    // QJsonObject::value gives Undefined for an absent key, while an explicit null in the text
    // gives Null; both get the same message.
    if (value.isUndefined() || value.isNull())
        logger->log(XLOG_LEVEL_E, site.moduleId, site.sourcePath, site.function, site.line,
            "%s: %d: json value %s: Not defined", site.function, site.line, key);
    else
        logger->log(XLOG_LEVEL_E, site.moduleId, site.sourcePath, site.function, site.line,
            "%s: %d: json value %s: Invalid type %d expected %s", site.function, site.line, key,
            static_cast<int>(value.type()), utlJsonTypeName(expected));
    return false;
}

bool utlJsonGetString(const QJsonObject& object, const char* key, QString& out, const UtlJsonSite& site)
{
    // The key's bytes are read as Latin-1, so a key outside ASCII written in UTF-8 would not
    // match.
    QJsonValue value = object.value(QLatin1String(key));
    if (!utlJsonCheck(value, QJsonValue::String, key, site))
        return false;
    // Assigned only after the check, which is what keeps the caller's default in out on failure.
    out = value.toString();
    return true;
}

bool utlJsonGetBool(const QJsonObject& object, const char* key, bool& out, const UtlJsonSite& site)
{
    QJsonValue value = object.value(QLatin1String(key));
    if (!utlJsonCheck(value, QJsonValue::Bool, key, site))
        return false;
    out = value.toBool();
    return true;
}

bool utlJsonGetObject(const QJsonObject& object, const char* key, QJsonObject& out, const UtlJsonSite& site)
{
    QJsonValue value = object.value(QLatin1String(key));
    if (!utlJsonCheck(value, QJsonValue::Object, key, site))
        return false;
    out = value.toObject();
    return true;
}

bool utlJsonGetRoundedI32(const QJsonObject& object, const char* key, int32_t& out, const UtlJsonSite& site)
{
    QJsonValue value = object.value(QLatin1String(key));
    if (!utlJsonCheck(value, QJsonValue::Double, key, site))
        return false;
    // For example 2.5 gives 3, -2.5 gives -3 and -3e9 gives -2147483648.
    out = utlJsonRoundToI32(value.toDouble());
    return true;
}

int32_t utlJsonRoundToI32(double value)
{
    // std::round rounds halves away from zero; the clamp keeps huge numbers defined.
    return clampToI32(std::round(value));
}

int32_t utlJsonTruncateToI32(double value)
{
    // -2.9 gives -2 here, where utlJsonRoundToI32 gives -3. NaN passes through trunc and is
    // settled by the clamp.
    return clampToI32(std::trunc(value));
}
