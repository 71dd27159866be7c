// Member-by-member reading of key-mapping file objects with the layer's log lines, the number forms the
// file uses, and objects built from members in any order. Stateless; any thread.
#pragma once

#include <jansson.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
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

// An object of members given in any order: keys[i] with the value valueAt(i). Qt keeps an object's
// members sorted by key and moves every later member on each insert, so members inserted in the
// order given cost n^2 for an object that comes in descending order (minutes for the 560,000 texts
// a user file may hold); they are inserted in key order instead, each at the end. Of members with
// equal keys the later one wins, as it would inserted in the order given.
QJsonObject kmmJsonObject(std::vector<QString> keys, const std::function<QJsonValue(size_t)>& valueAt);
// Texts by key (a language's texts, a control's guidance) as an object of strings.
QJsonObject kmmJsonTexts(const std::unordered_map<std::string, std::string>& texts);

// A document the engine's parser made, as Qt JSON: integers stay integers, texts are UTF-8. An
// object's members keep the parser's last value of a key, and of keys that only become equal as
// text (the same UTF-8 after replacement of invalid bytes) the later one.
QJsonValue kmmJsonFromJansson(const json_t* value);
