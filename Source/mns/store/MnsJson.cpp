// Field readers and whole-file reading and writing of the macro files.
#include "mns/store/MnsJson.h"

#include <QJsonDocument>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "mns/MnsStepProgress.h"
#include "mns/store/MnsModel.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"
#include "xpl/XlogRefusals.h"
#include "xpl/file/XfileRegular.h"
#include "xpl/file/XfileReplace.h"

XLOG_MODULE(XLOG_MOD_MNS);

namespace
{

// An item of a macro is an event or a merge step. The largest event, a gamepad event, is one
// object of ten members (21 values); a step is an object of four settings and its list of names,
// and each name it runs counts as a step of its own against the events cap.
constexpr size_t kContainersPerItem = 2;
constexpr size_t kValuesPerItem = 24;
// A file's own settings around its items (a macro's or the index's), with room to spare.
constexpr size_t kContainersAroundItems = 64;
constexpr size_t kValuesAroundItems = 256;
// The deepest real file, the index, nests six levels: its object, "Macros", a record, its merge
// steps, a step, the step's names.
constexpr size_t kMaxDepth = 8;
// A file's capped array is parsed in about this many pieces, each of at least that many bytes of
// its text, and its scan tells its place as often: the share of a step moves in small steps
// while a file of tens of MB is read, and a small file is parsed in one piece.
constexpr int kPieces = 100;
constexpr int kMinPieceBytes = 16 * 1024;
// Of the read of a file with a capped array, after the read of its bytes (kMnsFileBytesShare):
// the scan that counts the array up to this share, then the parse of its pieces.
constexpr int kScanShare = 400;

// Where the top-level array under a key lies, as one scan found it.
struct ArrayLayout {
    int keys = 0; // members of the top-level object of that name, whatever their value
    int open = -1; // the '[' of its array (of the last member of that name)
    int close = -1; // its ']'
    std::vector<int> cuts; // the commas between its elements that end a piece, in order
    size_t before = 0; // the elements of the arrays of earlier members of that name
    std::vector<std::pair<int, int>> earlier; // their '[' and ']'
};

const char* typeName(QJsonValue::Type type)
{
    switch (type) {
    case QJsonValue::String:
        return "String";
    case QJsonValue::Double:
        return "Double";
    case QJsonValue::Bool:
        return "Bool";
    case QJsonValue::Array:
        return "Array";
    default:
        return "Object";
    }
}

// The value of a required key of that type, or false after the shared message.
bool typed(
    MnsJsonSite site, const QJsonObject& object, const char* key, QJsonValue::Type type, QJsonValue* out)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull()) {
        mnsJsonLogNotDefined(site, key);
        return false;
    }
    if (value.type() != type) {
        mnsJsonLogInvalidType(site, key, static_cast<int>(value.type()), typeName(type));
        return false;
    }
    *out = value;
    return true;
}

// A JSON string's text between its quotes as the parser makes it: escapes resolved, so that
// "\u0045vents" is the key "Events". An escape the parser refuses leaves a text no key equals.
QString unescaped(const QByteArray& quoted)
{
    QString text;
    int runStart = 0; // the raw bytes since the last escape, UTF-8
    for (int i = 0; i < quoted.size(); ++i) {
        if (quoted[i] != '\\')
            continue;
        text += QString::fromUtf8(quoted.constData() + runStart, i - runStart);
        const char escape = i + 1 < quoted.size() ? quoted[i + 1] : 0;
        static const char kFrom[] = "\"\\/bfnrt", kTo[] = "\"\\/\b\f\n\r\t";
        const char* simple = escape ? std::strchr(kFrom, escape) : nullptr;
        bool ok = false;
        if (escape == 'u') {
            const QByteArray hex = quoted.mid(i + 2, 4);
            ok = hex.size() == 4
                && std::all_of(hex.begin(), hex.end(), [](char h) { return std::isxdigit(uchar(h)); });
            if (ok)
                text += QChar(ushort(hex.toUInt(nullptr, 16)));
            i += 5;
        } else if (simple) {
            text += QChar(kTo[simple - kFrom]);
            ok = true;
            i += 1;
        }
        if (!ok)
            return QStringLiteral("\\ refused");
        runStart = i + 1;
    }
    return text + QString::fromUtf8(quoted.constData() + runStart, quoted.size() - runStart);
}

} // namespace

XjsonLimits mnsJsonLimits()
{
    const size_t items = mnsMaxEvents();
    return { kMaxDepth, kContainersAroundItems + items * kContainersPerItem,
        kValuesAroundItems + items * kValuesPerItem };
}

