// Field-by-field reading of Qt JSON objects with the product's two shared validation messages.
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <cstdint>

// Where a validation message is logged from: the caller's log module and the function name
// the message names ("%s: %d: ...").
struct UtlJsonSite {
    int moduleId;
    const char* function;
    const char* sourcePath;
    int line;
};

// The site of the calling line, for a function name given as text.
#define UTL_JSON_SITE(function) (UtlJsonSite { kXlogModule, (function), __FILE__, __LINE__ })

// Logs at E "%s: %d: json value %s: Not defined" for a missing or null value, and
// "%s: %d: json value %s: Invalid type %d expected %s" for a value of another type; false then.
// The expected type is one of String, Double, Bool, Array and Object. Each is a refusal: inside
// an XlogRefusals scope only the first few are logged.
bool utlJsonCheck(
    const QJsonValue& value, QJsonValue::Type expected, const char* key, const UtlJsonSite& site);

// object[key] checked as above and converted; the output is untouched on false.
bool utlJsonGetString(const QJsonObject& object, const char* key, QString& out, const UtlJsonSite& site);
bool utlJsonGetBool(const QJsonObject& object, const char* key, bool& out, const UtlJsonSite& site);
bool utlJsonGetObject(const QJsonObject& object, const char* key, QJsonObject& out, const UtlJsonSite& site);
// A number rounded to the nearest integer, halves away from zero, clamped to 32 bits.
bool utlJsonGetRoundedI32(const QJsonObject& object, const char* key, int32_t& out, const UtlJsonSite& site);

// The rounding rule of the product's JSON files on its own.
int32_t utlJsonRoundToI32(double value);
// The fraction dropped (toward zero), clamped to 32 bits; NaN gives the lowest value.
int32_t utlJsonTruncateToI32(double value);

// A JSON value type's name in the shared messages ("String", "Double", ...).
const char* utlJsonTypeName(QJsonValue::Type type);
