// The index file's text, record by record: a record that cannot be read hides no other and
// is written back exactly as it was found.
#pragma once

#include <QByteArray>
#include <QJsonObject>

#include <string>
#include <vector>

// One element of the index's "Macros" array. raw is its text in the file (empty for a record
// made in this process); readable tells whether that text is a JSON object, then held in object.
struct MnsIndexRow {
    QByteArray raw;
    bool readable = true;
    QJsonObject object;
};

// The outcome of a read: the index is missing, holds nothing but blanks, was read record by
// record, or is broken as a whole (not an object holding a "Macros" array, or not readable;
// logged).
enum class MnsIndexRead { Missing, Empty, Read, Broken };

// Why an index is broken as a whole: no "Macros" array in its top-level object (missing or
// null), a "Macros" of another type, or text that is no JSON (or not readable) from byte at.
struct MnsIndexFault {
    enum Kind { None, NoMacros, MacrosNotArray, Damaged } kind = None;
    int macrosType = 0; // MacrosNotArray: the value's type as QJsonValue::Type numbers it
    int at = 0; // Damaged: the byte where the text stops being an index
};

// Reads the index at path (at most mnsMaxFileBytes()) into its records in file order; a
// broken one says why in fault (when given). The records are parsed only once the text holds
// an index as a whole.
MnsIndexRead mnsReadIndexFile(
    const std::string& path, std::vector<MnsIndexRow>* rows, MnsIndexFault* fault = nullptr);
// The same for the index's text (never Missing; Broken without a message).
MnsIndexRead mnsParseIndexText(
    const QByteArray& text, std::vector<MnsIndexRow>* rows, MnsIndexFault* fault = nullptr);
// The index text of rows: a row with raw text keeps it byte for byte, any other is written from
// its object; the layout is the indented one the index always had.
QByteArray mnsIndexText(const std::vector<MnsIndexRow>& rows);