bool mnsRoundToI64(double value, int64_t* out)
{
    if (!std::isfinite(value))
        return false;
    const double rounded = std::round(value); // halves away from zero
    // 2^63 is exact as a double; anything at or past it does not fit.
    if (rounded >= 9223372036854775808.0 || rounded < -9223372036854775808.0)
        return false;
    *out = static_cast<int64_t>(rounded);
    return true;
}

bool mnsRoundToI32(double value, int32_t* out)
{
    int64_t wide = 0;
    if (!mnsRoundToI64(value, &wide) || wide > std::numeric_limits<int32_t>::max()
        || wide < std::numeric_limits<int32_t>::min())
        return false;
    *out = static_cast<int32_t>(wide);
    return true;
}

void mnsJsonLogOutOfRange(MnsJsonSite site, const char* key)
{
    XLOGE_REFUSAL("%s: %d: json value %s: Out of range", site.function, site.line, key);
}

void mnsJsonLogNotDefined(MnsJsonSite site, const char* key)
{
    XLOGE_REFUSAL("%s: %d: json value %s: Not defined", site.function, site.line, key);
}

void mnsJsonLogInvalidType(MnsJsonSite site, const char* key, int type, const char* expected)
{
    XLOGE_REFUSAL(
        "%s: %d: json value %s: Invalid type %d expected %s", site.function, site.line, key, type, expected);
}

bool mnsJsonString(MnsJsonSite site, const QJsonObject& object, const char* key, QString* out)
{
    QJsonValue value;
    if (!typed(site, object, key, QJsonValue::String, &value))
        return false;
    *out = value.toString();
    return true;
}

bool mnsJsonOptionalString(MnsJsonSite site, const QJsonObject& object, const char* key, QString* out)
{
    if (!object.contains(QLatin1String(key)))
        return true;
    return mnsJsonString(site, object, key, out);
}

bool mnsJsonBool(MnsJsonSite site, const QJsonObject& object, const char* key, bool* out)
{
    QJsonValue value;
    if (!typed(site, object, key, QJsonValue::Bool, &value))
        return false;
    *out = value.toBool();
    return true;
}

bool mnsJsonArray(MnsJsonSite site, const QJsonObject& object, const char* key, QJsonArray* out)
{
    QJsonValue value;
    if (!typed(site, object, key, QJsonValue::Array, &value))
        return false;
    *out = value.toArray();
    return true;
}

bool mnsJsonDouble(MnsJsonSite site, const QJsonObject& object, const char* key, double* out)
{
    QJsonValue value;
    if (!typed(site, object, key, QJsonValue::Double, &value))
        return false;
    if (!std::isfinite(value.toDouble())) {
        mnsJsonLogOutOfRange(site, key);
        return false;
    }
    *out = value.toDouble();
    return true;
}

bool mnsJsonI32(MnsJsonSite site, const QJsonObject& object, const char* key, int32_t* out)
{
    QJsonValue value;
    if (!typed(site, object, key, QJsonValue::Double, &value))
        return false;
    if (!mnsRoundToI32(value.toDouble(), out)) {
        mnsJsonLogOutOfRange(site, key);
        return false;
    }
    return true;
}

bool mnsJsonI64(MnsJsonSite site, const QJsonObject& object, const char* key, int64_t* out)
{
    QJsonValue value;
    if (!typed(site, object, key, QJsonValue::Double, &value))
        return false;
    if (!mnsRoundToI64(value.toDouble(), out)) {
        mnsJsonLogOutOfRange(site, key);
        return false;
    }
    return true;
}

bool mnsJsonI64InRange(
    MnsJsonSite site, const QJsonObject& object, const char* key, int64_t low, int64_t high, int64_t* out)
{
    int64_t value = 0;
    if (!mnsJsonI64(site, object, key, &value))
        return false;
    if (value < low || value > high) {
        mnsJsonLogOutOfRange(site, key);
        return false;
    }
    *out = value;
    return true;
}

bool mnsJsonAcceleration(MnsJsonSite site, const QJsonObject& object, const char* key, double* out)
{
    double value = 0;
    if (!mnsJsonDouble(site, object, key, &value))
        return false;
    if (!mnsIsUsableAcceleration(value)) {
        mnsJsonLogOutOfRange(site, key);
        return false;
    }
    *out = value;
    return true;
}

