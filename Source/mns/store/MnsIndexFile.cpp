// The index file split into its records without parsing it as a whole, and written back.
#include "mns/store/MnsIndexFile.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "mns/store/MnsJson.h"
#include "mns/store/MnsModel.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"
#include "xpl/XlogRefusals.h"
#include "xpl/file/Xfile.h"

XLOG_MODULE(XLOG_MOD_MNS);

namespace
{

constexpr int kSchemaVersion = 3;
constexpr char kRowIndent[] = "        "; // the records' depth (2) in the indented layout

// A cursor over the index text that knows JSON's lexical structure (strings, nesting) but not
// its grammar: each record is judged by the JSON parser on its own.
class IndexScanner
{
public:
    explicit IndexScanner(const QByteArray& text)
        : text_(text)
    {
    }

    bool atEnd() const { return at_ >= text_.size(); }
    char peek() const { return atEnd() ? '\0' : text_[at_]; }
    int position() const { return at_; }

    static bool isBlank(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
    void skipBlanks()
    {
        while (!atEnd() && isBlank(peek()))
            ++at_;
    }
    bool take(char c)
    {
        skipBlanks();
        if (peek() != c)
            return false;
        ++at_;
        return true;
    }
    // A string from its opening quote; false when the text ends inside it.
    bool skipString()
    {
        for (++at_; !atEnd(); ++at_) {
            if (text_[at_] == '\\')
                ++at_;
            else if (text_[at_] == '"')
                return ++at_, true;
        }
        return false;
    }
    // One value of any kind: up to the ',', ']' or '}' that ends it at its own depth. Nesting is
    // counted, not recursed into, so no file can exhaust the stack.
    bool skipValue()
    {
        skipBlanks();
        const int start = at_;
        int depth = 0;
        while (!atEnd()) {
            const char c = peek();
            if (c == '"') {
                if (!skipString())
                    return false;
                continue;
            }
            if (depth == 0 && (c == ',' || c == ']' || c == '}'))
                break;
            if (c == '[' || c == '{')
                ++depth;
            else if (c == ']' || c == '}')
                --depth;
            ++at_;
        }
        return depth == 0 && at_ > start;
    }
    // A member's key, decoded (a key may spell its letters as escapes).
    bool key(QString* out)
    {
        skipBlanks();
        const int start = at_;
        if (peek() != '"' || !skipString())
            return false;
        const QJsonDocument wrapped = QJsonDocument::fromJson("[" + text_.mid(start, at_ - start) + "]");
        *out = wrapped.array().at(0).toString();
        return wrapped.isArray();
    }
    // The text from from (where a value began) to here, without the blanks that end it.
    QByteArray span(int from) const
    {
        int end = at_;
        while (end > from && isBlank(text_[end - 1]))
            --end;
        return text_.mid(from, end - from);
    }

private:
    const QByteArray& text_;
    int at_ = 0;
};

// A record is parsed only when it fits what is left of the index's budget; one that does not is
// unreadable alone (kept as text) and takes nothing from the records after it.
MnsIndexRow rowOf(QByteArray raw, size_t number, XjsonLimits* budget)
{
    MnsIndexRow row;
    const XjsonScan scan = xjsonScanFrom(std::string_view(raw.constData(), size_t(raw.size())), budget);
    if (scan.verdict != XjsonVerdict::Fits) {
        XLOGE_REFUSAL("%s: record %zu of the index refused unparsed: it %s", "mnsParseIndexText", number,
            xjsonScanProblem(scan, *budget).c_str());
        row.readable = false;
    } else {
        const QJsonDocument document = QJsonDocument::fromJson("[" + raw + "]");
        row.readable
            = document.isArray() && document.array().size() == 1 && document.array().at(0).isObject();
        if (row.readable)
            row.object = document.array().at(0).toObject();
    }
    row.raw = std::move(raw);
    return row;
}

// The JSON type a value starting with c has, as QJsonValue::Type numbers it.
int typeOf(char c)
{
    switch (c) {
    case 'n':
        return 0;
    case 't':
    case 'f':
        return 1;
    case '"':
        return 3;
    case '[':
        return 4;
    case '{':
        return 5;
    default:
        return 2;
    }
}

MnsIndexFault damagedAt(const IndexScanner& scan)
{
    return { MnsIndexFault::Damaged, 0, scan.position() };
}

// The elements' texts of the "Macros" array the scanner stands before.
MnsIndexFault splitArray(IndexScanner& scan, std::vector<QByteArray>* records)
{
    scan.skipBlanks();
    if (scan.peek() != '[') {
        const int type = typeOf(scan.peek());
        return type == 0 ? MnsIndexFault { MnsIndexFault::NoMacros }
                         : MnsIndexFault { MnsIndexFault::MacrosNotArray, type };
    }
    scan.take('[');
    if (scan.take(']'))
        return {};
    do {
        scan.skipBlanks();
        const int start = scan.position();
        if (!scan.skipValue())
            return damagedAt(scan);
        records->push_back(scan.span(start));
    } while (scan.take(','));
    return scan.take(']') ? MnsIndexFault {} : damagedAt(scan);
}

// The records' texts of the top-level object's "Macros" array.
MnsIndexFault splitIndex(const QByteArray& text, std::vector<QByteArray>* records)
{
    IndexScanner scan(text);
    if (!scan.take('{'))
        return { MnsIndexFault::NoMacros };
    bool found = false;
    if (!scan.take('}')) {
        do {
            QString name;
            if (!scan.key(&name) || !scan.take(':'))
                return damagedAt(scan);
            if (name == QLatin1String("Macros") && !found) {
                found = true;
                if (const MnsIndexFault fault = splitArray(scan, records); fault.kind != MnsIndexFault::None)
                    return fault;
            } else if (!scan.skipValue()) {
                return damagedAt(scan);
            }
        } while (scan.take(','));
        if (!scan.take('}'))
            return damagedAt(scan);
    }
    scan.skipBlanks();
    if (!scan.atEnd())
        return damagedAt(scan);
    return found ? MnsIndexFault {} : MnsIndexFault { MnsIndexFault::NoMacros };
}

} // namespace

MnsIndexRead mnsReadIndexFile(const std::string& path, std::vector<MnsIndexRow>* rows, MnsIndexFault* fault)
{
    rows->clear();
    std::string bytes;
    const int err = xfileReadAll(path, bytes, mnsMaxFileBytes());
    if (err == XERR_NOENT)
        return MnsIndexRead::Missing;
    if (err != 0) {
        XLOGE("%s: %s cannot be read, err = %d [%s]", __func__, path.c_str(), err, xerrToString(err).c_str());
        if (fault)
            *fault = { MnsIndexFault::Damaged };
        return MnsIndexRead::Broken;
    }
    MnsIndexFault found;
    const MnsIndexRead read = mnsParseIndexText(QByteArray::fromStdString(bytes), rows, &found);
    if (read == MnsIndexRead::Broken)
        XLOGE("%s: %s is not a macro index (an object with a \"Macros\" array)%s", __func__, path.c_str(),
            found.kind == MnsIndexFault::Damaged
                ? (": the text breaks off at byte " + std::to_string(found.at)).c_str()
                : "");
    if (fault)
        *fault = found;
    return read;
}

MnsIndexRead mnsParseIndexText(const QByteArray& text, std::vector<MnsIndexRow>* rows, MnsIndexFault* fault)
{
    // An index of many bad records says so in a few lines and a count.
    XlogRefusals refusals(kXlogModule, "macro index");
    rows->clear();
    if (text.trimmed().isEmpty())
        return MnsIndexRead::Empty;
    std::vector<QByteArray> records;
    const MnsIndexFault found = splitIndex(text, &records);
    if (fault)
        *fault = found;
    if (found.kind != MnsIndexFault::None)
        return MnsIndexRead::Broken;
    // The records together may hold what one macro file may.
    XjsonLimits budget = mnsJsonLimits();
    rows->reserve(records.size());
    for (QByteArray& record : records)
        rows->push_back(rowOf(std::move(record), rows->size() + 1, &budget));
    return MnsIndexRead::Read;
}

QByteArray mnsIndexText(const std::vector<MnsIndexRow>& rows)
{
    QByteArray text
        = "{\n    \"MacroSchemaVersion\": " + QByteArray::number(kSchemaVersion) + ",\n    \"Macros\": [";
    const char* separator = "\n";
    for (const MnsIndexRow& row : rows) {
        text += separator;
        text += kRowIndent;
        text += row.raw.isEmpty() ? mnsIndentedText(row.object, 2) : row.raw;
        separator = ",\n";
    }
    text += "\n    ]\n}\n";
    return text;
}
