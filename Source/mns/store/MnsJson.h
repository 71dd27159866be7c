// Field readers of the macro files: each checks one key and logs the shared validation message
// (under the calling function's name and line) when it is missing, of another type or out of
// range.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <string>

#include "xpl/XjsonScan.h"

struct MnsJsonSite {
    const char* function;
    int line;
};
#define MNS_SITE (MnsJsonSite { __func__, __LINE__ })

// A required value: present, not null, of the type; false after the message otherwise.
bool mnsJsonString(MnsJsonSite site, const QJsonObject& object, const char* key, QString* out);
bool mnsJsonBool(MnsJsonSite site, const QJsonObject& object, const char* key, bool* out);
bool mnsJsonArray(MnsJsonSite site, const QJsonObject& object, const char* key, QJsonArray* out);
// A finite number.
bool mnsJsonDouble(MnsJsonSite site, const QJsonObject& object, const char* key, double* out);
// A number rounded to the nearest integer, halves away from zero, that fits the field.
bool mnsJsonI32(MnsJsonSite site, const QJsonObject& object, const char* key, int32_t* out);
bool mnsJsonI64(MnsJsonSite site, const QJsonObject& object, const char* key, int64_t* out);
// A number rounded as above that lies in [low, high].
bool mnsJsonI64InRange(
    MnsJsonSite site, const QJsonObject& object, const char* key, int64_t low, int64_t high, int64_t* out);
// A speed factor within the range a macro may carry (kMnsMinAcceleration..kMnsMaxAcceleration).
bool mnsJsonAcceleration(MnsJsonSite site, const QJsonObject& object, const char* key, double* out);
// Logs the out-of-range message for a value that was read but cannot be used.
void mnsJsonLogOutOfRange(MnsJsonSite site, const char* key);
// Logs the message of a required key that is missing (or null), or of one whose value has
// another type (type: QJsonValue::Type's number; expected: "String", "Double", "Bool", "Array").
void mnsJsonLogNotDefined(MnsJsonSite site, const char* key);
void mnsJsonLogInvalidType(MnsJsonSite site, const char* key, int type, const char* expected);
// An optional string: absent is fine (out unchanged); present it must be a string.
bool mnsJsonOptionalString(MnsJsonSite site, const QJsonObject& object, const char* key, QString* out);

// Rounds halves away from zero; false when the value is not finite or does not fit.
bool mnsRoundToI64(double value, int64_t* out);
bool mnsRoundToI32(double value, int32_t* out);

// What a macro file, an index record, or the recordings of a merged macro together may hold, checked
// before they are parsed: a file within the byte cap then costs the parser a bounded amount of
// memory whatever its shape. The limits follow mnsMaxEvents().
XjsonLimits mnsJsonLimits();
// Reads a whole JSON file into its top-level object, refusing files above mnsMaxFileBytes()
// (logged). 0 and the object; -1 when the file cannot be opened (no message); -2 when it is too
// large. With cappedArray, -3 (no message) when the top-level arrays of that key hold more than
// mnsMaxEvents() elements: found by a scan that stops there, before anything is parsed. -4
// (logged) when the text passes mnsJsonLimits(), also found before anything is parsed. -5
// (logged with the parser's reason and where it stopped) when the text is no JSON object.
int mnsReadJsonFile(const std::string& path, QJsonObject* out, const char* cappedArray = nullptr);
// The number of elements of the arrays under key in the text's top-level object, counted
// without parsing and no further than stopAfter + 1; 0 when there is no such array. Every array
// the parser would build under the key counts: one under the key written twice, and one under
// the key written with escapes ("\u0045vents").
size_t mnsCountArrayElements(const QByteArray& text, const char* key, size_t stopAfter);
// Replaces the file with text whole (xfileReplace): 0; xfileReplace's code (an XERR_*) after
// "Failed in file open : %s" or a failed write or commit (logged); -2 (logged, nothing
// written) when the text passes mnsMaxFileBytes(), which the readers would refuse. The old
// file then stays as it was.
int mnsWriteFile(const std::string& path, const QByteArray& text);
// mnsWriteFile of the object in the indented layout.
int mnsWriteJsonFile(const std::string& path, const QJsonObject& object);
// mnsWriteFile into a folder of the user's (an export), which the store's start never sweeps:
// the text is written unnamed and named once whole (xfileReplaceUnnamedAt), so a kill leaves no
// temporary file there.
int mnsWriteUserFile(const std::string& path, const QByteArray& text);
// The object as the indented layout writes it at depth levels of four blanks inside a document
// (an element of a top-level object's array stands at depth 2): its first line without the
// indentation, its last without the line end.
QByteArray mnsIndentedText(const QJsonObject& object, int depth);