namespace
{

// The count of the elements of the arrays under key (no further than stopAfter + 1), and where
// the array lies when layout is given; then its place is told kPieces times.
size_t scanArrays(const QByteArray& text, const char* key, size_t stopAfter, ArrayLayout* layout)
{
    // Depth 1 is the top-level object; the counted arrays' elements start at depth 2. Every
    // array under the key counts, since the parser keeps one of several under the same key
    // only after building them all.
    const QString wanted = QString::fromUtf8(key);
    int depth = 0;
    int stringStart = -1;
    QString lastKey;
    char previous = 0; // the last character outside strings that is no blank
    bool counting = false;
    bool elementOpen = false;
    size_t count = 0;
    const int pieceBytes = std::max(kMinPieceBytes, text.size() / kPieces);
    const int reportBytes = std::max(1, text.size() / kPieces);
    int lastCut = 0;
    int nextReport = 0;
    const char* const bytes = text.constData();
    for (int i = 0; i < text.size(); ++i) {
        const char c = bytes[i];
        if (layout && i >= nextReport) {
            mnsStepAt(size_t(i), size_t(text.size()));
            nextReport = i + reportBytes;
        }
        if (stringStart >= 0) {
            if (c == '\\')
                ++i;
            else if (c == '"') {
                if (depth == 1 && !counting)
                    lastKey = unescaped(text.mid(stringStart, i - stringStart));
                stringStart = -1;
            }
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
            continue;
        if (counting && depth == 2 && !elementOpen && c != ']' && c != ',') {
            elementOpen = true;
            if (++count > stopAfter)
                return count;
        }
        if (c == '"') {
            stringStart = i + 1;
        } else if (c == '{' || c == '[') {
            if (c == '[' && depth == 1 && previous == ':' && lastKey == wanted) {
                counting = true;
                elementOpen = false;
                if (layout) {
                    if (layout->open >= 0)
                        layout->earlier.emplace_back(layout->open, layout->close);
                    layout->open = lastCut = i;
                    layout->cuts.clear();
                    layout->before = count;
                }
            }
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
            if (counting && depth == 1) {
                counting = false;
                if (layout)
                    layout->close = i;
            }
        } else if (c == ',' && counting && depth == 2) {
            elementOpen = false;
            if (layout && i - lastCut >= pieceBytes)
                layout->cuts.push_back(lastCut = i);
        } else if (c == ':' && depth == 1 && layout && lastKey == wanted) {
            ++layout->keys;
        }
        previous = c;
    }
    return count;
}

bool blank(const QByteArray& text, int from, int to)
{
    for (int i = from; i < to; ++i)
        if (!std::isspace(uchar(text[i])))
            return false;
    return true;
}

// The text without the elements of the key's arrays. A key named twice takes the last array, as
// the parser does; the parser is never given the earlier ones: on a name repeated with an array
// or object it loses the first one's memory.
QByteArray outlineOf(const QByteArray& text, const ArrayLayout& layout)
{
    QByteArray outline;
    int from = 0;
    for (const auto& [open, close] : layout.earlier) {
        outline += text.mid(from, open + 1 - from);
        from = close;
    }
    return outline + text.mid(from, layout.open + 1 - from) + text.mid(layout.close);
}

// The document read with its capped array parsed a piece at a time, so that its parse tells its
// place: the document without the array's elements, then runs of them between the cuts, each as
// an array of its own, checked against one budget as the whole text would be. False (nothing
// logged) where any doubt is left: the key named with a value that is no array, a piece that
// does not fit or parse, a document the parser's store cannot hold; the whole read then gives its
// verdict and its reason.
bool readInPieces(
    const QByteArray& text, const char* key, const ArrayLayout& layout, size_t count, QJsonObject* out)
{
    if (layout.keys != int(layout.earlier.size()) + 1 || layout.open < 0 || layout.close <= layout.open)
        return false;
    for (const auto& [open, close] : layout.earlier)
        if (close <= open)
            return false;
    count -= layout.before;
    XjsonLimits budget = mnsJsonLimits();
    const QByteArray outline = outlineOf(text, layout);
    if (xjsonScanFrom(std::string_view(outline.constData(), size_t(outline.size())), &budget).verdict
        != XjsonVerdict::Fits)
        return false;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(outline, &error);
    QJsonObject object = document.object();
    const QJsonValue hollow = object.value(QLatin1String(key));
    if (error.error != QJsonParseError::NoError || !document.isObject() || !hollow.isArray()
        || !hollow.toArray().isEmpty())
        return false;
    // A piece sits one level higher than its elements do in the document, and its own array is
    // none of the document's: the budget of the pieces allows for both.
    budget.depth -= 1;
    QJsonArray elements;
    size_t appended = 0;
    int from = layout.open + 1;
    for (size_t at = 0; at <= layout.cuts.size(); ++at) {
        const int to = at < layout.cuts.size() ? layout.cuts[at] : layout.close;
        if (blank(text, from, to)) {
            if (layout.cuts.empty())
                break; // an empty array
            return false;
        }
        const QByteArray piece = '[' + text.mid(from, to - from) + ']';
        from = to + 1;
        if (xjsonScanFrom(std::string_view(piece.constData(), size_t(piece.size())), &budget).verdict
            != XjsonVerdict::Fits)
            return false;
        budget.containers += 1;
        budget.values += 1;
        const QJsonDocument parsed = QJsonDocument::fromJson(piece, &error);
        if (error.error != QJsonParseError::NoError || !parsed.isArray())
            return false;
        for (const QJsonValue element : parsed.array()) {
            elements.append(element);
            ++appended;
        }
        mnsStepAt(size_t(to - layout.open), size_t(layout.close - layout.open));
    }
    object.insert(QLatin1String(key), elements);
    // The parser's store refuses what it cannot hold without a word: the sizes tell.
    if (appended != count || size_t(elements.size()) != count
        || size_t(object.value(QLatin1String(key)).toArray().size()) != count)
        return false;
    *out = object;
    return true;
}

} // namespace

size_t mnsCountArrayElements(const QByteArray& text, const char* key, size_t stopAfter)
{
    return scanArrays(text, key, stopAfter, nullptr);
}

int mnsReadJsonFile(const std::string& path, QJsonObject* out, const char* cappedArray)
{
    // Only a regular file is read (a pipe named for an import would block its reader), and at
    // most one byte past the cap, so a file growing while it is read cannot pass it either.
    std::string read;
    const int64_t cap = mnsMaxFileBytes();
    int err = 0;
    if (cappedArray) {
        MnsStepPart bytesRead(0, kMnsFileBytesShare);
        err = xfileReadRegular(path, read, cap, mnsStepAt);
    } else {
        err = xfileReadRegular(path, read, cap);
    }
    if (err == XERR_FBIG) {
        XLOGE("%s: %s holds more than a macro file may hold (%lld bytes)", __func__, path.c_str(),
            static_cast<long long>(cap));
        return -2;
    }
    if (err != 0) {
        if (err != XERR_NOENT)
            XLOGW("%s: %s not read (not a regular file, or unreadable): err %d", __func__, path.c_str(), err);
        return -1;
    }
    const QByteArray bytes = QByteArray::fromRawData(read.data(), static_cast<int>(read.size()));
    if (cappedArray) {
        // Parsing builds several times the text's size in memory: a file past the cap is refused
        // first.
        ArrayLayout layout;
        size_t count = 0;
        {
            MnsStepPart scan(kMnsFileBytesShare, kScanShare);
            count = scanArrays(bytes, cappedArray, mnsMaxEvents(), &layout);
        }
        if (count > mnsMaxEvents())
            return -3;
        MnsStepPart parse(kScanShare, kMnsStepWhole);
        if (readInPieces(bytes, cappedArray, layout, count, out))
            return 0;
    }
    if (!xjsonFits(read, mnsJsonLimits(), kXlogModule, path.c_str()))
        return -4;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        XLOGE("%s: %s is no JSON: %s at byte %d", __func__, path.c_str(),
            error.errorString().toUtf8().constData(), error.offset);
        return -5;
    }
    if (!document.isObject()) {
        XLOGE("%s: %s is no JSON object: its top level is an array", __func__, path.c_str());
        return -5;
    }
    *out = document.object();
    return 0;
}

