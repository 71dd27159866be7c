// Reading members of file objects, and the file's number forms.
#include "kmm/KmmJson.h"

#include <cmath>
#include <limits>

#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_KMM);

// An error record whose function column names the reader that failed.
#define KMM_LOG_AS(function, ...)                                                                            \
    do {                                                                                                     \
        XlogLogger* xlogPair_ = xlogGetLogger();                                                             \
        if (xlogPair_->isEnabled(kXlogModule, XLOG_LEVEL_E))                                                 \
            xlogPair_->log(XLOG_LEVEL_E, kXlogModule, __FILE__, (function), __LINE__, __VA_ARGS__);          \
    } while (0)

namespace
{

const char* typeName(QJsonValue::Type type)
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
    default:
        return "Null";
    }
}

double clampToInt(double value)
{
    return std::fmin(std::fmax(value, double(std::numeric_limits<int32_t>::min())),
        double(std::numeric_limits<int32_t>::max()));
}

// Integers up to this size print exactly as integers.
constexpr double kExactIntegerLimit = 9007199254740992.0; // 2^53

} // namespace

KmmMember kmmJsonMember(const QJsonObject& object, const char* key, QJsonValue::Type type, bool required,
    const char* function, int line, QJsonValue* out)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull()) {
        if (!required)
            return KmmMember::Absent;
        KMM_LOG_AS(function, "%s: %d: json value %s: Not defined", function, line, key);
        return KmmMember::Rejected;
    }
    if (value.type() != type) {
        KMM_LOG_AS(function, "%s: %d: json value %s: Invalid type %d expected %s", function, line, key,
            int(value.type()), typeName(type));
        return KmmMember::Rejected;
    }
    *out = value;
    return KmmMember::Present;
}

bool kmmJsonDoubles(const QJsonArray& array, const char* key, std::vector<double>& out)
{
    out.clear();
    out.reserve(size_t(array.size()));
    for (const QJsonValue& element : array) {
        if (!element.isDouble()) {
            XLOGE("Invalid cfg file: %s should be array of type double", key);
            return false;
        }
        out.push_back(element.toDouble());
    }
    return true;
}

int32_t kmmRoundToInt(double value)
{
    return int32_t(std::round(clampToInt(value)));
}

int32_t kmmTruncateToInt(double value)
{
    return int32_t(std::trunc(clampToInt(value)));
}

QJsonValue kmmJsonNumber(double value)
{
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < kExactIntegerLimit)
        return QJsonValue(qint64(value));
    return QJsonValue(value);
}

QJsonArray kmmJsonNumbers(const std::vector<double>& values)
{
    QJsonArray array;
    for (double value : values)
        array.append(kmmJsonNumber(value));
    return array;
}
