// Reading members of file objects, the file's number forms, and objects built in key order.
#include "kmm/store/KmmJson.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "xpl/Xlog.h"

// Sits between the JSON classes and the key-mapping model: checked reading of single members and
// number arrays one way, building values and objects the other. Texts and jansson objects take the
// same path: keys and values are gathered in parallel lists and handed to kmmJsonObject, which
// asks for each value by its original index. Nothing is kept between calls.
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
    // An optional member that is null counts as absent, while a required one goes on to the type
    // check. *out is written only for Present, so a caller must not rely on it after the other
    // results.
    if (!required && (value.isUndefined() || value.isNull()))
        return KmmMember::Absent;
    if (!utlJsonCheck(value, type, key, site))
        return KmmMember::Rejected;
    *out = value;
    return KmmMember::Present;
}

bool kmmJsonDoubles(const QJsonArray& array, const char* key, std::vector<double>& out)
{
    // On false, out holds the numbers before the bad element: [1, "a", 3] leaves { 1 }.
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
    // 50.0 passes and becomes the integer 50; 2.5 and 2^53 itself stay doubles. The limit also
    // keeps the cast to qint64 in range.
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

QJsonObject kmmJsonObject(std::vector<QString> keys, const std::function<QJsonValue(size_t)>& valueAt)
{
    // Indices are sorted instead of keys, because valueAt knows only the original positions. Keys
    // { b, a, b } give the order 1, 0, 2: a, then the first b, then the second, which wins.
    std::vector<size_t> order(keys.size());
    std::iota(order.begin(), order.end(), size_t(0));
    // Stable: equal keys keep their order, and the later insert replaces the earlier value.
    std::stable_sort(order.begin(), order.end(), [&keys](size_t a, size_t b) { return keys[a] < keys[b]; });
    QJsonObject object;
    for (size_t index : order)
        object.insert(keys[index], valueAt(index));
    return object;
}

QJsonObject kmmJsonTexts(const std::unordered_map<std::string, std::string>& texts)
{
    std::vector<QString> keys;
    std::vector<const std::string*> values;
    keys.reserve(texts.size());
    values.reserve(texts.size());
    for (const auto& [key, text] : texts) {
        keys.push_back(QString::fromStdString(key));
        values.push_back(&text);
    }
    return kmmJsonObject(std::move(keys), [&values](size_t i) { return QString::fromStdString(*values[i]); });
}

QJsonValue kmmJsonFromJansson(const json_t* value)
{
    switch (json_typeof(value)) {
    case JSON_OBJECT: {
        std::vector<QString> keys;
        std::vector<const json_t*> members;
        keys.reserve(json_object_size(value));
        members.reserve(json_object_size(value));
        const char* key = nullptr;
        const json_t* member = nullptr;
        // The macro wants a non-const object; the loop only reads it.
        json_object_foreach(const_cast<json_t*>(value), key, member)
        {
            keys.push_back(QString::fromUtf8(key));
            members.push_back(member);
        }
        return kmmJsonObject(
            std::move(keys), [&members](size_t i) { return kmmJsonFromJansson(members[i]); });
    }
    case JSON_ARRAY: {
        QJsonArray array;
        for (size_t i = 0; i < json_array_size(value); ++i)
            array.append(kmmJsonFromJansson(json_array_get(value, i)));
        return array;
    }
    case JSON_STRING:
        // The length is passed so that a text with an embedded zero character is not cut there.
        return QString::fromUtf8(json_string_value(value), int(json_string_length(value)));
    case JSON_INTEGER:
        return QJsonValue(qint64(json_integer_value(value)));
    case JSON_REAL:
        return json_real_value(value);
    case JSON_TRUE:
        return true;
    case JSON_FALSE:
        return false;
    default:
        return QJsonValue::Null;
    }
}