namespace
{

// mnsWriteFile with the replace given (xfileReplaceAt or xfileReplaceUnnamedAt).
int writeCapped(const std::string& path, const QByteArray& text, const XfileProgress& progress,
    int (*replace)(const std::string&, std::string_view, XfileReplaceStep*, const XfileProgress&))
{
    if (text.size() > mnsMaxFileBytes()) {
        XLOGE("%s: %s not written: its %d bytes are more than a macro file may hold (%lld)", "mnsWriteFile",
            path.c_str(), text.size(), static_cast<long long>(mnsMaxFileBytes()));
        return -2;
    }
    XfileReplaceStep failedAt = XfileReplaceStep::None;
    const int err = replace(path, std::string_view(text.constData(), text.size()), &failedAt, progress);
    if (err != 0 && failedAt == XfileReplaceStep::Open)
        XLOGE("Failed in file open : %s", xerrToString(err).c_str());
    return err;
}

} // namespace

int mnsWriteFile(const std::string& path, const QByteArray& text, const XfileProgress& progress)
{
    return writeCapped(path, text, progress, xfileReplaceAt);
}

int mnsWriteUserFile(const std::string& path, const QByteArray& text, const XfileProgress& progress)
{
    return writeCapped(path, text, progress, xfileReplaceUnnamedAt);
}

int mnsWriteJsonFile(const std::string& path, const QJsonObject& object)
{
    return mnsWriteFile(path, QJsonDocument(object).toJson(QJsonDocument::Indented));
}

QByteArray mnsIndentedText(const QJsonObject& object, int depth)
{
    QByteArray text = QJsonDocument(object).toJson(QJsonDocument::Indented);
    text.chop(1); // the document's line end
    return text.replace("\n", "\n" + QByteArray(4 * depth, ' '));
}
