// Member-by-member reading of key-mapping file objects with the layer's log lines, and the
// number forms the file uses. Stateless; any thread.
#pragma once

#include <jansson.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <cstdint>
#include <vector>

#include "utl/UtlJson.h"

// The result of reading one member.
enum class KmmMember {
    Absent, // no member, or JSON null
    Present, // the value has the expected type
    Rejected, // another type (logged)
};

// Reads key of object, expecting type. A required key that is absent is logged
// ("<function>: <line>: json value <key>: Not defined") and rejected; a value of another type
// is logged ("... Invalid type <found> expected <name>") and rejected, required or not; both
// from the site (utlJsonCheck).
KmmMember kmmJsonMember(const QJsonObject& object, const char* key, QJsonValue::Type type, bool required,
    const UtlJsonSite& site, QJsonValue* out);

// Every element of the array as a number: false (logged "Invalid cfg file: <key> should be
// array of type double") at the first element that is not one.
bool kmmJsonDoubles(const QJsonArray& array, const char* key, std::vector<double>& out);

// A double as written: an integral value without fraction or exponent (50, not 50.0 or 5e1).
QJsonValue kmmJsonNumber(double value);
QJsonArray kmmJsonNumbers(const std::vector<double>& values);

// A document the engine's parser made, as Qt JSON: integers stay integers, texts are UTF-8.
QJsonValue kmmJsonFromJansson(const json_t* value);
