// JSON files: reading into Boost.JSON values and the indented layout written back.
#include "xpl/file/Xjson.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <locale>
#include <sstream>
#include <stdexcept>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include "xpl/file/XfileReplace.h"

namespace
{

// Four characters, the same count printContainer takes off again by a literal 4; changing one
// without the other skews every line after a closed container.
constexpr const char* kIndentStep = "    ";

// err is an XERR code, which uses errno numbers, so the generic category gives it the right
// message and lets callers compare code() with std::errc values.
[[noreturn]] void throwIo(const std::string& what, int err)
{
    throw std::ios_base::failure(what, std::error_code(err, std::generic_category()));
}

void printDouble(const boost::json::value& number, std::ostream& out)
{
    double d = number.get_double();
    // A non-finite number would be written as text no JSON reader accepts.
    if (!std::isfinite(d))
        throw std::invalid_argument("JSON cannot hold an infinite or NaN number");
    // A stream of its own keeps the precision, flags and locale of out away from the number:
    // 1234567.0 gives 1.23457e+06 with a point in every locale, and 2.0 gives 2, which parses back
    // as an integer.
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << d; // six significant digits, exponent form for large or small magnitudes
    out << text.str();
}

// indent is shared by the whole recursion: one step longer while the items are written, cut back
// before the closing bracket. For {"a":[1]} it goes 0, 4, 8, 4, 0. If writeItem throws, it stays
// grown.
template <typename Range, typename WriteItem>
void printContainer(
    const Range& items, char open, char close, std::ostream& out, std::string& indent, WriteItem writeItem)
{
    out << open << "\n";
    indent += kIndentStep;
    bool first = true;
    for (const auto& item : items) {
        if (!first)
            out << ",\n";
        first = false;
        out << indent;
        writeItem(item);
    }
    // Ends the last item, which got no comma. An empty container has no item to end, so it prints
    // as its two brackets with a blank line between them.
    out << "\n";
    indent.resize(indent.size() - 4);
    out << indent << close;
}

void printValue(const boost::json::value& value, std::ostream& out, std::string& indent,
    const XjsonDoubleWriter& writeDouble)
{
    switch (value.kind()) {
    case boost::json::kind::null:
        out << "null";
        break;
    case boost::json::kind::bool_:
        out << (value.get_bool() ? "true" : "false");
        break;
    case boost::json::kind::int64:
        // Not streamed directly, since a locale set on out could put group separators into the
        // digits.
        out << std::to_string(value.get_int64());
        break;
    case boost::json::kind::uint64:
        out << std::to_string(value.get_uint64());
        break;
    case boost::json::kind::double_:
        writeDouble(value, out);
        break;
    case boost::json::kind::string:
        out << boost::json::serialize(value.get_string());
        break;
    case boost::json::kind::array:
        printContainer(value.get_array(), '[', ']', out, indent,
            [&](const boost::json::value& element) { printValue(element, out, indent, writeDouble); });
        break;
    case boost::json::kind::object:
        printContainer(
            value.get_object(), '{', '}', out, indent, [&](const boost::json::key_value_pair& member) {
                // The key goes through serialize for its quotes and escapes, as string values do.
                out << boost::json::serialize(member.key()) << " : ";
                printValue(member.value(), out, indent, writeDouble);
            });
        break;
    }
}

} // namespace

boost::json::value xjsonReadFile(const std::filesystem::path& file)
{
    std::ifstream in;
    // Set before the open, so a missing file throws std::ios_base::failure here; text that is not
    // valid JSON, an empty file included, throws from parse instead.
    in.exceptions(std::ios::failbit | std::ios::badbit);
    in.open(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return boost::json::parse(text);
}

// With indent, the value is nested in text the caller is writing: later lines start with that
// prefix, the first does not, and no newline follows the value.
void xjsonPrettyPrint(const boost::json::value& value, std::ostream& out, std::string* indent)
{
    if (indent) {
        printValue(value, out, *indent, printDouble);
        return;
    }
    xjsonPrettyPrintWith(value, out, printDouble);
}

void xjsonPrettyPrintWith(
    const boost::json::value& value, std::ostream& out, const XjsonDoubleWriter& writeDouble)
{
    std::string top;
    printValue(value, out, top, writeDouble);
    out << "\n";
}

void xjsonWriteFile(const boost::json::value& value, const std::filesystem::path& file)
{
    xjsonWriteFileWith(value, file, printDouble);
}

void xjsonWriteFileWith(
    const boost::json::value& value, const std::filesystem::path& file, const XjsonDoubleWriter& writeDouble)
{
    // The whole text is built in memory first; the classic locale also covers what a caller's
    // writeDouble streams into it.
    std::ostringstream text;
    text.imbue(std::locale::classic());
    xjsonPrettyPrintWith(value, text, writeDouble); // throws before anything on disk changes

    const std::string bytes = text.str();
    if (const int err = xfileReplace(file.string(), bytes); err != 0)
        throwIo("cannot replace " + file.string(), err);
}
