// Reading members of file objects, and the file's number forms.
#include "kmm/KmmJson.h"

#include <cmath>

#include "xpl/Xlog.h"

// Reads checked members and number arrays out of JSON, and writes doubles back with whole values
// in integer form.
XLOG_MODULE(XLOG_MOD_KMM);

namespace
{

// Integers up to this size print exactly as integers.
constexpr double kExactIntegerLimit = 9007199254740992.0; // 2^53

} // namespace

KmmMember kmmJsonMember(const QJsonObject& object, const char* key, QJsonValue::Type type, bool required,
    const UtlJsonSite& site, QJsonValue* out)
{
    const QJsonValue value = object.value(QLatin1String(key));
    // An optional null counts as absent, while a required one goes on to the type check. out is
    // written only for Present.
    if (!required && (value.isUndefined() || value.isNull()))
        return KmmMember::Absent;
    if (!utlJsonCheck(value, type, key, site))
        return KmmMember::Rejected;
    *out = value;
    return KmmMember::Present;
}

bool kmmJsonDoubles(const QJsonArray& array, const char* key, std::vector<double>& out)
{
    // On a wrong element out keeps the numbers before it, so it is of use only after true.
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

QJsonValue kmmJsonNumber(double value)
{
    // These tests must precede the cast, which is undefined for NaN or huge values. 3.0 becomes 3;
    // 2.5 stays a double.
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
